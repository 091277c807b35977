/*
 * Turns the quarter's wage rows and the details frame into the Illinois contribution and wage
 * report. CreateUI340ViaAcrobat takes one snapshot of window, frame and rows, refuses numbers that
 * cannot be filed, and then has each page made from the snapshot by its page number. The two page
 * functions read nothing but their arguments, and both split the employees by kUi340Pages, so the
 * rows and the printed page count agree.
 */
#include "states/il/ui340pdf.h"

#include "base/address.h"
#include "base/text.h"
#include "dispatch/companyinfo.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"

#include <QtCore/QStringList>

namespace states::il {

namespace {

using base::Currency;
using dispatch::FormFields;

const QString kForm = QStringLiteral("FilledInUI340");

// The penalty with its decimals only as far as they are not zero, the point kept: 25.5, "0.", 12.
QString penaltyText(Currency penalty) {
  // The loop stops at the decimal point at the latest, so zeros of the whole part are kept: 100.00
  // becomes "100." and 25.50 becomes "25.5".
  QString text = dispatch::moneyTextWithZero(penalty);
  while (text.endsWith(u'0')) text.chop(1);
  return text;
}

// First, middle and last name, each part that is there once, one blank between; the last name
// kept whole where the box is short.
dispatch::PersonName fullName(const common::QuarterWageRow& e) {
  return {e.firstName, e.middle, e.lastName, dispatch::PersonName::Order::FirstMiddleLast};
}

QString yearEnding(const Ui340Return& r) { return dispatch::quarterEndedOf(r.quarter, r.year); }

}  // namespace

FormFields ui340FrontPage(const Ui340Return& r) {
  FormFields f;
  const auto text = [&f](const char* title, const QString& value) { f.text(dispatch::latin(title), value); };
  const auto amount = [&text](const char* title, Currency value) {
    text(title, dispatch::moneyTextWithZero(value));
  };
  text("Qtr/Yr", QString::number(r.year) + u'/' + r.quarter);
  text("FEIN", r.federalId.trimmed());
  text("Yr Ending", yearEnding(r));
  const QString account = r.stateId.trimmed();
  // Both parts are cut by position, the check digit from the end: "1234567-8" and "12345678" each
  // give "1234567" and "8".
  text("Account #", account.left(7));
  text("Check digit", account.right(1));
  text("Employer Information", r.name);
  text("Address", r.street);
  text("City State Zip", r.cityLine);
  // These titles speak of quarters, but the values are the employee counts of the quarter's three
  // months.
  text("1st Qtr", QString::number(r.frame.paidInMonth[0]));
  text("2nd Qtr", QString::number(r.frame.paidInMonth[1]));
  text("3rd Qtr", QString::number(r.frame.paidInMonth[2]));
  amount("Wages", r.frame.grossWages);
  // The gross wages stand on the page twice, above as one text and here split into dollars and
  // cents.
  f.moneyWithZero(QStringLiteral("dollar"), QStringLiteral("cent"), r.frame.grossWages);
  amount("Less wages", r.frame.excessWages);
  amount("Taxable wages", r.frame.taxableWages);
  // The form takes the contributions on one of two lines by the size of the payroll.
  const bool small = r.frame.grossWages < Currency::fromDollars(50000);
  // Gross wages of 49,999.99 put the tax in "Total wages", 50,000.00 in "Contributions due"; the
  // other field is not written.
  amount(small ? "Total wages" : "Contributions due", r.frame.taxDue);
  // A penalty given as zero is still printed, as "0."; only a missing one leaves the field
  // unwritten.
  if (r.frame.penalty) text("Penalty", penaltyText(*r.frame.penalty));
  if (r.frame.interest) amount("Add interest", *r.frame.interest);
  amount("Total payment due", r.frame.totalDue);
  text("Title", r.frame.title.trimmed());
  f.phone(QStringLiteral("Area code"), QStringLiteral("Phone"), r.frame.phone);
  text("page", QString::number(common::pageCount(kUi340Pages, r.employees.size())));

  // The front page starts at the first employee, so the loop counter is also the index. With 25
  // employees it runs 19 times and leaves 6 for page 2.
  for (qsizetype i = 0; i < common::rowsOfPage(kUi340Pages, r.employees.size(), 1).count; ++i) {
    const common::QuarterWageRow& e = r.employees[i];
    const QString n = QString::number(i + 1);
    // By its nine digits, whatever separators the number was stored with.
    const std::array<QString, 3> ssn = common::ssnParts(e.ssn);
    f.setWhose(common::listedName(e));
    for (int part = 0; part < 3; ++part) f.text(u"SSN" + n + u'-' + QString::number(part + 1), ssn[part]);
    f.personName(u"Name" + n, fullName(e));
    f.amount(u"Dollars" + n, u"Cents" + n, dispatch::moneyTextWithZero(e.totalWages));
  }
  // The employee is cleared after the rows, so that fields written later are not put down to the
  // last one listed.
  f.setWhose({});
  return f;
}

FormFields ui340ContinuationPage(const Ui340Return& r, int page) {
  FormFields f;
  f.text(QStringLiteral("1"), r.stateId);
  f.text(QStringLiteral("2"), QStringList{r.name, r.street, r.cityLine}.join(u'\n'));
  f.text(QStringLiteral("3"), yearEnding(r));
  f.text(QStringLiteral("4"), QString::number(page) + QStringLiteral(" of ") +
                                  QString::number(common::pageCount(kUi340Pages, r.employees.size())));
  // The slice gives the index of the page's first employee and the number of lines: page 2 of 25
  // employees starts at index 19 and has 6.
  const common::PageSlice lines = common::rowsOfPage(kUi340Pages, r.employees.size(), page);
  const qsizetype first = lines.first;
  Currency pageWages;
  for (int k = 1; k <= lines.count; ++k) {
    const common::QuarterWageRow& e = r.employees[first + k - 1];
    pageWages += e.totalWages;
    f.setWhose(common::listedName(e));
    f.text(QString::number(3 * k + 3), common::printedSsn(e.ssn));
    f.personName(QString::number(3 * k + 4), fullName(e));
    f.text(QString::number(3 * k + 5), dispatch::moneyTextWithZero(e.totalWages));
  }
  f.setWhose({});
  f.text(QStringLiteral("222"), dispatch::moneyTextWithZero(pageWages));
  return f;
}

Ui340Return currentUi340Return() {
  Ui340Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  const dispatch::CompanyBlock company = dispatch::companyBlock();
  r.federalId = company.ein;
  r.stateId = shell::employerBlock().stateId;
  r.name = company.name;
  r.street = dispatch::streetLines(company);
  r.cityLine = company.cityLine;
  r.frame = common::currentUiFrame();
  // The order of the rows decides which employee lands on which page, so it is fixed here by the
  // index.
  r.employees = common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpSS"));
  return r;
}

base::BuildResult CreateUI340ViaAcrobat() {
  return common::buildRecordReturn(kForm + QStringLiteral(".pdf"), [](dispatch::FormBuild& build) {
    const Ui340Return r = currentUi340Return();
    // The check covers the whole list before the first page is made, so a number on a late page
    // cannot stop a half-written return.
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(r.employees), common::kPrintedLastName);
    return common::writeNumberedPages(
        build, common::pageCount(kUi340Pages, r.employees.size()),
        [&](int page) {
          // Page 1 has its own template and field titles. The function holds `r` by reference, so
          // it may be called only while this build step runs.
          if (page == 1) return common::NumberedPage{QStringLiteral("BlankUI340.pdf"), ui340FrontPage(r)};
          return common::NumberedPage{QStringLiteral("BlankUI40A.pdf"), ui340ContinuationPage(r, page)};
        },
        common::SinglePage::Merged);
  });
}

}  // namespace states::il
