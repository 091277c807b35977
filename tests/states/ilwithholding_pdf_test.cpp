// The Illinois withholding returns' PDFs: the IL-941's template of each tax year and period and its
// fields, and the sample company's IL-941 and IL-W-3 gathered, corrected in View Details and read
// back through the main window.

#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/il/frmil941.h"
#include "states/il/il501.h"
#include "states/il/il941pdf.h"
#include "states/il/ilw3.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using namespace Qt::StringLiterals;
namespace il = states::il;

// The whole-year flag outranks the quarter: 2015 with "1" still gets the yearly template. In 2013
// one file serves quarter and year alike, and 2025 uses the 2016 family. A blank quarter without
// the flag has no template and gives an empty name.
TEST(Il941Templates, EachFormYearHasItsFamilyAndTheNewestServesLaterYears) {
  const std::tuple<int, bool, const char*, const char*> cases[] = {
      {2013, false, "4", "BlankIL941.pdf"},         {2013, true, "4", "BlankIL941.pdf"},
      {2014, false, "4", "BlankIL941-4.pdf"},       {2015, true, "1", "BlankIL94115-Yearly.pdf"},
      {2016, false, "3", "BlankIL94116-3.pdf"},     {2025, false, "1", "BlankIL94116-1.pdf"},
      {2025, true, " ", "BlankIL94116-Yearly.pdf"}, {2025, false, " ", ""},
  };
  for (const auto& [year, wholeYear, quarter, expected] : cases) {
    EXPECT_EQ(il::il941Template(year, wholeYear, QString::fromLatin1(quarter)), QString::fromLatin1(expected))
        << year << wholeYear << quarter;
  }
}

// The lines as a dialog shows them, with the amounts they hold.
QList<il::Il941Line> shownLines(std::initializer_list<QString> texts) {
  // Text and amount come from the same string, so they cannot disagree; a string that does not
  // parse would break the test here.
  QList<il::Il941Line> lines;
  for (const QString& text : texts) lines.append({text, base::Currency::parse(text).value()});
  return lines;
}

// A complete third-quarter return from which the field tests start, each changing its own copy.
il::Il941Return laterReturn() {
  il::Il941Return r;
  r.year = 2016;
  r.quarter = u"3"_s;
  r.company = {.name = u"Prairie Lamp Works"_s,
               .street = u"233 South Wacker Drive"_s,
               .cityLine = u"Chicago, IL 60606-1234"_s,
               .ein = u"36-1234567"_s,
               .street2 = {}};
  r.einDigits = u"361234567"_s;
  // Eight lines, with the index one below the number in the field title: lines[6] is printed as
  // "Line7", the tax due, and lines[7] as "Line8", the overpayment. The amounts agree, as 1,000.00
  // less 400.00 leaves 600.00.
  r.lines = shownLines(
      {u"52,000.00"_s, u"1,000.00"_s, u"400.00"_s, u".00"_s, u".00"_s, u"400.00"_s, u"600.00"_s, u"0.00"_s});
  return r;
}

// The later form takes the employer number one digit to a field, from "FedID1" to "FedID9", and
// the city line in three parts. The date is the last day of the quarter, so quarter 3 gives 09/30.
TEST(Il941Fields, TheLaterReturnPrintsTheLinesAsShownAndAnOverpaymentOnlyWhenThereIsOne) {
  const dispatch::FormFields f = il::il941Fields(laterReturn());
  const std::pair<const char*, const char*> expected[] = {
      {"FedID1", "3"},        {"FedID2", "6"},  {"FedID3", "1"},       {"FedID9", "7"},
      {"City", "Chicago"},    {"State", "IL"},  {"Zip", "60606-1234"}, {"Street", "233 South Wacker Drive"},
      {"Line1", "52,000.00"}, {"Line5", ".00"}, {"Line7", "600.00"},   {"Line9", ""},
      {"Month", "09"},        {"Day", "30"},    {"Year", "2016"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(f.value(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  EXPECT_TRUE(f.has(u"Line9"_s)) << "an empty W-2 total is written empty";
  EXPECT_FALSE(f.has(u"Line8"_s)) << "no overpayment: left as the template has it";

  il::Il941Return over = laterReturn();
  // Text and amount are changed together, since a line carries both. Due is now zero yet still
  // printed as ".00", whereas a zero overpayment is left out.
  over.lines[6] = {u".00"_s, base::Currency()};
  over.lines[7] = {u"25.50"_s, base::Currency::fromCents(2550)};
  over.quarter = u"4"_s;
  over.w2s = u"12"_s;
  const dispatch::FormFields g = il::il941Fields(over);
  EXPECT_EQ(g.value(u"Line8"_s), u"25.50");
  EXPECT_EQ(g.value(u"Line7"_s), u".00");
  EXPECT_EQ(g.value(u"Line9"_s), u"12");
  EXPECT_EQ(g.value(u"Month"_s), u"12");
  EXPECT_EQ(g.value(u"Day"_s), u"31");
}

// The earlier form splits the employer number only after its second digit, joins the two street
// lines with a comma and keeps the city line whole. The ten phone digits go out as 312, 555 and
// 0100.
TEST(Il941Fields, TheEarlierReturnSplitsTheIdAndPhoneAndTicksTheStopOnlyWhenAsked) {
  il::Il941Return r = laterReturn();
  r.year = 2012;
  r.quarter = u"2"_s;
  r.company.street2 = u"Floor 41"_s;
  // The earlier return holds five lines, not eight. The fourth and fifth are both zero, but
  // "Line4" is written and "Line5" is not.
  r.lines = shownLines({u"52,000.00"_s, u"1,000.00"_s, u"1,000.00"_s, u"0.00"_s, u"0.00"_s});
  r.title = u"Owner"_s;
  r.phone = u"3125550100"_s;
  const dispatch::FormFields f = il::il941EarlyFields(r);
  const std::pair<const char*, const char*> expected[] = {
      {"FedID1", "36"},
      {"FedID2", "1234567"},
      {"Address", "233 South Wacker Drive, Floor 41"},
      {"CityStateZip", "Chicago, IL 60606-1234"},
      {"Title", "Owner"},
      {"AreaCode", "312"},
      {"Phone1", "555"},
      {"Phone2", "0100"},
      {"Line3", "1,000.00"},
      {"Line4", "0.00"},
      {"Month", "06"},
      {"Day", "30"},
  };
  for (const auto& [title, value] : expected)
    EXPECT_EQ(f.value(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;
  EXPECT_FALSE(f.has(u"Line5"_s));
  EXPECT_FALSE(f.has(u"Check1"_s));
  // Until this is set the field is absent from the result, not written as an unticked value.
  r.stoppedWithholding = true;
  EXPECT_EQ(il::il941EarlyFields(r).value(u"Check1"_s), u"Yes");
}

// The sample company withholds Illinois tax for two employees: 568.26 a month, 852.39 in May and
// October (three pay days), each month paid through its end by the 15th of the next.
class SampleIllinoisWithholding : public statestest::StateGathering {
 protected:
  // The dialogs belong to this fixture's tests and are unloaded first, before the base class takes
  // down what it set up.
  void TearDown() override {
    base::unloadAllForms();
    StateGathering::TearDown();
  }
  // Shows the dialog itself, since a test may reach it without opening it through View Details.
  // Leaving the box is what triggers the recalculation, and for that the window must be active.
  static void typeInto(QWidget* form, QLineEdit* box, const QString& text) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    test::typeAndLeave(box, text, form->findChild<QPushButton*>(u"Command1"_s));
  }
  // Clearing the starts lets the next view in the same test be judged on its own. Wrap calls in
  // ASSERT_NO_FATAL_FAILURE, or the test would go on with a PDF that was not loaded.
  void readBack(const QString& name, platform::pdfkit::PdfKit& pdf) {
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, shell::WorkDir + name, pdf));
    reader.starts.clear();
  }
  static void expectFields(const platform::pdfkit::PdfKit& pdf,
                           std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [title, value] : expected)
      EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value))
          << title;
  }
};

// Three months at 568.26 make 1,704.78, withheld and paid alike, so the return balances until the
// credit is entered. The test follows that credit from the dialog's box through the recalculation
// into the printed fields.
TEST_F(SampleIllinoisWithholding, TheFirstQuarterOf2025WithACreditFromAnEarlierReturn) {
  choose(27, 2025, 1);
  pressGetPayrollData();
  w->Command10->click();  // View Details: modeless, the main window stays usable
  ASSERT_FALSE(port->modeless().empty());
  EXPECT_EQ(port->modeless().back(), u"frmIL941New");
  // peek() may return null, so the pointer is asserted before use.
  auto* d = base::Form<il::frmIL941New>::peek();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), u"IL-941 Details");
  EXPECT_EQ(d->box("Text1")->text(), u"34,440.00");
  EXPECT_EQ(d->box("Text2")->text(), u"1,704.78") << "January to March";
  EXPECT_EQ(d->box("Text3")->text(), u"1,704.78") << "paid through the end of each month";
  EXPECT_EQ(d->box("Text7")->text(), u".00");
  EXPECT_EQ(d->box("Text9")->text(), u".00");
  EXPECT_FALSE(d->box("Text10")->isVisibleTo(d)) << "no W-2 total in the first quarter";
  ASSERT_NO_FATAL_FAILURE(typeInto(d, d->box("Text4"), u"100"_s));
  // 1,704.78 + 100.00 = 1,804.78, and the 100.00 above the tax withheld becomes the overpayment.
  EXPECT_EQ(d->box("Text6")->text(), u"1,804.78");
  EXPECT_EQ(d->box("Text9")->text(), u"100.00");
  d->findChild<QPushButton*>(u"Command1"_s)->click();

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInIL941.pdf"_s, pdf));
  // The lines are printed as the boxes show them, down to the spelling of zero: "Line7" is "0.00"
  // because the entry made the dialog recompute it, while the untouched "Line5" keeps the fill's
  // ".00".
  expectFields(pdf, {{"FedID1", "9"},
                     {"FedID2", "4"},
                     {"FedID3", "3"},
                     {"FedID9", "2"},
                     {"Name", "Harbor & Pine Outfitters, Inc."},
                     {"Street", "1450 Mission Street, Suite 300"},
                     {"City", "San Francisco"},
                     {"State", "CA"},
                     {"Zip", "94103"},
                     {"Line1", "34,440.00"},
                     {"Line2", "1,704.78"},
                     {"Line3", "1,704.78"},
                     {"Line4", "100.00"},
                     {"Line5", ".00"},
                     {"Line6", "1,804.78"},
                     {"Line7", "0.00"},
                     {"Line8", "100.00"},
                     {"Line9", ""},
                     {"Month", "03"},
                     {"Day", "31"},
                     {"Year", "2025"}});
  dispatchtest::keepRendering(shell::WorkDir + u"FilledInIL941.pdf"_s, u"SampleIL941-2025Q1-page1"_s);
}

// The return is stopped twice, first for the missing W-2 total and then for a line that is no
// amount, and goes through on the third try. October's 852.39 and two months at 568.26 make the
// 1,988.91 withheld.
TEST_F(SampleIllinoisWithholding, TheFourthQuarterWantsTheYearsW2s) {
  choose(27, 2025, 4);
  pressGetPayrollData();
  port->expectMessage(
      u"4th Quarter or Annual Filer requires total number of W-2's for the year. Click View Details Button "
      u"and enter total w2's"_s,
      base::Answer::Ok, u"W-2's"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed());
  // No PDF was opened, so the message ended the run and was not just a warning.
  EXPECT_TRUE(reader.starts.empty());

  // The dialog already exists here, although the test has not clicked View Details.
  auto* d = base::Form<il::frmIL941New>::peek();
  ASSERT_NE(d, nullptr);
  ASSERT_NO_FATAL_FAILURE(typeInto(d, d->box("Text10"), u"2"_s));
  // Hidden, not unloaded: the entry stays in the box and is printed later as "Line9".
  d->hide();
  // A line that holds no amount (a computed line set by hand here) stops the return, naming it.
  const QString due = d->box("Text7")->text();
  d->box("Text7")->setText(u"12.3.4"_s);
  port->expectMessage(u"The IL-941 Details box \"7. Total Due\" holds \"12.3.4\", which is no amount."_s,
                      base::Answer::Ok, u"Invalid data"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_TRUE(reader.starts.empty());
  // Without the old text back in the box the next view would be stopped again, as setText() does
  // not make the dialog recompute the line.
  d->box("Text7")->setText(due);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInIL941.pdf"_s, pdf));
  expectFields(pdf, {{"Line2", "1,988.91"}, {"Line9", "2"}, {"Month", "12"}, {"Day", "31"}});
}

// The four quarters, 1,704.78, 1,988.91, 1,704.78 and 1,988.91, add up to 7,387.38. The test
// corrects the third in the dialog and looks for the change in that quarter's field.
TEST_F(SampleIllinoisWithholding, TheYear2025WithACorrectedThirdQuarter) {
  choose(48, 2025, 0);
  pressGetPayrollData();
  // Registered before the click that opens the dialog, because a modal dialog holds up the caller
  // until it is closed. For the same reason the handler has to end by pressing Command1.
  port->onModal(u"frmILW3"_s, [](QWidget* form) {
    auto* f = static_cast<il::frmILW3*>(form);
    EXPECT_EQ(f->windowTitle(), u"IL-W-3 Details");
    EXPECT_EQ(f->box("Text1")->text(), u"2");
    EXPECT_EQ(f->box("Text2")->text(), u"7,387.38");
    EXPECT_EQ(f->box("Text3")->text(), u"1,704.78");
    EXPECT_EQ(f->box("Text4")->text(), u"1,988.91") << "three pay days in May";
    EXPECT_EQ(f->box("Text5")->text(), u"1,704.78");
    EXPECT_EQ(f->box("Text6")->text(), u"1,988.91");
    EXPECT_EQ(f->box("Text7")->text(), u"7,387.38");
    f->box("Text5")->setText(u"1,700.00"_s);
    f->box("Text7")->setText(u"1.00"_s);  // the "Total" box reaches no field
    // The blanks are there to be trimmed; the field is expected as "Owner".
    f->box("Text8")->setText(u" Owner "_s);
    f->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());

  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInILW3.pdf"_s, pdf));
  // The company has a second street line: the city, state and ZIP line is printed all the same.
  ASSERT_EQ(box("Text7")->text().trimmed(), u"Suite 300");
  // "Amt3c" carries the corrected 1,700.00. "Amt4" stays at the gathered 7,387.38 and takes
  // neither the 1.00 typed into Text7 nor a new sum of the quarters.
  expectFields(pdf, {{"Year", "2025"},
                     {"FedID1", "94"},
                     {"FedID2", "3176582"},
                     {"Name", "Harbor & Pine Outfitters, Inc."},
                     {"Address", "1450 Mission Street, Suite 300"},
                     {"CityStateZip", "San Francisco, CA 94103"},
                     {"AreaCode", "415"},
                     {"Amt1", "2"},
                     {"Amt2", "7,387.38"},
                     {"Amt3a", "1,704.78"},
                     {"Amt3b", "1,988.91"},
                     {"Amt3c", "1,700.00"},
                     {"Amt3d", "1,988.91"},
                     {"Amt4", "7,387.38"},
                     {"Title", "Owner"}});
}

// Two coupons are made in one test to show that the amount and phone confirmed for the second
// quarter do not carry over to the first quarter's coupon.
TEST_F(SampleIllinoisWithholding, EachPaymentCouponPaysWhatItsOwnGatheringFound) {
  choose(47, 2025, 2);
  pressGetPayrollData();
  // View Details: an emptied amount is refused where it is entered; a corrected one is confirmed.
  port->onModal(u"frmA1WP"_s, [&](QWidget* form) {
    EXPECT_EQ(form->windowTitle(), u"AIL-501 Details");
    auto* amount = form->findChild<QLineEdit*>(u"Text1"_s);
    EXPECT_EQ(amount->text(), u"1,988.91");
    // The dialog is confirmed twice within one handler. With the amount empty, Command1 raises the
    // message and leaves the dialog open, so the same boxes can be corrected and confirmed again.
    amount->clear();
    port->expectMessage(u"Invalid data"_s);
    form->findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
    amount->setText(u"2500"_s);
    form->findChild<QLineEdit*>(u"Text2"_s)->setText(u"312-555-0100"_s);
    form->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInIL501.pdf"_s, pdf));
  // The typed 2500 is split into "2,500" and "00", and the typed phone replaces the company's.
  // Only the box of quarter 2 is ticked; the others checked here read back as "Off".
  expectFields(pdf, {{"Year", "2025"},
                     {"Check1", "Off"},
                     {"Check2", "Yes"},
                     {"Check4", "Off"},
                     {"FedID1", "94"},
                     {"FedID2", "3176582"},
                     {"Name", "Harbor & Pine Outfitters, Inc."},
                     {"Address", "1450 Mission Street, Suite 300"},
                     {"CityStateZip", "San Francisco, CA 94103"},
                     {"AreaCode", "312"},
                     {"Phone1", "555"},
                     {"Phone2", "0100"},
                     {"Amt1", "2,500"},
                     {"Amt2", "00"}});

  // View Details is not opened this time, so the coupon shows what the gathering alone supplies:
  // 1,704.78, split into "1,704" and "78".
  choose(47, 2025, 1);
  pressGetPayrollData();
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit first;
  ASSERT_NO_FATAL_FAILURE(readBack(u"FilledInIL501.pdf"_s, first));
  // A new gathering's amount and the company's phone, whatever was confirmed before.
  expectFields(
      first, {{"Check1", "Yes"}, {"Check2", "Off"}, {"AreaCode", "415"}, {"Amt1", "1,704"}, {"Amt2", "78"}});
}

// Cents are padded to two digits, so 1234567.8 gives "80". A zero amount leaves the dollars empty
// but still writes "00" for the cents. The quarter is blank throughout, and that ticks "Check4".
TEST(Il501Fields, TheAmountSplitsIntoDollarsAndCentsAndTheFourthQuarterTakesTheRest) {
  states::il::Il501Return r;
  r.year = 2025;
  r.quarter = u" "_s;
  for (const auto& [amount, dollars, cents] :
       {std::tuple{"0", "", "00"}, std::tuple{"1234.56", "1,234", "56"},
        std::tuple{"1234567.8", "1,234,567", "80"}}) {
    r.amount = base::Currency::parse(QString::fromLatin1(amount)).value();
    const dispatch::FormFields f = il::il501Fields(r);
    EXPECT_EQ(f.value(u"Amt1"_s), QString::fromLatin1(dollars)) << amount;
    EXPECT_EQ(f.value(u"Amt2"_s), QString::fromLatin1(cents)) << amount;
    EXPECT_EQ(f.value(u"Check4"_s), u"Yes");
    EXPECT_FALSE(f.has(u"Check1"_s));
  }
}

}  // namespace
