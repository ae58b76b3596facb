#pragma once

#include "export/Automation.h"
#include "export/OfficeServer.h"

#include <functional>
#include <map>
#include <memory>

namespace automation {

// The automation of the office programs on this desktop. Each started
// application builds its documents in memory; when the program releases an
// application it has made visible, the documents are written out as
// .xlsx or .docx files:
// - on the desktop, into a fresh temporary folder made when the
//   application starts, and opened with the desktop's default application
//   for their type (the user saves them from there under any name); when
//   nothing can open them, the user is told where they are;
// - for the command-line tool, into one file named in advance, not opened.
class OfficeBackend : public Backend {
public:
  // Writes into temporary folders and opens with the desktop.
  OfficeBackend();
  // Writes the released application's document to targetFile.
  explicit OfficeBackend(const QString &targetFile);
  ~OfficeBackend() override;

  ObjectId createObject(const QString &progId) override;
  Value invoke(ObjectId object, const QString &member, const QList<Value> &args) override;
  void put(ObjectId object, const QString &member, const QList<Value> &args,
           const Value &value) override;
  void release(ObjectId application) override;
  void drop(ObjectId object) noexcept override;

  // Where the temporary folders are made; the system's temporary folder
  // unless set.
  void setTemporaryRoot(const QString &folder) { temporaryRoot_ = folder; }

  // Tells whether the desktop has a program for a file's type; the
  // shell's answer unless set.
  void setApplicationCheck(std::function<bool(const QString &file)> check) {
    hasApplication_ = std::move(check);
  }

  // Every file written so far, in order.
  const QStringList &writtenFiles() const { return written_; }

private:
  struct Started {
    std::unique_ptr<OfficeServer> server;
    QString folder; // the temporary folder, on the desktop
  };
  struct Ref {
    int application;
    int object;
  };
  ObjectId remember(int application, int object);
  const Ref &ref(ObjectId id) const;
  QList<Value> localArgs(int application, const QList<Value> &args) const;
  void deliver(const QString &file);

  QString targetFile_;
  QString temporaryRoot_;
  std::function<bool(const QString &)> hasApplication_;
  int nextApplication_ = 0;
  std::map<int, Started> applications_;
  std::map<ObjectId, Ref> objects_;
  ObjectId nextObject_ = 1;
  QStringList written_;
};

// The backend the windows export through: the desktop's office backend,
// unless a test has installed another one.
Backend &windowBackend();
void setWindowBackend(Backend *backend);

// Told to the user when no program on the desktop opens a written file.
QString noApplicationMessage(const QString &file);

} // namespace automation
