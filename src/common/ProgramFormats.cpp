/*
 * Makes the Italian locale, without digit grouping, the default for later QLocale objects.
 */
#include "common/ProgramFormats.h"

#include <QLocale>

void applyProgramFormats() {
  QLocale italian(QLocale::Italian, QLocale::Italy);
  italian.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(italian);
}
