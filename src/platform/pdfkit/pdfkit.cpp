#include "platform/pdfkit/pdfkit.h"

#include "base/cutnotes.h"
#include "base/savefile.h"
#include "platform/pdfkit/fieldtree.h"
#include "platform/pdfkit/pdfmerge.h"
#include "platform/pdfkit/pdftext.h"
#include "platform/pdfkit/pdfwrite.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <sys/stat.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

namespace platform::pdfkit {

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString objectText(QPDFObjectHandle value) {
  if (value.isName()) return fromUtf8(value.getName().substr(1));
  if (value.isString()) return fromUtf8(value.getUTF8Value());
  return {};
}

bool sameObject(QPDFObjectHandle a, QPDFObjectHandle b) {
  return a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen();
}

void removeFromArray(QPDFObjectHandle array, QPDFObjectHandle item) {
  if (!array.isArray()) return;
  for (int i = array.getArrayNItems() - 1; i >= 0; --i) {
    if (sameObject(array.getArrayItem(i), item)) array.eraseItem(i);
  }
}

// The field a widget belongs to: the nearest node with a title. qpdf counts a titleless widget
// under a field (each button of a radio group) as a field of its own; a builder sets the group.
QPDFObjectHandle owningField(QPDFObjectHandle node) {
  for (int depth = 0; depth < kMaxDepth && !node.hasKey("/T"); ++depth) {
    QPDFObjectHandle parent = node.getKey("/Parent");
    if (!parent.isDictionary()) break;
    node = parent;
  }
  return node;
}

// A field's widgets: the field itself when field and widget are one dictionary, and its
// titleless kids.
std::vector<QPDFAnnotationObjectHelper> widgetsOf(QPDFObjectHandle field) {
  std::vector<QPDFAnnotationObjectHelper> widgets;
  QPDFObjectHandle kids = field.getKey("/Kids");
  if (!kids.isArray()) {
    if (field.hasKey("/Rect") || field.hasKey("/Subtype")) widgets.emplace_back(field);
    return widgets;
  }
  for (auto kid : kids.getArrayAsVector()) {
    if (kid.isDictionary() && !kid.hasKey("/T")) widgets.emplace_back(kid);
  }
  return widgets;
}

// Takes a field out of its parent's /Kids (or the form's /Fields), and parents left without kids
// with it, so that no empty branch stays behind.
void detachField(QPDFObjectHandle acroForm, QPDFObjectHandle node, int depth = 0) {
  QPDFObjectHandle parent = node.getKey("/Parent");
  if (!parent.isDictionary()) {
    removeFromArray(acroForm.getKey("/Fields"), node);
    return;
  }
  QPDFObjectHandle kids = parent.getKey("/Kids");
  removeFromArray(kids, node);
  if (kids.isArray() && kids.getArrayNItems() == 0 && depth < kMaxDepth) {
    detachField(acroForm, parent, depth + 1);
  }
}

bool isOffWord(const QString& value) {
  return value.isEmpty() || value.compare(u"Off", Qt::CaseInsensitive) == 0 ||
         value.compare(u"No", Qt::CaseInsensitive) == 0 || value.compare(u"False", Qt::CaseInsensitive) == 0;
}

bool isOnWord(const QString& value) {
  return value.compare(u"Yes", Qt::CaseInsensitive) == 0 || value.compare(u"On", Qt::CaseInsensitive) == 0 ||
         value.compare(u"True", Qt::CaseInsensitive) == 0;
}

// An object's number and generation as one key of a hash table.
std::uint64_t objectKey(QPDFObjGen og) {
  return (std::uint64_t(std::uint32_t(og.getObj())) << 32) | std::uint32_t(og.getGen());
}

// What tells one state of a file from another: a file replaced by a rename has another inode, one
// rewritten in place another change time (to the nanosecond, which a program cannot set back).
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
  bool exists() const { return size >= 0; }
  bool operator==(const FileIdentity& other) const {
    auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
  }
};

FileIdentity identityOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

QPDF* parsedFrom(std::unique_ptr<QPDF>& pdf, const QString& path, const std::string& bytes) {
  pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  pdf->processInputSource(std::make_shared<BufferInputSource>(utf8(path), bytes));
  return pdf.get();
}

// A document of its own made from a parsed one in memory: its pages, then every other entry of its
// catalog and its document information, copied with all they reference (qpdf copies an object
// once, so what the pages and the form share stays shared). Copying takes about half the work of
// parsing the file again.
std::unique_ptr<QPDF> copyOf(QPDF& original) {
  auto copy = std::make_unique<QPDF>();
  copy->setSuppressWarnings(true);
  copy->emptyPDF();
  QPDFPageDocumentHelper pages(*copy);
  for (auto& page : QPDFPageDocumentHelper(original).getAllPages()) pages.addPage(page, false);
  QPDFObjectHandle from = original.getRoot();
  QPDFObjectHandle root = copy->getRoot();
  for (const auto& key : from.getKeys()) {
    if (key != "/Pages" && key != "/Type") root.replaceKey(key, copy->copyForeignObject(from.getKey(key)));
  }
  QPDFObjectHandle info = original.getTrailer().getKey("/Info");
  if (info.isIndirect()) copy->getTrailer().replaceKey("/Info", copy->copyForeignObject(info));
  return copy;
}

// The files opened last, with the identity each had when read: the blank forms a session fills
// again and again (and a template opened twice in one build) are read from the disk once, parsed
// from memory (sparing qpdf's many small seeks in a file), and from their second opening on kept
// parsed, each opening then getting a copy of its own. A file whose identity changed is read anew.
class FormCache {
 public:
  struct Opened {
    std::unique_ptr<QPDF> pdf;
    std::string version;  // a copy starts as PDF 1.3; it is written at its file's version
    int extension = 0;
  };

  // Nothing, with the reason in `error`, when the file cannot be read; qpdf's exceptions when it
  // cannot be parsed.
  std::optional<Opened> open(const QString& path, QString* error) {
    const FileIdentity identity = identityOf(path);
    std::lock_guard lock(mutex_);
    auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (entry != entries_.end() && !(identity.exists() && entry->identity == identity)) {
      entries_.erase(entry);
      entry = entries_.end();
    }
    Opened opened;
    if (entry == entries_.end()) {
      // A page file of the work folder comes from the folder checked at the start only.
      const std::optional<QString> readable = base::readablePath(path, error);
      if (!readable) return std::nullopt;
      QFile file(*readable);
      if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
      }
      const QByteArray data = file.readAll();
      if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
      }
      auto bytes = std::make_shared<const std::string>(data.constData(), size_t(data.size()));
      parsedFrom(opened.pdf, path, *bytes);
      // Kept only when nothing changed the file while it was read.
      if (identity.exists() && identityOf(path) == identity)
        keep({.path = path, .identity = identity, .bytes = bytes});
      return opened;
    }
    if (!entry->parsed && !entry->unfit) {
      std::unique_ptr<QPDF> kept;
      QPDF& parsed = *parsedFrom(kept, path, *entry->bytes);
      // Every object read now, so that what qpdf finds wrong in any of them is known: a file qpdf
      // had to repair, or one that is encrypted, is parsed at each opening, since a copy would
      // drop what qpdf reports of it, or its encryption.
      parsed.getObjectCount();
      entry->unfit = parsed.isEncrypted() || parsed.anyWarnings();
      if (!entry->unfit) {
        // Whatever the copies take is made an object of its own first (only those can be copied),
        // and copied streams take their data at once, so that a copy never reads from this one.
        QPDFObjectHandle root = parsed.getRoot();
        for (const auto& key : root.getKeys()) {
          if (!root.getKey(key).isIndirect())
            root.replaceKey(key, parsed.makeIndirectObject(root.getKey(key)));
        }
        QPDFObjectHandle info = parsed.getTrailer().getKey("/Info");
        if (info.isDictionary() && !info.isIndirect()) {
          parsed.getTrailer().replaceKey("/Info", parsed.makeIndirectObject(info));
        }
        parsed.setImmediateCopyFrom(true);
        entry->version = parsed.getPDFVersion();
        entry->extension = parsed.getExtensionLevel();
        entry->parsed = std::move(kept);
      }
    }
    if (!entry->parsed) {
      parsedFrom(opened.pdf, path, *entry->bytes);
      return opened;
    }
    opened.pdf = copyOf(*entry->parsed);
    opened.version = entry->version;
    opened.extension = entry->extension;
    return opened;
  }

 private:
  static constexpr std::size_t kMaxFiles = 8;
  static constexpr std::size_t kMaxBytes = 32u << 20;
  struct Entry {
    QString path;
    FileIdentity identity;
    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<QPDF> parsed = {};  // from the second opening on
    bool unfit = false;                 // not to be copied
    std::string version = {};
    int extension = 0;
  };
  void keep(Entry entry) {
    entries_.push_back(std::move(entry));
    std::size_t total = 0;
    for (const Entry& e : entries_) total += e.bytes->size();
    while (entries_.size() > kMaxFiles || (entries_.size() > 1 && total > kMaxBytes)) {
      total -= entries_.front().bytes->size();
      entries_.pop_front();
    }
  }
  std::mutex mutex_;
  std::deque<Entry> entries_;
};

// Never destroyed: qpdf's own statics may be gone by the time this one's would run at exit.
FormCache& formCache() {
  static auto* cache = new FormCache;
  return *cache;
}

void removeStale(const QString& path) {
  if (!path.isEmpty() && QFileInfo(path).isFile()) QFile::remove(path);
}

// A text field's appearance: a new stream with the value set from the left, centred or flush right
// (/Q 0, 1 or 2), or one character in each of its /MaxLen boxes for a boxed (comb) field, measured
// in Helvetica (the face of the generated forms' /DA; a form with another face is placed as if it
// were Helvetica). qpdf's own appearance ignores /Q and comb fields, and it fills the template's
// stream through a token filter that a merge of the document in memory would not see. False when
// the /DA font is not in the form's resources: qpdf draws it then.
// A /DA taken apart once per document: its font and size, and the text around "/Font size Tf"
// (the colour operators) that every appearance drawn with it repeats.
struct DefaultAppearance {
  bool valid = false;
  std::string fontName;  // "/Helv"
  double size = 0;
  QByteArray before, after;
};
using DefaultAppearances = std::map<std::string, DefaultAppearance>;

const DefaultAppearance& parsedAppearance(DefaultAppearances& known, const std::string& da) {
  auto [it, added] = known.try_emplace(da);
  if (!added) return it->second;
  static const QRegularExpression fontSize(QStringLiteral("/([^\\s/]+)\\s+([0-9.]+)\\s+Tf"));
  const QString text = fromUtf8(da);
  const auto match = fontSize.match(text);
  DefaultAppearance& parsed = it->second;
  if (!match.hasMatch()) return parsed;
  parsed.valid = true;
  parsed.fontName = "/" + utf8(match.captured(1));
  parsed.size = match.captured(2).toDouble();
  parsed.before = text.left(match.capturedStart()).toLatin1();
  parsed.after = text.mid(match.capturedEnd()).toLatin1();
  return parsed;
}

// A widget's drawn text as it is: its stream (none until first drawn) and what the drawing depends
// on besides the text, worked out when first drawn. Nothing this kit changes (a value, a title, a
// look) moves a widget or changes its field's font, alignment or boxes, so a widget drawn again (the
// same template for the next page of a return) is drawn from what was worked out the first time.
struct DrawnText {
  QPDFObjectHandle stream;
  bool placed = false;
  bool drawable = false;
  int quadding = 0;
  int boxes = 0;
  bool multiline = false;
  double w = 0, h = 0, size = 0;
  QByteArray appearance;  // the /DA with the size in use
  std::string fontName;
  QPDFObjectHandle font;
};

void place(QPDF& pdf, DefaultAppearances& known, QPDFFormFieldObjectHelper& field,
           QPDFAnnotationObjectHelper& widget, DrawnText& drawn) {
  constexpr int kComb = 1 << 24;
  constexpr int kMultiline = 1 << 12;
  drawn.placed = true;
  drawn.quadding = field.getQuadding();
  QPDFObjectHandle maxLen = field.getInheritableFieldValue("/MaxLen");
  const int flags = field.getFlags();
  drawn.boxes = (flags & kComb) && maxLen.isInteger() ? int(maxLen.getIntValue()) : 0;
  drawn.multiline = (flags & kMultiline) != 0;

  const DefaultAppearance& da = parsedAppearance(known, field.getDefaultAppearance());
  if (!da.valid) return;
  drawn.fontName = da.fontName;
  QPDFObjectHandle acroForm = pdf.getRoot().getKey("/AcroForm");
  QPDFObjectHandle dr = acroForm.isDictionary() ? acroForm.getKey("/DR") : QPDFObjectHandle();
  QPDFObjectHandle fonts = dr.isDictionary() ? dr.getKey("/Font") : QPDFObjectHandle();
  if (!fonts.isDictionary() || !fonts.hasKey(drawn.fontName)) return;
  drawn.font = fonts.getKey(drawn.fontName);

  const auto r = widget.getRect();
  drawn.w = std::abs(r.urx - r.llx);
  drawn.h = std::abs(r.ury - r.lly);
  drawn.size = da.size;
  if (drawn.size <= 0) drawn.size = std::min(9.0, drawn.h * 0.7);  // "0 Tf": a size that fits the box
  // The /DA with the size in use; its colour operators stay.
  drawn.appearance = da.before + QByteArray::fromStdString(drawn.fontName) + ' ' +
                     QByteArray::number(drawn.size, 'f', 2) + " Tf" + da.after;
  drawn.drawable = true;
}

bool drawPlacedText(QPDF& pdf, DefaultAppearances& known, QPDFFormFieldObjectHelper& field,
                    QPDFAnnotationObjectHelper& widget, const QString& value, DrawnText& drawn) {
  if (!drawn.placed) place(pdf, known, field, widget, drawn);
  if (!drawn.drawable) return false;
  const double w = drawn.w;
  const double h = drawn.h;
  const double size = drawn.size;
  const int quadding = drawn.quadding;
  auto number = [](double v) { return QByteArray::number(v, 'f', 2); };
  const double baseline = (h - size * 0.72) / 2;
  QByteArray content = "/Tx BMC\nq BT " + drawn.appearance + '\n';
  const QByteArray text = winAnsi(value);
  if (drawn.boxes > 0) {
    const double cell = w / drawn.boxes;
    for (int i = 0; i < std::min<qsizetype>(drawn.boxes, text.size()); ++i) {
      const QByteArray one = text.mid(i, 1);
      const double x = cell * i + (cell - textWidth(one, Face::Regular, size)) / 2;
      content += "1 0 0 1 " + number(x) + ' ' + number(baseline) + " Tm " + pdfString(one) + " Tj\n";
    }
  } else if (drawn.multiline) {
    // One line of the box each, from its top; what does not fit is cut off by the box.
    const QStringList lines = linesOf(value);
    const double leading = size * 1.15;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QByteArray line = winAnsi(lines[i]);
      const double width = textWidth(line, Face::Regular, size);
      const double x = quadding == 2 ? w - 2 - width : quadding == 1 ? (w - width) / 2 : 2;
      const double y = h - 2 - size * 0.8 - leading * double(i);
      content += "1 0 0 1 " + number(std::max(x, 2.0)) + ' ' + number(y) + " Tm " + pdfString(line) + " Tj\n";
    }
  } else {
    // A single-line box shows line breaks as blanks.
    const QByteArray shown = winAnsi(oneLine(value));
    const double width = textWidth(shown, Face::Regular, size);
    const double x = quadding == 2 ? w - 2 - width : quadding == 1 ? (w - width) / 2 : 2;
    content +=
        "1 0 0 1 " + number(std::max(x, 2.0)) + ' ' + number(baseline) + " Tm " + pdfString(shown) + " Tj\n";
  }
  content += "ET Q\nEMC\n";

  auto ap = QPDFObjectHandle::newDictionary();
  if (drawn.stream.isStream()) {
    // Drawn before (the page before of a return of many): only the text differs.
    drawn.stream.replaceStreamData(content.toStdString(), QPDFObjectHandle::newNull(),
                                   QPDFObjectHandle::newNull());
    ap.replaceKey("/N", drawn.stream);
    widget.getObjectHandle().replaceKey("/AP", ap);
    return true;
  }
  drawn.stream = QPDFObjectHandle::newStream(&pdf, content.toStdString());
  auto dict = drawn.stream.getDict();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
  // Numbers written as text: qpdf's own conversion of a double goes through a string stream.
  auto bbox = QPDFObjectHandle::newArray();
  bbox.appendItem(QPDFObjectHandle::newInteger(0));
  bbox.appendItem(QPDFObjectHandle::newInteger(0));
  bbox.appendItem(QPDFObjectHandle::newReal(number(w).toStdString()));
  bbox.appendItem(QPDFObjectHandle::newReal(number(h).toStdString()));
  dict.replaceKey("/BBox", bbox);
  auto fontDict = QPDFObjectHandle::newDictionary();
  fontDict.replaceKey(drawn.fontName, drawn.font);
  auto resources = QPDFObjectHandle::newDictionary();
  resources.replaceKey("/Font", fontDict);
  dict.replaceKey("/Resources", resources);
  ap.replaceKey("/N", drawn.stream);
  widget.getObjectHandle().replaceKey("/AP", ap);
  return true;
}

}  // namespace

struct PdfKit::Document {
  std::unique_ptr<QPDF> pdf;
  // Changes since loading, and what the last save wrote: the path, the change it wrote, and the
  // file's size and time then, so a merge can tell the file is still what this document holds.
  int changes = 0;
  int savedChanges = -1;
  QString savedPath;
  FileIdentity savedIdentity;
  // qpdf's own field appearances fill a stream through a token filter, which the page copy of a
  // merge does not apply: such a document is merged from its file.
  bool qpdfAppearances = false;
  DefaultAppearances appearances;
  // The version to write at least: the file's, for a document copied in memory from a parsed one.
  std::string version;
  int extension = 0;
  bool fileStillSaved(const QString& path) const {
    if (qpdfAppearances || savedChanges != changes || savedPath != path) return false;
    return savedIdentity.exists() && identityOf(path) == savedIdentity;
  }
  std::unique_ptr<QPDFAcroFormDocumentHelper> form;
  std::vector<QPDFObjectHandle> fields;  // terminal fields in document order
  std::vector<QString> titles;           // their fully qualified names
  // title -> positions in `fields`; made again when first asked for after titles changed together
  // (titleIndex()).
  QHash<QString, QList<int>> byTitle;
  bool byTitleStale = false;
  const QHash<QString, QList<int>>& titleIndex() {
    if (byTitleStale) {
      byTitle.clear();
      for (std::size_t i = 0; i < titles.size(); ++i) byTitle[titles[i]].append(int(i));
      byTitleStale = false;
    }
    return byTitle;
  }

  // The file it was loaded from, and what it was then. A merge takes it again for the next page of
  // that file, set back to the file's state (reset()): a return of many pages of one template reads
  // and copies the template once, and writes what its pages share once.
  QString loadedPath;
  FileIdentity loadedIdentity;
  bool merged = false;    // its pages went into the merge as it stood
  bool reshaped = false;  // pages removed: it is no longer the file's and is not taken again
  // The entries a value or a title changed, as the file had them (no handle: the entry was absent),
  // and the objects changed since the last reset. The entries are put back one by one rather than the
  // objects copied whole: a page of many fields changes a few entries of each.
  struct Kept {
    QPDFObjectHandle object;
    std::map<std::string, QPDFObjectHandle> entries;
    bool changed = false;  // since the last reset
  };
  std::unordered_map<std::uint64_t, Kept> loaded;  // by objectKey()
  std::vector<Kept*> changedObjects;
  // The same entries as the merge asks for them: whatever this document ever changed may differ from
  // the page before (set this time, or put back by the reset).
  MergedPdfWriter::ChangedEntries changedEntries;
  std::vector<QString> loadedTitles;
  QHash<QString, QList<int>> loadedByTitle;
  // Each widget's appearance drawn here, drawn again in place for the next page's value; and those
  // drawn since the last reset.
  std::unordered_map<std::uint64_t, DrawnText> drawn;
  std::vector<QPDFObjGen> drawnNow;
  // The pages, their annotations and the field trees above them: the objects each page of a merge
  // has of its own. Found once.
  std::vector<QPDFObjGen> pageObjects;
  bool pageObjectsFound = false;

  bool reusable() const { return merged && !reshaped && !qpdfAppearances && loadedIdentity.exists(); }

  // Called before the entries `keys` of an object are replaced. Only whole entries are replaced,
  // never changed in place, so the value kept is the file's.
  void willChange(QPDFObjectHandle object, std::initializer_list<const char*> keys) {
    if (!object.isIndirect()) return;
    const QPDFObjGen og = object.getObjGen();
    Kept& kept = loaded[objectKey(og)];
    if (!kept.changed) {
      kept.changed = true;
      kept.object = object;
      changedObjects.push_back(&kept);
    }
    for (const char* key : keys) {
      if (kept.entries.count(key)) continue;
      kept.entries.emplace(key, object.hasKey(key) ? object.getKey(key) : QPDFObjectHandle());
      changedEntries[og].emplace_back(key);
    }
  }

  DrawnText& drawnFor(QPDFObjectHandle widget) { return drawn[objectKey(widget.getObjGen())]; }

  // Back to the file's state: every changed object, the titles, and nothing drawn.
  void reset() {
    for (Kept* kept : changedObjects) {
      for (const auto& [key, value] : kept->entries) {
        if (value.isInitialized()) {
          kept->object.replaceKey(key, value);
        } else {
          kept->object.removeKey(key);
        }
      }
      kept->changed = false;
    }
    changedObjects.clear();
    drawnNow.clear();
    titles = loadedTitles;
    byTitle = loadedByTitle;
    byTitleStale = false;
    merged = false;
    ++changes;
  }

  // What the merge writes anew for this page: its own objects, whatever changed, what was drawn.
  std::vector<QPDFObjGen> renewed() {
    if (!pageObjectsFound) {
      pageObjectsFound = true;
      std::set<QPDFObjGen> seen;
      const auto add = [&](QPDFObjectHandle object) {
        if (!object.isIndirect() || !seen.insert(object.getObjGen()).second) return false;
        pageObjects.push_back(object.getObjGen());
        return true;
      };
      for (auto& page : QPDFPageDocumentHelper(*pdf).getAllPages()) {
        QPDFObjectHandle handle = page.getObjectHandle();
        add(handle);
        QPDFObjectHandle annots = handle.getKey("/Annots");
        add(annots);
        if (!annots.isArray()) continue;
        for (auto node : annots.getArrayAsVector()) {
          for (int depth = 0; depth < kMaxDepth && node.isDictionary() && add(node); ++depth) {
            node = node.getKey("/Parent");
          }
        }
      }
    }
    std::vector<QPDFObjGen> all = pageObjects;
    for (const Kept* kept : changedObjects) all.push_back(kept->object.getObjGen());
    all.insert(all.end(), drawnNow.begin(), drawnNow.end());
    return all;
  }

  // Lists the terminal fields in the order of the form's field tree. qpdf's getFormFields()
  // gives them by object number, which is not an order a person or a form designer chose.
  // `changed`: the field tree changed since qpdf's form helper last looked at it.
  void index(bool changed) {
    fields.clear();
    titles.clear();
    byTitle.clear();
    byTitleStale = false;
    if (changed) form->invalidateCache();
    std::set<QPDFObjGen> terminal;
    std::vector<QPDFObjectHandle> all;
    for (auto& field : form->getFormFields()) {
      QPDFObjectHandle owner = owningField(field.getObjectHandle());
      if (owner.isIndirect() && terminal.insert(owner.getObjGen()).second) all.push_back(owner);
    }
    std::set<QPDFObjGen> seen;
    auto add = [&](QPDFObjectHandle field) {
      if (!seen.insert(field.getObjGen()).second) return;
      const int position = int(fields.size());
      fields.push_back(field);
      titles.push_back(fromUtf8(QPDFFormFieldObjectHelper(field).getFullyQualifiedName()));
      byTitle[titles.back()].append(position);
    };
    std::set<QPDFObjGen> walked;
    std::function<void(QPDFObjectHandle, int)> walk = [&](QPDFObjectHandle kids, int depth) {
      if (!kids.isArray() || depth > kMaxDepth) return;
      for (auto node : kids.getArrayAsVector()) {
        if (!node.isDictionary() || !node.isIndirect()) continue;
        if (!walked.insert(node.getObjGen()).second) continue;
        if (terminal.count(node.getObjGen())) {
          add(node);
        } else {
          walk(node.getKey("/Kids"), depth + 1);
        }
      }
    };
    QPDFObjectHandle acroForm = pdf->getRoot().getKey("/AcroForm");
    if (acroForm.isDictionary()) walk(acroForm.getKey("/Fields"), 0);
    // Widgets that the tree misses but qpdf still counts as fields come last.
    for (auto field : all) add(field);
  }
};

struct PdfKit::Merge {
  QString path;
  MergedPdfWriter writer;
  // The documents whose pages went in, to be taken again for their file's next page: two of a file
  // at most, the one whose page is being written and the one being filled for the next.
  std::vector<std::unique_ptr<Document>> kept;
  // A document's pages are written in the background while the next page is filled in another
  // copy of its file (qpdf lets separate documents be used in separate threads). `pending` is the
  // document being written: the one held, or `writing` once another was loaded. At most one write
  // runs; every use of that document waits for it first.
  Document* pending = nullptr;
  std::unique_ptr<Document> writing;
  std::future<bool> written;
  QString pendingError;
  // Why a write done in the background failed: the next AddToMerge or FinishMerge ends the merge
  // with it.
  QString failure;

  Merge() = default;
  Merge(const Merge&) = delete;
  Merge& operator=(const Merge&) = delete;
  ~Merge() {
    if (written.valid()) written.wait();
  }
  void keep(std::unique_ptr<Document> doc) {
    const QString file = doc->loadedPath;
    const auto sameFile = [&](const auto& one) { return one->loadedPath == file; };
    if (std::count_if(kept.begin(), kept.end(), sameFile) >= 2)
      kept.erase(std::find_if(kept.begin(), kept.end(), sameFile));
    kept.push_back(std::move(doc));
  }
};

void PdfKit::settle() const {
  if (!merge_ || !merge_->pending) return;
  Merge& merge = *merge_;
  bool added = false;
  try {
    added = merge.written.get();
  } catch (const std::exception& e) {
    merge.pendingError = QString::fromLocal8Bit(e.what());
  }
  merge.pending->merged = added;
  merge.pending = nullptr;
  if (!added && merge.failure.isEmpty()) {
    merge.failure = QStringLiteral("The merged PDF \"%1\" could not be written: %2")
                        .arg(native(merge.path), merge.pendingError);
  }
  if (merge.writing) {
    if (added && merge.writing->reusable()) {
      merge.keep(std::move(merge.writing));
    } else {
      merge.writing.reset();
    }
  }
}

void PdfKit::settleHeld() const {
  if (merge_ && doc_ && merge_->pending == doc_.get()) settle();
}

PdfKit::PdfKit() = default;
PdfKit::~PdfKit() = default;

bool PdfKit::fail(const QString& message) {
  lastError_ = message;
  collectWarnings();
  return false;
}

bool PdfKit::succeed() {
  lastError_.clear();
  collectWarnings();
  return true;
}

void PdfKit::collectWarnings() {
  // A document being written is left alone; its warnings are collected at its next use.
  if (!doc_ || (merge_ && merge_->pending == doc_.get())) return;
  for (const auto& warning : doc_->pdf->getWarnings())
    warnings_.append(QString::fromLocal8Bit(warning.what()));
}

bool PdfKit::LoadFromFile(const QString& path) {
  if (merge_ && doc_ && merge_->pending == doc_.get()) {
    // Its pages are still being written: it waits aside, and this page takes another copy.
    merge_->writing = std::move(doc_);
  }
  if (merge_ && doc_ && doc_->reusable()) {
    // Its pages are in the merge: kept for the next page of its file.
    merge_->keep(std::move(doc_));
  } else if (doc_ && doc_->fileStillSaved(doc_->savedPath)) {
    // A document saved as it stands is kept for a merge of its file (the page files of a return):
    // the last few only, so that a return of many pages does not hold them all; the older are read
    // again.
    saved_.push_back(std::move(doc_));
    if (saved_.size() > kKeptSavedDocuments) saved_.erase(saved_.begin());
  }
  doc_.reset();
  warnings_.clear();
  if (merge_) {
    const auto kept = std::find_if(merge_->kept.begin(), merge_->kept.end(),
                                   [&](const auto& doc) { return doc->loadedPath == path; });
    if (kept != merge_->kept.end()) {
      std::unique_ptr<Document> again = std::move(*kept);
      merge_->kept.erase(kept);
      // A file changed since is read anew.
      if (identityOf(path) == again->loadedIdentity) {
        try {
          again->reset();
          doc_ = std::move(again);
          return succeed();
        } catch (const std::exception&) {
          // Read anew below.
        }
      }
    }
  }
  auto doc = std::make_unique<Document>();
  try {
    doc->loadedPath = path;
    doc->loadedIdentity = identityOf(path);
    QString error;
    auto opened = formCache().open(path, &error);
    if (!opened) {
      return fail(QStringLiteral("The PDF \"%1\" could not be opened: %2").arg(native(path), error));
    }
    doc->pdf = std::move(opened->pdf);
    doc->version = std::move(opened->version);
    doc->extension = opened->extension;
    doc->form = std::make_unique<QPDFAcroFormDocumentHelper>(*doc->pdf);
    doc->index(false);
    doc->loadedTitles = doc->titles;
    doc->loadedByTitle = doc->byTitle;
  } catch (const std::exception& e) {
    return fail(QStringLiteral("The PDF \"%1\" could not be opened: %2")
                    .arg(native(path), QString::fromLocal8Bit(e.what())));
  }
  doc_ = std::move(doc);
  return succeed();
}

bool PdfKit::hasDocument() const { return doc_ != nullptr; }

bool PdfKit::SetFormFieldValueByTitle(const QString& title, const QString& value) {
  settleHeld();
  if (!doc_) return fail(QStringLiteral("No PDF form is open."));
  ++doc_->changes;
  const auto& byTitle = doc_->titleIndex();
  const auto it = byTitle.constFind(title);
  if (it == byTitle.constEnd()) {
    return fail(QStringLiteral("The form has no field titled \"%1\".").arg(title));
  }
  try {
    for (int position : *it) {
      QPDFFormFieldObjectHelper field(doc_->fields[size_t(position)]);
      auto widgets = widgetsOf(field.getObjectHandle());
      doc_->willChange(field.getObjectHandle(), {"/V"});
      for (auto& widget : widgets) doc_->willChange(widget.getObjectHandle(), {"/V", "/AP", "/AS"});
      if (field.getFieldType() != "/Btn") {
        field.setV(utf8(value), false);
        for (auto& widget : widgets) {
          DrawnText& drawn = doc_->drawnFor(widget.getObjectHandle());
          if (drawPlacedText(*doc_->pdf, doc_->appearances, field, widget, value, drawn)) {
            doc_->drawnNow.push_back(drawn.stream.getObjGen());
          } else {
            // qpdf fills the widget's own stream in place; one several widgets share (a form made
            // elsewhere may share its empty looks) would show the value on all of them.
            QPDFObjectHandle normal = widget.getAppearanceDictionary().getKey("/N");
            if (normal.isStream()) widget.getAppearanceDictionary().replaceKey("/N", normal.copyStream());
            field.generateAppearance(widget);
            doc_->qpdfAppearances = true;
          }
        }
        continue;
      }
      if (field.isPushbutton()) return fail(QStringLiteral("The field \"%1\" is a push button.").arg(title));
      // The on-states are the names in each widget's normal appearance other than /Off. qpdf 11.3's
      // setV takes only /Yes for a check box, so /V and /AS are written here directly.
      std::vector<std::set<std::string>> widgetStates;
      std::vector<std::string> onStates;
      for (auto& widget : widgets) {
        std::set<std::string> states;
        QPDFObjectHandle normal = widget.getAppearanceDictionary().getKey("/N");
        if (normal.isDictionary()) {
          for (const auto& key : normal.getKeys()) {
            if (key == "/Off") continue;
            states.insert(key);
            if (std::find(onStates.begin(), onStates.end(), key) == onStates.end()) onStates.push_back(key);
          }
        }
        widgetStates.push_back(std::move(states));
      }
      std::string chosen;
      const std::string wanted = "/" + utf8(value);
      if (std::find(onStates.begin(), onStates.end(), wanted) != onStates.end()) {
        chosen = wanted;
      } else {
        std::vector<std::string> similar;
        for (const auto& state : onStates) {
          if (fromUtf8(state.substr(1)).compare(value, Qt::CaseInsensitive) == 0) similar.push_back(state);
        }
        if (similar.size() == 1) {
          chosen = similar.front();
        } else if (isOffWord(value)) {
          chosen = "/Off";
        } else if (isOnWord(value) && onStates.size() == 1) {
          chosen = onStates.front();
        } else if (isOnWord(value) && onStates.empty()) {
          chosen = "/Yes";  // no appearances to choose from: the conventional on-state
        }
      }
      if (chosen.empty()) {
        return fail(QStringLiteral("The field \"%1\" has no state \"%2\".").arg(title, value));
      }
      field.setFieldAttribute("/V", QPDFObjectHandle::newName(chosen));
      for (size_t i = 0; i < widgets.size(); ++i) {
        const bool on = widgetStates[i].count(chosen) > 0 || (chosen == "/Yes" && widgetStates[i].empty());
        widgets[i].getObjectHandle().replaceKey("/AS", QPDFObjectHandle::newName(on ? chosen : "/Off"));
      }
    }
  } catch (const std::exception& e) {
    return fail(
        QStringLiteral("The field \"%1\" could not be set: %2").arg(title, QString::fromLocal8Bit(e.what())));
  }
  return succeed();
}

namespace {

bool isNameBox(QPDFFormFieldObjectHelper& field) {
  QPDFObjectHandle room = field.getInheritableFieldValue(kWordsBoxKey);
  return room.isInteger() && room.getIntValue() > 0;
}

}  // namespace

std::optional<PdfKit::TextBox> PdfKit::textBox(const QString& title) {
  settleHeld();
  if (!doc_) return std::nullopt;
  const auto it = doc_->titleIndex().constFind(title);
  if (it == doc_->titleIndex().constEnd()) return std::nullopt;
  // The narrowest of the field's boxes, at its font size; boxes of one line and of several not mixed.
  TextBox box{.room = std::numeric_limits<double>::infinity()};
  std::optional<bool> multiline;
  std::optional<bool> nameBox;
  try {
    for (int position : *it) {
      QPDFFormFieldObjectHelper field(doc_->fields[size_t(position)]);
      if (field.getFieldType() != "/Tx") return std::nullopt;
      const bool named = isNameBox(field);
      if (nameBox.value_or(named) != named) return std::nullopt;
      nameBox = named;
      QPDFObjectHandle maxLen = field.getInheritableFieldValue("/MaxLen");
      if (maxLen.isInteger() && maxLen.getIntValue() > 0) {
        const int length = int(std::min<long long>(maxLen.getIntValue(), std::numeric_limits<int>::max()));
        box.maxLength = box.maxLength == 0 ? length : std::min(box.maxLength, length);
      }
      for (auto& widget : widgetsOf(field.getObjectHandle())) {
        DrawnText& drawn = doc_->drawnFor(widget.getObjectHandle());
        if (!drawn.placed) place(*doc_->pdf, doc_->appearances, field, widget, drawn);
        if (!drawn.drawable || drawn.boxes > 0 || drawn.quadding == 2) return std::nullopt;
        if (multiline.value_or(drawn.multiline) != drawn.multiline) return std::nullopt;
        multiline = drawn.multiline;
        if (drawn.w - 4 < box.room) {
          box.room = drawn.w - 4;
          box.size = drawn.size;
        }
      }
    }
  } catch (const std::exception&) {
    return std::nullopt;  // a field qpdf cannot read is left to SetFormFieldValueByTitle to tell of
  }
  if (!multiline) return std::nullopt;
  box.multiline = *multiline;
  box.nameBox = nameBox.value_or(false);
  if (box.multiline) box.maxLength = 0;
  return box;
}

PdfKit::BoxFit PdfKit::FitText(const QString& title, const QString& value) {
  BoxFit fit;
  fit.text = value;
  // Where the box is and what it holds, said only of a box that does not take the value as given.
  const auto located = [&](BoxFit::Outcome outcome) {
    fit.outcome = outcome;
    if (fit.caption.isEmpty()) {
      fit.caption = FieldCaption(title);
      fit.page = FieldPage(title);
    }
    return fit;
  };
  const std::optional<TextBox> box = textBox(title);
  if (!box) return fit;
  const double room = box->room, size = box->size;
  const auto width = [size](const QString& text) { return textWidth(winAnsi(text), Face::Regular, size); };
  if (!box->nameBox) {
    if (!box->multiline && box->maxLength > 0 && value.size() > box->maxLength &&
        width(oneLine(value)) > room) {
      fit.room = box->maxLength;
      return located(BoxFit::Outcome::Refused);
    }
    return fit;
  }
  // A line's longest start that fits; the widths only grow with the characters.
  const auto fitted = [&](const QString& line) {
    const auto fits = [&](qsizetype length) { return width(line.left(length)) <= room; };
    if (fits(line.size())) return line;
    qsizetype low = 0, high = line.size();
    while (high - low > 1) {
      const qsizetype mid = low + (high - low) / 2;
      (fits(mid) ? low : high) = mid;
    }
    return low == 0 ? line : base::cutAtWord(line, low);
  };
  const QStringList lines = box->multiline ? linesOf(value) : QStringList{oneLine(value)};
  QStringList kept;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    kept << fitted(line);
    if (kept.last().size() == line.size()) continue;
    qsizetype from = kept.last().size();
    while (from < line.size() && !line.at(from).isLetterOrNumber()) ++from;
    fit.cuts.append({box->multiline ? int(i) + 1 : 0, kept.last(), line.mid(from).trimmed()});
  }
  if (fit.cuts.isEmpty()) return fit;
  fit.text = box->multiline ? kept.join(u'\n') : kept.first();
  return located(BoxFit::Outcome::Cut);
}

int PdfKit::FieldPage(const QString& title) const {
  settleHeld();
  if (!doc_) return 0;
  const auto it = doc_->titleIndex().constFind(title);
  if (it == doc_->titleIndex().constEnd() || it->isEmpty()) return 0;
  try {
    const auto widgets = widgetsOf(doc_->fields[size_t(it->first())]);
    if (widgets.empty()) return 0;
    const QPDFObjGen widget = widgets.front().getObjectHandle().getObjGen();
    int number = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*doc_->pdf).getAllPages()) {
      ++number;
      QPDFObjectHandle annots = page.getObjectHandle().getKey("/Annots");
      if (!annots.isArray()) continue;
      for (int i = 0; i < annots.getArrayNItems(); ++i) {
        if (annots.getArrayItem(i).getObjGen() == widget) return number;
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}

QString PdfKit::FieldCaption(const QString& title) const {
  settleHeld();
  if (!doc_) return title;
  const auto it = doc_->titleIndex().constFind(title);
  if (it == doc_->titleIndex().constEnd() || it->isEmpty()) return title;
  try {
    QPDFFormFieldObjectHelper field(doc_->fields[size_t(it->first())]);
    const QString caption = fromUtf8(field.getAlternativeName()).trimmed();
    return caption.isEmpty() ? title : caption;
  } catch (const std::exception&) {
    return title;
  }
}

bool PdfKit::HasFormField(const QString& title) const { return doc_ && doc_->titleIndex().contains(title); }

int PdfKit::FormFieldCount() const { return doc_ ? int(doc_->fields.size()) : 0; }

QString PdfKit::GetFormFieldTitle(int index) const {
  if (index < 1 || index > FormFieldCount()) return {};
  return doc_->titles[size_t(index - 1)];
}

bool PdfKit::SetFormFieldTitle(int index, const QString& title) {
  settleHeld();
  if (!doc_) return fail(QStringLiteral("No PDF form is open."));
  ++doc_->changes;
  if (index < 1 || index > FormFieldCount()) {
    return fail(QStringLiteral("The form has no field number %1.").arg(index));
  }
  const size_t position = size_t(index - 1);
  QPDFFormFieldObjectHelper field(doc_->fields[position]);
  const QString old = doc_->titles[position];
  const QString partial = fromUtf8(field.getPartialName());
  // Only the field's own /T changes; the parents' names stay in front of it.
  const QString parents = old.left(old.size() - partial.size());
  if (partial.isEmpty() || !old.endsWith(partial) || !title.startsWith(parents) ||
      title.size() == parents.size()) {
    return fail(QStringLiteral("The field \"%1\" cannot be renamed \"%2\".").arg(old, title));
  }
  try {
    // Set on the field itself rather than through qpdf's form helper, whose index of names would
    // keep every name a field kept by a merge has had.
    doc_->willChange(field.getObjectHandle(), {"/T"});
    field.setFieldAttribute("/T", utf8(title.mid(parents.size())));
  } catch (const std::exception& e) {
    return fail(QStringLiteral("The field \"%1\" could not be renamed: %2")
                    .arg(old, QString::fromLocal8Bit(e.what())));
  }
  doc_->titleIndex();
  auto& previous = doc_->byTitle[old];
  previous.removeAll(int(position));
  if (previous.isEmpty()) doc_->byTitle.remove(old);
  doc_->titles[position] = title;
  doc_->byTitle[title].append(int(position));
  return succeed();
}

bool PdfKit::AppendToEveryTitle(const QString& suffix) {
  settleHeld();
  if (!doc_) return fail(QStringLiteral("No PDF form is open."));
  ++doc_->changes;
  try {
    // Every field is looked at before any is renamed, so a refusal leaves all as they were.
    std::vector<std::string> partials;
    partials.reserve(doc_->fields.size());
    for (std::size_t i = 0; i < doc_->fields.size(); ++i) {
      QPDFObjectHandle t = doc_->fields[i].getKey("/T");
      partials.push_back(t.isString() ? t.getUTF8Value() : std::string());
      if (partials.back().empty()) {
        return fail(QStringLiteral("The field \"%1\" cannot be renamed \"%2\".")
                        .arg(doc_->titles[i], doc_->titles[i] + suffix));
      }
    }
    const std::string tail = utf8(suffix);
    for (std::size_t i = 0; i < doc_->fields.size(); ++i) {
      QPDFObjectHandle field = doc_->fields[i];
      doc_->willChange(field, {"/T"});
      const std::string title = partials[i] + tail;
      // Printable ASCII is the same in PDFDocEncoding: qpdf's conversion has nothing to do.
      const bool plain =
          std::all_of(title.begin(), title.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
      field.replaceKey(
          "/T", plain ? QPDFObjectHandle::newString(title) : QPDFObjectHandle::newUnicodeString(title));
      doc_->titles[i] += suffix;
    }
  } catch (const std::exception& e) {
    return fail(QStringLiteral("The fields could not be renamed: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  // Asked for by title only when the next page is filled, after the template is taken again.
  doc_->byTitleStale = true;
  return succeed();
}

QString PdfKit::GetFormFieldValue(int index) const {
  settleHeld();
  if (index < 1 || index > FormFieldCount()) return {};
  try {
    return objectText(QPDFFormFieldObjectHelper(doc_->fields[size_t(index - 1)]).getValue());
  } catch (const std::exception&) {
    return {};
  }
}

QString PdfKit::GetFormFieldValueByTitle(const QString& title) const {
  if (!doc_) return {};
  const auto& byTitle = doc_->titleIndex();
  const auto it = byTitle.constFind(title);
  if (it == byTitle.constEnd() || it->isEmpty()) return {};
  return GetFormFieldValue(it->first() + 1);
}

int PdfKit::PageCount() const {
  settleHeld();
  if (!doc_) return 0;
  try {
    return int(doc_->pdf->getAllPages().size());
  } catch (const std::exception&) {
    return 0;
  }
}

bool PdfKit::DeletePages(int firstPage, int count) {
  settleHeld();
  if (!doc_) return fail(QStringLiteral("No PDF form is open."));
  ++doc_->changes;
  try {
    QPDFPageDocumentHelper pages(*doc_->pdf);
    const auto all = pages.getAllPages();
    if (firstPage < 1 || count < 1 || qint64(firstPage) + count - 1 > qint64(all.size())) {
      return fail(QStringLiteral("Pages %1 to %2 are not in the %3 pages of the form.")
                      .arg(firstPage)
                      .arg(qint64(firstPage) + count - 1)
                      .arg(all.size()));
    }
    const auto doomed = std::vector(all.begin() + (firstPage - 1), all.begin() + (firstPage - 1 + count));
    std::set<QPDFObjGen> goneWidgets;
    for (auto page : doomed) {
      for (auto& widget : doc_->form->getWidgetAnnotationsForPage(page)) {
        goneWidgets.insert(widget.getObjectHandle().getObjGen());
      }
    }
    // A field goes when all its widgets go; a field that also shows on a kept page only loses
    // the widgets of the removed pages. qpdf's removeFormFields works on top-level fields, which
    // in a nested form would take every page's fields with it.
    QPDFObjectHandle acroForm = doc_->pdf->getRoot().getKey("/AcroForm");
    for (auto handle : doc_->fields) {
      QPDFFormFieldObjectHelper field(handle);
      auto widgets = widgetsOf(handle);
      const auto gone = [&](QPDFAnnotationObjectHelper& w) {
        return goneWidgets.count(w.getObjectHandle().getObjGen()) > 0;
      };
      if (widgets.empty()) continue;
      if (std::all_of(widgets.begin(), widgets.end(), gone)) {
        if (acroForm.isDictionary()) detachField(acroForm, handle);
        continue;
      }
      for (auto& widget : widgets) {
        if (gone(widget) && !sameObject(widget.getObjectHandle(), handle)) {
          removeFromArray(handle.getKey("/Kids"), widget.getObjectHandle());
        }
      }
    }
    doc_->reshaped = true;
    for (auto& page : doomed) pages.removePage(page);
    doc_->index(true);
  } catch (const std::exception& e) {
    return fail(
        QStringLiteral("Pages could not be removed from the form: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  return succeed();
}

bool PdfKit::SaveToFile(const QString& path) {
  settleHeld();
  if (!doc_) {
    removeStale(path);
    return fail(QStringLiteral("No PDF form is open, so \"%1\" was not written.").arg(native(path)));
  }
  QString error;
  try {
    forgetSaved(path);
    // Saved files are a build's page files, merged at once and removed: only the merged output
    // waits for the disk.
    // qpdf's own appearances are token filters over a stream, applied only to a stream written
    // decoded: such a document is written with its streams decoded and compressed again.
    const WriteOptions options{.durable = false,
                               .compress = doc_->qpdfAppearances,
                               .version = doc_->version,
                               .extensionLevel = doc_->extension};
    if (writePdfAtomically(*doc_->pdf, path, &error, options)) {
      doc_->savedPath = path;
      doc_->savedChanges = doc_->changes;
      doc_->savedIdentity = identityOf(path);
      return succeed();
    }
  } catch (const std::exception& e) {
    error = QString::fromLocal8Bit(e.what());
  }
  removeStale(path);
  return fail(QStringLiteral("The PDF \"%1\" could not be written: %2").arg(native(path), error));
}

void PdfKit::ClearFileList(const QString& listName) { lists_.remove(listName); }

void PdfKit::AddToFileList(const QString& listName, const QString& path) { lists_[listName].append(path); }

QStringList PdfKit::fileList(const QString& listName) const { return lists_.value(listName); }

bool PdfKit::MergeFileList(const QString& listName, const QString& outputPath) {
  const QStringList paths = lists_.value(listName);
  if (paths.isEmpty()) {
    return fail(QStringLiteral("The file list \"%1\" is empty, so nothing was merged into \"%2\".")
                    .arg(listName, native(outputPath)));
  }
  return mergeToFile(paths, outputPath);
}

bool PdfKit::MergeFiles(const QString& first, const QString& second, const QString& outputPath) {
  return mergeToFile({first, second}, outputPath);
}

bool PdfKit::mergeToFile(const QStringList& paths, const QString& outputPath) {
  settle();
  QString error;
  try {
    // The files go into the output one at a time, each written there before the next is read: a
    // file this kit saved and that is unchanged since is taken from the document it saved, any
    // other is read, and let go once its pages are written.
    forgetSaved(outputPath);
    MergedPdfWriter merged;
    if (merged.open(outputPath, &error)) {
      bool added = true;
      for (const QString& path : paths) {
        Document* kept = savedDocumentOf(path);
        std::unique_ptr<QPDF> read;
        if (!kept) {
          // Parsed from its bytes in memory: qpdf reading a file asks the system where it is at
          // nearly every token.
          QString why;
          try {
            // A page file of the work folder comes from the folder checked at the start only
            // (else `why` says it was replaced).
            if (const std::optional<QString> readable = base::readablePath(path, &why)) {
              QFile file(*readable);
              if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                if (file.error() == QFileDevice::NoError) {
                  parsedFrom(read, path, bytes.toStdString());
                } else {
                  why = file.errorString();
                }
              } else {
                why = file.errorString();
              }
            }
          } catch (const std::exception& e) {
            why = QString::fromLocal8Bit(e.what());
          }
          if (!read || !why.isEmpty()) {
            removeStale(outputPath);
            return fail(QStringLiteral("The PDF \"%1\" could not be opened, so \"%2\" was not written: %3")
                            .arg(native(path), native(outputPath), why));
          }
        }
        added = merged.add(kept ? *kept->pdf : *read, kept ? kept->version : std::string(), &error);
        if (!added) break;
      }
      if (added && merged.commit(&error)) return succeed();
    }
  } catch (const std::exception& e) {
    error = QString::fromLocal8Bit(e.what());
  }
  removeStale(outputPath);
  return fail(
      QStringLiteral("The merged PDF \"%1\" could not be written: %2").arg(native(outputPath), error));
}

bool PdfKit::StartMerge(const QString& outputPath) {
  merge_.reset();
  forgetSaved(outputPath);
  auto merge = std::make_unique<Merge>();
  merge->path = outputPath;
  QString error;
  if (!merge->writer.open(outputPath, &error)) {
    removeStale(outputPath);
    return fail(
        QStringLiteral("The merged PDF \"%1\" could not be written: %2").arg(native(outputPath), error));
  }
  merge_ = std::move(merge);
  return succeed();
}

bool PdfKit::AddToMerge() {
  if (!merge_) return fail(QStringLiteral("No merge was started, so no pages were added to it."));
  settle();
  if (!merge_->failure.isEmpty()) return endMerge(merge_->failure);
  if (!doc_) {
    return endMerge(QStringLiteral("No PDF form is open, so the merged PDF \"%1\" was not written.")
                        .arg(native(merge_->path)));
  }
  QString error;
  bool added = false;
  try {
    if (doc_->qpdfAppearances) {
      // qpdf's own appearances are token filters applied only as the document is written, so such a
      // document goes in as a save would write it.
      const WriteOptions options{
          .compress = true, .version = doc_->version, .extensionLevel = doc_->extension};
      const std::shared_ptr<Buffer> bytes = writePdfToBuffer(*doc_->pdf, options);
      std::unique_ptr<QPDF> written;
      parsedFrom(written, merge_->path,
                 std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()));
      added = merge_->writer.add(*written, std::string(), &error);
    } else {
      // Pages removed changed the document in place beyond the entries kept: read whole.
      const MergedPdfWriter::ChangedEntries* changed = doc_->reshaped ? nullptr : &doc_->changedEntries;
      lastError_.clear();
      collectWarnings();
      Merge& merge = *merge_;
      merge.pendingError.clear();
      merge.pending = doc_.get();
      try {
        merge.written = std::async(
            std::launch::async,
            [&merge, pdf = doc_->pdf.get(), version = doc_->version, renewed = doc_->renewed(), changed] {
              return merge.writer.addAgain(*pdf, version, renewed, changed, &merge.pendingError);
            });
      } catch (const std::system_error&) {
        // No thread to be had: written here and now.
        merge.pending = nullptr;
        added = merge.writer.addAgain(*doc_->pdf, doc_->version, doc_->renewed(), changed, &error);
        doc_->merged = added;
        if (added) return true;
      }
      if (merge.pending) return true;
    }
  } catch (const std::exception& e) {
    error = QString::fromLocal8Bit(e.what());
  }
  if (!added) {
    return endMerge(
        QStringLiteral("The merged PDF \"%1\" could not be written: %2").arg(native(merge_->path), error));
  }
  return succeed();
}

bool PdfKit::FinishMerge() {
  if (!merge_) return fail(QStringLiteral("No merge was started, so nothing was merged."));
  settle();
  if (!merge_->failure.isEmpty()) return endMerge(merge_->failure);
  QString error;
  if (!merge_->writer.commit(&error)) {
    return endMerge(
        QStringLiteral("The merged PDF \"%1\" could not be written: %2").arg(native(merge_->path), error));
  }
  merge_.reset();
  return succeed();
}

bool PdfKit::endMerge(QString message) {
  const QString path = merge_->path;
  merge_.reset();
  removeStale(path);
  return fail(message);
}

PdfKit::Document* PdfKit::savedDocumentOf(const QString& path) {
  if (doc_ && doc_->fileStillSaved(path)) return doc_.get();
  for (auto& saved : saved_) {
    if (saved->fileStillSaved(path)) return saved.get();
  }
  return nullptr;
}

void PdfKit::forgetSaved(const QString& path) {
  std::erase_if(saved_, [&](const std::unique_ptr<Document>& saved) { return saved->savedPath == path; });
}

QString PdfKit::lastError() const { return lastError_; }

QStringList PdfKit::warnings() const { return warnings_; }

}  // namespace platform::pdfkit
