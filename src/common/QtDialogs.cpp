#include "common/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Message boxes have no owner window: they belong to the application and
// block every window until answered.
int show(QMessageBox::Icon icon, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons);
  // Messages may quote names the user chose ("Bando &lt;1&gt;.gra"): shown
  // as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  QApplication::restoreOverrideCursor();
  return answer;
}

} // namespace

void QtDialogs::message(const QString &text) {
  show(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
}

void QtDialogs::plain(const QString &title, const QString &text) {
  show(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtDialogs::warning(const QString &title, const QString &text) {
  show(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void QtDialogs::information(const QString &title, const QString &text) {
  show(QMessageBox::Information, title, text, QMessageBox::Ok);
}

bool QtDialogs::question(const QString &title, const QString &text) {
  return show(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtDialogs::errorReport(const QString &text) { message(text); }
