#include "federal/f941/form941parts.h"

#include "dispatch/buildstep.h"
#include "dispatch/pagenumbers.h"
#include "federal/f941/lines.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"

namespace federal::f941::parts {

void writeBoxRows(FormFields& f, const Return941& r, std::span<const BoxRow> rows) {
  for (const BoxRow& row : rows) {
    if (!row.years.has(r.year)) continue;
    if (row.cents) {
      f.amount(latin(row.dollars), latin(row.cents), r.box(row.box));
    } else {
      f.text(latin(row.dollars), r.box(row.box));
    }
  }
}

void finalReturnAndSeasonal(FormFields& f, const Return941& r, const char* dateBox,
                            const FinalReturnTitles& t) {
  writeFinalReturn(f, r.isTicked("Check1"), r.box(dateBox), r.isTicked("Check2"), t);
}

void quarterBoxes(FormFields& f, const Return941& r, std::span<const QuarterMarks, 4> marks) {
  const int q = r.quarter.toInt();
  if (q < 1 || q > 4) return;
  const QuarterMarks& m = marks[std::size_t(q - 1)];
  if (m.page1) f.mark(latin(m.page1), latin(m.page1State));
  f.mark(latin(m.voucher), latin(m.voucherState));
}

const char* overpaymentBox(int year) { return year < 2005 ? "Text16" : "Text13"; }

BalanceFigures balanceFigures(const Return941& r) {
  return {.balanceDue = r.figures.balanceDue,
          .due = r.figures.due,
          .over = r.figures.over,
          .overText = r.box(overpaymentBox(r.year)),
          .applyToNextReturn = r.isTicked("Check3")};
}

Currency deferredSocialSecurity(const Return941& r) {
  return r.covid.deferredEmployerSs +
         (deferredEmployeeShareIn13b(r.year, r.quarter.toInt()) ? r.covid.line24 : Currency());
}

Currency nonrefundableCredits(const Return941& r) {
  return f941::nonrefundableCredits(r.researchCredit, nonrefundableCovidCredits(r.covid));
}

void monthlySummary(FormFields& f, const Return941& r, std::span<const TitlePair, 4> titles) {
  const char* const boxes[] = {"Text15A", "Text15B", "Text15C", "Text15D"};
  for (std::size_t i = 0; i < 4; ++i)
    writePrinted(f, latin(titles[i].first), latin(titles[i].second), r.figures.printed.of(boxes[i]),
                 ZeroDollars::Blank);
}

LiabilityCheck liabilityCheck(const Return941& r, Currency taxes) {
  LiabilityCheck check = liabilityCheckOf(r.record, r.recorded, taxes, AdjustmentPlace::Details941);
  check.summaryTotal = r.liability[97];
  // The fractions of cents (line 7, line 9 before 2005): where the payroll's own corrections are advised.
  check.adviceBox = r.year < 2005 ? QStringLiteral("Fractions") : QStringLiteral("A. Fractions");
  const auto listTyped = [&](const char* box, const char* caption) {
    if (const std::optional<Currency> amount = Currency::parse(r.box(box)))
      check.adjustments.push_back({QString::fromLatin1(caption), *amount});
  };
  if (r.year < 2005) {
    // Lines 4 and 9; the monthly summary is never typed.
    for (const auto& [box, caption] :
         {std::pair{"Text4", "4. Adj to income tax withheld"}, std::pair{"Text9A", "Sick Pay"},
          std::pair{"Text9B", "Fractions"}, std::pair{"Text9C", "Other"}})
      listTyped(box, caption);
    return check;
  }
  if (depositScheduleOf(r) == DepositSchedule::Monthly) {
    if (const std::optional<Currency> total = r.figures.printed.of("Text15D")) check.summaryTotal = *total;
    const std::optional<Currency> months[] = {
        r.figures.printed.of("Text15A"), r.figures.printed.of("Text15B"), r.figures.printed.of("Text15C")};
    check.typedMonths = typedMonths(r.record, r.recorded, months);
    check.monthsInDetails = true;
  }
  // Lines 7 to 9 and, before 2010, the adjustments of earlier quarters' taxes.
  const struct {
    const char* box;
    const char* caption;
    Years years;
  } kAdjustments[] = {
      {"Text7A", "A. Fractions", {}},
      {"Text7B", "B. Sick Pay", {}},
      {"Text7C", "C. Tips and Life Ins", {}},
      {"Text7D", "D. Income Tax", {0, 2009}},
      {"Text7E", "E. SS + MC Taxes", {0, 2009}},
      {"Text7F", "F. Additions to FIT", {0, 2009}},
      {"Text7G", "G. Add to SS + MC", {}},
  };
  for (const auto& a : kAdjustments) {
    if (a.years.has(r.year)) listTyped(a.box, a.caption);
  }
  // The tax on unreported tips goes into the record as an adjustment does.
  if (r.year >= 2011) {
    if (const std::optional<Currency> tips = Currency::parse(r.box("Text7F")))
      check.adjustments.push_back(
          {r.year <= 2012 ? QStringLiteral("5E. Tax on Tips") : QStringLiteral("5F. Tax on Tips"), *tips});
  }
  return check;
}

void liabilities(FormFields& f, const Return941& r, const LiabilityTitles& t, ZeroDollars zero) {
  for (int m = 1; m <= 3; ++m) {
    for (int d = 1; d <= 31; ++d) {
      const Currency amount = r.liability[std::size_t((m - 1) * 31 + d)];
      if (amount.isZero()) continue;
      const auto [dollars, cents] = t.day(m, d);
      money(f, dollars, cents, amount, zero);
    }
    const auto [dollars, cents] = t.monthTotal(m);
    money(f, dollars, cents, r.liability[std::size_t(93 + m)], zero);
  }
  money(f, latin(t.quarterTotal.first), latin(t.quarterTotal.second), r.liability[97], zero);
}

namespace {

// The build after the reader check; a failing kit step raises, and build941 gives it as the result.
base::BuildResult build941Steps(const Generation& g) {
  const auto stop = [] { return base::BuildResult::stopped(); };
  const QStringList pageFiles = {QStringLiteral("FilledIn9411.pdf"), QStringLiteral("FilledIn9412.pdf")};
  // The result and the page files of an earlier run go whatever stops this one (a dialog box that
  // holds no amount included), so an older return is never taken for this one.
  dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"), pageFiles, dispatch::BuildFailure::Raised);
  const Return941 r = currentReturn941();
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  if (const std::optional<Currency> taxes = r.figures.netTaxes;
      taxes && !liabilityAccepted(liabilityCheck(r, *taxes)))
    return stop();
  if (!build.load(template941(r.year, r.quarter.toInt())) || !build.fill(g.fields(r))) return stop();
  // A real agency template without its voucher page keeps what it has.
  if (!r.figures.balanceDue && build.kit().PageCount() >= g.voucherPage &&
      !dispatch::deletePageAndRenumber(build, g.voucherPage))
    return stop();
  if (depositScheduleOf(r) != DepositSchedule::Semiweekly) {
    if (!build.save()) return stop();
  } else if (!build.retitleAll(QStringLiteral("-1")) || !build.savePage(pageFiles[0]) ||
             !build.load(scheduleBTemplate(r.year)) || !build.fill(g.scheduleB(r)) ||
             !build.savePage(pageFiles[1]) || !build.merge()) {
    return stop();
  }
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  return base::BuildResult::made();
}

}  // namespace

base::BuildResult build941(const Generation& g) {
  return dispatch::viewFormBuild([&] { return build941Steps(g); });
}

}  // namespace federal::f941::parts
