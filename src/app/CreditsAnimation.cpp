/*
 * Animates the credits: the constructor scatters the sprites at random, and each tick restores
 * every sprite's square in the work image from the untouched background, then moves each sprite
 * and draws it rotated and scaled with its transparent colour skipped. Pixel copies assume the
 * background's four-byte RGB32 layout.
 */
#include "app/CreditsAnimation.h"

#include <QDateTime>

#include <algorithm>
#include <memory>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
} // namespace

// A shared engine lets every copy of the returned function draw from one stream.
RandomReal clockSeededRandom() {
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

CreditsAnimation::CreditsAnimation(const Bitmap &background, const Bitmap &sprite,
                                   RandomReal random)
    : random_(std::move(random)) {
  // RGB32 gives four bytes per pixel, as erase and draw assume; work_ is a separate deep copy, so
  // drawing never touches pristine_.
  pristine_ = background.image.convertToFormat(QImage::Format_RGB32);
  work_ = pristine_.copy();
  source_.loadFromBitmap(sprite);
  transparentColour_ = source_.transparentColour();
  backgroundWidth_ = pristine_.width();
  backgroundHeight_ = pristine_.height();
  greatestDepth_ = backgroundHeight_;
  spriteWidth_ = source_.columns();
  spriteHeight_ = source_.rows();

  for (int i = 0; i < kSpriteCount; ++i) {
    Sprite &s = sprites_[i];
    // Starts one sprite size in from each edge: a 640x480 background with a 64x48 sprite gives x
    // in 64..575 and y in 48..431.
    s.x = spriteWidth_ + randomBelow(backgroundWidth_ - 2 * spriteWidth_);
    s.y = spriteHeight_ + randomBelow(backgroundHeight_ - 2 * spriteHeight_);
    s.z = 50 + randomBelow(greatestDepth_ - 50);
    s.dx = randomBelow(2) == 0 ? -(i + 1) : i + 1;
    s.dy = randomBelow(2) == 0 ? -(i + 1) : i + 1;
    s.dz = randomBelow(2) == 0 ? -(i + 1) : i + 1;
    s.angle = float(random_() * kTwoPi);
    s.spin = newSpin();
    s.scale = float(i + 1) / 4;
    s.mirrored = i % 2 == 0 ? 1 : 0;
  }
}

int CreditsAnimation::randomBelow(int n) {
  // The min catches a value that rounds up to n; n of zero or less gives 0. Example: n = 10 and a
  // value of 0.37 give 3.
  return n > 0 ? std::min(n - 1, static_cast<int>(random_() * n)) : 0;
}

float CreditsAnimation::newSpin() { return float(random_() * 0.4 - 0.2); }

// Half the scaled diagonal, so the square fits the sprite at any angle: 64x48 has diagonal 80, so
// scale 0.5 gives 20.
int CreditsAnimation::halfSize(float scale) const {
  return static_cast<int>(std::hypot(double(spriteHeight_), double(spriteWidth_)) * scale / 2);
}

void CreditsAnimation::tick() {
  // All erasing comes before any drawing, so one sprite's erase cannot wipe another sprite already
  // drawn this tick.
  for (const Sprite &s : sprites_)
    erase(s);
  for (Sprite &s : sprites_) {
    if (move(s) != 0)
      draw(s);
  }
}

void CreditsAnimation::erase(const Sprite &s) {
  const int r = halfSize(s.scale);
  if (r == 0)
    return;
  // An off-image square intersects to an empty rectangle and copies nothing.
  const QRect square = QRect(s.x - r, s.y - r, 2 * r, 2 * r).intersected(pristine_.rect());
  for (int y = square.top(); y <= square.bottom(); ++y)
    std::memcpy(work_.scanLine(y) + 4 * square.left(),
                pristine_.constScanLine(y) + 4 * square.left(), 4 * size_t(square.width()));
}

int CreditsAnimation::move(Sprite &s) {
  s.scale = float(100.0 / s.z);
  const int r = halfSize(s.scale);

  s.x += s.dx;
  // The square may overhang an edge by up to 8 pixels: with width 640 and r 20, x stops at 628.
  if (s.x > backgroundWidth_ - r + 8) {
    s.dx = -s.dx;
    s.spin = newSpin();
    s.x = backgroundWidth_ - r + 8;
  }
  if (s.x < r - 8) {
    s.dx = -s.dx;
    s.spin = newSpin();
    s.x = r - 8;
  }

  s.y += s.dy;
  if (s.y > backgroundHeight_ - r + 8) {
    s.dy = -s.dy;
    s.spin = newSpin();
    s.y = backgroundHeight_ - r + 8;
  }
  if (s.y < r - 8) {
    s.dy = -s.dy;
    s.spin = newSpin();
    s.y = r - 8;
  }

  // The depth turns back once it has left its range, but is not clamped.
  s.z += s.dz;
  // Steps are at most 5, so z stays above zero for the division that sets the scale.
  if (s.z > greatestDepth_ || s.z < 50) {
    s.dz = -s.dz;
    s.spin = newSpin();
  }

  s.angle += s.spin;
  if (s.angle > kTwoPi)
    s.angle -= float(kTwoPi);
  if (s.angle < 0)
    s.angle += float(kTwoPi);
  return r;
}

void CreditsAnimation::draw(const Sprite &s) {
  const QPoint centre(spriteWidth_ / 2, spriteHeight_ / 2);
  const QPoint landing =
      source_.drawRotated(spriteImage_, centre, s.mirrored != 0, s.scale, s.angle);
  const QImage &picture = spriteImage_.image;
  const bool indexed = picture.format() == QImage::Format_Indexed8;
  const QList<QRgb> palette = picture.colorTable();
  const int left = s.x - landing.x();
  const int top = s.y - landing.y();

  // Copies every pixel that is not of the transparent colour.
  for (int y = 0; y < picture.height(); ++y) {
    const int workY = top + y;
    if (workY < 0 || workY >= work_.height())
      continue;
    const uchar *line = picture.constScanLine(y);
    QRgb *workLine = reinterpret_cast<QRgb *>(work_.scanLine(workY));
    for (int x = 0; x < picture.width(); ++x) {
      const int workX = left + x;
      if (workX < 0 || workX >= work_.width())
        continue;
      // Non-indexed pictures are read as blue, green, red bytes; palette.value gives 0 for an
      // index beyond the table.
      const QRgb colour =
          indexed ? palette.value(line[x]) : qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
      // Alpha is ignored in the comparison and forced opaque on write.
      if ((colour & RGB_MASK) != (transparentColour_ & RGB_MASK))
        workLine[workX] = colour | 0xff000000u;
    }
  }
}
