#include "common/QtDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// Room the desktop's title bar takes beside the caption: the window icon,
// the close button and the margins.
constexpr int kTitleBarAllowance = 140;

// A message box is at least as wide as its caption, so that the title bar
// shows it whole ("Salvataggio scheda effettuato con successo", not
// "Salvataggio sched...").
void fitCaption(QMessageBox &box, const QString &title) {
  QFont captionFont = box.font();
  captionFont.setBold(true);
  const int width = QFontMetrics(captionFont).horizontalAdvance(title) + kTitleBarAllowance;
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Message boxes have no owner window: they belong to the application and
// block every window until answered.
int show(QMessageBox::Icon icon, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton preselected = QMessageBox::NoButton) {
  QMessageBox box(icon, title, text, buttons);
  // Messages may quote names the user chose ("Bando &lt;1&gt;.gra"): shown
  // as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (preselected != QMessageBox::NoButton)
    box.setDefaultButton(preselected);
  fitCaption(box, title);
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

bool QtDialogs::question(const QString &title, const QString &text, bool defaultNo) {
  return show(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
              defaultNo ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::questionWithCancel(const QString &title, const QString &text) {
  // Escape answers Annulla: the safe way out.
  switch (show(QMessageBox::Question, title, text,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  default:
    return Answer::Cancel;
  }
}

void QtDialogs::errorReport(const QString &text) { message(text); }
