#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, made the program folder while it lives.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  // The folder with its trailing "/".
  QString path() const;
  QString file(const QString &name) const { return path() + name; }
  void write(const QString &name, const QByteArray &bytes) const;
  QByteArray read(const QString &name) const;

private:
  QTemporaryDir dir_;
};
