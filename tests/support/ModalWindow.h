#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// A modal window blocks the test until it closes. whenModalShows(act) runs
// act on the modal window once it is on screen; the window is closed after
// act unless act closed it. Schedule it just before the action that opens
// the window. When no modal window shows within the wait, act gets nullptr.
inline void whenModalShows(std::function<void(QWidget *)> act, int waitMs = 2000) {
  auto *timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act, waitMs, waited = 0]() mutable {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal && (waited += 5) < waitMs)
      return;
    timer->stop();
    timer->deleteLater();
    act(modal);
    if (modal && modal->isVisible())
      modal->close();
  });
  timer->start();
}
