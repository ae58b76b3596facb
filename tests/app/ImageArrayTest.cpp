/*
 * Tests TImageArray on loading 8-bit and 24-bit bitmaps, refusing other depths, and the target
 * size, pixel sources and returned landing point of drawRotated. Each picture is built as a
 * QImage, encoded with writeBitmap and decoded with readBitmap, so every array loads real bitmap
 * data. Expected colours follow from the fixed pixel formulas of the two picture builders.
 * TestDialogs captures any message, and some tests check that none was shown or that exactly one
 * text was.
 */
#include "TestDialogs.h"
#include "app/Bitmap.h"
#include "app/TImageArray.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Single-precision pi, so angles passed to drawRotated match its float parameter without
// narrowing.
constexpr float kPi = std::numbers::pi_v<float>;

// A 24-bit picture whose pixels all differ: red = column, green = row.
Bitmap colourPicture(int width, int height) {
  // Colours stay distinct only while width and height are at most 26, because qRgb keeps the low 8
  // bits of 10 * x and 10 * y. For example, pixel (3, 0) is qRgb(30, 0, 200).
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
  // The round trip through the 24-bit encoder makes the Bitmap under test exactly what readBitmap
  // produces.
  return readBitmap(writeBitmap(image, 24));
}

// An 8-bit picture with one palette index per pixel: index = row * width + column.
Bitmap palettePicture(int width, int height) {
  QImage image(width, height, QImage::Format_Indexed8);
  // Entry i is qRgb(i, 255 - i, 7), so an index can be read back from the red component.
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i)
    palette << qRgb(i, 255 - i, 7);
  image.setColorTable(palette);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.scanLine(y)[x] = uchar(y * width + x);
  return readBitmap(writeBitmap(image, 8));
}

TImageArray loaded(const Bitmap &picture) {
  TImageArray array;
  // This uses EXPECT rather than ASSERT, because gtest ASSERT cannot be used in a function that
  // returns a value. A failed load is reported and the test goes on with the array.
  EXPECT_TRUE(array.loadFromBitmap(picture));
  return array;
}

} // namespace

TEST(ImageArray, LoadsPalettePicturesAndColourPicturesWithTheBottomLeftColourAsTransparent) {
  TestDialogs dialogs;
  const TImageArray eight = loaded(palettePicture(5, 3));
  EXPECT_EQ(eight.format(), PixelFormat::Bits8);
  EXPECT_EQ(eight.columns(), 5);
  EXPECT_EQ(eight.rows(), 3);
  // Pixel (4, 1) holds index 9, whose palette entry is qRgb(9, 255 - 9, 7).
  EXPECT_EQ(eight.colourAt(4, 1), qRgb(9, 246, 7));
  EXPECT_EQ(eight.transparentColour(), qRgb(10, 245, 7)); // column 0, row 2

  const TImageArray colour = loaded(colourPicture(4, 2));
  EXPECT_EQ(colour.format(), PixelFormat::Bits24);
  EXPECT_EQ(colour.columns(), 4);
  EXPECT_EQ(colour.rows(), 2);
  // Column 3 of row 0 gives red 30 and green 0. The bottom-left pixel (0, 1) gives the transparent
  // colour checked next.
  EXPECT_EQ(colour.colourAt(3, 0), qRgb(30, 0, 200));
  EXPECT_EQ(colour.transparentColour(), qRgb(0, 10, 200));
  // Neither successful load showed a dialog.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ImageArray, RefusesOtherPixelFormatsAndKeepsWhatItHeld) {
  QImage sixteen(3, 3, QImage::Format_Indexed8);
  sixteen.setColorTable(QList<QRgb>(16, qRgb(1, 2, 3)));
  sixteen.fill(0);
  // A 16-colour table written at depth 4 yields a 4-bit bitmap. The two ASSERTs confirm that the
  // encoder produced both refused depths before the loop relies on them.
  const Bitmap fourBit = readBitmap(writeBitmap(sixteen, 4));
  const Bitmap thirtyTwoBit = readBitmap(writeBitmap(QImage(3, 3, QImage::Format_RGB32), 32));
  ASSERT_EQ(fourBit.format, PixelFormat::Bits4);
  ASSERT_EQ(thirtyTwoBit.format, PixelFormat::Bits32);

  // Each refused depth starts from a fresh 4x2 colour array, so the refused load is seen to leave
  // columns, rows, format and pixels untouched. Pixel (3, 1) is qRgb(30, 10, 200).
  for (const Bitmap &refused : {fourBit, thirtyTwoBit}) {
    TestDialogs dialogs;
    TImageArray array = loaded(colourPicture(4, 2));
    EXPECT_FALSE(array.loadFromBitmap(refused));
    ASSERT_EQ(dialogs.texts(), QStringList{"only 8 bit and 24 bit bitmaps are allowed"});
    EXPECT_EQ(array.columns(), 4);
    EXPECT_EQ(array.rows(), 2);
    EXPECT_EQ(array.format(), PixelFormat::Bits24);
    EXPECT_EQ(array.colourAt(3, 1), qRgb(30, 10, 200));
  }
}

TEST(ImageArray, TargetSizeFollowsAngleAndScaleRoundingHalvesToEven) {
  TestDialogs dialogs;
  struct Case {
    int width, height;
    float scale, angle;
    int targetWidth, targetHeight;
  };
  // Each case gives source size, scale, angle and expected target size. A quarter turn of 5x3
  // gives 3x5, and scale 2 doubles 4x2 to 8x4.
  const Case cases[] = {
      {5, 3, 1.0f, 0.0f, 5, 3},    {5, 3, 0.5f, 0.0f, 2, 2}, // 2.5 -> 2, 1.5 -> 2
      {4, 2, 2.0f, 0.0f, 8, 4},    {4, 2, 1.0f, kPi / 4, 4, 4},
      {5, 3, 1.0f, kPi / 2, 3, 5}, {108, 60, 0.5f, 1.0f, 54, 61},
  };
  for (const Case &c : cases) {
    const TImageArray array = loaded(colourPicture(c.width, c.height));
    Bitmap target;
    // The target starts default-constructed, and drawRotated gives it its size.
    array.drawRotated(target, {0, 0}, false, c.scale, c.angle);
    EXPECT_EQ(target.image.size(), QSize(c.targetWidth, c.targetHeight))
        << c.width << "x" << c.height << " scale " << c.scale << " angle " << c.angle;
  }
}

TEST(ImageArray, RotatedPixelsComeFromTheSourceOrTheBottomLeftFill) {
  TestDialogs dialogs;
  const TImageArray array = loaded(palettePicture(4, 2));
  Bitmap target;
  // Source point {2, 1} is drawn at an eighth turn, unscaled.
  array.drawRotated(target, {2, 1}, false, 1.0f, kPi / 4);
  ASSERT_EQ(target.format, PixelFormat::Bits8);
  ASSERT_EQ(target.image.format(), QImage::Format_Indexed8);
  // The target keeps the source palette, so entry 9 is still qRgb(9, 246, 7).
  EXPECT_EQ(target.image.colorTable().value(9), qRgb(9, 246, 7));
  EXPECT_EQ(target.image.pixelIndex(0, 0), 4); // outside: the bottom-left index (row 1 * 4)
  EXPECT_EQ(target.image.pixelIndex(1, 1), 1); // source column 1, row 0

  Bitmap mirrored;
  // Mirroring reads source column width - 1 - c, so target pixel (1, 1) changes from index 1 to 2
  // while the outside fill stays 4.
  array.drawRotated(mirrored, {2, 1}, true, 1.0f, kPi / 4);
  EXPECT_EQ(mirrored.image.pixelIndex(0, 0), 4);
  EXPECT_EQ(mirrored.image.pixelIndex(1, 1), 2); // source column 4 - 1 - 1
}

TEST(ImageArray, AngleZeroScalesPlainlyAndMirrorsColumns) {
  TestDialogs dialogs;
  const TImageArray array = loaded(colourPicture(3, 2));
  Bitmap plain, mirrored;
  // With no rotation at scale 2, each source pixel fills a 2x2 block. Target (5, 3) shows source
  // (2, 1), or source (0, 1) when mirrored, since 2 - 5 / 2 = 0.
  array.drawRotated(plain, {1, 1}, false, 2.0f, 0.0f);
  array.drawRotated(mirrored, {1, 1}, true, 2.0f, 0.0f);
  ASSERT_EQ(plain.image.size(), QSize(6, 4));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(plain.image.pixel(x, y), array.colourAt(x / 2, y / 2)) << x << "," << y;
      EXPECT_EQ(mirrored.image.pixel(x, y), array.colourAt(2 - x / 2, y / 2)) << x << "," << y;
    }
  }
}

// Every source point, drawn at a quarter turn and mirrored or not, lands on
// the target pixel that shows it.
TEST(ImageArray, EachPointLandsWhereItsPixelIsDrawn) {
  // Four angles, two mirror settings and 15 points make 120 draws. Each landing is asserted inside
  // the target before its pixel is read, since pixel() needs a point within the image.
  TestDialogs dialogs;
  const TImageArray array = loaded(colourPicture(5, 3));
  for (float angle : {0.0f, kPi / 2, kPi, 3 * kPi / 2}) {
    for (bool mirrored : {false, true}) {
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
          Bitmap target;
          const QPoint landing = array.drawRotated(target, {c, r}, mirrored, 1.0f, angle);
          ASSERT_TRUE(target.image.rect().contains(landing));
          EXPECT_EQ(target.image.pixel(landing), array.colourAt(c, r))
              << "angle " << angle << " mirrored " << mirrored << " point " << c << "," << r;
        }
      }
    }
  }
}

TEST(ImageArray, TheCentreLandsOnTheTargetCentre) {
  TestDialogs dialogs;
  // Point {5, 3} is the centre of a 10x6 picture. At angles that are not quarter turns, and at
  // scale 1.3, it must land on width / 2, height / 2 with integer division.
  const TImageArray array = loaded(palettePicture(10, 6));
  for (float angle : {0.0f, 0.7f, 2.5f, 5.9f}) {
    for (bool mirrored : {false, true}) {
      Bitmap target;
      const QPoint landing = array.drawRotated(target, {5, 3}, mirrored, 1.3f, angle);
      EXPECT_EQ(landing, QPoint(target.image.width() / 2, target.image.height() / 2));
    }
  }
}
