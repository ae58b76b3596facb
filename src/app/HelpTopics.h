#pragma once

#include "common/Help.h"

#include <QString>
#include <QStringList>

// One page of the built-in help: a title and a few paragraphs.
struct HelpTopic {
  QString title;
  QStringList paragraphs;

  // The paragraphs as the help window shows them, an empty line between two.
  QString text() const;
};

// The topic of a window with a help control.
const HelpTopic &helpTopic(HelpTopicId id);

// Separator between two paragraphs of a topic's text.
inline const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
