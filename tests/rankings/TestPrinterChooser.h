#pragma once

#include "rankings/PrintRequest.h"

#include <QFile>
#include <QPrinter>
#include <QStringList>

// Stands in for the print dialog: cancels, or prints the chosen number of
// copies to PDF files, one file per copy. Installed while it lives.
class TestPrinterChooser : public PrinterChooser {
public:
  explicit TestPrinterChooser(QString folder) : folder(std::move(folder)) {
    setPrinterChooser(this);
  }
  ~TestPrinterChooser() override { setPrinterChooser(nullptr); }

  bool choose(QPrinter &printer, QWidget *) override {
    ++shown;
    if (!accept)
      return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "stampa.pdf");
    printer.setResolution(600);
    printer.setCopyCount(copies);
    return true;
  }
  void copyPrinted(QPrinter &printer) override {
    const QString kept = folder + QStringLiteral("copia%1.pdf").arg(printed.size() + 1);
    QFile::rename(printer.outputFileName(), kept);
    printed << kept;
  }

  int shown = 0;
  bool accept = true;
  int copies = 1;
  QStringList printed; // one PDF per copy
  QString folder;      // where the PDF files go
};
