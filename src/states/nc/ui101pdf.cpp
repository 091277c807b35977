/*
 * Gathers one return's data and lays it out as numbered form fields, page by page.
 * currentUi101Return() takes a snapshot of the main window, the dialog and the wage rows,
 * ui101PageFields() turns a page's share of it into fields, and CreateUI101ViaAcrobat() joins both
 * to the templates. The dialog's figures are printed as texts and not recalculated, so the user's
 * changes reach the form.
 */
#include "states/nc/ui101pdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"
#include "states/nc/frmui.h"

#include <QtCore/QStringList>

namespace states::nc {

using dispatch::FormFields;

namespace {

// The 0 before the point makes zero print as "0.00", where the dialog's mask gives ".00".
QString wages(Currency amount) { return base::formatPattern(amount, QStringLiteral("###,###,###,##0.00")); }

}  // namespace

dispatch::PersonName ui101Name(const QString& first, const QString& middle, const QString& last) {
  return {first, middle, last, dispatch::PersonName::Order::InitialsLast};
}

// Quarter "2" of 2025 gives "06-30-2025", "07-31-2025" and "2-2025".
Ui101Dates ui101Dates(const QString& quarter, int year) {
  const QString y = QString::number(year);
  if (quarter == u"1") return {u"03-31-" + y, u"04-30-" + y, u"1-" + y};
  if (quarter == u"2") return {u"06-30-" + y, u"07-31-" + y, u"2-" + y};
  if (quarter == u"3") return {u"09-30-" + y, u"10-31-" + y, u"3-" + y};
  // The month after the fourth quarter falls in the next year: 2025 gives "12-31-2025" and
  // "01-31-2026", but still "4-2025".
  return {u"12-31-" + y, u"01-31-" + QString::number(year + 1), u"4-" + y};
}

Ui101Return currentUi101Return() {
  Ui101Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  const shell::EmployerBlock e = shell::employerBlock();
  r.name = e.name.trimmed();
  r.address1 = e.address1.trimmed();
  r.address2 = e.address2.trimmed();
  r.address3 = e.address3.trimmed();
  r.address4 = e.address4.trimmed();
  r.federalId = e.federalId.trimmed();
  r.stateId = e.stateId.trimmed();
  Ui101Boxes& b = r.boxes;
  // Needs the dialog already filled by CalcUI101Totals(); these texts do not follow from the rows
  // read below.
  b = base::Form<frmUI>::get().boxes();
  for (QString* text :
       {&b.totalWages, &b.excessWages, &b.taxableWages, &b.rate, &b.contributions, &b.interest,
        &b.lateFilingPenalty, &b.latePaymentPenalty, &b.remitted, &b.title, &b.phone})
    *text = text->trimmed();
  for (QString& count : b.paidInMonth) count = count.trimmed();
  const QList<common::QuarterWageRow> rows = common::readQuarterWages(shell::WorkDb);
  // Read for the return the agency receives: its employees must be fileable before any page is made.
  common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(rows), common::kPrintedLastName);
  for (const common::QuarterWageRow& row : rows)
    r.employees.push_back(
        {common::printedSsn(row.ssn), ui101Name(row.firstName, row.middle, row.lastName), row.totalWages});
  return r;
}

// Employees take three consecutive fields each: number, name, wages. On page 1 they start after
// 17, so the first uses 18 to 20 and the tenth 45 to 47, just short of the title in 49. On a
// continuation page they start at 1, and the twenty-second ends at 66, below the heading fields
// from 68. The caller must pass no more rows than the page holds, or these numbers would collide.
FormFields ui101PageFields(const Ui101Return& r, int page, std::span<const Ui101Employee> employees) {
  FormFields f;
  const Ui101Dates dates = ui101Dates(r.quarter, r.year);
  int field = 0;
  if (page == 1) {
    // The block's lines end in a carriage return alone, as the form's multi-line field takes them.
    f.text(QStringLiteral("1"),
           QStringList{r.name, r.address1, r.address2, r.address3, r.address4}.join(u'\r'));
    f.text(QStringLiteral("EIN"), r.federalId);
    f.text(QStringLiteral("2"), dates.quarterEnd);
    f.text(QStringLiteral("3"), dates.monthAfterEnd);
    f.text(QStringLiteral("4"), r.stateId);
    const Ui101Boxes& b = r.boxes;
    // Pairs the form's field number with the text to print; the pointers lead into r, which
    // outlives the loop.
    const std::pair<int, const QString*> figures[] = {
        {5, &b.rate},       {6, &b.paidInMonth[0]},     {7, &b.paidInMonth[1]},      {8, &b.paidInMonth[2]},
        {9, &b.totalWages}, {10, &b.excessWages},       {11, &b.taxableWages},       {12, &b.contributions},
        {13, &b.interest},  {14, &b.lateFilingPenalty}, {15, &b.latePaymentPenalty}, {16, &b.remitted},
        {49, &b.title}};
    for (const auto& [title, text] : figures) f.text(QString::number(title), *text);
    f.phone(QStringLiteral("50"), b.phone, base::PhoneStyle::Dashed);
    field = 17;
  } else {
    f.text(QStringLiteral("68"), r.name);
    f.text(QStringLiteral("69"), r.stateId);
    f.text(QStringLiteral("70"), dates.quarterAndYear);
  }
  // Sums this page's employees alone, not the whole return; a page without employees shows "0.00".
  Currency sum;
  for (const Ui101Employee& e : employees) {
    f.text(QString::number(field + 1), e.ss);
    f.personName(QString::number(field + 2), e.name);
    f.text(QString::number(field + 3), wages(e.wages));
    field += 3;
    sum += e.wages;
  }
  // Fields 71 and 99 are filled on front and continuation pages alike.
  f.text(QStringLiteral("71"), QString::number(page));
  f.text(QStringLiteral("99"), wages(sum));
  return f;
}

base::BuildResult CreateUI101ViaAcrobat() {
  return common::buildRecordReturn(QStringLiteral("FilledInUI101.pdf"), [](dispatch::FormBuild& build) {
    // Read once for the whole run, so all pages come from the same data. It must stay alive while
    // the pages are written, because the span below only views its employees.
    const Ui101Return r = currentUi101Return();
    const std::span<const Ui101Employee> all(r.employees);
    // The page count follows from 10 rows on the front and 22 on each later page: 33 employees
    // make 10 + 22 + 1, three pages.
    return common::writeNumberedPages(
        build, common::pageCount(kUi101Pages, qsizetype(all.size())),
        [&](int n) {
          return common::NumberedPage{n == 1 ? kUi101Template : kUi101ContinuationTemplate,
                                      ui101PageFields(r, n, common::rowsOfPage(kUi101Pages, all, n))};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::nc
