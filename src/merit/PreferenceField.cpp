#include "merit/PreferenceField.h"

#include "common/Text.h"

namespace merit {

namespace {

// Counts beyond this are read as this; no family is that large, and the
// order stays right for every real one.
constexpr int kCountLimit = 9999;

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

QString decoded(std::string_view bytes) { return text::decode(bytes); }

} // namespace

StoredBracket splitStoredBracket(std::string_view stored) {
  StoredBracket b;
  stored = text::trim(stored);
  if (stored.empty() || stored.front() != '[') {
    b.rest = stored;
    return b;
  }
  const size_t close = stored.find(']');
  if (close == std::string_view::npos) {
    b.unclosed = true;
    b.rest = stored;
    return b;
  }
  b.present = true;
  b.inner = text::trim(stored.substr(1, close - 1));
  b.rest = text::trim(stored.substr(close + 1));
  return b;
}

bool takeStoredItem(std::string_view &inner, StoredItem &item) {
  while (!inner.empty()) {
    const size_t comma = inner.find(',');
    const std::string_view raw = inner.substr(0, comma);
    inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
    const std::string_view t = text::trim(raw);
    if (t.empty())
      continue;
    item = StoredItem{};
    item.text = t;
    size_t i = 0;
    while (i < t.size() && isAsciiLetter(t[i]))
      ++i;
    size_t j = i;
    long count = 0;
    while (j < t.size() && isDigit(t[j])) {
      count = std::min<long>(count * 10 + (t[j] - '0'), kCountLimit);
      ++j;
    }
    item.readable = i > 0 && j == t.size();
    if (item.readable) {
      item.letters = t.substr(0, i);
      item.hasNumber = j > i;
      item.count = item.hasNumber ? static_cast<int>(count) : 1;
    }
    return true;
  }
  return false;
}

PreferenceField parsePreferenceField(const QString &field) {
  // Brackets, commas, letters and digits are the same one byte in the code
  // page of the archives, so the stored reading applies as it is.
  const QByteArray bytes = text::encode(field);
  const StoredBracket b = splitStoredBracket(std::string_view(bytes.constData(), size_t(bytes.size())));
  PreferenceField f;
  f.hasBracket = b.present;
  f.unclosed = b.unclosed;
  f.letters = decoded(b.inner);
  std::string_view inner = b.inner;
  StoredItem item;
  while (takeStoredItem(inner, item)) {
    if (item.readable)
      f.items.push_back({text::lower(decoded(item.letters)), item.count, item.hasNumber});
    else
      f.unreadable.push_back(decoded(item.text));
  }
  // The free text keeps the characters the code page cannot hold: take it
  // from the field itself, at the same place.
  const qsizetype restAt = b.rest.empty() ? field.size() : b.rest.data() - bytes.constData();
  f.freeText = text::trim(field.mid(restAt, static_cast<qsizetype>(b.rest.size())));
  return f;
}

QString preferenceFieldText(const std::vector<PreferenceItem> &items, const QString &freeText) {
  const QString rest = text::trim(freeText);
  if (items.empty())
    return rest.startsWith(u'[') ? QStringLiteral("[] ") + rest : rest;
  QStringList parts;
  for (const PreferenceItem &i : items)
    parts << text::lower(i.letter) + (i.hasNumber ? QString::number(i.count) : QString());
  QString out = u'[' + parts.join(u',') + u']';
  if (!rest.isEmpty())
    out += u' ' + rest;
  return out;
}

} // namespace merit
