#include "common/DialogWindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void setSilverFace(QWidget *window) {
  QPalette p = window->palette();
  p.setColor(QPalette::Window, kSilver);
  window->setPalette(p);
  window->setAutoFillBackground(true);
}

void centreOnDesktop(QWidget *window) {
  QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect desktop = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  frame.moveCenter(desktop.center());
  window->move(frame.topLeft());
}
