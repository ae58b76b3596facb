#pragma once

class QWidget;

class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmCodFisc;
class TfrmHelpForm;
class TfrmInfo;
class TfrmIva;
class TfrmSplash;
class TfrmCrea;
class TfrmAccedi;
class TfrmCandidati;
class TfrmCercaCandidati;
class TfrmEsportaGra;
class TfrmCartellaGra;
class TfrmSelezione;
class TfrmGraduatoria_ABC;
class TfrmGraduatoria_WIN;
class TfrmImporta;
class TfrmGraduatoria_MER;
class TfrmPubblica;
class TfrmCategorie;
class TfrmTitoliPreferenza;

// The windows created once at start-up; they live until the program ends.
// No window knows another: connectWindows (WindowWiring.h) joins them.
struct AppWindows {
  TfrmPassword *frmPassword = nullptr;
  TfrmAvvio *frmAvvio = nullptr;
  TfrmCambiaPassword *frmCambiaPassword = nullptr;
  TfrmCodFisc *frmCodFisc = nullptr;
  TfrmHelpForm *frmHelpForm = nullptr;
  TfrmInfo *frmInfo = nullptr;
  TfrmIva *frmIva = nullptr;
  TfrmSplash *frmSplash = nullptr;
  TfrmCrea *frmCrea = nullptr;
  TfrmAccedi *frmAccedi = nullptr;
  TfrmCandidati *frmCandidati = nullptr;
  TfrmCercaCandidati *frmCercaCandidati = nullptr;
  TfrmEsportaGra *frmEsportaGra = nullptr;
  TfrmCartellaGra *frmCartellaGra = nullptr;
  TfrmSelezione *frmSelezione = nullptr;
  TfrmGraduatoria_ABC *frmGraduatoria_ABC = nullptr;
  TfrmGraduatoria_WIN *frmGraduatoria_WIN = nullptr;
  TfrmImporta *frmImporta = nullptr;
  TfrmGraduatoria_MER *frmGraduatoria_MER = nullptr;
  TfrmPubblica *frmPubblica = nullptr;
  TfrmCategorie *frmCategorie = nullptr;
  TfrmTitoliPreferenza *frmTitoliPreferenza = nullptr;
};

AppWindows &appWindows();

// Creates every window, hidden, in the start-up order, and connects them.
void createWindows();
// Destroys them (tests that build the windows more than once).
void destroyWindows();
// The window the user sees first.
QWidget *firstWindow();
