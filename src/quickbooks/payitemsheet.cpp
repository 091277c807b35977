#include "quickbooks/payitemsheet.h"

#include "base/format.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/wait.h"
#include "platform/desktop/programsettings.h"
#include "platform/spreadsheet/datasource.h"
#include "quickbooks/payitems.h"
#include "shell/selection.h"
#include "shell/settings.h"

#include <QtCore/QDir>
#include <map>

namespace quickbooks {

QString ExcelOK;

namespace {

namespace ss = platform::spreadsheet;

class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the workbook the program's version reads and gives its active sheet (a program older than
// version 8 is handed over itself, which stands for its active sheet too).
ss::Sheet& openPayItemsWorkbook(ss::SpreadsheetProgram& program) {
  program.openWorkbook(shell::WorkDir + payItemsWorkbookName(program.version()));
  return program.activeSheet();
}

// Closes the workbook saving it and quits the program, each step's failure ignored.
void closeAndQuit(ss::SpreadsheetProgram* program) {
  if (!program) return;
  try {
    program->closeActiveWorkbook(true);
  } catch (const std::exception&) {
    // The items were read before; the spreadsheet program may already have closed it.
  }
  try {
    program->quit();
  } catch (const std::exception&) {
    // The program may already have gone; nothing of ours is in it.
  }
}

// A cell as the platform's text conversion writes it.
QString cellText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
      return QString::number(value.toDouble(), 'g', 15);
    default:
      return value.toString();
  }
}

base::Currency cellMoney(const QVariant& value, int row) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return base::Currency();
    case QMetaType::Bool:
      return base::Currency::fromDollars(value.toBool() ? -1 : 0);
    case QMetaType::Double:
      return base::Currency::fromDouble(value.toDouble());
    default:
      break;
  }
  const QString text = value.toString();
  if (base::trim(text).isEmpty())
    throw SheetError("The rate of row " + std::to_string(row) + " is empty text.");
  const std::optional<base::Currency> money = base::Currency::parse(text);
  if (!money) throw SheetError("The rate of row " + std::to_string(row) + " is not a number.");
  return *money;
}

std::int16_t count16(int n) {
  if (n > 32767) throw SheetError("The sheet's used range is too large.");
  return static_cast<std::int16_t>(n);
}

}  // namespace

QString payItemsWorkbookName(const QString& version) {
  return base::leadingValue(version) > 10 ? QStringLiteral("PayItems.xlsx") : QStringLiteral("PayItems.xls");
}

void GetPayItemsViaExcel() {
  ExcelOK = QStringLiteral("N");
  if (shell::UseExcelSource == u"N") return;
  base::setWaitCursor();
  std::unique_ptr<ss::SpreadsheetProgram> excel;
  try {
    excel = ss::createSpreadsheetProgram();
    ss::Sheet& sheet = openPayItemsWorkbook(*excel);
    std::unique_ptr<ss::RunningInstanceFinder> finder = ss::createRunningInstanceFinder();
    std::unique_ptr<ss::RunningInstance> instance = finder->getAnyInstance();
    std::unique_ptr<ss::PayrollDataModule> module =
        instance->getModule(QStringLiteral("ExcelDataSourceCommon.PayrollData"));
    // The add-in's own setting only picks the query it runs; the workbook read below says whether
    // the items came.
    (void)platform::desktop::saveProgramSetting(ss::queryTypeApplication(), ss::queryTypeSection(),
                                                ss::queryTypeKey(), ss::payrollItemsQuery());
    module->getPayrollData(sheet, QStringLiteral("1-1-2007"), QStringLiteral("1-1-2007"));
  } catch (const std::exception&) {
    closeAndQuit(excel.get());
    return;
  }
  closeAndQuit(excel.get());
  excel.reset();
  ReadPayItemsWorkbook();
}

void ReadPayItemsWorkbook() {
  std::unique_ptr<ss::SpreadsheetProgram> excel;
  try {
    BeginPayItemLoad();
    excel = ss::createSpreadsheetProgram();
    ss::Sheet& sheet = openPayItemsWorkbook(*excel);
    const std::int16_t rows = count16(sheet.usedRowCount());
    const std::int16_t columns = count16(sheet.usedColumnCount());

    std::map<QString, int> at;  // title -> column; 0 when missing, which no cell has
    int localityColumn = 0;
    static const QStringList kTitles = {QStringLiteral("Name"),         QStringLiteral("Type"),
                                        QStringLiteral("Rate"),         QStringLiteral("Limit"),
                                        QStringLiteral("Jurisdiction"), QStringLiteral("Tax Tracking"),
                                        QStringLiteral("Tax ID"),       QStringLiteral("Active")};
    for (int c = 1; c <= columns; ++c) {
      const QString title = base::trim(cellText(sheet.cell(1, c)));
      if (!kTitles.contains(title)) continue;
      at[title] = c;
      if (title == u"Jurisdiction") localityColumn = 1;
    }
    if (!at.contains(QStringLiteral("Name"))) {
      closeAndQuit(excel.get());
      shell::ContinueFlag = QStringLiteral("Y");
      return;
    }

    auto text = [&](int row, const char16_t* title) {
      return base::trim(cellText(sheet.cell(row, at[QString::fromUtf16(title)])));
    };
    for (int row = 2; row <= rows; ++row) {
      PayItemRecord r;
      r.name = text(row, u"Name");
      r.type = text(row, u"Type");
      r.amount =
          base::trim(base::currencyText(cellMoney(sheet.cell(row, at[QStringLiteral("Rate")]), row) * 100));
      r.limit = text(row, u"Limit");
      r.jurisdiction = text(row, u"Jurisdiction");
      r.locality = base::trim(cellText(sheet.cell(row, localityColumn)));
      r.tracking = text(row, u"Tax Tracking");
      r.accountId = text(row, u"Tax ID");
      r.active = text(row, u"Active");
      StorePayItem(r, PayItemSource::Workbook);
    }
    ExcelOK = QStringLiteral("Y");
    closeAndQuit(excel.get());
    EndPayItemLoad();
  } catch (const std::exception&) {
    shell::ContinueFlag = QStringLiteral("N");
    ExcelOK = QStringLiteral("N");
    closeAndQuit(excel.get());
  }
}

void resetPayItemSheetState() { ExcelOK.clear(); }

}  // namespace quickbooks
