#pragma once
// What the California builders share: the company and period row that View Form writes
// (CompanyInfo) and the quarter's wage list (DE-6_Page) as one run reads them, the value formats of
// the EDD forms, and the assembly of a return from one-page templates.
//
// The quarterly California forms are built one page at a time: each page is its template filled
// with its values, every field retitled with "-<n>" (n, the page's number in the finished return),
// saved as the page file "FilledIn<form><n>.pdf" and added to the build's list, which is merged into
// "FilledIn<form>.pdf" at the end. The retitling keeps the pages' fields apart once merged.

#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform::workdb {
class Recordset;
}

namespace states::ca {

using base::Currency;

// The CompanyInfo row, as it stands while View Form adds it. Text columns without a value read as
// the empty text; an amount without a value stops the run.
struct CompanyRow {
  QString quarterEnded, dueDate, delinquent;  // mm/dd/yy, or " " when the box was empty
  QString year;                               // the tax year's last two digits
  QString quarter;                            // "1" to "4"
  QString empAcctNo;                          // the state employer account number
  QString companyName, address1, address2, address3, address4;
  QString fedId1, fedId2, fedId3;
  bool noPayroll = false, finalReport = false;  // "X" in NoPayroll, FinalReport
  int firstMonth = 0, secondMonth = 0, thirdMonth = 0;
  Currency totalWages;
  Currency uiRate, uiWages, uiAmount;
  Currency ettRate, ettAmount;
  Currency diRate, diWages, diAmount;
  Currency pitWithheld;
  Currency subtotal, previousPayments, due;
};
CompanyRow readCompanyRow(const platform::workdb::Recordset& rs);

// One employee slot of a wage-list page. `name` is EmpName<n>: the slot holds an employee when it
// sorts after a single blank (a slot past the last employee has none).
struct WageSlot {
  std::optional<QString> name;
  std::optional<QString> ss;  // ddd-dd-dddd as stored
  QString first, middle, last;
  Currency gross, adjGross, pit;
  bool filled() const { return name && *name > QStringLiteral(" "); }
};

// One DE-6_Page row: a page of the wage list.
struct WagePage {
  int pageNumber = 0, totalPages = 0;
  std::vector<WageSlot> entries;  // as many as the form has a page
  Currency pageGross, pageAdjGross, pagePit;
  Currency grandGross, grandAdjGross, grandPit;  // carried by page 1 only

  // Slot n from 0; an empty slot past the ones read.
  const WageSlot& slot(int n) const;
};
// Every row of the wage list in the recordset's order under `index` ("" for the table's own order),
// `slotsPerPage` slots each. An amount a filled slot or a page lacks stops the run.
std::vector<WagePage> readWagePages(platform::workdb::Recordset& rs, const QString& index, int slotsPerPage);

// The value formats of the California forms. A date column holds "mm/dd/yy"; a text that is no such
// date is written as it stands (a blank box stays blank).
QString dateShortYear(const QString& stored);  // "03/31/25"
QString dateLongYear(const QString& stored);   // "03/31/2025": years 00 to 99 are 2000 to 2099
// "#########.00": no grouping, no leading zero, so zero gives ".00".
QString plainAmount(Currency amount);
// "###,###,###,###.00".
QString groupedAmount(Currency amount);
// A rate in percent, "############.00" followed by "%": 3.4 gives "3.40%", 0.1 ".10%".
QString percentText(Currency rate);
// "###": zero gives the empty text.
QString countOrEmpty(int count);
// The company name and the four address lines, one carriage return between each two.
QString addressBlock(const CompanyRow& row);

// Adds one page to a return being assembled: loads the template, writes the values, retitles every
// field with "-<n>", saves the page file "<form><n>.pdf" (form such as "FilledInDE9") and lists it
// for the merge. The build raises a failing step.
void addPage(dispatch::FormBuild& build, const QString& templateName, const dispatch::FormFields& fields,
             const QString& form, int n);

// A build made while View Form writes the company row (dispatch::BuildFailure::Raised): its steps
// run, and when one fails, or a value cannot be read, the result that a first page was already saved
// as is removed before the failure goes on to the company step, which reports it and keeps no record,
// so no partial return is taken for this one.
void runBuild(const dispatch::FormBuild& build, const std::function<void()>& steps);

// The mouse pointer shows the hourglass while a data-time builder runs.
struct BuildCursor {
  BuildCursor();
  ~BuildCursor();
  BuildCursor(const BuildCursor&) = delete;
  BuildCursor& operator=(const BuildCursor&) = delete;
};

}  // namespace states::ca
