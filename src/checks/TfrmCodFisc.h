#pragma once

#include "checks/CheckWindow.h"

// Checks the check character of a 16-character codice fiscale.
class TfrmCodFisc : public CheckWindow {
  Q_OBJECT
public:
  explicit TfrmCodFisc(QWidget *parent = nullptr);

  QPushButton *cmdCodFisc;

  void txtCodiceChange();
  void cmdCodFiscClick();
};
