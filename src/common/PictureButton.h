#pragma once

#include <QLabel>
#include <QWidget>

class QSvgRenderer;

// A picture that acts as a button: it acts when the mouse button is released
// over it. With a caption, the caption sits under the picture and turns red
// while the mouse is over the button.
//
// The keyboard reaches it with Tab (a click leaves the focus where it was);
// a frame shows that it has the focus, and Enter or Space act as a click.
// Assistive technology sees a button whose name is its caption or, without
// one, its accessible name or its hint (the accessible description) without
// the leading blank, and which it can press.
class PictureButton : public QWidget {
  Q_OBJECT
public:
  PictureButton(const QString &objectName, const QString &picture, QSize pictureSize,
                const QString &caption = {}, QWidget *parent = nullptr);

  void setPicture(const QString &picture);
  const QString &picture() const { return picture_; }
  QLabel *captionLabel() const { return caption_; }
  bool isHovered() const { return hovered_; }

  // A picture that only decorates: out of the Tab order, no hand cursor,
  // seen as a picture and not as a button.
  void setDecorative();
  bool isDecorative() const { return decorative_; }

  // What assistive technology reads as the button's name.
  QString accessibleText() const;

public slots:
  // Acts as a click does.
  void click();

signals:
  void clicked();
  void hovered(bool over);

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void setHovered(bool over);
  QString picture_;
  QSize pictureSize_;
  QLabel *caption_ = nullptr;
  bool hovered_ = false;
  bool pressed_ = false;
  bool decorative_ = false;
};
