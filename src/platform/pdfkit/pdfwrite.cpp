#include "platform/pdfkit/pdfwrite.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QSaveFile>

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
    if (options.deterministic) writer.setDeterministicID(true);
    writer.write();
    buffer = writer.getBufferSharedPointer();
  } catch (const std::exception& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
    return false;
  }
  QSaveFile file(path);
  const auto size = qint64(buffer->getSize());
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(buffer->getBuffer()), size) != size || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace platform::pdfkit
