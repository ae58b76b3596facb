#pragma once

#include <QLineEdit>

// A password box as every password window has it: at most 230 characters,
// each shown as a filled circle, white and yellow while it has the focus.
QLineEdit *makePasswordBox(const QString &objectName, QWidget *parent);

// True when the box holds nothing but blanks and control characters.
bool isBlank(const QLineEdit *box);
