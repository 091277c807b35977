#include "federal/f941/form941parts.h"

#include "base/dates.h"
#include "base/numeric.h"
#include "federal/common/liabilitycheck.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"

namespace federal::f941::parts {

void money(FormFields& f, const QString& dollars, const QString& cents, Currency amount, ZeroDollars zero) {
  if (zero == ZeroDollars::Zero) {
    f.moneyWithZero(dollars, cents, amount);
  } else {
    f.money(dollars, cents, amount);
  }
}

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

void identification(FormFields& f, const Return941& r, const IdentificationTitles& t) {
  const QString digits = dispatch::einDigits(r.company.ein);
  QStringList digitTitles;
  for (const char* title : t.einDigits) digitTitles << latin(title);
  f.characters(digitTitles, digits);
  f.text(latin(t.voucherEinHead), digits.left(2));
  f.text(latin(t.voucherEinTail), digits.mid(2));
  for (const char* title : t.einWhole) f.text(latin(title), dispatch::einText(r.company.ein));
  for (const char* title : t.names) f.text(latin(title), r.company.name);
  for (const char* title : t.streets) f.text(latin(title), dispatch::streetLines(r.company));
  for (const char* title : t.cityLines) f.text(latin(title), r.company.cityLine);
  if (!t.city) return;
  const dispatch::CityLine city = dispatch::splitCityLine(r.company.cityLine);
  if (!city.zip.isEmpty()) f.text(latin(t.zip), city.zip);
  f.text(latin(t.state), city.state);
  f.text(latin(t.city), city.city);
}

void finalReturnAndSeasonal(FormFields& f, const Return941& r, const FinalReturnTitles& t) {
  if (r.isTicked("Check1")) {
    f.mark(latin(t.finalReturn));
    const QString date = r.box(t.dateBox);
    if (t.wholeDate) {
      f.text(latin(t.wholeDate), date);
    } else if (const auto parsed = base::parseUsDate(date)) {
      f.date(latin(t.dateParts[0]), latin(t.dateParts[1]), latin(t.dateParts[2]), *parsed);
    }
  }
  if (r.isTicked("Check2")) f.mark(latin(t.seasonal));
}

void quarterBoxes(FormFields& f, const Return941& r, std::span<const QuarterMarks, 4> marks) {
  const int q = r.quarter.toInt();
  if (q < 1 || q > 4) return;
  const QuarterMarks& m = marks[std::size_t(q - 1)];
  if (m.page1) f.mark(latin(m.page1), latin(m.page1State));
  f.mark(latin(m.voucher), latin(m.voucherState));
}

const char* balanceDueBox(int year) { return year < 2005 ? "Text15" : "Text12"; }
const char* overpaymentBox(int year) { return year < 2005 ? "Text16" : "Text13"; }

void balanceOrOverpayment(FormFields& f, const Return941& r, const BalanceTitles& t) {
  const auto amountIn = [&](const char* box) { return Currency::parse(r.box(box)).value_or(Currency()); };
  if (balanceDue(r)) {
    const Currency due = amountIn(balanceDueBox(r.year));
    money(f, latin(t.due.first), latin(t.due.second), due, t.zero);
    money(f, latin(t.voucher.first), latin(t.voucher.second), due, t.zero);
    return;
  }
  const char* overBox = overpaymentBox(r.year);
  const Currency over = amountIn(overBox);
  if (over.isZero()) {
    if (t.zero == ZeroDollars::Zero) f.text(latin(t.due.first), QStringLiteral("0"));
    f.text(latin(t.due.second), QStringLiteral("00"));
    return;
  }
  if (t.over.second) {
    money(f, latin(t.over.first), latin(t.over.second), over, t.zero);
  } else {
    f.text(latin(t.over.first), r.box(overBox));
  }
  f.mark(latin(t.overMark), latin(r.isTicked("Check3") ? t.applyState : t.refundState));
}

void depositState(FormFields& f, const Return941& r, const char* first, const char* second) {
  const QString state = r.box("Text14");
  f.text(latin(first), state.left(1));
  f.text(latin(second), state.right(1));
}

void paidPreparer(FormFields& f, const Return941& r, const PreparerTitles& t) {
  const Preparer941& p = r.preparer;
  f.text(latin(t.firm), p.firm);
  if (t.name) f.text(latin(t.name), p.name);
  if (base::isNumeric(p.phone.left(3))) {
    f.text(latin(t.phone[0]), p.phone.left(3));
    f.text(latin(t.phone[1]), p.phone.mid(4, 3));
    f.text(latin(t.phone[2]), p.phone.right(4));
  }
  if (p.selfEmployed == u"Y") f.mark(latin(t.selfEmployed));
  f.text(latin(t.ein), p.ein);
  for (const char* title : t.ssn) f.text(latin(title), p.ssn);
  // The settings compose the line from its parts with blanks between them, so a preparer without an
  // address has a line of blanks.
  if (t.addressOnlyWhenSet && p.addressLine.trimmed().isEmpty()) return;
  if (t.addressWhole) {
    f.text(latin(t.addressWhole), QStringList{p.street, p.city, p.state}.join(u' '));
  } else {
    f.text(latin(t.addressParts[0]), p.street);
    f.text(latin(t.addressParts[1]), p.city);
    f.text(latin(t.addressParts[2]), p.state);
  }
  f.text(latin(t.zip), p.zip);
}

void monthlySummary(FormFields& f, const Return941& r, std::span<const TitlePair, 4> titles) {
  const char* const boxes[] = {"Text15A", "Text15B", "Text15C", "Text15D"};
  for (std::size_t i = 0; i < 4; ++i) {
    f.boxAmount(latin(titles[i].first), latin(titles[i].second), r.box(boxes[i]));
  }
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

void build941(const Generation& g) {
  if (!dispatch::readerClosed()) return;

  const Return941 r = currentReturn941();
  const auto stop = [] { shell::ContinueFlag = QStringLiteral("N"); };
  const QStringList pageFiles = {QStringLiteral("FilledIn9411.pdf"), QStringLiteral("FilledIn9412.pdf")};
  // The result and the page files of an earlier run go whatever stops this one, so an older return
  // is never taken for this one.
  dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"), pageFiles);
  if (!dispatch::employerIdAccepted(r.company.ein)) return stop();
  if (const std::optional<Currency> taxes = netTaxes(r); taxes && !liabilityAccepted(*taxes, r.liability[97]))
    return stop();
  if (!build.load(template941(r.year, r.quarter.toInt())) || !build.fill(g.fields(r))) return stop();
  // A real agency template without its voucher page keeps what it has.
  if (!balanceDue(r) && build.kit().PageCount() >= g.voucherPage && !build.deletePages(g.voucherPage, 1))
    return stop();
  if (depositScheduleOf(r) != DepositSchedule::Semiweekly) {
    if (!build.save()) return stop();
  } else if (!build.retitleAll(QStringLiteral("-1")) || !build.savePage(pageFiles[0]) ||
             !build.load(scheduleBTemplate(r.year)) || !build.fill(g.scheduleB(r)) ||
             !build.savePage(pageFiles[1]) || !build.merge()) {
    return stop();
  }
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
}

}  // namespace federal::f941::parts
