#include "platform/zip/zipfolder.h"

#include "base/msgport.h"

#include <zip.h>
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace platform::zip {

namespace {

QString libzipError(zip_error_t* error) { return QString::fromLocal8Bit(zip_error_strerror(error)); }

void tell(const QString& reason, const QString& title) {
  base::msgBox(reason, base::Buttons::Ok, title, base::Icon::Exclamation);
}

}  // namespace

bool ZipWithShell(const QString& action, const QString& source, const QString& destination) {
  if (action.toUpper() != u"ZIPFILE" || source.isEmpty() || destination.isEmpty()) return false;
  QString archive = destination;
  if (!archive.right(4).toUpper().endsWith(u".ZIP")) archive += u".ZIP";

  // The archive is first written beside its name, so an unfinished one never stands under it.
  const QString partial = archive + u".part";
  QFile::remove(partial);
  int code = 0;
  zip_t* z = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    tell(QStringLiteral("The archive %1 cannot be written: %2").arg(archive, libzipError(&error)),
         QStringLiteral("Error"));
    zip_error_fini(&error);
    return false;
  }
  const auto fail = [&](const QString& reason) {
    zip_discard(z);
    QFile::remove(partial);
    tell(reason, QStringLiteral("error"));
    return false;
  };
  zip_source_t* data = zip_source_file(z, QFile::encodeName(source).constData(), 0, 0);
  if (!data) return fail(QStringLiteral("%1 cannot be read: %2").arg(source, libzipError(zip_get_error(z))));
  const QByteArray entry = QFileInfo(source).fileName().toUtf8();
  if (zip_file_add(z, entry.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(data);
    return fail(
        QStringLiteral("%1 cannot be added to %2: %3").arg(source, archive, libzipError(zip_get_error(z))));
  }
  // Closing writes the archive; a source that cannot be read shows here.
  if (zip_close(z) != 0) {
    return fail(
        QStringLiteral("The archive %1 cannot be written: %2").arg(archive, libzipError(zip_get_error(z))));
  }
  QFile::remove(archive);
  if (!QFile::rename(partial, archive)) {
    QFile::remove(partial);
    tell(QStringLiteral("The archive %1 cannot be written.").arg(archive), QStringLiteral("error"));
    return false;
  }
  return true;
}

}  // namespace platform::zip
