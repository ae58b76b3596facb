/*
 * Holds list lines and optional per-line numbers in a flat model that gives one size to all rows,
 * shown by a single-selection list view. findNextLine runs findNext over the view's lines and
 * selects the line it returns.
 */
#include "common/LineListView.h"

#include "common/Dialogs.h"
#include "common/FindNext.h"

#include <QMouseEvent>
#include <QPalette>

void LineListModel::setLines(QStringList lines, std::vector<int> numbers) {
  beginResetModel();
  lines_ = std::move(lines);
  numbers_ = std::move(numbers);
  endResetModel();
}

void LineListModel::setRowSize(QSize size) {
  rowSize_ = size;
  // The view reads row sizes through SizeHintRole, so every row is reported changed; with no rows
  // there is no range to report.
  if (!lines_.isEmpty())
    emit dataChanged(index(0), index(int(lines_.size()) - 1), {Qt::SizeHintRole});
}

int LineListModel::rowCount(const QModelIndex &parent) const {
  // A flat list: only the invisible root has rows.
  return parent.isValid() ? 0 : int(lines_.size());
}

QVariant LineListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= lines_.size())
    return {};
  if (role == Qt::DisplayRole)
    return lines_[index.row()];
  if (role == Qt::SizeHintRole)
    return rowSize_;
  return {};
}

LineListView::LineListView(QWidget *parent) : QListView(parent), model_(new LineListModel(this)) {
  setModel(model_);
  // With uniform sizes the view asks one row's size and uses it for all.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LineListView::setLook(const QString &family, int pixelHeight, bool bold, const QColor &text,
                           const QColor &ground, int lineHeight) {
  QFont f(family);
  f.setStyleHint(family == QLatin1String("Courier New") ? QFont::TypeWriter : QFont::SansSerif);
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  setLook(f, text, ground, lineHeight);
}

void LineListView::setLook(const QFont &font, const QColor &text, const QColor &ground,
                           int lineHeight) {
  setFont(font);
  QPalette p = palette();
  p.setColor(QPalette::Base, ground);
  p.setColor(QPalette::Text, text);
  setPalette(p);
  lineHeight_ = lineHeight;
  // The row width is the scroll width, which sets how far the horizontal scroll bar reaches.
  model_->setRowSize({scrollWidth_, lineHeight_});
}

void LineListView::setScrollWidth(int pixels) {
  scrollWidth_ = pixels;
  model_->setRowSize({scrollWidth_, lineHeight_});
}

void LineListView::setLines(QStringList lines) { setLines(std::move(lines), {}); }

void LineListView::setLines(QStringList lines, std::vector<int> numbers) {
  model_->setLines(std::move(lines), std::move(numbers));
  scrollToTop();
}

int LineListView::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void LineListView::selectRow(int row) {
  // Out of range, -1 included, clears both the selection and the current index, so
  // selectCurrentIfNone has nothing to promote.
  if (row < 0 || row >= count()) {
    clearSelection();
    setCurrentIndex({});
    return;
  }
  const QModelIndex index = model_->index(row);
  setCurrentIndex(index);
  // ClearAndSelect drops any other selection, keeping one selected line at most.
  selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void LineListView::selectCurrentIfNone() {
  if (selectedRow() < 0 && currentIndex().isValid())
    selectRow(currentIndex().row());
}

void LineListView::mouseDoubleClickEvent(QMouseEvent *event) {
  // The signal goes out after the base handling, on any double click, whether or not it hit a
  // line.
  QListView::mouseDoubleClickEvent(event);
  emit doubleClickedList();
}

void findNextLine(LineListView &list, const QString &findText, QString &lastSearch) {
  // findNext needs a count above 0, so the empty list is reported here instead.
  if (list.count() == 0) {
    dialogs().message(kFindOnEmptyList);
    return;
  }
  const QStringList &lines = list.lines();
  // The lambda reaches the lines through a reference, without copying the list.
  list.selectRow(findNext(
      list.count(), [&lines](int i) { return lines[i]; }, list.selectedRow(), findText,
      lastSearch));
}
