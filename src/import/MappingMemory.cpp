/*
 * Stores one mapping per set of headings in an INI file through QSettings, under a SHA-1 of the
 * joined headings, with each column's target saved by name.
 */
#include "import/MappingMemory.h"

#include <QCryptographicHash>
#include <QSettings>

namespace import {
namespace {

QString keyOf(const QStringList &headings) {
  const QByteArray joined = headings.join(QChar(u'\x1f')).toUtf8();
  return QStringLiteral("mappature/") +
         QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex());
}

} // namespace

std::optional<Mapping> MappingMemory::recall(const QStringList &headings) const {
  const QSettings settings(file_, QSettings::IniFormat);
  const QStringList names = settings.value(keyOf(headings)).toStringList();
  // A stored list of another length does not fit these headings, so nothing is recalled; names
  // targetByName no longer knows stay unmapped.
  if (names.size() != headings.size())
    return std::nullopt;
  Mapping mapping(static_cast<size_t>(names.size()), kNoTarget);
  for (qsizetype c = 0; c < names.size(); ++c)
    if (!names[c].isEmpty())
      if (const std::optional<Target> t = targetByName(names[c]))
        assignTarget(mapping, static_cast<int>(c), *t);
  return mapping;
}

void MappingMemory::remember(const QStringList &headings, const Mapping &mapping) const {
  QStringList names;
  for (qsizetype c = 0; c < headings.size(); ++c)
    names << (static_cast<size_t>(c) < mapping.size() ? targetName(mapping[c]) : QString());
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(keyOf(headings), names);
}

} // namespace import
