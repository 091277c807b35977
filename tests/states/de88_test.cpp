// The DE-88 deposit: the figures the gathering writes into the "DE-88 Details" frame, the coupon's
// fields (one digit a box, flush with the last box), what the coupon refuses, and the sample
// company's first quarter gathered through the main window and filled into FilledInDE88.pdf.

#include "states/ca/de88.h"
#include "base/format.h"
#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/pdfshow.h"
#include "shell/settings.h"
#include "state_gathering.h"
#include "support/test_env.h"

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>

namespace {

using base::Currency;
using states::ca::CouponRefusal;
using states::ca::De88Coupon;
using states::ca::De88Totals;
namespace ca = states::ca;

// Rates pass through here as well as amounts, with or without grouping commas. Text that does not
// parse makes value() throw, so a mistyped figure stops the test instead of counting as zero.
Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The four taxes add up to 560.00. The UI amount of 238.00 deliberately differs from 3.4 % of the
// 10,000.00 wages, which is 340.00, so a test can tell which of the two the figures were built
// from.
De88Totals totals() {
  De88Totals t;
  t.ui = money("238.00");
  t.ett = money("7.00");
  t.sdi = money("90.00");
  t.pit = money("225.00");
  t.uiWages = money("10000");
  t.uiRate = money("3.4");
  t.quarter = QStringLiteral("1");
  t.toDate = QStringLiteral("03/31/2025");
  return t;
}

// Each case starts from the same totals and changes only the two flags, so the total moves by the
// UI amount alone: 560.00 as gathered, 560.00 - 238.00 + 340.00 = 662.00 with the rate applied,
// and 7.00 + 90.00 + 225.00 = 322.00 when exempt.
TEST(De88Figures, TheOptionsDecideTheUiAmountAndExemptWins) {
  struct Case {
    const char* name;
    bool calcSui, suiExempt;
    const char* ui;
    const char* total;
  };
  const Case cases[] = {
      {"neither: the payroll items' amount", false, false, "238.00", "560.00"},
      {"Calc SUI: 3.4 % of 10,000.00 whatever the items summed", true, false, "340.00", "662.00"},
      {"both: SUI Exempt wins", true, true, ".00", "322.00"},
      {"SUI Exempt alone", false, true, ".00", "322.00"},
  };
  for (const Case& c : cases) {
    De88Totals t = totals();
    t.calcSui = c.calcSui;
    t.suiExempt = c.suiExempt;
    const states::ca::De88Frame f = states::ca::de88Figures(t);
    // The texts and the amounts behind them are both checked, since the total is built from the
    // amounts while the user sees the texts.
    const std::array<QString, 7> shown = states::ca::de88FrameTexts(f.amounts);
    EXPECT_EQ(shown[ca::kDe88Ui], QString::fromLatin1(c.ui)) << c.name;
    EXPECT_EQ(f.amounts[ca::kDe88Ui], money(c.ui)) << c.name;
    EXPECT_EQ(shown[ca::kDe88TotalPaid], QString::fromLatin1(c.total))
        << c.name << ": penalty and interest are not in it";
    // A zero penalty or interest shows as 0.00, whereas an exempt UI amount shows as .00 without
    // the leading zero. The two patterns differ, and the expected texts depend on it.
    EXPECT_EQ(shown[ca::kDe88Penalty], u"0.00");
    EXPECT_EQ(shown[ca::kDe88Interest], u"0.00");
  }
  const states::ca::De88Frame f = states::ca::de88Figures(totals());
  EXPECT_EQ(states::ca::de88FrameTexts(f.amounts)[ca::kDe88Ett], u"7.00");
  // The period's last day 03/31/2025 becomes six digits, month, day and two-digit year. The
  // quarter code below puts the same two-digit year before the quarter number, so 25 and 1 give
  // 251.
  EXPECT_EQ(f.payrollDate, u"033125");
  EXPECT_EQ(f.paymentQuarter, u"251");
}

// The wages are chosen so that the product has more than two decimals. Both the kept amount and
// its text must be the rounded one, or the total could differ by a cent from the boxes it sums:
// 76.54 + 7.00 + 90.00 + 225.00 = 398.54.
TEST(De88Figures, CalcSuiKeepsTheRateTimesWagesRoundedOnceToTheCent) {
  De88Totals t = totals();
  t.calcSui = true;
  t.uiWages = money("1234.57");
  t.uiRate = money("6.2");
  const states::ca::De88Frame f = states::ca::de88Figures(t);
  EXPECT_EQ(f.amounts[ca::kDe88Ui], money("76.54")) << "76.543334: the amount kept is the amount shown";
  EXPECT_EQ(ca::de88FrameTexts(f.amounts)[ca::kDe88Ui], u"76.54");
  EXPECT_EQ(ca::de88FrameTexts(f.amounts)[ca::kDe88TotalPaid], u"398.54");
  // 62.00496: kept to the ten-thousandth first (62.0050) it would show 62.01.
  t.uiWages = money("1000.08");
  EXPECT_EQ(ca::de88FrameTexts(ca::de88Figures(t).amounts)[ca::kDe88Ui], u"62.00");
}

// A valid coupon that the tests below spoil one field at a time. The amounts run UI, ETT, SDI,
// PIT, penalty, interest, total, and the empty interest box is there to show that an empty box
// reads as zero. The blanks around the employer's name must be trimmed off by the filling.
De88Coupon coupon() {
  De88Coupon c;
  c.payrollDate = QStringLiteral("033125");
  c.paymentType = QStringLiteral("sw");
  c.amounts = states::ca::readDe88Amounts({QStringLiteral("1,234.56"), QStringLiteral("7.00"),
                                           QStringLiteral(".00"), QStringLiteral("225.00"),
                                           QStringLiteral("0.00"), QString(), QStringLiteral("1,466.56")});
  c.employerName = QStringLiteral("  Sample Bakery, Inc. ");
  c.account = QStringLiteral("123-4567-8");
  c.paymentQuarter = QStringLiteral("251");
  c.preparerPhone = QStringLiteral("916-555-0199");
  return c;
}

// de88Fields answers with either the fields or a refusal. An ASSERT cannot be used in a function
// that returns a value, so a refusal is recorded as a failure and an empty set goes back, which
// lets the calling test run on to its end.
dispatch::FormFields fieldsOf(const De88Coupon& c) {
  const auto result = states::ca::de88Fields(c);
  if (const auto* refusal = std::get_if<CouponRefusal>(&result)) {
    ADD_FAILURE() << "refused: " << refusal->message.toStdString();
    return {};
  }
  return std::get<dispatch::FormFields>(result);
}

// 1,234.56 has six digits and so takes ui4 to ui9, leaving ui0 to ui3 unfilled. The total row has
// one box more, so the six digits of 1,466.56 take tp5 to tp10. A zero amount still fills its two
// cent boxes. The account loses its dashes, and the phone number is split after the area code.
TEST(De88Coupon, AmountsEndInTheLastBoxOfTheirRowWithNoLeadingZeros) {
  dispatchtest::expectFields(fieldsOf(coupon()), {
                                                     {"s-1", "0"},
                                                     {"s-6", "5"},
                                                     {"sw", "Yes"},
                                                     {"nbd", nullptr},
                                                     {"q", nullptr},
                                                     {"ui0", nullptr},
                                                     {"ui3", nullptr},
                                                     {"ui4", "1"},
                                                     {"ui5", "2"},
                                                     {"ui6", "3"},
                                                     {"ui7", "4"},
                                                     {"ui8", "5"},
                                                     {"ui9", "6"},
                                                     {"ett6", nullptr},
                                                     {"ett7", "7"},
                                                     {"ett8", "0"},
                                                     {"ett9", "0"},
                                                     {"sdi7", nullptr},
                                                     {"sdi8", "0"},
                                                     {"sdi9", "0"},
                                                     {"cp6", "2"},
                                                     {"cp9", "0"},
                                                     {"p7", nullptr},
                                                     {"p8", "0"},
                                                     {"p9", "0"},
                                                     {"i8", "0"},
                                                     {"i9", "0"},
                                                     {"tp4", nullptr},
                                                     {"tp5", "1"},
                                                     {"tp10", "6"},
                                                     {"Employername", "SAMPLE BAKERY, INC."},
                                                     {"a-1", "1"},
                                                     {"a-3", "3"},
                                                     {"a-4", "4"},
                                                     {"a-8", "8"},
                                                     {"pq1", "2"},
                                                     {"pq2", "5"},
                                                     {"pq3", "1"},
                                                     {"tn1", "916"},
                                                     {"tn2", "555-0199"},
                                                 });
}

// The widest amounts fill their rows from box 0, with no box to spare. They do not add up to the
// total given, and the coupon is still filled: it takes the total as it stands. An account typed
// without dashes is accepted too.
TEST(De88Coupon, WidestAmountsFitAndOneMoreDigitIsRefused) {
  De88Coupon c = coupon();
  c.amounts[0] = money("12,345,678.90");  // eight dollar digits: boxes 0 to 9
  c.amounts[6] = money("123456789.01");   // nine for the total: boxes 0 to 10
  c.account = QStringLiteral("12345678");
  c.paymentType = QStringLiteral("q");
  dispatchtest::expectFields(fieldsOf(c),
                             {{"ui0", "1"}, {"ui9", "0"}, {"tp0", "1"}, {"tp10", "1"}, {"q", "Yes"}});

  // Each row puts one bad value into an otherwise valid coupon, so the refusal can come from
  // nothing else. The messages print the amount grouped and with cents even where it was given as
  // plain digits.
  struct Refused {
    const char* name;
    int row;
    const char* amount;
    const char* account;
    const char* message;
  };
  const Refused refused[] = {
      {"nine UI dollar digits", 0, "123,456,789.00", "123-4567-8",
       "The UI amount 123,456,789.00 does not fit the DE-88 coupon, which holds at most 8 dollar digits."},
      {"ten total dollar digits", 6, "1234567890", "123-4567-8",
       "The Total Paid amount 1,234,567,890.00 does not fit the DE-88 coupon, which holds at most 9 dollar "
       "digits."},
      {"seven account digits", 0, "1.00", "123-4567",
       "The State Employer Account Number must have eight digits, such as 123-4567-8."},
      {"a letter in the account", 0, "1.00", "123-4567-A",
       "The State Employer Account Number must have eight digits, such as 123-4567-8."},
  };
  for (const Refused& r : refused) {
    De88Coupon bad = coupon();
    bad.amounts[std::size_t(r.row)] = money(r.amount);
    bad.account = QString::fromLatin1(r.account);
    const auto result = states::ca::de88Fields(bad);
    const auto* refusal = std::get_if<CouponRefusal>(&result);
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(refusal, nullptr) << r.name;
    EXPECT_EQ(refusal->message, QString::fromLatin1(r.message)) << r.name;
  }

  // A box that holds no amount is refused as it is read, naming the box.
  std::array<QString, 7> boxes;
  // The other six boxes stay empty and read as zero, so only this one can raise the error. Index 4
  // is the penalty, the name the message must give.
  boxes[4] = QStringLiteral("ten");
  try {
    (void)states::ca::readDe88Amounts(boxes);
    // Reached only if the bad text was accepted. Unlike a coupon that does not fit, unreadable
    // text is reported by an exception, before there is a coupon to fill.
    ADD_FAILURE() << "a penalty of ten was read";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.description(),
              QStringLiteral("The DE-88 Details box \"Penalty\" holds \"ten\", which is no amount."));
  }
}

// California DE-88 gathered through the main window from the simulated QuickBooks with the sample
// company open, with the state modules registered as at start-up.
class SampleDe88 : public statestest::StateGathering {
 protected:
  // Runs first in each test of this fixture: it fills both the payroll totals and the frame's
  // boxes, which the tests then read or correct. The last argument is the quarter, where the
  // annual returns pass 0.
  void gatherFirstQuarter() {
    choose(23, 2025, 1);
    pressGetPayrollData();
  }
  QString frameBox(const char* name) const { return box(name)->text(); }
  // The path where View Form writes the coupon. The tests also plant a file here beforehand to see
  // whether it is replaced, kept or removed.
  QString result() const { return shell::WorkDir + u"FilledInDE88.pdf"; }
};

TEST_F(SampleDe88, TheGatheringFillsTheFrameAndViewFormFillsTheCouponFromIt) {
  gatherFirstQuarter();
  EXPECT_TRUE(w->Frame9->isEnabled());
  // The list is searched rather than compared whole, so other pauses during the gathering do not
  // matter.
  EXPECT_NE(std::find(pauses.begin(), pauses.end(), 2000), pauses.end()) << "the figures stay in view";
  const Currency ui = payroll::De88UiAmount;
  ASSERT_GT(ui, Currency()) << "the sample company owes California UI in the quarter";
  ASSERT_GT(payroll::De88PitWithheld, Currency());
  EXPECT_EQ(frameBox("Text51"), base::formatPattern(ui, QStringLiteral("############.00")));
  EXPECT_EQ(frameBox("Text58"), u"033125");
  EXPECT_EQ(frameBox("Text59"), u"251");
  // The total is parsed back from its box because it is shown with grouping commas. No penalty or
  // interest has been entered yet, so the four taxes alone must make it up.
  EXPECT_EQ(Currency::parse(frameBox("Text57")).value(),
            ui + payroll::De88EttAmount + payroll::De88SdiWithheld + payroll::De88PitWithheld);

  // The user corrects the penalty and chooses monthly deposits; the coupon takes the frame as shown.
  QApplication::setActiveWindow(w);
  box("Text55")->setFocus(Qt::TabFocusReason);
  // Selecting the text first makes the typed digits replace the gathered penalty instead of being
  // added to it.
  box("Text55")->selectAll();
  QTest::keyClicks(box("Text55"), QStringLiteral("12.5"));
  // Moving the focus away ends the edit. The typed 12.5 is expected back as 12.50, so this must
  // come before the box is read.
  w->Combo2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(frameBox("Text55"), u"12.50");
  w->findChild<QRadioButton*>(QStringLiteral("Option3"))->setChecked(true);
  box("Text1")->setText(QStringLiteral("987-6543-2"));
  box("MaskEdBox6")->setText(QStringLiteral("916-555-0199"));
  // The planted text is no PDF, so loading the result further down succeeds only if View Form has
  // replaced the file.
  test::writeFile(result(), "a coupon of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  // Joins the boxes from 0 to the last one, with an unfilled or absent box adding nothing. A
  // penalty of 12.50 therefore reads as 1250, and rows numbered from 1 can be read the same way.
  // The join hides which box a digit sits in; the coupon tests above check that.
  const auto row = [&](const char* prefix, int last) {
    QString digits;
    for (int n = 0; n <= last; ++n)
      digits += pdf.GetFormFieldValueByTitle(QString::fromLatin1(prefix) + QString::number(n));
    return digits;
  };
  // Brings a frame text to the form the joined boxes have: 1,234.56 becomes 123456, without comma
  // or point. Cents are always written, matching the two cent boxes that are filled even for zero.
  const auto digitsOf = [](const QString& shown) {
    return base::formatPattern(Currency::parse(shown).value(), QStringLiteral("########.00")).remove(u'.');
  };
  EXPECT_EQ(row("ui", 9), digitsOf(frameBox("Text51")));
  EXPECT_EQ(row("cp", 9), digitsOf(frameBox("Text54")));
  EXPECT_EQ(row("p", 9), u"1250");
  EXPECT_EQ(row("tp", 10), digitsOf(frameBox("Text57")));
  // The sum is taken from the boxes as shown, not from the payroll totals, because the coupon is
  // filled from the frame. Once entered, the penalty counts towards the total.
  EXPECT_EQ(frameBox("Text57"),
            base::formatPattern(Currency::parse(frameBox("Text51")).value() +
                                    Currency::parse(frameBox("Text52")).value() +
                                    Currency::parse(frameBox("Text53")).value() +
                                    Currency::parse(frameBox("Text54")).value() + money("12.50"),
                                QStringLiteral("###,###,###,###.00")))
      << "the total follows the corrected penalty";
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("m")), u"Yes");
  // A choice that was not made reads back from the PDF as Off, not as empty text.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("q")), u"Off");
  EXPECT_EQ(row("a-", 8), u"98765432");
  EXPECT_EQ(row("s-", 6), u"033125");
  EXPECT_EQ(row("pq", 3), u"251");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("Employername")),
            frameBox("Text3").trimmed().toUpper());
  dispatchtest::keepRendering(result(), QStringLiteral("FilledInDE88-2025Q1-page1"));
}

TEST_F(SampleDe88, NothingIsWrittenWhileAReaderWindowIsOpen) {
  gatherFirstQuarter();
  // Set only after the gathering, so that the open reader window concerns the coupon alone.
  reader.windowTitles = QStringList{QStringLiteral("Acrobat Reader - FilledInDE88.pdf")};
  test::writeFile(result(), "a coupon of an earlier run");
  port->expectMessage(
      QStringLiteral("Acrobat Reader is running. Please exit Acrobat Reader so Quillmate for "
                     "QuickBooks can display your form. "));
  // Called directly rather than through View Form so that the result itself can be examined. It is
  // neither made nor failed: a third outcome, for a stop the user has already been told about.
  const base::BuildResult built = states::ca::CreateDE88ViaAcrobat();
  EXPECT_FALSE(built.isMade());
  EXPECT_FALSE(built.isFailure()) << "the user has been told";
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(test::readFile(result()), "a coupon of an earlier run") << "nothing is written";
}

// Here the earlier file must be gone, whereas an open reader window leaves it untouched. A coupon
// left over after a refusal could be taken for the one just asked for.
TEST_F(SampleDe88, ARefusedCouponLeavesNoEarlierCouponBehind) {
  gatherFirstQuarter();
  // Five digits instead of eight. The account is corrected after the gathering, so the refusal
  // comes from the box as it stands when View Form is pressed.
  box("Text1")->setText(QStringLiteral("123-45"));
  test::writeFile(result(), "a coupon of an earlier run");
  port->expectMessage(
      QStringLiteral("The State Employer Account Number must have eight digits, such as 123-4567-8."));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_TRUE(reader.starts.empty());
  // The flag is how the refusal reaches the code around View Form, since no reader is started and
  // no file remains to show it.
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

}  // namespace
