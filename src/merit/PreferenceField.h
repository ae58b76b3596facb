#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

// The preference titles a card holds, kept in its Preferenze field: a list
// of category letters in brackets at the start, then any free text, as in
// "[b,e2] invalido; 2 figli". A letter may carry a number (for a counted
// category, the number of dependent children). A field that does not
// begin with a bracket holds no category.
namespace merit {

// One item of the list: letters, then an optional number.
struct PreferenceItem {
  QString letter; // lower case
  int count = 1;  // the number written after the letter; 1 when there is none
  bool hasNumber = false;

  bool operator==(const PreferenceItem &) const = default;
};

struct PreferenceField {
  bool hasBracket = false; // the field begins with a bracket that is closed
  bool unclosed = false;   // the field begins with a bracket that is never closed
  QString letters;         // between the brackets, trimmed, as stored: "b,e2"
  std::vector<PreferenceItem> items;
  QStringList unreadable; // items that are not letters with an optional number
  QString freeText;       // after the bracket (the whole field without one), trimmed
};

PreferenceField parsePreferenceField(const QString &field);

// The field for these items and free text: "[b,e2] free text". Without
// items, the free text alone; but "[] " before a free text that begins
// with a bracket itself, so that it is never read as a list.
QString preferenceFieldText(const std::vector<PreferenceItem> &items, const QString &freeText);

// The same reading on the stored bytes, for the rankings of large archives:
// no text is built per card.
struct StoredBracket {
  bool present = false;
  bool unclosed = false;
  std::string_view inner; // between the brackets, trimmed
  std::string_view rest;  // after the closing bracket, trimmed
};
StoredBracket splitStoredBracket(std::string_view stored);

struct StoredItem {
  std::string_view text;    // the item, trimmed
  std::string_view letters; // its letters; empty when the item is unreadable
  int count = 1;
  bool hasNumber = false;
  bool readable = false;
};
// Takes the next comma-separated item off inner; false when none is left.
// Empty items (",,") are skipped.
bool takeStoredItem(std::string_view &inner, StoredItem &item);

} // namespace merit
