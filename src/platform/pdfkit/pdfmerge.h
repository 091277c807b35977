#pragma once
// One PDF made of every page of several documents, given one at a time. Each document's pages, with
// everything they reference, are written to the file as soon as the document is given, so a merge
// holds one source and the little its form needs at the end (the parents of its field tree and the
// titles of its top-level fields) however many pages it has: its time and memory grow with the
// pages, where a document built whole in memory grows by megabytes a page and checks each page's
// titles against all before it.
//
// The output:
//  - the first document's catalog and document information; the pages of every document in order;
//  - every page's fields working form fields under their own titles. A later document's top-level
//    field whose title is taken gets a "+1" suffix (the next number free). A parent that only
//    groups fields, whose title another parent has (two IRS forms both under "topmostSubform[0]"),
//    is joined with that parent instead: the kids of both under one, kids of the same title joined
//    again or the later one suffixed, the later parent's inherited attributes moved to its kids;
//  - a later document's default appearance and alignment on its fields that inherited them, and
//    its default resources in the form's where the form has no resource of that name;
//  - no XFA layer and no /NeedsRendering, so readers show the form's values;
//  - its streams as the sources hold them (no decoding or compressing again), unencrypted.
// The sources are only read, never changed.

#include <qpdf/QPDFObjGen.hh>

#include <QtCore/QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QPDF;

namespace platform::pdfkit {

class MergedPdfWriter {
 public:
  MergedPdfWriter();
  ~MergedPdfWriter();
  MergedPdfWriter(const MergedPdfWriter&) = delete;
  MergedPdfWriter& operator=(const MergedPdfWriter&) = delete;

  // Starts the output at `path`: a file already there stays as it is until commit(), and is left
  // alone when the writer goes without one.
  [[nodiscard]] bool open(const QString& path, QString* error);
  // Writes the pages of `source` after those given before. The first document given is the base;
  // the file is written at its PDF version or `atLeastVersion`, whichever is later (later
  // documents' versions are not looked at). False with the reason in `error` when qpdf cannot read
  // the source or the file cannot be written; the writer is then finished.
  [[nodiscard]] bool add(QPDF& source, const std::string& atLeastVersion, QString* error);
  // Entries of objects that may differ from the last time a document was given (below).
  using ChangedEntries = std::map<QPDFObjGen, std::vector<std::string>>;
  // Writes the pages of a document given again and again, changed in place between the times (one
  // template filled page after page). The objects in `renewed` (the pages, their annotations and
  // fields, whatever differs from one time to the next) are written anew each time; everything
  // else they reference (content, fonts, the appearances of fields left alone) is written once and
  // shared by every time's pages. `renewed` must hold every object that changed since the last time.
  // `changed` names the entries of those objects that may differ since the last time; the others
  // are written as they were then, and a stream's data is always read anew. It must name every
  // entry replaced or removed; a document changed in any other way (a value changed in place, pages
  // removed) is given with `changed` null, and every renewed object is then read whole.
  [[nodiscard]] bool addAgain(QPDF& source, const std::string& atLeastVersion,
                              const std::vector<QPDFObjGen>& renewed, const ChangedEntries* changed,
                              QString* error);
  // Writes the form, the page tree, the catalog and the cross-reference table, flushes the file to
  // the disk and gives it its name. False, and nothing at the path changed, when no document was
  // given or a write fails.
  [[nodiscard]] bool commit(QString* error);

 private:
  struct State;
  class Source;
  bool addSource(Source& document, QPDF& source, const std::string& atLeastVersion, QString* error);
  std::unique_ptr<State> s_;
};

}  // namespace platform::pdfkit
