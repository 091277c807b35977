#include "payroll/caquarterwages.h"

#include "base/msgport.h"
#include "base/wait.h"
#include "payroll/employeerows.h"
#include "payroll/progress.h"
#include "payroll/runerror.h"
#include "payroll/suiadjustment.h"
#include "payroll/taxitemfile.h"
#include "payroll/textfile.h"
#include "payroll/totals.h"
#include "payroll/transactionfile.h"
#include "platform/workdb/workdb.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"

#include <optional>

namespace payroll {
namespace {

using namespace Qt::StringLiterals;

Currency cellAmount(const QString& text) { return text.isEmpty() ? Currency() : amountOf(text); }

class QuarterReader {
 public:
  explicit QuarterReader(const PayrollItemNames& items) : items_(items) {}

  void take(const QString& line) {
    const QStringList f = transactionFields(line);
    const Currency income = cellAmount(f[txn::kIncome]);
    const Currency base = cellAmount(f[txn::kWageBase]);
    const Currency amount = cellAmount(f[txn::kAmount]);
    EmployeeRows::Row* row = rows_.find(f[txn::kName]);
    if (!row) return;
    const QString& item = f[txn::kPayrollItem];
    if (!taken(item)) return;

    // The line is applied to a copy, so a failing step leaves the row as the lines before left it.
    EmployeeRows::Row next = *row;
    const QDate date = dateOf(f[txn::kDate]);
    const auto rate = [&f] { return cellAmount(f[txn::kSalesPrice]); };
    if (sameItem(item, items_.caSui)) {
      next.setOn(u"SUI"_s);
      next.setOn(u"SWH"_s);
      if (sui_.counts(f[txn::kType], f[txn::kTransNumber])) {
        next.add(u"GrossWages"_s, income);
        next.add(u"EmpYTDWages"_s, base);
        if (const Currency r = rate(); r > Currency()) uiRate_ = r;
      }
    } else if (sameItem(item, items_.caEtt)) {
      // Marks the month and the wage plan only.
    } else if (sameItem(item, items_.caSdi)) {
      next.setOn(u"SDI"_s);
      next.setOn(u"SWH"_s);
      next.add(u"EmpTotalWages"_s, base);
      const Currency r = rate();
      diRate_ = r < Currency() ? -r : r;
      if (shell::SelectedYear == 2000 && quarterOf(date) != 1) diWages2_ += base;
    } else if (sameItem(item, items_.caWithholding)) {
      next.setOn(u"SWH"_s);
      next.add(u"AdjGrossWages"_s, base);
      next.add(u"PITWithheld"_s, -amount);
    }
    const int month = monthOfQuarter(date, shell::QuarterNumber);
    next.setOn(month == 1 ? u"Month1"_s : month == 2 ? u"Month2"_s : u"Month3"_s);
    next.setDate(u"S"_s);
    *row = std::move(next);
    found_ = true;
    // The process-wide values follow only complete lines.
    if (uiRate_) CaUiRate = *uiRate_;
    if (diRate_) CaDiRate = *diRate_;
    CaDiWages2 += diWages2_;
    uiRate_.reset();
    diRate_.reset();
    diWages2_ = Currency();
  }

  void store() { rows_.store(); }
  bool found() const { return found_; }

 private:
  bool taken(const QString& item) const {
    if (sameItem(item, items_.caWithholding) || sameItem(item, items_.caSui) ||
        sameItem(item, items_.caEtt) || sameItem(item, items_.caSdi)) {
      return true;
    }
    if (De7ItemsChecked != u"Y") return false;
    for (const QString& name : items_.payItemNames) {
      if (sameItem(item, name)) return true;
    }
    return false;
  }

  const PayrollItemNames& items_;
  EmployeeRows rows_;
  SuiLineRule sui_;
  bool found_ = false;
  std::optional<Currency> uiRate_, diRate_;
  Currency diWages2_;
};

}  // namespace

void GetPayrollDataBwr(const PayrollItemNames& items) {
  shell::HoursWagesRs.setIndex(u"EmpName"_s);
  shell::ContinueFlag = u"Y"_s;
  base::setWaitCursor();
  shell::PayrollFound = u"N"_s;
  AnsiLineReader in;
  std::optional<ReadingProgress<Form2BWR>> progress;
  std::optional<platform::workdb::Transaction> writes;
  QuarterReader reader(items);
  try {
    in.open(payrollFilePath());
    progress.emplace(in.size());
    if (in.atEnd() || !isTransactionHeader(in.readLine())) {
      throw RunError(errnum::kInvalidCall, u"payroll.txt is not in the transaction layout."_s);
    }
    writes.emplace(shell::WorkDb);
    while (!in.atEnd()) {
      const QString line = in.readLine();
      progress->at(in.position());
      reader.take(line);
      if (reader.found()) shell::PayrollFound = u"Y"_s;
    }
    reader.store();
    writes->commit();
    in.close();
  } catch (...) {
    if (writes) {
      // The rows keep what the complete lines before the failure added.
      try {
        reader.store();
        writes->commit();
      } catch (...) {
        // The failure being handled is the one reported; the rows keep what was stored before it.
      }
      writes.reset();
    }
    in.close();
    progress.reset();
    if (!shell::tellKnownFailure(std::current_exception()))
      base::msgBox(u"Error in GetPayrollDataBwr. Try Again."_s, base::Buttons::Ok, u"Link Error"_s);
    shell::ContinueFlag = u"N"_s;
  }
}

}  // namespace payroll
