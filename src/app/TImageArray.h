#pragma once

#include "app/Bitmap.h"

#include <QList>
#include <QPoint>
#include <QRgb>

#include <vector>

// A picture kept column by column, so that drawing it rotated reads pixels
// by index instead of asking the image for each one. Row 0 is the top row.
class TImageArray {
public:
  static inline const QString kFormatRefused =
      QStringLiteral("only 8 bit and 24 bit bitmaps are allowed");

  // Takes the picture over. Only 8-bit palette and 24-bit pictures are
  // accepted: any other shows kFormatRefused, leaves the array as it was and
  // returns false. The transparent colour is the colour of the bottom-left
  // pixel.
  bool loadFromBitmap(const Bitmap &picture);

  // Draws the picture into target rotated by angle (radians), scaled by
  // scale (> 0) and, when mirrored, flipped left to right. The target takes
  // the array's format (and palette) and the size that holds the rotated
  // picture; uncovered pixels take the value of the bottom-left source pixel.
  // Returns where the source point p lands in the target.
  QPoint drawRotated(Bitmap &target, QPoint p, bool mirrored, float scale, float angle) const;

  quint16 columns() const { return columns_; }
  quint16 rows() const { return rows_; }
  PixelFormat format() const { return format_; }
  QRgb transparentColour() const { return transparentColour_; }
  // The colour of the source pixel in column c, row r.
  QRgb colourAt(int c, int r) const;

private:
  struct Bgr {
    uchar blue, green, red;
  };

  quint16 columns_ = 0;
  quint16 rows_ = 0;
  PixelFormat format_ = PixelFormat::Bits24;
  QRgb transparentColour_ = 0;
  std::vector<std::vector<uchar>> indexColumns_;
  std::vector<std::vector<Bgr>> colourColumns_;
  QList<QRgb> palette_;
};
