#include "federal/f941/form941pdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "federal/common/covidlines.h"
#include "federal/covid/rules.h"
#include "federal/f941/form941parts.h"
#include "federal/f941/frm941.h"
#include "federal/f941/frm941new.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"

namespace federal::f941 {

namespace {

using namespace parts;

constexpr Years kAll{};

const BoxRow kBoxRows[] = {
    // Lines 1 to 3.
    {"Text1", "f1_16(0)", nullptr, kAll},
    {"Text2", "f1_17(0)", "f1_18(0)", kAll},
    {"Text3", "f1_19(0)", "f1_20(0)", kAll},
    // Line 5: the wages and their taxes.
    {"Text5A", "f1_21(0)", "f1_22(0)", kAll},
    {"Text5B", "f1_23(0)", "f1_24(0)", kAll},
    {"Text5C", "f1_25(0)", "f1_26(0)", kAll},
    {"Text5D", "f1_27(0)", "f1_28(0)", kAll},
    {"Text5E", "f1_29(0)", "f1_30(0)", kAll},
    {"Text5F", "f1_31(0)", "f1_32(0)", kAll},
    {"Text5G", "f1_33(0)", "f1_34(0)", kAll},
    {"Text20", "f1_29(0)-A", "f1_30(0)-A", {2013}},
    {"Text7E", "f1_31(0)-A", "f1_32(0)-A", {2013}},
    {"Text7F", "f1_56(0)", "f1_57(0)", {2011}},  // tax on unreported tips
    // Line 6 and the adjustments.
    {"Text6", "f1_35(0)", "f1_36(0)", kAll},
    {"Text7A", "f1_37(0)", "f1_38(0)", kAll},
    {"Text7B", "f1_39(0)", "f1_40(0)", kAll},
    {"Text7C", "f1_41(0)", "f1_42(0)", kAll},
    {"Text7D", "f1_43(0)", "f1_44(0)", {2007, 2008}},
    {"Text7E", "f1_46(0)", "f1_47(0)", {2007, 2008}},
    {"Text7F", "f1_48(0)", "f1_49(0)", {2007, 2010}},
    {"Text7G", "f1_50(0)", "f1_51(0)", kAll},
    {"Text7H", "f1_52(0)", "f1_53(0)", kAll},
    // Taxes after adjustments, the research credit, the advance earned income credit, net taxes.
    {"Text8", "f1_54(0)", "f1_55(0)", kAll},
    {"Text21", "f1_100(0)", "f1_101(0)", {2017}},
    {"Text22", "f1_102(0)", "f1_103(0)", {2017}},
    {"Text9", "f1_56(0)", "f1_57(0)", {2007, 2010}},
    {"Text10", "f1_58(0)", "f1_59(0)", kAll},
    // Deposits and COBRA premium assistance.
    {"Text11", "f1_60(0)", "f1_61(0)", {2007, 2008}},
    {"Text11", "f1_43(0)", "f1_44(0)", {2009}},
    {"Text4", "f1_45(0)", "f1_46(0)", {2009}},
    {"Text5", "f1_47(0)", nullptr, {2009}},
    {"Text7", "f1_60(0)", "f1_61(0)", {2009}},
};

// The social security exemption lines of 2010, written from its second quarter on.
const BoxRow kExemptionRows[] = {
    {"Text7F", "E1D", "E1C", kAll},   {"Text15", "E2D", "E2C", kAll},   {"Text7D", "EF1", nullptr, kAll},
    {"Text7E", "EF2", nullptr, kAll}, {"Text17", "EF3", nullptr, kAll}, {"Text18", "E3D", "E3C", kAll},
    {"Text19", "E4D", "E4C", kAll},
};

// An amount of the figures written formatted and split.
struct MoneyRow {
  Currency (*value)(const Return941&);
  const char* dollars;
  const char* cents;
  Years years;
};

Currency depositsAndCredits(const Return941& r, Currency deposits) {
  const Covid941& c = r.covid;
  return deposits + deferredSocialSecurity(r) + c.refSickFamily + c.refCobra + c.refSickFamilyAfterMar21 +
         c.refRetention;
}

const MoneyRow kRefundableCredits[] = {
    {deferredSocialSecurity, "f13b-d", "f13b-c", {2009}},
    {[](const Return941& r) { return r.covid.refSickFamily; }, "f13c-d", "f13c-c", {2009}},
    {[](const Return941& r) { return r.covid.refRetention; }, "f13d-d", "f13d-c", {2009, 2021}},
    {[](const Return941& r) { return r.covid.refSickFamilyAfterMar21; }, "f13-e-d", "f13-e-c", {2009}},
    {[](const Return941& r) { return r.covid.refCobra; }, "f13-f-d", "f13-f-c", {2009}},
};

// The COVID-era lines of page 2 and page 1's 5a(i), 5a(ii) and 11b to 11f, in the order written.
enum class When { Positive, Always, Before2022 };
struct CovidRow {
  Currency (*value)(const Return941&);
  QList<std::pair<const char*, const char*>> fields;
  When when;
};

const CovidRow kCovidRows[] = {
    {[](const Return941& r) { return r.covid.sickHealthExpenses; }, {{"f19-d", "f19-c"}}, When::Positive},
    {[](const Return941& r) { return r.covid.familyHealthExpenses; }, {{"f20-d", "f20-c"}}, When::Positive},
    {[](const Return941& r) { return r.covid.retentionWages; }, {{"f21-d", "f21-c"}}, When::Positive},
    {[](const Return941& r) { return r.covid.retentionHealthExpenses; },
     {{"f22-d", "f22-c"}},
     When::Positive},
    {[](const Return941& r) { return r.covid.advances7200; }, {{"f13f-d", "f13f-c"}}, When::Before2022},
    {[](const Return941& r) { return r.covid.sickLeaveWages; }, {{"f5a-1-w-d", "f5a-1-w-c"}}, When::Always},
    {[](const Return941& r) { return r.covid.sickLeaveTax; }, {{"f5a-1-a-d", "f5a-1-a-c"}}, When::Always},
    {[](const Return941& r) { return r.covid.familyLeaveWages; }, {{"f5a-2-w-d", "f5a-2-w-c"}}, When::Always},
    {[](const Return941& r) { return r.covid.familyLeaveTax; }, {{"f5a-2-a-d", "f5a-2-a-c"}}, When::Always},
    {nonrefundableCredits, {{"f11d-d", "f11d-c"}}, When::Always},
    {[](const Return941& r) { return r.covid.nonrefSickFamily; }, {{"f11b-d", "f11b-c"}}, When::Always},
    {[](const Return941& r) { return r.covid.nonrefRetention; }, {{"f11c-d", "f11c-c"}}, When::Before2022},
    {[](const Return941& r) { return r.covid.nonrefSickFamilyAfterMar21; },
     {{"f11-d-d", "f11-d-c"}},
     When::Always},
    {[](const Return941& r) { return r.covid.nonrefCobra; }, {{"f11-e-d", "f11-e-c"}}, When::Always},
};

// Lines 23 to 25 of the worksheet, each written when positive. Up to the first quarter of 2021 they
// are the form's lines 23 to 25 (the Form 5884-C credit, and the retention credit wages of March 13
// to 31, 2020 with their health plan expenses, or from the third quarter of 2020 the employees' share
// of the deferred social security tax). From the second quarter of 2021 they are the sick leave
// wages of leave after March 31, 2021 and what goes with them, and the family leave wages have lines
// 26 to 28 of their own: each figure once, on its own line.
const CovidLine kLines23To25[] = {{&Covid941::line23, "f23-d", "f23-c", 0, kOnlyWhenPositive},
                                  {&Covid941::line24, "f24-d", "f24-c", 0, kOnlyWhenPositive},
                                  {&Covid941::line25, "f25-d", "f25-c", 0, kOnlyWhenPositive}};
const CovidLine kLeaveLinesFrom2021Q2[] = {
    {&Covid941::line23, "f-23-d", "f-23-c", 0, kOnlyWhenPositive},
    {&Covid941::line24, "f-24-d", "f-24-c", 0, kOnlyWhenPositive},
    {&Covid941::line25, "f-25-d", "f-25-c", 0, kOnlyWhenPositive},
    {&Covid941::leaveWagesAfterMar21, "f26-d", "f26-c", 0, kOnlyWhenPositive},
    {&Covid941::leaveExpensesAfterMar21, "f27-d", "f27-c", 0, kOnlyWhenPositive},
    {&Covid941::leaveAgreementAfterMar21, "f28-d", "f28-c", 0, kOnlyWhenPositive},
};

// The quarter boxes of page 1 and of the voucher: 2007 has a box per quarter, 2008 one group whose
// buttons take letters (the voucher's in another order), from 2009 a group on page 1 and a box per
// quarter on the voucher.
const QuarterMarks kQuarter2007[] = {{"c1_1(0)", "Yes", "c3_01(0)", "Yes"},
                                     {"c1_2(0)", "Yes", "c3_02(0)", "Yes"},
                                     {"c1_3(0)", "Yes", "c3_03(0)", "Yes"},
                                     {"c1_4(0)", "Yes", "c3_04(0)", "Yes"}};
const QuarterMarks kQuarter2008[] = {{"c1_1(0)", "Yes", "c3_01(0)", "Yes"},
                                     {"c1_1(0)", "a", "c3_01(0)", "b"},
                                     {"c1_1(0)", "b", "c3_01(0)", "a"},
                                     {"c1_1(0)", "c", "c3_01(0)", "c"}};
const QuarterMarks kQuarterFrom2009[] = {{"c1_1(0)", "Yes", "c3_01(0)", "Yes"},
                                         {"c1_1(0)", "a", "c3_01a(0)", "Yes"},
                                         {"c1_1(0)", "b", "c3_01b(0)", "Yes"},
                                         {"c1_1(0)", "c", "c3_01c(0)", "Yes"}};

const EmployerTitles kIdentification = {
    .einDigits = {"f1_01(0)", "f1_02(0)", "f1_03(0)", "f1_04(0)", "f1_05(0)", "f1_06(0)", "f1_07(0)",
                  "f1_08(0)", "f1_09(0)"},
    .einWhole = {"f2_14(0)"},
    .voucherEinHead = "f3_01(0)",
    .voucherEinTail = "f3_02(0)",
    .names = {"f1_10(0)", "d2_75(0)", "f3_05(0)"},
    .streets = {"f1_12(0)", "f3_06(0)"},
    .cityLines = {"f3_07(0)"},
    .city = "f1_13(0)",
    .state = "f1_14(0)",
    .zip = "f1_15(0)",
};

const FinalReturnTitles kFinalReturn = {
    .finalReturn = "c2_04(0)",
    .dateParts = {"f2_11(0)", "f2_12(0)", "f2_13(0)"},
    .seasonal = "c2_05(0)",
};

const BalanceTitles kBalance = {
    .due = {{"f1_62(0)", "f1_63(0)"}, {"f3_03(0)", "f3_04(0)"}},
    .over = {{"f1_64(0)", "f1_65(0)"}},
    .apply = {"c1_6(0)", "Yes"},
    .refund = {"c1_6(0)", "No"},
    .zero = ZeroDollars::Blank,
};

// The preparer's address: one line up to 2008, street, city and state apart from 2009.
PreparerTitles preparerTitles(bool oneAddressLine) {
  return {.firm = "f2_27(0)",
          .name = "f2_072(0)",
          .phone = {"f2_35(0)", "f2_36(0)", "f2_37(0)"},
          .selfEmployed = {"c2_08(0)"},
          .ein = "f2_30(0)",
          .ssn = {"f2_38(0)", "f2_73(0)"},
          .addressWhole = oneAddressLine ? "f2_28(0)" : nullptr,
          .addressParts = {"f2_28(0)", "f2_29(0)", "f2_74(0)"},
          .zip = "f2_31(0)"};
}

const TitlePair kMonthlySummary[] = {
    {"f2_03(0)", "f2_04(0)"}, {"f2_05(0)", "f2_06(0)"}, {"f2_07(0)", "f2_08(0)"}, {"f2_09(0)", "f2_10(0)"}};

std::span<const QuarterMarks, 4> quarterMarks(int year) {
  if (year == 2007) return kQuarter2007;
  if (year == 2008) return kQuarter2008;
  return kQuarterFrom2009;
}

void depositsAndRefundableCredits(FormFields& f, const Return941& r) {
  if (r.year < 2009) return;
  if (const std::optional<Currency> deposits = r.figures.deposits) {
    const Currency total = depositsAndCredits(r, *deposits);
    f.money(QStringLiteral("f13e-d"), QStringLiteral("f13e-c"), total);
    if (r.year <= 2021)
      f.money(QStringLiteral("f13g-d"), QStringLiteral("f13g-c"), total - r.covid.advances7200);
  }
  for (const MoneyRow& row : kRefundableCredits) {
    if (row.years.has(r.year)) f.money(latin(row.dollars), latin(row.cents), row.value(r));
  }
}

void covidLines(FormFields& f, const Return941& r) {
  if (!((r.year == 2020 && r.quarter.toInt() > 1) || r.year > 2020)) return;
  for (const CovidRow& row : kCovidRows) {
    const Currency amount = row.value(r);
    if (row.when == When::Positive && !(amount > Currency())) continue;
    if (row.when == When::Before2022 && r.year >= 2022) continue;
    for (const auto& [dollars, cents] : row.fields) f.money(latin(dollars), latin(cents), amount);
  }
  const bool leaveAfterMarch2021 =
      covid::sheetFor941(r.year, r.quarter.toInt()) == covid::Sheet::Covid941From2021Q2;
  if (leaveAfterMarch2021) {
    writeCovidLines(f, r.covid, r.year, kLeaveLinesFrom2021Q2);
  } else {
    writeCovidLines(f, r.covid, r.year, kLines23To25);
  }
  f.text(QStringLiteral("f11f"),
         base::formatPattern(double(r.covid.cobraCount), QStringLiteral("###,##0")).trimmed());
}

void depositSchedule(FormFields& f, const Return941& r) {
  switch (depositScheduleOf(r)) {
    case DepositSchedule::SmallAmount:
      f.mark(QStringLiteral("c2_01(0)"), QStringLiteral("Yes"));
      return;
    case DepositSchedule::Monthly:
      if (r.year == 2007) {
        f.mark(QStringLiteral("c2_02(0)"));
      } else {
        f.mark(QStringLiteral("c2_01(0)"), r.year == 2008 ? QStringLiteral("a") : QStringLiteral("No"));
      }
      monthlySummary(f, r, kMonthlySummary);
      return;
    case DepositSchedule::Semiweekly:
      if (r.year == 2007) {
        f.mark(QStringLiteral("c2_03(0)"));
      } else {
        f.mark(QStringLiteral("c2_01(0)"), QStringLiteral("b"));
        f.mark(QStringLiteral("c2_01b(0)"));
      }
      return;
  }
}

std::pair<QString, QString> scheduleBDay(int month, int day) {
  return {QStringLiteral("f1-%1").arg(64 * month + 2 * day - 55),
          QStringLiteral("f1-%1").arg(64 * month + 2 * day - 54)};
}
std::pair<QString, QString> scheduleBMonth(int month) {
  return {QStringLiteral("f1-%1").arg(64 * month + 9), QStringLiteral("f1-%1").arg(64 * month + 10)};
}

}  // namespace

QString template941(int year, int quarter) {
  if (year < 2005) return QStringLiteral("Blank94104.pdf");
  if (year == 2005) return QStringLiteral("Blank941.pdf");
  if (year == 2006) return QStringLiteral("Blank94106.pdf");
  if (year == 2010)
    return quarter == 1 ? QStringLiteral("Blank94110.pdf") : QStringLiteral("Blank94110-2.pdf");
  if (year == 2020) {
    return quarter == 1   ? QStringLiteral("Blank94120.pdf")
           : quarter == 2 ? QStringLiteral("Blank94120-2.pdf")
                          : QStringLiteral("Blank94120-3.pdf");
  }
  if (year == 2021)
    return quarter == 1 ? QStringLiteral("Blank94121.pdf") : QStringLiteral("Blank94121-2.pdf");
  if (year == 2022)
    return quarter == 1 ? QStringLiteral("Blank94122-1.pdf") : QStringLiteral("Blank94122-2.pdf");
  if (year <= 2024) return QStringLiteral("Blank941%1.pdf").arg(year % 100, 2, 10, QLatin1Char('0'));
  return QStringLiteral("Blank94125.pdf");
}

QString scheduleBTemplate(int year) {
  if (year < 2005) return QStringLiteral("Blank941b2004.pdf");
  if (year == 2005) return QStringLiteral("Blank941b.pdf");
  return year < 2009 ? QStringLiteral("Blank941b06.pdf") : QStringLiteral("Blank941BNew.pdf");
}

DepositSchedule depositScheduleOf(const Return941& r) {
  if (r.isTicked("Check7")) return DepositSchedule::SmallAmount;
  if (r.isTicked("Check6")) return DepositSchedule::Monthly;
  return DepositSchedule::Semiweekly;
}

FormFields fields941(const Return941& r) {
  FormFields f;
  writeEmployer(f, r.company, kIdentification);
  finalReturnAndSeasonal(f, r, "Text16", kFinalReturn);
  quarterBoxes(f, r, quarterMarks(r.year));
  writeBoxRows(f, r, kBoxRows);
  if (r.year > 2010 || (r.year == 2010 && r.quarter != u"1")) writeBoxRows(f, r, kExemptionRows);
  depositsAndRefundableCredits(f, r);
  writeBalance(f, balanceFigures(r), kBalance);
  writeDepositState(f, r.box("Text14"), "f2_01(0)", "f2_02(0)");
  writePreparer(f, r.preparer, preparerTitles(r.year <= 2008));
  covidLines(f, r);
  depositSchedule(f, r);
  return f;
}

FormFields scheduleBFields(const Return941& r) {
  FormFields f;
  f.characters({QStringLiteral("f1-10a"), QStringLiteral("f1-10b"), QStringLiteral("f1-10c"),
                QStringLiteral("f1-10d")},
               QString::number(r.year));
  f.text(QStringLiteral("f1-10"), r.company.name);
  QStringList einFields;
  for (int i = 1; i <= 9; ++i) einFields << QStringLiteral("f1-%1").arg(i);
  f.characters(einFields, dispatch::einDigits(r.company.ein));
  const QString q = r.quarter;
  f.mark(QStringLiteral("c1-1"), q == u"1"   ? QStringLiteral("Yes")
                                 : q == u"2" ? QStringLiteral("Yes1")
                                 : q == u"3" ? QStringLiteral("Yes2")
                                             : QStringLiteral("Yes3"));
  liabilities(f, r, {scheduleBDay, scheduleBMonth, {"f1-203", "f1-204"}}, ZeroDollars::Blank);
  return f;
}

Return941 currentReturn941() {
  Return941 r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.company = dispatch::companyBlock();
  r.quarterEnded = shell::quarterEndedBox().trimmed();
  r.periodEnd = shell::ToDateShort;
  // The dialog of the tax year: the return's lines changed in 2005.
  const QWidget* dialog = r.year >= 2005 ? static_cast<const QWidget*>(base::Form<frm941New>::peek())
                                         : static_cast<const QWidget*>(base::Form<frm941>::peek());
  DialogState state = dialogState(dialog);
  r.boxes = std::move(state.boxes);
  r.ticked = std::move(state.ticked);
  r.figures = figures941(r.year, r.boxes);
  r.researchCredit = ResearchCredit;
  r.covid = currentCovidBlock();
  r.preparer = currentPreparer();
  r.recorded = currentQuarterRecord();
  r.record = keptCreditedPeriod(r.recorded, r.figures.netTaxes);
  r.liability = quarterOf(r.record.days, r.record.total());
  return r;
}

base::BuildResult Create941BViaAcrobat() { return build941({fields941, scheduleBFields, 5}); }

}  // namespace federal::f941
