/*
 * Creates, holds and destroys the program's windows. appWindows returns the single AppWindows
 * record, built on first use. createWindows fills the record with one new window each, none with a
 * parent, and only then passes the full record to connectWindows, so every window exists before
 * any connection is made. destroyWindows deletes the windows and resets the record to null
 * pointers, so createWindows can run again.
 */
#include "app/AppWindows.h"

#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmHelpForm.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "app/WindowWiring.h"
#include "candidates/TfrmCandidati.h"
#include "candidates/TfrmCartellaGra.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIva.h"
#include "export/TfrmEsportaGra.h"
#include "import/TfrmImporta.h"
#include "rankings/TfrmCercaCandidati.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"
#include "merit/TfrmCategorie.h"
#include "merit/TfrmGraduatoria_MER.h"
#include "merit/TfrmPubblica.h"
#include "merit/TfrmTitoliPreferenza.h"

AppWindows &appWindows() {
  // A function-local static is built on the first call, and C++ initializes it only once.
  static AppWindows windows;
  return windows;
}

// Order of creation: frmPassword (the main window), frmAvvio, frmCambiaPassword,
// frmCodFisc, frmHelpForm, frmInfo, frmIva, frmSplash, frmCrea, frmAccedi,
// frmCandidati, frmCercaCandidati, frmEsportaGra, frmCartellaGra, frmSelezione,
// frmGraduatoria_ABC, frmGraduatoria_WIN, frmImporta; then the windows of the ranking
// of merit: frmGraduatoria_MER, frmPubblica, frmCategorie, frmTitoliPreferenza.
void createWindows() {
  AppWindows &w = appWindows();
  // No parent is given, so each window is top-level and owned by no other widget; destroyWindows
  // is what deletes them.
  w.frmPassword = new TfrmPassword;
  w.frmAvvio = new TfrmAvvio;
  w.frmCambiaPassword = new TfrmCambiaPassword;
  w.frmCodFisc = new TfrmCodFisc;
  w.frmHelpForm = new TfrmHelpForm;
  w.frmInfo = new TfrmInfo;
  w.frmIva = new TfrmIva;
  w.frmSplash = new TfrmSplash;
  w.frmCrea = new TfrmCrea;
  w.frmAccedi = new TfrmAccedi;
  w.frmCandidati = new TfrmCandidati;
  w.frmCercaCandidati = new TfrmCercaCandidati;
  w.frmEsportaGra = new TfrmEsportaGra;
  w.frmCartellaGra = new TfrmCartellaGra;
  w.frmSelezione = new TfrmSelezione;
  w.frmGraduatoria_ABC = new TfrmGraduatoria_ABC;
  w.frmGraduatoria_WIN = new TfrmGraduatoria_WIN;
  w.frmImporta = new TfrmImporta;
  w.frmGraduatoria_MER = new TfrmGraduatoria_MER;
  w.frmPubblica = new TfrmPubblica;
  w.frmCategorie = new TfrmCategorie;
  w.frmTitoliPreferenza = new TfrmTitoliPreferenza;
  // The wiring must come last, because it needs every pointer in the record set.
  connectWindows(w);
}

void destroyWindows() {
  AppWindows &w = appWindows();
  delete w.frmPassword;
  delete w.frmAvvio;
  delete w.frmCambiaPassword;
  delete w.frmCodFisc;
  delete w.frmIva;
  delete w.frmHelpForm;
  delete w.frmInfo;
  delete w.frmSplash;
  delete w.frmCrea;
  delete w.frmAccedi;
  delete w.frmCandidati;
  delete w.frmCartellaGra;
  delete w.frmCercaCandidati;
  delete w.frmEsportaGra;
  delete w.frmSelezione;
  delete w.frmGraduatoria_ABC;
  delete w.frmGraduatoria_WIN;
  delete w.frmImporta;
  delete w.frmGraduatoria_MER;
  delete w.frmPubblica;
  delete w.frmCategorie;
  delete w.frmTitoliPreferenza;
  // Resetting the record to null pointers keeps firstWindow and any other reader from reaching
  // deleted windows.
  w = AppWindows{};
}

// Null before createWindows and after destroyWindows.
QWidget *firstWindow() { return appWindows().frmPassword; }
