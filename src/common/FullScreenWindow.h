#pragma once

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The frame every full-screen working window shares: opened maximised, a
// minimum size, a background tiled with the picture of the hidden btnSfondo,
// all content in grpContainer kept centred, and hints of the controls shown
// in panInfo (or as tool tips where the window has no status panel). Escape
// closes the window, as its exit button does.
class FullScreenWindow : public QWidget {
  Q_OBJECT
public:
  FullScreenWindow(const QString &objectName, QSize minimumOuterSize, QSize containerSize,
                   QWidget *parent = nullptr);

  // Shows the window maximised and in front.
  void showWorking();

  // The hidden picture button whose picture tiles the background.
  QPushButton *btnSfondo;
  QGroupBox *grpContainer;
  // Status panel for hints; null in windows that have none.
  QLabel *panInfo = nullptr;

  // Writes hint (a line beginning with a blank) to panInfo while the mouse
  // is over control or control has the focus; assistive technology reads it
  // as the control's description.
  void setHint(QWidget *control, const QString &hint);
  // Tiles the background with btnSfondo's picture.
  void applyBackground();
  // Places grpContainer by the centring rule for an outer size W x H:
  // left = W/2 - G/2 - 8, top = H/2 - K/2 - 18, halves toward zero.
  static QPoint containerPosition(QSize outer, QSize container);

protected:
  // What the window does each time the program shows it (not when the
  // desktop merely shows it again).
  virtual void FormShow() {}
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void recentre();
  QHash<QObject *, QString> hints_;
};
