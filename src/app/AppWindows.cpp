#include "app/AppWindows.h"

#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "storage/TfrmAccedi.h"
#include "storage/TfrmCrea.h"

AppWindows &appWindows() {
  static AppWindows windows;
  return windows;
}

// Order of creation: frmPassword (the main window), frmAvvio, frmCambiaPassword,
// frmCodFisc, frmHelpForm, frmInfo, frmIva, frmSplash, frmCrea, frmAccedi,
// frmCandidati, frmCercaCandidati, frmEsportaGra, frmCartellaGra, frmSelezione,
// frmGraduatoria_ABC, frmGraduatoria_WIN.
void createWindows() {
  AppWindows &w = appWindows();
  w.frmAvvio = new TfrmAvvio;
  w.frmCrea = new TfrmCrea;
  w.frmAccedi = new TfrmAccedi;
  w.frmCandidati = new TfrmCandidati;
}

void destroyWindows() {
  AppWindows &w = appWindows();
  delete w.frmAvvio;
  delete w.frmCrea;
  delete w.frmAccedi;
  delete w.frmCandidati;
  w = AppWindows{};
}

QWidget *firstWindow() { return appWindows().frmAvvio; }
