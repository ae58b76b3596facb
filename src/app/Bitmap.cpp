/*
 * Reads and writes BMP data. readBitmap checks the signature and length, takes the bit depth from
 * the header and decodes the data with Qt's BMP reader. It then converts 8-bit and 24-bit images
 * to matching Qt formats, and returns an empty Bitmap on any failure. writeBitmap builds the file
 * by hand: a 14-byte file header, a 40-byte info header, a palette for depths of 8 or less, and
 * rows bottom up, each padded to four bytes.
 */
#include "app/Bitmap.h"

#include <QFile>
#include <QtEndian>

namespace {

// There is no bounds check: readBitmap's 30-byte minimum is what keeps offsets 14 to 29 inside the
// data.
quint16 read16(const QByteArray &b, int at) {
  return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
quint32 read32(const QByteArray &b, int at) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

void put16(QByteArray &b, quint16 v) {
  b.append(char(v & 0xff));
  b.append(char(v >> 8));
}
void put32(QByteArray &b, quint32 v) {
  put16(b, quint16(v & 0xffff));
  put16(b, quint16(v >> 16));
}

// Depths other than 1, 4, 8, 16 and 24, including 32, are reported as Bits32.
PixelFormat formatOfDepth(int bits) {
  switch (bits) {
  case 1:
    return PixelFormat::Bits1;
  case 4:
    return PixelFormat::Bits4;
  case 8:
    return PixelFormat::Bits8;
  case 16:
    return PixelFormat::Bits16;
  case 24:
    return PixelFormat::Bits24;
  default:
    return PixelFormat::Bits32;
  }
}

} // namespace

Bitmap readBitmap(const QByteArray &bytes) {
  Bitmap result;
  // Data shorter than 30 bytes or without the "BM" signature gives an empty Bitmap.
  if (bytes.size() < 30 || !bytes.startsWith("BM"))
    return result;
  // A 12-byte core header keeps the bit count at offset 24, the others at 28.
  const quint32 headerSize = read32(bytes, 14);
  // Example: a header size of 40 means the bit count is read at offset 28.
  const int bits = headerSize == 12 ? read16(bytes, 24) : read16(bytes, 28);
  QImage image = QImage::fromData(bytes, "BMP");
  if (image.isNull())
    return result;
  result.format = formatOfDepth(bits);
  // An 8-bit file stays indexed and a 24-bit one becomes three-byte BGR, so the image format
  // matches the depth the file declared.
  if (result.format == PixelFormat::Bits8 && image.format() != QImage::Format_Indexed8)
    image = image.convertToFormat(QImage::Format_Indexed8);
  else if (result.format == PixelFormat::Bits24)
    image = image.convertToFormat(QImage::Format_BGR888);
  result.image = image;
  return result;
}

Bitmap readBitmapFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return readBitmap(file.readAll());
}

QByteArray writeBitmap(const QImage &image, int bitsPerPixel) {
  const int width = image.width();
  const int height = image.height();
  const bool indexed = bitsPerPixel <= 8;
  const QList<QRgb> palette = indexed ? image.colorTable() : QList<QRgb>{};
  // Each row's bits are rounded up to a multiple of 32. Width 5 at 24 bits is 120 bits, (120 + 31)
  // / 32 = 4 words, so 16 bytes.
  const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
  const quint32 paletteBytes = quint32(palette.size()) * 4;
  // Example: with a 16-colour palette the pixels start at 14 + 40 + 64 = 118.
  const quint32 pixelOffset = 14 + 40 + paletteBytes;

  QByteArray out;
  out.append("BM");
  // The whole file size: header, palette and every padded row.
  put32(out, pixelOffset + quint32(rowBytes * height));
  put32(out, 0);
  put32(out, pixelOffset);
  put32(out, 40);
  put32(out, quint32(width));
  put32(out, quint32(height));
  put16(out, 1);
  put16(out, quint16(bitsPerPixel));
  put32(out, 0); // no compression
  put32(out, quint32(rowBytes * height));
  put32(out, 2835); // 72 dpi
  put32(out, 2835);
  // Number of palette colours, which is 0 for depths above 8 because the palette is then left
  // empty.
  put32(out, quint32(palette.size()));
  put32(out, 0);
  // Each palette entry is written as blue, green, red and a zero byte.
  for (QRgb c : palette) {
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append(char(0));
  }

  // Rows are stored from the bottom up, each padded to four bytes.
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      if (bitsPerPixel == 8) {
        row[x] = char(image.pixelIndex(x, y));
      } else if (bitsPerPixel == 4) {
        const int index = image.pixelIndex(x, y) & 0x0f;
        // Two pixels share a byte, the even one in the high half. Indices 3 and 10 at x 0 and 1
        // give the byte 0x3A.
        row[x / 2] = char(uchar(row[x / 2]) | (x % 2 == 0 ? index << 4 : index));
      } else {
        const QRgb c = image.pixel(x, y);
        // Three or four bytes per pixel for 24 or 32 bits, blue first; only the four-byte form
        // carries alpha.
        const int step = bitsPerPixel / 8;
        row[x * step] = char(qBlue(c));
        row[x * step + 1] = char(qGreen(c));
        row[x * step + 2] = char(qRed(c));
        if (step == 4)
          row[x * step + 3] = char(qAlpha(c));
      }
    }
    out.append(row);
  }
  return out;
}
