// The FUTA Details dialog and its Part II dialog on the offscreen platform: the fill from the
// payroll totals of a gathering set by hand, the recalculation after the user's edits, the credit
// reduction following the state shown, and what OK, Cancel and the close boxes keep.

#include "federal/futa/frmfutadetails.h"
#include "dialog_fixture.h"
#include "federal/futa/frmfuta.h"
#include "federal/futa/futavalues.h"
#include "quickbooks/getpayrolldata.h"
#include "shell/gatheringwarnings.h"
#include "shell/settings.h"

#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using f941test::amt;
using f941test::showForEditing;
using f941test::typeAndLeave;
using federal::futa::CreditReduction;
using federal::futa::frmFUTA;
using federal::futa::frmFUTADetails;

class FutaDialogs : public f941test::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    stateId = new QLineEdit(&main);
    stateId->setObjectName(QStringLiteral("Text1"));
    stateId->setText(QStringLiteral("123-4567-8"));
    shell::ChosenReport = shell::ReportCode::Federal940;
    shell::MergeFlag = QStringLiteral("N");
  }

  // A year's FUTA totals as the import and the payments leave them: 9,000 paid, 7,000 taxable.
  static void yearTotals(int year, const char* state, const char* deposits) {
    shell::SelectedYear = static_cast<std::int16_t>(year);
    payroll::FutaTotalPayments = amt("9000");
    payroll::FutaTaxableWages = amt("7000");
    payroll::FutaWagesFirstHalf = amt("4000");
    payroll::FutaWagesSecondHalf = amt("3000");
    payroll::TotalDeposits = amt(deposits);
    payroll::CreditReductionState = QString::fromLatin1(state);
  }

  static frmFUTADetails& filled() {
    federal::futa::FillFUTADetails();
    return base::Form<frmFUTADetails>::get();
  }
  static QString text(frmFUTADetails& f, const char* box) { return f.box(box)->text(); }

  QLineEdit* stateId = nullptr;
};

TEST_F(FutaDialogs, FillOf2012ForACaliforniaEmployer) {
  yearTotals(2012, "CA", "42");
  frmFUTADetails& f = filled();
  EXPECT_EQ(text(f, "Text78"), u"123-4567-8");
  EXPECT_EQ(text(f, "Text76"), u"CA");
  EXPECT_EQ(text(f, "Text72"), u"9,000.00");
  EXPECT_EQ(text(f, "Text73"), u"0");
  EXPECT_EQ(text(f, "Text77"), u"2,000.00");
  EXPECT_EQ(text(f, "Text67"), u"2,000.00");
  EXPECT_EQ(text(f, "Text68"), u"7,000.00");
  EXPECT_EQ(text(f, "Text63"), u"42.00");
  EXPECT_EQ(text(f, "Text31"), u"42.00");
  EXPECT_EQ(CreditReduction, amt("42"));
  EXPECT_EQ(text(f, "Text32"), u"84.00");
  EXPECT_EQ(text(f, "Text66"), u"42.00");
  EXPECT_EQ(payroll::FutaDeposited, amt("42"));
  EXPECT_EQ(text(f, "Text65"), u"42.00");
  EXPECT_EQ(text(f, "Text64"), u"");
  EXPECT_EQ(text(f, "Text69"), u"42.00");
  EXPECT_TRUE(f.box("Text31")->isEnabled());
  EXPECT_FALSE(f.box("Text68")->isEnabled());
  for (const char* name : {"Text1", "Text2", "Label1", "Label4"}) {
    EXPECT_TRUE(f.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
  }
}

TEST_F(FutaDialogs, FillByTaxYear) {
  struct Case {
    int year;
    const char* state;
    const char* deposits;
    const char *tax, *credit, *total, *due, *over, *payment;
    bool creditEnabled, halvesShown;
  };
  for (const Case& c : {
           Case{2008, "CA", "0", "56.00", "0.00", "56.00", "56.00", "", "56.00", false, false},
           Case{2010, "CA", "56", "56.00", "0.00", "56.00", ".00", "", ".00", true, false},
           Case{2011, "MI", "200", "50.00", "63.00", "113.00", "", "87.00", ".00", true, true},
           Case{2016, "CT", "0", "42.00", "0.00", "42.00", "42.00", "", "42.00", true, false},
           Case{2025, "CA", "42", "42.00", "84.00", "126.00", "84.00", "", "84.00", true, false},
       }) {
    SCOPED_TRACE(c.year);
    base::Form<frmFUTADetails>::unload();
    yearTotals(c.year, c.state, c.deposits);
    frmFUTADetails& f = filled();
    EXPECT_EQ(text(f, "Text63"), QString::fromLatin1(c.tax));
    EXPECT_EQ(text(f, "Text31"), QString::fromLatin1(c.credit));
    EXPECT_EQ(text(f, "Text32"), QString::fromLatin1(c.total));
    EXPECT_EQ(text(f, "Text65"), QString::fromLatin1(c.due));
    EXPECT_EQ(text(f, "Text64"), QString::fromLatin1(c.over));
    EXPECT_EQ(text(f, "Text69"), QString::fromLatin1(c.payment));
    EXPECT_EQ(f.box("Text31")->isEnabled(), c.creditEnabled);
    EXPECT_EQ(!f.box("Text1")->isHidden(), c.halvesShown);
  }
}

TEST_F(FutaDialogs, AnEmployerOfSeveralStatesPaysEachStatesReduction) {
  yearTotals(2025, "TX", "0");
  payroll::FutaTotalPayments = payroll::FutaTaxableWages = amt("70000");
  payroll::FutaWagesByState = {{"CA", amt("28000")}, {"NY", amt("14000")}, {"TX", amt("28000")}};
  frmFUTADetails& f = filled();
  EXPECT_EQ(text(f, "Text76"), u"") << "line 1a names a state only for an employer of one state";
  EXPECT_EQ(text(f, "Text63"), u"420.00");
  EXPECT_EQ(text(f, "Text31"), u"336.00");
  EXPECT_EQ(text(f, "Text32"), u"756.00");

  // A correction of line 1 leaves the gathered wages of each state as they are.
  showForEditing(&f);
  typeAndLeave(f.box("Text72"), QStringLiteral("71000"));
  EXPECT_EQ(text(f, "Text68"), u"71,000.00");
  EXPECT_EQ(text(f, "Text31"), u"336.00");
  // Naming one state says every wage was paid there.
  f.box("Text76")->setText(QStringLiteral("TX"));
  typeAndLeave(f.box("Text66"), QStringLiteral("0"));
  EXPECT_EQ(text(f, "Text31"), u"0.00");
  EXPECT_EQ(CreditReduction, Currency());
  f.box("Text76")->setText(QString());
  typeAndLeave(f.box("Text66"), QStringLiteral("0"));
  EXPECT_EQ(text(f, "Text31"), u"336.00");
}

TEST_F(FutaDialogs, WagesOfNoKnownStateCarryNoReductionAndAreNamedAmongTheWarnings) {
  yearTotals(2025, "CA", "0");
  payroll::FutaWagesByState = {{"CA", amt("5000")}, {"", amt("2000")}};
  shell::resetGatheringWarnings();
  frmFUTADetails& f = filled();
  EXPECT_EQ(text(f, "Text76"), u"CA");
  EXPECT_EQ(text(f, "Text31"), u"60.00");
  EXPECT_EQ(shell::gatheringWarningsText(),
            u"FUTA taxable wages of 2,000.00 could not be given a state (no state unemployment line for the "
            u"employee on the paycheck); they carry no credit reduction.");
  shell::resetGatheringWarnings();
}

TEST_F(FutaDialogs, ChangingToAStateWithoutAReductionClearsTheEarlierOne) {
  yearTotals(2024, "CA", "0");
  frmFUTADetails& f = filled();
  ASSERT_EQ(text(f, "Text31"), u"63.00");
  showForEditing(&f);
  f.box("Text76")->setText(QStringLiteral("TX"));
  typeAndLeave(f.box("Text66"), QStringLiteral("10"));
  EXPECT_EQ(text(f, "Text31"), u"0.00");
  EXPECT_EQ(CreditReduction, Currency());
  EXPECT_EQ(text(f, "Text32"), u"42.00");
  EXPECT_EQ(text(f, "Text65"), u"32.00");
  f.box("Text76")->setText(QStringLiteral("VI"));
  typeAndLeave(f.box("Text66"), QStringLiteral("10"));
  EXPECT_EQ(text(f, "Text31"), u"294.00");
  EXPECT_EQ(payroll::CreditReductionState, u"VI");
}

TEST_F(FutaDialogs, EditsRecalculateTheDependentLines) {
  yearTotals(2012, "CA", "42");
  frmFUTADetails& f = filled();
  showForEditing(&f);

  typeAndLeave(f.box("Text73"), QString());
  EXPECT_EQ(text(f, "Text73"), u"0.00");
  EXPECT_EQ(text(f, "Text67"), u"2,000.00");
  EXPECT_EQ(text(f, "Text68"), u"7,000.00");

  typeAndLeave(f.box("Text73"), QStringLiteral("1500"));
  EXPECT_EQ(text(f, "Text73"), u"1,500.00");
  EXPECT_EQ(text(f, "Text67"), u"3,500.00");
  EXPECT_EQ(text(f, "Text68"), u"5,500.00");
  EXPECT_EQ(payroll::FutaTaxableWages, amt("5500"));
  EXPECT_EQ(text(f, "Text63"), u"33.00");
  EXPECT_EQ(text(f, "Text31"), u"33.00");
  EXPECT_EQ(text(f, "Text32"), u"66.00");
  EXPECT_EQ(text(f, "Text65"), u"24.00");

  // Letters: the message, the focus back, the typed text kept, nothing recalculated.
  port.expectMessage(QStringLiteral("Data not Numeric"));
  typeAndLeave(f.box("Text66"), QStringLiteral("abc"));
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text(f, "Text66"), u"abc");
  EXPECT_TRUE(f.box("Text66")->hasFocus());
  EXPECT_EQ(text(f, "Text65"), u"24.00");

  typeAndLeave(f.box("Text66"), QStringLiteral("100"));
  EXPECT_EQ(text(f, "Text65"), u"");
  EXPECT_EQ(text(f, "Text64"), u"34.00");
  EXPECT_EQ(text(f, "Text69"), u".00");

  // From 2011 a typed credit does not stay: the table's amount comes back.
  typeAndLeave(f.box("Text31"), QStringLiteral("99"));
  EXPECT_EQ(text(f, "Text31"), u"33.00");
  typeAndLeave(f.box("Text31"), QString());
  EXPECT_EQ(text(f, "Text31"), u"33.00");
  EXPECT_EQ(CreditReduction, amt("33"));
}

TEST_F(FutaDialogs, In2010TheCreditIsTyped) {
  yearTotals(2010, "CA", "0");
  frmFUTADetails& f = filled();
  showForEditing(&f);
  typeAndLeave(f.box("Text31"), QStringLiteral("50"));
  EXPECT_EQ(text(f, "Text31"), u"50.00");
  EXPECT_EQ(CreditReduction, amt("50"));
  EXPECT_EQ(text(f, "Text32"), u"106.00");
  typeAndLeave(f.box("Text72"), QStringLiteral("8000"));
  EXPECT_EQ(text(f, "Text31"), u"50.00") << "the typed credit stays through other edits";
  EXPECT_EQ(text(f, "Text32"), u"98.00");
  typeAndLeave(f.box("Text31"), QString());
  EXPECT_EQ(text(f, "Text31"), u"0.00");
  EXPECT_EQ(CreditReduction, Currency());
}

TEST_F(FutaDialogs, OkAndTheCloseBoxKeepTheFigures) {
  yearTotals(2011, "CA", "0");
  frmFUTADetails& f = filled();
  ASSERT_FALSE(f.box("Text1")->isHidden());
  EXPECT_EQ(text(f, "Text63"), u"50.00");
  showForEditing(&f);
  typeAndLeave(f.box("Text72"), QStringLiteral("8000"));
  EXPECT_EQ(text(f, "Text68"), u"6,000.00");
  EXPECT_EQ(text(f, "Text1"), u"4,000.00") << "the halves are the user's to correct";

  // The halves no longer make line 5: neither OK nor the close box lets the dialog go.
  const QString refusal =
      QStringLiteral("First Half FUTA Wages + Second Half FUTA Wages must = Total Taxable Wages.");
  port.expectMessage(refusal).expectMessage(refusal);
  f.Command1_Click();
  f.close();
  EXPECT_TRUE(port.allUsed());
  EXPECT_TRUE(f.isVisible());

  typeAndLeave(f.box("Text2"), QStringLiteral("2000"));
  EXPECT_EQ(text(f, "Text63"), u"44.00") << "the tax follows the halves";
  f.close();
  EXPECT_FALSE(f.isVisible());
  ASSERT_TRUE(base::Form<frmFUTADetails>::loaded());
  EXPECT_EQ(text(f, "Text68"), u"6,000.00");
  EXPECT_EQ(text(f, "Text2"), u"2,000.00");
}

TEST_F(FutaDialogs, PartTwoShowsTheQuartersWithTheCreditReductionInTheFourth) {
  payroll::FutaLiabilityQ1 = amt("12.5");
  payroll::FutaLiabilityQ4 = amt("100");
  CreditReduction = amt("42");
  quickbooks::DesigneeFlag = QStringLiteral("N");
  {
    frmFUTA& p = base::Form<frmFUTA>::get();
    EXPECT_EQ(p.box("Text1")->text(), u"12.50");
    EXPECT_EQ(p.box("Text2")->text(), u".00");
    EXPECT_EQ(p.box("Text4")->text(), u"142.00");
    EXPECT_TRUE(p.option("Option2")->isChecked());
    EXPECT_FALSE(p.box("Text5")->isEnabled());
    p.Command1_Click();
    EXPECT_EQ(payroll::FutaLiabilityQ4, amt("100"));
    EXPECT_EQ(payroll::FutaLiabilityQ2, Currency());
    base::Form<frmFUTA>::unload();
  }
  {
    frmFUTA& p = base::Form<frmFUTA>::get();
    p.box("Text4")->setText(QStringLiteral("200"));
    p.box("Text3")->clear();
    p.option("Option1")->click();
    EXPECT_TRUE(p.box("MaskEdBox1")->isEnabled());
    p.box("Text5")->setText(QStringLiteral("  Pat Doe "));
    p.box("MaskEdBox1")->setText(QStringLiteral("5551234567"));
    p.box("MaskEdBox2")->setText(QStringLiteral("12345"));
    p.Command1_Click();
    EXPECT_EQ(payroll::FutaLiabilityQ4, amt("158"));
    EXPECT_EQ(payroll::FutaLiabilityQ3, Currency());
    EXPECT_EQ(quickbooks::DesigneeFlag, u"Y");
    EXPECT_EQ(federal::futa::DesigneeName, u"Pat Doe");
    EXPECT_EQ(federal::futa::DesigneePhone, u"5551234567") << "as typed, read by its digits where printed";
    EXPECT_EQ(federal::futa::DesigneePin, u"12345");
    base::Form<frmFUTA>::unload();
  }
  {
    // A designee's phone of seven digits is refused naming its box; nothing is stored.
    frmFUTA& p = base::Form<frmFUTA>::get();
    p.option("Option1")->click();
    p.box("Text1")->setText(QStringLiteral("99"));
    p.box("MaskEdBox1")->setText(QStringLiteral("555-1234"));
    port.expectMessage(
        QStringLiteral("The box \"Phone Number\" takes a telephone number of ten digits with its "
                       "area code, as (602) 555-0100 or 602-555-0100, and an extension after it "
                       "if there is one, as x123."),
        base::Answer::Ok, QStringLiteral("Invalid Phone"));
    p.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(port.allUsed());
    EXPECT_EQ(federal::futa::DesigneePhone, u"5551234567");
    EXPECT_NE(payroll::FutaLiabilityQ1, amt("99"));
    base::Form<frmFUTA>::unload();
  }
  {
    // Letters in box 2: nothing is stored, box 1 neither.
    frmFUTA& p = base::Form<frmFUTA>::get();
    p.box("Text1")->setText(QStringLiteral("1"));
    p.box("Text2")->setText(QStringLiteral("x1"));
    port.expectMessage(QStringLiteral("Invalid Amount"));
    p.Command1_Click();
    EXPECT_TRUE(port.allUsed());
    EXPECT_EQ(payroll::FutaLiabilityQ1, amt("12.5"));
    // A number too large for an amount is refused as well, not stored as 0.
    p.box("Text2")->setText(QStringLiteral("1e30"));
    port.expectMessage(QStringLiteral("Invalid Amount"));
    p.Command1_Click();
    EXPECT_TRUE(port.allUsed());
    EXPECT_EQ(payroll::FutaLiabilityQ1, amt("12.5"));
    // Cancel stores nothing either.
    p.Command2_Click();
    EXPECT_EQ(quickbooks::DesigneeFlag, u"Y");
    base::Form<frmFUTA>::unload();
  }
  {
    // Opened again, "No" is chosen whatever was stored: OK clears the designee.
    frmFUTA& p = base::Form<frmFUTA>::get();
    EXPECT_EQ(p.box("Text5")->text(), u"");
    p.Command1_Click();
    EXPECT_EQ(quickbooks::DesigneeFlag, u"N");
    EXPECT_EQ(federal::futa::DesigneeName, u"");
    EXPECT_EQ(federal::futa::DesigneePhone, u"");
  }
}

TEST_F(FutaDialogs, PartTwoButtonOpensAFreshDialogEachTime) {
  yearTotals(2025, "CA", "0");
  payroll::FutaLiabilityQ4 = amt("42");
  frmFUTADetails& f = filled();
  port.onModal(QStringLiteral("frmFUTA"), [](QWidget* p) {
    EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), u"126.00");
    p->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("130"));
    p->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  f.Command9_Click();
  EXPECT_TRUE(port.allUsed());
  EXPECT_FALSE(base::Form<frmFUTA>::loaded());
  EXPECT_EQ(payroll::FutaLiabilityQ4, amt("46"));
}

}  // namespace
