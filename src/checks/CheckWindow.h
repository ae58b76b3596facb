#pragma once

#include "common/DialogWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QSvgWidget;

// The face both check windows share: a logo, two lines of instructions, one
// large entry box in a hatched frame and the "Controlla" button, which is
// enabled only when the box holds a full-length code.
class CheckWindow : public DialogWindow {
  Q_OBJECT
public:
  QSvgWidget *imgLogo;
  QLabel *lblInfo;
  QLabel *lblInfo02;
  QFrame *shpCornice;
  QLineEdit *txtCodice;

protected:
  CheckWindow(const QString &objectName, const QString &caption, QSize clientSize,
              const QString &firstLine, int codeLength, const QString &buttonName, QWidget *parent);

  QPushButton *checkButton() const { return checkButton_; }
  int codeLength() const { return codeLength_; }
  // Enables the button by the length of the box's text.
  void updateButton();

  void FormShow() override;

private:
  QPushButton *checkButton_;
  int codeLength_;
};
