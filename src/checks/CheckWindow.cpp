#include "checks/CheckWindow.h"

#include "common/FieldBehaviour.h"
#include "common/Text.h"

#include <QSvgWidget>
#include <QValidator>

namespace {

// Typing stops at the box's length, but a longer text that the opener puts
// in the box stays whole, so that the check reports its wrong length
// instead of testing a cut copy. (A maximum length would cut it.)
class TypingLimit : public QValidator {
public:
  TypingLimit(QLineEdit *box, int limit) : QValidator(box), limit_(limit) {
    // While a change is validated the box already holds the new text, so
    // the length shown before it is kept here.
    connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { shown_ = t.size(); });
  }
  State validate(QString &input, int &) const override {
    return input.size() > limit_ && input.size() > shown_ ? Invalid : Acceptable;
  }

private:
  int limit_;
  qsizetype shown_ = 0;
};

} // namespace

CheckWindow::CheckWindow(const QString &objectName, const QString &caption, QSize clientSize,
                         const QString &firstLine, int codeLength, const QString &buttonName,
                         QWidget *parent)
    : DialogWindow(objectName, caption, parent), codeLength_(codeLength) {
  resize(clientSize);
  setMinimumSize(clientSize); // the content keeps its place
  setSilverFace();
  const int width = clientSize.width();

  imgLogo = new QSvgWidget(QStringLiteral(":/pictures/controllo_logo.svg"), this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry((width - 420) / 2, 16, 420, 64);

  lblInfo = new QLabel(firstLine, this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setGeometry(16, 96, width - 32, 20);
  lblInfo02 = new QLabel(QStringLiteral("pulsante di controllo."), this);
  lblInfo02->setObjectName(QStringLiteral("lblInfo02"));
  lblInfo02->setGeometry(16, 116, width - 32, 20);

  shpCornice = new QFrame(this);
  shpCornice->setObjectName(QStringLiteral("shpCornice"));
  shpCornice->setFrameShape(QFrame::Box);
  shpCornice->setGeometry(16, 148, width - 32, 68);
  QPalette hatch = shpCornice->palette();
  hatch.setBrush(QPalette::Window, QBrush(QColor(0, 0, 128), Qt::BDiagPattern));
  shpCornice->setPalette(hatch);
  shpCornice->setAutoFillBackground(true);

  txtCodice = new QLineEdit(shpCornice);
  txtCodice->setObjectName(QStringLiteral("txtCodice"));
  txtCodice->setAccessibleName(text::trim(caption));
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  courier.setPixelSize(24);
  courier.setBold(true);
  txtCodice->setFont(courier);
  txtCodice->setValidator(new TypingLimit(txtCodice, codeLength));
  const int boxWidth = QFontMetrics(courier).horizontalAdvance(QString(codeLength + 1, u'W')) + 12;
  txtCodice->setGeometry((shpCornice->width() - boxWidth) / 2, 14, boxWidth, 40);
  installFocusColours(txtCodice, Qt::white);
  // A pasted code keeps its first characters, trimmed, up to the length of
  // a code: a copied "RSSMRA80A01H501U " is never refused whole.
  onPaste(txtCodice,
          [this](const QString &pasted) { insertTrimmed(txtCodice, pasted, codeLength_); });

  checkButton_ = new QPushButton(QStringLiteral("Controlla"), this);
  checkButton_->setObjectName(buttonName);
  checkButton_->setGeometry((width - 120) / 2, 236, 120, 34);
  checkButton_->setEnabled(false);
}

void CheckWindow::updateButton() {
  checkButton_->setEnabled(txtCodice->text().size() >= codeLength_);
}

void CheckWindow::FormShow() { txtCodice->setFocus(); }
