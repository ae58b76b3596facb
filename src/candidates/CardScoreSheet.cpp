// The score-sheet half of the card: nineteen title and points rows, the
// rules of the keys typed into them, and the total. The arithmetic itself
// lives in ScoreSheet.
#include "candidates/TfrmCandidati.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/WindowParts.h"

#include <QKeyEvent>
#include <QShortcut>

namespace {

QFont verdanaBold() {
  QFont f(QStringLiteral("Verdana"), 8);
  f.setBold(true);
  return f;
}

QLabel *heading(const char *name, const QString &caption, QRect where, QWidget *parent) {
  auto *l = new QLabel(caption, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(where);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(verdanaBold());
  l->setStyleSheet(QStringLiteral("QLabel { color: white; background: #000080; }"));
  return l;
}

// Hands the keys, the paste and the focus changes of one points field to
// the window.
class PointsFieldRules : public QObject {
public:
  PointsFieldRules(QLineEdit *field, std::function<bool(const QString &)> keyTyped)
      : QObject(field), keyTyped_(std::move(keyTyped)) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *field = static_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
      auto *key = static_cast<QKeyEvent *>(event);
      // Keys that type no character (arrows, Home, Delete, Tab) edit or
      // leave the field as usual, and so do the editing commands of its
      // context menu: Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z. Ctrl+V goes through
      // the paste hook.
      if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
          key->key() == Qt::Key_Backtab)
        return false;
      for (QKeySequence::StandardKey command :
           {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
            QKeySequence::Redo, QKeySequence::Paste})
        if (key->matches(command))
          return false;
      return keyTyped_(key->text());
    }
    case QEvent::FocusIn: {
      // Entering the field selects its text, so that what is typed replaces
      // the "0" instead of joining it. A click places the caret on its
      // press: the text is selected when the button comes up.
      const auto reason = static_cast<QFocusEvent *>(event)->reason();
      if (reason == Qt::MouseFocusReason)
        selectOnRelease_ = true;
      else if (movesWithinCard(reason))
        field->selectAll();
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (selectOnRelease_ && !field->hasSelectedText())
        field->selectAll();
      selectOnRelease_ = false;
      return false;
    case QEvent::FocusOut:
      // Only leaving for another control of the card normalises: a message
      // box, a context menu or another window takes the focus for a while
      // and gives it back, and must not change what the field shows.
      selectOnRelease_ = false;
      if (movesWithinCard(static_cast<QFocusEvent *>(event)->reason()))
        field->setText(score::normalisePoints(field->text()));
      return false;
    default:
      return false;
    }
  }

private:
  static bool movesWithinCard(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
  }

  std::function<bool(const QString &)> keyTyped_;
  bool selectOnRelease_ = false;
};

} // namespace

void TfrmCandidati::buildScoreSheet() {
  panPunteggio = new QFrame(grpContainer);
  panPunteggio->setObjectName(QStringLiteral("panPunteggio"));
  panPunteggio->setGeometry(panAnagrafica->geometry());
  panPunteggio->setFrameStyle(QFrame::Box | QFrame::Raised);
  panPunteggio->setAutoFillBackground(true);
  QPalette white = panPunteggio->palette();
  white.setColor(QPalette::Window, Qt::white);
  panPunteggio->setPalette(white);
  QWidget *p = panPunteggio;
  const FieldNotice notice = [this](const QString &line) { panInfo->setText(line); };

  panProve =
      heading("panProve", QStringLiteral("Titolo o prova concorsuale:"), QRect(8, 8, 470, 22), p);
  panPunti = heading("panPunti", QStringLiteral("Punti:"), QRect(484, 8, 94, 22), p);

  for (int row = 1; row <= score::kRowCount; ++row) {
    const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    const int y = 36 + (row - 1) * 25;

    auto *title = new QLineEdit(p);
    title->setObjectName(QStringLiteral("txtTitolo") + number);
    title->setAccessibleName(QStringLiteral("Titolo o prova concorsuale %1").arg(row));
    title->setGeometry(8, y, 470, 22);
    title->setMaxLength(180);
    title->setFont(verdanaBold());
    installFocusColours(title, kMoneyGreen);
    refuseNonCp1252(title, notice);
    txtTitolo[row - 1] = title;

    auto *points = new QLineEdit(score::kInitialPoints, p);
    points->setObjectName(QStringLiteral("txtPunti") + number);
    points->setAccessibleName(QStringLiteral("Punti %1").arg(row));
    points->setGeometry(484, y, 94, 22);
    points->setMaxLength(score::kPointsCapacity);
    points->setAlignment(Qt::AlignRight);
    points->setFont(verdanaBold());
    // Every character must come as a key, so that the points rules see it.
    points->setAttribute(Qt::WA_InputMethodEnabled, false);
    installFocusColours(points, kMoneyGreen);
    // Pasted text passes the rules of typed keys; a drop would pass none.
    // The paste hook installed last is the one that acts; the fitting below
    // it still guards what reaches the field by other ways.
    points->setAcceptDrops(false);
    refuseNonCp1252(points, notice);
    onPaste(points, [this, row](const QString &pasted) { pointsPaste(row, pasted); });
    points->installEventFilter(new PointsFieldRules(
        points, [this, row](const QString &typed) { return pointsKeyPress(row, typed); }));
    // Any edit the rules let through (Delete, Ctrl+X) makes the total stale.
    connect(points, &QLineEdit::textEdited, this, [this] { clearTotal(); });
    txtPunti[row - 1] = points;

    onEnter(title, [points] { points->setFocus(Qt::OtherFocusReason); });
  }

  const int bottom = 36 + score::kRowCount * 25 + 8;
  cmdCalcola = new QPushButton(QStringLiteral("Calcola >>"), p);
  cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
  cmdCalcola->setGeometry(230, bottom, 100, 28);
  cmdCalcola->setFocusPolicy(Qt::ClickFocus); // not reached by Tab
  connect(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcolaClick(); });
  setHint(cmdCalcola, QStringLiteral(" Calcola il totale dei punti relativi ai titoli e alle "
                                     "prove concorsuali. (F9)"));
  connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this,
          [this] { cmdCalcolaClick(); });

  titPunteggio = new QLabel(QStringLiteral("Punteggio totale:"), p);
  titPunteggio->setObjectName(QStringLiteral("titPunteggio"));
  titPunteggio->setGeometry(336, bottom + 2, 144, 24);
  titPunteggio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  titPunteggio->setFont(verdanaBold());

  lblTotale = new QLabel(score::kInitialTotal, p);
  lblTotale->setObjectName(QStringLiteral("lblTotale"));
  lblTotale->setGeometry(484, bottom + 2, 94, 24);
  lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblTotale->setFont(verdanaBold());
  lblTotale->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  lblPunteggio = hiddenLabel(p, "lblPunteggio", score::kInitialScore);
}

bool TfrmCandidati::pointsKeyPress(int row, const QString &typed) {
  QLineEdit *field = txtPunti[row - 1];
  applyPointsDecision(row, score::pointsKey(row, field->text(),
                                            field->selectionStart() >= 0 ? field->selectionStart()
                                                                         : field->cursorPosition(),
                                            int(field->selectedText().size()), typed.at(0)));
  return true;
}

void TfrmCandidati::pointsPaste(int row, const QString &pasted) {
  QLineEdit *field = txtPunti[row - 1];
  applyPointsDecision(row,
                      score::pastePoints(row, field->text(),
                                         field->selectionStart() >= 0 ? field->selectionStart()
                                                                      : field->cursorPosition(),
                                         int(field->selectedText().size()), pasted));
}

void TfrmCandidati::applyPointsDecision(int row, const score::PointsKeyDecision &decision) {
  QLineEdit *field = txtPunti[row - 1];
  if (decision.resetTotal)
    clearTotal();
  switch (decision.outcome) {
  case score::PointsKey::Typed:
    field->setText(decision.text);
    if (decision.selectionLength > 0)
      field->setSelection(decision.selectionStart, decision.selectionLength);
    else
      field->setCursorPosition(decision.selectionStart);
    break;
  case score::PointsKey::Refused:
    break;
  case score::PointsKey::TooHigh:
    dialogs().plain(score::kPointsTooHighCaption, score::kPointsTooHighMessage);
    field->setText(score::kInitialPoints);
    field->selectAll();
    break;
  case score::PointsKey::NextTitle:
    txtTitolo[decision.nextTitleRow - 1]->setFocus(Qt::OtherFocusReason);
    break;
  }
}

void TfrmCandidati::clearTotal() {
  lblTotale->setText(score::kInitialTotal);
  lblPunteggio->setText(score::kInitialScore);
}

void TfrmCandidati::cmdCalcolaClick() { calculateTotal(); }

bool TfrmCandidati::calculateTotal() {
  std::array<QString, score::kRowCount> points;
  for (int i = 0; i < score::kRowCount; ++i)
    points[i] = txtPunti[i]->text();
  // A row above the limit (typed digit by digit before the check could see
  // it) is never totalled nor stored: the user is sent to that row.
  if (const int row = score::firstRowAboveLimit(points)) {
    clearTotal();
    dialogs().plain(score::kPointsTooHighCaption, score::kPointsTooHighMessage);
    panPunteggio->setVisible(true);
    panAnagrafica->setVisible(false);
    txtPunti[row - 1]->setFocus(Qt::OtherFocusReason);
    txtPunti[row - 1]->selectAll();
    return false;
  }
  const score::Calculation result = score::calculate(points);
  for (int i = 0; i < score::kRowCount; ++i)
    txtPunti[i]->setText(result.points[i]);
  lblTotale->setText(result.total);
  lblPunteggio->setText(result.score);
  return true;
}
