#include "platform/sheet/workbook.h"

#include "base/savefile.h"

#include <xlsxwriter.h>
#include <zip.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamReader>
#include <algorithm>
#include <memory>

namespace platform::sheet {

// ---------------------------------------------------------------------------------------------
// Worksheet

QVariant Worksheet::cell(int row, int column) const {
  const auto it = cells_.find({row, column});
  return it == cells_.end() ? QVariant() : it->second;
}

void Worksheet::setCell(int row, int column, const QVariant& value) {
  const bool empty = !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
  if (empty) {
    cells_.erase({row, column});
  } else {
    cells_[{row, column}] = value;
  }
}

int Worksheet::firstRow() const { return cells_.empty() ? 1 : cells_.begin()->first.first; }

int Worksheet::firstColumn() const {
  int c = 0;
  for (const auto& [at, v] : cells_) c = c == 0 ? at.second : std::min(c, at.second);
  return c == 0 ? 1 : c;
}

int Worksheet::usedRowCount() const {
  return cells_.empty() ? 0 : cells_.rbegin()->first.first - firstRow() + 1;
}

int Worksheet::usedColumnCount() const {
  int last = 0;
  for (const auto& [at, v] : cells_) last = std::max(last, at.second);
  return cells_.empty() ? 0 : last - firstColumn() + 1;
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {
// The last row and column a worksheet has.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
}  // namespace

std::optional<std::pair<int, int>> parseCellReference(QStringView ref) {
  qsizetype i = 0;
  long column = 0;
  while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
    column = column * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
    if (column > kMaxColumns) return std::nullopt;
    ++i;
  }
  if (i == 0 || i == ref.size()) return std::nullopt;
  long row = 0;
  for (; i < ref.size(); ++i) {
    if (!ref[i].isDigit()) return std::nullopt;
    row = row * 10 + (ref[i].unicode() - u'0');
    if (row > kMaxRows) return std::nullopt;
  }
  if (row == 0) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(row), static_cast<int>(column)};
}

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// What a workbook part may inflate to, and all of its parts together: far above any sheet the
// program reads (a payroll-item list is a few kilobytes), far below what would exhaust memory.
// The zip header's sizes are never trusted: a part is read in blocks and refused as soon as it
// passes its limit, so a small file that claims or inflates to gigabytes costs no more than this.
constexpr zip_uint64_t kMaxPartBytes = 64u << 20;
constexpr zip_uint64_t kMaxWorkbookBytes = 256u << 20;

QString megabytes(zip_uint64_t bytes) { return QString::number(bytes >> 20) + QStringLiteral(" MB"); }

class PartReader {
 public:
  explicit PartReader(zip_t* archive) : archive_(archive) {}

  // The whole part; nothing when the archive lacks it or it cannot be read (error says why then).
  std::optional<QByteArray> read(const QString& name, QString& error) {
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, utf8.constData(), 0, &st) != 0) return std::nullopt;
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartBytes) {
      error = tooLarge(name);
      return std::nullopt;
    }
    zip_file_t* f = zip_fopen(archive_, utf8.constData(), 0);
    if (!f) {
      error = name + QStringLiteral(" cannot be read: ") + QString::fromUtf8(zip_strerror(archive_));
      return std::nullopt;
    }
    QByteArray data;
    constexpr zip_uint64_t kBlock = 1u << 16;
    for (;;) {
      const auto had = static_cast<zip_uint64_t>(data.size());
      if (had > kMaxPartBytes || total_ + had > kMaxWorkbookBytes) {
        zip_fclose(f);
        error = tooLarge(name);
        return std::nullopt;
      }
      data.resize(static_cast<qsizetype>(had + kBlock));
      const zip_int64_t got = zip_fread(f, data.data() + had, kBlock);
      if (got < 0) {
        error = name + QStringLiteral(" cannot be read: ") + QString::fromUtf8(zip_file_strerror(f));
        zip_fclose(f);
        return std::nullopt;
      }
      data.resize(static_cast<qsizetype>(had + static_cast<zip_uint64_t>(got)));
      if (got == 0) break;
    }
    zip_fclose(f);
    total_ += static_cast<zip_uint64_t>(data.size());
    return data;
  }

 private:
  static QString tooLarge(const QString& name) {
    return name + QStringLiteral(" is too large (a workbook part may hold at most ") +
           megabytes(kMaxPartBytes) + QStringLiteral(", a workbook ") + megabytes(kMaxWorkbookBytes) + u')';
  }

  zip_t* archive_;
  zip_uint64_t total_ = 0;
};

// Text of a shared-string or inline-string item: the <t> runs, concatenated.
QString readStringItem(QXmlStreamReader& xml) {
  const QStringView end = xml.name();
  const QString endName = end.toString();
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"t") {
      text += xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == u"rPh") {
      xml.skipCurrentElement();  // phonetic hints are not part of the value
    } else if (xml.isEndElement() && xml.name() == endName) {
      break;
    }
  }
  return text;
}

bool readSharedStrings(PartReader& parts, QStringList& strings, QString& error) {
  const auto data = parts.read(QStringLiteral("xl/sharedStrings.xml"), error);
  if (!data) return error.isEmpty();  // a workbook without text cells has none
  QXmlStreamReader xml(*data);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"si") strings << readStringItem(xml);
  }
  if (xml.hasError()) {
    error = QStringLiteral("sharedStrings.xml: ") + xml.errorString();
    return false;
  }
  return true;
}

// Sheet names and their part paths, in workbook order.
bool readSheetList(PartReader& parts, std::vector<std::pair<QString, QString>>& sheets, QString& error) {
  const auto rels = parts.read(QStringLiteral("xl/_rels/workbook.xml.rels"), error);
  const auto book = rels ? parts.read(QStringLiteral("xl/workbook.xml"), error) : std::nullopt;
  if (!rels || !book) {
    if (error.isEmpty())
      error = QStringLiteral("not a workbook: workbook.xml or its relationships are missing");
    return false;
  }
  QHash<QString, QString> targets;
  QXmlStreamReader r(*rels);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == u"Relationship") {
      QString target = r.attributes().value(QLatin1String("Target")).toString();
      if (target.startsWith(u'/')) {
        target = target.mid(1);
      } else {
        target = QStringLiteral("xl/") + target;
      }
      targets.insert(r.attributes().value(QLatin1String("Id")).toString(), QDir::cleanPath(target));
    }
  }
  QXmlStreamReader b(*book);
  while (!b.atEnd()) {
    b.readNext();
    if (b.isStartElement() && b.name() == u"sheet") {
      QString id;
      for (const QXmlStreamAttribute& a : b.attributes()) {
        if (a.name() == u"id" && a.namespaceUri().toString().contains(u"relationships"))
          id = a.value().toString();
      }
      const QString target = targets.value(id);
      if (target.isEmpty()) {
        error = QStringLiteral("workbook.xml names a sheet without a part");
        return false;
      }
      sheets.emplace_back(b.attributes().value(QLatin1String("name")).toString(), target);
    }
  }
  if (r.hasError() || b.hasError()) {
    error = QStringLiteral("workbook.xml: ") + (r.hasError() ? r.errorString() : b.errorString());
    return false;
  }
  return true;
}

bool readSheet(const QByteArray& data, const QStringList& shared, Worksheet& sheet, QString& error) {
  QXmlStreamReader xml(data);
  int nextRow = 0;
  int nextColumn = 1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"row") {
      const auto r = xml.attributes().value(QLatin1String("r"));
      bool ok = true;
      nextRow = r.isEmpty() ? nextRow + 1 : r.toInt(&ok);
      if (!ok || nextRow < 1 || nextRow > kMaxRows) {
        error = QStringLiteral("row number out of range: ") +
                (r.isEmpty() ? QString::number(nextRow) : r.toString());
        return false;
      }
      nextColumn = 1;
    } else if (xml.name() == u"c") {
      int row = nextRow;
      int column = nextColumn;
      if (const auto ref = xml.attributes().value(QLatin1String("r")); !ref.isEmpty()) {
        const auto at = parseCellReference(ref);
        if (!at) {
          error = QStringLiteral("bad cell reference ") + ref.toString();
          return false;
        }
        row = at->first;
        column = at->second;
      }
      nextColumn = column + 1;
      if (row < 1) {
        error = QStringLiteral("a cell outside any row");
        return false;
      }
      const QString type = xml.attributes().value(QLatin1String("t")).toString();
      QString raw;
      QString inlineText;
      bool hasInline = false;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"v") {
          raw = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"is") {
          inlineText = readStringItem(xml);
          hasInline = true;
        } else if (xml.isStartElement()) {
          xml.skipCurrentElement();  // formulas and extensions
        } else if (xml.isEndElement() && xml.name() == u"c") {
          break;
        }
      }
      QVariant value;
      if (type == u"s") {
        bool ok = false;
        const int index = raw.toInt(&ok);
        if (!ok || index < 0 || index >= shared.size()) {
          error = QStringLiteral("shared string index out of range");
          return false;
        }
        value = shared[index];
      } else if (type == u"inlineStr") {
        value = hasInline ? inlineText : QString();
      } else if (type == u"str" || type == u"e") {
        value = raw;
      } else if (type == u"b") {
        value = raw.trimmed() == u"1";
      } else if (!raw.isEmpty()) {
        bool ok = false;
        const double d = raw.toDouble(&ok);
        value = ok ? QVariant(d) : QVariant(raw);
      }
      sheet.setCell(row, column, value);
    }
  }
  if (xml.hasError()) {
    error = xml.errorString();
    return false;
  }
  return true;
}

}  // namespace

namespace {

std::optional<Workbook> readArchive(zip_t* opened, QString* error) {
  ZipHandle archive(opened);
  QString why;
  auto fail = [&](const QString& reason) -> std::optional<Workbook> {
    if (error) *error = reason;
    return std::nullopt;
  };
  PartReader parts(archive.get());
  QStringList shared;
  if (!readSharedStrings(parts, shared, why)) return fail(why);
  std::vector<std::pair<QString, QString>> list;
  if (!readSheetList(parts, list, why)) return fail(why);
  Workbook book;
  for (const auto& [name, part] : list) {
    const auto data = parts.read(part, why);
    if (!data) return fail(why.isEmpty() ? QStringLiteral("missing sheet part ") + part : why);
    Worksheet sheet(name);
    if (!readSheet(*data, shared, sheet, why)) return fail(part + QStringLiteral(": ") + why);
    book.sheets.push_back(std::move(sheet));
  }
  return book;
}

}  // namespace

std::optional<Workbook> readXlsx(const QString& path, QString* error) {
  // A workbook of the work folder is read from the folder checked at the start only.
  const std::optional<QString> readable = base::readablePath(path, error);
  if (!readable) return std::nullopt;
  int zerr = 0;
  zip_t* archive = zip_open(QFile::encodeName(*readable).constData(), ZIP_RDONLY, &zerr);
  if (!archive) {
    if (error) *error = QStringLiteral("cannot open ") + path + QStringLiteral(" as a workbook");
    return std::nullopt;
  }
  return readArchive(archive, error);
}

std::optional<Workbook> readXlsxData(const QByteArray& bytes, QString* error) {
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* source =
      zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &zerr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zerr) : nullptr;
  zip_error_fini(&zerr);
  if (!archive) {
    if (source) zip_source_free(source);
    if (error) *error = QStringLiteral("not a workbook");
    return std::nullopt;
  }
  return readArchive(archive, error);
}

// ---------------------------------------------------------------------------------------------
// Writing

bool writeXlsx(const QString& path, const Workbook& workbook, QString* error, base::FileMode mode) {
  const QFileInfo target(path);
  const QString temp =
      target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
  QFile::remove(temp);
  auto fail = [&](const QString& reason) {
    QFile::remove(temp);
    if (error) *error = reason;
    return false;
  };

  const QByteArray tempName = QFile::encodeName(temp);
  lxw_workbook* book = workbook_new(tempName.constData());
  if (!book) return fail(QStringLiteral("cannot create ") + temp);
  std::vector<Worksheet> sheets = workbook.sheets;
  if (sheets.empty()) sheets.emplace_back();
  for (const Worksheet& s : sheets) {
    const QByteArray name = s.name().toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
    if (!ws) {
      workbook_close(book);
      return fail(QStringLiteral("bad sheet name ") + s.name());
    }
    for (const auto& [at, value] : s.cells()) {
      const auto row = static_cast<lxw_row_t>(at.first - 1);
      const auto col = static_cast<lxw_col_t>(at.second - 1);
      lxw_error e = LXW_NO_ERROR;
      if (value.typeId() == QMetaType::Bool) {
        e = worksheet_write_boolean(ws, row, col, value.toBool() ? 1 : 0, nullptr);
      } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                 value.typeId() == QMetaType::LongLong) {
        e = worksheet_write_number(ws, row, col, value.toDouble(), nullptr);
      } else {
        e = worksheet_write_string(ws, row, col, value.toString().toUtf8().constData(), nullptr);
      }
      if (e != LXW_NO_ERROR) {
        workbook_close(book);
        return fail(QString::fromUtf8(lxw_strerror(e)));
      }
    }
  }
  if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR)
    return fail(QString::fromUtf8(lxw_strerror(e)));
  // The library writes its own file unchecked by us; the workbook takes its place through the
  // checked writer, so a full disk leaves the old workbook as it was.
  QFile made(temp);
  if (!made.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + temp);
  const QByteArray bytes = made.readAll();
  made.close();
  QFile::remove(temp);
  QString writeError;
  if (!base::writeWholeFile(path, bytes, mode, &writeError)) return fail(writeError);
  return true;
}

}  // namespace platform::sheet
