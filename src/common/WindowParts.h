#pragma once

#include "common/FullScreenWindow.h"
#include "common/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <functional>

// Pieces that several windows lay out the same way.

// A hidden label that keeps a piece of the window's state as text.
QLabel *hiddenLabel(QWidget *parent, const char *objectName, const QString &text = {});

// A word-wrapped instruction label.
QLabel *instructionLabel(QWidget *parent, const char *objectName, const QString &text, QRect where);

// The title panel of the list windows: white bold on navy, centred, the
// competition name shown as it is (never as markup).
QLabel *titlePanel(QWidget *parent, const char *objectName, QRect where);

// The maroon line that asks for the words to find.
QLabel *findInstructionLabel(QWidget *parent, const char *objectName, QRect where);

// The find box and its "Trova" button (left out of the Tab order); Enter in
// the box and a click on the button both run find.
struct FindBox {
  QLineEdit *text;
  QPushButton *button;
};
FindBox makeFindBox(QWidget *parent, const char *textName, const char *buttonName, int top,
                    std::function<void()> find);

// The print and exit pictures at the foot of a ranking window, with their
// hints.
struct PrintAndExit {
  PictureButton *print;
  PictureButton *exit;
};
PrintAndExit makePrintAndExit(FullScreenWindow *window, std::function<void()> print,
                              std::function<void()> exit);
