#include "platform/pdfkit/pdfmerge.h"

#include "base/savefile.h"
#include "platform/pdfkit/fieldtree.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::pdfkit {

namespace {

using ObjectKey = std::uint64_t;
ObjectKey keyOf(QPDFObjGen og) {
  return (ObjectKey(std::uint32_t(og.getObj())) << 32) | std::uint32_t(og.getGen());
}

// Entries a dictionary is written with in place of (or beside) its own: key -> the value's text.
using Entries = std::map<std::string, QByteArray>;

// "<id> 0 R" after what `out` holds: written in place, a page of a return has thousands of them.
void appendReference(QByteArray& out, int id) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
  out.append(digits, end - digits);
  out.append(" 0 R", 4);
}

QByteArray reference(int id) {
  QByteArray out;
  appendReference(out, id);
  return out;
}

// A name as a PDF file writes it: a character outside printable ASCII, a delimiter or '#' as #xx.
void appendName(QByteArray& out, const std::string& name) {
  static const char* const kHex = "0123456789ABCDEF";
  out += '/';
  for (std::size_t i = 1; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x21 || c > 0x7e || std::strchr("#()<>[]{}/%", c) != nullptr) {
      out += '#';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
}

QByteArray unicodeText(const QString& text) {
  return QByteArray::fromStdString(QPDFObjectHandle::newUnicodeString(utf8(text)).unparse());
}

// Kids lose none of what they inherited from a parent they leave.
constexpr const char* kInheritable[] = {"/FT", "/Ff", "/V", "/DV", "/DA", "/Q"};
// What a page may inherit from the page tree, which the output does not keep.
constexpr const char* kPageInherited[] = {"/Resources", "/MediaBox", "/CropBox", "/Rotate"};

// A parent of the output's field tree: written at the end, since a later document's fields may
// join it. Its entries other than /Kids are written as text when it is met.
struct FieldNode {
  QByteArray head;
  std::vector<int> kids;
  QHash<QString, int> kidsByName;  // the first kid of each title
};

}  // namespace

struct MergedPdfWriter::State {
  base::WholeFileWriter file;
  QString path;
  QByteArray buffer;  // written to the file in blocks
  qint64 flushed = 0;
  bool failed = false;
  std::vector<qint64> offsets{0};  // an object number's place in the file; -1 while unwritten
  int pagesRoot = 0, catalog = 0, acroForm = 0, info = 0;
  bool started = false;

  std::vector<int> pages;
  // The form: its entries but the fields and resources, the top-level fields in order, the titles
  // they have taken, the first field of each title where that field is a parent (only a parent is
  // ever joined with: a return of many pages holds no more than its templates' parents), and the
  // parents kept for the end.
  bool hasAcroForm = false;
  QByteArray catalogHead, acroFormHead;
  std::vector<int> topFields;
  // As UTF-8: a return of many pages takes a million titles, most short enough to be held in place.
  std::unordered_set<std::string> taken;
  QHash<QString, int> topByName;
  std::unordered_map<int, FieldNode> nodes;
  // The default resources: each type's named entries, or its value when it is no dictionary.
  std::map<std::string, Entries> resourceDicts;
  Entries resourceValues;
  // The documents given again and again (addAgain), by qpdf's identity of each: what they share
  // between the times keeps the number it was written under.
  std::unordered_map<unsigned long long, std::unique_ptr<Source>> repeated;

  int newId() {
    offsets.push_back(-1);
    return int(offsets.size() - 1);
  }
  void beginObject(int id) {
    offsets[std::size_t(id)] = flushed + buffer.size();
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    buffer.append(digits, end - digits);
    buffer.append(" 0 obj\n", 7);
  }
  void endObject() { buffer += "\nendobj\n"; }
  bool flush(QString* error) {
    if (buffer.isEmpty()) return true;
    if (!file.append(buffer, error)) {
      failed = true;
      return false;
    }
    flushed += buffer.size();
    // Emptied, its room kept for the next block.
    buffer.resize(0);
    return true;
  }
};

// One document being written: its objects' numbers in the output and what is written in place of
// their own entries (a later document's field renamed, moved under another parent, given the
// form's defaults).
class MergedPdfWriter::Source {
 public:
  Source(State& s, QPDF& pdf) : s_(s), pdf_(pdf) {}

  // The objects that change from one time to the next are met anew: given new numbers, with no
  // entries of the last time's. What was written of their entries is kept for the next time, but
  // for the entries that changed.
  void renew(const std::vector<QPDFObjGen>& renewed, const ChangedEntries* changed) {
    for (const QPDFObjGen& og : renewed) {
      ids_.erase(keyOf(og));
      overrides_.erase(keyOf(og));
      renewable_.insert(keyOf(og));
    }
    pageObjects_.clear();
    if (!changed) {
      written_.clear();
      topsKnown_ = false;
      return;
    }
    for (const auto& [og, keys] : *changed) {
      const auto kept = written_.find(keyOf(og));
      if (kept == written_.end()) continue;
      for (const std::string& key : keys) kept->second.stale.insert(key);
    }
  }

  void addBase() {
    QPDFObjectHandle root = pdf_.getRoot();
    addPages();
    QPDFObjectHandle acroForm = root.getKey("/AcroForm");
    if (acroForm.isDictionary()) {
      s_.hasAcroForm = true;
      QPDFObjectHandle fields = acroForm.getKey("/Fields");
      if (fields.isArray()) {
        for (auto field : fields.getArrayAsVector()) {
          if (!field.isIndirect() || !field.isDictionary()) continue;
          const int id = ref(field);
          s_.topFields.push_back(id);
          if (field.hasKey("/T")) {
            const QString name = partialTitle(field);
            s_.taken.insert(utf8(name));
            if (isParentField(field) && !s_.topByName.contains(name)) s_.topByName.insert(name, id);
          }
          if (isParentField(field)) makeNode(field, 0);
        }
      }
      s_.acroFormHead = entries(acroForm, {"/Fields", "/DR", "/XFA"});
      if (acroForm.getKey("/DR").isDictionary()) mergeResources(acroForm.getKey("/DR"));
    }
    s_.catalogHead = entries(root, {"/Type", "/Pages", "/AcroForm", "/NeedsRendering"});
    QPDFObjectHandle info = pdf_.getTrailer().getKey("/Info");
    QByteArray infoText;
    if (info.isIndirect() && info.isDictionary()) {
      s_.info = ref(info);
    } else if (info.isDictionary()) {
      s_.info = s_.newId();
      infoText = "<<" + entries(info, {}) + ">>";
    }
    drain();
    if (!infoText.isEmpty()) {
      s_.beginObject(s_.info);
      s_.buffer += infoText;
      s_.endObject();
    }
  }

  void addLater() {
    addPages();
    QPDFObjectHandle form = pdf_.getRoot().getKey("/AcroForm");
    QPDFObjectHandle da = form.isDictionary() ? form.getKey("/DA") : QPDFObjectHandle();
    QPDFObjectHandle q = form.isDictionary() ? form.getKey("/Q") : QPDFObjectHandle();
    if (!topsKnown_) findTops();
    // A title a joined parent had on a page stays taken for the rest of the page.
    std::unordered_set<std::string> joinedHere;
    int page = -1;
    for (const TopField& found : tops_) {
      if (found.page != page) {
        joinedHere.clear();
        page = found.page;
      }
      QPDFObjectHandle top = found.top;
      const bool parent = found.parent;
      Entries& own = overrides_[keyOf(top.getObjGen())];
      if (!found.hasDa && da.isString()) {
        own["/DA"] = QByteArray::fromStdString(QPDFObjectHandle::newString(da.getStringValue()).unparse());
      }
      if (!found.hasQ && q.isInteger()) own["/Q"] = QByteArray::number(q.getIntValue());
      if (found.titled) {
        QPDFObjectHandle t = top.getKey("/T");
        const std::string name = t.isString() ? t.getUTF8Value() : std::string();
        std::string unique = name;
        for (int suffix = 1; s_.taken.count(unique) || joinedHere.count(unique); ++suffix) {
          unique = name + '+' + std::to_string(suffix);
        }
        if (unique != name) {
          const auto host = s_.topByName.constFind(fromUtf8(name));
          if (host != s_.topByName.constEnd() && s_.nodes.count(*host) && parent) {
            joinedHere.insert(unique);
            join(*host, top, 0);
            continue;
          }
          own["/T"] = unicodeText(fromUtf8(unique));
        }
        s_.taken.insert(unique);
        if (parent && !s_.topByName.contains(fromUtf8(unique)))
          s_.topByName.insert(fromUtf8(unique), ref(top));
      }
      s_.topFields.push_back(ref(top));
      if (parent) makeNode(top, 0);
    }
    if (anyAnnotations_) {
      s_.hasAcroForm = true;
      if (form.isDictionary() && form.getKey("/DR").isDictionary()) mergeResources(form.getKey("/DR"));
    }
    drain();
  }

 private:
  // The top-level fields of the document's widgets, page by page, each once, and what of them stays
  // the same from one time the document is given to the next: only their titles change then.
  struct TopField {
    QPDFObjectHandle top;
    int page = 0;
    bool parent = false, titled = false, hasDa = false, hasQ = false;
  };
  void findTops() {
    tops_.clear();
    anyAnnotations_ = false;
    std::unordered_set<ObjectKey> seen;
    int number = 0;
    for (auto& page : QPDFPageDocumentHelper(pdf_).getAllPages()) {
      ++number;
      QPDFObjectHandle annots = page.getObjectHandle().getKey("/Annots");
      if (!annots.isArray()) continue;
      anyAnnotations_ = true;
      for (auto annot : annots.getArrayAsVector()) {
        if (!annot.isDictionary() || !annot.getKey("/Subtype").isNameAndEquals("/Widget")) continue;
        QPDFObjectHandle top = topOfFieldTree(annot);
        if (!top.isIndirect() || !seen.insert(keyOf(top.getObjGen())).second) continue;
        tops_.push_back({.top = top,
                         .page = number,
                         .parent = isParentField(top),
                         .titled = top.hasKey("/T"),
                         .hasDa = top.hasKey("/DA"),
                         .hasQ = top.hasKey("/Q")});
      }
    }
    topsKnown_ = true;
  }

  void addPages() {
    for (auto& page : QPDFPageDocumentHelper(pdf_).getAllPages()) {
      QPDFObjectHandle handle = page.getObjectHandle();
      pageObjects_.insert(keyOf(handle.getObjGen()));
      s_.pages.push_back(ref(handle));
    }
  }

  // The output's number for an object of this document, given (and the object queued to be
  // written) when it is first met. The page tree's nodes are the output's own page tree.
  int ref(QPDFObjectHandle object) {
    const ObjectKey key = keyOf(object.getObjGen());
    if (const auto it = ids_.find(key); it != ids_.end()) return it->second;
    const bool pagesNode = object.isDictionary() && object.getKey("/Type").isNameAndEquals("/Pages");
    const int id = pagesNode ? s_.pagesRoot : s_.newId();
    ids_.emplace(key, id);
    if (!pagesNode) queue_.push_back(object);
    return id;
  }

  void value(QByteArray& out, QPDFObjectHandle object) {
    if (object.isIndirect()) {
      if (holes_) {
        holes_->emplace_back(out.size(), object);
      } else {
        appendReference(out, ref(object));
      }
    } else {
      content(out, object);
    }
  }

  QByteArray valueText(QPDFObjectHandle object) {
    QByteArray out;
    value(out, object);
    return out;
  }

  void content(QByteArray& out, QPDFObjectHandle object) {
    if (object.isArray()) {
      out += '[';
      const int n = object.getArrayNItems();
      for (int i = 0; i < n; ++i) {
        value(out, object.getArrayItem(i));
        out += ' ';
      }
      out += ']';
    } else if (object.isDictionary()) {
      out += "<<";
      appendEntries(out, object, {});
      out += ">>";
    } else {
      const std::string text = object.unparse();
      out.append(text.data(), qsizetype(text.size()));
    }
  }

  QByteArray entries(QPDFObjectHandle dict, std::initializer_list<const char*> skip) {
    QByteArray out;
    appendEntries(out, dict, skip);
    return out;
  }

  // The entries of a renewed object's dictionary (`owner`: the object, or the stream whose dictionary
  // it is) as appendEntries writes them, from what was written the time before but for the entries
  // that changed since; the objects they refer to are numbered as they are met, as there.
  void appendKeptEntries(QByteArray& out, QPDFObjectHandle owner, QPDFObjectHandle dict,
                         std::initializer_list<const char*> skip) {
    const ObjectKey key = keyOf(owner.getObjGen());
    if (!renewable_.count(key)) {
      appendEntries(out, dict, skip);
      return;
    }
    // This document's replacements (the form's defaults given to its fields) come last, as
    // appendEntries writes them; the same ones each time for a document given again.
    static const Entries kNone;
    const auto own = overrides_.find(key);
    const Entries& replaced = dict.isIndirect() && own != overrides_.end() ? own->second : kNone;
    const auto compile = [this](Written::Entry& entry, const std::string& name, QPDFObjectHandle item) {
      entry.text.clear();
      entry.holes.clear();
      holes_ = &entry.holes;
      appendName(entry.text, name);
      entry.text += ' ';
      value(entry.text, item);
      entry.text += '\n';
      holes_ = nullptr;
    };
    auto [kept, fresh] = written_.try_emplace(key);
    Written& w = kept->second;
    if (!fresh && w.replaced != replaced) {
      w = Written{};
      fresh = true;
    }
    if (fresh) {
      w.replaced = replaced;
      for (auto& [name, item] : dict.getDictAsMap()) {
        if (isSkipped(skip, name) || replaced.count(name) || item.isNull()) continue;
        compile(w.entries[name], name, item);
      }
    } else {
      for (const std::string& name : w.stale) {
        if (isSkipped(skip, name) || replaced.count(name)) continue;
        QPDFObjectHandle item = dict.getKey(name);
        if (item.isNull()) {
          w.entries.erase(name);
        } else {
          compile(w.entries[name], name, item);
        }
      }
    }
    w.stale.clear();
    for (const auto& [name, entry] : w.entries) {
      qsizetype at = 0;
      for (const auto& [offset, object] : entry.holes) {
        out.append(entry.text.constData() + at, offset - at);
        appendReference(out, ref(object));
        at = offset;
      }
      out.append(entry.text.constData() + at, entry.text.size() - at);
    }
    for (const auto& [name, text] : replaced) {
      if (isSkipped(skip, name)) continue;
      appendName(out, name);
      out += ' ';
      out += text;
      out += '\n';
    }
  }

  static bool isSkipped(std::initializer_list<const char*> skip, const std::string& key) {
    for (const char* s : skip) {
      if (key == s) return true;
    }
    return false;
  }

  // A dictionary's entries but `skip`, with this document's replacements; a null entry is none.
  void appendEntries(QByteArray& out, QPDFObjectHandle dict, std::initializer_list<const char*> skip) {
    const auto skipped = [&skip](const std::string& key) { return isSkipped(skip, key); };
    const auto own = dict.isIndirect() ? overrides_.find(keyOf(dict.getObjGen())) : overrides_.end();
    const Entries* replaced = own != overrides_.end() ? &own->second : nullptr;
    for (auto& [key, item] : dict.getDictAsMap()) {
      if (skipped(key) || (replaced && replaced->count(key)) || item.isNull()) continue;
      appendName(out, key);
      out += ' ';
      value(out, item);
      out += '\n';
    }
    if (replaced) {
      for (const auto& [key, text] : *replaced) {
        if (skipped(key)) continue;
        appendName(out, key);
        out += ' ';
        out += text;
        out += '\n';
      }
    }
  }

  // Whether a node has the key, its own or given here; and its value's text.
  bool has(QPDFObjectHandle node, const char* key) {
    const auto own = overrides_.find(keyOf(node.getObjGen()));
    return (own != overrides_.end() && own->second.count(key)) || node.hasKey(key);
  }
  QByteArray textOf(QPDFObjectHandle node, const char* key) {
    const auto own = overrides_.find(keyOf(node.getObjGen()));
    if (own != overrides_.end() && own->second.count(key)) return own->second.at(key);
    return valueText(node.getKey(key));
  }

  // A parent field kept for the end, with the parents below it: later documents may join them.
  void makeNode(QPDFObjectHandle node, int depth) {
    const int id = ref(node);
    if (s_.nodes.count(id) || depth > kMaxDepth) return;
    FieldNode& made = s_.nodes[id];
    made.head = entries(node, {"/Kids"});
    for (auto kid : node.getKey("/Kids").getArrayAsVector()) {
      if (!kid.isIndirect()) continue;
      const int kidId = ref(kid);
      made.kids.push_back(kidId);
      if (!kid.isDictionary()) continue;
      if (kid.hasKey("/T") && !made.kidsByName.contains(partialTitle(kid))) {
        made.kidsByName.insert(partialTitle(kid), kidId);
      }
      if (isParentField(kid)) makeNode(kid, depth + 1);
    }
  }

  // Moves the kids of `from` under the kept parent `hostId`, joining kids that are parents of the
  // same title, so that "a.b.x-1" of one file and "a.b.x-2" of another end up as siblings under one
  // "a.b"; `from` itself is not written.
  void join(int hostId, QPDFObjectHandle from, int depth) {
    ids_[keyOf(from.getObjGen())] = hostId;
    for (auto kid : from.getKey("/Kids").getArrayAsVector()) {
      if (!kid.isDictionary() || !kid.isIndirect()) continue;
      Entries& own = overrides_[keyOf(kid.getObjGen())];
      for (const char* key : kInheritable) {
        if (has(from, key) && !has(kid, key)) own[key] = textOf(from, key);
      }
      FieldNode& into = s_.nodes.at(hostId);
      const bool titled = kid.hasKey("/T");
      QString name = partialTitle(kid);
      const int twin = titled ? into.kidsByName.value(name, 0) : 0;
      if (twin != 0 && s_.nodes.count(twin) && isParentField(kid) && depth < kMaxDepth) {
        join(twin, kid, depth + 1);
        continue;
      }
      if (twin != 0) {
        // The very same title in two files: both kept, the later one renamed.
        QString unique;
        for (int suffix = 1; unique.isEmpty() || into.kidsByName.contains(unique); ++suffix) {
          unique = name + QStringLiteral("+%1").arg(suffix);
        }
        own["/T"] = unicodeText(unique);
        name = unique;
      }
      own["/Parent"] = reference(hostId);
      const int kidId = ref(kid);
      into.kids.push_back(kidId);
      if (titled && !into.kidsByName.contains(name)) into.kidsByName.insert(name, kidId);
      if (isParentField(kid)) makeNode(kid, depth + 1);
    }
  }

  void mergeResources(QPDFObjectHandle resources) {
    for (auto& [type, from] : resources.getDictAsMap()) {
      if (from.isNull()) continue;
      const auto into = s_.resourceDicts.find(type);
      if (into == s_.resourceDicts.end()) {
        if (from.isDictionary()) {
          s_.resourceValues.erase(type);
          Entries& named = s_.resourceDicts[type];
          for (auto& [name, item] : from.getDictAsMap()) {
            if (!item.isNull()) named[name] = valueText(item);
          }
        } else {
          s_.resourceValues[type] = valueText(from);
        }
        continue;
      }
      if (!from.isDictionary()) continue;
      // A name already there is kept: the forms of one return share their fonts.
      for (auto& [name, item] : from.getDictAsMap()) {
        if (!item.isNull() && !into->second.count(name)) into->second[name] = valueText(item);
      }
    }
  }

  // Writes every object met so far and those they reference, but the parents kept for the end.
  void drain() {
    while (!queue_.empty()) {
      QPDFObjectHandle object = queue_.front();
      queue_.pop_front();
      const int id = ids_.at(keyOf(object.getObjGen()));
      if (s_.nodes.count(id) || s_.offsets[std::size_t(id)] >= 0) continue;
      write(id, object);
      if (s_.buffer.size() >= (1 << 20) && !s_.flush(&error_)) throw std::runtime_error(error_.toStdString());
    }
  }

  void write(int id, QPDFObjectHandle object) {
    s_.beginObject(id);
    QByteArray& out = s_.buffer;
    if (object.isStream()) {
      const std::shared_ptr<Buffer> data = object.getRawStreamData();
      out += "<<";
      appendKeptEntries(out, object, object.getDict(), {"/Length"});
      out += "/Length ";
      out += QByteArray::number(qulonglong(data->getSize()));
      out += ">>\nstream\n";
      out.append(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
      out += "\nendstream";
    } else if (object.isDictionary() && pageObjects_.count(keyOf(object.getObjGen()))) {
      out += "<<";
      appendEntries(out, object, {"/Parent"});
      out += "/Parent ";
      appendReference(out, s_.pagesRoot);
      out += '\n';
      // What the page took from the page tree is written on it.
      for (const char* key : kPageInherited) {
        if (object.hasKey(key)) continue;
        QPDFObjectHandle node = object.getKey("/Parent");
        for (int depth = 0; depth < kMaxDepth && node.isDictionary(); ++depth) {
          if (node.hasKey(key)) {
            appendName(out, key);
            out += ' ' + valueText(node.getKey(key)) + '\n';
            break;
          }
          node = node.getKey("/Parent");
        }
      }
      out += ">>";
    } else if (object.isDictionary()) {
      out += "<<";
      appendKeptEntries(out, object, object, {});
      out += ">>";
    } else {
      content(out, object);
    }
    s_.endObject();
  }

  State& s_;
  QPDF& pdf_;
  std::unordered_map<ObjectKey, int> ids_;
  std::deque<QPDFObjectHandle> queue_;
  std::unordered_set<ObjectKey> pageObjects_;
  std::unordered_map<ObjectKey, Entries> overrides_;
  std::vector<TopField> tops_;
  bool topsKnown_ = false;
  bool anyAnnotations_ = false;
  // What was written of each renewed object's entries: each entry's text with the places of the
  // objects it refers to (numbered anew each time), and the entries changed since.
  struct Written {
    struct Entry {
      QByteArray text;
      std::vector<std::pair<qsizetype, QPDFObjectHandle>> holes;
    };
    std::map<std::string, Entry> entries;
    std::set<std::string> stale;
    Entries replaced;  // the replacements they were written with
  };
  std::unordered_set<ObjectKey> renewable_;
  std::unordered_map<ObjectKey, Written> written_;
  std::vector<std::pair<qsizetype, QPDFObjectHandle>>* holes_ = nullptr;
  QString error_;
};

MergedPdfWriter::MergedPdfWriter() : s_(std::make_unique<State>()) {}
MergedPdfWriter::~MergedPdfWriter() = default;

bool MergedPdfWriter::open(const QString& path, QString* error) {
  s_->path = path;
  s_->pagesRoot = s_->newId();
  s_->catalog = s_->newId();
  s_->acroForm = s_->newId();
  // A merged return carries employees' SSNs and wages: only its owner reads it.
  return s_->file.open(path, base::FileMode::OwnerOnly, error);
}

namespace {

// "1.7" as 1 and 7; a version that does not read as one counts as 1.0.
std::pair<int, int> versionParts(const std::string& version) {
  const QList<QByteArray> parts = QByteArray::fromStdString(version).split('.');
  return {parts.value(0).toInt(), parts.value(1).toInt()};
}

}  // namespace

bool MergedPdfWriter::add(QPDF& source, const std::string& atLeastVersion, QString* error) {
  Source document(*s_, source);
  return addSource(document, source, atLeastVersion, error);
}

bool MergedPdfWriter::addAgain(QPDF& source, const std::string& atLeastVersion,
                               const std::vector<QPDFObjGen>& renewed, const ChangedEntries* changed,
                               QString* error) {
  std::unique_ptr<Source>& document = s_->repeated[source.getUniqueId()];
  if (!document) document = std::make_unique<Source>(*s_, source);
  document->renew(renewed, changed);
  return addSource(*document, source, atLeastVersion, error);
}

bool MergedPdfWriter::addSource(Source& document, QPDF& source, const std::string& atLeastVersion,
                                QString* error) {
  if (s_->failed || !s_->file.isOpen()) {
    if (error) *error = QStringLiteral("The merged file is not open.");
    return false;
  }
  try {
    if (!s_->started) {
      std::string version = source.getPDFVersion();
      if (!atLeastVersion.empty() && versionParts(atLeastVersion) > versionParts(version))
        version = atLeastVersion;
      s_->buffer += "%PDF-" + QByteArray::fromStdString(version) + "\n%\xbf\xf7\xa2\xfe\n";
      s_->started = true;
      document.addBase();
    } else {
      document.addLater();
    }
  } catch (const std::exception& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
    s_->failed = true;
    s_->file.abandon();
    return false;
  }
  return true;
}

bool MergedPdfWriter::commit(QString* error) {
  State& s = *s_;
  if (s.failed || !s.file.isOpen() || !s.started) {
    if (error && !s.started) *error = QStringLiteral("No document was given to merge.");
    s.file.abandon();
    return false;
  }
  const auto appendIds = [&s](const std::vector<int>& list) {
    s.buffer += '[';
    for (int id : list) {
      s.buffer += QByteArray::number(id);
      s.buffer += " 0 R ";
    }
    s.buffer += ']';
  };
  for (const auto& [id, node] : s.nodes) {
    s.beginObject(id);
    s.buffer += "<<";
    s.buffer += node.head;
    s.buffer += "/Kids ";
    appendIds(node.kids);
    s.buffer += ">>";
    s.endObject();
  }
  if (s.hasAcroForm) {
    s.beginObject(s.acroForm);
    s.buffer += "<<";
    s.buffer += s.acroFormHead;
    s.buffer += "/Fields ";
    appendIds(s.topFields);
    s.buffer += '\n';
    if (!s.resourceDicts.empty() || !s.resourceValues.empty()) {
      s.buffer += "/DR <<";
      for (const auto& [type, named] : s.resourceDicts) {
        appendName(s.buffer, type);
        s.buffer += " <<";
        for (const auto& [name, text] : named) {
          appendName(s.buffer, name);
          s.buffer += ' ' + text + '\n';
        }
        s.buffer += ">>\n";
      }
      for (const auto& [type, text] : s.resourceValues) {
        appendName(s.buffer, type);
        s.buffer += ' ' + text + '\n';
      }
      s.buffer += ">>";
    }
    s.buffer += ">>";
    s.endObject();
  }
  s.beginObject(s.pagesRoot);
  s.buffer += "<</Type /Pages /Count " + QByteArray::number(qsizetype(s.pages.size())) + " /Kids ";
  appendIds(s.pages);
  s.buffer += ">>";
  s.endObject();
  s.beginObject(s.catalog);
  s.buffer += "<<" + s.catalogHead + "/Type /Catalog /Pages " + reference(s.pagesRoot);
  if (s.hasAcroForm) s.buffer += " /AcroForm " + reference(s.acroForm);
  s.buffer += ">>";
  s.endObject();
  // A number given but never written (a field joined with another after it was met) is an
  // empty object, so that the table stays whole.
  for (std::size_t id = 1; id < s.offsets.size(); ++id) {
    if (s.offsets[id] >= 0) continue;
    s.beginObject(int(id));
    s.buffer += "null";
    s.endObject();
  }

  const qint64 xref = s.flushed + s.buffer.size();
  s.buffer += "xref\n0 " + QByteArray::number(qsizetype(s.offsets.size())) + "\n0000000000 65535 f \n";
  for (std::size_t id = 1; id < s.offsets.size(); ++id) {
    s.buffer += QByteArray::number(s.offsets[id]).rightJustified(10, '0') + " 00000 n \n";
  }
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(s.path.toUtf8());
  hash.addData(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
  hash.addData(QByteArray::number(xref));
  const QByteArray id = '<' + hash.result().toHex() + '>';
  s.buffer += "trailer\n<</Size " + QByteArray::number(qsizetype(s.offsets.size())) + " /Root " +
              reference(s.catalog);
  if (s.info != 0) s.buffer += " /Info " + reference(s.info);
  s.buffer += " /ID [" + id + id + "]>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  if (!s.flush(error)) return false;
  return s.file.commit(base::Sync::ToDisk, error);
}

}  // namespace platform::pdfkit
