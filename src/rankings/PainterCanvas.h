#pragma once

#include "rankings/PrintLayout.h"

#include <QPainter>

class QPagedPaintDevice;

// The print canvas on a real paint device: a printer or a PDF writer.
class PainterCanvas : public PrintCanvas {
public:
  PainterCanvas(QPainter &painter, QPagedPaintDevice &device);
  void setFont(int pointSize, bool bold) override;
  void text(int x, int y, const QString &line) override;
  int pageHeight() const override;
  int verticalDpi() const override;
  void newPage() override;

private:
  QPainter &painter_;
  QPagedPaintDevice &device_;
};

// Raised when the device refuses to start or to take a new page.
class PrintError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One print job: landscape (or upright, as the style says), the document
// begun, the list drawn, the document ended. Raises PrintError.
void printList(QPagedPaintDevice &device, const PrintedList &list, const QDateTime &when,
               const ListStyle &style = {});
