/*
 * Builds the DE 9 return as one PDF, its first page the return itself and a DE 9C page after it
 * for each page of the wage list. CreateDE9ViaAcrobat drives it: currentDe9Return gathers the
 * shell's selection, the company record and the wage pages into one De9Return, the employees'
 * numbers are checked, and then fieldsDe9 or fieldsDe9c fills each page as it is asked for. Those
 * two work only from the values passed to them, so whatever a page shows has to be in the
 * De9Return first.
 */
#include "states/ca/de9pdf.h"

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
using common::countOrEmpty;
using common::currentCompanyRecord;
using common::kLongYearDate;
using common::kShortYearDate;
using common::nameAndAddress;
using common::plainAmount;
using common::ratePercent;
using common::readWagePages;
using common::recordDate;
using common::runRecordBuild;
using common::WagePage;
using common::WageSlot;
using common::wideAmount;

namespace {

using dispatch::FormFields;

// A field of the DE 9 page and its value.
struct De9Row {
  // The field's title in the PDF template, which the row must match exactly; the titles are
  // labels, not positions, as "F1" shows.
  const char* title;
  QString (*value)(const De9Return&);
};

// Rows are filled from top to bottom. Year and quarter come from the selection held in De9Return,
// the rest from the company record; the year shows its last two digits, so 2024 gives "24".
const De9Row kDe9Rows[] = {
    {"1", [](const De9Return& r) { return recordDate(r.company.quarterEnded, kLongYearDate); }},
    {"2", [](const De9Return& r) { return recordDate(r.company.dueDate, kLongYearDate); }},
    {"3", [](const De9Return& r) { return recordDate(r.company.delinquent, kLongYearDate); }},
    {"25", [](const De9Return& r) { return QString::number(r.year).right(2); }},
    {"26", [](const De9Return& r) { return r.quarter; }},
    {"4", [](const De9Return& r) { return r.company.empAcctNo; }},
    {"5", [](const De9Return& r) { return nameAndAddress(r.company); }},
    {"6", [](const De9Return& r) { return r.company.fedId1; }},
    {"7", [](const De9Return& r) { return r.company.fedId2; }},
    {"8", [](const De9Return& r) { return r.company.fedId3; }},
    {"9", [](const De9Return& r) { return plainAmount(r.company.totalWages); }},
    {"10", [](const De9Return& r) { return ratePercent(r.company.uiRate); }},
    {"11", [](const De9Return& r) { return plainAmount(r.company.uiWages); }},
    {"12", [](const De9Return& r) { return wideAmount(r.company.uiAmount); }},
    {"13", [](const De9Return& r) { return ratePercent(r.company.ettRate); }},
    {"14", [](const De9Return& r) { return wideAmount(r.company.ettAmount); }},
    {"F1", [](const De9Return& r) { return ratePercent(r.company.diRate); }},
    {"15", [](const De9Return& r) { return plainAmount(r.company.diWages); }},
    {"16", [](const De9Return& r) { return wideAmount(r.company.diAmount); }},
    {"17", [](const De9Return& r) { return plainAmount(r.company.pitWithheld); }},
    {"18", [](const De9Return& r) { return plainAmount(r.company.subtotal); }},
    {"19", [](const De9Return& r) { return plainAmount(r.company.previousPayments); }},
    {"20", [](const De9Return& r) { return plainAmount(r.company.due); }},
};

// A header field of a DE 9C page and its value.
struct HeaderRow {
  const char* title;
  QString (*value)(const CompanyRecord&, const WagePage&);
};

// Unlike the DE 9 rows, year and quarter here are the company record's own text, and the dates use
// the short-year format. Only the page number and page count come from the wage page.
const HeaderRow kDe9cHeader[] = {
    {"1", [](const CompanyRecord&, const WagePage& p) { return countOrEmpty(p.pageNumber); }},
    {"2", [](const CompanyRecord&, const WagePage& p) { return countOrEmpty(p.totalPages); }},
    {"3", [](const CompanyRecord& c, const WagePage&) { return recordDate(c.quarterEnded, kShortYearDate); }},
    {"4", [](const CompanyRecord& c, const WagePage&) { return recordDate(c.dueDate, kShortYearDate); }},
    {"4-a", [](const CompanyRecord& c, const WagePage&) { return recordDate(c.delinquent, kShortYearDate); }},
    {"5", [](const CompanyRecord& c, const WagePage&) { return c.year.trimmed(); }},
    {"6", [](const CompanyRecord& c, const WagePage&) { return c.quarter.trimmed(); }},
    {"7", [](const CompanyRecord& c, const WagePage&) { return c.empAcctNo.trimmed(); }},
    {"8", [](const CompanyRecord& c, const WagePage&) { return c.companyName; }},
    {"9", [](const CompanyRecord& c, const WagePage&) { return c.address1; }},
    {"10", [](const CompanyRecord& c, const WagePage&) { return c.address2; }},
    {"10-a", [](const CompanyRecord& c, const WagePage&) { return c.address3; }},
    {"10-b", [](const CompanyRecord& c, const WagePage&) { return c.address4; }},
    {"11", [](const CompanyRecord& c, const WagePage&) { return countOrEmpty(c.firstMonth); }},
    {"12", [](const CompanyRecord& c, const WagePage&) { return countOrEmpty(c.secondMonth); }},
    {"13", [](const CompanyRecord& c, const WagePage&) { return countOrEmpty(c.thirdMonth); }},
};

// Used both to split the wage list into pages and to fill them, so the two agree. Seven slots of
// seven titles take 18 to 66, right up to the page totals at 67.
constexpr int kDe9cSlots = 7;
constexpr int kFirstSlotTitle = 18;  // slot n has the seven titles from 18 + 7 (n - 1)

QString title(int number) { return QString::number(number); }

}  // namespace

FormFields fieldsDe9(const De9Return& r) {
  FormFields f;
  // The row titled "8" also triggers the check boxes below, so renaming or removing it would leave
  // both unmarked.
  for (const De9Row& row : kDe9Rows) {
    f.text(QString::fromLatin1(row.title), row.value(r));
    // The two boxes stand after the employer IDs on the page.
    if (qstrcmp(row.title, "8") == 0) {
      if (r.company.noPayroll == u"X") f.mark(QStringLiteral("Check Box A"));
      if (r.company.finalReport == u"X") f.mark(QStringLiteral("Check Box B"));
    }
  }
  return f;
}

FormFields fieldsDe9c(const CompanyRecord& company, const WagePage& page) {
  FormFields f;
  for (const HeaderRow& row : kDe9cHeader) f.text(QString::fromLatin1(row.title), row.value(company, page));
  // Only an exact "X" marks a box. This form's boxes are marked with the state "On" given
  // explicitly, where the DE 9 call names none.
  if (company.noPayroll == u"X") f.mark(QStringLiteral("15"), QStringLiteral("On"));
  if (company.finalReport == u"X") f.mark(QStringLiteral("16"), QStringLiteral("On"));
  for (int n = 0; n < kDe9cSlots; ++n) {
    // n counts from 0 here: slot 0 starts at 18 and slot 6 at 60, its last field being 66.
    const int b = kFirstSlotTitle + 7 * n;
    const WageSlot& s = page.slot(n);
    // Written before the filled check, so an unfilled slot still sets this field, from an empty
    // string when it has no number.
    f.text(title(b), common::ssnDigits(s.ss.value_or(QString())));
    if (!s.filled()) continue;
    // Ties the fields that follow to this employee; it is cleared after the slot so that the page
    // totals are not put down to the last one.
    f.setWhose(s.name->simplified());
    // The wage list keeps its names in capitals; a name spelt in the form's letters is made so again.
    f.text(title(b + 1), s.first, dispatch::Letters::Capitals);
    f.initial(title(b + 2), s.middle, dispatch::Letters::Capitals);
    f.text(title(b + 3), s.last, dispatch::Letters::Capitals);
    f.text(title(b + 4), plainAmount(s.gross));
    f.text(title(b + 5), plainAmount(s.adjGross));
    f.text(title(b + 6), plainAmount(s.pit));
    f.setWhose({});
  }
  f.text(QStringLiteral("67"), plainAmount(page.pageGross));
  f.text(QStringLiteral("68"), plainAmount(page.pageAdjGross));
  f.text(QStringLiteral("69"), plainAmount(page.pagePit));
  // The grand totals go on page 1 alone; on later pages these three fields are not set.
  if (page.pageNumber == 1) {
    f.text(QStringLiteral("70"), plainAmount(page.grandGross));
    f.text(QStringLiteral("71"), plainAmount(page.grandAdjGross));
    f.text(QStringLiteral("72"), plainAmount(page.grandPit));
  }
  return f;
}

// Reads the shell's current year, quarter and wage recordset, so these must already be set for the
// quarter being printed.
De9Return currentDe9Return() {
  De9Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.company = currentCompanyRecord();
  r.pages = readWagePages(shell::DE6PageRs, QString(), kDe9cSlots);
  return r;
}

base::BuildResult CreateDE9ViaAcrobat() {
  // In XML mode the return is the file, and no PDF is asked for.
  if (shell::XmlMode == u"Y") return base::BuildResult::made();
  const BuildCursor cursor;
  const QString form = QStringLiteral("FilledInDE9");
  // The result goes before anything is read, so an older return is never taken for this one.
  dispatch::FormBuild build(form + QStringLiteral(".pdf"), {}, dispatch::BuildFailure::Raised);
  return common::recordBuild(build, [&] {
    const De9Return r = currentDe9Return();
    // Runs over the employees of all the pages before the first page is written.
    common::refuseUnfileableNumbers(shell::WorkDb, common::slotHolders(r.pages),
                                    common::kPrintedFirstAndLastNames);
    // The DE 9, then a DE 9C page for each page of the wage list.
    return common::writeNumberedPages(
        build, 1 + int(r.pages.size()),
        [&](int n) {
          // Pages count from 1 and the wage pages from 0, after the DE 9: with three wage pages n
          // runs to 4, and n = 4 takes pages[2]. With no wage pages only the DE 9 is made.
          return n == 1 ? common::NumberedPage{kDe9Template, fieldsDe9(r)}
                        : common::NumberedPage{kDe9cTemplate,
                                               fieldsDe9c(r.company, r.pages[std::size_t(n - 2)])};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ca
