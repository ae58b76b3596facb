#pragma once

#include <QCursor>
#include <QGuiApplication>

// The hourglass while an export runs; also where there are no widgets (the
// command-line tool).
class ExportCursor {
public:
  ExportCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~ExportCursor() { restore(); }
  void restore() {
    if (active_)
      QGuiApplication::restoreOverrideCursor();
    active_ = false;
  }
  ExportCursor(const ExportCursor &) = delete;
  ExportCursor &operator=(const ExportCursor &) = delete;

private:
  bool active_ = true;
};
