#include "common/FieldBehaviour.h"

#include "common/Text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

void setBase(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

class FocusColours : public QObject {
public:
  FocusColours(QWidget *field, const QColor &resting) : QObject(field), resting_(resting) {
    setBase(field, resting);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *w = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
      setBase(w, kFocusYellow);
    else if (event->type() == QEvent::FocusOut)
      setBase(w, resting_);
    return false;
  }

private:
  QColor resting_;
};

class EnterAction : public QObject {
public:
  EnterAction(QObject *parent, std::function<void()> action)
      : QObject(parent), action_(std::move(action)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        action_();
        return true;
      }
    }
    return false;
  }

private:
  std::function<void()> action_;
};

} // namespace

void installFocusColours(QWidget *field, const QColor &resting) {
  field->installEventFilter(new FocusColours(field, resting));
}

void onEnter(QWidget *field, std::function<void()> action) {
  field->installEventFilter(new EnterAction(field, std::move(action)));
}

void setEnterNext(QWidget *field, QWidget *next) {
  onEnter(field, [next] { next->setFocus(Qt::OtherFocusReason); });
}

void refuseNonCp1252(QWidget *widget) {
  auto *edit = qobject_cast<QLineEdit *>(widget);
  if (!edit)
    return;
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
    // The field's own text: a handler connected before this one may have
    // changed it since the edit.
    const QString typed = edit->text();
    QString kept;
    kept.reserve(typed.size());
    int cursor = edit->cursorPosition();
    for (qsizetype i = 0; i < typed.size(); ++i) {
      const QChar c = typed[i];
      const bool control = c.unicode() < 32 || c.unicode() == 127;
      if (c == u'\t' || c == u'\n' || c == u'\r')
        kept += u' ';
      else if (!control && text::isCp1252(c))
        kept += c;
      else if (i < cursor)
        --cursor;
    }
    if (kept == typed)
      return;
    edit->setText(kept);
    edit->setCursorPosition(std::max(0, cursor));
  });
}
