/*
 * Checks CreditsAnimation over a grey 200 x 100 ground and a 10 x 6 sprite whose red inside is
 * framed by a key colour. Its random source always returns 0.75, so every starting value is fixed.
 * Construction sets up five sprites, and move advances one sprite, bouncing it at the edges and
 * turning it back in depth. tick draws the sprites into the work image and, on the next tick,
 * restores the ground each one covered. Both pictures pass through writeBitmap and readBitmap
 * before use.
 */
#include "app/CreditsAnimation.h"
#include "TestDialogs.h"
#include "app/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Sprite pixels in the key colour are left out when drawing; ink is what must appear where a
// sprite lies.
const QRgb kGround = qRgb(90, 90, 90);
const QRgb kKey = qRgb(255, 0, 255);
const QRgb kInk = qRgb(200, 0, 0);

// A 200 x 100 ground and a 10 x 6 sprite: red, framed by the key colour.
// hypot(6, 10) = 11.66, so at scale 1 the sprite covers a square of half size 5.
struct Pictures {
  Bitmap background;
  Bitmap sprite;
  Pictures() {
    QImage ground(200, 100, QImage::Format_RGB32);
    ground.fill(kGround);
    // The ground is stored as 24-bit. The sprite is stored as 8-bit with a palette whose index 0
    // is the key and index 1 the ink.
    background = readBitmap(writeBitmap(ground, 24));
    QImage s(10, 6, QImage::Format_Indexed8);
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    palette[0] = kKey;
    palette[1] = kInk;
    s.setColorTable(palette);
    s.fill(0);
    // Rows 1 to 4 and columns 1 to 8 are ink, leaving a one-pixel key-coloured frame.
    for (int y = 1; y < 5; ++y)
      for (int x = 1; x < 9; ++x)
        s.scanLine(y)[x] = 1;
    sprite = readBitmap(writeBitmap(s, 8));
  }
};

// Every random number is 0.75: a new spin is then 0.75 * 0.4 - 0.2 = 0.1.
double threeQuarters() { return 0.75; }
constexpr float kNewSpin = 0.1f;

Sprite still(int x, int y) {
  Sprite s;
  s.x = x;
  s.y = y;
  // At depth 100 the scale 100 / z is 1, matching the scale field set next.
  s.z = 100; // scale 1
  s.scale = 1;
  return s;
}

} // namespace

TEST(CreditsAnimation, SetsUpFiveSpritesFromTheRandomNumbers) {
  TestDialogs dialogs;
  Pictures pictures;
  CreditsAnimation animation(pictures.background, pictures.sprite, threeQuarters);
  // The move cases below turn a sprite back once z passes 100 or falls below 50.
  EXPECT_EQ(animation.greatestDepth(), 100);
  // Only speed, scale and mirroring depend on the index: sprite i gets speed i + 1, scale (i + 1)
  // / 4, and mirroring on even i.
  for (int i = 0; i < 5; ++i) {
    const Sprite &s = animation.sprites()[i];
    EXPECT_EQ(s.x, 10 + 135); // 10 + trunc(0.75 * (200 - 20))
    EXPECT_EQ(s.y, 6 + 66);   // 6 + trunc(0.75 * (100 - 12))
    EXPECT_EQ(s.z, 50 + 37);  // 50 + trunc(0.75 * (100 - 50))
    EXPECT_EQ(s.dx, i + 1);   // random(2) = 1: positive
    EXPECT_EQ(s.dz, i + 1);
    EXPECT_FLOAT_EQ(s.angle, float(0.75 * 2 * std::numbers::pi));
    EXPECT_FLOAT_EQ(s.spin, kNewSpin);
    EXPECT_FLOAT_EQ(s.scale, (i + 1) / 4.0f);
    EXPECT_EQ(s.mirrored, i % 2 == 0 ? 1 : 0);
  }
}

TEST(CreditsAnimation, SpritesBounceAtTheEdgesAndTurnBackInDepth) {
  TestDialogs dialogs;
  Pictures pictures;
  CreditsAnimation animation(pictures.background, pictures.sprite, threeQuarters);
  struct Case {
    const char *what;
    int x, y, z, dx, dy, dz;
    int wantX, wantY, wantZ, wantDx, wantDy, wantDz;
    bool newSpin;
  };
  // At depth 100 the half size r is 5: x stays within [r - 8, 200 - r + 8] = [-3, 203],
  // y within [-3, 103].
  const Case cases[] = {
      {"inside", 100, 50, 80, 3, -2, 1, 103, 48, 81, 3, -2, 1, false},
      {"right edge", 200, 50, 100, 4, 0, 0, 203, 50, 100, -4, 0, 0, true},
      {"exactly at the right edge", 199, 50, 100, 4, 0, 0, 203, 50, 100, 4, 0, 0, false},
      {"left edge", -1, 50, 100, -3, 0, 0, -3, 50, 100, 3, 0, 0, true},
      {"bottom edge", 100, 101, 100, 0, 5, 0, 100, 103, 100, 0, -5, 0, true},
      {"top edge", 100, 0, 100, 0, -4, 0, 100, -3, 100, 0, 4, 0, true},
      {"too deep: the depth is kept", 100, 50, 98, 0, 0, 4, 100, 50, 102, 0, 0, -4, true},
      {"too near: the depth is kept", 100, 50, 52, 0, 0, -3, 100, 50, 49, 0, 0, 3, true},
  };
  // The returned half size is hypot(6, 10) * scale / 2, truncated; at z 100 that is 11.66 / 2, so
  // 5. A sprite past a bound is clamped to it, its speed is reversed and it gets a new spin. A
  // sprite landing exactly on the bound goes on unchanged: 199 + 4 = 203 is not past 203, while
  // 200 + 4 = 204 is. Depth is not clamped: 98 + 4 stays 102.
  for (const Case &c : cases) {
    Sprite s = still(c.x, c.y);
    s.z = c.z;
    s.dx = c.dx;
    s.dy = c.dy;
    s.dz = c.dz;
    s.spin = 0;
    // The scale comes from the starting z, before move changes z. In the too-deep case it is 100 /
    // 98, not 100 / 102.
    const float scale = 100.0f / c.z;
    const int r = animation.move(s);
    EXPECT_EQ(r, int(std::hypot(6.0, 10.0) * scale / 2)) << c.what;
    EXPECT_FLOAT_EQ(s.scale, scale) << c.what;
    EXPECT_EQ(s.x, c.wantX) << c.what;
    EXPECT_EQ(s.y, c.wantY) << c.what;
    EXPECT_EQ(s.z, c.wantZ) << c.what;
    EXPECT_EQ(s.dx, c.wantDx) << c.what;
    EXPECT_EQ(s.dy, c.wantDy) << c.what;
    EXPECT_EQ(s.dz, c.wantDz) << c.what;
    EXPECT_FLOAT_EQ(s.spin, c.newSpin ? kNewSpin : 0.0f) << c.what;
  }
}

TEST(CreditsAnimation, TheAngleStaysWithinOneTurn) {
  TestDialogs dialogs;
  Pictures pictures;
  CreditsAnimation animation(pictures.background, pictures.sprite, threeQuarters);
  const float turn = float(2 * std::numbers::pi);
  Sprite forward = still(100, 50);
  forward.angle = 6.2f;
  forward.spin = 0.2f;
  animation.move(forward);
  // 6.2 + 0.2 = 6.4 passes one turn (about 6.283), so one turn is taken off, leaving about 0.117.
  EXPECT_NEAR(forward.angle, 6.4f - turn, 1e-5);

  Sprite backward = still(100, 50);
  backward.angle = 0.05f;
  backward.spin = -0.1f;
  animation.move(backward);
  // 0.05 - 0.1 = -0.05 falls below zero, so one turn is added.
  EXPECT_NEAR(backward.angle, turn - 0.05f, 1e-5);
}

TEST(CreditsAnimation, ATickDrawsTheSpritesAndTheNextRestoresTheGroundTheyLeft) {
  TestDialogs dialogs;
  Pictures pictures;
  CreditsAnimation animation(pictures.background, pictures.sprite, threeQuarters);
  // Five still sprites, 40 pixels apart along y = 20.
  const QPoint places[] = {{20, 20}, {60, 20}, {100, 20}, {140, 20}, {180, 20}};
  for (int i = 0; i < 5; ++i)
    animation.sprites()[i] = still(places[i].x(), places[i].y());

  animation.tick();
  const QImage &work = animation.workImage();
  for (const QPoint &p : places)
    EXPECT_EQ(work.pixel(p), kInk);
  EXPECT_EQ(work.pixel(100, 80), kGround);
  EXPECT_EQ(work.pixel(20 + 4, 20), kGround); // the key-coloured frame is left out

  // Sprite 0 moves 50 down on the next tick. Its old spot must show ground again, while sprite 1
  // stays drawn where it was.
  animation.sprites()[0].dy = 50;
  animation.tick();
  EXPECT_EQ(work.pixel(20, 20), kGround);
  EXPECT_EQ(work.pixel(20, 70), kInk);
  EXPECT_EQ(work.pixel(60, 20), kInk);
}
