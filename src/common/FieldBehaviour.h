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

// Characters Windows-1252 cannot hold never reach the field, typed or pasted;
// nor do control characters: a pasted tab or line break becomes a blank, the
// others (NUL, escape) are dropped, so that a one-line field holds one line.
void refuseNonCp1252(QWidget *lineEdit);
