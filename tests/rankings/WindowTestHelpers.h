/*
 * Small input helpers for list views and picture buttons, plus pdfText, which runs pdftotext with
 * -layout on a PDF and returns its text, or an empty string if the tool fails or is missing.
 */
#pragma once

#include "common/LineListView.h"
#include "common/PictureButton.h"

#include <QProcess>
#include <QTest>

inline void click(PictureButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

/* Clicks the middle of the row's rectangle, so the row must be on screen for the click to hit it. */
inline void clickLine(LineListView *list, int row) {
  const QRect r = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

inline void doubleClickAt(LineListView *list, QPoint where) {
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
}

inline void doubleClickLine(LineListView *list, int row) {
  doubleClickAt(list, list->visualRect(list->model()->index(row, 0)).center());
}

inline QString pdfText(const QString &pdf) {
  QProcess extract;
  extract.start("pdftotext", {"-layout", pdf, "-"});
  extract.waitForFinished(30000);
  return QString::fromUtf8(extract.readAllStandardOutput());
}
