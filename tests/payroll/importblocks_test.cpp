// The import's blocks for the state withholding, NYS-1, Form 1700-HI, NYS-45, unemployment, FUTA
// and DE-88 reports, over the small report of small_report.h written and read as a gathering does.
// Each case states every total, table entry and employee row that ends up not zero: a block that adds
// to the wrong total, or to the right one twice, shows in the difference.

#include "small_report.h"
#include "support/case_name.h"

#include "base/format.h"
#include "payroll/progress.h"
#include "payroll/wagetotals.h"
#include "shell/reportregistry.h"

#include <set>

namespace {

using namespace payrolltest;
using namespace Qt::StringLiterals;
using base::Currency;
namespace pr = payroll;

QString money(Currency value) { return base::currencyText(value); }

// Every value the blocks may fill (the federal ones too, which they must not), the tables' entries and
// the monthly wages: those that are not zero, as "Name=amount".
QStringList filledTotals() {
  const std::pair<const char*, const Currency*> values[] = {{"StateTaxWithheld", &pr::StateTaxWithheld},
                                                            {"PeriodTotalWages", &pr::PeriodTotalWages},
                                                            {"NysWithheld", &pr::NysWithheld},
                                                            {"NycWithheld", &pr::NycWithheld},
                                                            {"YonkersWithheld", &pr::YonkersWithheld},
                                                            {"FutaTotalPayments", &pr::FutaTotalPayments},
                                                            {"FutaTaxableWages", &pr::FutaTaxableWages},
                                                            {"FutaLiabilityQ1", &pr::FutaLiabilityQ1},
                                                            {"FutaLiabilityQ2", &pr::FutaLiabilityQ2},
                                                            {"FutaLiabilityQ3", &pr::FutaLiabilityQ3},
                                                            {"FutaLiabilityQ4", &pr::FutaLiabilityQ4},
                                                            {"FutaWagesFirstHalf", &pr::FutaWagesFirstHalf},
                                                            {"FutaWagesSecondHalf", &pr::FutaWagesSecondHalf},
                                                            {"FutaDeposited", &pr::FutaDeposited},
                                                            {"AmountPaidToState", &pr::AmountPaidToState},
                                                            {"CaUiWages", &pr::CaUiWages},
                                                            {"De88PitWithheld", &pr::De88PitWithheld},
                                                            {"De88SdiWithheld", &pr::De88SdiWithheld},
                                                            {"De88UiAmount", &pr::De88UiAmount},
                                                            {"De88UiWages", &pr::De88UiWages},
                                                            {"De88EttAmount", &pr::De88EttAmount},
                                                            {"ReportTotalWages", &pr::ReportTotalWages},
                                                            {"ReportGrossWages", &pr::ReportGrossWages},
                                                            {"TotalTaxableWages", &pr::TotalTaxableWages},
                                                            {"FedTotalWages", &pr::FedTotalWages},
                                                            {"IncomeTaxWithheld", &pr::IncomeTaxWithheld},
                                                            {"SsWages", &pr::SsWages},
                                                            {"MedicareWages", &pr::MedicareWages},
                                                            {"TotalDeposits", &pr::TotalDeposits},
                                                            {"YearLiabilityTotal", &pr::YearLiabilityTotal}};
  QStringList out;
  for (const auto& [name, value] : values) {
    if (!value->isZero()) out << QString::fromLatin1(name) + u'=' + money(*value);
  }
  for (const auto& [name, count] :
       {std::pair{"W2Count", pr::W2Count}, std::pair{"EmployeeCount", pr::EmployeeCount},
        std::pair{"EmployeeCount941", pr::EmployeeCount941}}) {
    if (count != 0) out << QString::fromLatin1(name) + u'=' + QString::number(count);
  }
  for (auto it = pr::FutaWagesByState.cbegin(); it != pr::FutaWagesByState.cend(); ++it) {
    out << u"FutaWagesByState(%1)="_s.arg(it.key()) + money(it.value());
  }
  for (int m = 1; m <= 12; ++m) {
    for (int c = 1; c <= 32; ++c) {
      if (!pr::LiabilityGrid(m, c).isZero())
        out << u"LiabilityGrid(%1,%2)="_s.arg(m).arg(c) + money(pr::LiabilityGrid(m, c));
    }
  }
  for (int i = 1; i <= 13; ++i) {
    if (!pr::MonthlyLiability[i].isZero())
      out << u"MonthlyLiability(%1)="_s.arg(i) + money(pr::MonthlyLiability[i]);
  }
  for (int i = 1; i <= 97; ++i) {
    if (!pr::QuarterLiability[i].isZero())
      out << u"QuarterLiability(%1)="_s.arg(i) + money(pr::QuarterLiability[i]);
  }
  for (int i = 1; i < static_cast<int>(pr::EmployeeMonthWages.size()) &&
                  !pr::EmployeeMonthWages[static_cast<std::size_t>(i)].Name.isEmpty();
       ++i) {
    const pr::EmployeeMonthEntry& e = pr::EmployeeMonthWages[static_cast<std::size_t>(i)];
    QString text = u"EmployeeMonthWages(%1)="_s.arg(i) + e.Name;
    for (int m = 1; m <= 12; ++m) {
      if (!e.Wages[m].isZero()) text += u" %1:"_s.arg(m) + money(e.Wages[m]);
    }
    out << text;
  }
  return out;
}

// Every HoursWages row by name: the columns the blocks write that are not zero, off or "0".
QStringList employeeRows() {
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  rs.setIndex(QStringLiteral("EmpName"));
  QStringList out;
  for (; !rs.eof(); rs.moveNext()) {
    QString text = rs[u"EmpName"_s].toString() + u':';
    for (const char* column :
         {"EmpTotalWages", "EmpTaxable", "EmpYTDWages", "GrossWages", "AdjGrossWages", "PITWithheld"}) {
      const Currency value = rs[QString::fromLatin1(column)].toCurrency();
      if (!value.isZero()) text += u' ' + QString::fromLatin1(column) + u'=' + money(value);
    }
    for (const char* flag : {"Month1", "Month2", "Month3", "SUI", "SWH", "SDI"}) {
      if (rs[QString::fromLatin1(flag)].toBool()) text += u' ' + QString::fromLatin1(flag);
    }
    if (const QString date = rs[u"Date"_s].toString(); date != u"0") text += u" Date=" + date;
    out << text;
  }
  return out;
}

using Texts = std::vector<std::string>;

QStringList listOf(const Texts& texts) {
  QStringList out;
  for (const std::string& text : texts) out << QString::fromStdString(text);
  return out;
}

Texts joined(std::initializer_list<Texts> parts) {
  Texts out;
  for (const Texts& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class SmallReport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    storeSmallReportItems();
    addSmallReportEmployees();
    shell::FromDateShort = QDate(2025, 1, 1);
    shell::ToDateShort = QDate(2025, 3, 31);
    // The returns' own steps at the end of the import are not what these tests look at; this
    // layer's own step (the Iowa wage totals) is.
    for (const shell::Report& r : shell::reportCatalogue()) {
      shell::registerReportHook(r.code, shell::ReportHook::ImportEnd, [] {});
    }
    payroll::registerWageTotalsStep();
  }

  // Get Payroll Data for the report, from the payroll file to the end of the import.
  void gather(int code, const char* reportState) {
    chooseReport(code);
    shell::SelectedReportState = QString::fromLatin1(reportState);
    answer(smallReport());
    payroll::CreateQMPayrollFileBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
    payroll::GetPayrollDataTaxItemBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
  }
};

struct BlockCase {
  const char* text;
  int code;
  const char* reportState;  // an Illinois code stands in for a report of another state where noted
  const char* quarter;
  bool suiWagesForSwh;
  bool wholeYear;
  Texts totals;
  Texts rows;
};

class Blocks : public SmallReport, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Blocks, FillTheTotalsAndRowsOfTheirReport) {
  const BlockCase& c = GetParam();
  shell::QuarterNumber = QString::fromLatin1(c.quarter);
  shell::UseSuiWagesForSwh = QString::fromLatin1(c.suiWagesForSwh ? "Y" : "N");
  if (c.wholeYear) shell::ToDateShort = QDate(2025, 12, 31);

  ASSERT_NO_FATAL_FAILURE(gather(c.code, c.reportState));

  EXPECT_EQ(filledTotals(), listOf(c.totals));
  EXPECT_EQ(employeeRows(), listOf(c.rows));
}

const Texts kUntouchedRows = {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:", "Nora Quinn:"};

// The unemployment lines of every state in the employees' rows (Form 940 takes the same rows).
Texts uiRows(const std::string& period) {
  return {
      "Ann Lee: EmpTotalWages=4000 EmpTaxable=4000 EmpYTDWages=4000 Month1 Month3 Date=" + period,
      "Carlos Reyes: EmpTotalWages=7500 EmpTaxable=7000 EmpYTDWages=7500 GrossWages=7500 Month1 Month2 "
      "Month3 SUI "
      "SWH Date=" +
          period,
      "Dan Whitaker: EmpTotalWages=12000 EmpTaxable=9000 EmpYTDWages=12000 Month1 Month2 Month3 Date=" +
          period,
      "Nora Quinn: EmpTotalWages=9000 EmpTaxable=9000 EmpYTDWages=9000 Month1 Month2 Month3 Date=" + period};
}

// Illinois withholding: Ann 99 + 99 + 4.95 on 2,000 + 2,000 + 100 (January, March, March 31), Dan
// 198 a month on 4,000.
const Texts kIllinoisMonths = {"LiabilityGrid(1,1)=297", "LiabilityGrid(2,1)=198",
                               "LiabilityGrid(3,1)=301.95"};
const Texts kIllinoisEmployees = {"EmployeeMonthWages(1)=Ann Lee 1:2000 3:2100",
                                  "EmployeeMonthWages(2)=Dan Whitaker 1:4000 2:4000 3:4000"};

INSTANTIATE_TEST_SUITE_P(
    SmallReportCases, Blocks,
    ::testing::Values(
        // Ann's two Illinois lines, Dan's three (1,000 of March under the base), Nora's New York and
        // Carlos's California lines (7,000 of 7,500 under the base); Former Employee has no row and
        // adds nothing, not even to the contributions: 390 + 369 + 238.
        BlockCase{"UI report of every state",
                  14,
                  "All",
                  "1",
                  false,
                  false,
                  {"AmountPaidToState=997", "CaUiWages=7000"},
                  uiRows("01/01/25-03/31/25")},
        // The FUTA items go to the rows here: Dan reaches the base in February; Carlos's May and
        // December lines (months 5 and 12 of a first quarter) set Month3; the liability adjustment
        // carries no wages but counts. Contributions 24 + 42 + 1 + 33.
        BlockCase{"Quarterly FUTA report",
                  46,
                  "All",
                  "1",
                  false,
                  false,
                  {"AmountPaidToState=100"},
                  {"Ann Lee: EmpTotalWages=4000 EmpTaxable=4000 EmpYTDWages=4000 Month1 Month3 "
                   "Date=01/01/25-03/31/25",
                   "Carlos Reyes: EmpTotalWages=5500 EmpTaxable=5500 EmpYTDWages=5500 Month2 Month3 "
                   "Date=01/01/25-03/31/25",
                   "Dan Whitaker: EmpTotalWages=12000 EmpTaxable=7000 EmpYTDWages=12000 Month1 Month2 Month3 "
                   "Date=01/01/25-03/31/25",
                   "Nora Quinn:"}},
        // Paychecks and the year-to-date adjustment: payments 4,000 + 12,000 + 5,500; the liability
        // adjustment adds nothing. Quarter 1: 24 + 42 + 15 on 4,000 + 7,000 + 2,500; quarter 2: 15
        // on 2,500; quarter 4: 3 on 500. The unemployment lines fill the rows and the contributions.
        // The FUTA wages by state: Ann's and Dan's with their Illinois lines of the same paychecks;
        // Carlos's February wages with his California line, his May and December wages (no
        // unemployment line that day) with the one state of his lines.
        BlockCase{"Form 940",
                  51,
                  "All",
                  "1",
                  false,
                  true,
                  {"FutaTotalPayments=21500", "FutaTaxableWages=16500", "FutaLiabilityQ1=81",
                   "FutaLiabilityQ2=15", "FutaLiabilityQ4=3", "FutaWagesFirstHalf=16000",
                   "FutaWagesSecondHalf=500", "AmountPaidToState=997", "CaUiWages=7000",
                   "FutaWagesByState(CA)=5500", "FutaWagesByState(IL)=11000"},
                  uiRows("01/01/25-12/31/25")},
        // Nora's 3 x 150 and Former Employee's 40, who has no row but counts in the return's totals;
        // city tax 2 x 100, Yonkers 50.25. Only Nora's row changes: her state wages and tax.
        BlockCase{
            "NYS-1",
            26,
            "NY",
            "1",
            false,
            false,
            {"StateTaxWithheld=490", "NysWithheld=490", "NycWithheld=200", "YonkersWithheld=50.25"},
            {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:", "Nora Quinn: GrossWages=8400 PITWithheld=450"}},
        // NYS-45 adds to no total. Quarter wages and month flags from the unemployment lines; the
        // quarter's state tax (450) in EmpYTDWages, city tax (200) in AdjGrossWages, Yonkers tax as
        // the text in Date; every tax (450 + 200 + 50.25) in PITWithheld; the withholding wages from
        // the state withholding lines (3 x 2,800), or with the option from the unemployment lines.
        BlockCase{"NYS-45",
                  10,
                  "NY",
                  "1",
                  false,
                  false,
                  {},
                  {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:",
                   "Nora Quinn: EmpTotalWages=9000 EmpTaxable=9000 EmpYTDWages=450 GrossWages=8400 "
                   "AdjGrossWages=200 "
                   "PITWithheld=700.25 Month1 Month2 Month3 Date=50.25"}},
        BlockCase{"NYS-45 with SUI wages for SWH",
                  10,
                  "NY",
                  "1",
                  true,
                  false,
                  {},
                  {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:",
                   "Nora Quinn: EmpTotalWages=9000 EmpTaxable=9000 EmpYTDWages=450 GrossWages=9000 "
                   "AdjGrossWages=200 "
                   "PITWithheld=700.25 Month1 Month2 Month3 Date=50.25"}},
        // The second quarter's file, as a year-to-date file would hold the first quarter's lines:
        // only the withholding wages and the year's tax.
        BlockCase{
            "NYS-45 lines of an earlier quarter",
            10,
            "NY",
            "2",
            false,
            false,
            {},
            {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:", "Nora Quinn: GrossWages=8400 PITWithheld=700.25"}},
        BlockCase{
            "NYS-45 lines of an earlier quarter with SUI wages for SWH",
            10,
            "NY",
            "2",
            true,
            false,
            {},
            {"Ann Lee:", "Carlos Reyes:", "Dan Whitaker:", "Nora Quinn: GrossWages=9000 PITWithheld=700.25"}},
        // January 15 (slot 15), February 14 (45), March 14 (76), March 31 (93); two employees.
        BlockCase{
            "IL-941 quarterly withholding", 27, "IL", "1", false, false,
            joined({{"StateTaxWithheld=796.95", "PeriodTotalWages=16100", "W2Count=2"},
                    kIllinoisMonths,
                    {"QuarterLiability(15)=297", "QuarterLiability(45)=198", "QuarterLiability(76)=297",
                     "QuarterLiability(93)=4.95", "QuarterLiability(94)=297", "QuarterLiability(95)=198",
                     "QuarterLiability(96)=301.95", "QuarterLiability(97)=796.95"},
                    kIllinoisEmployees}),
            kUntouchedRows},
        BlockCase{"IL-W-3 annual withholding", 48, "IL", "1", false, false,
                  joined({{"StateTaxWithheld=796.95", "PeriodTotalWages=16100", "W2Count=2"},
                          kIllinoisMonths,
                          kIllinoisEmployees}),
                  kUntouchedRows},
        // The Illinois unemployment lines stand in for Massachusetts ones: the monthly wages of every
        // name, Former Employee's too, and no W-2 count.
        BlockCase{"Form 1700-HI monthly wages",
                  30,
                  "IL",
                  "1",
                  false,
                  false,
                  {"EmployeeMonthWages(1)=Ann Lee 1:2000 3:2000",
                   "EmployeeMonthWages(2)=Dan Whitaker 1:4000 2:4000 3:4000",
                   "EmployeeMonthWages(3)=Former Employee 1:1000"},
                  kUntouchedRows},
        // Carlos's California lines; the federal, FUTA, Illinois and New York lines add nothing.
        BlockCase{"DE-88",
                  23,
                  "CA",
                  "1",
                  false,
                  false,
                  {"De88PitWithheld=225", "De88SdiWithheld=90", "De88UiAmount=238", "De88UiWages=7000",
                   "De88EttAmount=7"},
                  kUntouchedRows},
        // The Illinois unemployment lines stand in for Iowa ones. At the end the rows without wages
        // are removed and the rest totalled: Ann 4,000 of 4,000, Dan 12,000 of 9,000.
        BlockCase{"Iowa continuation with its wage totals",
                  7,
                  "IL",
                  "1",
                  false,
                  false,
                  {"AmountPaidToState=390", "ReportTotalWages=16000", "ReportGrossWages=16000",
                   "TotalTaxableWages=13000", "EmployeeCount=2"},
                  {"Ann Lee: EmpTotalWages=4000 EmpTaxable=4000 EmpYTDWages=4000 Month1 Month3 "
                   "Date=01/01/25-03/31/25",
                   "Dan Whitaker: EmpTotalWages=12000 EmpTaxable=9000 EmpYTDWages=12000 Month1 Month2 Month3 "
                   "Date=01/01/25-03/31/25"}}),
    test::NameByFirstField());

// A federal gathering notes what kind of line each amount of its record of liability came from: the
// payroll's liability adjustments added up by day (a day with wages too), with what of them the
// return's own lines hold (a withholding adjustment whole, a social security or Medicare adjustment
// that carries a wage base whole, whatever tax it records; a tax correction without one not), and the
// days on which wages were paid, by paycheck or year-to-date adjustment; for Form 941's quarter and
// for the year of Forms 943 and 944 alike. A gathering that does not merge notes them afresh.
TEST_F(SmallReport, AFederalRecordNotesItsLiabilityAdjustmentsByDayAndItsPaydays) {
  storeItem("Social Security Employee", "SS Tax");
  storeItem("Social Security Company", "Comp. SS Tax");
  storeItem("Medicare Employee", "Medicare");
  ReportAnswer r;
  const auto line = [&r](const char* type, const char* date, const QString& name, const char* base,
                         const char* amount, const char* trans) {
    r.row(type, date, "", name, base, base, "", amount, "", "", trans);
  };
  r.heading(QStringLiteral("Federal Withholding"));
  line("Paycheck", "2025-01-15", kAnnLee, "2000.00", "-150.00", "101");
  line("YTD Adjustment", "2025-02-28", kAnnLee, "100.00", "-5.00", "201");
  line("Paycheck", "2025-03-14", kDan, "4000.00", "-400.00", "302");
  line("Liability Adjust", "2025-03-14", kDan, "", "25.00", "303");
  line("Liability Adjust", "2025-03-31", kDan, "", "-1.00", "401");
  line("Liability Adjust", "2025-03-31", kAnnLee, "", "-0.50", "402");
  r.heading(QStringLiteral("Social Security Employee"));
  line("Liability Adjust", "2025-03-31", kAnnLee, "100.00", "-6.20", "403");
  r.heading(QStringLiteral("Social Security Company"));
  line("Liability Adjust", "2025-02-10", kNora, "1000.00", "-62.00", "502");
  line("Liability Adjust", "2025-03-14", kDan, "", "-10.00", "304");
  line("Liability Adjust", "2025-03-31", kAnnLee, "", "-6.20", "404");
  r.heading(QStringLiteral("Medicare Employee"));
  line("Liability Adjust", "2025-02-10", kNora, "1000.00", "-10.00", "501");
  line("Liability Adjust", "2025-02-12", kNora, "1000.00", "0.00", "503");
  r.subtotal(QStringLiteral("TOTAL"));
  const auto cents = [](std::int64_t c) { return Currency::fromCents(c); };
  const QMap<QDate, pr::AdjustmentDay> adjustments = {
      {QDate(2025, 2, 10), {.amount = cents(7200), .onLines = cents(7200)}},
      {QDate(2025, 2, 12), {}},
      {QDate(2025, 3, 14), {.amount = cents(-1500), .onLines = cents(-2500)}},
      {QDate(2025, 3, 31), {.amount = cents(1390), .onLines = cents(150 + 620)}}};
  const std::set<QDate> paydays = {QDate(2025, 1, 15), QDate(2025, 2, 28), QDate(2025, 3, 14)};
  for (const auto code : {shell::ReportCode::Federal941, shell::ReportCode::Federal944}) {
    SCOPED_TRACE(static_cast<int>(code));
    const pr::LiabilityKinds& kinds =
        code == shell::ReportCode::Federal941 ? pr::QuarterLiabilityKinds : pr::LiabilityGridKinds;
    for (int gathering = 1; gathering <= 2; ++gathering) {
      chooseReport(code);
      answer(r);
      pr::CreateQMPayrollFileBWR();
      pr::GetPayrollDataTaxItemBWR();
      ASSERT_EQ(shell::ContinueFlag, u"Y");
      EXPECT_EQ(kinds.adjustments, adjustments) << "gathering " << gathering;
      EXPECT_EQ(kinds.paydays, paydays) << "gathering " << gathering;
    }
  }
}

// A gathering that does not merge gives the same totals as the one before it; a merging one adds.
class GatheringAgain : public SmallReport,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(GatheringAgain, StartsEveryTotalItFillsFromZero) {
  const auto [code, state] = GetParam();
  ASSERT_NO_FATAL_FAILURE(gather(code, state));
  const QStringList first = filledTotals();
  ASSERT_FALSE(first.isEmpty());
  ASSERT_NO_FATAL_FAILURE(gather(code, state));
  EXPECT_EQ(filledTotals(), first);
}

INSTANTIATE_TEST_SUITE_P(Reports, GatheringAgain,
                         ::testing::Values(std::pair{27, "IL"}, std::pair{37, "IL"}, std::pair{14, "All"},
                                           std::pair{51, "All"}, std::pair{26, "NY"}),
                         [](const auto& param) { return "Report" + std::to_string(param.param.first); });

TEST_F(SmallReport, AMergingGatheringAddsToTheStateWithholdingTotalsAndCountsEachNameOnce) {
  ASSERT_NO_FATAL_FAILURE(gather(27, "IL"));
  shell::MergeFlag = QStringLiteral("Y");
  ASSERT_NO_FATAL_FAILURE(gather(27, "IL"));
  EXPECT_EQ(pr::StateTaxWithheld, Currency::parse(u"1593.90"_s).value());
  EXPECT_EQ(pr::QuarterLiability[97], pr::StateTaxWithheld);
  EXPECT_EQ(pr::LiabilityGrid(3, 1), Currency::parse(u"603.90"_s).value());
  EXPECT_EQ(pr::W2Count, 2);
  EXPECT_EQ(pr::EmployeeMonthWages[1].Wages[3], Currency::fromDollars(4200));
  EXPECT_TRUE(pr::EmployeeMonthWages[3].Name.isEmpty());
}

// The state of the FUTA wages where the unemployment lines do not name one state for the paycheck:
// a paycheck with lines of two states shares its wages in proportion to their unemployment wages;
// a paycheck without a line, of an employee with lines of two states, or of one without any, is of
// no known state. A merged gathering adds to the earlier company's.
TEST_F(SmallReport, FutaWagesOfSeveralOrNoStatesForThePaycheck) {
  const QString mover = u"Max Mover"_s;
  ReportAnswer r;
  const auto line = [&r](const char* date, const QString& name, const char* subject, const char* base,
                         const char* amount) {
    r.row("Paycheck", date, "", name, subject, base, "", amount, "", "", "1");
  };
  r.heading(u"Federal Unemployment"_s);
  line("2025-06-13", mover, "4000.00", "4000.00", "-24.00");
  line("2025-07-15", mover, "1000.00", "1000.00", "-6.00");
  line("2025-01-15", kAnnLee, "2000.00", "1999.99", "-12.00");
  r.heading(u"IL - Unemployment Company"_s);
  line("2025-06-13", mover, "1000.00", "1000.00", "-30.00");
  r.heading(u"NY - Unemployment Company"_s);
  line("2025-06-13", mover, "2000.00", "2000.00", "-80.00");
  r.subtotal(u"TOTAL"_s);

  shell::ToDateShort = QDate(2025, 12, 31);
  chooseReport(51);
  shell::SelectedReportState = u"All"_s;
  for (const char* merge : {"N", "Y"}) {
    shell::MergeFlag = QString::fromLatin1(merge);
    answer(r);
    payroll::CreateQMPayrollFileBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
    payroll::GetPayrollDataTaxItemBWR();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
  }
  const QMap<QString, Currency> expected{{u"IL"_s, Currency::parse(u"2666.66"_s).value()},
                                         {u"NY"_s, Currency::parse(u"5333.34"_s).value()},
                                         {QString(), Currency::parse(u"5999.98"_s).value()}};
  EXPECT_EQ(pr::FutaWagesByState, expected);
  EXPECT_EQ(pr::FutaTaxableWages, Currency::parse(u"13999.98"_s).value());
}

// Failures inside the blocks: the error exit, and what the lines before the failing one added.
struct BlockFailureCase {
  const char* text;
  int code;
  std::vector<const char*> lines;
  const char* number;
  Texts kept;  // filledTotals() and employeeRows() after the failure
};

class BlockFailure : public ImportFixture, public ::testing::WithParamInterface<BlockFailureCase> {};

TEST_P(BlockFailure, EndsThroughTheErrorExitKeepingTheEarlierLines) {
  const BlockFailureCase& c = GetParam();
  chooseReport(c.code);
  shell::SelectedReportState = QStringLiteral("All");
  storeSmallReportItems();
  shell::FromDateShort = QDate(2025, 1, 1);
  shell::ToDateShort = QDate(2025, 3, 31);
  addEmployee(kAnnLee);
  // Ann's row as a merged unemployment gathering left it: the period text in Date.
  shell::HoursWagesRs.setIndex(u"EmpName"_s);
  shell::HoursWagesRs.seek(kAnnLee);
  shell::HoursWagesRs.edit();
  shell::HoursWagesRs[u"Date"_s] = u"01/01/25-03/31/25"_s;
  shell::HoursWagesRs.update();
  QByteArray bytes;
  for (const char* line : c.lines) bytes += QByteArray(line) + "\r\n";
  writeFile(payroll::payrollFilePath(), bytes);
  port_.expectMessage(
      u"Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number %1. Try again."_s.arg(
          QString::fromLatin1(c.number)),
      base::Answer::Ok, u"Error"_s);

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(base::Form<payroll::Form2>::loaded());
  EXPECT_EQ(filledTotals() + employeeRows(), listOf(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BlockFailure,
    ::testing::Values(
        BlockFailureCase{
            "quarterly withholding dated after the quarter",
            37,
            {kHeader, "IL - Withholding\t\t\t\t\t\t\t\t\t ",
             "\tPaycheck\t2025-01-15\t\tAnn Lee\t1000.00\t1000.00\t\t-50.00\t",
             "\tPaycheck\t2025-04-02\t\tAnn Lee\t1000.00\t1000.00\t\t-50.00\t", "TOTAL\t"},
            " 9",
            {"StateTaxWithheld=50", "PeriodTotalWages=1000", "W2Count=1", "LiabilityGrid(1,1)=50",
             "QuarterLiability(15)=50", "QuarterLiability(94)=50", "QuarterLiability(97)=50",
             "EmployeeMonthWages(1)=Ann Lee 1:1000", "Ann Lee: Date=01/01/25-03/31/25"}},
        BlockFailureCase{
            "employee row line whose date is no date",
            14,
            {kHeader, "IL - Unemployment Company\t\t\t\t\t\t\t\t\t ",
             "\tPaycheck\t2025-01-15\t\tAnn Lee\t1000.00\t1000.00\t\t-30.00\t",
             "\tPaycheck\t2025-02-30\t\tAnn Lee\t1000.00\t1000.00\t\t-30.00\t", "TOTAL\t"},
            " 13",
            {"AmountPaidToState=30",
             "Ann Lee: EmpTotalWages=1000 EmpTaxable=1000 EmpYTDWages=1000 Month1 Date=01/01/25-03/31/25"}},
        BlockFailureCase{"FUTA line whose date is no date",
                         51,
                         {kHeader, "Federal Unemployment\t\t\t\t\t\t\t\t\t ",
                          "\tPaycheck\t2025-01-15\t\tAnn Lee\t1000.00\t1000.00\t\t-6.00\t",
                          "\tPaycheck\t15.01.2025\t\tAnn Lee\t1000.00\t1000.00\t\t-6.00\t", "TOTAL\t"},
                         " 13",
                         {"FutaTotalPayments=1000", "FutaTaxableWages=1000", "FutaLiabilityQ1=6",
                          "FutaWagesFirstHalf=1000", "Ann Lee: Date=01/01/25-03/31/25"}},
        // The Yonkers tax is kept as a number in Date; a row whose Date holds other text cannot take it,
        // and the line's change to PITWithheld is not saved either.
        BlockFailureCase{"Yonkers tax for a row whose Date is no number",
                         10,
                         {kHeader, "NY - Yonkers Resident\t\t\t\t\t\t\t\t\t ",
                          "\tPaycheck\t2025-01-15\t\tAnn Lee\t1000.00\t1000.00\t\t-5.00\t", "TOTAL\t"},
                         " 13",
                         {"Ann Lee: Date=01/01/25-03/31/25"}}),
    test::NameByFirstField());

TEST_F(SmallReport, TheMonthlyWagesGrowPast5000NamesUpToTheCountsLimitWhichSaysSoOnceAndStops) {
  chooseReport(27);
  QByteArray bytes = QByteArray(kHeader) + "\r\nIL - Withholding\t\t\t\t\t\t\t\t\t \r\n";
  for (int i = 1; i <= pr::kMaxEmployees + 1; ++i) {
    bytes +=
        "\tPaycheck\t2025-03-14\t\tEmployee " + QByteArray::number(i) + "\t100.00\t100.00\t\t-5.00\t\r\n";
  }
  writeFile(payroll::payrollFilePath(), bytes + "TOTAL\t\r\n");
  port_.expectMessage(u"Max # of employees has been exceeded"_s);

  payroll::GetPayrollDataTaxItemBWR();

  EXPECT_EQ(pr::W2Count, pr::kMaxEmployees);
  EXPECT_EQ(pr::EmployeeMonthWages[5001].Name, u"Employee 5001");
  EXPECT_EQ(pr::EmployeeMonthWages[pr::kMaxEmployees].Name, u"Employee 32767");
  EXPECT_EQ(pr::EmployeeMonthWages[pr::kMaxEmployees].Wages[3], Currency::fromDollars(100));
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

// CalcWageTotals as Edit Employee Details runs it again over rows the user has changed.
class WageTotals : public ImportFixture {
 protected:
  void addRow(const QString& name, const char* total, const char* taxable) {
    addEmployee(name);
    shell::HoursWagesRs.setIndex(u"EmpName"_s);
    shell::HoursWagesRs.seek(name);
    shell::HoursWagesRs.edit();
    shell::HoursWagesRs[u"EmpLastName"_s] = name;
    if (total)
      shell::HoursWagesRs[u"EmpTotalWages"_s] = Currency::parse(QString::fromLatin1(total)).value();
    else
      shell::HoursWagesRs[u"EmpTotalWages"_s] = nullptr;
    shell::HoursWagesRs[u"EmpTaxable"_s] = Currency::parse(QString::fromLatin1(taxable)).value();
    shell::HoursWagesRs.update();
  }
  static QString totals() {
    return u"%1 %2 %3 %4"_s.arg(pr::EmployeeCount)
        .arg(money(pr::ReportTotalWages), money(pr::ReportGrossWages), money(pr::TotalTaxableWages));
  }
};

TEST_F(WageTotals, RemoveTheRowsWithoutWagesAndTotalTheRestTheSameEachTime) {
  addRow(u"Cole"_s, "1200.50", "1000");
  addRow(u"Baker"_s, "0", "0");
  addRow(u"Adams"_s, "300", "0");  // wages above the base only: kept
  pr::CalcWageTotals();
  EXPECT_EQ(totals(), u"2 1500.5 1500.5 1000");
  EXPECT_EQ(employeeRows(),
            (QStringList{u"Adams: EmpTotalWages=300"_s, u"Cole: EmpTotalWages=1200.5 EmpTaxable=1000"_s}));
  pr::CalcWageTotals();
  EXPECT_EQ(totals(), u"2 1500.5 1500.5 1000");
  EXPECT_EQ(shell::HoursWagesRs.index(), u"EmpLastName");
  EXPECT_TRUE(shell::HoursWagesRs.eof());
}

TEST_F(WageTotals, AnEmptyTableLeavesNoEarlierTotalBehind) {
  pr::EmployeeCount = 4;
  pr::ReportGrossWages = Currency::fromDollars(99);
  addRow(u"Baker"_s, "0", "0");
  pr::CalcWageTotals();
  EXPECT_EQ(totals(), u"0 0 0 0");
}

TEST_F(WageTotals, ARowWithoutItsWageFailsToTheCaller) {
  addRow(u"Adams"_s, "300", "300");
  addRow(u"Baker"_s, nullptr, "200");
  EXPECT_ANY_THROW(pr::CalcWageTotals());
  EXPECT_EQ(totals(), u"1 300 300 300");  // as far as the walk got: Adams comes before Baker
}

}  // namespace
