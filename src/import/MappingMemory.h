#pragma once

#include "import/FieldMapping.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace import {

// The mapping last used for each set of headings, kept in a small settings
// file, so that the list an office receives every time in the same form is
// mapped once.
class MappingMemory {
public:
  explicit MappingMemory(QString file) : file_(std::move(file)) {}
  std::optional<Mapping> recall(const QStringList &headings) const;
  // Nothing is lost when the file cannot be written: the mapping is merely
  // not remembered.
  void remember(const QStringList &headings, const Mapping &mapping) const;

private:
  QString file_;
};

} // namespace import
