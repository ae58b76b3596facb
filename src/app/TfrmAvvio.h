#pragma once

#include "common/FullScreenWindow.h"

// The start screen: the hub from which the three working areas open.
class TfrmAvvio : public FullScreenWindow {
  Q_OBJECT
public:
  explicit TfrmAvvio(QWidget *parent = nullptr);

protected:
  void closeEvent(QCloseEvent *event) override;
};
