#pragma once

#include "rankings/PrintLayout.h"

class QPrinter;
class QWidget;

// The print dialog behind a seam, so that tests choose a PDF file instead.
class PrinterChooser {
public:
  virtual ~PrinterChooser() = default;
  // Lets the user pick the printer and the number of copies for printer;
  // false when the dialog is cancelled.
  virtual bool choose(QPrinter &printer, QWidget *owner) = 0;
  // Told when one copy has been handed to the printer.
  virtual void copyPrinted(QPrinter &) {}
};

// The chooser in use: the standard print dialog unless a test installed
// another one.
PrinterChooser &printerChooser();
void setPrinterChooser(PrinterChooser *chooser);

inline const QString kPrintEmptyList =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString kPrintQuestionTitle = QStringLiteral("Conferma operazione di stampa");
inline const QString kPrintRankingQuestion =
    QStringLiteral("Si vuole stampare la presente graduatoria?");
inline const QString kPrintListQuestion = QStringLiteral("Si vuole stampare il presente elenco?");

// The print command of a list window: refuses an empty list, asks for
// confirmation, shows the print dialog and prints one separate job per copy
// chosen. A failure of the printer reaches the general error report.
// The style is that of the list's pages (see ListStyle).
void requestPrint(QWidget *owner, const PrintedList &list, const QString &confirmation,
                  const ListStyle &style = {});
