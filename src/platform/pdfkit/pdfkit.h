#pragma once
// The PDF form filler every form builder uses: it holds one open document whose form fields are
// addressed by title, and named lists of saved files to join into one PDF. Built over qpdf.
//
// Titles are fully qualified field names ("f1-1", or "topmostSubform[0].Page1[0].f1_1[0]" in a
// form whose fields are nested). Fields are counted from 1 in the document's own order: the
// depth-first order of the form's field tree.
//
// Every operation reports whether it did what it was asked; lastError() then says why not, in a
// sentence that can be shown to the user. Builders that ignore a result still get the behaviour
// below, which is chosen so that nothing stale is ever taken for this run's output:
//  - a failed load leaves no document open, so later sets change nothing and a later save fails;
//  - a failed save or merge leaves no file at the output path (an earlier file there is removed);
//  - a save or merge writes the whole file in memory first and replaces the output only when every
//    step succeeded, so a half-written file never appears.
//
// Filled values show in every viewer: each text value gets its appearance stream at once (which
// needs the field's /DA font in the form's /DR; fonts with /WinAnsiEncoding show accented
// letters, others show "?"); a field marked centred or flush right (/Q 1 or 2) is drawn so, and a
// boxed (comb) field with one character in each of its /MaxLen boxes, measured in Helvetica.
// Check boxes and radio buttons are switched to the appearance of their on-state. Saved and merged files
// carry no XFA form, so XFA-aware readers show these values rather than an empty XFA layer.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPDF;

namespace platform::pdfkit {

class PdfKit {
 public:
  PdfKit();
  ~PdfKit();
  PdfKit(const PdfKit&) = delete;
  PdfKit& operator=(const PdfKit&) = delete;

  // Opens the PDF at path as the document, replacing the one held. A missing, unreadable, damaged
  // or password-protected file gives false and leaves no document open.
  // The files opened last are kept in memory for the whole program, each with its identity (inode,
  // size, modification and change times): a file opened again unchanged is not read again, and
  // from its second opening on each opening gets a copy of the document parsed before (the
  // templates of a return, loaded on every build). A file changed in any way is read anew.
  [[nodiscard]] bool LoadFromFile(const QString& path);
  bool hasDocument() const;

  // Sets every field with this title. A text or choice field takes the text. A check box or radio
  // button takes:
  //  - the name of one of its on-states ("Yes", "Yes1", "A", "1"): that state, and every widget
  //    of the field without it turns off; an exact match wins over one that differs in case;
  //  - "Yes", "On" or "True" (any case) when that names no state: the field's only on-state;
  //  - "Off", "No", "False" (any case) or the empty text when that names no state: off.
  // Anything else (a letter the field has no state for, "Yes" on a group of several states)
  // changes nothing. False, with nothing changed, when no document is open or the document has
  // no field of that title: builders set titles some templates lack, and rely on this.
  [[nodiscard]] bool SetFormFieldValueByTitle(const QString& title, const QString& value);

  // What a box makes of a value, asked once for each box a value is given to; nothing changes.
  //  - Whole: the box shows the value (also for an unknown title, a field that is not a text box the
  //    kit draws from the left or centred, amounts, boxed fields, and anything without a document).
  //  - Cut: a box that holds words (kWordsBoxKey) that cannot show it whole at its font size: each line is
  //  cut to its longest start that
  //    fits and ends at a word's end (a single word wider than the box is cut where the box ends;
  //    blanks and joining marks go with what is left out). A box of one line shows line breaks as
  //    blanks. A box too narrow for even one letter is left to show what it can: nothing is cut to
  //    nothing.
  //  - Refused: any other box of one line, with its room in characters (its /MaxLen), when the value
  //    is both longer than that and wider than the box: it could only be shown clipped, and an ID,
  //    a phone, an initial or a date is never cut.
  // The value is measured as the box draws it: a letter the form's Windows-1252 font lacks by its
  // usual Latin spelling (base/spelling.h). The form fill spells every value so before it asks.
  struct BoxFit {
    enum class Outcome { Whole, Cut, Refused };
    struct LineCut {
      int line = 0;  // from 1 in a box of several lines; 0 in a box of one line
      QString kept;
      QString leftOut;
    };
    Outcome outcome = Outcome::Whole;
    QString text;         // what the box takes: the value, or what of it the box shows
    QList<LineCut> cuts;  // Cut: every line that was shortened
    int room = 0;         // Refused: the box's characters
    // Of a box that does not show the value as given (cut or refused):
    QString caption;  // what the form says the box holds
    int page = 0;     // the page (from 1) the box is on
  };
  BoxFit FitText(const QString& title, const QString& value);
  // What the form says a field holds (its /TU tooltip, the worksheets' caption); the title when it
  // says nothing.
  QString FieldCaption(const QString& title) const;
  // The page (from 1) the field's first widget is on; 0 for an unknown title or a field on no page.
  int FieldPage(const QString& title) const;

  // Whether the open document has a field of that title (false when none is open).
  bool HasFormField(const QString& title) const;
  // 0 when no document is open.
  int FormFieldCount() const;
  // Index 1 to FormFieldCount(); the empty text outside that range.
  QString GetFormFieldTitle(int index) const;
  // Renames field index; its value, its place in the order and the count stay. In a nested form
  // only the field's own part of the title can change, so the new title must keep the parents'
  // part ("a.b" may become "a.b-1", not "c.b"); false and nothing changed otherwise, or when the
  // index is out of range or the title is empty.
  [[nodiscard]] bool SetFormFieldTitle(int index, const QString& title);
  // Every field's title followed by suffix ("-1"), as SetFormFieldTitle on each in turn would make
  // them; false and nothing changed when a field has no title of its own.
  [[nodiscard]] bool AppendToEveryTitle(const QString& suffix);

  // Reading back (tests, and builders that check their output): a text field's text; the state
  // name of a check box or radio group ("Yes", "A", "Off"); the empty text when the field has no
  // value or the index or title is unknown.
  QString GetFormFieldValue(int index) const;
  QString GetFormFieldValueByTitle(const QString& title) const;

  // 0 when no document is open.
  int PageCount() const;
  // Removes count pages from firstPage on (counted from 1); later pages move up. The fields whose
  // widgets all lay on those pages go with them. False and nothing removed when the range is not
  // wholly inside the document or count is below 1.
  [[nodiscard]] bool DeletePages(int firstPage, int count);

  // Writes the document, values and titles as they stand, to path, replacing a file there. The
  // file is replaced whole but not flushed to the disk first (it is a page file of a merge); a
  // merge's output is.
  [[nodiscard]] bool SaveToFile(const QString& path);

  // Named lists of files to merge, kept for the life of this object.
  void ClearFileList(const QString& listName);
  void AddToFileList(const QString& listName, const QString& path);
  QStringList fileList(const QString& listName) const;
  // Writes one PDF at outputPath made of every page of the listed files in the order they were
  // added. Each page keeps its fields as working form fields under their own titles; fields of a
  // nested form whose parents share a name with another file's (two IRS forms both under
  // "topmostSubform[0]") are joined under one parent, so every title stays as it was. Two fields
  // with the very same title in two files are kept apart by a "+1" suffix on the later one's
  // topmost part. An empty list writes nothing and leaves a file at outputPath untouched (false).
  // The output keeps the first file's catalog and document information (its title). The files
  // are written into the output one at a time and let go, so the time and memory of a merge grow
  // with its pages. A listed file among the last few this kit saved, and that has not changed since
  // (the identity above), is taken from the document it saved rather than read and parsed again:
  // filling a return of a page file or two and merging them reads each template once.
  bool MergeFileList(const QString& listName, const QString& outputPath);
  // The pages of first followed by those of second, written to outputPath as MergeFileList does.
  [[nodiscard]] bool MergeFiles(const QString& first, const QString& second, const QString& outputPath);

  // A merge fed by the held document itself, page after page, as a return of many pages is built:
  // nothing is read back from a file and no finished page stays in memory, so the time and memory
  // of a return grow with its pages alone. StartMerge begins the output at outputPath (a file there
  // stays as it is until FinishMerge); each AddToMerge writes the pages of the held document, values
  // and titles as they stand, after those added before, the document staying held and free to change
  // or be replaced; FinishMerge completes the file. The output is what MergeFileList makes of the
  // same documents saved and listed in that order. A merge dropped unfinished (the kit let go, or a
  // new StartMerge) leaves the file at outputPath as it was; a failed step ends the merge and leaves
  // no file there.
  // AddToMerge writes the pages in the background and returns at once: the next page is filled
  // while they are written (any use of the document added waits for its write first). A write that
  // fails there ends the merge at the next AddToMerge or at FinishMerge, which then say why.
  // While a merge runs, a file loaded again whose document went into it (a template of many pages of
  // a return) is not copied anew: the document added is taken back, set to the file's values and
  // titles, and what its pages share (their content, fonts, the look of fields left empty) is
  // written into the output once for each copy. A document whose pages are still being written is
  // not taken back, so two copies of a file take turns. A document whose pages were removed, or whose
  // file changed, is read anew.
  [[nodiscard]] bool StartMerge(const QString& outputPath);
  [[nodiscard]] bool AddToMerge();
  [[nodiscard]] bool FinishMerge();
  bool merging() const { return merge_ != nullptr; }

  // Why the last operation that failed did so; cleared by each operation that succeeds.
  QString lastError() const;
  // What qpdf repaired or could not do while reading or changing the document since it was
  // loaded (a damaged cross-reference table it rebuilt, a field it could not give an appearance).
  QStringList warnings() const;

 private:
  // A text box written from the left or centred as the fill measures it.
  struct TextBox {
    bool nameBox = false;  // the form says it holds a name or an address
    bool multiline = false;
    double room = 0;    // the narrowest widget's width for text, in points
    double size = 0;    // its font size
    int maxLength = 0;  // its /MaxLen, for a box of one line; 0: none
  };
  // Nothing for an unknown title, another kind of field (amounts, boxed fields, buttons), widgets
  // of one line and of several mixed, or a field the kit cannot draw.
  std::optional<TextBox> textBox(const QString& title);

  struct Document;
  struct Merge;
  bool endMerge(QString message);
  // Waits for the pages being written in the background, if any (settleHeld: only when they are
  // the held document's).
  void settle() const;
  void settleHeld() const;
  bool fail(const QString& message);
  bool succeed();
  void collectWarnings();
  bool mergeToFile(const QStringList& paths, const QString& outputPath);
  Document* savedDocumentOf(const QString& path);
  void forgetSaved(const QString& path);

  std::unique_ptr<Document> doc_;
  std::unique_ptr<Merge> merge_;
  // Documents saved as they stand and then replaced by a load, kept for a merge of their files:
  // the last few, enough for the returns of a page file or two.
  static constexpr std::size_t kKeptSavedDocuments = 4;
  std::vector<std::unique_ptr<Document>> saved_;
  QHash<QString, QStringList> lists_;
  QString lastError_;
  QStringList warnings_;
};

}  // namespace platform::pdfkit
