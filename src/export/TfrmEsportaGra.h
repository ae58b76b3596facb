#pragma once

#include "common/DialogWindow.h"
#include "common/Help.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>

class ExportGridModel;
class PictureButton;

// The archive export: every candidate of the archive open in the card
// window as one row of a read-only grid, handed to a spreadsheet or a word
// processor. Shown modally by the card window's Excel button.
class TfrmEsportaGra : public DialogWindow {
  Q_OBJECT
public:
  explicit TfrmEsportaGra(QWidget *parent = nullptr);

  QGroupBox *grpControlli = nullptr;
  QLabel *imgLogo = nullptr;
  PictureButton *imgWord = nullptr;
  QLabel *lblWord = nullptr;
  PictureButton *imgExcel = nullptr;
  QLabel *lblExcel = nullptr;
  PictureButton *imgGuida = nullptr;
  QLabel *lblGuida = nullptr;
  PictureButton *imgEsci = nullptr;
  QLabel *lblEsci = nullptr;
  QTableView *grdRecords = nullptr;
  QLabel *panInfo = nullptr;

  ExportGridModel *gridModel() const { return model_; }

  // The archive the grid is filled from at every showing.
  void setArchivePath(const QString &archivePath) { archivePath_ = archivePath; }
  // setArchivePath, then shows the window modally.
  void openArchive(const QString &archivePath);

  void FormShow() override;
  void imgWordClick();
  void imgExcelClick();
  void imgGuidaClick();
  void imgEsciClick();

signals:
  void helpRequested(HelpTopicId topic);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct ImageButton {
    PictureButton *image;
    QLabel *label;
    QString hint;
  };
  void addImageButton(PictureButton *&image, QLabel *&label, const char *name,
                      const QString &picture, const QString &caption, const QString &hint, int left,
                      int width, void (TfrmEsportaGra::*action)());
  void showHint(const ImageButton *over);
  void setColumnWidths();

  ExportGridModel *model_;
  QString archivePath_;
  QList<ImageButton> buttons_;
  QLabel *pressedLabel_ = nullptr;
};
