/*
 * A fixed-size modal window shows the candidate archive in a read-only grid backed by
 * ExportGridModel. Above the grid are four picture buttons: export to the word processor, export
 * to the spreadsheet, help, and close. Each button is a PictureButton with an underlined caption
 * label; clicking either one runs the same slot. Hovering over either turns that caption red and
 * puts its hint in the status label at the bottom. Moving over the rest of the button area or the
 * grid clears that state. openArchive sets the archive path and runs the window; FormShow fills
 * the model and sizes the columns. Exports go through windowBackend while an hourglass is shown.
 */
#include "export/TfrmEsportaGra.h"

#include "common/Dialogs.h"
#include "common/ErrorReport.h"
#include "common/HourGlass.h"
#include "common/PictureButton.h"
#include "common/Text.h"
#include "export/ArchiveExport.h"
#include "export/ExportGridModel.h"
#include "export/OfficeBackend.h"

#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace {

// The fixed row and column.
const QColor kSkyBlue(166, 202, 240);

// Data cells: their row's background, black text two pixels in from the
// left and top edges, clipped to the cell; a dotted frame marks the
// current cell for the keyboard.
class CellPainter : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Word wrap is off, so the clip cuts long text at the cell edge instead of letting it run into
  // the next cell. save and restore keep this pen, font and clip from reaching the next cell's
  // painting.
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_HasFocus) {
      QPen pen(Qt::black, 1, Qt::DotLine);
      painter->setPen(pen);
      // A one-pixel rectangle covers width + 1 pixels, so shrinking by one keeps the right and
      // bottom lines inside the cell.
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

} // namespace

TfrmEsportaGra::TfrmEsportaGra(QWidget *parent)
    : DialogWindow(QStringLiteral("frmEsportaGra"),
                   QStringLiteral(" Esportazione archivio candidati in Microsoft Word ed Excel"),
                   parent) {
  setFixedSize(783, 505);
  setModal(true);

  grpControlli = new QGroupBox(this);
  grpControlli->setObjectName(QStringLiteral("grpControlli"));
  grpControlli->setGeometry(8, 2, 767, 100);
  // Mouse tracking makes MouseMove arrive with no button held, which eventFilter needs to clear
  // the hint.
  grpControlli->setMouseTracking(true);
  grpControlli->installEventFilter(this);

  imgLogo = new QLabel(grpControlli);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(10, 18, 360, 64);
  imgLogo->setPixmap(QIcon(QStringLiteral(":/pictures/esporta_logo.svg")).pixmap(QSize(360, 64)));
  // Mouse events over the logo pass through to the group box, so moving over it also clears the
  // hint.
  imgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);

  // left and width are the caption's column; the 48-pixel picture is centred above it. For this
  // button that gives x = 380 + (112 − 48) / 2 = 412.
  addImageButton(imgWord, lblWord, "Word", QStringLiteral(":/pictures/esporta_word.svg"),
                 QStringLiteral("Esporta in Word"),
                 QStringLiteral(" Esporta l'archivio in un file di Microsoft Word."), 380, 112,
                 &TfrmEsportaGra::imgWordClick);
  addImageButton(imgExcel, lblExcel, "Excel", QStringLiteral(":/pictures/esporta_excel.svg"),
                 QStringLiteral("Esporta in Excel"),
                 QStringLiteral(" Esporta l'archivio in un foglio di lavoro di Microsoft Excel."),
                 492, 112, &TfrmEsportaGra::imgExcelClick);
  addImageButton(imgGuida, lblGuida, "Guida", QStringLiteral(":/pictures/esporta_guida.svg"),
                 QStringLiteral("Guida"), QStringLiteral(" Visualizza la guida in linea."), 604, 80,
                 &TfrmEsportaGra::imgGuidaClick);
  addImageButton(imgEsci, lblEsci, "Esci", QStringLiteral(":/pictures/esporta_esci.svg"),
                 QStringLiteral("Esci"),
                 QStringLiteral(" Esce dalla schermata di lavoro corrente."), 684, 80,
                 &TfrmEsportaGra::imgEsciClick);

  model_ = new ExportGridModel(this);
  grdRecords = new QTableView(this);
  grdRecords->setObjectName(QStringLiteral("grdRecords"));
  grdRecords->setAccessibleName(QStringLiteral("Candidati dell'archivio"));
  grdRecords->setGeometry(8, 108, 767, 367);
  grdRecords->setModel(model_);
  // Parented to the grid, the delegate is deleted together with it.
  grdRecords->setItemDelegate(new CellPainter(grdRecords));
  grdRecords->setFont(QFont(QStringLiteral("Verdana"), 8));
  grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
  grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
  grdRecords->setWordWrap(false);
  grdRecords->setMouseTracking(true);
  // The table's mouse events arrive at its viewport, not at the view, so the filter goes there.
  grdRecords->viewport()->installEventFilter(this);
  // QString::arg replaces every %1, so both the headers and the corner get the same sky blue.
  grdRecords->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: %1; color: black;"
                     " border: 0px; border-right: 1px solid gray; border-bottom: 1px solid gray;"
                     " padding-left: 2px; }"
                     "QTableCornerButton::section { background-color: %1;"
                     " border: 0px; border-right: 1px solid gray; border-bottom: 1px solid gray; }")
          .arg(kSkyBlue.name()));
  QHeaderView *captions = grdRecords->horizontalHeader();
  captions->setDefaultSectionSize(100);
  captions->setSectionResizeMode(QHeaderView::Interactive);
  captions->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  captions->setFixedHeight(24);
  captions->setHighlightSections(false);
  QHeaderView *numbers = grdRecords->verticalHeader();
  numbers->setSectionResizeMode(QHeaderView::Fixed);
  numbers->setDefaultSectionSize(24);
  numbers->setMinimumSectionSize(24);
  numbers->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The width 100 holds until setColumnWidths sets it from the first column entry.
  numbers->setFixedWidth(100);
  numbers->setHighlightSections(false);

  panInfo = new QLabel(this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setGeometry(0, 481, 783, 24);
  panInfo->setFrameShape(QFrame::Panel);
  panInfo->setFrameShadow(QFrame::Sunken);

  // Keys for what the pictures do: F1 the help, Alt+W and Alt+E the
  // exports; Esc closes the window.
  const std::pair<QKeySequence, void (TfrmEsportaGra::*)()> keys[] = {
      {QKeySequence(Qt::Key_F1), &TfrmEsportaGra::imgGuidaClick},
      {QKeySequence(Qt::ALT | Qt::Key_W), &TfrmEsportaGra::imgWordClick},
      {QKeySequence(Qt::ALT | Qt::Key_E), &TfrmEsportaGra::imgExcelClick}};
  // Each shortcut is parented to the window with the default context, so it fires while this
  // window is active.
  for (const auto &[key, action] : keys)
    connect(new QShortcut(key, this), &QShortcut::activated, this, action);
}

// image and label are references to the member pointers, filled here. Both widgets are children of
// grpControlli.
void TfrmEsportaGra::addImageButton(PictureButton *&image, QLabel *&label, const char *name,
                                    const QString &picture, const QString &caption,
                                    const QString &hint, int left, int width,
                                    void (TfrmEsportaGra::*action)()) {
  image = new PictureButton(QStringLiteral("img") + QLatin1String(name), picture, QSize(48, 48), {},
                            grpControlli);
  image->move(left + (width - 48) / 2, 14);
  // The caption under the picture names it; the hint describes it.
  image->setAccessibleName(caption);
  image->setAccessibleDescription(hint);
  label = new QLabel(caption, grpControlli);
  label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
  label->setGeometry(left, 66, width, 18);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  label->installEventFilter(this);
  // The lambda keeps an index instead of a pointer, because later appends may move buttons_'
  // elements. The address is taken only when the hover happens.
  buttons_.append({image, label, hint});
  const int index = buttons_.size() - 1;
  connect(image, &PictureButton::hovered, this, [this, index](bool over) {
    if (over)
      showHint(&buttons_[index]);
  });
  connect(image, &PictureButton::clicked, this, action);
  // Resets every caption to black. During construction this runs before panInfo exists, which is
  // why showHint checks panInfo in its else branch.
  showHint(nullptr);
}

void TfrmEsportaGra::showHint(const ImageButton *over) {
  for (const ImageButton &b : buttons_) {
    QPalette p = b.label->palette();
    // Buttons are compared by address, so only the one passed in turns red.
    p.setColor(QPalette::WindowText, &b == over ? QColor(255, 0, 0) : QColor(Qt::black));
    b.label->setPalette(p);
  }
  if (over)
    panInfo->setText(over->hint);
  else if (panInfo)
    panInfo->clear();
}

bool TfrmEsportaGra::eventFilter(QObject *watched, QEvent *event) {
  // Moving over the group box outside the pictures and captions clears the hint.
  if (watched == grpControlli && event->type() == QEvent::MouseMove) {
    showHint(nullptr);
  } else if (grdRecords && watched == grdRecords->viewport() &&
             event->type() == QEvent::MouseMove) {
    // Over the grid, the status label shows the current cell's trimmed text after a leading space,
    // not the text of the cell under the mouse.
    showHint(nullptr);
    const QModelIndex current = grdRecords->currentIndex();
    panInfo->setText(QLatin1Char(' ') +
                     (current.isValid() ? text::trim(current.data().toString()) : QString()));
  } else {
    for (const ImageButton &b : buttons_) {
      if (watched != b.label)
        continue;
      const bool press = event->type() == QEvent::MouseButtonPress;
      const bool release = event->type() == QEvent::MouseButtonRelease;
      // Only mouse button events are mouse events here.
      const auto *mouse = press || release ? static_cast<QMouseEvent *>(event) : nullptr;
      if (event->type() == QEvent::Enter) {
        showHint(&b);
      } else if (press && mouse->button() == Qt::LeftButton) {
        // Remembering the pressed caption, and consuming the press, lets the release decide
        // whether this was a click.
        pressedLabel_ = b.label;
        return true;
      } else if (release && mouse->button() == Qt::LeftButton) {
        // The action runs only when the left button is released inside the same caption that was
        // pressed, so dragging off the caption cancels it. pressedLabel_ is cleared either way.
        // Emitting the picture's clicked signal runs the same slot as clicking the picture.
        const bool act = pressedLabel_ == b.label && b.label->rect().contains(mouse->pos());
        pressedLabel_ = nullptr;
        if (act)
          emit b.image->clicked();
        return true;
      }
    }
  }
  // Every other event, and any event not consumed above, goes on to the base class.
  return DialogWindow::eventFilter(watched, event);
}

// The path must be set before exec, which blocks until the window closes.
void TfrmEsportaGra::openArchive(const QString &archivePath) {
  setArchivePath(archivePath);
  exec();
}

void TfrmEsportaGra::FormShow() {
  HourGlass hourglass;
  // The column widths are set only when fill reports Filled. The first cell becomes current
  // whenever there are rows, so keyboard use starts at the top left.
  if (model_->fill(text::trim(archivePath_)) == GridFill::Filled)
    setColumnWidths();
  if (model_->rowCount() > 0)
    grdRecords->setCurrentIndex(model_->index(0, 0));
  showHint(nullptr);
}

void TfrmEsportaGra::setColumnWidths() {
  // Entry 0 of kExportColumns sizes the row-number header; entry c sizes grid column c − 1. For
  // example, entry 1 sizes grid column 0.
  grdRecords->verticalHeader()->setFixedWidth(kExportColumns[0].width);
  for (int c = 1; c < kExportColumnCount; ++c)
    grdRecords->horizontalHeader()->resizeSection(c - 1, kExportColumns[c].width);
}

void TfrmEsportaGra::imgWordClick() {
  // Anything the export throws is handled by reportErrors. An empty failure text means the export
  // succeeded.
  reportErrors([this] {
    QString failure;
    {
      // The hourglass lives in its own block, so it ends before the message is shown.
      HourGlass hourglass;
      failure = exportArchiveToWord(automation::windowBackend(), model_->grid());
    }
    if (!failure.isEmpty())
      dialogs().message(failure);
  });
}

void TfrmEsportaGra::imgExcelClick() {
  reportErrors([this] {
    QString failure;
    {
      HourGlass hourglass;
      failure = exportArchiveToExcel(automation::windowBackend(), model_->grid());
    }
    if (!failure.isEmpty())
      dialogs().message(failure);
  });
}

// The window only emits the help topic; whatever is connected to helpRequested shows the help.
void TfrmEsportaGra::imgGuidaClick() { emit helpRequested(HelpTopicId::EsportaGra); }

void TfrmEsportaGra::imgEsciClick() { close(); }
