// The North Carolina quarterly tax and wage report (NCUI 101): its figures, the details dialog's
// recalculation after the user's entries, the pages the return is laid out on, and the sample
// company's first quarter of 2025 through the main window with the return read back.

#include "base/format.h"
#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "states/nc/frmui.h"
#include "states/nc/ui101figures.h"
#include "states/nc/ui101pdf.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/typing.h"
#include "wage_rows.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace nc = states::nc;

// Takes the parsed value with no fallback, so the texts given in the tests must be valid amounts.
Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Two paid rows, each with three flags for the months paid, then total and taxable wages. The
// first row is not paid in the second month, so the counts are 2, 1 and 2.
TEST(Ui101Figures, TheBoxesFromTheTotalsAndTheRate) {
  const states::common::QuarterUiFigures t = states::common::quarterUiFigures({
      statestest::paidRow(true, false, true, "9000", "6002.50"),
      statestest::paidRow(true, true, true, "6000", "4000"),
  });
  EXPECT_EQ(t.employees, 2);
  EXPECT_EQ(t.paidInMonth, (std::array<int, 3>{2, 1, 2})) << "paid in several months: counted in each";
  // Wages of 15,000.00 less 10,002.50 taxable leave 4,997.50 in excess, and 1.2 percent of
  // 10,002.50 is 120.03. With interest and penalties at zero the amount remitted is the same
  // 120.03.
  const nc::Ui101Boxes b = nc::ui101Boxes(t, amt("1.2"));
  EXPECT_EQ(b.totalWages, u"15,000.00");
  EXPECT_EQ(b.excessWages, u"4,997.50");
  EXPECT_EQ(b.taxableWages, u"10,002.50");
  EXPECT_EQ(b.rate, u"1.2");
  EXPECT_EQ(b.contributions, u"120.03");
  EXPECT_EQ(b.interest, u"0.00");
  EXPECT_EQ(b.lateFilingPenalty, u"0.00");
  EXPECT_EQ(b.latePaymentPenalty, u"0.00");
  EXPECT_EQ(b.remitted, u"120.03");
  EXPECT_EQ(b.paidInMonth, (std::array<QString, 3>{u"2"_s, u"1"_s, u"2"_s}));

  const nc::Ui101Boxes none = nc::ui101Boxes(states::common::QuarterUiFigures(), amt("0.5"));
  // Computed amounts of zero come without a digit before the point, while interest and penalties
  // start as "0.00". A change of pattern for one group must not reach the other.
  for (const QString& amount : {none.totalWages, none.excessWages, none.taxableWages, none.contributions})
    EXPECT_EQ(amount, u".00");
  EXPECT_EQ(none.rate, u".5");
  EXPECT_EQ(none.paidInMonth, (std::array<QString, 3>{u"0"_s, u"0"_s, u"0"_s}));
}

// The dialog filled from the totals, edited as typing and Tab would.
class Ui101Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    f = &base::Form<nc::frmUI>::get();
    // One row with 10,002.50 taxable at 1.2 percent, so contributions and the amount remitted both
    // start at 120.03, the base of the sums in the test below.
    f->setBoxes(nc::ui101Boxes(
        states::common::quarterUiFigures({statestest::paidRow(true, true, true, "15000", "10002.50")}),
        amt("1.2")));
    f->show();
    QApplication::setActiveWindow(f);
    // The recalculation hangs on a box losing focus, and focus moves only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // The dialog is the shared instance of its form; unloading it keeps one test's entries out of
  // the next. The pointer f must not be used afterwards.
  void TearDown() override { base::unloadAllForms(); }
  // Focus goes on to Text13, which takes free text, so leaving the typed box is the only step that
  // can recalculate or refuse.
  void typeAndLeave(const char* name, const QString& text) {
    test::typeAndLeave(f->box(name), text, f->box("Text13"));
  }
  QString text(const char* name) const { return f->box(name)->text(); }

  test::ScriptedPort port;
  nc::frmUI* f = nullptr;
};

TEST_F(Ui101Dialog, InterestPenaltiesAndRateRecalculateWhatFollowsAndRefuseWhatIsNoAmount) {
  // Interest of 25 on contributions of 120.03 makes 145.03 to remit, and the entry itself is
  // rewritten with two decimals.
  typeAndLeave("Text5", u"25"_s);
  EXPECT_EQ(text("Text5"), u"25.00");
  EXPECT_EQ(text("Text8"), u"145.03");

  // The message is queued before the typing, since it appears while the box is being left.
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text6", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  // A refused penalty falls back to 0.00, the total stays as it was, and focus returns to the box.
  EXPECT_EQ(text("Text6"), u"0.00");
  EXPECT_EQ(text("Text8"), u"145.03");
  EXPECT_EQ(QApplication::focusWidget(), f->box("Text6"));

  const Currency rate = payroll::StateUiRate;
  // Two percent of 10,002.50 is 200.05, and the interest of 25.00 typed earlier still counts, so
  // 225.05 is to be remitted.
  typeAndLeave("Text24", u"2"_s);
  EXPECT_EQ(text("Text24"), u"2.00");
  EXPECT_EQ(text("Text4"), u"200.05");
  EXPECT_EQ(text("Text8"), u"225.05");
  EXPECT_EQ(payroll::StateUiRate, rate) << "the rate typed changes only the dialog";

  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text24", u"x"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text24"), u"x") << "the rate typed stays to be corrected";
  EXPECT_EQ(text("Text4"), u"200.05");
  // A valid rate goes back in before the next step; an "x" left there could be refused again when
  // focus moves on.
  typeAndLeave("Text24", u"2"_s);

  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text22", u"some"_s);
  EXPECT_TRUE(port.allUsed());
  // A refused count stays as typed, like the rate and unlike a penalty, and a valid one gets no
  // decimals.
  EXPECT_EQ(text("Text22"), u"some");
  typeAndLeave("Text22", u"3"_s);
  typeAndLeave("Text23", u"12"_s);
  EXPECT_EQ(text("Text23"), u"12") << "a count stays as typed";
}

// Wages are 1,000.00 plus n cents, so a line's amount tells its employee: 10 gives 1,000.10. The
// name has only a last part, "E 10", which therefore appears without initials.
nc::Ui101Employee employee(int n) {
  return {u"899-10-%1"_s.arg(n, 4, 10, QChar(u'0')), nc::ui101Name(QString(), QString(), u"E %1"_s.arg(n)),
          Currency::fromCents(100000 + n)};
}

TEST(Ui101Pages, FieldsOfTheFrontAndAContinuationPage) {
  nc::Ui101Return r;
  r.year = 2025;
  r.quarter = u"4"_s;
  r.name = u"Acme"_s;
  r.address1 = u"1 Main St"_s;
  r.address3 = u"Raleigh, NC 27601"_s;
  r.stateId = u"7164382"_s;
  r.boxes.totalWages = u"9.00"_s;
  r.boxes.title = u"Owner"_s;
  std::vector<nc::Ui101Employee> all;
  // Ten employees fill the front page and the eleventh goes to page 2.
  for (int n = 1; n <= 11; ++n) all.push_back(employee(n));
  const auto page = [&all](int n) {
    return states::common::rowsOfPage(nc::kUi101Pages, std::span<const nc::Ui101Employee>(all), n);
  };

  const dispatch::FormFields front = nc::ui101PageFields(r, 1, page(1));
  // The second address line was not set, yet it keeps its place as an empty line between two line
  // breaks.
  EXPECT_EQ(front.value(u"1"_s), u"Acme\r1 Main St\r\rRaleigh, NC 27601\r");
  EXPECT_EQ(front.value(u"2"_s), u"12-31-2025");
  // The due date is the end of the month after the quarter, so for the fourth quarter it falls in
  // the next year.
  EXPECT_EQ(front.value(u"3"_s), u"01-31-2026");
  EXPECT_EQ(front.value(u"9"_s), u"9.00") << "the dialog's text, whatever the lines sum to";
  EXPECT_EQ(front.value(u"49"_s), u"Owner");
  // A front row takes three titles from 18 on: number, name, wages. Row 10 so has 45, 46 and 47.
  EXPECT_EQ(front.value(u"18"_s), u"899-10-0001");
  EXPECT_EQ(front.value(u"46"_s), u"E 10");
  EXPECT_EQ(front.value(u"47"_s), u"1,000.10");
  EXPECT_EQ(front.value(u"71"_s), u"1");
  Currency sum;
  for (int n = 1; n <= 10; ++n) sum += employee(n).wages;
  // Ten wages of 1,000.00 plus 1 to 10 cents make 10,000.55. This is the sum of the page's lines,
  // while box 9 shows the dialog's 9.00.
  EXPECT_EQ(front.value(u"99"_s), base::formatPattern(sum, u"###,###,###,##0.00"_s));

  const dispatch::FormFields next = nc::ui101PageFields(r, 2, page(2));
  // A title means something else on each kind of page: "1" is the name and address block in front
  // and the first number here, where rows start at 1.
  EXPECT_EQ(next.value(u"1"_s), u"899-10-0011");
  EXPECT_EQ(next.value(u"2"_s), u"E 11");
  EXPECT_EQ(next.value(u"3"_s), u"1,000.11");
  EXPECT_EQ(next.value(u"99"_s), u"1,000.11") << "the sum restarts on every page";
  EXPECT_EQ(next.value(u"68"_s), u"Acme");
  EXPECT_EQ(next.value(u"69"_s), u"7164382");
  EXPECT_EQ(next.value(u"70"_s), u"4-2025");
  EXPECT_EQ(next.value(u"71"_s), u"2");
  // Title 9 would be the wages of a third row here, so neither an empty row nor the front page's
  // total may write it.
  EXPECT_FALSE(next.has(u"9"_s));
}

// A blank or empty part drops out together with its space. Initials are spelt in the form's
// letters, so Ю gives only Y, while the last name keeps its own letters.
TEST(Ui101Pages, NamesFromInitialsAndTheWholeLastName) {
  EXPECT_EQ(nc::ui101Name(u"Ann"_s, u"Beth"_s, u"Smith"_s).whole(), u"A B Smith");
  EXPECT_EQ(nc::ui101Name(u"Ann"_s, u" "_s, u"Smith"_s).whole(), u"A Smith");
  EXPECT_EQ(nc::ui101Name(u"Ann"_s, QString(), QString()).whole(), u"A") << "listed without a last name";
  // Each initial the first letter of the whole name as the form spells it.
  EXPECT_EQ(nc::ui101Name(u"Ольга"_s, u"Юрьевна"_s, u"Жукова"_s).whole(), u"O Y Жукова");
}

class SampleUi101 : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  struct Employee {
    QString ss, last, first, middle;
    Currency wages;
  };
  // The employees listed, in last-name order.
  static std::vector<Employee> listed() {
    // The table is queried anew at each call, so calls before and after the grid show what was
    // added. The wages come as Currency's raw value.
    std::vector<Employee> out;
    for (const QVariantList& r : hoursWages(u"EmpSS, EmpLastName, EmpFirstName, EmpMiddle, EmpTotalWages"_s,
                                            u"ORDER BY EmpLastName COLLATE NOCASE, ID"_s))
      out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                     Currency::fromRaw(r[4].toLongLong())});
    return out;
  }
};

TEST_F(SampleUi101, TheFirstQuarterOf2025WithAContinuationPage) {
  choose(42, 2025, 1);
  pressGetPayrollData();
  EXPECT_TRUE(w->Command10->isEnabled());
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u) << "the sample company's North Carolina employees";
  typeEmployees(u"frmGrossTaxable"_s, 12, [](int n) {
    // Two digits keep the number at nine digits and give each typed employee a different wage,
    // such as 1000.07 for the seventh.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},     {"EmpLastName", u"Typed"_s + nn},
                       {"EmpFirstName", u"Tess"_s},        {"EmpMiddle", u"Q"_s},
                       {"EmpTotalWages", u"1000."_s + nn}, {"EmpTaxable", u"1000."_s + nn}};
  });
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  const std::vector<Employee> employees = listed();
  ASSERT_EQ(employees.size(), gathered + 12);
  // More than ten employees, so that page 2, which is read further down, exists.
  ASSERT_GT(employees.size(), 10u + 0u);
  Currency total;
  for (const Employee& e : employees) total += e.wages;
  EXPECT_EQ(payroll::ReportTotalWages, total) << "the grid's rows are in the figures";

  // View Details: the figures of those rows; interest and a title typed.
  port->onModal(u"frmUI"_s, [&](QWidget* form) {
    // The cast relies on the form's name: the handler is registered for frmUI only. It has to be
    // registered before the click, as it works the dialog while that is open.
    auto* d = static_cast<nc::frmUI*>(form);
    EXPECT_EQ(d->box("Text1")->text(), base::formatPattern(total, u"###,###,###,###.00"_s));
    d->box("Text13")->setText(u"Owner"_s);
    d->box("Text14")->setText(u"919-555-0100"_s);
    d->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  // Taken after the dialog closed, from the same shared form, so the printed boxes are compared
  // with what the user last saw there.
  const nc::Ui101Boxes figures = base::Form<nc::frmUI>::get().boxes();

  box("Text1")->setText(u"7164382"_s);
  box("Text11")->setText(u"94-3176582"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledInUI101.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  // Ten rows in front and 22 on each further page: 10 employees take one page, 11 to 32 take two,
  // and 33 take three.
  const int pages = employees.size() <= 10 ? 1 : 2 + int(employees.size() - 11) / 22;
  ASSERT_EQ(pdf.PageCount(), pages);
  const auto field = [&pdf](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  EXPECT_EQ(field(u"4"_s, 1), u"7164382");
  EXPECT_EQ(field(u"EIN"_s, 1), u"94-3176582");
  EXPECT_EQ(field(u"2"_s, 1), u"03-31-2025");
  EXPECT_EQ(field(u"3"_s, 1), u"04-30-2025");
  EXPECT_EQ(field(u"9"_s, 1), figures.totalWages);
  EXPECT_EQ(field(u"11"_s, 1), figures.taxableWages);
  EXPECT_EQ(field(u"12"_s, 1), figures.contributions);
  EXPECT_EQ(field(u"16"_s, 1), figures.remitted);
  EXPECT_EQ(field(u"6"_s, 1), figures.paidInMonth[0]);
  EXPECT_EQ(field(u"49"_s, 1), u"Owner");
  EXPECT_EQ(field(u"50"_s, 1), u"919-555-0100");
  EXPECT_EQ(field(u"70"_s, 2), u"1-2025");

  Currency listedSum;
  for (std::size_t i = 0; i < employees.size(); ++i) {
    const Employee& e = employees[i];
    SCOPED_TRACE(e.ss.toStdString());
    // Row 9 is on page 1 from title 45, row 10 on page 2 from title 1, and row 32 on page 3 from
    // title 1 again.
    const int page = i < 10 ? 1 : 2 + int(i - 10) / 22;
    const int first = i < 10 ? 3 * int(i) + 18 : 3 * int((i - 10) % 22) + 1;
    EXPECT_EQ(field(QString::number(first), page), e.ss);
    EXPECT_EQ(field(QString::number(first + 1), page), nc::ui101Name(e.first, e.middle, e.last).whole());
    // A box that holds no amount parses to nothing, which never equals the wages, so it fails
    // here.
    EXPECT_EQ(Currency::parse(field(QString::number(first + 2), page)), e.wages);
    listedSum += e.wages;
  }
  Currency pageSums;
  for (int p = 1; p <= pages; ++p) {
    EXPECT_EQ(field(u"71"_s, p), QString::number(p));
    // A page sum that cannot be read counts as zero, so it shows as a difference in the comparison
    // after the loop.
    pageSums += Currency::parse(field(u"99"_s, p)).value_or(Currency());
  }
  EXPECT_EQ(pageSums, total) << "the pages' sums add up to the return's total wages";
  dispatchtest::keepRendering(built, u"SampleUI101-2025Q1-page1"_s);
}

}  // namespace
