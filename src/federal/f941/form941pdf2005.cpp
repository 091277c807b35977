// Form 941 of tax years 2005 and 2006: the revision before the one of 2007, read from the same
// dialog. Page 3 is the payment voucher; Schedule B is the one of 2006 to 2008 (its own template in
// 2005).

#include "federal/f941/form941parts.h"

namespace federal::f941 {

namespace {

using namespace parts;

const EmployerTitles kIdentification = {
    .einDigits = {"f1-1", "f1-2", "f1-3", "f1-4", "f1-5", "f1-6", "f1-7", "f1-8", "f1-9"},
    .einWhole = {"f2-2"},
    .voucherEinHead = "f3-1",
    .voucherEinTail = "f3-2",
    .names = {"f1-10", "f3-5", "f2-1"},
    .streets = {"f1-12", "f3-6"},
    .cityLines = {"f3-7"},
    .city = "f1-13",
    .state = "f1-14",
    .zip = "f1-15",
};

// Page 1 and the voucher each have one group of four buttons.
const QuarterMarks kQuarter[] = {{"c1-1", "Yes", "c3-1", "Yes"},
                                 {"c1-1", "Yes1", "c3-1", "Yes1"},
                                 {"c1-1", "Yes2", "c3-1", "Yes2"},
                                 {"c1-1", "Yes3", "c3-1", "Yes3"}};

const FinalReturnTitles kFinalReturn = {
    .finalReturn = "c2-2",
    .dateParts = {"f2-13", "f2-14", "f2-15"},
    .seasonal = "c2-3",
};

const BoxRow kLines[] = {
    {"Text1", "f1-16", nullptr},   // 1 number of employees
    {"Text2", "f1-17", "f1-18"},   // 2 wages, tips and other compensation
    {"Text3", "f1-19", "f1-20"},   // 3 income tax withheld
    {"Text5A", "f1-21", "f1-22"},  // 5a taxable social security wages
    {"Text5B", "f1-23", "f1-24"},  //    and their tax
    {"Text5C", "f1-25", "f1-26"},  // 5b taxable social security tips
    {"Text5D", "f1-27", "f1-28"},  //    and their tax
    {"Text5E", "f1-29", "f1-30"},  // 5c taxable Medicare wages and tips
    {"Text5F", "f1-31", "f1-32"},  //    and their tax
    {"Text5G", "f1-33", "f1-34"},  // 5d total social security and Medicare taxes
    {"Text6", "f1-35", "f1-36"},   // 6 total taxes before adjustments
    {"Text7A", "f1-37", "f1-38"},  // 7a to 7g the adjustments
    {"Text7B", "f1-39", "f1-40"}, {"Text7C", "f1-41", "f1-42"}, {"Text7D", "f1-43", "f1-44"},
    {"Text7E", "f1-45", "f1-46"}, {"Text7F", "f1-47", "f1-48"}, {"Text7G", "f1-49", "f1-50"},
    {"Text7H", "f1-51", "f1-52"},  // 7h total adjustments
    {"Text8", "f1-53", "f1-54"},   // 8 total taxes after adjustments
    {"Text9", "f1-55", "f1-56"},   // 9 advance earned income credit
    {"Text10", "f1-57", "f1-58"},  // 10 net taxes
    {"Text11", "f1-59", "f1-60"},  // 11 total deposits
};

const BalanceTitles kBalance = {
    .due = {{"f1-61", "f1-62"}, {"f3-3", "f3-4"}},
    .over = {{"f1-63", "f1-64"}},
    .apply = {"c1-3", "Yes"},
    .refund = {"c1-3", "Yes1"},
    .zero = ZeroDollars::Blank,
};

// The firm's address is one line, written with its ZIP code only when the settings hold one.
const PreparerTitles kPreparer = {
    .firm = "f2-32",
    .name = nullptr,
    .phone = {"f2-38", "f2-39", "f2-40"},
    .selfEmployed = {"c2-5"},
    .ein = "f2-41",
    .ssn = {"f2-43"},
    .addressWhole = "f2-33",
    .zip = "f2-42",
    .addressOnlyWhenSet = true,
};

const TitlePair kMonthlySummary[] = {
    {"f2-5", "f2-6"}, {"f2-7", "f2-8"}, {"f2-9", "f2-10"}, {"f2-11", "f2-12"}};

void depositSchedule(FormFields& f, const Return941& r) {
  switch (depositScheduleOf(r)) {
    case DepositSchedule::SmallAmount:
      f.mark(QStringLiteral("c2-1"), QStringLiteral("Yes"));
      return;
    case DepositSchedule::Monthly:
      f.mark(QStringLiteral("c2-1"), QStringLiteral("Yes1"));
      monthlySummary(f, r, kMonthlySummary);
      return;
    case DepositSchedule::Semiweekly:
      f.mark(QStringLiteral("c2-1"), QStringLiteral("Yes2"));
      return;
  }
}

}  // namespace

FormFields fields941Of2005(const Return941& r) {
  FormFields f;
  writeEmployer(f, r.company, kIdentification);
  quarterBoxes(f, r, kQuarter);
  finalReturnAndSeasonal(f, r, "Text16", kFinalReturn);
  writeBoxRows(f, r, kLines);
  writeBalance(f, balanceFigures(r), kBalance);
  writeDepositState(f, r.box("Text14"), "f2-3", "f2-4");
  writePreparer(f, r.preparer, kPreparer);
  depositSchedule(f, r);
  return f;
}

base::BuildResult Create941ViaAcrobat2006() { return build941({fields941Of2005, scheduleBFields, 3}); }

}  // namespace federal::f941
