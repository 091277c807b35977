/*
 * Fills the UC-2A page by page and has the pages written to one PDF. CreateUC2AViaAcrobat takes
 * one Uc2aReturn from currentUc2aReturn, checks its social security numbers, then asks
 * fieldsUc2aPage for the fields of each page. The page count and the rows of a page both come from
 * kUc2aPages, so the two must keep using the same constant.
 */
#include "states/pa/uc2apdf.h"

#include "base/format.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"

#include <cmath>

namespace states::pa {

namespace {

using base::Currency;

QString money(Currency amount) { return base::formatPattern(amount, QStringLiteral("###########0.00")); }

// Gives month and day with a trailing slash, ready for the year: quarter "2" of 2024 prints as
// 06/30/2024. Text other than "1", "2" or "3" gets the fourth quarter's date.
QString quarterEnd(const QString& quarter) {
  if (quarter == u"1") return QStringLiteral("03/31/");
  if (quarter == u"2") return QStringLiteral("06/30/");
  if (quarter == u"3") return QStringLiteral("09/30/");
  return QStringLiteral("12/31/");
}

}  // namespace

dispatch::FormFields fieldsUc2aPage(const Uc2aReturn& r, int page) {
  Currency all;
  for (const common::QuarterWageRow& e : r.employees) all += e.totalWages;
  // With 45 employees, page 3 starts at index 40 and holds 5 rows.
  const auto [first, onPage] = common::rowsOfPage(kUc2aPages, r.employees.size(), page);

  dispatch::FormFields f;
  const auto text = [&f](const QString& title, const QString& value) { f.text(title, value); };
  const QString year = QString::number(r.year);
  text(QStringLiteral("EmpName"), r.employerName.trimmed());
  text(QStringLiteral("PaUcAcct"), r.account.trimmed());
  text(QStringLiteral("Qtr/Yr"), r.quarter + u'/' + year);
  text(QStringLiteral("MMDDYYYY"), quarterEnd(r.quarter) + year);
  // An empty name, or the settings' default single blank, leaves the preparer's fields blank.
  if (r.preparerName > QStringLiteral(" ")) text(QStringLiteral("PrepName"), r.preparerName);
  f.phone(QStringLiteral("PrepTelNo"), r.preparerPhone, base::PhoneStyle::Dashed);
  const QString pages = QString::number(common::pageCount(kUc2aPages, r.employees.size()));
  text(QStringLiteral("TotPage"), pages);
  text(QStringLiteral("PageTotal"), pages);
  text(QStringLiteral("TotEmpl"), QString::number(r.employees.size()));
  text(QStringLiteral("GrossWageAll"), money(all));
  text(QStringLiteral("Page"), QString::number(page));
  // TotalEmpl and Wagetotal are this page's figures, while TotEmpl and GrossWageAll cover the
  // whole return.
  text(QStringLiteral("TotalEmpl"), QString::number(onPage));

  Currency pageWages;
  for (qsizetype i = 0; i < onPage; ++i) {
    const common::QuarterWageRow& e = r.employees[first + i];
    pageWages += e.totalWages;
    // Field titles restart at 1 on each page, so the employee at index 20 fills SSN1 of page 2.
    const QString n = QString::number(i + 1);
    f.setWhose(common::listedName(e));
    text(u"SSN" + n, common::printedSsn(e.ssn));
    f.initial(u"FI" + n, e.firstName);
    f.initial(u"MI" + n, e.middle);
    text(u"Last" + n, e.lastName);
    text(u"Wage" + n, money(e.totalWages));
    // Here totalHours holds credit weeks. A half rounds away from zero, so 12.5 prints 13, and 0.4
    // rounds to 0 and prints nothing.
    const long weeks = std::lround(e.totalHours);
    text(u"Credit" + n, weeks == 0 ? QString() : QString::number(weeks));
  }
  // Cleared so that the page total is not put down to the last employee listed.
  f.setWhose({});
  text(QStringLiteral("Wagetotal"), money(pageWages));
  return f;
}

// Copies the process-wide selection and settings once, so that all pages show the same values.
// Reading the employees also removes the rows without wages from the working table.
Uc2aReturn currentUc2aReturn() {
  Uc2aReturn r;
  const shell::EmployerBlock block = shell::employerBlock();
  r.employerName = block.name;
  r.account = block.stateId;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.preparerName = shell::PreparerName;
  r.preparerPhone = shell::PreparerPhone;
  // Only the employees with wages in the quarter are listed.
  r.employees = common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpSS"));
  return r;
}

base::BuildResult CreateUC2AViaAcrobat() {
  return common::buildRecordReturn(QStringLiteral("FilledInUC2A.pdf"), [](dispatch::FormBuild& build) {
    const Uc2aReturn r = currentUc2aReturn();
    // Checked before the first page is written.
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(r.employees),
                                    common::kPrintedFirstAndLastNames);
    return common::writeNumberedPages(
        build, common::pageCount(kUc2aPages, r.employees.size()),
        [&](int page) {
          return common::NumberedPage{QStringLiteral("BlankUC2A.pdf"), fieldsUc2aPage(r, page)};
        },
        common::SinglePage::Merged);
  });
}

}  // namespace states::pa
