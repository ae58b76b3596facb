#pragma once

#include "checks/CheckWindow.h"

// Checks the check digit of a partita IVA (or numeric codice fiscale) and
// names the VAT office that issued a valid one.
class TfrmIva : public CheckWindow {
  Q_OBJECT
public:
  explicit TfrmIva(QWidget *parent = nullptr);

  QPushButton *cmdPartitaIva;

  void cmdPartitaIvaClick();
};
