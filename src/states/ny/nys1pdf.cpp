/*
 * Gathers what the NYS-1 prints into one plain struct, then turns that struct into titled PDF
 * fields. currentNys1Return reads the dialog, the main window, the settings and the clock;
 * fieldsNYS1 works from the struct alone, so the same struct gives the same fields.
 * CreateNYS1ViaAcrobat chains the two and hands the result to the shared fill-and-show step.
 */
#include "states/ny/nys1pdf.h"

#include "base/address.h"
#include "base/format.h"
#include "base/forms.h"
#include "shell/pdfshow.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/ny/nys1details.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace states::ny {

Nys1Return currentNys1Return() {
  Nys1Return r;
  const shell::EmployerBlock block = shell::employerBlock();
  r.withholdingId = block.federalId;
  r.employerName = block.name;
  if (const frmNYS1* f = base::Form<frmNYS1>::peek()) {
    r.lastPayroll = f->box("Text79")->text();
    r.finalDate = f->box("Text80")->text();
    r.additionalPayment = f->additionalPayment()->isChecked();
    // The order matters: position i becomes line i + 1, both in the field titles of fieldsNYS1 and
    // in the box that nys1Lines names when a text is no amount.
    const char* const boxes[] = {"Text81", "Text82", "Text83", "Text84", "Text85", "Text86"};
    std::array<QString, 6> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = f->box(boxes[i])->text();
    r.lines = nys1Lines(lines);
    r.taxpayerName = f->box("Text87")->text();
    r.taxpayerPhone = f->box("Text88")->text();
  }
  r.preparerName = shell::PreparerName;
  r.preparerAddress = shell::PreparerAddressLine;
  r.preparerEin = shell::PreparerEin;
  r.payrollServiceName = shell::PayrollServiceName;
  r.payrollServiceEin = shell::PayrollServiceEin;
  r.preparerPhone = shell::PreparerPhone;
  r.preparerSelfEmployed = shell::PreparerSelfEmployed;
  r.preparerSsn = shell::PreparerSsn;
  r.today = QDate::currentDate();
  return r;
}

dispatch::FormFields fieldsNYS1(const Nys1Return& r) {
  dispatch::FormFields f;
  const auto text = [&f](const char* title, const QString& value) {
    f.text(QString::fromLatin1(title), value);
  };
  text("withholding id number 1a", r.withholdingId.trimmed());
  text("employers  legal name a", r.employerName.trimmed());
  text("line aa", r.lastPayroll.trimmed());
  if (!r.finalDate.trimmed().isEmpty()) text("line ba", r.finalDate.trimmed());
  if (r.additionalPayment) f.mark(QStringLiteral("line ca"));
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    const QString line = QStringLiteral("line %1 ").arg(i + 1);
    f.amount(line + QStringLiteral("dollars a"), line + QStringLiteral("cents a"),
             base::formatPattern(r.lines[i], QStringLiteral("###########0.00")));
  }
  text("taxpayers name a", r.taxpayerName.trimmed());
  text("date1 a", base::formatDate(r.today, QStringLiteral("mm-dd-yy")));
  f.phone(QStringLiteral("area code a"), QStringLiteral("telephone number 1 a"), r.taxpayerPhone);
  // The fields below belong to the preparer block, the payroll service and the second date
  // included. A field that must print without a preparer's name has to be added above this return.
  if (r.preparerName.trimmed().isEmpty()) return f;
  text("preparers firm name", r.preparerName);
  text("preparers address", r.preparerAddress);
  text("preparers ein", r.preparerEin);
  text("payroll services name", r.payrollServiceName);
  text("payroll services ein", r.payrollServiceEin);
  f.phone(QStringLiteral("telephone number 2"), r.preparerPhone, base::PhoneStyle::Dashed);
  if (r.preparerSelfEmployed == u"Y") f.mark(QStringLiteral("check if self employed"));
  text("date2", base::formatDate(r.today, QStringLiteral("mm/dd/yy")));
  if (!r.preparerSsn.trimmed().isEmpty()) text("preparers ssn or ptin", r.preparerSsn.trimmed());
  return f;
}

base::BuildResult CreateNYS1ViaAcrobat() {
  // The gathering sits inside the callback, so the dialog is read when fillAndShow asks for the
  // fields and not before the call.
  return common::fillAndShow(QStringLiteral("FilledInNYS1.pdf"), QStringLiteral("BlankNYS1.pdf"),
                             [] { return common::FormRead::of(fieldsNYS1(currentNys1Return())); });
}

}  // namespace states::ny
