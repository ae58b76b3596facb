#pragma once

#include "merit/CategoryTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the card's preference window edits: one value per category of the
// competition's table (held or not, or the number for a counted category)
// and the free text of the field. Items the table does not know are kept
// as they were written, after the categories, so that choosing never loses
// what the user typed.
namespace merit {

// The capacity of the card's Preferenze field.
inline constexpr int kPreferenceFieldCapacity = 50;

inline const QString kPreferencesTooLongTitle = QStringLiteral("Titoli preferenziali");
inline const QString kPreferencesTooLong = QStringLiteral(
    "Attenzione: le categorie scelte e il testo già presente nel campo Titoli preferenziali "
    "superano i 50 caratteri che il campo può contenere.\r\n\r\nNessuna modifica è stata "
    "apportata: abbreviare il testo del campo oppure ridurre le categorie.");

struct PreferenceChoice {
  CategoryTable table;
  std::vector<int> values; // per category: 0 or 1, or the number for a counted one
  QStringList others;      // items of the field that are no category of the table
  QString freeText;
};

// The choice that the field holds for table.
PreferenceChoice choiceFromField(const CategoryTable &table, const QString &field);

// The field for the choice: the categories held, in the order of the table,
// then the others, then the free text. Nothing when it does not fit the
// field.
std::optional<QString> fieldFromChoice(const PreferenceChoice &choice);

} // namespace merit
