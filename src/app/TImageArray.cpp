#include "app/TImageArray.h"

#include "common/Dialogs.h"

#include <cmath>
#include <cstdlib>

namespace {

// Rounds to the nearest integer, halves to the even neighbour.
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

bool TImageArray::loadFromBitmap(const Bitmap &picture) {
  const bool eightBit = picture.format == PixelFormat::Bits8;
  if ((!eightBit && picture.format != PixelFormat::Bits24) || picture.image.isNull()) {
    dialogs().message(kFormatRefused);
    return false;
  }
  const QImage image =
      picture.image.convertToFormat(eightBit ? QImage::Format_Indexed8 : QImage::Format_BGR888);
  format_ = picture.format;
  columns_ = quint16(image.width());
  rows_ = quint16(image.height());
  indexColumns_.assign(eightBit ? columns_ : 0, std::vector<uchar>(rows_));
  colourColumns_.assign(eightBit ? 0 : columns_, std::vector<Bgr>(rows_));
  palette_ = eightBit ? image.colorTable() : QList<QRgb>{};

  for (int r = 0; r < rows_; ++r) {
    const uchar *line = image.constScanLine(r);
    for (int c = 0; c < columns_; ++c) {
      if (eightBit)
        indexColumns_[c][r] = line[c];
      else
        colourColumns_[c][r] = {line[3 * c], line[3 * c + 1], line[3 * c + 2]};
    }
  }
  transparentColour_ = columns_ && rows_ ? colourAt(0, rows_ - 1) : 0;
  return true;
}

QRgb TImageArray::colourAt(int c, int r) const {
  if (format_ == PixelFormat::Bits8)
    return palette_.value(indexColumns_[c][r], qRgb(0, 0, 0));
  const Bgr &p = colourColumns_[c][r];
  return qRgb(p.red, p.green, p.blue);
}

QPoint TImageArray::drawRotated(Bitmap &target, QPoint p, bool mirrored, float scale,
                                float angle) const {
  const int W = columns_;
  const int H = rows_;
  const double s = scale;
  const double sinA = std::sin(double(angle));
  const double cosA = std::cos(double(angle));
  const int w = std::abs(nearest(s * H * sinA)) + std::abs(nearest(s * W * cosA));
  const int h = std::abs(nearest(s * W * sinA)) + std::abs(nearest(s * H * cosA));

  const bool eightBit = format_ == PixelFormat::Bits8;
  target.format = format_;
  target.image = QImage(w, h, eightBit ? QImage::Format_Indexed8 : QImage::Format_BGR888);
  if (eightBit)
    target.image.setColorTable(palette_);

  if (W > 0 && H > 0 && w > 0 && h > 0) {
    // Writes source pixel (c, r), or the bottom-left one when (c, r) lies
    // outside the picture, at column x of a target row.
    auto put = [&](uchar *line, int x, int c, int r) {
      if (c < 0 || c >= W || r < 0 || r >= H) {
        c = 0;
        r = H - 1;
      }
      if (eightBit) {
        line[x] = indexColumns_[c][r];
      } else {
        const Bgr &px = colourColumns_[c][r];
        line[3 * x] = px.blue;
        line[3 * x + 1] = px.green;
        line[3 * x + 2] = px.red;
      }
    };

    if (angle != 0.0f) {
      for (int y = 0; y < h; ++y) {
        uchar *line = target.image.scanLine(y);
        const int Y = 2 * y - (h - 1);
        for (int x = w - 1; x >= 0; --x) {
          const int X = 2 * x - (w - 1);
          // Integer division truncates toward zero, which the mapping needs.
          int c = (W + nearest((cosA * X - sinA * Y) / s) - 1) / 2;
          const int r = (H + nearest((sinA * X + cosA * Y) / s) - 1) / 2;
          if (mirrored)
            c = W - c - 1;
          put(line, x, c, r);
        }
      }
    } else {
      for (int y = 0; y < h; ++y) {
        uchar *line = target.image.scanLine(y);
        const int r = static_cast<int>(y / s);
        for (int x = 0; x < w; ++x) {
          int c = static_cast<int>(x / s);
          if (mirrored)
            c = W - c - 1;
          put(line, x, c, r);
        }
      }
    }
  }

  // Where p lands: its offset from the source centre, mirrored when the
  // picture is, turned by the angle and scaled, from the target's centre.
  // The centre itself lands on the target's centre.
  const int dx = mirrored ? -(p.x() - W / 2) : p.x() - W / 2;
  const int dy = p.y() - H / 2;
  return {w / 2 + nearest(s * (cosA * dx + sinA * dy)),
          h / 2 + nearest(s * (cosA * dy - sinA * dx))};
}
