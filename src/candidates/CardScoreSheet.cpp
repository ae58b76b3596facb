// The score-sheet half of the card: nineteen title and points rows, the
// rules of the keys typed into them, and the total. The arithmetic itself
// lives in ScoreSheet.
#include "candidates/TfrmCandidati.h"
#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"

#include <QKeyEvent>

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

// Hands the keys and the focus loss of one points field to the window.
class PointsFieldRules : public QObject {
public:
  PointsFieldRules(QLineEdit *field, std::function<bool(const QString &)> keyTyped)
      : QObject(field), keyTyped_(std::move(keyTyped)) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *field = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::KeyPress) {
      auto *key = static_cast<QKeyEvent *>(event);
      // Keys that type no character (arrows, Home, Delete, Tab) edit or
      // leave the field as usual.
      if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
          key->key() == Qt::Key_Backtab)
        return false;
      return keyTyped_(key->text());
    }
    if (event->type() == QEvent::FocusOut)
      field->setText(score::normalisePoints(field->text()));
    return false;
  }

private:
  std::function<bool(const QString &)> keyTyped_;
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

  panProve =
      heading("panProve", QStringLiteral("Titolo o prova concorsuale:"), QRect(8, 8, 470, 22), p);
  panPunti = heading("panPunti", QStringLiteral("Punti:"), QRect(484, 8, 94, 22), p);

  for (int row = 1; row <= score::kRowCount; ++row) {
    const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    const int y = 36 + (row - 1) * 25;

    auto *title = new QLineEdit(p);
    title->setObjectName(QStringLiteral("txtTitolo") + number);
    title->setGeometry(8, y, 470, 22);
    title->setMaxLength(180);
    title->setFont(verdanaBold());
    installFocusColours(title, kMoneyGreen);
    refuseNonCp1252(title);
    txtTitolo[row - 1] = title;

    auto *points = new QLineEdit(score::kInitialPoints, p);
    points->setObjectName(QStringLiteral("txtPunti") + number);
    points->setGeometry(484, y, 94, 22);
    points->setMaxLength(score::kPointsCapacity);
    points->setAlignment(Qt::AlignRight);
    points->setFont(verdanaBold());
    // Every character must come as a key, so that the points rules see it.
    points->setAttribute(Qt::WA_InputMethodEnabled, false);
    installFocusColours(points, kMoneyGreen);
    refuseNonCp1252(points); // pasted text: no foreign or control characters
    points->installEventFilter(new PointsFieldRules(
        points, [this, row](const QString &typed) { return pointsKeyPress(row, typed); }));
    txtPunti[row - 1] = points;

    onEnter(title, [points] { points->setFocus(Qt::OtherFocusReason); });
  }
  for (int row = 1; row <= score::kRowCount; ++row) {
    setTabOrder(txtTitolo[row - 1], txtPunti[row - 1]);
    if (row < score::kRowCount)
      setTabOrder(txtPunti[row - 1], txtTitolo[row]);
  }

  const int bottom = 36 + score::kRowCount * 25 + 8;
  cmdCalcola = new QPushButton(QStringLiteral("Calcola >>"), p);
  cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
  cmdCalcola->setGeometry(230, bottom, 100, 28);
  cmdCalcola->setFocusPolicy(Qt::ClickFocus); // not reached by Tab
  connect(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcolaClick(); });
  setHint(cmdCalcola, QStringLiteral(" Calcola il totale dei punti relativi ai titoli e alle "
                                     "prove concorsuali."));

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

  lblPunteggio = new QLabel(score::kInitialScore, p);
  lblPunteggio->setObjectName(QStringLiteral("lblPunteggio"));
  lblPunteggio->setVisible(false);
}

bool TfrmCandidati::pointsKeyPress(int row, const QString &typed) {
  QLineEdit *field = txtPunti[row - 1];
  const score::PointsKeyDecision decision = score::pointsKey(
      row, field->text(),
      field->selectionStart() >= 0 ? field->selectionStart() : field->cursorPosition(),
      int(field->selectedText().size()), typed.at(0));
  if (decision.resetTotal) {
    lblTotale->setText(score::kInitialTotal);
    lblPunteggio->setText(score::kInitialScore);
  }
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
    break;
  case score::PointsKey::NextTitle:
    txtTitolo[decision.nextTitleRow - 1]->setFocus(Qt::OtherFocusReason);
    break;
  }
  return true;
}

void TfrmCandidati::cmdCalcolaClick() {
  std::array<QString, score::kRowCount> points;
  for (int i = 0; i < score::kRowCount; ++i)
    points[i] = txtPunti[i]->text();
  const score::Calculation result = score::calculate(points);
  for (int i = 0; i < score::kRowCount; ++i)
    txtPunti[i]->setText(result.points[i]);
  lblTotale->setText(result.total);
  lblPunteggio->setText(result.score);
}
