#include "federal/common/formparts.h"

#include "base/dates.h"

namespace federal {

using dispatch::latin;

void money(FormFields& f, const QString& dollars, const QString& cents, Currency amount, ZeroDollars zero) {
  if (zero == ZeroDollars::Zero) {
    f.moneyWithZero(dollars, cents, amount);
  } else {
    f.money(dollars, cents, amount);
  }
}

std::optional<Currency> PrintedAmounts::of(const char* box) const {
  const auto it = byBox.constFind(QString::fromLatin1(box));
  if (it == byBox.cend()) return std::nullopt;
  return *it;
}

void writePrinted(FormFields& f, const QString& dollars, const QString& cents, std::optional<Currency> amount,
                  ZeroDollars zero) {
  if (amount) {
    money(f, dollars, cents, *amount, zero);
  } else {
    f.amount(dollars, cents, QString());
  }
}

void writeEmployer(FormFields& f, const dispatch::CompanyBlock& company, const EmployerTitles& t) {
  const QString digits = dispatch::einDigits(company.ein);
  QStringList digitTitles;
  for (const char* title : t.einDigits) digitTitles << latin(title);
  f.characters(digitTitles, digits);
  if (t.voucherEinHead) f.text(latin(t.voucherEinHead), digits.left(2));
  if (t.voucherEinTail) f.text(latin(t.voucherEinTail), digits.mid(2));
  for (const char* title : t.einWhole) f.text(latin(title), dispatch::einText(company.ein));
  for (const char* title : t.names) f.text(latin(title), company.name);
  for (const char* title : t.streets) f.text(latin(title), dispatch::streetLines(company));
  for (const char* title : t.cityLines) f.text(latin(title), company.cityLine);
  if (!t.city) return;
  const dispatch::CityLine city = dispatch::splitCityLine(company.cityLine);
  if (!city.zip.isEmpty()) f.text(latin(t.zip), city.zip);
  f.text(latin(t.state), city.state);
  f.text(latin(t.city), city.city);
}

void writeBalance(FormFields& f, const BalanceFigures& b, const BalanceTitles& t) {
  if (b.balanceDue) {
    for (const auto& [dollars, cents] : t.due) money(f, latin(dollars), latin(cents), b.due, t.zero);
    return;
  }
  const bool overpaid = !b.over.isZero();
  if ((!overpaid || t.zeroDueWithOverpayment) && !t.due.isEmpty()) {
    if (t.zero == ZeroDollars::Zero) f.text(latin(t.due.first().first), QStringLiteral("0"));
    f.text(latin(t.due.first().second), QStringLiteral("00"));
  }
  if (!overpaid) return;
  for (const auto& [dollars, cents] : t.over) {
    if (cents) {
      money(f, latin(dollars), latin(cents), b.over, t.zero);
    } else {
      f.text(latin(dollars), b.overText);
    }
  }
  const Choice& choice = b.applyToNextReturn ? t.apply : t.refund;
  if (choice.title) f.mark(latin(choice.title), latin(choice.state));
}

void writePreparer(FormFields& f, const Preparer& p, const PreparerTitles& t) {
  f.text(latin(t.firm), p.firm);
  if (t.name) f.text(latin(t.name), p.name);
  if (t.phone[0]) f.phone(latin(t.phone[0]), latin(t.phone[1]), latin(t.phone[2]), p.phone);
  if (p.selfEmployed == u"Y") {
    for (const char* title : t.selfEmployed) {
      if (title) f.mark(latin(title));
    }
  }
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

void writeFinalReturn(FormFields& f, bool finalReturn, const QString& finalWagesDate, bool seasonal,
                      const FinalReturnTitles& t) {
  if (finalReturn) {
    f.mark(latin(t.finalReturn));
    if (t.wholeDate) {
      f.text(latin(t.wholeDate), finalWagesDate);
    } else if (const auto parsed = base::parseUsDate(finalWagesDate)) {
      f.date(latin(t.dateParts[0]), latin(t.dateParts[1]), latin(t.dateParts[2]), *parsed);
    }
  }
  if (seasonal && t.seasonal) f.mark(latin(t.seasonal));
}

void writeDepositState(FormFields& f, const QString& state, const char* first, const char* second) {
  f.text(latin(first), state.left(1));
  f.text(latin(second), state.right(1));
}

}  // namespace federal
