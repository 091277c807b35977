#include "handmade_report.h"
#include "support/case_name.h"

#include "payroll/progress.h"
#include "shell/reportregistry.h"

namespace {

using namespace payrolltest;
using namespace Qt::StringLiterals;
using base::Currency;
using payroll::LiabilityGrid;
using payroll::MonthlyLiability;
using payroll::QuarterLiability;

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

const QString kErrorTitle = QStringLiteral("Error");
QString errorExitMessage(const char* number) {
  return QStringLiteral(
             "Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number %1. Try again.")
      .arg(QString::fromLatin1(number));
}

class Import : public ImportFixture {
 protected:
  // Every slot of QuarterLiability that is not zero, as "slot=amount".
  static QStringList quarterSlots() {
    QStringList out;
    for (int i = 0; i <= 97; ++i) {
      if (!QuarterLiability[i].isZero())
        out << QStringLiteral("%1=%2").arg(i).arg(QuarterLiability[i].toPlainString());
    }
    return out;
  }
};

TEST_F(Import, HandMadeReportIsWrittenAndReadBackIntoTheFederalTotals) {
  chooseReport(20);
  storeHandMadeItems();
  answer(handMadeReport());
  payroll::CreateQMPayrollFileBWR();
  ASSERT_EQ(shell::ContinueFlag, u"Y");

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  // Liabilities are the amounts negated. January 15: income tax 180, social security 124 + 124,
  // Medicare 29. March 14: 95.50 + 93 + 21.75. March 28: 180 + Additional Medicare 4.50. March
  // 31: the adjustment's 3.10 and its repeated line doubled to 6.20. Monthly, then quarterly totals.
  EXPECT_EQ(quarterSlots(), (QStringList{u"15=457.0000"_s, u"76=210.2500"_s, u"90=184.5000"_s, u"93=9.3000"_s,
                                         u"94=457.0000"_s, u"96=404.0500"_s, u"97=861.0500"_s}));
  EXPECT_EQ(payroll::IncomeTaxWithheld, money("455.50"));
  EXPECT_EQ(payroll::FedTotalWages, money("5500"));
  // 2000 + (1500 less 200 of tips) + 100 from the adjustment; its repeated line carries no wages.
  EXPECT_EQ(payroll::SsWages, money("3400"));
  EXPECT_EQ(payroll::SsTips, money("200"));
  EXPECT_EQ(payroll::MedicareWages, money("3500"));
  EXPECT_EQ(payroll::AdvanceEic, Currency());
  EXPECT_EQ(payroll::TotalDeposits, Currency());
  // Ann and Bob were paid in March; each counts once.
  EXPECT_EQ(payroll::EmployeeCount941, 2);
  // The progress window was shown while reading and is gone; the hourglass stays for the gathering.
  EXPECT_EQ(port_.modeless(), std::vector<QString>{u"Form2"_s});
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
  EXPECT_TRUE(base::waitCursorShown());
}

TEST_F(Import, Form944TotalsByCalendarMonthAndDayAndLeavesThePaymentsToThePaymentsStep) {
  chooseReport(50);
  storeItem("Federal Withholding", "Federal");
  storeItem("Social Security Employee", "SS Tax");
  addEmployee(kAnn);
  addEmployee(kBob);
  writePayrollFile({kHeader, "Federal Withholding\t\t\t\t\t\t\t\t\t ",
                    "\tPaycheck\t2025-03-07\t\tAnn O\x92Neill\t1000.00\t1000.00\t\t-100.00\t",
                    "\tPaycheck\t2025-07-18\t\tbob ruiz\t2000.00\t2000.00\t\t-250.00\t",
                    "\tLiability Check\t2025-07-31\t\tUnited States Treasury\t\t\t\t350.00\t",
                    "Social Security Employee\t\t\t\t\t\t\t\t\t ",
                    "\tPaycheck\t2025-03-07\t\tAnn O\x92Neill\t1000.00\t1000.00\t100.00\t-62.00\t",
                    "TOTAL\t"});
  QuarterLiability[97] = money("1");  // a Form 941 gathering's, untouched by this one

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_EQ(MonthlyLiability[3], money("162"));
  EXPECT_EQ(MonthlyLiability[7], money("250"));
  EXPECT_EQ(MonthlyLiability[13], money("412"));
  EXPECT_EQ(LiabilityGrid(3, 7), money("162"));
  EXPECT_EQ(LiabilityGrid(3, 32), money("162"));
  EXPECT_EQ(LiabilityGrid(7, 18), money("250"));  // the employee found whatever the name's case
  EXPECT_EQ(LiabilityGrid(7, 32), money("250"));
  EXPECT_EQ(payroll::YearLiabilityTotal, money("412"));
  EXPECT_EQ(payroll::IncomeTaxWithheld, money("350"));
  EXPECT_EQ(payroll::FedTotalWages, money("3000"));
  EXPECT_EQ(payroll::SsWages, money("900"));  // the tips apart, as for Form 941
  EXPECT_EQ(payroll::SsTips, money("100"));
  // The Treasury's line is a payment, dated when paid: the payments step counts it by the liability
  // it paid, and it is no liability either.
  EXPECT_EQ(payroll::TotalDeposits, Currency());
  EXPECT_EQ(payroll::EmployeeCount941, 1);  // Ann in March
  EXPECT_EQ(QuarterLiability[97], money("1"));
}

TEST_F(Import, Form943TakesTheEmployeeFromTheSourceName) {
  chooseReport(21);
  storeItem("Federal Withholding", "Federal");
  addEmployee(QStringLiteral("Luis Ortega"));
  writePayrollFile(
      {"\tType\tDate\tNum\tName\tSource Name\tIncome Subject To Tax\tWage Base\tWage Base "
       "(Tips)\tAmount\tBalance",
       "Federal Withholding\t\t\t\t\t\t\t\t\t\t ",
       "\tPaycheck\t2025-03-07\t88\tFarm Hand\tLuis Ortega\t900.00\t900.00\t\t-50.00\t-50.00", "TOTAL\t"});
  int endSteps = 0;
  shell::registerReportHook(shell::ReportCode::Federal943, shell::ReportHook::ImportEnd, [&] { ++endSteps; });

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(payroll::MonthlyLiability[3], money("50"));
  EXPECT_EQ(payroll::TotalDeposits, Currency());
  // The March count for the "943 Details" frame, which the 943's end step shows.
  EXPECT_EQ(payroll::EmployeeCount941, 1);
  EXPECT_EQ(endSteps, 1);
}

TEST_F(Import, AHeaderAndEndLineAloneAddNothingAndEndAsUsual) {
  chooseReport(20);
  shell::RoundToDollar = QStringLiteral("Y");
  writePayrollFile({kHeader, "TOTAL\t"});
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(quarterSlots().isEmpty());
  EXPECT_EQ(shell::RoundToDollar, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
}

TEST_F(Import, LinesOfSkippedItemsAddNothingAndTheLastEmployerUnemploymentItemNamesTheCreditReduction) {
  chooseReport(20);
  storeItem("Federal Withholding", "Federal");
  storeItem("Moving Allowance", "None");
  storeItem("NJ - Unemployment Company", "Comp. SUI", "NJ");
  storeItem("NY - Unemployment Company", "Comp. SUI", "NY");
  writePayrollFile({kHeader, "Moving Allowance\t\t\t\t\t\t\t\t\t ",
                    "\tPaycheck\t2025-01-15\t\tBob Ruiz\t300.00\t300.00\t\t-300.00\t",
                    "Not A Known Item\t\t\t\t\t\t\t\t\t ",
                    "\tPaycheck\t2025-01-15\t\tBob Ruiz\t300.00\t300.00\t\t-300.00\t",
                    "NJ - Unemployment Company\t\t\t\t\t\t\t\t\t ",
                    "NY - Unemployment Company\t\t\t\t\t\t\t\t\t ", "TOTAL\t"});
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_TRUE(quarterSlots().isEmpty());
  EXPECT_EQ(payroll::CreditReductionState, u"NY");
}

// The error exit: one message, the gathering stopped, the window and the hourglass gone.
struct FailureCase {
  const char* text;
  std::vector<const char*> lines;  // empty: no file at all
  const char* number;              // as the message shows it
};

class ImportFailure : public ImportFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailure, EndsThroughTheErrorExit) {
  const FailureCase& c = GetParam();
  chooseReport(20);
  storeItem("Federal Withholding", "Federal");
  if (!c.lines.empty()) {
    QByteArray bytes;
    for (const char* line : c.lines) bytes += QByteArray(line) + "\r\n";
    writeFile(payroll::payrollFilePath(), bytes);
  }
  port_.expectMessage(errorExitMessage(c.number), base::Answer::Ok, kErrorTitle);

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
  EXPECT_FALSE(base::waitCursorShown());
  // The line read before the failure keeps its liability; the failing line added nothing.
  if (c.lines.size() > 3) {
    EXPECT_EQ(QuarterLiability[97], money("10"));
  }
}

const char* const kFederal = "Federal Withholding\t\t\t\t\t\t\t\t\t ";
const char* const kGoodLine = "\tPaycheck\t2025-01-15\t\tAnn\t100.00\t100.00\t\t-10.00\t";

INSTANTIATE_TEST_SUITE_P(
    Files, ImportFailure,
    ::testing::Values(FailureCase{"no payroll file", {}, " 53"}, FailureCase{"an empty file", {""}, " 62"},
                      FailureCase{"no end line", {kHeader, kFederal, kGoodLine}, " 62"},
                      FailureCase{
                          "an end line without its TAB", {kHeader, kFederal, kGoodLine, "TOTAL"}, " 5"},
                      FailureCase{"an amount that is no number",
                                  {kHeader, kFederal, kGoodLine,
                                   "\tPaycheck\t2025-01-16\t\tAnn\t100.00\t100.00\t\tten\t", "TOTAL\t"},
                                  " 13"},
                      FailureCase{"a date that is no date",
                                  {kHeader, kFederal, kGoodLine,
                                   "\tPaycheck\t2025-02-30\t\tAnn\t100.00\t100.00\t\t-10.00\t", "TOTAL\t"},
                                  " 13"},
                      // April 2 would have fallen on the second month's total of the first quarter.
                      FailureCase{"a line after the quarter",
                                  {kHeader, kFederal, kGoodLine,
                                   "\tPaycheck\t2025-04-02\t\tAnn\t100.00\t100.00\t\t-10.00\t", "TOTAL\t"},
                                  " 9"},
                      FailureCase{"a line before the quarter",
                                  {kHeader, kFederal, kGoodLine,
                                   "\tPaycheck\t2024-12-31\t\tAnn\t100.00\t100.00\t\t-10.00\t", "TOTAL\t"},
                                  " 9"}),
    test::NameByFirstField());

// The count is a 16-bit number; the lists under it grow with the company.
TEST_F(Import, AFullCountOfEmployeesSaysSoOnceAndStops) {
  chooseReport(20);
  storeItem("Federal Withholding", "Federal");
  QByteArray bytes = QByteArray(kHeader) + "\r\n" + kFederal + "\r\n";
  for (int i = 1; i <= payroll::kMaxEmployees + 1; ++i) {
    bytes +=
        "\tPaycheck\t2025-03-14\t\tEmployee " + QByteArray::number(i) + "\t100.00\t100.00\t\t-10.00\t\r\n";
  }
  writeFile(payroll::payrollFilePath(), bytes + "TOTAL\t\r\n");
  port_.expectMessage(QStringLiteral("Max # of employees has been exceeded"));

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(payroll::kMaxEmployees, 32767);
  EXPECT_EQ(payroll::EmployeeCount941, payroll::kMaxEmployees);
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

TEST_F(Import, AMergedGatheringAddsToTheTotalsAndCountsTheNewFilesEmployeesAgain) {
  chooseReport(20);
  storeItem("Federal Withholding", "Federal");
  writePayrollFile(
      {kHeader, kFederal, "\tPaycheck\t2025-03-14\t\tAnn\t100.00\t100.00\t\t-10.00\t", "TOTAL\t"});
  payroll::GetPayrollDataTaxItemBWR();
  shell::MergeFlag = QStringLiteral("Y");
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(QuarterLiability[97], money("20"));
  EXPECT_EQ(payroll::IncomeTaxWithheld, money("20"));
  EXPECT_EQ(payroll::EmployeeCount941, 2);

  shell::MergeFlag = QStringLiteral("N");
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(QuarterLiability[97], money("10"));
  EXPECT_EQ(payroll::EmployeeCount941, 1);
}

TEST_F(Import, ToNearestDollarRoundsTheEmployeesWagesOnceAndLeavesTheTotalsTheirCents) {
  chooseReport(20);
  storeItem("Federal Withholding", "Federal");
  const char* values[][2] = {
      {"1234.50", "1235"}, {"1234.49", "1234"}, {"-10.50", "-11"}, {"0.40", "0"}, {"0", "0"}};
  shell::HoursWagesRs.setIndex(QStringLiteral("EmpName"));
  for (const auto& v : values) {
    const QString name = QString::fromLatin1(v[0]);
    addEmployee(name);
    shell::HoursWagesRs.seek(name);
    shell::HoursWagesRs.edit();
    for (const char* column : {"EmpYTDWages", "EmpTotalWages", "EmpTaxable"}) {
      shell::HoursWagesRs[QString::fromLatin1(column)] = money(v[0]);
    }
    shell::HoursWagesRs.update();
  }
  writePayrollFile(
      {kHeader, kFederal, "\tPaycheck\t2025-03-14\t\tAnn\t100.50\t100.50\t\t-10.55\t", "TOTAL\t"});
  shell::RoundToDollar = QStringLiteral("Y");

  payroll::GetPayrollDataTaxItemBWR();

  for (const auto& v : values) {
    shell::HoursWagesRs.seek(QString::fromLatin1(v[0]));
    for (const char* column : {"EmpYTDWages", "EmpTotalWages", "EmpTaxable"}) {
      EXPECT_EQ(shell::HoursWagesRs[QString::fromLatin1(column)].toCurrency(), money(v[1]))
          << v[0] << " " << column;
    }
  }
  EXPECT_EQ(payroll::FedTotalWages, money("100.50"));
  EXPECT_EQ(shell::RoundToDollar, u"N");
}

class ImportEnd : public Import {
 protected:
  void SetUp() override {
    Import::SetUp();
    storeItem("Federal Withholding", "Federal");
    writePayrollFile({kHeader, kFederal, kGoodLine, "TOTAL\t"});
  }
};

TEST_F(ImportEnd, RunsTheReportsRegisteredStepAfterTheLinesWhileTheProgressWindowShows) {
  chooseReport(13);
  shell::RoundToDollar = QStringLiteral("Y");
  bool ran = false;
  shell::registerReportHook(shell::ReportCode::TxC4, shell::ReportHook::ImportEnd, [&] {
    ran = true;
    EXPECT_EQ(shell::RoundToDollar, u"N");
    EXPECT_TRUE(base::Form<payroll::Form2>::loaded());
  });
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_TRUE(ran);
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
}

TEST_F(ImportEnd, AStepThatStopsTheGatheringItselfStillEndsTheImportNormally) {
  chooseReport(12);
  shell::registerReportHook(shell::ReportCode::TxC3, shell::ReportHook::ImportEnd, [] {
    base::msgBox(
        QStringLiteral("Unexpected Error has occured in CreateC3Page. Error Number  3021. Try again."));
    shell::ContinueFlag = QStringLiteral("N");
  });
  port_.expectMessage(
      QStringLiteral("Unexpected Error has occured in CreateC3Page. Error Number  3021. Try again."));
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
}

TEST_F(ImportEnd, AnErrorTheStepDoesNotCatchReachesTheErrorExit) {
  chooseReport(35);
  shell::registerReportHook(shell::ReportCode::AkContribution, shell::ReportHook::ImportEnd, [] {
    throw payroll::RunError(payroll::errnum::kSubscript, QStringLiteral("AlaskaInfo"));
  });
  port_.expectMessage(errorExitMessage(" 9"), base::Answer::Ok, kErrorTitle);
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
}

TEST_F(ImportEnd, ABuildThatFailsEndsTheImportAtTheErrorExitAndOneStoppedDoesNot) {
  chooseReport(12);
  shell::registerReportBuild(shell::ReportCode::TxC3, shell::ReportHook::ImportEnd, [] {
    return base::BuildResult::failed(payroll::errnum::kSubscript, QStringLiteral("C3 row"));
  });
  port_.expectMessage(errorExitMessage(" 9"), base::Answer::Ok, kErrorTitle);
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());

  // Stopped: the step has told the user already, and the import itself ends normally.
  shell::registerReportBuild(shell::ReportCode::TxC3, shell::ReportHook::ImportEnd,
                             [] { return base::BuildResult::stopped(); });
  payroll::GetPayrollDataTaxItemBWR();  // the port fails the test on any message
  EXPECT_EQ(shell::ContinueFlag, u"Y");
}

TEST_F(ImportEnd, AStepNotYetAvailableIsSaidAndAReportWithoutOneRunsNothing) {
  chooseReport(42);
  port_.expectMessage(
      QStringLiteral("Making the pages and figures of \"North Carolina - NCUI 101 Quarterly\" is not "
                     "available in this version."));
  payroll::GetPayrollDataTaxItemBWR();
  EXPECT_EQ(shell::ContinueFlag, u"Y");

  chooseReport(20);
  payroll::GetPayrollDataTaxItemBWR();  // the port fails the test on any message
  EXPECT_EQ(shell::ContinueFlag, u"Y");
}

// Which totals a gathering that does not merge starts from zero, by report: the values always, and
// the tables that the report's own gathering fills.
struct ResetCase {
  const char* text;
  int code;
  bool quarterLiability;
  bool monthlyAndGrid;
  bool monthWages;
};

class Reset : public ::testing::TestWithParam<ResetCase> {
 protected:
  void TearDown() override { payroll::resetPayrollTotalsState(); }
};

TEST_P(Reset, ClearsTheValuesAndTheTablesTheReportsGatheringFills) {
  const ResetCase& c = GetParam();
  const Currency one = Currency::fromDollars(1);
  QuarterLiability[97] = one;
  MonthlyLiability[13] = one;
  LiabilityGrid(12, 32) = one;
  payroll::MonthlyPayments[12] = one;
  payroll::EmployeeMonthWages[5000].Name = QStringLiteral("Ann");
  payroll::EmployeeMonthWages[5000].Wages[12] = one;
  payroll::SsWages = one;
  payroll::W2Count = 3;
  payroll::CovidCobraCount = 2;
  payroll::StateUiRate = one;
  payroll::CaUiWages = one;
  payroll::CaUiRate = one;

  payroll::ResetPayrollTotals(shell::reportOf(shell::ReportCode{c.code}));

  EXPECT_EQ(QuarterLiability[97].isZero(), c.quarterLiability);
  EXPECT_EQ(MonthlyLiability[13].isZero(), c.monthlyAndGrid);
  EXPECT_EQ(LiabilityGrid(12, 32).isZero(), c.monthlyAndGrid);
  EXPECT_EQ(payroll::MonthlyPayments[12].isZero(), c.monthlyAndGrid);
  EXPECT_EQ(payroll::EmployeeMonthWages[5000].Name.isEmpty(), c.monthWages);
  EXPECT_EQ(payroll::EmployeeMonthWages[5000].Wages[12].isZero(), c.monthWages);
  EXPECT_TRUE(payroll::SsWages.isZero());
  EXPECT_EQ(payroll::W2Count, 0);
  EXPECT_EQ(payroll::CovidCobraCount, 0);
  EXPECT_EQ(payroll::StateUiRate, one);
  EXPECT_TRUE(payroll::CaUiWages.isZero());
  EXPECT_EQ(payroll::CaUiRate, one);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Reset,
    ::testing::Values(ResetCase{"941", 20, true, false, false}, ResetCase{"A1-QRT", 37, true, true, true},
                      ResetCase{"943", 21, false, true, false}, ResetCase{"944", 50, false, true, false},
                      ResetCase{"A-3", 33, false, true, true}, ResetCase{"IL-W-3", 48, false, true, true},
                      ResetCase{"1700-HI", 30, false, false, true}, ResetCase{"IL-941", 27, true, true, true},
                      ResetCase{"A1-WP", 36, true, true, true},
                      ResetCase{"UI report", 14, false, false, false}),
    test::NameByFirstField());

TEST(LineBlocks, TheFirstBlockOfTheReportsKindTakesTheLine) {
  using payroll::LineBlock;
  const QString futa = QStringLiteral("FUTA");
  const QString sui = QStringLiteral("Comp. SUI");
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{26}), futa), LineBlock::Nys1);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{48}), sui), LineBlock::StateWithholding);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{30}), sui), LineBlock::MonthlyWages);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{10}), futa), LineBlock::Nys45);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{51}), futa), LineBlock::Futa);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{25}), sui), LineBlock::EmployeeRow);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{46}), futa), LineBlock::EmployeeRow);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{4}), sui), LineBlock::EmployeeRow);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{50}), sui), LineBlock::Federal);
  EXPECT_EQ(payroll::lineBlockFor(shell::reportOf(shell::ReportCode{23}), futa), LineBlock::De88);
}

}  // namespace
