/*
 * Builds the masked line edit used for password entry, and tells whether a box holds nothing once
 * trimmed.
 */
#include "access/PasswordBox.h"

#include "common/FieldBehaviour.h"
#include "common/Text.h"

namespace {
constexpr int kMaxPasswordLength = 230;
}

QLineEdit *makePasswordBox(const QString &objectName, QWidget *parent) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(objectName);
  box->setMaxLength(kMaxPasswordLength);
  box->setEchoMode(QLineEdit::Password);
  // The property sets, by its Unicode code, the character drawn for each hidden one.
  box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 9679; }"));
  installFocusColours(box, Qt::white);
  // The password is stored one Windows-1252 byte per character.
  refuseNonCp1252(box);
  return box;
}

bool isBlank(const QLineEdit *box) { return text::trim(box->text()).isEmpty(); }
