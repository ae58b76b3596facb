#pragma once

#include <QApplication>
#include <memory>

class ProgressIndicator;

// The hourglass for the length of a scope. When the work inside reports
// its progress (reportProgress) after it has gone on for a while, a modal
// window shows how far it has got, until the scope ends. Inside another
// hourglass's scope, the outer one shows the progress.
class HourGlass {
public:
  HourGlass();
  ~HourGlass();
  HourGlass(const HourGlass &) = delete;
  HourGlass &operator=(const HourGlass &) = delete;

  // How long work goes on before its progress shows: half a second, so
  // that nothing flashes up for short work.
  static constexpr int kDefaultProgressDelay = 500;
  // Sets the delay for the hourglasses made from now on.
  static void setProgressDelay(int milliseconds);

private:
  std::unique_ptr<ProgressIndicator> indicator_;
};
