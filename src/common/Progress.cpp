#include "common/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each thread has its own listener: a window listens on the thread that
// draws it, and work on other threads is never reported to it.
thread_local ProgressListener *listener = nullptr;

// The part of the whole operation the reports are in, in thousandths;
// a width of zero means no part is open and reports pass as they are.
thread_local double partFrom = 0;
thread_local double partWidth = 0;

} // namespace

void reportProgress(qint64 done, qint64 total) {
  if (!listener || total <= 0)
    return;
  done = std::clamp<qint64>(done, 0, total);
  if (partWidth == 0) {
    listener->progress(done, total);
    return;
  }
  const double whole =
      partFrom + partWidth * static_cast<double>(done) / static_cast<double>(total);
  listener->progress(std::llround(whole), ProgressPart::kWhole);
}

ProgressScope::ProgressScope(ProgressListener *newListener) : previous_(listener) {
  listener = newListener;
}

ProgressScope::~ProgressScope() { listener = previous_; }

ProgressPart::ProgressPart(int from, int to) : previousFrom_(partFrom), previousWidth_(partWidth) {
  // Inside an open part, this one is a share of it.
  const double outerWidth = partWidth == 0 ? kWhole : partWidth;
  partFrom = partFrom + outerWidth * from / kWhole;
  partWidth = std::max(outerWidth * (to - from) / kWhole, 1e-9);
}

ProgressPart::~ProgressPart() {
  partFrom = previousFrom_;
  partWidth = previousWidth_;
}

ProgressSteps::ProgressSteps(qint64 total, int steps)
    : total_(total), step_(std::max<qint64>(1, total / std::max(1, steps))) {}

void ProgressSteps::report(qint64 done) {
  reportProgress(done, total_);
  // The last step is the total itself, reported once.
  next_ = done < total_ ? std::min(done + step_, total_) : std::numeric_limits<qint64>::max();
}
