#pragma once

#include "import/ZipPackage.h"

#include <QXmlStreamReader>
#include <memory>

namespace import {

// The XML of one package entry, parsed as it is unpacked: the parser is fed
// a block at a time, so neither the entry nor a long text in it is ever
// held whole before the limits are checked.
class XmlEntry {
public:
  XmlEntry(const ZipPackage &zip, const QString &name, qint64 limit);

  // The next token. Raises ImportError for XML that is not well formed, for
  // a document type declaration (a spreadsheet has none; one only serves to
  // declare entities that expand without end), and for an entry beyond its
  // limit.
  QXmlStreamReader::TokenType next();
  QXmlStreamReader &reader() { return xml_; }
  bool isStart(QStringView localName) const {
    return xml_.isStartElement() && xml_.name() == localName;
  }
  bool isEnd(QStringView localName) const {
    return xml_.isEndElement() && xml_.name() == localName;
  }
  QStringView attribute(QStringView localName) const;

  // Appends the character data up to the end of the current element (the
  // start element just read) to out, skipping the elements named in skip
  // with all they hold. False, with the element not yet left, once out
  // would pass maxLength.
  bool appendText(QString &out, int maxLength, std::initializer_list<QStringView> skip = {});
  // Leaves the current element and all it holds.
  void skipElement();

  qint64 done() const { return stream_->done(); }
  qint64 total() const { return stream_->declaredSize(); }
  const QString &name() const { return name_; }

private:
  std::unique_ptr<ZipPackage::Stream> stream_;
  QXmlStreamReader xml_;
  QString name_;
};

// The cell's text is longer than a cell can be.
[[noreturn]] void throwCellTooLong(int row, int column);

} // namespace import
