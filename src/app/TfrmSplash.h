#pragma once

#include "app/CreditsAnimation.h"
#include "common/DialogWindow.h"

#include <QLabel>
#include <QTimer>

#include <memory>

// The credits: pictures turning and drifting over a background, redrawn
// every 50 ms from start-up to exit. A click takes the user to the maker's
// web site.
class TfrmSplash : public DialogWindow {
  Q_OBJECT
public:
  static inline const QString kBackgroundPicture = QStringLiteral(":/pictures/credits_sfondo.bmp");
  static inline const QString kSpritePicture = QStringLiteral(":/pictures/credits_sprite.bmp");

  explicit TfrmSplash(QWidget *parent = nullptr);

  QLabel *BackImage;
  QLabel *SpriteImage;
  QTimer *Timer1;

  void Timer1Timer();
  const CreditsAnimation &animation() const { return *animation_; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  std::unique_ptr<CreditsAnimation> animation_;
};
