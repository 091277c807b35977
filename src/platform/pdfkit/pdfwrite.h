#pragma once
// Writing a qpdf document to a file so that the file is either wholly this document or untouched:
// the PDF is produced in memory and moved over the target only once it is complete.

#include <QtCore/QString>
#include <memory>
#include <string>

class Buffer;
class QPDF;

namespace platform::pdfkit {

struct WriteOptions {
  // Same input, same bytes: the file identifier is computed from the content instead of the time
  // (the blank-form generator's templates must not change when their field list did not).
  bool deterministic = false;
  // Flushed to the disk before it replaces the target. A working file that is read back at once and
  // then removed (a page file of a merge) skips the flush; it is still replaced whole, never seen
  // half-written.
  bool durable = true;
  // Every stream decoded and compressed (a template made once, kept small; a document with qpdf's
  // own appearances, whose token filters apply only to a decoded stream). Otherwise streams are
  // written as they stand: a template's are compressed already, and the many small appearance
  // streams a fill adds would cost a compressor set up for each far more than they save.
  bool compress = false;
  // Readable by every user (a blank form of the program folder, which holds no payroll data);
  // otherwise owner-only, as every file of payroll data.
  bool published = false;
  // The PDF version written at least (the document's own when empty or lower).
  std::string version = {};
  int extensionLevel = 0;
};

// Drops the AcroForm's /XFA (and the catalog's /NeedsRendering) first: the values written here
// are AcroForm values, and an XFA-aware reader would otherwise show the XFA layer instead. False
// with the reason in `error` when the document cannot be written or the file cannot be replaced;
// a file already at `path` is then left as it was. qpdf's exceptions are caught here.
// The document as writePdfAtomically writes it, in memory. qpdf's exceptions pass.
std::shared_ptr<Buffer> writePdfToBuffer(QPDF& pdf, const WriteOptions& options);

[[nodiscard]] bool writePdfAtomically(QPDF& pdf, const QString& path, QString* error,
                                      WriteOptions options = {});

}  // namespace platform::pdfkit
