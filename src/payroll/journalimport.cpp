#include "payroll/journalimport.h"

#include "base/msgport.h"
#include "base/spelling.h"
#include "base/text.h"
#include "base/wait.h"
#include "payroll/progress.h"
#include "payroll/runerror.h"
#include "payroll/taxitemfile.h"
#include "payroll/textfile.h"
#include "payroll/transactionfile.h"
#include "platform/workdb/workdb.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtCore/QHash>
#include <optional>

namespace payroll {
namespace {

using namespace Qt::StringLiterals;

// The employee a line names, as the journal shows it.
struct JournalEmployee {
  QVariant name;  // null when a part of the name is null
  QVariant ss;
};

// The employees of HoursWages by the name a line gives, looked up once per name.
class EmployeeLookup {
 public:
  const JournalEmployee* find(const QString& name) {
    if (const auto it = byName_.constFind(name); it != byName_.cend())
      return it->has_value() ? &**it : nullptr;
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.seek(name);
    std::optional<JournalEmployee> found;
    if (!rs.noMatch()) {
      const auto last = rs[u"EmpLastName"_s], first = rs[u"EmpFirstName"_s], middle = rs[u"EmpMiddle"_s];
      JournalEmployee e;
      if (!last.isNull() && !first.isNull() && !middle.isNull()) {
        // The middle name as its initial in its own letters, as the journal has always shown it; the
        // blank of a row without one stays.
        const QString initial = base::typedInitial(middle.toString());
        e.name = QString(last.toString() + u", " + first.toString() + u' ' +
                         (initial.isEmpty() ? middle.toString() : initial));
      }
      e.ss = rs[u"EmpSS"_s].value();
      found = std::move(e);
    }
    const auto it = byName_.insert(name, std::move(found));
    return it->has_value() ? &**it : nullptr;
  }

 private:
  QHash<QString, std::optional<JournalEmployee>> byName_;
};

bool inList(const QString& item, const QStringList& names) {
  for (const QString& n : names) {
    if (sameItem(item, n)) return true;
  }
  return false;
}

// Puts the line's amount into the columns its item's class gives.
void placeAmount(platform::workdb::Recordset& rs, const PayrollItemNames& items, const QString& item,
                 base::Currency amount) {
  if (sameItem(item, items.federal)) {
    rs[u"FWH"_s] = amount;
  } else if (sameItem(item, items.ssTax)) {
    rs[u"FICA"_s] = amount;
  } else if (sameItem(item, items.medicare) || sameItem(item, items.medicareAddl)) {
    rs[u"Medicare"_s] = amount;
  } else if (sameItem(item, items.aeic)) {
    rs[u"OtherDeduct"_s] = amount;
  } else if (inList(item, items.swh)) {
    rs[u"SWH"_s] = amount;
  } else if (inList(item, items.sdi)) {
    rs[u"SDI"_s] = amount;
  } else if (sameItem(item, items.directDeposit)) {
    rs[u"Gross"_s] = base::Currency();
  } else {
    const qsizetype n = std::min(items.payItemNames.size(), items.payItemTags.size());
    for (qsizetype i = 0; i < n; ++i) {
      if (!sameItem(item, items.payItemNames[i])) continue;
      const QString& tag = items.payItemTags[i];
      if (tag.left(9) == u"Deduction") {
        rs[u"OtherDeduct"_s] = amount;
      } else if (tag.right(11) == u"NVK - Gross") {
        rs[u"Gross"_s] = amount;
      } else if (tag == u"Addition - NVK - Net") {
        rs[u"OtherDeduct"_s] = amount;
      }
    }
  }
}

void importLines(const PayrollItemNames& items) {
  AnsiLineReader in;
  in.open(payrollFilePath());
  ReadingProgress<Form2BWR> progress(in.size());
  if (in.atEnd() || !isTransactionHeader(in.readLine())) {
    throw RunError(errnum::kInvalidCall, u"payroll.txt is not in the transaction layout."_s);
  }
  shell::HoursWagesRs.setIndex(u"EmpName"_s);
  platform::workdb::Recordset& journal = shell::JournalRs;
  EmployeeLookup employees;
  // The rows are kept whether or not the import ends normally.
  platform::workdb::Transaction writes(shell::WorkDb);
  try {
    while (!in.atEnd()) {
      const QString line = in.readLine();
      progress.at(in.position());
      const QStringList f = transactionFields(line);
      const JournalEmployee* employee = employees.find(f[txn::kName]);
      if (!employee) continue;
      const QString& amountText = f[txn::kAmount];
      const base::Currency amount = amountText.isEmpty() ? base::Currency() : amountOf(amountText);
      journal.addNew();
      journal[u"Trans #"_s] = f[txn::kTransNumber];
      journal[u"Type"_s] = f[txn::kType];
      journal[u"Date"_s] = f[txn::kDate];
      journal[u"Num"_s] = f[txn::kNum].isEmpty() ? u" "_s : f[txn::kNum];
      journal[u"Name"_s] = employee->name;
      journal[u"SS#"_s] = employee->ss;
      journal[u"Payroll Item"_s] = f[txn::kPayrollItem];
      placeAmount(journal, items, f[txn::kPayrollItem], amount);
      journal.update();
    }
  } catch (...) {
    try {
      journal.cancelUpdate();
    } catch (...) {
      // Nothing was pending any more; the failure is raised again below.
    }
    try {
      writes.commit();
    } catch (...) {
      // The failure raised again below is the one the user sees; what was stored stays.
    }
    throw;
  }
  writes.commit();
  in.close();
}

// Keeps only the rows of the filter's social security number.
void applySsnFilter(const QString& ssn) {
  platform::workdb::Recordset& journal = shell::JournalRs;
  platform::workdb::Transaction writes(shell::WorkDb);
  journal.setIndex(u"Name"_s);
  while (!journal.eof()) {
    const platform::workdb::Field ss = journal[u"SS#"_s];
    if (ss.isNull() || ss.toString() != ssn) journal.remove();
    journal.moveNext();
  }
  writes.commit();
}

}  // namespace

void ReadTransactionReport(const PayrollItemNames& items) {
  base::setWaitCursor();
  try {
    importLines(items);
  } catch (...) {
    shell::bringMainWindowToFront();
    if (!shell::tellKnownFailure(std::current_exception()))
      base::msgBox(u"Error reading Transaction Report. Try Again."_s, base::Buttons::Ok, u"Link Error"_s);
    shell::ContinueFlag = u"N"_s;
    return;
  }
  const QString ssn = base::trim(shell::JournalSsnFilter);
  if (!ssn.isEmpty()) applySsnFilter(ssn);
  base::setDefaultCursor();
}

}  // namespace payroll
