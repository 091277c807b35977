#include "payroll/filenames.h"

#include "base/cutnotes.h"
#include "base/spelling.h"
#include "platform/qbsdk/report.h"
#include "shell/gatheringwarnings.h"

#include <algorithm>
#include <array>

namespace payroll {

PayrollFileNameMap PayrollFileNames;

namespace {

bool separator(QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

bool fitsPayrollFile(QStringView text) {
  for (const QChar c : text) {
    if (separator(c)) return false;
  }
  // A soft hyphen is a letter of the file's code page, but shows nothing: it is left out, as every
  // output leaves it out, and told.
  return base::holds(base::Charset::Windows1252, text) && !base::holdsInvisibleMark(text);
}

bool isPlainFileText(QByteArrayView utf8) {
  // Every cell of a large report passes here: a table answers for each byte at once.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x80; ++c) table[static_cast<std::size_t>(c)] = c != '\t' && c != '\r' && c != '\n';
    return table;
  }();
  for (const char c : utf8) {
    if (!kPlain[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

QString payrollFileSpelling(QStringView text) {
  QString blanked = text.toString();
  for (QChar& c : blanked) {
    if (separator(c)) c = u' ';
  }
  return base::plainSpelling(blanked, base::Charset::Windows1252);
}

void FileNameKind::reserve(const QString& name) { taken_.insert(name.toCaseFolded()); }

QString FileNameKind::written(const QString& name) {
  if (fitsPayrollFile(name)) return name;
  if (const auto it = byName_.constFind(name); it != byName_.cend()) return it.value();
  const QString base = payrollFileSpelling(name);
  QString spelling = base;
  for (int n = 2; spelling.isEmpty() || taken_.contains(spelling.toCaseFolded()); ++n) {
    spelling = base + QStringLiteral(" #") + QString::number(n);
  }
  taken_.insert(spelling.toCaseFolded());
  byName_.insert(name, spelling);
  byWritten_.insert(spelling, name);
  changed_.append({name, spelling});
  return spelling;
}

QString FileNameKind::original(const QString& text) const {
  if (byWritten_.isEmpty()) return text;
  return byWritten_.value(text, text);
}

void FileNameKind::clear() {
  taken_.clear();
  byName_.clear();
  byWritten_.clear();
  changed_.clear();
}

namespace {

// Calls heading(text) for each item heading and name(UTF-8 bytes) for each value of the name
// columns, until one returns false; returns whether it went through them all.
template <typename Heading, typename Name>
bool forEachFileName(const platform::qbsdk::ReportRet& report, std::initializer_list<int> nameColumns,
                     Heading heading, Name name) {
  namespace qb = platform::qbsdk;
  const int rows = report.rowCount();
  for (int i = 0; i < rows; ++i) {
    const qb::ReportRow row = report.rowAt(i);
    if (row.kind() == qb::kTextRow) {
      if (!heading(row.textValue().getValue())) return false;
      continue;
    }
    if (row.kind() != qb::kDataRow) continue;
    const int count = row.colDataCount();
    for (int j = 0; j < count; ++j) {
      const qb::ColData datum = row.colDataAt(j);
      const qb::IntHolder id = datum.colId();
      if (!id.isSet() ||
          std::find(nameColumns.begin(), nameColumns.end(), id.getValue()) == nameColumns.end())
        continue;
      if (const auto value = datum.utf8Value(); value && !name(*value)) return false;
    }
  }
  return true;
}

}  // namespace

void reservePayrollFileNames(const platform::qbsdk::ReportRet& report,
                             std::initializer_list<int> nameColumns) {
  PayrollFileNames.clear();
  if (!report.hasReportData() || !report.hasRowList()) return;
  if (forEachFileName(report, nameColumns, fitsPayrollFile, isPlainFileText)) return;
  forEachFileName(
      report, nameColumns,
      [](const QString& heading) {
        PayrollFileNames.items.reserve(heading);
        return true;
      },
      [](QByteArrayView name) {
        PayrollFileNames.employees.reserve(QString::fromUtf8(name));
        return true;
      });
}

void notePayrollFileNames() {
  const auto note = [](const FileNameKind& kind, const shell::NoteKind& what) {
    // Quoted as the outputs quote a name they write otherwise, a mark that shows nothing by its code.
    for (const auto& [name, written] : kind.changed())
      shell::noteChanged(what, base::writtenAsNote(name, written));
  };
  note(PayrollFileNames.employees,
       {QStringLiteral(
            "employee name was written to payroll.txt in another spelling (the wages stay with it)"),
        QStringLiteral("employee names were written to payroll.txt in another spelling "
                       "(their wages stay with them)")});
  note(PayrollFileNames.items,
       {QStringLiteral(
            "payroll item name was written to payroll.txt in another spelling (its lines stay with it)"),
        QStringLiteral("payroll item names were written to payroll.txt in another spelling (their lines stay "
                       "with them)")});
}

}  // namespace payroll
