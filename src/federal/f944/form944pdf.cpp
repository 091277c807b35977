#include "federal/f944/form944pdf.h"

#include "base/dates.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "federal/common/covidlines.h"
#include "federal/common/returnlines.h"
#include "federal/f944/frm944new.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"

namespace federal::f944 {

namespace {

using dispatch::FormFields;

QString latin(const char* text) { return QString::fromLatin1(text); }

// A dialog box written to the form as dollars and cents.
struct BoxRow {
  const char* box;
  const char* dollars;
  const char* cents;
  int from = 0;    // first tax year (0: every year)
  int to = 99999;  // last tax year
};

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
};

// The monthly summary of liability: the twelve months and the year.
const BoxRow kMonthRows[] = {
    {"Text15A", "f2_03(0)", "f2_04(0)"}, {"Text15B", "f2_11(0)", "f2_12(0)"},
    {"Text15C", "f2_19(0)", "f2_20(0)"}, {"Text15D", "f2_05(0)", "f2_06(0)"},
    {"Text15E", "f2_13(0)", "f2_14(0)"}, {"Text15F", "f2_21(0)", "f2_22(0)"},
    {"Text15G", "f2_07(0)", "f2_08(0)"}, {"Text15H", "f2_15(0)", "f2_16(0)"},
    {"Text15I", "f2_23(0)", "f2_24(0)"}, {"Text15J", "f2_09(0)", "f2_10(0)"},
    {"Text15K", "f2_17(0)", "f2_18(0)"}, {"Text15L", "f2_25(0)", "f2_26(0)"},
    {"Text15M", "f2_27(0)", "f2_28(0)"},
};

void writeBoxRows(FormFields& f, const Return944& r, const BoxRow* begin, const BoxRow* end) {
  for (const BoxRow* row = begin; row != end; ++row) {
    if (r.year < row->from || r.year > row->to) continue;
    f.boxAmount(latin(row->dollars), latin(row->cents), r.box(row->box));
  }
}

// The 944's own COVID-era lines; those it writes as Form 943 does are shared (covidlines.h), the
// totals with the deposits are written apart.
const CovidLine kCovidLines[] = {
    {&CovidBlock::line24, "f24-d", "f24-c", 0, kOnlyWhenPositive},
    {&CovidBlock::advances7200, "f13f-d", "f13f-c", 0, 2021},
    {&CovidBlock::nonrefSickFamilyAfterMar21, "f11d-2-d", "f11d-2-c"},
    {&CovidBlock::nonrefCobra, "f8ed-d", "f8ed-c"},
    {&CovidBlock::refSickFamilyAfterMar21, "f13-2f-d", "f13-2f-c"},
    {&CovidBlock::refCobra, "f10g-d", "f10g-c"},
};

void identification(FormFields& f, const Return944& r) {
  const QString digits = dispatch::einDigits(r.company.ein);
  f.characters({QStringLiteral("f1_01(0)"), QStringLiteral("f1_02(0)"), QStringLiteral("f1_03(0)"),
                QStringLiteral("f1_04(0)"), QStringLiteral("f1_05(0)"), QStringLiteral("f1_06(0)"),
                QStringLiteral("f1_07(0)"), QStringLiteral("f1_08(0)"), QStringLiteral("f1_09(0)")},
               digits);
  f.text(QStringLiteral("f3_1(0)"), digits.left(2));
  f.text(QStringLiteral("f3_2(0)"), digits.mid(2));
  for (const char* title : {"f1_11(0)", "f3_5(0)", "f2_01(0)"}) f.text(latin(title), r.company.name);
  f.text(QStringLiteral("f2_02(0)"), dispatch::einText(r.company.ein));
  for (const char* title : {"f1_13(0)", "f3_6(0)"}) f.text(latin(title), r.company.street);
  if (r.isTicked("Check2")) f.mark(QStringLiteral("c1_1(0)"));
  f.text(QStringLiteral("f3_7(0)"), r.company.cityLine);
  const dispatch::CityLine city = dispatch::splitCityLine(r.company.cityLine);
  if (!city.zip.isEmpty()) f.text(QStringLiteral("f1_16(0)"), city.zip);
  f.text(QStringLiteral("f1_15(0)"), city.state);
  f.text(QStringLiteral("f1_14(0)"), city.city);
}

void finalWages(FormFields& f, const Return944& r) {
  if (!r.isTicked("Check1")) return;
  f.mark(QStringLiteral("c2_5(0)"));
  if (const auto date = base::parseUsDate(r.box("Text16")))
    f.date(QStringLiteral("f2_31(0)"), QStringLiteral("f2_32(0)"), QStringLiteral("f2_33(0)"), *date);
}

void lines(FormFields& f, const Return944& r) {
  writeBoxRows(f, r, std::begin(kLineRows), std::end(kLineRows));
  f.text(QStringLiteral("CobraCount"), r.box("Text5").trimmed());
  // Additional Medicare from the wages the payroll holds, its tax worked out here.
  f.moneyWithZero(QStringLiteral("f1_529(0)"), QStringLiteral("f1_530(0)"), r.addlMedicareWages);
  f.moneyWithZero(QStringLiteral("f1_531(0)"), QStringLiteral("f1_532(0)"),
                  taxOn(r.addlMedicareWages, kAdditionalMedicareRate));
}

void balanceOrOverpayment(FormFields& f, const Return944& r) {
  if (balanceDue944(r)) {
    const Currency due = Currency::parse(r.box("Text12")).value_or(Currency());
    for (const auto& [dollars, cents] : {std::pair{"f1_57(0)", "f1_58(0)"}, std::pair{"f1_62(0)", "f1_63(0)"},
                                         std::pair{"f3_3(0)", "f3_4(0)"}})
      f.money(latin(dollars), latin(cents), due);
    return;
  }
  const Currency over = Currency::parse(r.box("Text13")).value_or(Currency());
  if (over.isZero()) {
    f.text(QStringLiteral("f1_58(0)"), QStringLiteral("00"));
    return;
  }
  f.money(QStringLiteral("f1_59(0)"), QStringLiteral("f1_60(0)"), over);
  f.money(QStringLiteral("f1_64(0)"), QStringLiteral("f1_65(0)"), over);
  f.mark(r.isTicked("Check3") ? QStringLiteral("c1_2(0)") : QStringLiteral("c1_2a(0)"));
}

void depositStateAndPreparer(FormFields& f, const Return944& r) {
  const QString state = r.box("Text14");
  f.text(QStringLiteral("f2_29(0)"), state.left(1));
  f.text(QStringLiteral("f2_30(0)"), state.right(1));
  const Preparer& p = r.preparer;
  f.text(QStringLiteral("f2_051(0)"), p.name);
  f.text(QStringLiteral("f2_54(0)"), p.firm);
  f.text(QStringLiteral("f2_56(0)"), p.street);
  f.text(QStringLiteral("f2_57(0)"), p.city);
  f.text(QStringLiteral("f2_58(0)"), p.state);
  f.text(QStringLiteral("f2_65(0)"), p.zip);
  if (p.selfEmployed == u"Y") {
    f.mark(QStringLiteral("c2_6(0)"));
    f.mark(QStringLiteral("c2_08(0)"));
  }
  f.text(QStringLiteral("f2_55(0)"), p.ein);
  f.text(QStringLiteral("f2_53(0)"), p.ssn);
  if (base::isNumeric(p.phone.left(3))) {
    f.text(QStringLiteral("f2_35(0)"), p.phone.left(3));
    f.text(QStringLiteral("f2_36(0)"), p.phone.mid(4, 3));
    f.text(QStringLiteral("f2_37(0)"), p.phone.right(4));
  }
}

void covidLines(FormFields& f, const Return944& r) {
  if (r.year <= 2019 || r.year == 2024) return;
  writeAnnualCovidLines(f, r.covid, r.year);
  writeCovidLinesAfterMarch2021(f, r.covid);
  writeCovidLines(f, r.covid, r.year, kCovidLines);
  const CovidBlock& c = r.covid;
  f.money(QStringLiteral("f13e-d"), QStringLiteral("f13e-c"), r.depositsAndCredits);
  f.money(QStringLiteral("f13g-d"), QStringLiteral("f13g-c"), r.depositsLessAdvances);
  f.money(QStringLiteral("f11d-d"), QStringLiteral("f11d-c"),
          c.nonrefSickFamily + c.nonrefRetention + r.researchCredit + c.nonrefSickFamilyAfterMar21 +
              c.nonrefCobra);
  f.text(QStringLiteral("f8f"), cobraCountText(c));
}

void depositSchedule(FormFields& f, const Return944& r) {
  if (r.isTicked("Check7")) {
    f.mark(QStringLiteral("c2_1(0)"));
  } else if (r.isTicked("Check6")) {
    f.mark(QStringLiteral("c2_1a(0)"));
    writeBoxRows(f, r, std::begin(kMonthRows), std::end(kMonthRows));
  }
}

}  // namespace

QString template944(int year) {
  if (year == 2009 || (year >= 2011 && year <= 2024))
    return QStringLiteral("Blank944%1.pdf").arg(year % 100, 2, 10, QLatin1Char('0'));
  return QStringLiteral("Blank94424.pdf");
}

// Years after 2024 are built on the 2024 template, whose voucher is its page 3.
int voucherPage(int year) { return year >= 2020 && year <= 2023 ? 5 : 3; }

bool balanceDue944(const Return944& r) {
  const QString due = r.box("Text12");
  return due != u".00" && !due.isEmpty();
}

FormFields fields944(const Return944& r) {
  FormFields f;
  identification(f, r);
  finalWages(f, r);
  lines(f, r);
  balanceOrOverpayment(f, r);
  depositStateAndPreparer(f, r);
  covidLines(f, r);
  depositSchedule(f, r);
  return f;
}

Return944 currentReturn944() {
  Return944 r;
  r.year = shell::SelectedYear;
  r.company = dispatch::companyBlock();
  DialogState dialog = dialogState(base::Form<frm944New>::peek());
  r.boxes = std::move(dialog.boxes);
  r.ticked = std::move(dialog.ticked);
  r.addlMedicareWages = payroll::AddlMedicareWages;
  r.researchCredit = ResearchCredit;
  r.depositsAndCredits = payroll::DepositsAndCredits944;
  r.depositsLessAdvances = payroll::DepositsLessAdvances944;
  r.covid = currentCovidBlock();
  r.preparer = currentPreparer();
  return r;
}

void Create944ViaAcrobat() {
  if (!dispatch::readerClosed()) return;

  const Return944 r = currentReturn944();
  const auto stop = [] { shell::ContinueFlag = QStringLiteral("N"); };
  // The builder's file goes whatever stops the run, so an older return is never taken for this one.
  dispatch::FormBuild build(QStringLiteral("FilledIn944.pdf"));
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  if (!r.isTicked("Check6") && !r.isTicked("Check7")) {
    base::msgBox(QStringLiteral("Please Select Deposit Schedule"), base::Buttons::Ok);
    return stop();
  }
  if (!build.load(template944(r.year)) || !build.fill(fields944(r))) return stop();
  if (!balanceDue944(r) && !build.deletePages(voucherPage(r.year), 1)) return stop();
  if (!build.save()) return stop();
  shell::OpenFilledPDF(QStringLiteral("FilledIn944.pdf"));
}

}  // namespace federal::f944
