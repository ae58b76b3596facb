/*
 * Runs the print command of a list window. An empty list is refused with a message, then the user
 * confirms, then the chooser in use picks the printer and the copies. Each copy is then printed as
 * its own job of one copy. The chooser is the standard print dialog unless setPrinterChooser
 * installed another. Each copy is stamped with the time of its own printing, and failures inside
 * the printing loop are passed to reportErrors.
 */
#include "rankings/PrintRequest.h"

#include "common/Dialogs.h"
#include "common/ErrorReport.h"
#include "common/HourGlass.h"
#include "rankings/PainterCanvas.h"

#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>

namespace {

class QtPrinterChooser : public PrinterChooser {
public:
  bool choose(QPrinter &printer, QWidget *owner) override {
    QPrintDialog dialog(&printer, owner);
    // Only the copies matter: the whole list is always printed.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
  }
};

// Set by setPrinterChooser and never deleted here; null means the standard dialog is used.
PrinterChooser *installed = nullptr;

} // namespace

PrinterChooser &printerChooser() {
  static QtPrinterChooser standard;
  return installed ? *installed : standard;
}

void setPrinterChooser(PrinterChooser *chooser) { installed = chooser; }

void requestPrint(QWidget *owner, const PrintedList &list, const QString &confirmation,
                  const ListStyle &style) {
  if (list.lines.isEmpty()) {
    dialogs().message(kPrintEmptyList);
    return;
  }
  if (!dialogs().question(kPrintQuestionTitle, confirmation))
    return;
  QPrinter printer(QPrinter::HighResolution);
  // The dialog offers the paper the list is made for; the user may still
  // choose another.
  if (style.a4)
    printer.setPageSize(QPageSize(QPageSize::A4));
  if (!printerChooser().choose(printer, owner))
    return;
  // The number of copies the user chose becomes the number of loop rounds, while the printer is
  // told one copy each time; with 3 chosen, printList runs three times.
  const int copies = printer.copyCount();
  printer.setCopyCount(1);
  reportErrors([&] {
    for (int copy = 0; copy < copies; ++copy) {
      HourGlass wait;
      // The time is read for each copy, so every copy's stamp shows when that copy was printed.
      printList(printer, list, QDateTime::currentDateTime(), style);
      printerChooser().copyPrinted(printer);
    }
  });
}
