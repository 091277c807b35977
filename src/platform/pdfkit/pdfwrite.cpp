/*
 * Serializes the document completely in memory, then hands the bytes to base::writeWholeFile, so a
 * qpdf failure ends the call before the target is touched. The XFA removal changes the caller's
 * QPDF itself, not a copy.
 */
#include "platform/pdfkit/pdfwrite.h"

#include "base/savefile.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace platform::pdfkit {

std::shared_ptr<Buffer> writePdfToBuffer(QPDF& pdf, const WriteOptions& options) {
  QPDFObjectHandle root = pdf.getRoot();
  QPDFObjectHandle acroForm = root.getKey("/AcroForm");
  // A document without a form gives a null object here, which has no keys to remove.
  if (acroForm.isDictionary()) acroForm.removeKey("/XFA");
  root.removeKey("/NeedsRendering");
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  if (!options.compress) {
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
  }
  // Like the settings above, this must be made before write(), which uses them; the buffer exists
  // only afterwards.
  if (options.deterministic) writer.setDeterministicID(true);
  if (!options.version.empty()) writer.setMinimumPDFVersion(options.version, options.extensionLevel);
  writer.write();
  return writer.getBufferSharedPointer();
}

bool writePdfAtomically(QPDF& pdf, const QString& path, QString* error, WriteOptions options) {
  std::shared_ptr<Buffer> buffer;
  try {
    buffer = writePdfToBuffer(pdf, options);
  } catch (const std::exception& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
    return false;
  }
  // A view without a copy: `buffer` must stay alive until the file is written.
  const QByteArrayView bytes(reinterpret_cast<const char*>(buffer->getBuffer()),
                             qsizetype(buffer->getSize()));
  // A filled return holds wages, and most hold social security numbers: owner-only, as every file
  // of payroll data.
  return base::writeWholeFile(path, bytes,
                              options.published ? base::FileMode::Published : base::FileMode::OwnerOnly,
                              error, options.durable ? base::Sync::ToDisk : base::Sync::Skip);
}

}  // namespace platform::pdfkit
