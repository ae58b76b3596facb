#pragma once

#include "TempFolder.h"
#include "TestDialogs.h"
#include "TestShell.h"
#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "candidates/TfrmCandidati.h"
#include "rankings/TfrmCercaCandidati.h"
#include "rankings/TfrmGraduatoria_ABC.h"
#include "rankings/TfrmGraduatoria_WIN.h"
#include "rankings/TfrmSelezione.h"

#include <gtest/gtest.h>

// The windows the rankings and the search meet (the start screen, the card
// window and their own) over a fresh program folder, with the message boxes
// and the desktop replaced by recording doubles.
class RankingWindowsFixture : public ::testing::Test {
protected:
  RankingWindowsFixture() {
    windows.frmAvvio = new TfrmAvvio;
    windows.frmCandidati = new TfrmCandidati;
    windows.frmCercaCandidati = new TfrmCercaCandidati;
    windows.frmSelezione = new TfrmSelezione;
    windows.frmGraduatoria_ABC = new TfrmGraduatoria_ABC;
    windows.frmGraduatoria_WIN = new TfrmGraduatoria_WIN;
  }
  ~RankingWindowsFixture() override {
    delete windows.frmGraduatoria_WIN;
    delete windows.frmGraduatoria_ABC;
    delete windows.frmSelezione;
    delete windows.frmCercaCandidati;
    delete windows.frmCandidati;
    delete windows.frmAvvio;
    windows = AppWindows{};
  }

  TempFolder folder;
  TestDialogs dialogs;
  TestShell shell;
  AppWindows &windows = appWindows();
};
