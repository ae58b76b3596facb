#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// Small behaviours shared by the entry fields of every window.

inline const QColor kFocusYellow(255, 255, 0);
inline const QColor kMoneyGreen(192, 220, 192);

// The field turns yellow while it has the focus and takes the resting
// colour when it loses it.
void installFocusColours(QWidget *field, const QColor &resting);

// Enter (either Return or the keypad's Enter) in field runs action instead
// of reaching the field.
void onEnter(QWidget *field, std::function<void()> action);

// Enter in field moves the focus to next.
void setEnterNext(QWidget *field, QWidget *next);

class QLineEdit;

// Text that comes into lineEdit, typed or pasted, is made fit for an archive
// field: a letter Windows-1252 cannot hold is written as its plain
// counterpart (Ș as S, Ł as L) or refused when it has none (中); a tab or
// line break becomes a blank and other control characters are left out, so
// that a one-line field holds one line. No letter is dropped silently:
// notice receives a line, beginning with a blank, that says what was
// changed or refused; without one it shows as a tool tip at the field.
// Pasted text is trimmed and cut to the field's maximum length.
using FieldNotice = std::function<void(const QString &notice)>;
void refuseNonCp1252(QWidget *lineEdit, FieldNotice notice = {});

// Text pasted into field (Ctrl+V, Shift+Insert, the context menu, the middle
// mouse button) goes to paste instead of straight into the field. For the
// line edit of an editable drop-down, the keys reach the drop-down first:
// the hook watches both.
void onPaste(QLineEdit *field, std::function<void(const QString &pasted)> paste);

// Pasted text with its blanks and control characters at both ends trimmed,
// cut to what the field still has room for (capacity, or the field's
// maximum length), in place of the selection.
void insertTrimmed(QLineEdit *field, const QString &pasted, int capacity = -1);
