#pragma once

#include <QColor>

class QWidget;

// What the small dialog windows share: a silver face and a place in the
// middle of the desktop.
inline const QColor kSilver(192, 192, 192);

void setSilverFace(QWidget *window);
void centreOnDesktop(QWidget *window);
