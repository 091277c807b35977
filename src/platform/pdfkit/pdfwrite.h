#pragma once
// Writing a qpdf document to a file so that the file is either wholly this document or untouched:
// the PDF is produced in memory and moved over the target only once it is complete.

#include <QtCore/QString>

class QPDF;

namespace platform::pdfkit {

struct WriteOptions {
  // Same input, same bytes: the file identifier is computed from the content instead of the time
  // (the blank-form generator's templates must not change when their field list did not).
  bool deterministic = false;
};

// Drops the AcroForm's /XFA (and the catalog's /NeedsRendering) first: the values written here
// are AcroForm values, and an XFA-aware reader would otherwise show the XFA layer instead. False
// with the reason in `error` when the document cannot be written or the file cannot be replaced;
// a file already at `path` is then left as it was. qpdf's exceptions are caught here.
bool writePdfAtomically(QPDF& pdf, const QString& path, QString* error, WriteOptions options = {});

}  // namespace platform::pdfkit
