/*
 * The constructor fixes the title-bar flags. showEvent centres the window according to placement_
 * and then calls the subclass hook FormShow, but only when the program itself asked for the show.
 */
#include "common/DialogWindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

DialogWindow::DialogWindow(const QString &objectName, const QString &caption, QWidget *parent,
                           Placement placement, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extraFlags),
      placement_(placement) {
  setObjectName(objectName);
  setWindowTitle(caption);
}

void DialogWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, as on restoring after a minimise; only a
  // non-spontaneous one is the program calling show.
  const bool byProgram = !event->spontaneous();
  if (placement_ == Placement::AlwaysCentred || (placement_ == Placement::Centred && byProgram))
    centreOnDesktop();
  if (byProgram)
    FormShow();
}

void DialogWindow::setSilverFace() {
  QPalette p = palette();
  p.setColor(QPalette::Window, kSilver);
  setPalette(p);
  setAutoFillBackground(true);
}

void DialogWindow::centreOnDesktop() {
  // Before the window is placed, screen() may be null, and the primary screen is used instead;
  // with no screen at all the window stays where it is.
  QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s)
    return;
  const QRect desktop = s->availableGeometry();
  // The frame geometry includes the title bar, so the whole window is centred and not just its
  // client area.
  QRect frame = frameGeometry();
  frame.moveCenter(desktop.center());
  move(frame.topLeft());
}
