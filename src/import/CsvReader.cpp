#include "import/CsvReader.h"

#include "common/Text.h"

#include <array>

namespace import {
namespace {

constexpr qint64 kBlockBytes = 1 << 16;

// Bytes valid as UTF-8 from the start of a block on; returns how many bytes
// at the end belong to a sequence that goes on in the next block, or -1 for
// a byte that UTF-8 does not allow there (overlong forms and surrogates
// included).
int utf8Tail(const unsigned char *p, qsizetype size) {
  qsizetype i = 0;
  while (i < size) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0)
        low = 0xA0;
      else if (b == 0xED)
        high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0)
        low = 0x90;
      else if (b == 0xF4)
        high = 0x8F;
    } else {
      return -1;
    }
    for (int k = 1; k < length; ++k) {
      if (i + k >= size)
        return static_cast<int>(size - i);
      const unsigned char c = p[i + k];
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
        return -1;
    }
    i += length;
  }
  return 0;
}

} // namespace

DetectedEncoding detectEncoding(QIODevice &device) {
  device.seek(0);
  const QByteArray start = device.peek(4);
  DetectedEncoding found;
  if (start.startsWith("\xEF\xBB\xBF"))
    found = {TextEncoding::Utf8, 3};
  else if (start.startsWith("\xFF\xFE"))
    found = {TextEncoding::Utf16LE, 2};
  else if (start.startsWith("\xFE\xFF"))
    found = {TextEncoding::Utf16BE, 2};
  if (found.bomLength > 0)
    return found;

  QByteArray carried;
  bool valid = true;
  while (valid) {
    QByteArray block = carried + device.read(kBlockBytes);
    const bool last = device.atEnd();
    if (block.isEmpty())
      break;
    const int tail = utf8Tail(reinterpret_cast<const unsigned char *>(block.constData()),
                              block.size());
    if (tail < 0 || (last && tail > 0))
      valid = false;
    carried = block.right(tail > 0 ? tail : 0);
    if (last)
      break;
  }
  device.seek(0);
  return {valid ? TextEncoding::Utf8 : TextEncoding::Windows1252, 0};
}

CsvReader::CsvReader(QIODevice &device, DetectedEncoding encoding, std::optional<QChar> separator)
    : device_(device), encoding_(encoding.encoding), separator_(separator) {
  switch (encoding_) {
  case TextEncoding::Utf8:
    decoder_.emplace(QStringConverter::Utf8);
    break;
  case TextEncoding::Utf16LE:
    decoder_.emplace(QStringConverter::Utf16LE);
    break;
  case TextEncoding::Utf16BE:
    decoder_.emplace(QStringConverter::Utf16BE);
    break;
  case TextEncoding::Windows1252:
    break;
  }
  device_.seek(encoding.bomLength);
}

qint64 CsvReader::done() const { return device_.pos(); }
qint64 CsvReader::total() const { return device_.size(); }

bool CsvReader::fill() {
  if (atEnd_)
    return false;
  const QByteArray block = device_.read(kBlockBytes);
  if (block.isEmpty()) {
    atEnd_ = true;
    return false;
  }
  if (decoder_)
    buffer_ += decoder_->decode(block);
  else
    text::appendDecoded(buffer_, std::string_view(block.constData(), block.size()));
  return true;
}

int CsvReader::peek(qsizetype ahead) {
  while (pos_ + ahead >= buffer_.size()) {
    // Drop what has been read before reading on, so the buffer holds about
    // one block whatever the size of the file.
    if (pos_ > 0) {
      buffer_.remove(0, pos_);
      pos_ = 0;
    }
    if (!fill())
      return -1;
  }
  return buffer_[pos_ + ahead].unicode();
}

QChar CsvReader::findSeparator() {
  constexpr std::array<char16_t, 3> candidates = {u';', u'\t', u','};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (qsizetype i = 0; i < kMaxRowCharacters; ++i) {
    const int c = peek(i);
    if (c < 0 || (!quoted && (c == '\n' || c == '\r')))
      break;
    if (c == '"')
      quoted = !quoted;
    else if (!quoted)
      for (size_t k = 0; k < candidates.size(); ++k)
        counts[k] += c == candidates[k];
  }
  size_t best = 0;
  for (size_t k = 1; k < candidates.size(); ++k)
    if (counts[k] > counts[best])
      best = k;
  return QChar(candidates[best]);
}

QChar CsvReader::separator() {
  if (!separator_)
    separator_ = findSeparator();
  return *separator_;
}

bool CsvReader::next(Row &row) {
  const char16_t sep = separator().unicode();
  if (peek() < 0) {
    row.cells.clear();
    return false;
  }
  if (rowNumber_ >= kMaxRows)
    throw ImportError(QStringLiteral("Il file ha più di %1 righe.").arg(kMaxRows));
  row.number = ++rowNumber_;

  qsizetype rowCharacters = 0;
  // The cells of the row given are filled again, so that the text of a
  // cell no longer shared keeps its storage from row to row.
  int cells = 0; // ended so far
  auto startCell = [&]() -> QString & {
    if (static_cast<size_t>(cells) == row.cells.size())
      row.cells.emplace_back();
    Cell &next = row.cells[cells];
    next.number = 0;
    next.text.resize(0);
    return next.text;
  };
  QString *cell = &startCell();
  auto endCell = [&] {
    if (cells >= kMaxColumns)
      throw ImportError(QStringLiteral("Riga %1: più di %2 colonne.").arg(row.number).arg(kMaxColumns));
    row.cells[cells].kind = cell->isEmpty() ? CellKind::Empty : CellKind::Text;
    ++cells;
  };
  auto endRow = [&] {
    endCell();
    row.cells.resize(cells);
  };
  auto add = [&](QChar c) {
    if (cell->size() >= kMaxCellCharacters)
      throw ImportError(QStringLiteral("Riga %1, colonna %2: la cella supera i %3 caratteri.")
                            .arg(row.number)
                            .arg(cells + 1)
                            .arg(kMaxCellCharacters));
    if (++rowCharacters > kMaxRowCharacters)
      throw ImportError(
          QStringLiteral("Riga %1: la riga supera i %2 caratteri.").arg(row.number).arg(kMaxRowCharacters));
    *cell += c;
  };

  // The characters from pos_ on, as far as the buffer holds them, that the
  // loop below would add one by one; they are added at once.
  auto plainRun = [&](bool quoted, bool fieldStart) {
    const QChar *d = buffer_.constData();
    qsizetype end = pos_;
    if (quoted) {
      while (end < buffer_.size() && d[end] != u'"')
        ++end;
    } else if (!(fieldStart && pos_ < buffer_.size() && d[pos_] == u'"')) {
      while (end < buffer_.size() && d[end] != sep && d[end] != u'\r' && d[end] != u'\n')
        ++end;
    }
    return end - pos_;
  };
  auto addRun = [&](qsizetype length) {
    if (cell->size() + length > kMaxCellCharacters || rowCharacters + length > kMaxRowCharacters) {
      // Past a limit: one by one, so that the error names the same place.
      for (qsizetype i = 0; i < length; ++i)
        add(buffer_[pos_++]);
      return;
    }
    cell->append(buffer_.constData() + pos_, length);
    rowCharacters += length;
    pos_ += length;
  };

  bool quoted = false;     // inside a quoted field
  bool fieldStart = true;  // nothing of the current field read yet
  for (;;) {
    if (const qsizetype run = plainRun(quoted, fieldStart); run > 0) {
      addRun(run);
      fieldStart = false;
      continue;
    }
    const int c = peek();
    if (c < 0) {
      if (quoted)
        throw ImportError(
            QStringLiteral("Riga %1: le virgolette aperte non sono mai chiuse.").arg(row.number));
      endRow();
      return true;
    }
    ++pos_;
    if (quoted) {
      if (c == '"') {
        if (peek() == '"') {
          ++pos_;
          add(QChar(u'"'));
        } else {
          quoted = false;
        }
      } else {
        add(QChar(char16_t(c)));
      }
      continue;
    }
    if (c == sep) {
      endCell();
      cell = &startCell();
      fieldStart = true;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && peek() == '\n')
        ++pos_;
      endRow();
      return true;
    }
    if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
      continue;
    }
    fieldStart = false;
    add(QChar(char16_t(c)));
  }
}

} // namespace import
