#pragma once

#include <QLabel>
#include <QWidget>

class QSvgRenderer;

// A picture that acts as a button: it acts when the mouse button is released
// over it. With a caption, the caption sits under the picture and turns red
// while the mouse is over the button.
class PictureButton : public QWidget {
  Q_OBJECT
public:
  PictureButton(const QString &objectName, const QString &picture, QSize pictureSize,
                const QString &caption = {}, QWidget *parent = nullptr);

  void setPicture(const QString &picture);
  QLabel *captionLabel() const { return caption_; }
  bool isHovered() const { return hovered_; }

signals:
  void clicked();
  void hovered(bool over);

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void setHovered(bool over);
  QString picture_;
  QSize pictureSize_;
  QLabel *caption_ = nullptr;
  bool hovered_ = false;
  bool pressed_ = false;
};
