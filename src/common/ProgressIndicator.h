#pragma once

#include "common/Progress.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;

// Listens to the progress of the work done while it lives. Once the work
// has gone on for longer than the delay, the first report opens a window
// with a bar, modal for the whole program so that nothing else can be
// started meanwhile; it shows "Operazione in corso..." under the caption
// of the window the work was started from. The window closes when the work
// reports its end and when the indicator goes.
class ProgressIndicator : public ProgressListener {
public:
  explicit ProgressIndicator(int delayMilliseconds);
  ~ProgressIndicator() override;
  ProgressIndicator(const ProgressIndicator &) = delete;
  ProgressIndicator &operator=(const ProgressIndicator &) = delete;

  void progress(qint64 done, qint64 total) override;

private:
  QElapsedTimer clock_;
  int delay_;
  QPointer<QProgressDialog> window_;
  bool updating_ = false;
  ProgressScope scope_{this};
};

inline const QString kProgressText = QStringLiteral("Operazione in corso...");
