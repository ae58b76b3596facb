#pragma once

#include "ArchiveBytes.h"
#include "TempFolder.h"
#include "TestDialogs.h"
#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/WindowWiring.h"
#include "candidates/TfrmCandidati.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

inline const QColor kYellow(255, 255, 0);
inline const QColor kGreen(192, 220, 192);

inline void click(PictureButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// Types any characters, also those no key of the test keyboard has.
inline void typeText(QWidget *field, const QString &text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The text a record holds at a field offset: the length byte, then the text.
inline QByteArray storedAt(const QByteArray &record, int offset) {
  return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

inline QByteArray recordOf(const QByteArray &name, const QByteArray &total) {
  return handRecord({{0, name}, {5495, total}});
}

inline QString focusName() {
  QWidget *w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

inline QColor ground(QWidget *w) { return w->palette().color(QPalette::Base); }

inline QStringList listLines(TfrmCandidati *w) { return w->lstStudenti->lines(); }

// A line of the list of candidates, built independently of the program.
inline QString line(const QString &name, const QString &total) {
  return name.leftJustified(28, u' ', true) + "  Punti: " + total;
}

// The card window and the start screen it returns to, over a fresh program
// folder, with the message boxes recorded.
class CardWindow : public ::testing::Test {
protected:
  CardWindow() {
    windows.frmAvvio = new TfrmAvvio;
    windows.frmCandidati = w = new TfrmCandidati;
    connectWindows(windows);
  }
  ~CardWindow() override {
    delete windows.frmCandidati;
    delete windows.frmAvvio;
    windows = AppWindows{};
  }

  TempFolder folder;
  TestDialogs dialogs;
  AppWindows &windows = appWindows();
  TfrmCandidati *w;

  // Opens the window on the archive "Bando.gra" holding these records.
  void open(const QByteArray &records = {}) {
    folder.write("Bando.gra", records);
    w->lblFile->setText(folder.file("Bando.gra"));
    w->panConcorso->setText("Bando");
    w->showWorking();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  QByteArray archive() const { return folder.read("Bando.gra"); }
  void selectLine(int row) {
    const QModelIndex index = w->lstStudenti->model()->index(row, 0);
    QTest::mouseClick(w->lstStudenti->viewport(), Qt::LeftButton, {},
                      w->lstStudenti->visualRect(index).center());
  }
};
