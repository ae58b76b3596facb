#pragma once

#include "import/Table.h"

#include <QIODevice>
#include <QStringDecoder>
#include <optional>

namespace import {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct DetectedEncoding {
  TextEncoding encoding = TextEncoding::Utf8;
  int bomLength = 0; // bytes of the byte order mark that starts the text
};

// The encoding of a text file: the one its byte order mark names; else
// UTF-8 when every byte of it is valid UTF-8; else Windows-1252. Reads the
// whole device once, a block at a time, and puts it back at its start.
DetectedEncoding detectEncoding(QIODevice &device);

// Rows of a CSV or text file. The separator is the one of semicolon, tab
// and comma found most often outside quotes in the first line. Quoting as
// RFC 4180: a field in double quotes may hold separators and line breaks,
// and a doubled quote inside it is one quote; a quote inside an unquoted
// field is an ordinary character. Line ends may be CR LF, LF or CR.
class CsvReader : public TableReader {
public:
  // The device stays the caller's and must outlive the reader. A separator
  // given is used instead of the one the first line shows.
  CsvReader(QIODevice &device, DetectedEncoding encoding, std::optional<QChar> separator = {});

  bool next(Row &row) override;
  qint64 done() const override;
  qint64 total() const override;
  QChar separator();

private:
  bool fill();
  // The character at pos_ + ahead, reading more of the file as needed; -1
  // at the end of the file.
  int peek(qsizetype ahead = 0);
  QChar findSeparator();

  QIODevice &device_;
  TextEncoding encoding_;
  std::optional<QStringDecoder> decoder_;
  QString buffer_;
  qsizetype pos_ = 0;
  bool atEnd_ = false;
  std::optional<QChar> separator_;
  int rowNumber_ = 0;
};

} // namespace import
