// Remakes the raster pictures of the program, which live in
// src/app/resources/: the start screen's animated strip (RESNAME.gif) and the
// credits background and sprite (24-bit and 8-bit Windows bitmaps).
//
//   selvano-artwork <resources folder>
#include "app/Bitmap.h"

#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMoneyGreen(192, 220, 192);
const QColor kKey(255, 0, 255); // the sprite's transparent colour

// ---- GIF89a writer: global palette, full frames, LZW-compressed ----

class BitWriter {
public:
  // Packs codes least significant bit first: putting 5 in 3 bits, then 9 in 4 bits, gives buffer 5
  // | 9<<3 = 77 with 7 bits pending, so no byte is out yet.
  void put(int code, int bits) {
    buffer_ |= quint32(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      bytes.push_back(uchar(buffer_ & 0xff));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  // Emits the last partial byte with its unused high bits zero, then resets so the writer could
  // start afresh.
  void flush() {
    if (count_ > 0)
      bytes.push_back(uchar(buffer_ & 0xff));
    buffer_ = 0;
    count_ = 0;
  }
  std::vector<uchar> bytes;

private:
  quint32 buffer_ = 0;
  int count_ = 0;
};

// The clear code is 2^minCodeSize and the end code the one after, so pixel values must stay below
// clear; pixels must not be empty, since front() is read unconditionally.
std::vector<uchar> lzw(const std::vector<uchar> &pixels, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  BitWriter out;
  std::unordered_map<int, int> table; // (prefix code << 8 | byte) -> code
  int codeSize = minCodeSize + 1;
  int maxCode = end;
  out.put(clear, codeSize);
  int current = pixels.front();
  for (size_t i = 1; i < pixels.size(); ++i) {
    // A string is named by its prefix code plus the next byte; prefix codes stay below 4096, so
    // shifting by 8 keeps keys distinct.
    const int key = current << 8 | pixels[i];
    const auto found = table.find(key);
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    // The longest known match ends here, so its code is emitted and the extended string gets the
    // next free code.
    out.put(current, codeSize);
    table[key] = ++maxCode;
    // With minCodeSize 2, clear is 4, end is 5 and codes start at 3 bits; adding code 8 raises the
    // width to 4.
    if (maxCode >= (1 << codeSize))
      ++codeSize;
    // 4095 is the last code 12 bits can hold, the GIF ceiling, so a clear code is sent and the
    // table and widths start over.
    if (maxCode == 4095) {
      out.put(clear, codeSize);
      table.clear();
      codeSize = minCodeSize + 1;
      maxCode = end;
    }
    current = pixels[i];
  }
  // Flushes the pending match, then the end code, both at the current width.
  out.put(current, codeSize);
  out.put(end, codeSize);
  out.flush();
  return out.bytes;
}

// GIF stores 16-bit values little-endian: 451 becomes the bytes 0xC3, 0x01.
void put16(QByteArray &b, int v) {
  b.append(char(v & 0xff));
  b.append(char((v >> 8) & 0xff));
}

// frames: palette indices, width x height each; delay in hundredths of a second.
QByteArray gif(int width, int height, const QList<QRgb> &palette,
               const std::vector<std::vector<uchar>> &frames, int delay) {
  // Finds the smallest exponent whose table holds the palette, at least 1: four colours give bits
  // 2, five give 3.
  int bits = 1;
  while ((1 << bits) < palette.size())
    ++bits;
  QByteArray out("GIF89a");
  put16(out, width);
  put16(out, height);
  // With bits 2, the packed byte is 0x80 | 1<<4 | 1 = 0x91. The flag, the colour resolution and
  // the table size all derive from bits.
  out.append(char(0x80 | (bits - 1) << 4 | (bits - 1))); // global table
  // Sets background colour index 0 and no pixel aspect ratio.
  out.append(char(0));
  out.append(char(0));
  // Writes exactly 2^bits entries; palette.value pads past the end with 0, which is black.
  for (int i = 0; i < (1 << bits); ++i) {
    const QRgb c = palette.value(i);
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  // Loop for ever.
  out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
  put16(out, 0);
  out.append(char(0));

  // GIF's minimum LZW code size is 2, even for a two-colour palette.
  const int minCodeSize = std::max(2, bits);
  for (const auto &frame : frames) {
    // Each frame gets a graphic control extension, followed by an image descriptor that covers the
    // whole canvas with no local palette.
    out.append("\x21\xf9\x04", 3);
    out.append(char(0x04)); // leave the frame in place
    put16(out, delay);
    out.append(char(0));
    out.append(char(0));
    out.append(char(0x2c));
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.append(char(0));
    out.append(char(minCodeSize));
    const std::vector<uchar> data = lzw(frame, minCodeSize);
    // Data goes in sub-blocks of at most 255 bytes, each led by its length; a zero-length block
    // ends the frame.
    for (size_t at = 0; at < data.size(); at += 255) {
      const size_t n = std::min<size_t>(255, data.size() - at);
      out.append(char(n));
      out.append(reinterpret_cast<const char *>(data.data() + at), qsizetype(n));
    }
    out.append(char(0));
  }
  // 0x3b is the GIF trailer that ends the file.
  out.append(char(0x3b));
  return out;
}

// The strip under the start screen: bright chevrons running to the right
// over navy. Each of the nine frames moves them two pixels; after nine the
// pattern (eighteen pixels long) is back where it began.
QByteArray animatedStrip() {
  const int width = 451, height = 10, period = 18, frameCount = 9;
  const QList<QRgb> palette = {kNavy.rgb(), qRgb(32, 32, 160), kMoneyGreen.rgb(),
                               qRgb(255, 255, 255)};
  std::vector<std::vector<uchar>> frames;
  for (int f = 0; f < frameCount; ++f) {
    std::vector<uchar> pixels(size_t(width * height), 0);
    for (int y = 0; y < height; ++y) {
      // For height 10, |2y-9|/2 is 4 at rows 0 and 9 and 0 at rows 4 and 5, so the middle rows are
      // shifted four pixels further right, forming the chevron tip.
      const int bend = 4 - std::abs(2 * y - (height - 1)) / 2; // 0 at the edges, 4 in the middle
      for (int x = 0; x < width; ++x) {
        // The second modulo keeps phase in 0..17 when x is smaller than the shift: x 0, f 1 and
        // bend 4 give -6 % 18 = -6, then 12.
        const int phase = ((x - 2 * f - bend) % period + period) % period;
        uchar index = 0;
        // Phases 0-2 are white, 3-4 money green, 5-6 the lighter blue and the rest navy: a
        // seven-pixel chevron followed by an eleven-pixel gap.
        if (phase < 3)
          index = 3;
        else if (phase < 5)
          index = 2;
        else if (phase < 7)
          index = 1;
        // Fade in and out towards the ends of the strip.
        const int edge = std::min(x, width - 1 - x);
        // Scales the index by distance from the end but keeps at least 1: white (3) at edge 20
        // becomes 3*20/40 = 1, never plain navy.
        if (edge < 40 && index > 0)
          index = uchar(std::max(1, index * edge / 40));
        pixels[size_t(y * width + x)] = index;
      }
    }
    frames.push_back(std::move(pixels));
  }
  // A delay of 5 is 50 ms per frame, so the nine-frame loop lasts 0.45 s.
  return gif(width, height, palette, frames, 5);
}

// ---- credits pictures ----

QImage creditsBackground() {
  QImage image(597, 362, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, image.height());
  sky.setColorAt(0, kNavy);
  sky.setColorAt(1, QColor(0, 0, 24));
  p.fillRect(image.rect(), sky);

  // A faint grid, like squared paper.
  p.setPen(QPen(QColor(24, 24, 150), 1));
  for (int x = 0; x < image.width(); x += 24)
    p.drawLine(x, 0, x, image.height());
  for (int y = 0; y < image.height(); y += 24)
    p.drawLine(0, y, image.width(), y);

  // The ranking podium, dim, at the bottom.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 40, 120));
  // All three blocks end at y 362. The middle block is tallest for first place, the left is second
  // and the right is third, matching the digits drawn next.
  p.drawRect(208, 262, 60, 100);
  p.drawRect(268, 222, 60, 140);
  p.drawRect(328, 282, 60, 80);
  p.setPen(QColor(60, 90, 190));
  QFont digits(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
  p.setFont(digits);
  p.drawText(QRect(268, 226, 60, 36), Qt::AlignCenter, QStringLiteral("1"));
  p.drawText(QRect(208, 266, 60, 36), Qt::AlignCenter, QStringLiteral("2"));
  p.drawText(QRect(328, 286, 60, 36), Qt::AlignCenter, QStringLiteral("3"));

  QRadialGradient glow(298, 92, 220);
  glow.setColorAt(0, QColor(255, 255, 255, 40));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glow);
  p.setPen(Qt::NoPen);
  // The ellipse spans 520 by 180 while the gradient radius is 220, so the parts more than 220
  // pixels from the centre are fully transparent.
  p.drawEllipse(QPoint(298, 92), 260, 90);

  p.setPen(Qt::white);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
  p.drawText(QRect(0, 36, image.width(), 70), Qt::AlignCenter, QStringLiteral("Selvano"));
  p.setPen(kMoneyGreen);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
  p.drawText(QRect(0, 108, image.width(), 24), Qt::AlignCenter,
             QStringLiteral("Graduatorie concorsuali e archivio dei candidati"));
  p.setPen(QColor(200, 200, 230));
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  p.drawText(QRect(0, 138, image.width(), 20), Qt::AlignCenter,
             QStringLiteral("© 2026 Selvano Software  -  www.selvano.it"));
  p.end();
  return image;
}

QImage creditsSprite() {
  QImage image(108, 60, QImage::Format_RGB32);
  // Filled with the key first, so every pixel the drawing does not touch comes out transparent.
  image.fill(kKey);
  QPainter p(&image);
  // Hard edges against the transparent colour, so no pink fringe shows.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(kNavy);
  p.drawRoundedRect(QRect(3, 3, 101, 53), 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(kMoneyGreen);
  p.drawRect(10, 38, 11, 12);
  p.drawRect(22, 30, 11, 20);
  p.drawRect(34, 42, 11, 8);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(Qt::white);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
  p.drawText(QRect(8, 8, 92, 20), Qt::AlignCenter, QStringLiteral("Selvano"));
  p.setPen(kMoneyGreen);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
  p.drawText(QRect(50, 34, 50, 16), Qt::AlignCenter, QStringLiteral("1° 2° 3°"));
  p.end();

  // Exact palette of the colours used; padded so it is stored as 8-bit.
  QList<QRgb> palette{kKey.rgb()};
  QImage indexed(image.size(), QImage::Format_Indexed8);
  // A placeholder 256-entry table, replaced once the real palette is known.
  indexed.setColorTable(QList<QRgb>(256, qRgb(0, 0, 0)));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Forces alpha to 0xff so the lookup matches palette entries, which are stored opaque.
      const QRgb c = image.pixel(x, y) | 0xff000000u;
      qsizetype at = palette.indexOf(c);
      if (at < 0) {
        // Picks the existing entry with the smallest sum of channel differences; on a tie, the
        // strict comparison keeps the earlier index.
        if (palette.size() == 256) { // too many: nearest one already there
          at = 0;
          int best = INT_MAX;
          for (qsizetype i = 0; i < palette.size(); ++i) {
            const int d = std::abs(qRed(c) - qRed(palette[i])) +
                          std::abs(qGreen(c) - qGreen(palette[i])) +
                          std::abs(qBlue(c) - qBlue(palette[i]));
            if (d < best) {
              best = d;
              at = i;
            }
          }
        } else {
          palette.append(c);
          at = palette.size() - 1;
        }
      }
      indexed.scanLine(y)[x] = uchar(at);
    }
  }
  while (palette.size() < 256)
    palette.append(qRgb(0, 0, 0));
  indexed.setColorTable(palette);
  return indexed;
}

// Reports the path on stderr and returns false if the file cannot be opened or fewer bytes are
// written than given. QFile does not create the pictures subfolder, so it must already exist.
bool save(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  // Offscreen lets the QGuiApplication, which drawing text with QPainter needs, start without a
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Exit status 2 marks a usage error and 1 a failed write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: selvano-artwork RESOURCES_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
  // && stops at the first failed save, so the later pictures are not written. The background is
  // stored as a 24-bit bitmap and the indexed sprite as 8-bit.
  const bool done =
      save(folder + QStringLiteral("RESNAME.gif"), animatedStrip()) &&
      save(folder + QStringLiteral("pictures/credits_sfondo.bmp"),
           writeBitmap(creditsBackground(), 24)) &&
      save(folder + QStringLiteral("pictures/credits_sprite.bmp"), writeBitmap(creditsSprite(), 8));
  return done ? 0 : 1;
}
