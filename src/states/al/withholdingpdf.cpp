/*
 * Turns a filled detail dialog into a PDF in three steps: read the dialog and main window into a
 * return, map the return to named fields, and hand those to the shared fill-and-show routine. The
 * Create functions only pair a file and template with a reader and a field function. A dialog that
 * is not loaded or an amount that cannot be read stops the chain with a refusal text, so the field
 * functions only see complete returns.
 */
#include "states/al/withholdingpdf.h"

#include "base/forms.h"
#include "dispatch/framevalues.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "states/al/frmala1.h"
#include "states/al/frmala3.h"
#include "states/common/formshow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace states::al {

namespace {

using dispatch::FormFields;
using dispatch::latin;

const QString kNotGathered =
    QStringLiteral("There are no figures for this return yet. Click Get Payroll Data, then View Form.");

// A dialog's amount boxes by their captions, read with the frame reader of the dialog's title.
Currency amountOf(const QWidget& dialog, const QLineEdit* box, const QString& caption) {
  return dispatch::FrameReader(dialog.windowTitle()).amount(caption, box->text());
}

// The employer block, state ID and year every return prints.
template <class Return>
void readMainWindow(Return& r) {
  // Both return types are filled here, so each needs members named year, company and stateId.
  r.year = shell::SelectedYear;
  r.company = dispatch::companyBlock();
  r.stateId = shell::employerBlock().stateId.trimmed();
}

void employer(FormFields& f, const dispatch::CompanyBlock& company, const QString& stateId) {
  f.text(QStringLiteral("N1"), company.name);
  // Both street lines on the second line, so a company with two keeps its city line on the third.
  f.text(QStringLiteral("N2"), dispatch::streetLines(company));
  f.text(QStringLiteral("N3"), company.cityLine);
  f.text(QStringLiteral("acctid"), stateId);
}

void pair(FormFields& f, const char* line, Currency amount) {
  // Each line has two fields, dollars and cents: for line "3", 1234.50 puts 1,234 in "3D" and 50
  // in "3C".
  f.moneyWithZero(latin(line) + u'D', latin(line) + u'C', amount);
}

// The fields of the return read, or its refusal.
template <class Return>
common::FormRead formRead(const DialogReturn<Return>& read, FormFields (*fieldsOf)(const Return&)) {
  // The refusal text is passed on as it stands, and fieldsOf runs only when there is a return to
  // read.
  if (!read.value) return common::FormRead::refused(read.refusal);
  return common::FormRead::of(fieldsOf(*read.value));
}

}  // namespace

DialogReturn<QuarterReturn> currentQuarterReturn(bool monthly) {
  // peek() gives null when the dialog is not loaded, where get() would supply one that no figures
  // have filled.
  const frmALA1* dialog = base::Form<frmALA1>::peek();
  if (!dialog) return {std::nullopt, kNotGathered};
  QuarterReturn r;
  readMainWindow(r);
  // The flag comes from the caller, not from the dialog, and decides below whether the payments
  // box is read.
  r.monthly = monthly;
  r.quarter = shell::QuarterNumber;
  const shell::PeriodBoxes period = shell::periodBoxes();
  r.from = period.from.trimmed();
  r.to = period.to.trimmed();
  r.finalReturn = dialog->check("Check1")->isChecked();
  r.paidByEft = dialog->check("Check2")->isChecked();
  r.employees = dialog->box("Text1")->text().trimmed();
  const auto amount = [&](const char* box, const char* label) {
    // The caption handed to the reader is the label's own text, so rewording a label in the dialog
    // carries through here.
    return amountOf(*dialog, dialog->box(box), dialog->findChild<QLabel*>(latin(label))->text());
  };
  try {
    r.lines.withheld = amount("Text2", "Label2");
    // The A-6 dialog leaves this box hidden and empty, and an empty box would refuse the whole
    // return. Skipped, the payments stay zero.
    if (!monthly) r.lines.payments = amount("Text3", "Label3");
    r.lines.credit = amount("Text4", "Label4");
    r.lines.penalty = amount("Text5", "Label5");
    r.lines.interest = amount("Text6", "Label6");
    // Both totals are read as shown, not worked out from the lines, so a Total Remitted typed by
    // hand reaches the form.
    r.totalDue = amount("Text7", "Label7");
    r.remitted = amount("Text9", "Label9");
  } catch (const platform::RunError& e) {
    // The first box that fails ends the reading, and the partly filled return is dropped.
    return {std::nullopt, e.description()};
  }
  return {r, {}};
}

DialogReturn<YearReturn> currentYearReturn() {
  const frmALA3* dialog = base::Form<frmALA3>::peek();
  if (!dialog) return {std::nullopt, kNotGathered};
  YearReturn r;
  readMainWindow(r);
  r.employees = dialog->box("Text1")->text().trimmed();
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const auto amount = [&](int box, const QString& caption) {
    return amountOf(*dialog, dialog->monthBox(box), caption);
  };
  try {
    for (int m = 0; m < 12; ++m) {
      // Withheld and payments of a month lie twelve boxes apart: March is boxes 2 and 14. These
      // boxes have no single label to take a caption from, so it is put together from month and
      // column.
      r.withheld[std::size_t(m)] = amount(m, latin(kMonths[m]) + QStringLiteral(" Tax Withheld"));
      r.payments[std::size_t(m)] = amount(m + 12, latin(kMonths[m]) + QStringLiteral(" Payments"));
    }
    // Box 24 is payments and 25 withheld, the order the dialog's constants set.
    r.balance.payments = amount(24, QStringLiteral("Total Payments"));
    r.balance.withheld = amount(25, QStringLiteral("Total Tax Withheld"));
    r.balance.due = amount(26, QStringLiteral("Due"));
    r.balance.overpaid = amount(27, QStringLiteral("Overpaid"));
  } catch (const platform::RunError& e) {
    return {std::nullopt, e.description()};
  }
  return {r, {}};
}

// Any quarter text other than "1", "2" or "3" counts as the fourth. For 2025, "2" gives 07-31-2025
// and "4" gives 01-31-2026.
QString a1DueDate(int year, const QString& quarter) {
  if (quarter == u"1") return QStringLiteral("04-30-%1").arg(year);
  if (quarter == u"2") return QStringLiteral("07-31-%1").arg(year);
  if (quarter == u"3") return QStringLiteral("10-31-%1").arg(year);
  return QStringLiteral("01-31-%1").arg(year + 1);
}

FormFields quarterFields(const QuarterReturn& r) {
  FormFields f;
  if (r.finalReturn) f.mark(QStringLiteral("Final"));
  if (r.paidByEft) f.mark(QStringLiteral("EFT"));
  f.text(QStringLiteral("TotEmployees"), r.employees);
  pair(f, "3", r.lines.withheld);
  // The A-6 writes no "4D" or "4C" at all, rather than a zero.
  if (!r.monthly) pair(f, "4", r.lines.payments);
  pair(f, "5", r.lines.credit);
  pair(f, "6", r.lines.penalty);
  pair(f, "7", r.lines.interest);
  pair(f, "8", r.totalDue);
  pair(f, "9", r.remitted);
  employer(f, r.company, r.stateId);
  f.text(QStringLiteral("period"), r.from + u'-' + r.to);
  if (!r.monthly) f.text(QStringLiteral("duedate"), a1DueDate(r.year, r.quarter));
  return f;
}

FormFields yearFields(const YearReturn& r) {
  static const char* const kTitles[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  FormFields f;
  f.text(QStringLiteral("Year"), QString::number(r.year));
  f.text(QStringLiteral("NoOfEmployees"), r.employees);
  // Due on January 31 after the tax year: 2025 gives 01-31-2026.
  f.text(QStringLiteral("DueDate"), QStringLiteral("01-31-%1").arg(r.year + 1));
  employer(f, r.company, r.stateId);
  for (std::size_t m = 0; m < 12; ++m) {
    // Makes titles such as "JanW" and "JanP". The mixed case is part of the field title, so the
    // upper-case captions used for reading cannot stand in.
    f.text(latin(kTitles[m]) + u'W', dispatch::moneyTextWithZero(r.withheld[m]));
    f.text(latin(kTitles[m]) + u'P', dispatch::moneyTextWithZero(r.payments[m]));
  }
  f.text(QStringLiteral("TotP"), dispatch::moneyTextWithZero(r.balance.payments));
  f.text(QStringLiteral("TotW"), dispatch::moneyTextWithZero(r.balance.withheld));
  // "TotA" takes the amount due and "Total" the overpayment, which the titles do not tell.
  f.text(QStringLiteral("TotA"), dispatch::moneyTextWithZero(r.balance.due));
  f.text(QStringLiteral("Total"), dispatch::moneyTextWithZero(r.balance.overpaid));
  return f;
}

base::BuildResult CreateALA1ViaAcrobat() {
  // The reading is passed as a callback, so the dialog is read when fillAndShow calls it. The
  // false must go with the A-1 template, as it also brings in the payments and due date.
  return common::fillAndShow(QStringLiteral("FilledInA1.pdf"), QStringLiteral("BlankA1.pdf"),
                             [] { return formRead(currentQuarterReturn(false), &quarterFields); });
}

base::BuildResult CreateALA6ViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInA6.pdf"), QStringLiteral("BlankA6.pdf"),
                             [] { return formRead(currentQuarterReturn(true), &quarterFields); });
}

base::BuildResult CreateALA3ViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInA3.pdf"), QStringLiteral("BlankA3.pdf"),
                             [] { return formRead(currentYearReturn(), &yearFields); });
}

}  // namespace states::al
