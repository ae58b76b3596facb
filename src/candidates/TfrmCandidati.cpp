#include "candidates/TfrmCandidati.h"

TfrmCandidati::TfrmCandidati(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmCandidati"), QSize(1030, 742), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral("  - Candidati e punteggi"));
  lblFile = new QLabel(this);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  lblFile->setVisible(false);
  panConcorso = new QLabel(grpContainer);
  panConcorso->setObjectName(QStringLiteral("panConcorso"));
}
