#pragma once

#include "app/Bitmap.h"
#include "app/TImageArray.h"

#include <QImage>

#include <array>
#include <functional>

// One picture drifting over the credits background. x and y are its centre
// in background pixels, z its depth (the farther, the smaller).
struct Sprite {
  int x = 0, y = 0, z = 0;
  int dx = 0, dy = 0, dz = 0;
  float angle = 0; // radians
  float spin = 0;  // radians per tick
  float scale = 0;
  quint8 mirrored = 0;
};

// A random real in [0, 1).
using RandomReal = std::function<double()>;
// Random reals from a generator seeded with the clock.
RandomReal clockSeededRandom();

// The credits animation: five sprites turning, growing and shrinking as they
// drift and bounce over a background. Each tick restores the squares the
// sprites covered from the pristine background, moves every sprite and
// draws it into the work image, which the window then copies in one go.
class CreditsAnimation {
public:
  static constexpr quint8 kSpriteCount = 5;

  CreditsAnimation(const Bitmap &background, const Bitmap &sprite,
                   RandomReal random = clockSeededRandom());

  void tick();
  // One sprite's move: its scale from its depth, its position with bounces
  // at the edges, then its depth and its angle. Returns the half size r of
  // the square the sprite covers at its new scale.
  int move(Sprite &s);

  const QImage &workImage() const { return work_; }
  std::array<Sprite, kSpriteCount> &sprites() { return sprites_; }
  int backgroundWidth() const { return backgroundWidth_; }
  int backgroundHeight() const { return backgroundHeight_; }
  int greatestDepth() const { return greatestDepth_; }

private:
  int halfSize(float scale) const;
  int randomBelow(int n);
  float newSpin();
  void erase(const Sprite &s);
  void draw(const Sprite &s);

  RandomReal random_;
  QImage pristine_;
  QImage work_;
  TImageArray source_;
  Bitmap spriteImage_;
  QRgb transparentColour_ = 0;
  int backgroundWidth_ = 0;
  int backgroundHeight_ = 0;
  int greatestDepth_ = 0;
  int spriteWidth_ = 0;
  int spriteHeight_ = 0;
  std::array<Sprite, kSpriteCount> sprites_;
};
