// The California totals dialog: its recalculation as a table over box texts, then the dialog itself
// offscreen over the company record View Form writes, reached as the user reaches it ("Edit Rates",
// "Edit Employee Details"): an entry that is no amount is said and kept without a recalculation,
// Close and Update refuse it, the totals follow the boxes into the main window and the next record,
// and the dialog opens only when View Form wrote the record.

#include "states/ca/catotals.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/viewform_fixture.h"
#include "states/ca/registration_totals.h"
#include "states/registration.h"
#include "support/case_name.h"
#include "support/test_env.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using dispatchtest::amt;
using states::ca::TotalsTexts;
namespace ca = states::ca;

// ---- RecalcDE7 over the box texts ------------------------------------------------------------------

TotalsTexts someTotals() {
  // The texts stand in the order of the box numbers. The five computed boxes start as 1.00, 2.00,
  // 3.00, 4.00 and 5.00, which the other figures do not yield, so a box that was not recalculated
  // is easy to tell from one that was.
  return {QStringLiteral("20,000.00"), QStringLiteral("3.40"),     QStringLiteral("10,000.00"),
          QStringLiteral("1.00"),      QStringLiteral(".10"),      QStringLiteral("2.00"),
          QStringLiteral("1.20"),      QStringLiteral("5,000.00"), QStringLiteral("3.00"),
          QStringLiteral("500.00"),    QStringLiteral("4.00"),     QStringLiteral("100.00"),
          QStringLiteral("5.00")};
}

// One row of the table: typed replaces some of the starting texts, and expected lists just the
// computed boxes the row is about. The text field also gives the test its name.
struct RecalcCase {
  const char* text;
  std::vector<std::pair<int, const char*>> typed;
  std::vector<std::pair<int, const char*>> expected;
};

class Recalc : public ::testing::TestWithParam<RecalcCase> {};

TEST_P(Recalc, ComputedBoxesFollowTheTypedOnes) {
  TotalsTexts t = someTotals();
  for (const auto& [box, text] : GetParam().typed)
    t[static_cast<std::size_t>(box)] = QString::fromLatin1(text);
  // The function takes the texts by value or reference and returns a new set, so t can still serve
  // as the input to compare with below.
  const TotalsTexts out = ca::recalcDE7(t);
  for (const auto& [box, text] : GetParam().expected)
    EXPECT_EQ(out[static_cast<std::size_t>(box)], QString::fromLatin1(text))
        << ca::totalsColumn(box).toStdString();
  // The eight entry boxes must come back exactly as they went in, even when blank or not a number;
  // the recalculation does not tidy them.
  for (int box : {ca::kTotalWages, ca::kUiRate, ca::kUiWages, ca::kEttRate, ca::kDiRate, ca::kDiWages,
                  ca::kPitWithheld, ca::kPreviousPayments})
    EXPECT_EQ(out[static_cast<std::size_t>(box)], t[static_cast<std::size_t>(box)]) << "typed boxes stay";
}

// With the starting texts, 3.40 % of 10,000.00 is 340.00, .10 % of the same wages is 10.00 and
// 1.20 % of 5,000.00 is 60.00. With 500.00 withheld the subtotal is 910.00, and less 100.00 paid
// 810.00 is due. In the last row the DI wages are abc, so the DI amount, subtotal and balance keep
// 3.00, 4.00 and 5.00 while the UI amount still moves to 200.00.
INSTANTIATE_TEST_SUITE_P(
    CaTotals, Recalc,
    ::testing::Values(
        RecalcCase{"the three amounts, the subtotal and the balance",
                   {},
                   {{ca::kUiAmount, "340.00"},
                    {ca::kEttAmount, "10.00"},
                    {ca::kDiAmount, "60.00"},
                    {ca::kSubtotal, "910.00"},
                    {ca::kDue, "810.00"}}},
        RecalcCase{"the training tax is charged on the UI wages whatever the total wages",
                   {{ca::kTotalWages, "99,999.00"}},
                   {{ca::kEttAmount, "10.00"}}},
        RecalcCase{"payments above the subtotal give a leading minus",
                   {{ca::kPreviousPayments, "922.34"}},
                   {{ca::kDue, "-12.34"}}},
        RecalcCase{
            "a zero rate gives .00, and a zero subtotal too",
            {{ca::kUiRate, ".00"},
             {ca::kEttRate, "0"},
             {ca::kDiRate, "0"},
             {ca::kPitWithheld, ".00"},
             {ca::kPreviousPayments, ".00"}},
            {{ca::kUiAmount, ".00"}, {ca::kEttAmount, ".00"}, {ca::kSubtotal, ".00"}, {ca::kDue, ".00"}}},
        RecalcCase{"a half cent rounds away from zero",
                   {{ca::kUiRate, "3.45"}, {ca::kUiWages, "10,001.00"}},
                   {{ca::kUiAmount, "345.03"}}},
        RecalcCase{"a blank box (a column the record left empty) is zero",
                   {{ca::kUiRate, ""}, {ca::kPreviousPayments, " "}},
                   {{ca::kUiAmount, ".00"}, {ca::kSubtotal, "570.00"}, {ca::kDue, "570.00"}}},
        RecalcCase{"wages that are no amount keep their amount and what follows from it",
                   {{ca::kDiWages, "abc"}, {ca::kUiRate, "2.00"}},
                   {{ca::kUiAmount, "200.00"},
                    {ca::kDiAmount, "3.00"},
                    {ca::kSubtotal, "4.00"},
                    {ca::kDue, "5.00"}}}),
    test::NameByFirstField{});

// ---- The dialog over the company record ---------------------------------------------------------

class TotalsDialog : public dispatchtest::ViewFormWindow {
 protected:
  // The base window is set up first, then the California reports and the Edit Employee Details
  // command are registered, so that the buttons pressed in the tests have something to reach.
  void SetUp() override {
    ViewFormWindow::SetUp();
    ca::registerTotalsReports();
    dispatch::installEditEmployeeDetails();
    // The folder ends in a slash, the same form the test with the empty program folder uses.
    shell::AppFolder = test::programDir() + u'/';
    desktop.registeredReader = QStringLiteral("/usr/bin/evince");
  }
  // The window is taken down before the program state it works on is reset.
  void TearDown() override {
    ViewFormWindow::TearDown();
    states::resetProgramState();
  }

  // A DE-7 (or annual DE-3) of 2010 as a gathering leaves the main window and the totals.
  void annualReturn(shell::ReportCode code = shell::ReportCode::CaDe7) {
    // The report and year are chosen before the boxes are filled. Text14 holds the previous
    // payments, Text15 the UI rate and Text16 the training tax rate; the wages go straight into
    // the payroll globals, with the UI and training tax wages equal.
    choose(code, 2010);
    companyBlock();
    set("Text14", "100.00");
    set("Text15", "3.4");
    set("Text16", "0.1");
    payroll::PeriodTotalWages = amt("20,000.00");
    payroll::CaUiWages = amt("10,000.00");
    payroll::CaEttWages = amt("10,000.00");
    payroll::CaDiWages = amt("5,000.00");
    payroll::CaPitWithheld = amt("500.00");
  }

  // The window must be active for focus changes to reach the boxes. A failed ASSERT returns from
  // this helper alone, not from the test that called it.
  static void showForEditing(QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  }
  // Enters the box, types over its text and leaves it for the next typed box (Tab).
  static void typeAndLeave(ca::frmDE7Details& d, int index, const QString& text) {
    // Deleting the selected text first lets an empty string clear the box, as typing nothing would
    // leave the old text. The focus then moves to the UI rate, or to the total wages when the UI
    // rate is the box being edited, so that the box is really left.
    QLineEdit* box = d.txtFields(index);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    d.txtFields(index == ca::kUiRate ? ca::kTotalWages : ca::kUiRate)->setFocus(Qt::TabFocusReason);
  }
  static QString boxText(ca::frmDE7Details& d, int index) { return d.txtFields(index)->text(); }
  static void click(ca::frmDE7Details& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // "Edit Rates" with the dialog's part played by `action`.
  void editRates(std::function<void(ca::frmDE7Details&)> action) {
    // The handler is registered before the click because the dialog runs inside it. By the time
    // the click returns, the action is over and the dialog closed, which is why callers may
    // capture locals by reference.
    port->onModal(QStringLiteral("frmDE7Details"),
                  [action](QWidget* f) { action(*static_cast<ca::frmDE7Details*>(f)); });
    w->Command12_Click();
  }
  Currency savedAmount(const char* column) {
    // A column name that is not in the row fails the test and gives a zero amount, so a misspelt
    // name cannot pass unnoticed.
    for (const dispatchtest::Column& c : savedRow()) {
      if (c.name == QString::fromLatin1(column)) return c.value.value<Currency>();
    }
    ADD_FAILURE() << column;
    return {};
  }
};

TEST_F(TotalsDialog, EditRatesShowsTheRecordAndRecalculatesAsBoxesAreLeft) {
  annualReturn();
  QString caption, record;
  editRates([&](ca::frmDE7Details& d) {
    showForEditing(&d);
    caption = d.windowTitle();
    record = d.findChild<QLabel*>(QStringLiteral("datPrimaryRS"))->text();
    EXPECT_EQ(d.lblLabels(ca::kPreviousPayments)->text(), u"PreviousPayments:");
    // The record as View Form wrote it: 3.4 % of 10,000.00, 0.1 %, and the 2010 SDI rate 1.1 %.
    EXPECT_EQ(boxText(d, ca::kUiAmount), u"340");
    EXPECT_EQ(boxText(d, ca::kDiRate), u"1.1");
    // The computed boxes are locked, so they change only through the entry boxes.
    for (int box : {ca::kUiAmount, ca::kEttAmount, ca::kDiAmount, ca::kSubtotal, ca::kDue})
      EXPECT_FALSE(d.txtFields(box)->isEnabled()) << box;
    for (int box : {ca::kTotalWages, ca::kUiWages, ca::kDiWages, ca::kPitWithheld})
      EXPECT_TRUE(d.txtFields(box)->isEnabled()) << box << ": only the DE 9 locks the wages";

    typeAndLeave(d, ca::kPreviousPayments, QStringLiteral("1234.5"));
    EXPECT_EQ(boxText(d, ca::kPreviousPayments), u"1,234.50");
    EXPECT_EQ(boxText(d, ca::kSubtotal), u"905.00");  // 340 + 10 + 55 + 500
    // 905.00 less 1,234.50 paid gives -329.50.
    EXPECT_EQ(boxText(d, ca::kDue), u"-329.50");
    // The rate is rounded before it is used: .125 becomes .13, and .13 % of 10,000.00 is 13.00,
    // where the unrounded rate would give 12.50.
    typeAndLeave(d, ca::kUiRate, QStringLiteral("0.125"));
    EXPECT_EQ(boxText(d, ca::kUiRate), u".13") << "rates keep two decimals";
    EXPECT_EQ(boxText(d, ca::kUiAmount), u"13.00");
    // Only the UI rate changed, so the training tax on the same wages stays at 10.00.
    EXPECT_EQ(boxText(d, ca::kEttAmount), u"10.00");
    // The dialog as the user sees it now, for a person to look at.
    EXPECT_TRUE(d.grab().save(test::keptFilePath(QStringLiteral("frmDE7Details.png"))));
  });
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(caption, u"DE-9 Totals");
  EXPECT_EQ(record, u"Record: 1");
  // Edit mode is over once the dialog has closed.
  EXPECT_EQ(shell::EditMode, u"N");
  EXPECT_FALSE(base::Form<ca::frmDE7Details>::loaded()) << "unloaded once closed";
}

TEST_F(TotalsDialog, AnEntryThatIsNoAmountIsKeptUntilCorrectedAndRefusedByUpdateAndClose) {
  annualReturn();
  editRates([&](ca::frmDE7Details& d) {
    showForEditing(&d);
    typeAndLeave(d, ca::kTotalWages, QStringLiteral("20000"));
    // A copy of all the boxes is taken after a good entry, to prove that the bad one which follows
    // leaves the computed boxes alone.
    const TotalsTexts before = [&] {
      TotalsTexts t;
      for (int i = 0; i < ca::kTotalsBoxCount; ++i) t[static_cast<std::size_t>(i)] = boxText(d, i);
      return t;
    }();
    port->expectMessage(QStringLiteral("Invalid Data. Please re-enter"));
    typeAndLeave(d, ca::kDiWages, QStringLiteral("abc"));
    EXPECT_TRUE(port->allUsed());
    EXPECT_EQ(boxText(d, ca::kDiWages), u"abc") << "kept as typed";
    // Unlike the A1-QRT, this dialog does not pull the focus back when an entry is refused; Update
    // and Close do the holding back.
    EXPECT_FALSE(d.txtFields(ca::kDiWages)->hasFocus()) << "the focus went where the user moved it";
    for (int box : {ca::kDiAmount, ca::kSubtotal, ca::kDue})
      EXPECT_EQ(boxText(d, box), before[static_cast<std::size_t>(box)]) << "not recalculated";

    // The refusal gives the dialog's caption, the record's column name and the text as typed.
    const QString refusal =
        QStringLiteral("The DE-9 Totals box \"DIWages\" holds \"abc\", which is no amount.");
    // Update and Close each give the message once, so it is announced before each click.
    port->expectMessage(refusal);
    click(d, "cmdUpdate");
    port->expectMessage(refusal);
    click(d, "cmdClose");
    EXPECT_TRUE(port->allUsed());
    EXPECT_TRUE(d.isVisible()) << "Close refused: the dialog stays open";
    // The refused Close puts the user in the box to correct.
    EXPECT_TRUE(d.txtFields(ca::kDiWages)->hasFocus());
    EXPECT_EQ(text("Text16"), u"0.1") << "nothing handed back";

    // An emptied box draws the message as well when it is left, although recalcDE7 itself counts a
    // blank text as zero. The 6000 typed next is accepted silently.
    port->expectMessage(QStringLiteral("Invalid Data. Please re-enter"));
    typeAndLeave(d, ca::kDiWages, QString());
    typeAndLeave(d, ca::kDiWages, QStringLiteral("6000"));
    // 1.1 % of 6,000.00 is 66.00.
    EXPECT_EQ(boxText(d, ca::kDiAmount), u"66.00");
    click(d, "cmdClose");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(port->allUsed());
  // An accepted Close reaches two places, the payroll global and the saved record, and the
  // computed amount is saved along with the typed one.
  EXPECT_EQ(payroll::CaDiWages, amt("6,000.00"));
  EXPECT_EQ(savedAmount("DIWages"), amt("6,000.00"));
  EXPECT_EQ(savedAmount("DIAmount"), amt("66.00"));
}

TEST_F(TotalsDialog, CloseHandsTheBoxesBackAndTheNextRecordIsMadeOfThem) {
  annualReturn();
  editRates([&](ca::frmDE7Details& d) {
    showForEditing(&d);
    // One box after another is edited, leaving out the DI rate and DI wages, which therefore keep
    // 1.1 and 5,000.00 for the sums below.
    typeAndLeave(d, ca::kUiRate, QStringLiteral("2.9"));
    typeAndLeave(d, ca::kEttRate, QStringLiteral(".2"));
    typeAndLeave(d, ca::kUiWages, QStringLiteral("8000"));
    typeAndLeave(d, ca::kTotalWages, QStringLiteral("21000"));
    typeAndLeave(d, ca::kPitWithheld, QStringLiteral("600"));
    typeAndLeave(d, ca::kPreviousPayments, QStringLiteral("250"));
    click(d, "cmdClose");
  });
  EXPECT_TRUE(port->allUsed());
  // The main window receives the formatted texts, so 2.9 comes back as 2.90 and .2 as .20.
  EXPECT_EQ(text("Text15"), u"2.90");
  EXPECT_EQ(text("Text16"), u".20");
  EXPECT_EQ(text("Text14"), u"250.00");
  EXPECT_EQ(payroll::PeriodTotalWages, amt("21,000.00"));
  EXPECT_EQ(payroll::CaUiRate, amt("2.9"));
  EXPECT_EQ(payroll::CaUiWages, amt("8,000.00"));
  // The dialog has no separate box for training tax wages; they must follow the UI wages, here to
  // 8,000.00.
  EXPECT_EQ(payroll::CaEttWages, payroll::CaUiWages);
  EXPECT_EQ(payroll::CaEttRate, amt("0.2"));
  EXPECT_EQ(payroll::CaPitWithheld, amt("600.00"));

  // The next View Form writes the record from what Close handed back.
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  // 2.9 % of 8,000.00 is 232.00, and .2 % of the same wages is 16.00.
  EXPECT_EQ(savedAmount("UIAmount"), amt("232.00"));
  EXPECT_EQ(savedAmount("ETTAmount"), amt("16.00"));
  EXPECT_EQ(savedAmount("DE7Subtotal"), amt("903.00"));  // 232 + 16 + 55 + 600
  // 903.00 less the 250.00 entered as previous payments.
  EXPECT_EQ(savedAmount("DE7Due"), amt("653.00"));
}

TEST_F(TotalsDialog, UpdateWritesTheBoxesIntoTheRecord) {
  annualReturn();
  editRates([&](ca::frmDE7Details& d) {
    showForEditing(&d);
    typeAndLeave(d, ca::kPitWithheld, QStringLiteral("700"));
    // Update saves without closing, so the row can be read while the dialog is still open.
    click(d, "cmdUpdate");
    EXPECT_EQ(savedAmount("PITWithheld"), amt("700.00")) << "read while the dialog holds the file shared";
    EXPECT_TRUE(d.isVisible());
    click(d, "cmdClose");
  });
  // The subtotal was saved with the withholding: 340 + 10 + 55 + 700 = 1,105.00.
  EXPECT_EQ(savedAmount("DE7Subtotal"), amt("1,105.00"));
}

TEST_F(TotalsDialog, TheDe9LocksTheWagesItsListGives) {
  // The DE 9 is for a quarter, so a quarter is chosen along with the year, and annualReturn with
  // its 2010 figures is not used.
  choose(shell::ReportCode::CaDe9, 2025, 1);
  companyBlock();
  set("Text2", "1");
  set("Text4", "1");
  set("Text5", "1");
  editRates([&](ca::frmDE7Details& d) {
    showForEditing(&d);
    // All four wage and withholding boxes are locked here, while the three rates and the previous
    // payments stay open. The DE-7 test above expects the same four to be enabled.
    for (int box : {ca::kTotalWages, ca::kUiWages, ca::kDiWages, ca::kPitWithheld})
      EXPECT_FALSE(d.txtFields(box)->isEnabled()) << box;
    for (int box : {ca::kUiRate, ca::kEttRate, ca::kDiRate, ca::kPreviousPayments})
      EXPECT_TRUE(d.txtFields(box)->isEnabled()) << box;
    click(d, "cmdClose");
  });
  EXPECT_TRUE(port->allUsed());
}

TEST_F(TotalsDialog, EditRatesOpensNothingWhenViewFormWroteNoRecord) {
  annualReturn();
  set("Text1", "");  // no state employer account number: View Form refuses
  port->expectMessage(QStringLiteral("Employer Account # not filled in"), base::Answer::Ok,
                      QStringLiteral("Invalid Account Number"));
  // The button is pressed directly instead of through editRates, which would announce a dialog
  // that must not appear.
  w->Command12_Click();
  EXPECT_TRUE(port->allUsed()) << "no dialog over a record View Form did not write";
  EXPECT_EQ(dispatch::DataReady, u"N");
  EXPECT_EQ(shell::EditMode, u"N");
}

TEST_F(TotalsDialog, EditEmployeeDetailsCaptionsTheDialogByReport) {
  const struct {
    shell::ReportCode code;
    const char* caption;
  } cases[] = {{shell::ReportCode::CaDe3Annual, "DE-3 Details"}, {shell::ReportCode::CaDe7, "DE-7 Details"}};
  annualReturn();
  // A first showing through Edit Rates gives the dialog the caption DE-9 Totals, so the loop can
  // prove that a later showing sets its own.
  editRates([](ca::frmDE7Details& d) { d.cmdClose_Click(); });
  for (const auto& c : cases) {
    annualReturn(c.code);
    QString caption;
    port->onModal(QStringLiteral("frmDE7Details"), [&](QWidget* f) {
      caption = f->windowTitle();
      static_cast<ca::frmDE7Details*>(f)->cmdClose_Click();
    });
    // This is Edit Employee Details, the other way to the same dialog, and it captions by report
    // where Edit Rates does not.
    w->Command13_Click();
    EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << "even after an earlier showing as DE-9 Totals";
  }
  EXPECT_TRUE(port->allUsed());
}

TEST_F(TotalsDialog, WithoutARecordItSaysSoAndCloseOnlyCloses) {
  // Only the report is chosen and View Form is not run, so the dialog finds no row to show.
  shell::ChosenReport = shell::ReportCode::CaDe7;
  port->expectMessage(QStringLiteral("Data error event hit err:No current record."));
  port->onModal(QStringLiteral("frmDE7Details"), [](QWidget* f) {
    auto& d = *static_cast<ca::frmDE7Details*>(f);
    EXPECT_FALSE(d.hasRecord());
    // With no record, neither Update nor Close brings up a further message; the one announced
    // above comes from opening the dialog.
    d.cmdUpdate_Click();
    d.cmdClose_Click();
    EXPECT_FALSE(d.isVisible());
  });
  const QString rateBefore = text("Text15");
  ca::showDE7Details();
  EXPECT_TRUE(port->allUsed());
  // Close handed nothing back: empty boxes must not overwrite the rate in the main window.
  EXPECT_EQ(text("Text15"), rateBefore);
}

// The same window for View Form itself: a return its data-time builder could not make undoes the
// company record, so nothing is shown and no dialog opens over it.
using AnnualViewForm = TotalsDialog;

TEST_F(AnnualViewForm, AReturnItsBuilderCouldNotMakeIsReportedAndNothingIsShown) {
  annualReturn(shell::ReportCode::CaDe3Annual);
  // An empty program folder makes the blank form impossible to find, which is what stops the
  // builder.
  QTemporaryDir emptyProgramFolder;
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  // An earlier return is put in place first. It must be gone at the end, or the user could take
  // last year's file for the new one.
  test::writeFile(folder.file("FilledInDE3HW.pdf"), "last year's return");
  const QString failure = QStringLiteral(
                              "FilledInDE3HW.pdf was not made. The blank form \"BlankDE3HW.pdf\" is missing "
                              "from the program folder (%1).")
                              .arg(QDir::toNativeSeparators(shell::AppFolder));
  port->expectMessage(failure, base::Answer::Ok, QStringLiteral("Error"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(desktop.starts.empty()) << "nothing opened";
  EXPECT_FALSE(QFileInfo::exists(folder.file("FilledInDE3HW.pdf")));
  EXPECT_EQ(rowCount(), 0) << "the record undone";

  // The message is announced again because Edit Rates runs View Form itself. No dialog is
  // announced with it, since none may open.
  port->expectMessage(failure, base::Answer::Ok, QStringLiteral("Error"));
  w->Command12_Click();  // Edit Rates: the same failure, and no dialog
  EXPECT_TRUE(port->allUsed());
}

}  // namespace
