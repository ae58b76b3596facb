#pragma once

#include "common/FullScreenWindow.h"

// The candidate card window.
class TfrmCandidati : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmCandidati(QWidget *parent = nullptr);

  QLabel *lblFile;
  QLabel *panConcorso;
};
