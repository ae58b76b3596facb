/*
 * Each hourglass holds the wait cursor while it lives; openHourGlasses counts the live ones, so
 * only the outermost makes a progress indicator, using the delay in force at that moment.
 */
#include "common/HourGlass.h"

#include "common/ProgressIndicator.h"

namespace {

int progressDelay = HourGlass::kDefaultProgressDelay;
int openHourGlasses = 0;

} // namespace

HourGlass::HourGlass() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (openHourGlasses++ == 0)
    indicator_ = std::make_unique<ProgressIndicator>(progressDelay);
}

HourGlass::~HourGlass() {
  indicator_.reset();
  --openHourGlasses;
  QApplication::restoreOverrideCursor();
}

void HourGlass::setProgressDelay(int milliseconds) { progressDelay = milliseconds; }
