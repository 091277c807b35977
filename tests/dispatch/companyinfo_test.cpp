// The company record after "View Form", read back by position from the saved CompanyInfo row: Form
// 941, the California DE 9 and the Texas C-3, then the record's rules that matter most (the SDI rate
// and its override, the daily liabilities only for the data they belong to, empty date boxes, a
// failure that keeps the earlier row and lets go of the database).

#include "dispatch/companyinfo.h"
#include "states/ca/companycolumns.h"
#include "viewform_fixture.h"

#include <functional>
#include <variant>

namespace {

using namespace dispatchtest;

// What a position must hold: null, a text, an amount or a number.
struct Cell {
  // Index into the saved row, counted from 0, so it must stay below the 200 positions that
  // expectRow asserts before it looks at a cell.
  int position;
  // The type of the expected value picks the comparison in expectRow. Null and "" are different
  // expectations, and numbers are written as 1.0 so that they land in the double alternative.
  std::variant<std::nullptr_t, const char*, Currency, double> expected;
};

// Checks just the positions listed and says nothing of the others. A mismatch in one cell does not
// stop the rest from being compared, and the message names the position and its column.
void expectRow(const std::vector<Column>& row, std::initializer_list<Cell> cells) {
  // The cells below index the row directly, so a row of another size has to end the helper here.
  // The assertion leaves this function, not the test that called it.
  ASSERT_EQ(row.size(), 200u) << "the row has every position";
  for (const Cell& c : cells) {
    const Column& col = row[static_cast<std::size_t>(c.position)];
    const std::string where = "position " + std::to_string(c.position) + " (" + col.name.toStdString() + ")";
    if (std::holds_alternative<std::nullptr_t>(c.expected)) {
      // The value found is added to the message, since a failed null check would not otherwise
      // show what was stored.
      EXPECT_TRUE(col.value.isNull()) << where << " holds " << col.value.toString().toStdString();
    } else if (const char* const* text = std::get_if<const char*>(&c.expected)) {
      // A null value also converts to an empty text, so this comparison alone would accept null
      // where "" is expected. The isNull check after it tells the two apart, as for position 5 of
      // the 941.
      EXPECT_EQ(col.value.toString(), QString::fromUtf8(*text)) << where;
      EXPECT_FALSE(col.value.isNull()) << where;
    } else if (const Currency* amount = std::get_if<Currency>(&c.expected)) {
      // QVariant gives a default Currency for a null value, so an expected Currency() means "no
      // amount" and does not tell a stored zero from a null.
      EXPECT_EQ(col.value.value<Currency>(), *amount) << where;
    } else {
      // A null converts to 0.0 as well, so an expected 0.0 accepts both. The macro allows the
      // usual few units of rounding in the last place.
      EXPECT_DOUBLE_EQ(col.value.toDouble(), std::get<double>(c.expected)) << where;
    }
  }
}

// A detail dialog with the 941's deposit-schedule boxes, "Semiweekly" ticked.
class Deposit941 : public QWidget {
 public:
  // The boxes get this dialog as their parent, so Qt deletes them with it and no pointer has to be
  // kept.
  Deposit941() {
    for (const char* name : {"Check5", "Check6", "Check7"}) {
      auto* box = new QCheckBox(this);
      // The object name is the key by which a box is found, here by findChild; a box without it
      // could not be looked up.
      box->setObjectName(QString::fromLatin1(name));
    }
    // Safe to dereference because the loop has just created a child of that name. A 941 with no
    // schedule ticked is refused by the entry checks, so no record would be written.
    findChild<QCheckBox*>(QStringLiteral("Check5"))->setChecked(true);
  }
};

// Adds to the View Form fixture the 941's detail dialog and helpers that put gathered figures into
// the shared payroll values. A test chooses a report, fills the company block and the frame, sets
// the figures, runs viewForm and reads the result with savedRow.
class CompanyRecord : public ViewFormWindow {
 protected:
  // A DE 9 company record saved by View Form, to be kept by a failing one.
  void saveDe9Record() {
    choose(ReportCode::CaDe9, 2025, 1);
    companyBlock();
    // The DE 9 entry checks refuse an empty month count, so the three boxes need a number before
    // View Form can reach the company record.
    for (const char* box : {"Text2", "Text4", "Text5"}) set(box, "3");
    viewForm();
    // A failure here ends just this helper, which is why its callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  }
  void SetUp() override {
    ViewFormWindow::SetUp();
    // The registered function hands out the address of the fixture's own dialog and passes on no
    // ownership, so it holds good for as long as this test's fixture object lives.
    dispatch::registerCheckedDialog(ReportCode::Federal941, [this] { return &deposit; });
  }
  // The quarter's daily liabilities as a 941 gathering leaves them.
  static void liabilities941() {
    // Index n of the quarter's liabilities is saved at position n + 102: 1 goes to 103, 45 to 147,
    // 94 to 196 and 97 to 199, the last position of the row.
    payroll::QuarterLiability[1] = amt("100.00");
    payroll::QuarterLiability[45] = amt("2,200.15");
    payroll::QuarterLiability[94] = amt("4,000.00");
    payroll::QuarterLiability[97] = amt("13,650.37");
  }
  // California totals of a quarter.
  static void californiaTotals() {
    payroll::PeriodTotalWages = amt("40,000.00");
    // The cents are there to exercise rounding: 3.4 % of 12,345.67 is 419.7528, saved as 419.75,
    // and 0.1 % is 12.3457, saved as 12.35.
    payroll::CaUiWages = amt("12,345.67");
    payroll::CaEttWages = amt("12,345.67");
    payroll::CaDiWages = amt("40,000.00");
    payroll::CaPitWithheld = amt("1,500.00");
    payroll::CaUiRate = amt("3.4");
    payroll::CaEttRate = amt("0.1");
    // Differs on purpose from the table's 1.2 for 2025 and 1.1 for 2024, so a saved rate shows
    // whether it came from the table or from the gathering.
    payroll::CaDiRate = amt("1.0");
  }
  // The Texas C-3 row the gathering's page step leaves: its first employee line.
  void c3PageRow() {
    // The C-3 record is filled into a row that is already there. Without this row View Form ends
    // in error 3000, as the test of the missing row shows.
    platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
    platform::workdb::Recordset rs = db.openTable(QStringLiteral("CompanyInfo"));
    rs.addNew();
    // Position 0 is set by index and the other columns by name; the C-3 test reads this 1 back at
    // the same position.
    rs[0] = 1;
    rs["SS1"] = "123-45-6789";
    rs["LastName1"] = "Rivera";
    rs["Wages1"] = amt("5,000.00");
    rs.update();
    db.close();
  }

  // Held by value and without a parent widget, so it is destroyed with the fixture.
  Deposit941 deposit;
};

// Follows a 941 from the chosen quarter to the saved row. Columns that are not the 941's must be
// null, while those it leaves empty hold "" or a single blank, so the three kinds of empty must
// not be exchanged.
TEST_F(CompanyRecord, Form941HoldsTheCompanyThePeriodAndTheQuartersLiabilities) {
  choose(ReportCode::Federal941, 2025, 1);
  companyBlock();
  // Set after the report is chosen and before viewForm, which reads the gathered figures from
  // these shared values when it fills the record.
  payroll::PeriodTotalWages = amt("52,000.00");
  liabilities941();
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("Y"));
  EXPECT_EQ(outputs, std::vector<ReportCode>{ReportCode::Federal941});
  // Position 148 is the neighbour of a filled 147 and must be zero, which would catch liabilities
  // shifted by one place. The rate at 34 comes from the year's table, though this test sets no
  // California figures.
  expectRow(savedRow(), {
                            {0, 1.0},
                            {1, "Harbor & Pine Outfitters, Inc."},
                            {2, "120 Dock Street"},
                            {3, "Suite 4"},
                            {4, "Portland, OR 97209"},
                            {5, ""},
                            {6, "123-4567-8"},  // EmpAcctNo
                            {7, "123-4567-8"},  // AccountNumber
                            {8, "93-1234567"},  // FedId
                            {9, "93-1234567"},  // FedID1
                            {10, " "},          // FedID2
                            {11, " "},          // FedID3
                            {12, nullptr},      // QuarterEnded: not the 941's
                            {13, nullptr},      // DueDate
                            {14, nullptr},      // Delinquent
                            {15, "01/01/25"},   // FromDate
                            {16, 0.0},
                            {19, "03/31/25"},     // ToDate
                            {20, "25"},           // Year
                            {21, nullptr},        // DE7Year
                            {22, "1"},            // Quarter
                            {23, nullptr},        // NoPayroll
                            {27, amt("52,000")},  // TotalWages
                            {34, amt("1.2")},     // DIRate of 2025
                            {41, Currency()},     // DE7PreviousPayments
                            {44, " "},            // Unit
                            {103, amt("100.00")},
                            {147, amt("2,200.15")},
                            {148, Currency()},
                            {196, amt("4,000.00")},
                            {199, amt("13,650.37")},
                        });
}

// The derived amounts have to be in the pending row before the builder runs, and the page
// recordset has to be open for the builder and closed after it.
TEST_F(CompanyRecord, De9HoldsTheCaliforniaTotalsTheFrameAndItsBuilderSeesThePendingRow) {
  choose(ReportCode::CaDe9, 2025, 1);
  companyBlock();
  californiaTotals();
  liabilities941();  // left by an earlier 941 gathering: not the DE 9's
  set("Text2", "12");
  set("Text4", "12  ");
  set("Text5", "0");
  set("Text13", "98-7654321");
  set("Text14", "1,000.00");
  set("MaskEdBox5", "");  // the Delinquent box emptied: the mask's picture
  // These three ticks account for the "X" at position 23 and the two phrases at 26. The marks at
  // 24 and 25 belong to boxes left unticked and are a single blank.
  tick("Check2");
  tick("Check5");
  tick("Check6");
  // Both start at values the test does not expect, so it also fails when the builder is never
  // called.
  Currency seenByBuilder;
  bool pagesOpen = false;
  // The hook just records what it sees, and the expectations follow after viewForm. It refers to
  // locals of this test, so it must not be called once the test has ended.
  shell::registerReportHook(ReportCode::CaDe9, shell::ReportHook::CompanyDataBuilder, [&] {
    pagesOpen = shell::DE6PageRs.isOpen();
    seenByBuilder = shell::CompanyInfoRs["DE7Due"].toCurrency();
  });
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_TRUE(pagesOpen);
  EXPECT_FALSE(shell::DE6PageRs.isOpen()) << "closed after the builder";
  EXPECT_EQ(seenByBuilder, amt("1,412.10"));
  // The tax adds up as 419.75 + 12.35 + 480.00 + 1,500.00 = 2,412.10, and less the 1,000.00 paid
  // before it leaves 1,412.10 due. The 480.00 is 1.2 % of 40,000.00; the gathered rate of 1.0
  // would have given 400.00.
  expectRow(savedRow(), {
                            {1, "Harbor & Pine Outfitters, Inc."},
                            {10, " "},           // FedID2
                            {11, "98-7654321"},  // FedID3
                            {12, "03/31/25"},    // QuarterEnded
                            {13, "04/01/25"},    // DueDate
                            {14, " "},           // Delinquent: the empty picture
                            {16, 12.0},
                            {17, 12.0},
                            {18, 0.0},
                            {20, "25"},
                            {22, "1"},
                            {23, "X"},  // NoPayroll
                            {24, " "},  // FinalReport
                            {25, " "},  // VoluntaryDI
                            {26, "SOLE STOCKHOLDER THIRD PARTY"},
                            {27, amt("40,000.00")},
                            {28, amt("12,345.67")},
                            {29, amt("3.4")},
                            {30, amt("419.75")},  // UIAmount
                            {31, amt("0.1")},
                            {32, amt("12.35")},  // ETTAmount
                            {33, amt("40,000.00")},
                            {34, amt("1.2")},     // DIRate of 2025
                            {35, amt("480.00")},  // DIAmount
                            {37, Currency()},     // DIRate2: 2000 only
                            {38, Currency()},
                            {39, amt("1,500.00")},
                            {40, amt("2,412.10")},  // DE7Subtotal
                            {41, amt("1,000.00")},
                            {42, amt("1,412.10")},  // DE7Due
                            {103, Currency()},      // no stale liabilities
                            {199, Currency()},
                        });
}

// View Form has to edit the existing row and not replace it: the frame's boxes fill their columns,
// and SS1, LastName1 and Wages1 stay as the page step wrote them.
TEST_F(CompanyRecord, TexasC3FillsThePageStepsRowFromItsFrameAndKeepsTheEmployeeLines) {
  c3PageRow();
  choose(ReportCode::TxC3, 2025, 2);
  companyBlock();
  // An empty preparer name gives a single blank at position 26. The phone below has a leading
  // blank and dashes, and is saved in the form (503) 555-0199.
  shell::PreparerName = QString();
  shell::PreparerPhone = QStringLiteral(" 503-555-0199");
  // Ten is the highest count for which the total wages are saved; the next test takes eleven and
  // expects none.
  payroll::EmployeeCount = 10;
  payroll::ReportTotalWages = amt("31,250.00");
  set("MaskEdBox1", "(503) 555-0100");
  set("Text21", "");
  set("Text20", "05");
  set("Text27", "2.7%");
  set("Text22", "31,250.00");
  set("Text28", "9,000.00");
  set("Text25", "");
  set("Text62", "12.50");
  set("Text26", "");
  set("Text30", "243.00");
  set("Text29", "255.50");
  set("Text23", "5");
  set("Text18", "6");
  set("Text24", "7");
  set("Text19", "2");
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  // The default is written back into the visible box, not just used for the record. Position 50
  // then holds zero for the same box.
  EXPECT_EQ(text("Text25"), QStringLiteral("0.00")) << "the check's default";
  // The rate "2.7%" is saved without its sign as 2.7. The county code stays a text and keeps its
  // leading zero, while the count at 46 is a number.
  expectRow(savedRow(), {
                            {0, 1.0},
                            {1, "Harbor & Pine Outfitters, Inc."},
                            {6, "(503) 555-0199"},  // EmpAcctNo: the preparer's phone as printed
                            {7, "123-4567-8"},      // AccountNumber
                            {12, "06/30/25"},       // QuarterEnded from the quarter
                            {16, 5.0},
                            {17, 6.0},
                            {18, 7.0},
                            {20, "25"},
                            {22, "2"},
                            {26, " "},               // ExceptionStatus: no preparer name
                            {27, amt("31,250.00")},  // TotalWages: 10 employees
                            {43, "(503) 555-0100"},
                            {44, " "},         // Unit
                            {45, "05"},        // CountyCode
                            {46, 2.0},         // OutSideCounty
                            {47, amt("2.7")},  // TaxRate
                            {48, amt("31,250.00")},
                            {49, amt("9,000.00")},
                            {50, Currency()},    // Penalty
                            {51, amt("12.50")},  // Interest
                            {52, Currency()},    // PriorDue
                            {53, amt("243.00")},
                            {54, amt("255.50")},
                            {55, "123-45-6789"},  // SS1 kept
                            {58, "Rivera"},
                            {59, amt("5,000.00")},
                        });
}

TEST_F(CompanyRecord, TexasC3TotalWagesOnlyForTenEmployeesOrFewer) {
  c3PageRow();
  choose(ReportCode::TxC3, 2025, 2);
  companyBlock();
  for (const char* box : {"Text23", "Text18", "Text24"}) set(box, "11");
  // One above the limit, with the same wages as in the test before, so the missing total comes
  // from the number of employees and not from the wages.
  payroll::EmployeeCount = 11;
  payroll::ReportTotalWages = amt("31,250.00");
  viewForm();
  expectRow(savedRow(), {{27, Currency()}});
}

// Runs View Form several times over the same entries to show where the rate comes from: the
// override first, then the year's table, then the gathered rate.
TEST_F(CompanyRecord, TheSdiOverrideGivesRateAndAmountAndNoLongerAppliesOnceCleared) {
  choose(ReportCode::CaDe9, 2024, 3);
  companyBlock();
  californiaTotals();
  for (const char* box : {"Text2", "Text4", "Text5"}) set(box, "3");
  shell::SdiRateOverride = QStringLiteral("1.3");
  viewForm();
  // 1.3 % of 40,000.00 is 520.00, so the override reaches the amount as well as the rate.
  expectRow(savedRow(), {{34, amt("1.3")}, {35, amt("520.00")}});

  shell::SdiRateOverride.clear();
  viewForm();
  // With the override cleared the 2024 rate of 1.1 returns, and 1.1 % of 40,000.00 is 440.00. Had
  // the override been kept anywhere, 520.00 would appear again.
  expectRow(savedRow(), {{34, amt("1.1")}, {35, amt("440.00")}});

  // A year the table does not know uses the gathered rate, never an earlier override.
  setYear(2031);
  pick(w->Combo1, 2);
  // The run with the override comes first so that the following run would show anything it left
  // behind.
  shell::SdiRateOverride = QStringLiteral("1.3");
  viewForm();
  shell::SdiRateOverride.clear();
  viewForm();
  expectRow(savedRow(), {{34, amt("1.0")}, {35, amt("400.00")}});
  // The override must not be written into the shared gathered rate, or it would come back for a
  // year the table does not know.
  EXPECT_EQ(payroll::CaDiRate, amt("1.0"));
}

TEST_F(CompanyRecord, JournalSummaryNeverCarriesAnEarlierGatheringsLiabilities) {
  // Set before the report is chosen, as if a 941 had been gathered earlier in the same session.
  liabilities941();
  choose(ReportCode::JournalSummary, 2025, 1);
  companyBlock();
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  const std::vector<Column> row = savedRow();
  ASSERT_EQ(row.size(), 200u);
  // Covers all 97 liability positions, 103 to 199, and not just the four that were filled, so an
  // amount saved at a wrong position is found too.
  for (std::size_t p = 103; p <= 199; ++p) EXPECT_EQ(row[p].value.value<Currency>(), Currency()) << p;
  expectRow(row, {{12, "03/31/25"}, {22, "1"}});
}

TEST_F(CompanyRecord, PreviousPaymentsThatAreNoAmountAreIgnoredWhereTheReportDoesNotUseThem) {
  choose(ReportCode::Federal941, 2025, 2);
  companyBlock();
  set("Text14", "abc");  // left in the hidden DE-6 box
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  // The same "abc" is refused for a DE 9, whose checks include this box. The 941 has no such
  // check, so the record step meets the text itself and must save no amount.
  EXPECT_EQ(ends, 0);
  expectRow(savedRow(), {{41, Currency()}, {42, Currency()}});
}

// A failure raised past a builder is one the program did not expect, told with the step's name and
// the error's number; a build's failed result says why in its own sentence, as every build View Form
// shows does. Either keeps the earlier row and lets go of the database.
TEST_F(CompanyRecord, AFailureIsShownKeepsTheEarlierRowAndLetsGoOfTheDatabase) {
  // The row saved here is the one that has to survive both failures below.
  ASSERT_NO_FATAL_FAILURE(saveDe9Record());

  const QString why = QStringLiteral("Path/File access error");
  // Pairs the registration of a failing builder with the message it must lead to. The thrown error
  // gets the step's sentence and number 75 in front, and the failed result shows its text alone.
  const std::pair<std::function<void()>, QString> failingBuilders[] = {
      {[&] {
         shell::registerReportHook(ReportCode::CaDe9, shell::ReportHook::CompanyDataBuilder,
                                   [&] { throw platform::RunError(75, why); });
       },
       QStringLiteral("Error has Occurred in GetCompanyInfo. Try Again.\r\n75 ") + why},
      {[&] {
         // Registered for the same report and hook as the throwing builder. The second round
         // expects the plain sentence, so this registration has to take the other's place.
         shell::registerReportBuild(ReportCode::CaDe9, shell::ReportHook::CompanyDataBuilder,
                                    [&] { return base::BuildResult::failed(75, why); });
       },
       why},
  };
  for (const auto& [registerFailing, told] : failingBuilders) {
    set("Text3", "Another Name LLC");
    registerFailing();
    // The expected message and its answer must be set before viewForm runs; allUsed then tells
    // whether the message was shown.
    port->expectMessage(told, base::Answer::Ok, QStringLiteral("Error"));
    // The DE 9 run that saved the row left its entry here, and without clearing it the check for
    // no output would fail.
    outputs.clear();
    viewForm();
    EXPECT_TRUE(port->allUsed());
    EXPECT_EQ(port->messages().back().icon, base::Icon::Exclamation);
    EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
    EXPECT_EQ(dispatch::DataReady, QStringLiteral("N"));
    EXPECT_TRUE(outputs.empty());
    EXPECT_EQ(ends, 0) << "the program goes on";
    EXPECT_FALSE(shell::WorkDb.isOpen());
    EXPECT_FALSE(shell::DE6PageRs.isOpen());
    EXPECT_EQ(rowCount(), 1) << "readable by another program: not held";
    // The name box held "Another Name LLC" during the failing run, so the old name shows that
    // nothing of the new record was saved.
    expectRow(savedRow(), {{1, "Harbor & Pine Outfitters, Inc."}});
  }
}

// A build that stopped has told the user why: nothing more is said, and no record is kept.
TEST_F(CompanyRecord, ABuildStoppedKeepsTheEarlierRowAndSaysNothingMore) {
  ASSERT_NO_FATAL_FAILURE(saveDe9Record());
  // Counted after the successful run, so that an equal count later means the stopped build added
  // no message of any kind.
  const std::size_t said = port->messages().size();

  set("Text3", "Another Name LLC");
  shell::registerReportBuild(ReportCode::CaDe9, shell::ReportHook::CompanyDataBuilder,
                             [] { return base::BuildResult::stopped(); });
  // Drops the entry of the successful run, so that an empty list means the stopped build led to no
  // output.
  outputs.clear();
  viewForm();
  EXPECT_EQ(port->messages().size(), said);
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("N"));
  EXPECT_TRUE(outputs.empty());
  EXPECT_FALSE(shell::WorkDb.isOpen());
  expectRow(savedRow(), {{1, "Harbor & Pine Outfitters, Inc."}});
}

TEST_F(CompanyRecord, TexasC3WithoutItsRowIsShownAsAFailure) {
  choose(ReportCode::TxC3, 2025, 1);
  companyBlock();
  // The month counts let the entry checks pass, so the failure comes from the record step and not
  // from a refused box.
  for (const char* box : {"Text23", "Text18", "Text24"}) set(box, "1");
  port->expectMessage(QStringLiteral("Error has Occurred in GetCompanyInfo. Try Again.\r\n3000 No current "
                                     "record in 'CompanyInfo'"),
                      base::Answer::Ok, QStringLiteral("Error"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(ends, 0);
  // The failing step must not add the row it was missing.
  EXPECT_EQ(rowCount(), 0);
}

// The SDI withholding rates the Employment Development Department published (DE 3395 and its
// historical rate pages), and 2000's two rates (0.5 % to March 31, 0.7 % after).
TEST(SdiRates, FollowThePublishedHistory) {
  // The years 2001 and 2002 are left out because the table has no rate for them, as the last loop
  // of this test confirms.
  const struct {
    int year;
    const char* rate;
  } published[] = {
      {2000, "0.5"}, {2003, "0.9"}, {2004, "1.18"}, {2005, "1.08"}, {2006, "0.8"}, {2007, "0.6"},
      {2008, "0.8"}, {2009, "1.1"}, {2010, "1.1"},  {2011, "1.2"},  {2012, "1.0"}, {2013, "1.0"},
      {2014, "1.0"}, {2015, "0.9"}, {2016, "0.9"},  {2017, "0.9"},  {2018, "1.0"}, {2019, "1.0"},
      {2020, "1.0"}, {2021, "1.2"}, {2022, "1.1"},  {2023, "0.9"},  {2024, "1.1"}, {2025, "1.2"},
  };
  // The lookup returns an optional, and an empty one compares unequal to an amount, so a missing
  // year fails the test without being dereferenced.
  for (const auto& p : published) EXPECT_EQ(states::ca::sdiRateOfYear(p.year), amt(p.rate)) << p.year;
  // The lookup by year gives 0.5 for 2000, so the second rate of that year is reached through this
  // constant.
  EXPECT_EQ(states::ca::kSdiSecondRate2000, amt("0.7"));
  for (int unknown : {1999, 2001, 2002})
    EXPECT_FALSE(states::ca::sdiRateOfYear(unknown).has_value()) << unknown;
}

TEST(SdiRates, AnOverrideThatIsNoRateDoesNotApply) {
  // The arguments are the year, the override and the gathered rate. The three rates differ here,
  // 1.3, 1.1 and 1.0, so the result shows which one was taken.
  EXPECT_EQ(states::ca::sdiRateFor(2024, QStringLiteral("1.3"), amt("1.0")), amt("1.3"));
  EXPECT_EQ(states::ca::sdiRateFor(2024, QString(), amt("1.0")), amt("1.1"));
  // The table has no 2002, so the gathered rate is the last resort.
  EXPECT_EQ(states::ca::sdiRateFor(2002, QString(), amt("0.9")), amt("0.9"));
  // A negative number, a text and blanks each fall back to the table's 1.1, not to the gathered
  // 1.0.
  for (const char* bad : {"-1", "abc", "  "}) {
    EXPECT_EQ(states::ca::sdiRateFor(2024, QString::fromLatin1(bad), amt("1.0")), amt("1.1")) << bad;
  }
}

TEST(CompanyRecordRules, AmountsDatesAndMarks) {
  EXPECT_EQ(states::ca::amountAtRate(amt("12,345.67"), amt("3.4")), amt("419.75"));
  // 1 % of 0.50 is 0.005, exactly half a cent.
  EXPECT_EQ(states::ca::amountAtRate(amt("0.5"), amt("1")), amt("0.01")) << "half a cent rounds up";
  EXPECT_EQ(states::ca::amountAtRate(Currency(), amt("1.2")), Currency());
  EXPECT_EQ(dispatch::cutDate(QStringLiteral("12/31/2024")), QStringLiteral("12/31/24"));
  // The picture of an empty mask and a null text both become a single blank, the same mark the
  // record uses for an empty Delinquent box.
  EXPECT_EQ(dispatch::cutDate(QStringLiteral("__/__/____")), QStringLiteral(" "));
  EXPECT_EQ(dispatch::cutDate(QString()), QStringLiteral(" "));
  EXPECT_EQ(dispatch::exceptionStatus(false, false, false), QStringLiteral(" "));
  // The phrases keep a fixed order and are joined by one blank, and a phrase that is absent leaves
  // no blank at the front.
  EXPECT_EQ(dispatch::exceptionStatus(false, true, false), QStringLiteral("SOLE STOCKHOLDER"));
  EXPECT_EQ(dispatch::exceptionStatus(true, true, true),
            QStringLiteral("RELIGIOUS EXEMPTION SOLE STOCKHOLDER THIRD PARTY"));
  // From 0 to 3 the rating falls from 4 to 1, while -1 stands outside that scale and gives 0, not
  // 5.
  EXPECT_EQ(dispatch::eddRating(-1), 0);
  EXPECT_EQ(dispatch::eddRating(0), 4);
  EXPECT_EQ(dispatch::eddRating(3), 1);
  EXPECT_EQ(dispatch::quarterEndedOf(QStringLiteral("2"), 2024), QStringLiteral("06/30/24"));
  // Without a quarter the date is the end of the year.
  EXPECT_EQ(dispatch::quarterEndedOf(QString(), 2024), QStringLiteral("12/31/24"));
}

}  // namespace
