#pragma once

// The help topics of the windows that have a help control. Such a window
// asks for its topic through a helpRequested signal; the program shows it
// in the shared help window.
enum class HelpTopicId { Avvio, Accedi, Crea, Candidati, Selezione, EsportaGra };
