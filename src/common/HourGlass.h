#pragma once

#include <QApplication>

// The hourglass for the length of a scope.
class HourGlass {
public:
  HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourGlass() { QApplication::restoreOverrideCursor(); }
  HourGlass(const HourGlass &) = delete;
  HourGlass &operator=(const HourGlass &) = delete;
};
