#include "rankings/PainterCanvas.h"

#include "common/Progress.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace {
const char *const kPrintFailed = "Errore di stampa: la stampante non accetta il documento.";
} // namespace

PainterCanvas::PainterCanvas(QPainter &painter, QPagedPaintDevice &device)
    : painter_(painter), device_(device) {
  painter_.setPen(Qt::black);
}

void PainterCanvas::setFont(int pointSize, bool bold) {
  QFont font(kPrintFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(pointSize);
  font.setBold(bold);
  painter_.setFont(font);
}

void PainterCanvas::text(int x, int y, const QString &line) {
  // The layout gives the top of the line; the painter wants the baseline.
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), line);
}

int PainterCanvas::pageHeight() const { return device_.height(); }

int PainterCanvas::verticalDpi() const { return device_.logicalDpiY(); }

void PainterCanvas::newPage() {
  if (!device_.newPage())
    throw PrintError(kPrintFailed);
}

void printList(QPagedPaintDevice &device, const PrintedList &list, const QDateTime &when,
               const ListStyle &style) {
  if (style.a4)
    device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageOrientation(style.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&device))
    throw PrintError(kPrintFailed);
  PainterCanvas canvas(painter, device);
  {
    // Laying out the pages is most of the work; ending the job hands the
    // last of them to the printer.
    const ProgressPart pages(0, 900);
    layOutList(canvas, list, when, style);
  }
  if (!painter.end())
    throw PrintError(kPrintFailed);
  reportProgress(1, 1);
}
