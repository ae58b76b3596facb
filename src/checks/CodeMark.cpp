/*
 * Draws and shows the green or red mark for a card check. showCheck maps the verdict to a state
 * and keeps the hint from codFiscMarkHint. It then paints a fresh picture at the widget's current
 * pixel ratio. A NotChecked verdict clears and hides the mark instead.
 */
#include "checks/CodeMark.h"

#include "checks/CheckMessages.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSide = 16;

// A disc with a white tick (agrees) or a white cross (disagrees), drawn at
// the screen's pixel density.
QPixmap markPicture(bool agrees, qreal pixelRatio) {
  // The pixmap holds kSide times the pixel ratio in device pixels; setting its ratio lets the
  // drawing use 16-unit logical coordinates.
  QPixmap picture(QSize(kSide, kSide) * pixelRatio);
  picture.setDevicePixelRatio(pixelRatio);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(agrees ? QColor(0, 140, 0) : QColor(200, 0, 0));
  // The half-pixel inset keeps the antialiased edge inside the picture.
  p.drawEllipse(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (agrees) {
    QPainterPath tick;
    tick.moveTo(4.2, 8.3);
    tick.lineTo(6.8, 11);
    tick.lineTo(11.8, 5.2);
    p.drawPath(tick);
  } else {
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
  }
  return picture;
}

} // namespace

CodeMark::CodeMark(QWidget *parent) : QLabel(parent) {
  setFixedSize(kSide, kSide);
  setAccessibleName(QStringLiteral("Confronto del codice fiscale con la scheda"));
  hide();
}

void CodeMark::showCheck(const checks::CardCodeCheck &check) {
  using Verdict = checks::CardCodeCheck::Verdict;
  // WrongCode falls to Disagrees, so a wrong code shows the red cross.
  state_ = check.verdict == Verdict::NotChecked ? State::Nothing
           : check.verdict == Verdict::Agrees   ? State::Agrees
                                                : State::Disagrees;
  hint_ = codFiscMarkHint(check);
  // The hint is kept with its leading blank, while the tooltip and description are trimmed.
  setToolTip(hint_.trimmed());
  setAccessibleDescription(hint_.trimmed());
  if (state_ == State::Nothing) {
    clear();
    hide();
    return;
  }
  setPixmap(markPicture(state_ == State::Agrees, devicePixelRatioF()));
  show();
}
