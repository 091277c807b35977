#include "payroll/transactionfile.h"

#include "base/msgport.h"
#include "base/wait.h"
#include "payroll/filenames.h"
#include "payroll/runerror.h"
#include "payroll/taxitemfile.h"
#include "payroll/textfile.h"
#include "platform/qbsdk/response.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"

#include <array>

namespace payroll {
namespace qb = platform::qbsdk;

namespace {

const std::array<const char16_t*, txn::kFieldCount> kTitles = {
    u"Trans #",   u"Type",    u"Date",         u"Num",
    u"Name",      u"Memo",    u"Payroll Item", u"Income Subject To Tax",
    u"Wage Base", u"Account", u"Clr",          u"Split",
    u"Amount",    u"Balance", u"Sales Price",  u"Paid Thru"};

// The field a report column id goes to; 0 for an id the file does not carry.
int fieldOfColumn(int id) {
  switch (id) {
    case 2:
      return txn::kTransNumber;
    case 3:
      return txn::kType;
    case 4:
      return txn::kDate;
    case 5:
      return txn::kNum;
    case 6:
      return txn::kName;
    case 7:
      return txn::kWageBase;
    case 8:
      return txn::kIncome;
    case 9:
      return txn::kAmount;
    case 10:
      return txn::kSalesPrice;
    case 11:
      return 16;
    default:
      return 0;
  }
}

void writeFile(AnsiTextWriter& out) {
  out.open(payrollFilePath());
  out.writeLine(transactionHeaderLine());
  const qb::ReportRet* report = &payrollDetailReport();
  reservePayrollFileNames(*report, {6});
  QString heading;
  std::array<QString, txn::kFieldCount + 1> cells;
  QString line;
  if (report->hasReportData() && report->hasRowList()) {
    const int rows = report->rowCount();
    for (int i = 0; i < rows; ++i) {
      const qb::ReportRow row = report->rowAt(i);
      if (row.kind() == qb::kTextRow) {
        heading = row.textValue().getValue();
        continue;
      }
      if (row.kind() != qb::kDataRow) continue;
      for (QString& c : cells) c.clear();
      cells[txn::kPayrollItem] = PayrollFileNames.items.written(heading);
      forEachColumn(row, [&cells](int id, const QString& value) {
        const int field = fieldOfColumn(id);
        if (field == txn::kName) {
          cells[static_cast<std::size_t>(field)] = PayrollFileNames.employees.written(value);
        } else if (field) {
          cells[static_cast<std::size_t>(field)] = fileCellText(value);
        }
      });
      line.clear();
      for (int f = 1; f <= txn::kFieldCount; ++f) {
        line += u'\t';
        line += cells[static_cast<std::size_t>(f)];
      }
      out.writeLine(line);
    }
  }
  out.close();
  shell::releaseQbAnswer();
  notePayrollFileNames();
}

}  // namespace

QString transactionHeaderLine() {
  QString line;
  for (const char16_t* title : kTitles) line += u'\t' + QString::fromUtf16(title);
  return line;
}

bool isTransactionHeader(const QString& line) {
  for (std::size_t i = 0; i < kTitles.size(); ++i) {
    const QString title = QString::fromUtf16(kTitles[i]);
    QString cell = u'\t' + title;
    if (i + 1 < kTitles.size()) cell += u'\t';
    if (!line.contains(cell)) return false;
  }
  return true;
}

QStringList transactionFields(const QString& line) {
  QStringList fields = line.split(u'\t');
  if (fields.size() <= txn::kFieldCount) {
    throw RunError(errnum::kInvalidCall, QStringLiteral("A line of payroll.txt has %1 cells, not %2: \"%3\"")
                                             .arg(fields.size() - 1)
                                             .arg(txn::kFieldCount)
                                             .arg(line.left(80)));
  }
  if (fields.size() > txn::kFieldCount + 1) {
    QStringList rest = fields.mid(txn::kFieldCount);
    fields.erase(fields.begin() + txn::kFieldCount, fields.end());
    fields << rest.join(u'\t');
  }
  // Names the file could not hold as they stand are taken back to the real ones.
  fields[txn::kName] = PayrollFileNames.employees.original(fields[txn::kName]);
  fields[txn::kPayrollItem] = PayrollFileNames.items.original(fields[txn::kPayrollItem]);
  return fields;
}

void CreatePayrollTxtFile() {
  AnsiTextWriter out;
  try {
    writeFile(out);
  } catch (...) {
    out.closeQuietly();
    base::setDefaultCursor();
    shell::stopOnFailure(u"CreatePayrollTxtFile");
  }
}

}  // namespace payroll
