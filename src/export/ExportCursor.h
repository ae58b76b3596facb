#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// Cursors belong to a GUI application; the command-line tool has none.
inline bool hasGuiApplication() {
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The hourglass while an export runs; also where there are no widgets (the
// command-line tool).
class ExportCursor {
public:
  ExportCursor() : active_(hasGuiApplication()) {
    if (active_)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~ExportCursor() { restore(); }
  void restore() {
    if (active_)
      QGuiApplication::restoreOverrideCursor();
    active_ = false;
  }
  ExportCursor(const ExportCursor &) = delete;
  ExportCursor &operator=(const ExportCursor &) = delete;

private:
  bool active_;
};
