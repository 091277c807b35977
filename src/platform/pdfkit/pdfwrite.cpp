#include "platform/pdfkit/pdfwrite.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <cstdio>

namespace platform::pdfkit {

bool writePdfAtomically(QPDF& pdf, const QString& path, QString* error, WriteOptions options) {
  std::shared_ptr<Buffer> buffer;
  try {
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle acroForm = root.getKey("/AcroForm");
    if (acroForm.isDictionary()) acroForm.removeKey("/XFA");
    root.removeKey("/NeedsRendering");
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    if (!options.compress) {
      writer.setDecodeLevel(qpdf_dl_none);
      writer.setCompressStreams(false);
    }
    if (options.deterministic) writer.setDeterministicID(true);
    if (!options.version.empty()) writer.setMinimumPDFVersion(options.version, options.extensionLevel);
    writer.write();
    buffer = writer.getBufferSharedPointer();
  } catch (const std::exception& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
    return false;
  }
  const auto size = qint64(buffer->getSize());
  const auto* bytes = reinterpret_cast<const char*>(buffer->getBuffer());
  if (!options.durable) {
    // Written beside the target and renamed over it, without waiting for the disk.
    const QFileInfo target(path);
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!part.open() || part.write(bytes, size) != size || !part.flush()) {
      if (error) *error = part.errorString();
      return false;
    }
    part.close();
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) !=
        0) {
      if (error) *error = QStringLiteral("The file could not be replaced.");
      return false;
    }
    part.setAutoRemove(false);
    // QTemporaryFile creates its file readable by its owner only; a saved PDF is an ordinary file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes, size) != size || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace platform::pdfkit
