#include "app/AppWindows.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmHelpForm.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "candidates/TfrmCandidati.h"
#include "candidates/TfrmCartellaGra.h"
#include "export/TfrmEsportaGra.h"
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
  w.frmHelpForm = new TfrmHelpForm;
  w.frmInfo = new TfrmInfo;
  w.frmSplash = new TfrmSplash;
  w.frmCrea = new TfrmCrea;
  w.frmAccedi = new TfrmAccedi;
  w.frmCandidati = new TfrmCandidati;
  w.frmEsportaGra = new TfrmEsportaGra;
  w.frmCartellaGra = new TfrmCartellaGra;
}

void destroyWindows() {
  AppWindows &w = appWindows();
  delete w.frmAvvio;
  delete w.frmHelpForm;
  delete w.frmInfo;
  delete w.frmSplash;
  delete w.frmCrea;
  delete w.frmAccedi;
  delete w.frmCandidati;
  delete w.frmEsportaGra;
  delete w.frmCartellaGra;
  w = AppWindows{};
}

QWidget *firstWindow() { return appWindows().frmAvvio; }
