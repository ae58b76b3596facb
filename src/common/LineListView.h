#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringList>
#include <vector>

// Lines of text for a list view, every row the same size, so that a list of
// a hundred thousand lines is set in one go and scrolls without measuring.
class LineListModel : public QAbstractListModel {
  Q_OBJECT
public:
  using QAbstractListModel::QAbstractListModel;

  void setLines(QStringList lines, std::vector<int> numbers = {});
  const QStringList &lines() const { return lines_; }
  int number(int row) const {
    return row >= 0 && size_t(row) < numbers_.size() ? numbers_[row] : 0;
  }
  // The size of every row: the horizontal scroll range and the line height.
  void setRowSize(QSize size);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;

private:
  QStringList lines_;
  std::vector<int> numbers_;
  QSize rowSize_{100, 16};
};

// A list box of text lines on a colour ground, one selected line at most.
// Its lines are set all together, already in the order to show.
class LineListView : public QListView {
  Q_OBJECT
public:
  explicit LineListView(QWidget *parent = nullptr);

  // Font family, pixel height and weight; text and ground colours; the
  // height of a line and the width the horizontal scroll bar reaches.
  void setLook(const QString &family, int pixelHeight, bool bold, const QColor &text,
               const QColor &ground, int lineHeight);
  void setLook(const QFont &font, const QColor &text, const QColor &ground, int lineHeight);
  void setScrollWidth(int pixels);

  void setLines(QStringList lines);
  // Lines that each carry a number along (the card a line stands for, say),
  // since two lines may read the same.
  void setLines(QStringList lines, std::vector<int> numbers);
  void clearLines() { setLines({}); }
  const QStringList &lines() const { return model_->lines(); }
  int count() const { return int(model_->lines().size()); }
  QString line(int row) const { return model_->lines().value(row); }
  // The number set with the line, or 0.
  int number(int row) const { return model_->number(row); }

  // The selected line, or -1 when none is.
  int selectedRow() const;
  // Selects the line and brings it into view; -1 clears the selection.
  void selectRow(int row);
  // The keyboard's current line (the one with the focus frame) becomes the
  // selected one when none is: Enter acts on what the user sees.
  void selectCurrentIfNone();

signals:
  // A double click anywhere in the list, on a line or not.
  void doubleClickedList();

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  LineListModel *model_;
  int lineHeight_ = 16;
  int scrollWidth_ = 100;
};

// The "Trova" command on a list: the empty-list message, or the next line
// holding the find text selected.
void findNextLine(LineListView &list, const QString &findText, QString &lastSearch);
