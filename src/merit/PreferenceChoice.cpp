/*
 * Turns a card's Preferenze field into one value per category of a table, and turns that choice
 * back into a field. choiceFromField reads the field with parsePreferenceField and matches each
 * item's letters to the table. Items the table lacks, and unreadable items, go to others.
 * fieldFromChoice writes the categories in table order, then the others, then the free text.
 */
#include "merit/PreferenceChoice.h"

#include "common/Text.h"
#include "merit/PreferenceField.h"

namespace merit {

PreferenceChoice choiceFromField(const CategoryTable &table, const QString &field) {
  const PreferenceField parsed = parsePreferenceField(field);
  PreferenceChoice choice;
  choice.table = table;
  choice.values.assign(table.size(), 0);
  for (const PreferenceItem &item : parsed.items) {
    const int k = categoryIndex(table, item.letter);
    if (k < 0) {
      // An unknown item is rebuilt as written, e.g. "z4", so writing the field back keeps it.
      choice.others << item.letter + (item.hasNumber ? QString::number(item.count) : QString());
      continue;
    }
    // An uncounted category is only held, so "b3" gives 1; for a counted one "e2" gives 2.
    const int value = table[k].counted ? item.count : 1;
    // A repeated letter keeps the highest value: "e2,e3" gives 3.
    choice.values[k] = std::max(choice.values[k], value);
  }
  choice.others << parsed.unreadable;
  // A bracket never closed is no list: it stays part of the free text.
  choice.freeText = parsed.freeText;
  return choice;
}

std::optional<QString> fieldFromChoice(const PreferenceChoice &choice) {
  QStringList items;
  for (size_t k = 0; k < choice.table.size() && k < choice.values.size(); ++k) {
    const int value = choice.values[k];
    if (value <= 0)
      continue;
    items << text::lower(choice.table[k].letter) +
                 (choice.table[k].counted ? QString::number(value) : QString());
  }
  items << choice.others;
  QString field;
  if (items.isEmpty()) {
    // With no items, "[] " is put before free text that itself begins with a bracket.
    field = preferenceFieldText({}, choice.freeText);
  } else {
    field = u'[' + items.join(u',') + u']';
    if (!choice.freeText.isEmpty())
      field += u' ' + choice.freeText;
  }
  // A field longer than the capacity is not returned at all, never cut short.
  if (field.size() > kPreferenceFieldCapacity)
    return std::nullopt;
  return field;
}

} // namespace merit
