/*
 * Fills the two withholding forms in separate steps: a current... function reads the windows and
 * shared totals into a plain value, a ...Fields function maps that value to field titles, and a
 * Create... function passes both to common::fillAndShow as a callback. The quarterly return
 * depends on a dialog that may not be loaded or may hold unusable text, so its read can come back
 * as a refusal with a message. The voucher reads no dialog and has no such path.
 */
#include "states/az/withholdingpdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "dispatch/framevalues.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "states/az/frma1qrt.h"
#include "states/common/fieldformats.h"
#include "states/common/formshow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace states::az {

namespace {

using dispatch::FormFields;

// Each month gets 31 slots whatever its real length, so a day's position depends only on its month
// and day numbers.
constexpr int kDaysAMonth = 31;
constexpr int kFirstDayField = 35;     // day 1 of month 1; each day takes two numbers
constexpr int kMonthFieldStride = 64;  // 31 days and the month's total, two numbers each
// The three month totals follow the 3 x 31 = 93 day slots.
constexpr int kFirstMonthTotalSlot = 94;

QString number(int n) { return QString::number(n); }

// Dollars go in the numbered field and cents in the next one, so callers pass only the first
// number of a pair.
void pair(FormFields& f, int dollars, Currency amount) {
  f.moneyWithZero(number(dollars), number(dollars + 1), amount);
}

// Month 1 adds slots 1 to 31, month 2 slots 32 to 62 and month 3 slots 63 to 93; slot 0 is not
// read.
Currency monthSum(const payroll::CurrencyTable<97>& liability, int month) {
  Currency sum;
  for (int d = 1; d <= kDaysAMonth; ++d) sum += liability[kDaysAMonth * (month - 1) + d];
  return sum;
}

// Day 3 of month 2 is read from slot 31 + 3 = 34 and goes to fields 35 + 64 + 4 = 103 and 104,
// with its one-banking-day mark in "103a".
void dailySchedule(FormFields& f, const A1QrtReturn& r) {
  f.mark(QStringLiteral("A"));
  for (int m = 1; m <= 3; ++m) {
    for (int d = 1; d <= kDaysAMonth; ++d) {
      const Currency amount = r.liability[kDaysAMonth * (m - 1) + d];
      // Skipping a day without liability leaves its fields blank; pair would write 0 and 00.
      if (amount == Currency()) continue;
      const int field = kFirstDayField + kMonthFieldStride * (m - 1) + 2 * (d - 1);
      pair(f, field, amount);
      if (r.schedule == Schedule::OneBankingDay) f.text(number(field) + u'a', QStringLiteral("X"));
    }
    // The total sits right after day 31: fields 97 and 98 for month 1, 225 and 226 for month 3. It
    // comes from the stored totals, whereas the monthly lines in a1QrtFields add up the day slots.
    pair(f, kFirstDayField + kMonthFieldStride * (m - 1) + 2 * kDaysAMonth,
         r.liability[kFirstMonthTotalSlot + m - 1]);
  }
}

}  // namespace

QString addressBlock() {
  const shell::EmployerBlock b = shell::employerBlock();
  return QStringList{b.name.trimmed(), b.address1.trimmed(), b.address2.trimmed(), b.address3.trimmed(),
                     b.address4.trimmed()}
      .join(QStringLiteral("\r\n"));
}

// The minus sign is moved ahead of the dollar sign: "-5.00" becomes "-$5.00".
QString paymentText(Currency amount) {
  const QString digits = base::formatPattern(amount, QStringLiteral("###,##0.00"));
  if (digits.startsWith(u'-')) return QStringLiteral("-$") + digits.mid(1);
  return u'$' + digits;
}

// peek gives null when the dialog is not loaded, which becomes a refusal telling the user what to
// click.
A1QrtRead currentA1QrtReturn() {
  const frmA1QRT* dialog = base::Form<frmA1QRT>::peek();
  if (!dialog)
    return {
        std::nullopt,
        QStringLiteral("There are no figures for this return yet. Click Get Payroll Data, then View Form.")};
  A1QrtReturn r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.ein = shell::employerBlock().federalId.trimmed();
  r.addressBlock = addressBlock();
  r.phone = dialog->box("Text4")->text().trimmed();
  r.preparerPhone = shell::PreparerPhone;
  r.preparerName = shell::PreparerName;
  r.preparerEin = shell::PreparerEin;
  r.preparerAddressLine = shell::PreparerAddressLine;
  const dispatch::FrameReader boxes(dialog->windowTitle());
  const auto amount = [&](const char* box, const char* label) {
    return boxes.amount(dialog->findChild<QLabel*>(QString::fromLatin1(label))->text(),
                        dialog->box(box)->text());
  };
  // A box that holds no amount raises RunError; catching it here turns its description into the
  // refusal, and no partly read return gets out.
  try {
    r.payroll = amount("Text1", "Label1");
    r.withheld = amount("Text2", "Label2");
    r.payments = amount("Text3", "Label3");
    r.taxDue = amount("Text6", "Label6");
  } catch (const platform::RunError& e) {
    return {std::nullopt, e.description()};
  }
  r.amended = dialog->check("Check1")->isChecked();
  r.addressChange = dialog->check("Check2")->isChecked();
  r.finalReturn = dialog->check("Check3")->isChecked();
  // Option1 needs no test because Quarterly is the struct's default.
  if (dialog->option("Option2")->isChecked()) r.schedule = Schedule::Monthly;
  if (dialog->option("Option3")->isChecked()) r.schedule = Schedule::SemiWeekly;
  if (dialog->option("Option4")->isChecked()) r.schedule = Schedule::OneBankingDay;
  r.liability = payroll::QuarterLiability;
  // What is sent with the return is what the quarter still owes: the payments made during the
  // quarter already paid the rest. An overpayment (a tax due below zero) leaves nothing to send;
  // the department applies it to the account.
  r.payment = r.taxDue > Currency() ? r.taxDue : Currency();
  return {r, {}};
}

A1WpReturn currentA1WpReturn() {
  const shell::EmployerBlock b = shell::employerBlock();
  return {.year = shell::SelectedYear,
          .quarter = shell::QuarterNumber,
          .ein = b.federalId.trimmed(),
          .stateId = b.stateId.trimmed(),
          .addressBlock = addressBlock(),
          .payment = payroll::StateTaxWithheld};
}

FormFields a1QrtFields(const A1QrtReturn& r) {
  FormFields f;
  f.text(QStringLiteral("1"), r.ein);
  f.text(QStringLiteral("A1"), r.addressBlock);
  f.text(QStringLiteral("3"), r.quarter);
  const QString year = QString::number(r.year);
  // The year is spread over four fields, one digit in each.
  f.characters({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}, year);
  f.phone(QStringLiteral("28"), r.phone, base::PhoneStyle::Parenthesized);
  f.phone(QStringLiteral("30"), r.preparerPhone, base::PhoneStyle::Parenthesized);
  f.text(QStringLiteral("31"), r.preparerName);
  f.text(QStringLiteral("32"), r.preparerEin);
  // The last five characters go in their own field: a line of 30 is split into 25 and 5. A line of
  // five characters or fewer leaves both fields blank.
  if (r.preparerAddressLine.size() > 5) {
    f.text(QStringLiteral("33"), r.preparerAddressLine.chopped(5));
    f.text(QStringLiteral("34"), r.preparerAddressLine.right(5));
  }
  pair(f, 11, r.payroll);
  if (r.amended) f.mark(QStringLiteral("8"));
  if (r.addressChange) f.mark(QStringLiteral("9"));
  if (r.finalReturn) f.mark(QStringLiteral("10"));
  // The quarterly schedule uses fields 13 and 14 alone. The other schedules leave those blank and
  // put months 1 to 3 in the pairs starting at 15, 17 and 19.
  if (r.schedule == Schedule::Quarterly) {
    pair(f, 13, r.withheld);
  } else {
    for (int m = 1; m <= 3; ++m) pair(f, 13 + 2 * m, monthSum(r.liability, m));
  }
  pair(f, 21, r.withheld);
  pair(f, 23, r.payments);
  pair(f, 25, r.taxDue);
  if (r.schedule == Schedule::SemiWeekly || r.schedule == Schedule::OneBankingDay) dailySchedule(f, r);
  f.text(QStringLiteral("Amount of Payment"), paymentText(r.payment));
  return f;
}

FormFields a1WpFields(const A1WpReturn& r) {
  FormFields f;
  f.text(QStringLiteral("EIN"), r.ein);
  f.text(QStringLiteral("State Withholding Number"), r.stateId);
  f.text(QStringLiteral("Taxpayer Information"), r.addressBlock);
  f.text(QStringLiteral("Qtr"), r.quarter);
  f.text(QStringLiteral("Year"), QString::number(r.year));
  f.text(QStringLiteral("Amount of Payment"), paymentText(r.payment));
  return f;
}

base::BuildResult CreateA1QRTViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInA1QRT.pdf"), QStringLiteral("BlankA1QRT.pdf"), [] {
    const A1QrtRead read = currentA1QrtReturn();
    // Must come before the fields are built, since a refused read has no value to dereference.
    if (!read.value) return common::FormRead::refused(read.refusal);
    return common::FormRead::of(a1QrtFields(*read.value));
  });
}

base::BuildResult CreateA1WPViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInA1WP.pdf"), QStringLiteral("BlankA1WP.pdf"),
                             [] { return common::FormRead::of(a1WpFields(currentA1WpReturn())); });
}

}  // namespace states::az
