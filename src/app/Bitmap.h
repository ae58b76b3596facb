#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// How many bits a stored picture gives each pixel.
enum class PixelFormat { Bits1, Bits4, Bits8, Bits16, Bits24, Bits32 };

// A picture together with the pixel format it is stored in. 8-bit pictures
// are held as QImage::Format_Indexed8 with their palette, 24-bit ones as
// Format_BGR888 (blue, green, red bytes, as in the file); the others as Qt
// decodes them. Qt turns 4-bit files into 8-bit images, so the format is
// kept beside the image rather than guessed from it.
struct Bitmap {
  PixelFormat format = PixelFormat::Bits24;
  QImage image;
};

// Decodes a Windows bitmap; the pixel format comes from the file's header.
// The image is null when the bytes are not a readable bitmap.
Bitmap readBitmap(const QByteArray &bytes);
Bitmap readBitmapFile(const QString &path);

// Encodes image as a bottom-up Windows bitmap with 4, 8, 24 or 32 bits per
// pixel. For 4 and 8 bits the image must be indexed (its colour table is the
// palette); the others take the image's colours.
QByteArray writeBitmap(const QImage &image, int bitsPerPixel);
