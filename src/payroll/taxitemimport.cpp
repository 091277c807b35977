#include "payroll/taxitemimport.h"

#include "base/msgport.h"
#include "base/wait.h"
#include "payroll/itemclass.h"
#include "payroll/progress.h"
#include "payroll/runerror.h"
#include "payroll/textfile.h"
#include "payroll/totals.h"
#include "shell/programwindow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtCore/QSet>
#include <array>
#include <optional>

namespace payroll {

TaxItemLine splitTaxItemLine(const QString& line, TaxItemLayout layout) {
  const bool form943 = layout == TaxItemLayout::Form943;
  const int last = form943 ? 9 : 8;  // the Amount
  std::array<QStringView, 10> cell;
  qsizetype start = 0;
  for (int k = 0; k <= last; ++k) {
    const qsizetype tab = line.indexOf(u'\t', start);
    if (tab < 0) {
      throw RunError(errnum::kInvalidCall,
                     QStringLiteral("Invalid procedure call or argument: cell %1 of \"%2\" has no TAB after it").arg(k).arg(line));
    }
    cell[static_cast<std::size_t>(k)] = QStringView(line).sliced(start, tab - start);
    start = tab + 1;
  }
  const auto amount = [&](int k) {
    const QStringView text = cell[static_cast<std::size_t>(k)];
    return text.isEmpty() ? base::Currency() : amountOf(text.toString());
  };
  const int first = form943 ? 6 : 5;  // Income Subject To Tax
  return TaxItemLine{cell[0].toString(), cell[1].toString(),  cell[2].toString(),  cell[form943 ? 5 : 4].toString(),
                     amount(first),      amount(first + 1),   amount(first + 2),   amount(first + 3)};
}

LineBlock lineBlockFor(shell::ReportCode code, const QString& w2Tracking) {
  switch (code) {
    case 26: return LineBlock::Nys1;
    case 27:
    case 32:
    case 33:
    case 34:
    case 36:
    case 37:
    case 47:
    case 48: return LineBlock::StateWithholding;
    case 30: return LineBlock::MonthlyWages;
    case 10: return LineBlock::Nys45;
    case 20:
    case 21:
    case 50: return LineBlock::Federal;
    case 23: return LineBlock::De88;
    case 25:
    case 51:
      if (w2Tracking == u"FUTA") return LineBlock::Futa;
      return LineBlock::EmployeeRow;
    default: return LineBlock::EmployeeRow;
  }
}

base::Currency roundedToDollar(base::Currency amount) {
  const std::int64_t raw = amount.raw();
  const std::int64_t magnitude = (raw < 0 ? -raw : raw) + base::Currency::kScale / 2;
  const std::int64_t dollars = magnitude / base::Currency::kScale;
  return base::Currency::fromDollars(raw < 0 ? -dollars : dollars);
}

namespace {

using base::Currency;

// The reports whose page builder or figure step runs at the end of the import, registered by the
// module that owns the report: CreateC4Pages (13), CreateC3Page (12), CreateUA1017Pages (8),
// CreateUITR1APages (3), CalcFLUCT6 (4), CalcILUI340 (6), CalcDETForm1 (28), Create1700HI (30),
// CalcPAUC2A (29), CalcWageTotals (7), CalcAZUC018 (22), CalcDE88 (23), CalcNYS1 (26),
// CalcAlaska1004 (35), CalcUI101Totals (42), CalcILW3Details (48), and the FUTA detail dialog's
// "A. Amt Paid to State" from AmountPaidToState (25, 51).
bool hasImportEndStep(shell::ReportCode code) {
  switch (code) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 12:
    case 13:
    case 22:
    case 23:
    case 25:
    case 26:
    case 28:
    case 29:
    case 30:
    case 35:
    case 42:
    case 48:
    case 51: return true;
    default: return false;
  }
}

void runImportEndStep(shell::ReportCode code) {
  if (code == 21) {
    // The "943 Details" frame: the employees paid in March, and the boxes the user fills afresh.
    shell::setMainWindowBoxText(QStringLiteral("Text70"), QString::number(EmployeeCount941));
    for (const char* box : {"Text71", "Text74", "Text33", "Text34"}) {
      shell::setMainWindowBoxText(QString::fromLatin1(box), QString());
    }
  } else if (hasImportEndStep(code)) {
    shell::runReportHook(code, shell::ReportHook::ImportEnd);
  }
}

// "To Nearest Dollar": the employees' wage columns in whole dollars; the payroll totals keep cents.
void roundWagesToDollars() {
  platform::workdb::Recordset& rows = shell::HoursWagesRs;
  rows.setIndex(QStringLiteral("EmpName"));  // on the first row, or at the end of an empty table
  while (!rows.eof()) {
    rows.edit();
    for (const char* column : {"EmpYTDWages", "EmpTotalWages", "EmpTaxable"}) {
      platform::workdb::Field field = rows[QString::fromLatin1(column)];
      const Currency value = field.toCurrency();
      if (!value.isZero()) field = roundedToDollar(value);
    }
    rows.update();
    rows.moveNext();
  }
}

class TaxItemImport {
 public:
  explicit TaxItemImport(shell::ReportCode code) : code_(code), layout_(taxItemLayoutFor(code)) {}

  void take(const QString& text) {
    const TaxItemLine line = splitTaxItemLine(text, layout_);
    if (!line.itemName.isEmpty()) {
      heading(line.itemName);
      return;
    }
    if (skipLines_) return;
    switch (lineBlockFor(code_, item_.w2Tracking)) {
      case LineBlock::Federal: federalLine(line); break;
      // The state withholding, New York, monthly-wage, FUTA, per-employee and DE-88 blocks belong to
      // the state and FUTA returns' totals and come with them.
      default: break;
    }
  }

 private:
  void heading(const QString& name) {
    platform::workdb::Recordset& items = shell::PayItemsRs;
    items.seek(name);
    if (items.noMatch()) {
      skipLines_ = true;
      return;
    }
    item_ = {items[QStringLiteral("W2Tracking")].toString(), items[QStringLiteral("State")].toString(),
             items[QStringLiteral("Locality")].toString()};
    const HeadingClass c = classifyHeading(item_);
    skipLines_ = c.skipLines;
    if (!c.skipLines) negateAmount_ = c.negateAmount;
    // Only one state's credit reduction is kept: the last employer unemployment item decides.
    if (c.creditReduction) CreditReductionState = item_.state;
  }

  void federalLine(const TaxItemLine& line) {
    const Currency liability = negateAmount_ ? -line.amount : line.amount;
    const QDate date = dateOf(line.date);
    const QString& t = item_.w2Tracking;

    if (code_ == 20) {
      const int slot = addQuarterLiability(date, shell::QuarterNumber, liability);
      if (t == u"Federal") {
        IncomeTaxWithheld += liability;
        FedTotalWages += line.subjectWages;
      } else if (t == u"SS Tax") {
        SsWages += line.wageBase;
        SsTips += line.tips;
        SsWages -= line.tips;
      } else if (t == u"Medicare") {
        MedicareWages += line.wageBase;
      } else if (t == u"Advance EIC Payment") {
        AdvanceEic += -liability;
      }
      if (slot > 62) countEmployee(line.name);
      return;
    }

    // Forms 943 and 944: a line that names no employee is the tax paid to the agency.
    platform::workdb::Recordset& employees = shell::HoursWagesRs;
    employees.seek(line.name);
    if (employees.noMatch()) {
      TotalDeposits += line.amount;
      return;
    }
    const int month = date.month();
    if (month == 3) countEmployee(line.name);
    MonthlyLiability[month] += liability;
    MonthlyLiability[13] += liability;
    if (t == u"Federal") {
      IncomeTaxWithheld += liability;
      FedTotalWages += line.subjectWages;
    } else if (t == u"SS Tax") {
      SsWages += line.wageBase;
    } else if (t == u"Medicare") {
      MedicareWages += line.wageBase;
    } else if (t == u"Advance EIC Payment") {
      AdvanceEic += -liability;
    }
    LiabilityGrid(month, date.day()) += liability;
    LiabilityGrid(month, 32) += liability;
    YearLiabilityTotal += liability;
  }

  // Each name once per import; a merged gathering goes on counting from the earlier count.
  void countEmployee(const QString& name) {
    if (month3Names_.contains(name)) return;
    if (EmployeeCount941 >= kMaxEmployees) throw EmployeeLimitExceeded();
    ++EmployeeCount941;
    month3Names_.insert(name);
  }

  shell::ReportCode code_;
  TaxItemLayout layout_;
  bool skipLines_ = true;
  bool negateAmount_ = true;
  ItemClass item_;
  QSet<QString> month3Names_;
};

void errorExit(const ErrorReport& error) {
  const QString number = error.number >= 0 ? u' ' + QString::number(error.number) : QString::number(error.number);
  base::msgBox(QStringLiteral("Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number ") + number +
                   QStringLiteral(". Try again."),
               base::Buttons::Ok, QStringLiteral("Error"));
  base::setDefaultCursor();
  shell::ContinueFlag = QStringLiteral("N");
}

}  // namespace

void GetPayrollDataTaxItemBWR() {
  AnsiLineReader in;
  std::optional<ReadingProgress<Form2>> progress;
  std::optional<platform::workdb::Transaction> writes;
  try {
    shell::HoursWagesRs.setIndex(QStringLiteral("EmpName"));
    shell::PayItemsRs.setIndex(QStringLiteral("ItemName"));
    in.open(payrollFilePath());
    const shell::ReportCode code = shell::chosenReportCode();
    if (shell::MergeFlag == u"N") ResetPayrollTotals(code);
    in.readLine();  // the column titles
    shell::ContinueFlag = QStringLiteral("Y");
    base::setWaitCursor();
    progress.emplace(in.size());
    // The rows' changes are stored together, and kept whether or not the import ends normally.
    writes.emplace(shell::WorkDb);

    TaxItemImport import(code);
    for (;;) {
      const QString line = in.readLine();
      progress->at(in.position());
      if (line.startsWith(u"TOTAL\t")) break;
      import.take(line);
    }

    if (shell::RoundToDollar == u"Y") roundWagesToDollars();
    writes->commit();
    writes.reset();
    in.close();
    shell::RoundToDollar = QStringLiteral("N");
    runImportEndStep(code);
    progress->finish();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    if (writes) {
      try {
        writes->commit();
      } catch (...) {
        // The failure being reported is the one the user needs to see.
      }
      writes.reset();
    }
    in.close();
    progress.reset();
    try {
      std::rethrow_exception(failure);
    } catch (const EmployeeLimitExceeded& full) {
      base::msgBox(full.description());
      errorExit({0, full.description()});
    } catch (...) {
      errorExit(errorOf(failure));
    }
  }
}

}  // namespace payroll
