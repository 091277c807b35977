#include "federal/f941/figures941.h"

#include "dispatch/framevalues.h"

namespace federal::f941 {

namespace {

struct Box {
  const char* name;
  const char* caption;
};

// The dialog before 2005: lines 2 to 14, each printed formatted, and the balance and overpayment.
const Box kAmountsBefore2005[] = {
    {"Text2", "2. Total Wages"},
    {"Text3", "3. Income tax withheld"},
    {"Text4", "4. Adj to income tax withheld"},
    {"Text5", "5. Total adj income tax withheld"},
    {"Text6A", "6. SS Wages"},
    {"Text6B", "6. SS Wages, tax"},
    {"Text6C", "SS Tips"},
    {"Text6D", "SS Tips, tax"},
    {"Text7A", "7. Medicare wages"},
    {"Text7B", "7. Medicare wages, tax"},
    {"Text8", "8. Total SS and MC taxes"},
    {"Text9D", "9. Adjustment for SS and MC Taxes"},
    {"Text10", "10. Adjusted Total of SS and MC Taxes"},
    {"Text11", "11. Total Taxes"},
    {"Text12", "12. Advance Earned Income Credit"},
    {"Text13", "13. Net Taxes"},
    {"Text14", "14. Total Deposits"},
};

// From 2005 the monthly summary's three months and the quarter.
const Box kMonthlySummary[] = {
    {"Text15A", "Monthly Summary of Liability, first month"},
    {"Text15B", "Monthly Summary of Liability, second month"},
    {"Text15C", "Monthly Summary of Liability, third month"},
    {"Text15D", "Monthly Summary of Liability, total"},
};

}  // namespace

Figures941 figures941(int year, const QHash<QString, QString>& boxes) {
  static const dispatch::FrameReader frame(QStringLiteral("941 Details"));
  const auto text = [&](const char* box) { return boxes.value(QString::fromLatin1(box)); };
  const auto amount = [&](const char* box, const char* caption) {
    return frame.amount(QString::fromLatin1(caption), text(box));
  };
  const auto unlessBlank = [&](const char* box, const char* caption) {
    return frame.amountUnlessBlank(QString::fromLatin1(caption), text(box));
  };
  const auto readPrinted = [&](Figures941& f, const Box& b) {
    if (const std::optional<Currency> value = unlessBlank(b.name, b.caption))
      f.printed.byBox.insert(QString::fromLatin1(b.name), *value);
  };

  Figures941 f;
  if (year < 2005) {
    f.employees = frame.count(QStringLiteral("1. Number of employees"), text("Text1"));
    for (const Box& b : kAmountsBefore2005) readPrinted(f, b);
    f.netTaxes = f.printed.of("Text13");
    f.due = amount("Text15", "15. Balance Due");
    f.over = amount("Text16", "16. Overpayment");
  } else {
    // The lines after line 11 took other numbers in 2009.
    const bool from2009 = year >= 2009;
    f.netTaxes = unlessBlank("Text10", "10. Net Taxes");
    f.deposits = unlessBlank("Text11", "11. Total Deposits");
    f.due = amount("Text12", from2009 ? "14. Balance Due" : "12. Balance Due");
    f.over = amount("Text13", from2009 ? "15. Overpayment" : "13. Overpayment");
    for (const Box& b : kMonthlySummary) readPrinted(f, b);
  }
  f.balanceDue = !f.due.isZero();
  return f;
}

}  // namespace federal::f941
