/*
 * Turns the quarter's figures into a return page followed by numbered wage pages.
 * currentUc018Return takes one snapshot of the employer block, the frame, the rate and the
 * employees; uc018ReturnPage and uc020WagePage map that snapshot to field titles without reading
 * the windows or the database again. CreateUC018ViaAcrobat joins the two halves inside the shared
 * build routine, so every page is made from the same data.
 */
#include "states/az/uc018pdf.h"

#include "base/format.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"

namespace states::az {

namespace {

using base::Currency;
using dispatch::FormFields;

const QString kForm = QStringLiteral("FilledInUC018");

// The rate as the form asks for it, a fraction with up to four decimals and no digit before the
// point: 2.7 percent is ".027".
QString rateFraction(Currency percent) {
  // The pattern writes four decimals and the loop then strips trailing zeros: 2.7 becomes 0.027,
  // then ".0270", then ".027".
  QString text = base::formatPattern(percent.toDouble() / 100.0, QStringLiteral("###,###,###,###.0000"));
  while (text.endsWith(u'0')) text.chop(1);
  return text;
}

// The return page holds no employees, so 20 employees make three pages: the return, a list of
// nineteen and a list of one.
QString pageCountText(const Uc018Return& r) {
  return QString::number(common::pageCount(kUc018Pages, r.employees.size()));
}

}  // namespace

FormFields uc018ReturnPage(const Uc018Return& r) {
  FormFields f;
  const auto text = [&f](const char* title, const QString& value) { f.text(dispatch::latin(title), value); };
  const auto amount = [&f](const char* dollars, const char* cents, Currency value) {
    f.moneyWithZero(dispatch::latin(dollars), dispatch::latin(cents), value);
  };
  text("fedid", r.federalId.trimmed());
  // Shortens the year to two digits: "mm/dd/yyyy" becomes "mm/dd/yy". The wage pages print the
  // quarter's end in full.
  text("qtr", r.quarterEnded.left(6) + r.quarterEnded.right(2));
  text("act", r.stateId.trimmed());
  // value(i) yields an empty string past the end of the list, so fewer than five lines cannot
  // cause an out-of-range read.
  for (int i = 0; i < 5; ++i) f.text(u"add" + QString::number(i + 1), r.nameAndAddress.value(i).trimmed());
  text("emp1", QString::number(r.frame.paidInMonth[0]));
  text("emp2", QString::number(r.frame.paidInMonth[1]));
  text("emp3", QString::number(r.frame.paidInMonth[2]));
  amount("wg1", "wg2", r.frame.grossWages);
  text("totwg", dispatch::moneyTextWithZero(r.frame.grossWages));
  amount("wg3", "wg4", r.frame.excessWages);
  amount("wg5", "wg6", r.frame.taxableWages);
  amount("wg13", "wg14", r.frame.jobTraining);
  text("pct", rateFraction(r.ratePercent));
  amount("wg7", "wg8", r.frame.taxDue);
  // Penalty belongs in wg11 and wg12 and interest in wg9 and wg10, so the field numbers run
  // against the order here. An amount that was not given leaves its fields unwritten instead of
  // showing zero.
  if (r.frame.penalty) amount("wg11", "wg12", *r.frame.penalty);
  if (r.frame.interest) amount("wg9", "wg10", *r.frame.interest);
  amount("wg15", "wg16", r.frame.totalDue);
  text("title", r.frame.title.trimmed());
  f.phone(QStringLiteral("phone"), QStringLiteral("phone2"), r.frame.phone);
  return f;
}

FormFields uc020WagePage(const Uc018Return& r, int page) {
  FormFields f;
  // The slice's first is a zero-based index into employees, while j counts the lines on the page
  // from 1, hence first + j - 1 below.
  const common::PageSlice lines = common::rowsOfPage(kUc018Pages, r.employees.size(), page);
  const qsizetype first = lines.first;
  Currency pageWages;
  for (int j = 1; j <= lines.count; ++j) {
    const common::QuarterWageRow& e = r.employees[first + j - 1];
    pageWages += e.totalWages;
    const std::array<QString, 3> ssn = common::ssnParts(e.ssn);
    f.setWhose(common::listedName(e));
    for (int part = 0; part < 3; ++part) f.text(u"ssn" + QString::number(3 * j - 2 + part), ssn[part]);
    f.personName(u"ename" + QString::number(j),
                 {e.firstName, e.middle, e.lastName, dispatch::PersonName::Order::LastCommaFirstMiddle});
    f.moneyWithZero(u"wg" + QString::number(19 + 2 * j), u"wg" + QString::number(20 + 2 * j), e.totalWages);
  }
  // Clears the name set in the loop, so the page's own fields are not put down to the last
  // employee listed.
  f.setWhose({});
  f.text(QStringLiteral("act"), r.stateId);
  f.text(QStringLiteral("qtr"), r.quarterEnded);
  f.text(QStringLiteral("pg"), QString::number(page));
  f.text(QStringLiteral("pg2"), pageCountText(r));
  f.moneyWithZero(QStringLiteral("wg59"), QStringLiteral("wg60"), pageWages);
  return f;
}

Uc018Return currentUc018Return() {
  Uc018Return r;
  const shell::EmployerBlock employer = shell::employerBlock();
  r.federalId = employer.federalId;
  r.stateId = employer.stateId;
  r.quarterEnded = shell::quarterEndedBox().trimmed();
  r.nameAndAddress = {employer.name, employer.address1, employer.address2, employer.address3,
                      employer.address4};
  r.frame = common::currentUiFrame();
  r.ratePercent = payroll::StateUiRate;
  r.employees = common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpLastName"));
  return r;
}

base::BuildResult CreateUC018ViaAcrobat() {
  return common::buildRecordReturn(kForm + QStringLiteral(".pdf"), [](dispatch::FormBuild& build) {
    const Uc018Return r = currentUc018Return();
    // The employees' numbers are checked before the first page is written.
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(r.employees), common::kPrintedLastName);
    return common::writeNumberedPages(
        build, common::pageCount(kUc018Pages, r.employees.size()),
        [&](int page) {
          if (page == 1) return common::NumberedPage{QStringLiteral("BlankUC018.pdf"), uc018ReturnPage(r)};
          return common::NumberedPage{QStringLiteral("BlankUC020.pdf"), uc020WagePage(r, page)};
        },
        common::SinglePage::Merged);
  });
}

}  // namespace states::az
