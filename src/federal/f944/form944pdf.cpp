#include "federal/f944/form944pdf.h"

#include "base/dates.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "dispatch/buildstep.h"
#include "dispatch/framevalues.h"
#include "dispatch/pagenumbers.h"
#include "federal/common/covidlines.h"
#include "federal/common/formparts.h"
#include "federal/common/liabilitycheck.h"
#include "federal/common/returnlines.h"
#include "federal/f944/details.h"
#include "federal/f944/frm944.h"
#include "federal/f944/frm9442010.h"
#include "federal/f944/frm944new.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/catalogue.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <span>

namespace federal::f944 {

namespace {

using dispatch::FormFields;

using dispatch::latin;

// How a dialog box goes onto the form.
enum class Put {
  Amount,     // read as an amount, formatted, then split into dollars and cents
  Whole,      // a count: the box's text trimmed, in one field
  CentsOnly,  // the cents of the amount alone: the form has no dollars field for it
};

struct BoxRow {
  const char* box;
  const char* dollars;  // also the one field of a Whole row
  const char* cents = nullptr;
  int from = 0;    // first tax year (0: every year)
  int to = 99999;  // last tax year
  Put put = Put::Amount;
};
constexpr BoxRow whole(const char* box, const char* field) {
  return {box, field, nullptr, 0, 99999, Put::Whole};
}
constexpr BoxRow centsOnly(const char* box, const char* cents) {
  return {box, nullptr, cents, 0, 99999, Put::CentsOnly};
}

// 2009 and from 2011.
const BoxRow kLineRows[] = {
    {"Text2", "f1_17(0)", "f1_18(0)"},   // 1 wages, tips and other compensation
    {"Text3", "f1_19(0)", "f1_20(0)"},   // 2 federal income tax withheld
    {"Text5A", "f1_21(0)", "f1_22(0)"},  // 4a taxable social security wages
    {"Text5B", "f1_23(0)", "f1_24(0)"},  //    and their tax
    {"Text5C", "f1_25(0)", "f1_26(0)"},  // 4b taxable social security tips
    {"Text5D", "f1_27(0)", "f1_28(0)"},  //    and their tax
    {"Text5E", "f1_29(0)", "f1_30(0)"},  // 4c taxable Medicare wages and tips
    {"Text5F", "f1_31(0)", "f1_32(0)"},  //    and their tax
    {"Text5G", "f1_33(0)", "f1_34(0)"},  // 4e total social security and Medicare taxes
    {"Text6", "f1_35(0)", "f1_36(0)"},   // 5 total taxes before adjustments
    {"Text7A", "f1_37(0)", "f1_38(0)"},  // 6 current year's adjustments
    {"Text7D", "f1_39(0)", "f1_40(0)"},  // further adjustments the dialog keeps hidden
    {"Text7E", "f1_41(0)", "f1_42(0)"},
    {"Text7F", "f1_43(0)", "f1_44(0)"},
    {"Text7G", "f1_45(0)", "f1_46(0)"},
    {"Text7H", "f1_47(0)", "f1_48(0)"},
    {"Text8", "f1_49(0)", "f1_50(0)"},                       // 7 total taxes after adjustments
    {"Text9", "f1_51(0)", "f1_52(0)", 0, 2016},              // 8 advance earned income credit
    {"Text9", "creditdollars", "creditcents", 2017, 99999},  // 8 research credit
    {"Text10", "totdollars", "totcents"},                    // 9 total taxes after adjustments and credits
    {"Text11", "f1_55(0)", "f1_56(0)"},                      // 10 total deposits
    {"Text4", "CobraDollars", "CobraCents"},                 // 11a COBRA premium assistance
    {"Text7", "TotDollars", "TotCents"},                     // 12 total deposits and credits
    whole("Text5", "CobraCount"),                            // 11b individuals given COBRA assistance
};

// 2010, the year of the hiring exemption: lines 1 to 4 and 6 to 10 as in 2009, with line 5 split
// into the exempt wages after March 31 (5a to 5c) and the total (5d), and line 11 with the exempt
// wages of March 19 to 31 (11c to 11e) beside the COBRA assistance.
const BoxRow k2010LineRows[] = {
    {"Text2", "f1_17(0)", "f1_18(0)"},   // 1 wages, tips and other compensation
    {"Text3", "f1_19(0)", "f1_20(0)"},   // 2 federal income tax withheld
    {"Text5A", "f1_21(0)", "f1_22(0)"},  // 4a taxable social security wages
    {"Text5B", "f1_23(0)", "f1_24(0)"},  //    and their tax
    {"Text5C", "f1_25(0)", "f1_26(0)"},  // 4b taxable social security tips
    {"Text5D", "f1_27(0)", "f1_28(0)"},  //    and their tax
    {"Text5E", "f1_29(0)", "f1_30(0)"},  // 4c taxable Medicare wages and tips
    {"Text5F", "f1_31(0)", "f1_32(0)"},  //    and their tax
    {"Text5G", "f1_33(0)", "f1_34(0)"},  // 4d total social security and Medicare taxes
    whole("Text1", "f1_64(0)"),          // 5a employees first paid exempt wages after March 31
    {"Text15", "f1_65(0)", "f1_66(0)"},  // 5b their exempt wages
    {"Text17", "f1_67(0)", "f1_68(0)"},  // 5c the exemption, 5b x .062
    {"Text6", "f1_76(0)", "f1_77(0)"},   // 5d total taxes before adjustments
    {"Text7A", "f1_37(0)", "f1_38(0)"},  // 6 current year's adjustments
    {"Text7D", "f1_39(0)", "f1_40(0)"},  // further adjustments the dialog keeps hidden
    {"Text7E", "f1_41(0)", "f1_42(0)"}, centsOnly("Text7G", "f1_46(0)"),
    {"Text8", "f1_49(0)", "f1_50(0)"},   // 7 total taxes after adjustments
    {"Text9", "f1_51(0)", "f1_52(0)"},   // 8 advance earned income credit
    {"Text10", "f1_53(0)", "f1_54(0)"},  // 9 total taxes after adjustments and credits
    {"Text11", "f1_55(0)", "f1_56(0)"},  // 10 total deposits
    {"Text4", "f1_43(0)", "f1_44(0)"},   // 11a COBRA premium assistance
    {"Text7", "f1_47(0)", "f1_48(0)"},   // 12 total deposits and credits
    whole("Text5", "f1_45(0)"),          // 11b individuals given COBRA assistance
    whole("Text18", "f1_71(0)"),         // 11c employees paid exempt wages March 19 to 31
    {"Text19", "f1_72(0)", "f1_73(0)"},  // 11d their exempt wages
    {"Text20", "f1_74(0)", "f1_75(0)"},  // 11e the credit, 11d x .062
};

// 2007 and 2008: line 6 with its five adjustments and their total, no COBRA assistance.
const BoxRow k2007LineRows[] = {
    {"Text2", "f1_17(0)", "f1_18(0)"},   // 1 wages, tips and other compensation
    {"Text3", "f1_19(0)", "f1_20(0)"},   // 2 federal income tax withheld
    {"Text5A", "f1_21(0)", "f1_22(0)"},  // 4a taxable social security wages
    {"Text5B", "f1_23(0)", "f1_24(0)"},  //    and their tax
    {"Text5C", "f1_25(0)", "f1_26(0)"},  // 4b taxable social security tips
    {"Text5D", "f1_27(0)", "f1_28(0)"},  //    and their tax
    {"Text5E", "f1_29(0)", "f1_30(0)"},  // 4c taxable Medicare wages and tips
    {"Text5F", "f1_31(0)", "f1_32(0)"},  //    and their tax
    {"Text5G", "f1_33(0)", "f1_34(0)"},  // 4d total social security and Medicare taxes
    {"Text6", "f1_35(0)", "f1_36(0)"},   // 5 total taxes before adjustments
    {"Text7A", "f1_37(0)", "f1_38(0)"},  // 6a current year's adjustments
    {"Text7D", "f1_39(0)", "f1_40(0)"},  // 6b prior years' income tax withholding
    {"Text7E", "f1_41(0)", "f1_42(0)"},  // 6c prior years' social security and Medicare taxes
    {"Text7F", "f1_43(0)", "f1_44(0)"},  // 6d special additions to federal income tax
    {"Text7G", "f1_45(0)", "f1_46(0)"},  // 6e special additions to social security and Medicare
    {"Text7H", "f1_47(0)", "f1_48(0)"},  // 6f total adjustments
    {"Text8", "f1_49(0)", "f1_50(0)"},   // 7 total taxes after adjustments
    {"Text9", "f1_51(0)", "f1_52(0)"},   // 8 advance earned income credit
    {"Text10", "f1_53(0)", "f1_54(0)"},  // 9 total taxes after adjusting for the advance credit
    {"Text11", "f1_55(0)", "f1_56(0)"},  // 10 total deposits
};

// 2006: the lines of 2007, under the hyphenated titles of its form.
const BoxRow k2006LineRows[] = {
    {"Text2", "f1-16", "f1-17"},  {"Text3", "f1-18", "f1-19"},  {"Text5A", "f1-20", "f1-21"},
    {"Text5B", "f1-22", "f1-23"}, {"Text5C", "f1-24", "f1-25"}, {"Text5D", "f1-26", "f1-27"},
    {"Text5E", "f1-28", "f1-29"}, {"Text5F", "f1-30", "f1-31"}, {"Text5G", "f1-32", "f1-33"},
    {"Text6", "f1-34", "f1-35"},  {"Text7A", "f1-36", "f1-37"}, {"Text7D", "f1-38", "f1-39"},
    {"Text7E", "f1-40", "f1-41"}, {"Text7F", "f1-42", "f1-43"}, {"Text7G", "f1-44", "f1-45"},
    {"Text7H", "f1-46", "f1-47"}, {"Text8", "f1-48", "f1-49"},  {"Text9", "f1-50", "f1-51"},
    {"Text10", "f1-52", "f1-53"}, {"Text11", "f1-54", "f1-55"},
};

// The monthly summary of liability: the twelve months and the year. The months stand on the form in
// four columns of three, and the titles run across the columns.
const BoxRow kMonthRows[] = {
    {"Text15A", "f2_03(0)", "f2_04(0)"}, {"Text15B", "f2_11(0)", "f2_12(0)"},
    {"Text15C", "f2_19(0)", "f2_20(0)"}, {"Text15D", "f2_05(0)", "f2_06(0)"},
    {"Text15E", "f2_13(0)", "f2_14(0)"}, {"Text15F", "f2_21(0)", "f2_22(0)"},
    {"Text15G", "f2_07(0)", "f2_08(0)"}, {"Text15H", "f2_15(0)", "f2_16(0)"},
    {"Text15I", "f2_23(0)", "f2_24(0)"}, {"Text15J", "f2_09(0)", "f2_10(0)"},
    {"Text15K", "f2_17(0)", "f2_18(0)"}, {"Text15L", "f2_25(0)", "f2_26(0)"},
    {"Text15M", "f2_27(0)", "f2_28(0)"},
};
// 2006: in calendar order.
const BoxRow k2006MonthRows[] = {
    {"Text15A", "f2-1", "f2-2"},   {"Text15B", "f2-3", "f2-4"},   {"Text15C", "f2-5", "f2-6"},
    {"Text15D", "f2-7", "f2-8"},   {"Text15E", "f2-9", "f2-10"},  {"Text15F", "f2-11", "f2-12"},
    {"Text15G", "f2-13", "f2-14"}, {"Text15H", "f2-15", "f2-16"}, {"Text15I", "f2-17", "f2-18"},
    {"Text15J", "f2-19", "f2-20"}, {"Text15K", "f2-21", "f2-22"}, {"Text15L", "f2-23", "f2-24"},
    {"Text15M", "f2-25", "f2-26"},
};

// The cents an amount is written with; none for a blank box.
QString centsOf(std::optional<Currency> amount) {
  FormFields split;
  writePrinted(split, QStringLiteral("dollars"), QStringLiteral("cents"), amount, ZeroDollars::Blank);
  return split.value(QStringLiteral("cents"));
}

bool inYear(const BoxRow& row, int year) { return year >= row.from && year <= row.to; }

void writeBoxRows(FormFields& f, const Return944& r, std::span<const BoxRow> rows) {
  for (const BoxRow& row : rows) {
    if (!inYear(row, r.year)) continue;
    switch (row.put) {
      case Put::Amount:
        writePrinted(f, latin(row.dollars), latin(row.cents), r.figures.printed.of(row.box),
                     ZeroDollars::Blank);
        break;
      case Put::Whole:
        f.text(latin(row.dollars), r.box(row.box).trimmed());
        break;
      case Put::CentsOnly:
        f.text(latin(row.cents), centsOf(r.figures.printed.of(row.box)));
        break;
    }
  }
}

// The caption beside each amount box the forms print, in the dialog of the year.
QString captionOf(const char* box, int year) {
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"Text2", "1. Total Wages"},
      {"Text3", "2. Income tax withheld"},
      {"Text5A", "4. SS Wages"},
      {"Text5B", "4. SS Wages, tax"},
      {"Text5C", "SS Tips"},
      {"Text5D", "SS Tips, tax"},
      {"Text5E", "MC Wages"},
      {"Text5F", "MC Wages, tax"},
      {"Text5G", "Total SS and MC taxes"},
      {"Text6", "5. Total Taxes before adjustment"},
      {"Text7A", "6. Curr Year Adj"},
      {"Text7D", "B. Prior Year IT Adj"},
      {"Text7E", "C. Prior Year SS + MC Adj"},
      {"Text7F", "D. Special Add to FIT"},
      {"Text7G", "E. Spec Add to SS + MC"},
      {"Text7H", "F.Total Adjustments"},
      {"Text8", "7.Total Taxes after Adjustments"},
      {"Text9", "8. Advance Earned Income Credit"},
      {"Text10", "9. Net Taxes"},
      {"Text11", "10. Total Deposits"},
      {"Text4", "11a Cobra Prem"},
      {"Text7", "12 Tot Payments"},
      {"Text15", "5b. Exempt Wages after 3/31"},
      {"Text17", "5c. x .062"},
      {"Text19", "11d Exempt Wages 3/19 - 3/21"},
      {"Text20", "11e. x .062"},
  };
  const QString name = QString::fromLatin1(box);
  const Generation generation = generationOf(year);
  if (name == u"Text6" && generation == Generation::Of2010)
    return QStringLiteral("5d. Total Taxes before adjustment");
  if (name == u"Text7A" && generation == Generation::UpTo2008) return QStringLiteral("A. Curr Year Adj");
  if (name == u"Text9" && year > 2016) return QStringLiteral("Research Credit");
  if (generation != Generation::Current && name == u"Text5E") return QStringLiteral("MC wages");
  if (generation != Generation::Current && name == u"Text5F") return QStringLiteral("MC wages, tax");
  for (const auto& [b, caption] : kCaptions) {
    if (name == QLatin1String(b)) return QString::fromLatin1(caption);
  }
  // The monthly summary: January to December, then the year.
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  for (int m = 0; m < 12; ++m) {
    if (name == QLatin1String(kMonthBoxes[m]))
      return QStringLiteral("Monthly Summary of Liability, %1").arg(QLatin1String(kMonths[m]));
  }
  return QStringLiteral("Monthly Summary of Liability, total");
}

// The 944's own COVID-era lines: the employees' deferred social security tax of 2020 (line 10c) only
// when positive, the advances from 2021 whatever their amount, and the credits of the leave after March 31,
// 2021 and of the COBRA premium assistance in every year the lines are written. Those it writes as Form 943
// does are shared (covidlines.h).
const CovidLine kCovidLines[] = {
    {&CovidBlock::line24, "f24-d", "f24-c", 0, kOnlyWhenPositive, kLastYearOfLines23To25},
    {&CovidBlock::advances7200, "f13f-d", "f13f-c", 0, 2021},
    {&CovidBlock::nonrefSickFamilyAfterMar21, "f11d-2-d", "f11d-2-c"},
    {&CovidBlock::nonrefCobra, "f8ed-d", "f8ed-c"},
    {&CovidBlock::refSickFamilyAfterMar21, "f13-2f-d", "f13-2f-c"},
    {&CovidBlock::refCobra, "f10g-d", "f10g-c"},
};

// What only the forms of 2009 and from 2011 carry: Additional Medicare from the wages the payroll
// holds, its tax worked out here, and the COVID-era lines (2020 to 2023 and from 2025) with the
// totals they make with the deposits and the credits.
void additionalMedicareAndCovid(FormFields& f, const Return944& r) {
  f.moneyWithZero(QStringLiteral("f1_529(0)"), QStringLiteral("f1_530(0)"), r.addlMedicareWages);
  f.moneyWithZero(QStringLiteral("f1_531(0)"), QStringLiteral("f1_532(0)"),
                  taxOn(r.addlMedicareWages, kAdditionalMedicareRate));
  if (r.year <= 2019 || r.year == 2024) return;
  const CovidBlock& c = r.covid;
  writeAnnualCovidLines(f, c, r.year);
  if (r.year > kLastYearOfLines23To25) writeCovidLinesAfterMarch2021(f, c);
  writeCovidLines(f, c, r.year, kCovidLines);
  f.money(QStringLiteral("f13e-d"), QStringLiteral("f13e-c"), r.depositsAndCredits);
  f.money(QStringLiteral("f13g-d"), QStringLiteral("f13g-c"), r.depositsLessAdvances);
  f.money(QStringLiteral("f11d-d"), QStringLiteral("f11d-c"), nonrefundableCredits(r));
  f.text(QStringLiteral("f8f"), cobraCountText(c));
}

// The field titles of one generation of the form, section by section in the order written. The
// employer, the final return, the balance or overpayment and the paid preparer are written as every
// federal form writes them (federal/common/formparts.h).
struct Layout {
  // The employer: the nine digits of the ID one to a box, the voucher's ID in two parts, the name on
  // page 1, the voucher and page 2, the ID whole on page 2, the street on page 1 and the voucher, the
  // voucher's city line and page 1's city, state and ZIP code.
  EmployerTitles employer;
  const char* notSubjectToSsMc;  // line 3's box
  FinalReturnTitles finalReturn;
  std::span<const BoxRow> lines;
  BalanceTitles balance;
  std::array<const char*, 2> depositState;  // first and last letter
  PreparerTitles preparer;
  // Line 9 under 2,500.00, or the monthly schedule with its months.
  Choice smallLiability, monthlySchedule;
  std::span<const BoxRow> months;
  void (*ownLines)(FormFields&, const Return944&) = nullptr;  // what no other generation has
};

// 2009 and from 2011.
const Layout kLayout2009 = {
    .employer = {.einDigits = {"f1_01(0)", "f1_02(0)", "f1_03(0)", "f1_04(0)", "f1_05(0)", "f1_06(0)",
                               "f1_07(0)", "f1_08(0)", "f1_09(0)"},
                 .einWhole = {"f2_02(0)"},
                 .voucherEinHead = "f3_1(0)",
                 .voucherEinTail = "f3_2(0)",
                 .names = {"f1_11(0)", "f3_5(0)", "f2_01(0)"},
                 .streets = {"f1_13(0)", "f3_6(0)"},
                 .cityLines = {"f3_7(0)"},
                 .city = "f1_14(0)",
                 .state = "f1_15(0)",
                 .zip = "f1_16(0)"},
    .notSubjectToSsMc = "c1_1(0)",
    .finalReturn = {.finalReturn = "c2_5(0)", .dateParts = {"f2_31(0)", "f2_32(0)", "f2_33(0)"}},
    .lines = kLineRows,
    .balance = {.due = {{"f1_57(0)", "f1_58(0)"}, {"f1_62(0)", "f1_63(0)"}, {"f3_3(0)", "f3_4(0)"}},
                .over = {{"f1_59(0)", "f1_60(0)"}, {"f1_64(0)", "f1_65(0)"}},
                .apply = {"c1_2(0)", "Yes"},
                .refund = {"c1_2a(0)", "Yes"}},
    .depositState = {"f2_29(0)", "f2_30(0)"},
    .preparer = {.firm = "f2_54(0)",
                 .name = "f2_051(0)",
                 .phone = {"f2_35(0)", "f2_36(0)", "f2_37(0)"},
                 .selfEmployed = {"c2_6(0)", "c2_08(0)"},
                 .ein = "f2_55(0)",
                 .ssn = {"f2_53(0)"},
                 .addressParts = {"f2_56(0)", "f2_57(0)", "f2_58(0)"},
                 .zip = "f2_65(0)"},
    .smallLiability = {"c2_1(0)", "Yes"},
    .monthlySchedule = {"c2_1a(0)", "Yes"},
    .months = kMonthRows,
    .ownLines = additionalMedicareAndCovid,
};

// Up to 2010 the balance and the overpayment are each once on page 1 (and the balance on the
// voucher).
const QList<TitlePair> kBalanceOnce = {{"f1_57(0)", "f1_58(0)"}, {"f3_3(0)", "f3_4(0)"}};
const QList<TitlePair> kOverpaymentOnce = {{"f1_59(0)", "f1_60(0)"}};

// 2010: the 2009 form with the exempt-wage lines, one balance and one overpayment pair, and the
// preparer under other titles.
const Layout kLayout2010 = [] {
  Layout l = kLayout2009;
  l.lines = k2010LineRows;
  l.balance.due = kBalanceOnce;
  l.balance.over = kOverpaymentOnce;
  l.preparer = {.firm = "f2_75(0)",
                .name = "f2_072(0)",
                .phone = {"f2_35(0)", "f2_36(0)", "f2_37(0)"},
                .selfEmployed = {"c2_6(0)", "c2_08(0)"},
                .ein = "f2_73(0)",
                .ssn = {"f2_78(0)"},
                .addressParts = {"f2_76(0)", "f2_77(0)", "f2_74(0)"},
                .zip = "f2_79(0)"};
  l.ownLines = nullptr;
  return l;
}();

// 2007 and 2008: the 2009 titles where the lines are the same; the use of an overpayment and the
// deposit schedule are each one yes-or-no field, and the preparer has one self-employed box.
const Layout kLayout2007 = [] {
  Layout l = kLayout2009;
  l.lines = k2007LineRows;
  l.balance.due = kBalanceOnce;
  l.balance.over = kOverpaymentOnce;
  l.balance.apply = {"c1_2(0)", "Yes"};
  l.balance.refund = {"c1_2(0)", "No"};
  l.preparer.selfEmployed = {"c2_6(0)", nullptr};
  l.smallLiability = {"c2_1(0)", "Yes"};
  l.monthlySchedule = {"c2_1(0)", "No"};
  l.ownLines = nullptr;
  return l;
}();

// 2006: the fields of 2007 under hyphenated titles; the two choices are written as the texts the
// form gives them, and the preparer has no phone.
const Layout kLayout2006 = {
    .employer = {.einDigits = {"f1-1", "f1-2", "f1-3", "f1-4", "f1-5", "f1-6", "f1-7", "f1-8", "f1-9"},
                 .einWhole = {"f2-1b"},
                 .voucherEinHead = "f3-1",
                 .voucherEinTail = "f3-2",
                 .names = {"f1-10", "f3-5", "f2-1a"},
                 .streets = {"f1-12", "f3-6"},
                 .cityLines = {"f3-7"},
                 .city = "f1-13",
                 .state = "f1-14",
                 .zip = "f1-15"},
    .notSubjectToSsMc = "c1-1",
    .finalReturn = {.finalReturn = "c2-2", .dateParts = {"f2-29", "f2-30", "f2-31"}},
    .lines = k2006LineRows,
    .balance = {.due = {{"f1-56", "f1-57"}, {"f3-3", "f3-4"}},
                .over = {{"f1-58", "f1-59"}},
                .apply = {"c1-2", "Apply to next return."},
                .refund = {"c1-2", "Send a refund."}},
    .depositState = {"f2-27", "f2-28"},
    .preparer = {.firm = "f2-51",
                 .name = "f2-46",
                 .selfEmployed = {"c2-5", nullptr},
                 .ein = "f2-52",
                 .ssn = {"f2-47"},
                 .addressParts = {"f2-53", "f2-54", "f2-55"},
                 .zip = "f2-56"},
    .smallLiability = {"c2-1", "Less than $2,500"},
    .monthlySchedule = {"c2-1", "More than $2,500"},
    .months = k2006MonthRows,
};

const Layout& layoutOf(int year) {
  if (year == 2006) return kLayout2006;
  switch (generationOf(year)) {
    case Generation::UpTo2008:
      return kLayout2007;
    case Generation::Of2010:
      return kLayout2010;
    case Generation::Current:
      break;
  }
  return kLayout2009;
}

void mark(FormFields& f, const Choice& choice) { f.mark(latin(choice.title), latin(choice.state)); }

BalanceFigures balanceFigures(const Return944& r) {
  return {.balanceDue = r.figures.balanceDue,
          .due = r.figures.due,
          .over = r.figures.over,
          .applyToNextReturn = r.isTicked("Check3")};
}

// What line 9 is set against: the total of the monthly summary the form prints (Text15M, the sum of
// its months) with its months that stand apart from the record, or the year's record of liability
// with the adjustments and after the credits where the form prints none; the adjustments as the
// dialog holds them, and the payroll's own liability adjustments of the year.
LiabilityCheck liabilityCheck(const Return944& r, Currency taxes) {
  LiabilityCheck check = liabilityCheckOf(r.record, r.recorded, taxes, AdjustmentPlace::Details944);
  if (r.isTicked("Check6")) {
    if (const std::optional<Currency> total = r.figures.printed.of("Text15M")) check.summaryTotal = *total;
    std::array<std::optional<Currency>, 12> months;
    for (std::size_t m = 0; m < 12; ++m) months[m] = r.figures.printed.of(kMonthBoxes[m]);
    check.typedMonths = typedMonths(r.record, r.recorded, months);
    check.monthsInDetails = true;
  }
  // Line 6, and up to 2008 the adjustments of earlier years' taxes and the special additions.
  for (const char* box : {"Text7A", "Text7D", "Text7E", "Text7F", "Text7G"}) {
    if (const std::optional<Currency> adjustment = Currency::parse(r.box(box)))
      check.adjustments.push_back({captionOf(box, r.year), *adjustment});
  }
  return check;
}

void depositSchedule(FormFields& f, const Return944& r, const Layout& l) {
  if (r.isTicked("Check7")) {
    mark(f, l.smallLiability);
  } else if (r.isTicked("Check6")) {
    mark(f, l.monthlySchedule);
    writeBoxRows(f, r, l.months);
  }
}

// The dialog the year's figures are in.
const QWidget* detailsDialog(int year) {
  switch (generationOf(year)) {
    case Generation::UpTo2008:
      return base::Form<frm944>::peek();
    case Generation::Of2010:
      return base::Form<frm9442010>::peek();
    case Generation::Current:
      break;
  }
  return base::Form<frm944New>::peek();
}

}  // namespace

QString template944(int year) {
  if (year < 2006) return {};
  return QStringLiteral("Blank944%1.pdf").arg(std::min(year, 2024) % 100, 2, 10, QLatin1Char('0'));
}

// Years after 2024 are built on the 2024 template, whose voucher is its page 3.
int voucherPage(int year) { return year >= 2020 && year <= 2023 ? 5 : 3; }

Figures944 figures944(int year, const QHash<QString, QString>& boxes) {
  static const dispatch::FrameReader frame(QStringLiteral("944 Details"));
  const auto text = [&](const char* box) { return boxes.value(QString::fromLatin1(box)); };
  Figures944 f;
  const Layout& l = layoutOf(year);
  const auto readPrinted = [&](std::span<const BoxRow> rows) {
    for (const BoxRow& row : rows) {
      if (row.put == Put::Whole || !inYear(row, year)) continue;
      if (const std::optional<Currency> value =
              frame.amountUnlessBlank(captionOf(row.box, year), text(row.box)))
        f.printed.byBox.insert(QString::fromLatin1(row.box), *value);
    }
  };
  readPrinted(l.lines);  // line 9 among them, in every year's form
  readPrinted(l.months);
  f.netTaxes = f.printed.of("Text10");
  // The dialogs up to 2008 number the balance and the overpayment two lines earlier.
  const bool upTo2008 = generationOf(year) == Generation::UpTo2008;
  f.due = frame.amount(upTo2008 ? QStringLiteral("11. Balance Due") : QStringLiteral("13. Balance Due"),
                       text("Text12"));
  f.over = frame.amount(upTo2008 ? QStringLiteral("12. Overpayment") : QStringLiteral("14. Overpayment"),
                        text("Text13"));
  f.balanceDue = !f.due.isZero();
  return f;
}

FormFields fields944(const Return944& r) {
  const Layout& l = layoutOf(r.year);
  FormFields f;
  writeEmployer(f, r.company, l.employer);
  if (r.isTicked("Check2")) f.mark(latin(l.notSubjectToSsMc));
  writeFinalReturn(f, r.isTicked("Check1"), r.box("Text16"), false, l.finalReturn);
  writeBoxRows(f, r, l.lines);
  if (l.ownLines) l.ownLines(f, r);
  writeBalance(f, balanceFigures(r), l.balance);
  writeDepositState(f, r.box("Text14"), l.depositState[0], l.depositState[1]);
  writePreparer(f, r.preparer, l.preparer);
  depositSchedule(f, r, l);
  return f;
}

Currency nonrefundableCredits(const Return944& r) {
  return f944::nonrefundableCredits(r.year, r.researchCredit, nonrefundableCovidCredits(r.covid));
}

Return944 currentReturn944() {
  Return944 r;
  r.year = shell::SelectedYear;
  r.company = dispatch::companyBlock();
  DialogState dialog = dialogState(detailsDialog(r.year));
  r.boxes = std::move(dialog.boxes);
  r.ticked = std::move(dialog.ticked);
  r.figures = figures944(r.year, r.boxes);
  r.addlMedicareWages = payroll::AddlMedicareWages;
  r.researchCredit = ResearchCredit;
  r.depositsAndCredits = payroll::DepositsAndCredits944;
  r.depositsLessAdvances = payroll::DepositsLessAdvances944;
  r.recorded = currentYearRecord();
  r.record = keptCreditedPeriod(r.recorded, r.figures.netTaxes);
  r.covid = currentCovidBlock();
  r.preparer = currentPreparer();
  return r;
}

namespace {

// The build after the reader check; a failing kit step raises, and Create944ViaAcrobat gives it as
// the result.
base::BuildResult build944() {
  const auto stop = [] { return base::BuildResult::stopped(); };
  // The builder's file goes whatever stops the run (a dialog box that holds no amount included), so
  // an older return is never taken for this one.
  dispatch::FormBuild build(QStringLiteral("FilledIn944.pdf"), {}, dispatch::BuildFailure::Raised);
  const Return944 r = currentReturn944();
  // No year before the first Form 944 is built on a later year's form.
  if (const std::optional<QString> refusal =
          shell::reportYearRefusal(shell::ReportCode::Federal944, r.year)) {
    base::msgBox(*refusal);
    return stop();
  }
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  if (!r.isTicked("Check6") && !r.isTicked("Check7")) {
    base::msgBox(QStringLiteral("Please Select Deposit Schedule"), base::Buttons::Ok);
    return stop();
  }
  // Line 9, the total taxes after adjustments and credits.
  if (const std::optional<Currency> taxes = r.figures.netTaxes;
      taxes && !liabilityAccepted(liabilityCheck(r, *taxes)))
    return stop();
  if (!build.load(template944(r.year)) || !build.fill(fields944(r))) return stop();
  if (!r.figures.balanceDue && !dispatch::deletePageAndRenumber(build, voucherPage(r.year))) return stop();
  if (!build.save()) return stop();
  shell::OpenFilledPDF(QStringLiteral("FilledIn944.pdf"));
  return base::BuildResult::made();
}

}  // namespace

base::BuildResult Create944ViaAcrobat() { return dispatch::viewFormBuild(&build944); }

}  // namespace federal::f944
