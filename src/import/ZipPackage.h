#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct zip;
struct zip_file;

namespace import {

// A zip file (an .xlsx or .ods package) read entry by entry. Nothing in a
// package is trusted: the sizes it declares are only used for progress,
// and every entry is read against a limit of bytes it may unpack to, so a
// small file that would unpack to gigabytes is refused, not unpacked: an
// entry stops at its limit, or, past a few megabytes, once it unpacks to
// far more than compression ever gives for real data.
class ZipPackage {
public:
  // Raise ImportError when the file is not a zip file that can be opened.
  static std::unique_ptr<ZipPackage> openFile(const QString &path);
  static std::unique_ptr<ZipPackage> openBytes(const QByteArray &bytes);
  ~ZipPackage();
  ZipPackage(const ZipPackage &) = delete;
  ZipPackage &operator=(const ZipPackage &) = delete;

  bool contains(const QString &name) const;
  // The whole entry; raises ImportError when it is missing, damaged or
  // unpacks to more than limit bytes.
  QByteArray read(const QString &name, qint64 limit) const;

  // One entry read a block at a time.
  class Stream {
  public:
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;
    // The next block; empty at the end. Raises ImportError as read() does.
    QByteArray readBlock();
    bool atEnd() const { return atEnd_; }
    qint64 done() const { return done_; }
    // The size the package declares for the entry (for progress only).
    qint64 declaredSize() const { return declared_; }

  private:
    friend class ZipPackage;
    Stream(zip_file *file, QString name, qint64 limit, qint64 declared, qint64 packed)
        : file_(file), name_(std::move(name)), limit_(limit), declared_(declared), packed_(packed) {}
    zip_file *file_;
    QString name_;
    qint64 limit_;
    qint64 declared_;
    qint64 packed_; // the size the entry takes in the package, when declared
    qint64 done_ = 0;
    bool atEnd_ = false;
  };
  std::unique_ptr<Stream> stream(const QString &name, qint64 limit) const;

private:
  ZipPackage(zip *archive, QByteArray bytes) : zip_(archive), bytes_(std::move(bytes)) {}
  zip *zip_;
  QByteArray bytes_; // the package itself when opened from memory
};

// The message for a file that turned out to be damaged; names the part.
QString damagedFileMessage(const QString &detail);

} // namespace import
