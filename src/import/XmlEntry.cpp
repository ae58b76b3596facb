/*
 * Wraps one package entry in a QXmlStreamReader that is fed lazily from the entry's blocks, and
 * turns every parse failure or truncation into an ImportError naming the part. next() is the only
 * place data is added. appendText and skipElement loop over next(), so they share the same
 * feeding, the same limits and the same DTD refusal.
 */
#include "import/XmlEntry.h"

#include "import/Table.h"

namespace import {

void throwCellTooLong(int row, int column) {
  throw ImportError(QStringLiteral("Riga %1, colonna %2: la cella supera i %3 caratteri.")
                        .arg(row)
                        .arg(column)
                        .arg(kMaxCellCharacters));
}

XmlEntry::XmlEntry(const ZipPackage &zip, const QString &name, qint64 limit)
    : stream_(zip.stream(name, limit)), name_(name) {}

QXmlStreamReader::TokenType XmlEntry::next() {
  for (;;) {
    const QXmlStreamReader::TokenType token = xml_.readNext();
    if (token == QXmlStreamReader::DTD)
      throw ImportError(damagedFileMessage(
          QStringLiteral("la parte \"%1\" dichiara un tipo di documento").arg(name_)));
    if (token != QXmlStreamReader::Invalid)
      return token;
    // The reader starts with no data, so the first call lands here as well. A premature end only
    // becomes an error once the stream has reported its end.
    if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && !stream_->atEnd()) {
      // The parser wants more: give it the next block. At the end of the
      // entry a document still open is reported below as broken.
      xml_.addData(stream_->readBlock());
      continue;
    }
    throw ImportError(damagedFileMessage(QStringLiteral("la parte \"%1\" non è XML valido (riga "
                                                        "%2: %3)")
                                             .arg(name_)
                                             .arg(xml_.lineNumber())
                                             .arg(xml_.errorString())));
  }
}

// Only the local name is matched, so a prefixed attribute such as r:id is found as "id". An absent
// attribute gives an empty view.
QStringView XmlEntry::attribute(QStringView localName) const {
  for (const QXmlStreamAttribute &a : xml_.attributes())
    if (a.name() == localName)
      return a.value();
  return {};
}

bool XmlEntry::appendText(QString &out, int maxLength,
                          std::initializer_list<QStringView> skip) {
  // Depth starts at 1 for the start element already read, so the loop ends on its matching end.
  // Nested elements not named in skip contribute their text too.
  int depth = 1;
  while (depth > 0) {
    const QXmlStreamReader::TokenType token = next();
    if (token == QXmlStreamReader::EndDocument)
      throw ImportError(damagedFileMessage(QStringLiteral("la parte \"%1\" è troncata").arg(name_)));
    if (token == QXmlStreamReader::StartElement) {
      bool skipped = false;
      for (QStringView s : skip)
        skipped = skipped || xml_.name() == s;
      if (skipped)
        skipElement();
      else
        ++depth;
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    } else if (token == QXmlStreamReader::Characters) {
      // The length is checked before appending, so out never passes maxLength.
      if (out.size() + xml_.text().size() > maxLength)
        return false;
      out += xml_.text();
    }
  }
  return true;
}

void XmlEntry::skipElement() {
  int depth = 1;
  while (depth > 0) {
    const QXmlStreamReader::TokenType token = next();
    if (token == QXmlStreamReader::EndDocument)
      throw ImportError(damagedFileMessage(QStringLiteral("la parte \"%1\" è troncata").arg(name_)));
    if (token == QXmlStreamReader::StartElement)
      ++depth;
    else if (token == QXmlStreamReader::EndElement)
      --depth;
  }
}

} // namespace import
