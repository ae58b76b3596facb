/*
 * Event filters attached to a field give it focus colours, Enter actions and paste interception.
 * refuseNonCp1252 joins a textEdited handler, which rewrites the text through fitForField and
 * reports through fittingNotice, with a paste hook that inserts trimmed text. Each filter is made
 * a child of the field, so it is deleted along with it. A filter returns false for events it does
 * not consume, so the field still handles them.
 */
#include "common/FieldBehaviour.h"

#include "common/Text.h"
#include "common/Transliteration.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QToolTip>

namespace {

// Base is the colour of an entry widget's text area, and it is what the focus colours change.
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
  // The cast assumes a widget, since this filter is installed only on the field it was made for.
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *w = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
      setBase(w, kFocusYellow);
    else if (event->type() == QEvent::FocusOut)
      setBase(w, resting_);
    // Returning false lets the field handle the focus change as usual.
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
        // Consuming the key keeps it from the field and from the widgets above it.
        return true;
      }
    }
    return false;
  }

private:
  std::function<void()> action_;
};

class PasteHook : public QObject {
public:
  PasteHook(QLineEdit *field, std::function<void(const QString &)> paste)
      : QObject(field), field_(field), paste_(std::move(paste)) {}

  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
    case QEvent::KeyPress:
      // In a read-only field the paste keys go on to the field's own handling.
      if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) && !field_->isReadOnly()) {
        paste_(QGuiApplication::clipboard()->text());
        return true;
      }
      return false;
    case QEvent::ContextMenu: {
      // The field's own menu, with its Paste going through the hook.
      QMenu *menu = field_->createStandardContextMenu();
      for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
          continue;
        // Disconnecting the field's own slot keeps the standard paste from running as well as the
        // hook.
        action->disconnect(field_);
        QObject::connect(action, &QAction::triggered, field_,
                         [this] { paste_(QGuiApplication::clipboard()->text()); });
      }
      // A new menu is made for each request, and it deletes itself when closed.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // The middle button pastes the text selected anywhere on the desktop.
      const auto *mouse = static_cast<QMouseEvent *>(event);
      QClipboard *clipboard = QGuiApplication::clipboard();
      // Where the platform has no selection clipboard, the middle click goes on to the field.
      if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
          field_->isReadOnly())
        return false;
      // insert replaces the selection, so deselecting first keeps a middle-click paste from
      // overwriting selected text.
      field_->deselect();
      paste_(clipboard->text(QClipboard::Selection));
      return true;
    }
    default:
      return false;
    }
  }

private:
  QLineEdit *field_;
  std::function<void(const QString &)> paste_;
};

// The notice of what fitting typed to the archive's code page did; empty
// when it changed nothing but control characters. Password boxes do not
// repeat what was typed.
QString fittingNotice(const QString &typed, bool sayWhich) {
  QStringList changed;
  QStringList refused;
  // Walks the text by code point, so a surrogate pair counts as one character and is reported
  // once, not as two halves.
  for (qsizetype i = 0; i < typed.size();) {
    const bool pair =
        typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
    const QString one = typed.mid(i, pair ? 2 : 1);
    i += pair ? 2 : 1;
    // Characters already in Windows-1252 and control characters need no notice; a lone surrogate
    // goes on to fitCp1252.
    if (!pair && (text::isCp1252(one[0]) || one[0].unicode() < 32 || one[0].unicode() == 127))
      continue;
    const text::FittedText fitted = text::fitCp1252(one);
    if (!fitted.refused.isEmpty()) {
      // Each character is listed once, however often it was typed.
      if (!refused.contains(one))
        refused << one;
    } else {
      const QString pairText = one + QStringLiteral(" scritto come ") + fitted.text;
      if (!changed.contains(pairText))
        changed << pairText;
    }
  }
  QStringList lines;
  if (!changed.isEmpty())
    lines << (sayWhich ? QStringLiteral("Testo adattato all'archivio: %1.").arg(changed.join(", "))
                       : QStringLiteral("Testo adattato all'archivio."));
  if (!refused.isEmpty())
    lines << (sayWhich ? QStringLiteral("Caratteri non ammessi, non inseriti: %1.")
                             .arg(refused.join(QStringLiteral(", ")))
                       : QStringLiteral("Caratteri non ammessi, non inseriti."));
  // The leading blank lets callers append the notice straight after their own text.
  return lines.isEmpty() ? QString() : QLatin1Char(' ') + lines.join(QLatin1Char(' '));
}

// A one-line field holds one line: a pasted tab or line break becomes a
// blank, other control characters (NUL, escape) are left out. The letters
// are then fitted to the archive's code page.
QString fitForField(const QString &s) {
  QString line;
  line.reserve(s.size());
  for (QChar c : s) {
    // For example "a\tb" followed by an escape becomes "a b".
    if (c == u'\t' || c == u'\n' || c == u'\r')
      line += u' ';
    else if (c.unicode() >= 32 && c.unicode() != 127)
      line += c;
  }
  // The control characters are handled first, so fitCp1252 only sees printable text.
  return text::fitCp1252(line).text;
}

void showNoticeAt(QLineEdit *field, const QString &notice) {
  QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text::trim(notice), field);
}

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

void onPaste(QLineEdit *field, std::function<void(const QString &pasted)> paste) {
  auto *hook = new PasteHook(field, std::move(paste));
  field->installEventFilter(hook);
  // In an editable combo box the keys reach the combo first, so the same hook is installed there
  // too; its field_ still points at the line edit.
  if (auto *combo = qobject_cast<QComboBox *>(field->parentWidget());
      combo && combo->lineEdit() == field)
    combo->installEventFilter(hook);
}

void insertTrimmed(QLineEdit *field, const QString &pasted, int capacity) {
  if (capacity < 0)
    capacity = field->maxLength();
  // The selection will be replaced, so only the rest is kept: with 10 characters, 4 selected and a
  // maximum length of 12, room is 12 - 6 = 6.
  const qsizetype kept = field->text().size() - field->selectedText().size();
  // Clamped at zero for a field already over capacity, because left() with a negative count would
  // return the whole string.
  const qsizetype room = std::max<qsizetype>(0, capacity - kept);
  field->insert(text::trim(pasted).left(room));
}

void refuseNonCp1252(QWidget *widget, FieldNotice notice) {
  auto *edit = qobject_cast<QLineEdit *>(widget);
  // Widgets other than line edits are left as they are.
  if (!edit)
    return;
  if (!notice)
    notice = [edit](const QString &line) { showNoticeAt(edit, line); };
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, notice] {
    // The field's own text: a handler connected before this one may have
    // changed it since the edit.
    const QString typed = edit->text();
    const QString fitted = fitForField(typed);
    // setText clears the undo history and moves the caret, so it runs only when fitting changed
    // something.
    if (fitted == typed)
      return;
    // The caret stays after the character it followed.
    const int cursor = int(fitForField(typed.left(edit->cursorPosition())).size());
    edit->setText(fitted);
    // The caret is capped at the length of the new text.
    edit->setCursorPosition(std::min(cursor, int(edit->text().size())));
    // Only normal echo names the characters, so a password field does not show what was typed.
    const QString line = fittingNotice(typed, edit->echoMode() == QLineEdit::Normal);
    if (!line.isEmpty())
      notice(line);
  });
  // Pasted text is trimmed and cut to the maximum length before it is inserted, in place of a raw
  // paste.
  onPaste(edit, [edit](const QString &pasted) { insertTrimmed(edit, pasted); });
}
