#pragma once

// The help topics of the windows that have a help control.
enum class HelpTopicId { Avvio, Accedi, Crea, Candidati, Selezione, EsportaGra };

// Shows the topic in the shared help window, modally.
void showHelpTopic(HelpTopicId topic);
