#pragma once

#include "export/Automation.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace automation {

// Stands in for the office programs and writes down every call, in order,
// as it would read in a macro: objects are named by the chain of members
// that reached them.
//   CreateObject("Excel.Application")
//   Excel.Application.Workbooks.Add(-4167)
//   Excel.Application.Visible = True
//   Release Excel.Application
class RecordingBackend : public Backend {
public:
  struct Call {
    QString line;
    QList<Value> args;
    Value value;
  };

  ObjectId createObject(const QString &progId) override;
  Value invoke(ObjectId object, const QString &member, const QList<Value> &args) override;
  void put(ObjectId object, const QString &member, const QList<Value> &args,
           const Value &value) override;
  void release(ObjectId application) override;
  void drop(ObjectId) noexcept override {}

  std::vector<Call> calls;
  QStringList lines() const;
  // Called at every call before it is written down (a test looks at the
  // program's state while the export runs).
  std::function<void()> onCall;

private:
  QString reference(ObjectId object, const QString &member, const QList<Value> &args) const;
  QStringList names_;
};

// Passes the calls to another backend and makes call number failAt (from 1,
// counting every kind of call) raise AutomationError instead.
class FailingBackend : public Backend {
public:
  FailingBackend(Backend &inner, int failAt) : inner_(inner), failAt_(failAt) {}

  ObjectId createObject(const QString &progId) override;
  Value invoke(ObjectId object, const QString &member, const QList<Value> &args) override;
  void put(ObjectId object, const QString &member, const QList<Value> &args,
           const Value &value) override;
  void release(ObjectId application) override;
  void drop(ObjectId object) noexcept override { inner_.drop(object); }

  int callsMade() const { return count_; }
  bool failed() const { return count_ >= failAt_; }

private:
  void count();
  Backend &inner_;
  int failAt_;
  int count_ = 0;
};

} // namespace automation
