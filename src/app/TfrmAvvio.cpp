#include "app/TfrmAvvio.h"

#include <QApplication>
#include <QCloseEvent>

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmAvvio"), QSize(1022, 738), QSize(995, 688), parent) {
  setWindowTitle(QStringLiteral(" "));
}

void TfrmAvvio::closeEvent(QCloseEvent *event) {
  event->accept();
  QApplication::quit();
}
