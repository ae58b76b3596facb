#pragma once

#include <QtGlobal>

// Long operations say how far they have got; whoever waits for one (a
// window showing a progress bar) listens. Nobody listens by default, and a
// report then costs one pointer check.

class ProgressListener {
public:
  virtual ~ProgressListener() = default;
  // done of total units of the operation, total > 0, 0 <= done <= total.
  virtual void progress(qint64 done, qint64 total) = 0;
};

// Tells the listener of this thread, if any, that done of total units are
// done. Operations call it at coarse points: a few hundred times at most.
void reportProgress(qint64 done, qint64 total);

// Installs a listener for this thread while the object lives; the one
// installed before comes back afterwards.
class ProgressScope {
public:
  explicit ProgressScope(ProgressListener *listener);
  ~ProgressScope();
  ProgressScope(const ProgressScope &) = delete;
  ProgressScope &operator=(const ProgressScope &) = delete;

private:
  ProgressListener *previous_;
};

// One part of an operation done in several parts: while the object lives,
// reports go to the listener as thousandths of the whole operation, this
// part covering those from `from` to `to`. Parts nest.
class ProgressPart {
public:
  ProgressPart(int from, int to);
  ~ProgressPart();
  ProgressPart(const ProgressPart &) = delete;
  ProgressPart &operator=(const ProgressPart &) = delete;

  static constexpr int kWhole = 1000;

private:
  double previousFrom_;
  double previousWidth_;
};

// Reports done of total in about `steps` evenly spaced steps and at the
// end, however often advance() is called: a loop over many items calls it
// for every item.
class ProgressSteps {
public:
  explicit ProgressSteps(qint64 total, int steps = 200);
  void advance(qint64 done) {
    if (done >= next_)
      report(done);
  }

private:
  void report(qint64 done);

  qint64 total_;
  qint64 step_;
  qint64 next_ = 0;
};
