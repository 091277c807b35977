/*
 * Produces the Massachusetts return as a PDF: a return page from the dialog's values, followed by
 * wage listing pages when there are employees. CreateDET1ViaAcrobat reads both sets of data, fills
 * the return page, checks the listed numbers and hands the pages over by number. Up to 2005 the
 * return page's titles are built from line letters and month names; from 2006 on a table by
 * edition and quarter gives them. Both ways end in the same box writers, which set a text one
 * character to a box from the right and refuse one that is too long.
 */
#include "states/ma/det1pdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/ma/frmdet1.h"

#include <QtWidgets/QLineEdit>
#include <array>

namespace states::ma {

namespace {

using dispatch::FormFields;

const QString kForm = QStringLiteral("FilledInDET1");

QString title(int number) { return QString::number(number); }
// The return pages from 2006 on put "Text" before the number, while the wage listing uses the bare
// number.
QString cell(int number) { return QStringLiteral("Text") + QString::number(number); }

// ---- the wage listing

// A row of six fields from `first`: the three parts of the social security number, the name, the
// wages' dollars and cents.
void writeRow(FormFields& f, int first, const common::QuarterWageRow& e) {
  // The employee is set for the six fields of this row and cleared at the end, so the page's count
  // and total are not put down to a person.
  f.setWhose(common::listedName(e));
  const std::array<QString, 3> ssn = common::ssnParts(e.ssn);
  for (int part = 0; part < 3; ++part) f.text(title(first + part), ssn[part]);
  f.personName(title(first + 3),
               {e.firstName, e.middle, e.lastName, dispatch::PersonName::Order::LastFirstMiddle});
  f.moneyWithZero(title(first + 4), title(first + 5), e.totalWages);
  f.setWhose({});
}

// The rows from the first title on, six titles a row, and the page's count and wage total.
void writeRows(FormFields& f, int firstTitle, std::span<const common::QuarterWageRow> employees,
               int countTitle) {
  // The count and total cover the rows passed in, that is one page, not the whole quarter.
  Currency total;
  int t = firstTitle;
  for (const common::QuarterWageRow& e : employees) {
    writeRow(f, t, e);
    total += e.totalWages;
    // Six titles a row must match writeRow. From title 7 there is room for 21 rows before a count
    // at 133, and from title 4 for 23 rows before a count at 142.
    t += 6;
  }
  f.text(title(countTitle), QString::number(employees.size()));
  f.moneyWithZero(title(countTitle + 1), title(countTitle + 2), total);
}

// ---- the return page

// The cells of a box, left to right; a count box uses the first six.
using Cells = std::array<int, 10>;

// Gives ten numbers in a row even for a count box, which uses the first six. That is why the month
// boxes may start six apart: run(10) reaches 19, but the count stops at 15 and the next month
// begins at 16.
constexpr Cells run(int first) {
  return {first,     first + 1, first + 2, first + 3, first + 4,
          first + 5, first + 6, first + 7, first + 8, first + 9};
}

// Where one quarter's return page takes each value; nullptr for a value the quarter's form does not
// print.
struct QuarterLayout {
  // The tables below fill these members by position. Swapping two members of the same type would
  // still compile and send values to the wrong fields.
  const char* employer[5];  // name, then address lines 2 to 5
  const char* stateId;
  const char* federalId;
  const char* title;
  const char* phone[3];
  const char* rate;
  // In both tables the second and third quarters have this field and the first and fourth do not.
  const char* deferredPrevious;
  Cells months[3];
  // Where a form's numbers do not run on, the ten cells are listed one by one: in the first
  // quarter of 2008 the training boxes go from 61 to 63, because Text62 holds the rate.
  Cells totalWages, excessWages, taxableWages, workforceTraining, tax;
  // An array of cells has no null value of its own, hence the optional. In both tables the first
  // and second quarters have these boxes.
  std::optional<Cells> deferralThisQuarter;
  Cells totalDue, finalPaymentDue;
  const char* organization[6];  // Individual, Corporation, Estate, Partnership, Trust, Other
};

// The editions of 2006, 2007 and 2009 on.
const QuarterLayout kLayouts2006[] = {
    {{"Text3", "Text5", "Text6", "Text7", "Text8"},
     "Text1",
     "Text2",
     "Text111",
     {"Text112", "Text113", "Text114"},
     "Text79",
     nullptr,
     {run(10), run(16), run(22)},
     run(28),
     {38, 4, 39, 40, 41, 42, 43, 44, 45, 46},
     run(47),
     run(57),
     {67, 68, 70, 71, 72, 73, 74, 75, 76, 77},
     Cells{78, 80, 81, 82, 83, 84, 85, 86, 87, 88},
     run(89),
     run(100),
     {"Check Box117", "Check Box118", "Check Box119", "Check Box120", "Check Box121", "Check Box122"}},
    {{"Text125", "Text126", "Text127", "Text128", "Text129"},
     "Text123",
     "Text124",
     "Text232",
     {"Text233", "Text234", "Text235"},
     "Text238",
     "Text199",
     {run(131), run(137), run(143)},
     run(149),
     run(159),
     run(169),
     run(179),
     run(189),
     run(200),
     run(210),
     run(221),
     {"Check Box239", "Check Box240", "Check Box241", "Check Box243", "Check Box246", "Check Box245"}},
    {{"Text249", "Text250", "Text251", "Text252", "Text253"},
     "Text247",
     "Text248",
     "Text347",
     {"Text348", "Text349", "Text350"},
     "Text323",
     "Text324",
     {run(255), run(261), run(267)},
     run(273),
     run(283),
     run(293),
     run(303),
     run(313),
     std::nullopt,
     run(326),
     run(336),
     {"Check Box353", "Check Box354", "Check Box355", "Check Box356", "Check Box357", "Check Box358"}},
    {{"Text361", "Text362", "Text363", "Text364", "Text365"},
     "Text359",
     "Text360",
     "Text458",
     {"Text459", "Text460", "Text461"},
     "Text456",
     nullptr,
     {run(367), run(373), run(379)},
     run(385),
     run(395),
     run(405),
     run(415),
     run(425),
     std::nullopt,
     run(435),
     run(446),
     {"Check Box464", "Check Box465", "Check Box466", "Check Box467", "Check Box468", "Check Box469"}},
};

// The edition of 2008. Its second-quarter form has no boxes of its own for "Trust" and "Other"
// among the titles the others follow; they take the two numbers after "Partnership".
const QuarterLayout kLayouts2008[] = {
    {{"Text1", "Text2", "Text3", "Text4", "Text5"},
     "Text7",
     "Text8",
     "Text110",
     {"Text111", "Text112", "Text113"},
     "Text62",
     nullptr,
     {run(9), run(15), run(21)},
     run(27),
     run(37),
     run(47),
     {57, 58, 59, 60, 61, 63, 64, 65, 66, 67},
     run(68),
     run(78),
     run(99),
     run(89),
     {"Check Box115", "Check Box116", "Check Box117", "Check Box118", "Check Box119", "Check Box120"}},
    {{"Text123", "Text124", "Text125", "Text126", "Text127"},
     "Text129",
     "Text130",
     "Text234",
     {"Text235", "Text236", "Text237"},
     "Text179",
     "Text200",
     {run(131), run(137), run(143)},
     run(149),
     run(159),
     run(169),
     run(180),
     run(190),
     run(201),
     run(211),
     run(222),
     {"Check Box239", "Check Box240", "Check Box241", "Check Box242", "Check Box243", "Check Box244"}},
    {{"Text247", "Text248", "Text249", "Text250", "Text251"},
     "Text245",
     "Text246",
     "Text345",
     {"Text346", "Text347", "Text348"},
     "Text288",
     "Text322",
     {run(253), run(259), run(265)},
     run(271),
     {281, 282, 283, 284, 285, 286, 287, 289, 290, 291},
     run(292),
     run(302),
     run(312),
     std::nullopt,
     run(323),
     run(334),
     {"Check Box351", "Check Box352", "Check Box353", "Check Box354", "Check Box355", "Check Box356"}},
    {{"Text357", "Text358", "Text359", "Text360", "Text361"},
     "Text364",
     "Text365",
     "Text457",
     {"Text458", "Text459", "Text460"},
     "Text414",
     nullptr,
     {run(366), run(372), run(378)},
     run(384),
     run(394),
     run(404),
     run(415),
     run(425),
     std::nullopt,
     run(436),
     run(446),
     {"Check Box463", "Check Box464", "Check Box465", "Check Box466", "Check Box467", "Check Box468"}},
};

// Six boxes hold a count up to 999,999, and ten hold an amount up to 9,999,999,999 dollars. A
// minus sign takes a box as well.
constexpr int kCountCells = 6;
constexpr int kAmountCells = 10;

// The titles of a row of boxes: the first `width` cells of a layout's row, or the prefix followed by
// the box number from 1 ("Jan1" .. "Jan6", "A1" .. "A10").
QStringList cellTitles(const Cells& cells, int width) {
  // The width must not exceed the ten cells of a row, as the index is not checked here.
  QStringList titles;
  for (int i = 0; i < width; ++i) titles.append(cell(cells[std::size_t(i)]));
  return titles;
}
QStringList numberedTitles(const QString& prefix, int width) {
  QStringList titles;
  for (int i = 1; i <= width; ++i) titles.append(prefix + QString::number(i));
  return titles;
}

// The text one character to a box, its last character in the last box.
void writeCells(FormFields& f, const QStringList& titles, const QString& text, const char* what) {
  // This test has to come before the titles are cut, since a longer text would make the start
  // position below negative.
  if (text.size() > titles.size()) {
    throw platform::RunError(platform::errnum::kOverflow,
                             QStringLiteral("%1 of %2 does not fit the %3 boxes of the D.E.T. Form 1.")
                                 .arg(QString::fromLatin1(what), text)
                                 .arg(titles.size()));
  }
  // With ten boxes, "1234" starts at index 6 and fills boxes 7 to 10; the boxes before it are not
  // written. An empty text selects no titles.
  f.characters(titles.mid(titles.size() - text.size()), text);
}

// A count of zero is written as "0" in the last box, unlike a zero amount, which stays blank.
void writeCount(FormFields& f, const QStringList& titles, int count, const char* what) {
  writeCells(f, titles, QString::number(count), what);
}

// Whole dollars without separators; zero leaves the box blank.
QString wholeDollarText(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("############"));
}

// This form takes ready titles, for the editions up to 2005; the overload on Cells below serves
// the later ones and ends here too.
void writeAmount(FormFields& f, const QStringList& titles, Currency amount, const char* what) {
  writeCells(f, titles, wholeDollarText(amount), what);
}
void writeCount(FormFields& f, const Cells& cells, int count, const char* what) {
  writeCount(f, cellTitles(cells, kCountCells), count, what);
}
void writeAmount(FormFields& f, const Cells& cells, Currency amount, const char* what) {
  writeAmount(f, cellTitles(cells, kAmountCells), amount, what);
}

// The quarter 1 to 4, 0 for any other text.
int quarterOf(const QString& quarter) {
  // toInt gives 0 for a text that is no number, so an empty quarter and "5" both end as 0.
  const int q = quarter.toInt();
  return q >= 1 && q <= 4 ? q : 0;
}

// The null result stands for a year before 2006 or a text that is no quarter; a caller has to
// exclude both before using the layout.
const QuarterLayout* layoutOf(int year, const QString& quarter) {
  const int q = quarterOf(quarter);
  if (year < 2006 || q == 0) return nullptr;
  // Only 2008 has a table of its own, so 2007 and 2010 both read kLayouts2006. Each table has four
  // entries, quarter 1 at index 0.
  return &(year == 2008 ? kLayouts2008 : kLayouts2006)[q - 1];
}

// The editions up to 2005 title their fields alike in every quarter; only the month boxes are named
// after the quarter's months.
const char* const kMonthPrefixes[4][3] = {
    {"Jan", "Feb", "Mar"}, {"Apr", "May", "Jun"}, {"July", "Aug", "Sep"}, {"Oct", "Nov", "Dec"}};

// The quarter must be 1 to 4, as it picks the month names by index; fieldsDet1 has refused other
// values before it calls this.
FormFields fieldsBefore2006(const Det1Return& r, int quarter) {
  FormFields f;
  const shell::EmployerBlock& e = r.employer;
  const QString lines[] = {e.name, e.address1, e.address2, e.address3, e.address4};
  for (int i = 0; i < 5; ++i) f.text(QStringLiteral("Addr") + QString::number(i + 1), lines[i].trimmed());
  f.text(QStringLiteral("DET Acct#"), e.stateId.trimmed());
  f.text(QStringLiteral("Fed ID#"), e.federalId.trimmed());
  f.text(QStringLiteral("Due Date"), r.dueDate);

  const Det1Values& b = r.values;
  const char* const monthNames[] = {"the employees of the first month", "the employees of the second month",
                                    "the employees of the third month"};
  for (int m = 0; m < 3; ++m) {
    // For the second quarter the first month's titles are "Apr1" to "Apr6".
    writeCount(f, numberedTitles(dispatch::latin(kMonthPrefixes[quarter - 1][m]), kCountCells),
               b.paidInMonth[std::size_t(m)], monthNames[m]);
  }
  const auto amount = [&](const char* line, Currency value, const char* what) {
    // The line letter is the prefix of ten numbered titles, so line "A" fills "A1" to "A10".
    writeAmount(f, numberedTitles(dispatch::latin(line), kAmountCells), value, what);
  };
  amount("A", b.totalWages, "Total Wages");
  amount("B", b.excessWages, "Excess Wages");
  amount("C", b.taxableWages, "Taxable Wages");
  amount("D", b.workforceTraining, "Workforce Training");
  amount("E", b.tax, "Tax");
  // The form names this line's field twice; both carry it.
  const QString deferred = wholeDollarText(b.deferredPrevious);
  f.text(QStringLiteral("ItemF"), deferred);
  f.text(QStringLiteral("Item F"), deferred);
  amount("G", b.deferralThisQuarter, "Deferral This QTR");
  amount("H", b.totalDue, "Total Due");
  amount("J", b.finalPaymentDue, "Final Payment Due");

  f.text(QStringLiteral("Title"), r.title.trimmed());
  // Three, three and four boxes and no place for an extension (FormFields::phone tells it).
  f.phone(QStringLiteral("Area Code"), QStringLiteral("Phone1"), QStringLiteral("Phone2"), r.phone);
  f.text(QStringLiteral("UI Rate"), b.rate);
  // The type counts from 1: 4 picks "P" for a partnership. A number outside 1 to 6 would read past
  // the letters, so it writes nothing.
  if (r.organization >= 1 && r.organization <= 6)
    f.text(QStringLiteral("OrgTyp"), QString(QLatin1Char("ICEPTO"[r.organization - 1])));
  return f;
}

}  // namespace

// Empty address lines are kept as blank ones, so the text has five lines and four breaks whatever
// the address holds.
QString employerLines(const shell::EmployerBlock& e) {
  return QStringList{e.name.trimmed(), e.address1.trimmed(), e.address2.trimmed(), e.address3.trimmed(),
                     e.address4.trimmed()}
      .join(QStringLiteral("\r\n"));
}

FormFields fieldsWr1(const Det1Listing& listing, std::span<const common::QuarterWageRow> employees) {
  FormFields f;
  const shell::EmployerBlock& e = listing.employer;
  f.text(title(1), QString::number(common::pageCount(kWageListingPages, listing.employeeCount)));
  f.text(title(2), employerLines(e));
  f.text(title(3), e.federalId.trimmed());
  f.text(title(4), QString::number(listing.employeeCount));
  f.text(title(5), dispatch::moneyTextWithZero(listing.grossWages));
  f.text(title(138), listing.quarter + u'/' + QString::number(listing.year));
  // The cut to the page's row limit keeps the rows from running into the count and total titles at
  // 133 to 135, and the minimum is needed because a span may not be cut longer than it is.
  writeRows(f, 7, employees.first(std::min<std::size_t>(employees.size(), kWr1Rows)), 133);
  return f;
}

FormFields fieldsWr2(const Det1Listing& listing, int listingPage,
                     std::span<const common::QuarterWageRow> employees) {
  FormFields f;
  f.text(title(1), listing.employer.name.trimmed());
  f.text(title(2), listing.employer.federalId.trimmed());
  f.text(title(3), QString::number(listingPage));
  // The rows start at title 4 here, as this page has just three header fields; its count and total
  // are at 142 to 144.
  writeRows(f, 4, employees.first(std::min<std::size_t>(employees.size(), kWr2Rows)), 142);
  return f;
}

std::vector<ListingPage> wagePages(const Det1Listing& listing) {
  std::vector<ListingPage> pages;
  const std::span<const common::QuarterWageRow> all(listing.employees);
  // Without this return a quarter with no employees would still get an empty first listing page.
  if (all.empty()) return pages;
  pages.push_back(
      {QStringLiteral("BlankWR1.pdf"), 2, fieldsWr1(listing, common::rowsOfPage(kWageListingPages, all, 1))});
  for (int listingPage = 2; listingPage <= common::pageCount(kWageListingPages, qsizetype(all.size()));
       ++listingPage) {
    // Two page numbers are in use: the form prints the listing's own, and the return counts one
    // more because the return page comes first. Listing page 2 is page 3 of the return.
    pages.push_back(
        {QStringLiteral("BlankWR2.pdf"), listingPage + 1,
         fieldsWr2(listing, listingPage, common::rowsOfPage(kWageListingPages, all, listingPage))});
  }
  return pages;
}

std::optional<QString> det1Template(int year, const QString& quarter) {
  const int q = quarterOf(quarter);
  if (q == 0) return std::nullopt;
  // 2007 has no case of its own and shares the last one with 2009 and later. The first quarter of
  // 2003 gives "BlankDET1Q1.pdf", the third of 2010 "Blank073.pdf".
  const QString edition = year <= 2003   ? QStringLiteral("DET1Q")
                          : year == 2004 ? QStringLiteral("04")
                          : year == 2005 ? QStringLiteral("05")
                          : year == 2006 ? QStringLiteral("06")
                          : year == 2008 ? QStringLiteral("08")
                                         : QStringLiteral("07");
  return QStringLiteral("Blank") + edition + QString::number(q) + QStringLiteral(".pdf");
}

FormFields fieldsDet1(const Det1Return& r) {
  const int quarter = quarterOf(r.quarter);
  // The quarter is refused before the year is looked at, so both ways of filling the page can rely
  // on 1 to 4.
  if (quarter == 0) {
    throw platform::RunError(platform::errnum::kInvalidCall,
                             QStringLiteral("The D.E.T. Form 1 has no quarter \"%1\".").arg(r.quarter));
  }
  if (r.year < 2006) return fieldsBefore2006(r, quarter);
  // The layout cannot be null here: the quarter was checked above, and years before 2006 have left
  // by the line before.
  const QuarterLayout* l = layoutOf(r.year, r.quarter);
  FormFields f;
  const shell::EmployerBlock& e = r.employer;
  const QString lines[] = {e.name, e.address1, e.address2, e.address3, e.address4};
  for (int i = 0; i < 5; ++i) f.text(dispatch::latin(l->employer[i]), lines[i].trimmed());
  f.text(dispatch::latin(l->stateId), e.stateId.trimmed());
  f.text(dispatch::latin(l->federalId), e.federalId.trimmed());

  const Det1Values& b = r.values;
  writeCount(f, l->months[0], b.paidInMonth[0], "the employees of the first month");
  writeCount(f, l->months[1], b.paidInMonth[1], "the employees of the second month");
  writeCount(f, l->months[2], b.paidInMonth[2], "the employees of the third month");
  writeAmount(f, l->totalWages, b.totalWages, "Total Wages");
  writeAmount(f, l->excessWages, b.excessWages, "Excess Wages");
  writeAmount(f, l->taxableWages, b.taxableWages, "Taxable Wages");
  writeAmount(f, l->workforceTraining, b.workforceTraining, "Workforce Training");
  writeAmount(f, l->tax, b.tax, "Tax");
  // The earlier deferral goes into one field as a whole text, not one character to a box, so the
  // length check of the box writers does not apply to it.
  if (l->deferredPrevious) f.text(dispatch::latin(l->deferredPrevious), wholeDollarText(b.deferredPrevious));
  if (l->deferralThisQuarter)
    writeAmount(f, *l->deferralThisQuarter, b.deferralThisQuarter, "Deferral This QTR");
  writeAmount(f, l->totalDue, b.totalDue, "Total Due");
  writeAmount(f, l->finalPaymentDue, b.finalPaymentDue, "Final Payment Due");

  f.text(dispatch::latin(l->title), r.title.trimmed());
  f.phone(dispatch::latin(l->phone[0]), dispatch::latin(l->phone[1]), dispatch::latin(l->phone[2]), r.phone);
  f.text(dispatch::latin(l->rate), b.rate);
  // One check box is marked for the type; without a type from 1 to 6 none is.
  if (r.organization >= 1 && r.organization <= 6)
    f.mark(dispatch::latin(l->organization[r.organization - 1]));
  return f;
}

Det1Return currentDet1Return() {
  const frmDET1& d = base::Form<frmDET1>::get();
  Det1Return r;
  r.employer = shell::employerBlock();
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  // The date is printed on the editions up to 2005; the later layouts have no place for it.
  r.dueDate = shell::QuarterDelinquentDate;
  // The values come from the dialog's texts, so the user's corrections are printed. A box that
  // holds no number raises an error here, before a page is made.
  r.values = det1Values(d.boxes());
  r.title = d.box("Text13")->text();
  r.phone = d.box("Text14")->text();
  r.organization = d.organizationType();
  return r;
}

Det1Listing currentDet1Listing() {
  Det1Listing l;
  l.employer = shell::employerBlock();
  l.year = shell::SelectedYear;
  l.quarter = shell::QuarterNumber;
  // The count and the gross wages are the totals of the last calculation, while the rows are read
  // afresh below, so the figures have to be worked out before this is called.
  l.employeeCount = payroll::EmployeeCount;
  l.grossWages = payroll::ReportGrossWages;
  l.employees = common::readWageRows(shell::HoursWagesRs, QStringLiteral("EmpSS"));
  return l;
}

base::BuildResult CreateDET1ViaAcrobat() {
  return common::buildRecordReturn(kForm + QStringLiteral(".pdf"), [](dispatch::FormBuild& build) {
    const Det1Return r = currentDet1Return();
    const FormFields fields = fieldsDet1(r);  // refuses a year without a form
    // A missing template name means a quarter outside 1 to 4, and fieldsDet1 above has already
    // thrown for that. So the name can be used below without another test, as long as this order
    // is kept.
    const std::optional<QString> form = det1Template(r.year, r.quarter);
    const Det1Listing listed = currentDet1Listing();
    // The numbers are checked before the listing is laid out, so a refusal ends the build with no
    // page written.
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(listed.employees),
                                    common::kPrintedLastName);
    const std::vector<ListingPage> listing = wagePages(listed);
    // Without employees the return page is the whole return.
    return common::writeNumberedPages(
        build, 1 + static_cast<int>(listing.size()),
        [&](int page) {
          if (page == 1) return common::NumberedPage{*form, fields};
          // Page 2 of the return is the first listing page, at index 0.
          const ListingPage& p = listing[std::size_t(page - 2)];
          return common::NumberedPage{p.templateName, p.fields};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ma
