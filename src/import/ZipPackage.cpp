/*
 * Opens a zip archive with libzip, from a path or from bytes the package keeps alive, and hands
 * out each entry as a Stream that unpacks 64 KiB blocks on demand. Every block adds to the entry's
 * unpacked count. That count is checked against the caller's limit and, past 16 MiB, against the
 * packed size, so a refused entry fails before it is held in memory. read() only gathers a
 * Stream's blocks.
 */
#include "import/ZipPackage.h"

#include "import/Table.h"

#include <QFile>
#include <zip.h>

namespace import {
namespace {

constexpr qint64 kBlockBytes = 1 << 16;
// Spreadsheet XML packs to a tenth or a twentieth of its size; data packed
// to a five-hundredth is a bomb.
constexpr qint64 kMaxRatio = 500;
// Worked case: an entry packed to 20,000 bytes first passes 16 MiB at 16,842,752 unpacked bytes, a
// ratio of 842, and is refused. Packed to 100,000 bytes the ratio is 168, and only the caller's
// limit stops it.
constexpr qint64 kRatioCheckedFrom = qint64(16) << 20;

QString tooLargeMessage(const QString &name) {
  return QStringLiteral("Il file non si può importare: la sua parte \"%1\" si espande a "
                        "dismisura (un file compresso costruito per riempire la memoria).")
      .arg(name);
}

} // namespace

QString damagedFileMessage(const QString &detail) {
  return QStringLiteral("Il file è danneggiato e non si può importare: %1.").arg(detail);
}

std::unique_ptr<ZipPackage> ZipPackage::openFile(const QString &path) {
  int error = 0;
  zip *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (!archive)
    throw ImportError(damagedFileMessage(QStringLiteral("non è un archivio zip leggibile")));
  return std::unique_ptr<ZipPackage>(new ZipPackage(archive, {}));
}

std::unique_ptr<ZipPackage> ZipPackage::openBytes(const QByteArray &bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The bytes are kept by the package, so the source may point into them.
  QByteArray kept = bytes;
  zip_source_t *source = zip_source_buffer_create(kept.constData(),
                                                  static_cast<zip_uint64_t>(kept.size()), 0, &error);
  zip *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  // When opening fails, the source is still the caller's to free. On success the archive owns it.
  if (!archive) {
    if (source)
      zip_source_free(source);
    zip_error_fini(&error);
    throw ImportError(damagedFileMessage(QStringLiteral("non è un archivio zip leggibile")));
  }
  zip_error_fini(&error);
  return std::unique_ptr<ZipPackage>(new ZipPackage(archive, std::move(kept)));
}

ZipPackage::~ZipPackage() { zip_discard(zip_); }

bool ZipPackage::contains(const QString &name) const {
  return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0;
}

std::unique_ptr<ZipPackage::Stream> ZipPackage::stream(const QString &name, qint64 limit) const {
  const zip_int64_t index = zip_name_locate(zip_, name.toUtf8().constData(), 0);
  if (index < 0)
    throw ImportError(damagedFileMessage(QStringLiteral("manca la parte \"%1\"").arg(name)));
  zip_stat_t st;
  zip_stat_init(&st);
  qint64 declared = 0;
  qint64 packed = 0;
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) == 0) {
    // Sizes are clamped to 2^40 so they fit qint64. An entry without a declared packed size keeps
    // packed at 0, which turns the ratio check off.
    if (st.valid & ZIP_STAT_SIZE)
      declared = static_cast<qint64>(std::min<zip_uint64_t>(st.size, 1ull << 40));
    if (st.valid & ZIP_STAT_COMP_SIZE)
      packed = static_cast<qint64>(std::min<zip_uint64_t>(st.comp_size, 1ull << 40));
  }
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
    throw ImportError(QStringLiteral("Il file è protetto da una password e non si può importare."));
  zip_file *file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!file)
    throw ImportError(
        damagedFileMessage(QStringLiteral("la parte \"%1\" non si può leggere").arg(name)));
  return std::unique_ptr<Stream>(new Stream(file, name, limit, declared, packed));
}

ZipPackage::Stream::~Stream() { zip_fclose(file_); }

QByteArray ZipPackage::Stream::readBlock() {
  if (atEnd_)
    return {};
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  const zip_int64_t n = zip_fread(file_, block.data(), static_cast<zip_uint64_t>(block.size()));
  if (n < 0)
    throw ImportError(
        damagedFileMessage(QStringLiteral("la parte \"%1\" non si può leggere").arg(name_)));
  // A zero-byte read marks the end, after which readBlock returns empty without calling libzip
  // again.
  if (n == 0) {
    atEnd_ = true;
    return {};
  }
  done_ += n;
  // The block that crosses either bound raises instead of being returned.
  if (done_ > limit_ || (done_ > kRatioCheckedFrom && packed_ > 0 && done_ / packed_ > kMaxRatio))
    throw ImportError(tooLargeMessage(name_));
  block.truncate(static_cast<qsizetype>(n));
  return block;
}

QByteArray ZipPackage::read(const QString &name, qint64 limit) const {
  const std::unique_ptr<Stream> entry = stream(name, limit);
  QByteArray all;
  for (QByteArray block = entry->readBlock(); !block.isEmpty(); block = entry->readBlock())
    all += block;
  return all;
}

} // namespace import
