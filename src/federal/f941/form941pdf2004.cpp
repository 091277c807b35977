// Form 941 of tax years before 2005, read from that year's dialog (frm941): one template serves every
// such year, the return on page 1 and the payment voucher on page 2, and a Schedule B of its own.
// This revision prints a zero amount as "0" and "00".

#include "base/format.h"
#include "federal/f941/form941parts.h"

namespace federal::f941 {

namespace {

using namespace parts;

const EmployerTitles kIdentification = {
    .einDigits = {},
    .einWhole = {"f1-4"},
    .voucherEinHead = "f3-1",
    .voucherEinTail = "f3-2",
    .names = {"f1-1", "f3-5"},
    .streets = {"f1-5", "f3-6"},
    .cityLines = {"f1-6", "f3-7"},
};

// Only the voucher has quarter boxes, two by two: the first and third quarters above the second and
// fourth.
const QuarterMarks kQuarter[] = {{nullptr, nullptr, "c3-1", "Yes"},
                                 {nullptr, nullptr, "c3-3", "Yes"},
                                 {nullptr, nullptr, "c3-2", "Yes"},
                                 {nullptr, nullptr, "c3-4", "Yes"}};

const FinalReturnTitles kFinalReturn = {
    .finalReturn = "c1-2",
    .wholeDate = "f1-9",
    .seasonal = "c1-3",
};

// Lines 2 to 14 as amounts.
const BoxRow kAmountLines[] = {
    {"Text2", "f1-11", "f1-12"},   // 2 total wages
    {"Text3", "f1-13", "f1-14"},   // 3 income tax withheld
    {"Text4", "f1-15", "f1-16"},   // 4 adjustment of income tax withheld
    {"Text5", "f1-17", "f1-18"},   // 5 adjusted total of income tax withheld
    {"Text6A", "f1-19", "f1-20"},  // 6a taxable social security wages
    {"Text6B", "f1-21", "f1-22"},  // 6b their tax
    {"Text6C", "f1-23", "f1-24"},  // 6c taxable social security tips
    {"Text6D", "f1-25", "f1-26"},  // 6d their tax
    {"Text7A", "f1-27", "f1-28"},  // 7a taxable Medicare wages and tips
    {"Text7B", "f1-29", "f1-30"},  // 7b their tax
    {"Text8", "f1-31", "f1-32"},   // 8 total social security and Medicare taxes
    {"Text9D", "f1-36", "f1-37"},  // 9 adjustment of social security and Medicare taxes
    {"Text10", "f1-38", "f1-39"},  // 10 adjusted total of social security and Medicare taxes
    {"Text11", "f1-40", "f1-41"},  // 11 total taxes
    {"Text12", "f1-42", "f1-43"},  // 12 advance earned income credit
    {"Text13", "f1-44", "f1-45"},  // 13 net taxes
    {"Text14", "f1-46", "f1-47"},  // 14 total deposits
};

// Line 9's parts (sick pay, fractions of cents, other), each as its box shows it.
const BoxRow kLineNineParts[] = {
    {"Text9A", "f1-33", nullptr}, {"Text9B", "f1-34", nullptr}, {"Text9C", "f1-35", nullptr}};

// Line 17, the monthly summary, each as its box shows it in one field.
const BoxRow kMonthlySummary[] = {
    {"Text17A", "f1-51", nullptr},
    {"Text17B", "f1-52", nullptr},
    {"Text17C", "f1-53", nullptr},
    {"Text17D", "f1-54", nullptr},
};

// The overpayment is one field, written as the box shows it.
const BalanceTitles kBalance = {
    .due = {{"f1-48", "f1-49"}, {"f3-3", "f3-4"}},
    .over = {{"f1-50", nullptr}},
    .apply = {"c1-5", "Yes"},
    .refund = {"c1-5", "No"},
    .zero = ZeroDollars::Zero,
};

std::pair<QString, QString> scheduleBDay(int month, int day) {
  const QString prefix = month == 1   ? QStringLiteral("f1-")
                         : month == 2 ? QStringLiteral("f1-b-")
                                      : QStringLiteral("f1-c-");
  const QString dollars = prefix + QString::number(day);
  return {dollars, dollars + u'a'};
}
std::pair<QString, QString> scheduleBMonth(int month) {
  const QString dollars = month == 1   ? QStringLiteral("f1-a")
                          : month == 2 ? QStringLiteral("f1-b-b")
                                       : QStringLiteral("f1-c-c");
  return {dollars, dollars + u'1'};
}

}  // namespace

FormFields fields941Before2005(const Return941& r) {
  FormFields f;
  writeEmployer(f, r.company, kIdentification);
  f.text(QStringLiteral("f1-2"), base::formatDate(r.periodEnd, QStringLiteral("mm/dd/yy")));
  finalReturnAndSeasonal(f, r, "TextA", kFinalReturn);
  const int employees = r.figures.employees;
  f.text(QStringLiteral("f1-10"), employees > 0 ? QString::number(employees) : QString());
  for (const BoxRow& row : kAmountLines) {
    // Each box's amount formatted, so one shown without its cents is still written in full.
    writePrinted(f, latin(row.dollars), latin(row.cents), r.figures.printed.of(row.box), ZeroDollars::Zero);
  }
  for (const BoxRow& row : kLineNineParts) {
    if (!r.box(row.box).trimmed().isEmpty()) f.text(latin(row.dollars), r.box(row.box));
  }
  writeBalance(f, balanceFigures(r), kBalance);
  quarterBoxes(f, r, kQuarter);
  if (depositScheduleOf(r) == DepositSchedule::Monthly) writeBoxRows(f, r, kMonthlySummary);
  return f;
}

FormFields scheduleBFieldsBefore2005(const Return941& r) {
  FormFields f;
  const QString digits = dispatch::einDigits(r.company.ein);
  f.text(QStringLiteral("f1-form"), r.company.name);
  f.text(QStringLiteral("f1-number"), digits.left(2));
  f.text(QStringLiteral("1"), digits.mid(2));
  f.text(QStringLiteral("f1-date"), r.quarterEnded);
  liabilities(f, r, {scheduleBDay, scheduleBMonth, {"f1-c-d", "f1-c-d1"}}, ZeroDollars::Zero);
  return f;
}

base::BuildResult Create941ViaAcrobat2004() {
  return build941({fields941Before2005, scheduleBFieldsBefore2005, 2});
}

}  // namespace federal::f941
