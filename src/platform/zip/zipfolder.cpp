/*
 * Builds a zip archive of one entry in memory and writes it to disk only once it is complete. Both
 * public functions share one builder, which returns either the whole archive as bytes or nothing
 * and a reason. One of them reads a source file and shows failures in message boxes; the other
 * takes the bytes directly and hands failures back as text. Both save with owner-only access.
 */
#include "platform/zip/zipfolder.h"

#include "base/msgport.h"
#include "base/savefile.h"

#include <zip.h>
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>
#include <optional>

namespace platform::zip {

namespace {

// The text belongs to the error object, so it is copied into a QString here; call this before
// zip_error_fini or zip_discard.
QString libzipError(zip_error_t* error) { return QString::fromLocal8Bit(zip_error_strerror(error)); }

void tell(const QString& reason, const QString& title) {
  base::msgBox(reason, base::Buttons::Ok, title, base::Icon::Exclamation);
}

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The archive of one entry, built in memory; the reason when libzip fails.
std::optional<QByteArray> archiveOf(const QByteArray& entryName, const QByteArray& content, QString& reason) {
  zip_error_t error;
  zip_error_init(&error);
  // On a failed open the buffer still belongs to this function, and the smart pointer frees it. A
  // successful open passes that reference to the archive, so the keep below adds a second one for
  // the smart pointer.
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_t* z = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error) : nullptr;
  if (!z) {
    reason = libzipError(&error);
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_error_fini(&error);
  // The archive hands the buffer back on close; it stays ours to read.
  zip_source_keep(buffer.get());
  // The last argument 0 means libzip neither copies nor frees the content. It is read only during
  // zip_close, so it must live until then.
  zip_source_t* data = zip_source_buffer(z, content.constData(), zip_uint64_t(content.size()), 0);
  const zip_int64_t index =
      data ? zip_file_add(z, entryName.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
  if (index < 0) {
    // The archive takes over the data source only when the add succeeds.
    if (data) zip_source_free(data);
  }
  // The entry holds wages and social security numbers: unpacked, it is the owner's alone (a regular
  // file, 0600, in the Unix attributes an unzip applies).
  constexpr zip_uint32_t kOwnerOnlyFile = (0100000u | 0600u) << 16;
  if (index < 0 ||
      zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, kOwnerOnlyFile) < 0) {
    reason = libzipError(zip_get_error(z));
    zip_discard(z);
    return std::nullopt;
  }
  // Compression and writing into the buffer happen here. Success frees z, but after a failure z
  // still exists and must be discarded, once its error text has been read.
  if (zip_close(z) != 0) {
    reason = libzipError(zip_get_error(z));
    zip_discard(z);
    return std::nullopt;
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The size counts only if its valid flag is set, and the source must be open before it can be
  // read.
  if (zip_source_stat(buffer.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      zip_source_open(buffer.get()) != 0) {
    reason = libzipError(zip_source_error(buffer.get()));
    return std::nullopt;
  }
  QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
  const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
  zip_source_close(buffer.get());
  // A short read counts as a failure, so a truncated archive is not returned.
  if (read < 0 || zip_uint64_t(read) != stat.size) {
    reason = libzipError(zip_source_error(buffer.get()));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

bool ZipWithShell(const QString& action, const QString& source, const QString& destination) {
  if (action.toUpper() != u"ZIPFILE" || source.isEmpty() || destination.isEmpty()) return false;
  QString archive = destination;
  // "Pay" becomes "Pay.ZIP", while "Pay.zip" stays as it is.
  if (!archive.right(4).toUpper().endsWith(u".ZIP")) archive += u".ZIP";

  // A file of the work folder is taken from the folder checked at the start only.
  QString replaced;
  const std::optional<QString> readable = base::readablePath(source, &replaced);
  if (!readable) {
    tell(replaced, QStringLiteral("error"));
    return false;
  }
  QFile in(*readable);
  if (!in.open(QIODevice::ReadOnly)) {
    tell(QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString()), QStringLiteral("error"));
    return false;
  }
  const QByteArray content = in.readAll();
  // readAll gives empty bytes both for an empty file and for a failed read; only the error state
  // tells them apart.
  if (in.error() != QFileDevice::NoError) {
    tell(QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString()), QStringLiteral("error"));
    return false;
  }
  in.close();

  QString reason;
  // The entry is named after the path the caller gave, not the resolved one, and without folders.
  const std::optional<QByteArray> bytes = archiveOf(QFileInfo(source).fileName().toUtf8(), content, reason);
  if (!bytes) {
    tell(QStringLiteral("The archive %1 cannot be written: %2").arg(archive, reason),
         QStringLiteral("error"));
    return false;
  }
  // The archives carry employees' numbers and wages: readable by their owner only, wherever saved.
  QString error;
  if (!base::writeWholeFile(archive, *bytes, base::FileMode::OwnerOnly, &error)) {
    tell(QStringLiteral("The archive cannot be written: %1").arg(error), QStringLiteral("Error"));
    return false;
  }
  return true;
}

// Unlike ZipWithShell, it adds no ending to the destination and uses the entry name as given,
// folders included.
bool writeZip(const QString& entryName, const QByteArray& content, const QString& destination,
              QString* error) {
  QString reason;
  const std::optional<QByteArray> bytes = archiveOf(entryName.toUtf8(), content, reason);
  if (!bytes) {
    if (error) *error = QStringLiteral("%1: %2").arg(destination, reason);
    return false;
  }
  return base::writeWholeFile(destination, *bytes, base::FileMode::OwnerOnly, error);
}

}  // namespace platform::zip
