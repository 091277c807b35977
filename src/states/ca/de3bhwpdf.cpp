/*
 * Turns the current company record and the quarter's wage list into a numbered multi-page PDF.
 * CreateDE3BHWViaAcrobat reads both once through currentDe3bhwReport, has the employees' numbers
 * checked, then hands each list page with its number to fieldsDe3bhw, which maps it to field
 * titles and values. The header fields come from a table of titles and functions, the employee
 * fields from a computed title number. No state is kept here, so the record and the wage list must
 * be in place before the call.
 */
#include "states/ca/de3bhwpdf.h"

#include "base/format.h"
#include "shell/selection.h"
#include "shell/workdatabase.h"
#include "states/common/companyrecord.h"
#include "states/common/fieldformats.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/wagepages.h"

namespace states::ca {

using common::BuildCursor;
using common::CompanyRecord;
using common::currentCompanyRecord;
using common::kShortYearDate;
using common::nameAndAddress;
using common::plainAmount;
using common::readWagePages;
using common::recordDate;
using common::runRecordBuild;
using common::WagePage;
using common::WageSlot;

namespace {

using dispatch::FormFields;

// Also the page size the wage list is read with, so a page of the list and a page of the form
// break at the same employee.
constexpr int kDe3bhwSlots = 4;
constexpr int kFirstSlotTitle = 13;  // slot n has the five titles Text<13 + 5 (n - 1)> on

QString text(int number) { return QStringLiteral("Text") + QString::number(number); }
// "##0": zero gives "0".
QString count(int value) { return base::formatPattern(double(value), QStringLiteral("##0")); }

// The value is a plain function pointer, so a row's lambda can capture nothing and works from the
// record alone.
struct HeaderRow {
  const char* title;
  QString (*value)(const CompanyRecord&);
};

const HeaderRow kHeader[] = {
    {"Text1", [](const CompanyRecord& c) { return recordDate(c.quarterEnded, kShortYearDate); }},
    {"Text2", [](const CompanyRecord& c) { return recordDate(c.dueDate, kShortYearDate); }},
    {"Text3", [](const CompanyRecord& c) { return recordDate(c.delinquent, kShortYearDate); }},
    {"Text4", [](const CompanyRecord& c) { return c.year.trimmed(); }},
    {"Text5", [](const CompanyRecord& c) { return c.quarter.trimmed(); }},
    {"Text6", [](const CompanyRecord& c) { return c.empAcctNo.trimmed(); }},
    {"Text7", [](const CompanyRecord& c) { return nameAndAddress(c); }},
    {"Text10", [](const CompanyRecord& c) { return count(c.firstMonth); }},
    {"Text11", [](const CompanyRecord& c) { return count(c.secondMonth); }},
    {"Text12", [](const CompanyRecord& c) { return count(c.thirdMonth); }},
};

}  // namespace

// The header is written whatever the page number; only the totals depend on it. The first slot (n
// = 0) takes Text13 to Text17 and the last (n = 3) Text28 to Text32, right before the totals in
// Text33 to Text35.
FormFields fieldsDe3bhw(const CompanyRecord& company, const WagePage& page, int pageNumber) {
  FormFields f;
  for (const HeaderRow& row : kHeader) f.text(QString::fromLatin1(row.title), row.value(company));
  if (company.noPayroll == u"X") f.mark(QStringLiteral("Check Box9"));
  for (int n = 0; n < kDe3bhwSlots; ++n) {
    const int b = kFirstSlotTitle + 5 * n;
    const WageSlot& s = page.slot(n);
    // Written ahead of the filled() test, so an empty slot gets this field too; a missing number
    // becomes an empty string.
    f.text(text(b), common::printedSsn(s.ss.value_or(QString())));
    if (!s.filled()) continue;
    // The name is dereferenced without a check of its own, so this has to stay behind the filled()
    // test. It is cleared after the last amount and so does not carry over to the next slot's
    // number or to the totals.
    f.setWhose(s.name->simplified());
    // The wage list keeps its names in capitals; a name spelt in the form's letters is made so again.
    f.personName(text(b + 1), {s.first, s.middle, s.last, dispatch::PersonName::Order::FirstMiddleLast},
                 dispatch::Letters::Capitals);
    f.text(text(b + 2), plainAmount(s.gross));
    f.text(text(b + 3), plainAmount(s.adjGross));
    f.text(text(b + 4), plainAmount(s.pit));
    f.setWhose({});
  }
  if (pageNumber == 1) {
    f.text(QStringLiteral("Text33"), plainAmount(page.grandGross));
    f.text(QStringLiteral("Text34"), plainAmount(page.grandAdjGross));
    f.text(QStringLiteral("Text35"), plainAmount(page.grandPit));
  }
  return f;
}

De3bhwReport currentDe3bhwReport() {
  De3bhwReport r;
  r.company = currentCompanyRecord();
  r.pages = readWagePages(shell::DE6PageRs, QString(), kDe3bhwSlots);
  return r;
}

base::BuildResult CreateDE3BHWViaAcrobat() {
  const BuildCursor cursor;
  const QString form = QStringLiteral("FilledInDE3BHW");
  dispatch::FormBuild build(form + QStringLiteral(".pdf"), {}, dispatch::BuildFailure::Raised);
  return common::recordBuild(build, [&] {
    const De3bhwReport r = currentDe3bhwReport();
    // Takes the holders of all pages at once, before the first page is written.
    common::refuseUnfileableNumbers(shell::WorkDb, common::slotHolders(r.pages),
                                    common::kPrintedFirstAndLastNames);
    // Without wage rows no page is asked for, and the step still returns true.
    if (r.pages.empty()) return true;
    return common::writeNumberedPages(
        build, int(r.pages.size()),
        [&](int n) {
          // Pages count from 1 and the vector from 0: page 1 takes r.pages[0].
          return common::NumberedPage{kDe3bhwTemplate,
                                      fieldsDe3bhw(r.company, r.pages[std::size_t(n - 1)], n)};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ca
