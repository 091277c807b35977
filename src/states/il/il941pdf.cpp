/*
 * Reads the tax year's detail dialog and the main window's selections into one record, picks the
 * template from the year and period, and maps the record to that form's field titles. The reading
 * comes first because the template name depends on it. A failed reading carries its reason along
 * and is reported from the fill callback. The 2014 limit chooses the template family, the way the
 * dialog is read and the field mapping, so the three must stay in step.
 */
#include "states/il/il941pdf.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/framevalues.h"
#include "platform/runerror.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "states/common/formshow.h"
#include "states/il/frmil941.h"
#include "states/il/il941.h"

#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace states::il {

namespace {

using dispatch::FormFields;
using dispatch::latin;

const QString kResult = QStringLiteral("FilledInIL941.pdf");

}  // namespace

// The year is tested first, so before 2014 the period plays no part. After that the whole year
// wins over any quarter: 2019 with quarter "3" gives "BlankIL94116-3.pdf", and the whole year
// gives "BlankIL94116-Yearly.pdf".
QString il941Template(int year, bool wholeYear, const QString& quarter) {
  if (year < kIl941NewFromYear) return QStringLiteral("BlankIL941.pdf");
  const QString family = year == 2014   ? QStringLiteral("BlankIL941-")
                         : year == 2015 ? QStringLiteral("BlankIL94115-")
                                        : QStringLiteral("BlankIL94116-");
  if (wholeYear) return family + QStringLiteral("Yearly.pdf");
  if (quarter == u"1" || quarter == u"2" || quarter == u"3" || quarter == u"4")
    return family + quarter + QStringLiteral(".pdf");
  return {};
}

void periodEnd(FormFields& f, const QString& quarter, int year) {
  const auto set = [&f](const char* month, const char* day) {
    f.text(QStringLiteral("Month"), latin(month));
    f.text(QStringLiteral("Day"), latin(day));
  };
  if (quarter == u"1") {
    set("03", "31");
  } else if (quarter == u"2") {
    set("06", "30");
  } else if (quarter == u"3") {
    set("09", "30");
  } else {
    set("12", "31");
  }
  f.text(QStringLiteral("Year"), QString::number(year));
}

void einBoxes(FormFields& f, const QString& digits) {
  QStringList titles;
  for (int n = 1; n <= 9; ++n) titles << QStringLiteral("FedID%1").arg(n);
  f.characters(titles, digits);
}

// "123456789" gives "12" and "3456789". "FedID1" holds two digits here but a single one in
// einBoxes, so each form needs its own function.
void einParts(FormFields& f, const QString& digits) {
  f.text(QStringLiteral("FedID1"), digits.left(2));
  f.text(QStringLiteral("FedID2"), digits.right(7));
}

FormFields il941Fields(const Il941Return& r) {
  FormFields f;
  einBoxes(f, r.einDigits);
  f.text(QStringLiteral("Name"), r.company.name);
  f.text(QStringLiteral("Street"), dispatch::streetLines(r.company));
  const base::CityLine city = base::splitCityLine(r.company.cityLine);
  f.text(QStringLiteral("City"), city.city);
  f.text(QStringLiteral("State"), city.state);
  f.text(QStringLiteral("Zip"), city.zip);
  // Field numbers start at 1 and list positions at 0, so "Line1" takes lines[0]. The size test
  // lets a shorter list fill fewer fields instead of reading past its end.
  for (int n = 1; n <= 7 && n <= r.lines.size(); ++n)
    f.text(QStringLiteral("Line%1").arg(n), r.lines[n - 1].shown);
  f.text(QStringLiteral("Line9"), r.w2s);
  // The test is on the amount, not the text, so a box showing ".00", "0.00" or nothing leaves the
  // field unset alike.
  if (r.lines.size() >= 8 && r.lines[7].amount != Currency())
    f.text(QStringLiteral("Line8"), r.lines[7].shown);
  periodEnd(f, r.quarter, r.year);
  return f;
}

FormFields il941EarlyFields(const Il941Return& r) {
  FormFields f;
  einParts(f, r.einDigits);
  f.text(QStringLiteral("Name"), r.company.name);
  f.text(QStringLiteral("Address"), dispatch::streetLines(r.company));
  f.text(QStringLiteral("CityStateZip"), r.company.cityLine);
  f.text(QStringLiteral("Title"), r.title);
  f.phone(QStringLiteral("AreaCode"), QStringLiteral("Phone1"), QStringLiteral("Phone2"), r.phone);
  for (int n = 1; n <= 4 && n <= r.lines.size(); ++n)
    f.text(QStringLiteral("Line%1").arg(n), r.lines[n - 1].shown);
  // The fifth entry is the overpayment on this form, held back at zero as the eighth is on the
  // later one.
  if (r.lines.size() >= 5 && r.lines[4].amount != Currency())
    f.text(QStringLiteral("Line5"), r.lines[4].shown);
  if (r.stoppedWithholding) f.mark(QStringLiteral("Check1"));
  periodEnd(f, r.quarter, r.year);
  return f;
}

Il941Read currentIl941() {
  Il941Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.wholeYear = shell::WholeYearPeriod == u"Y";
  r.company = dispatch::companyBlock();
  r.einDigits = dispatch::einDigits(r.company.ein);
  // Checked before the dialog is touched, so a bad employer ID is reported ahead of any bad line.
  if (r.einDigits.isEmpty()) {
    return {std::nullopt,
            QStringLiteral("The Federal Employer ID must have nine digits, such as 12-3456789."),
            QStringLiteral("Invalid Employer ID")};
  }
  QWidget& dialog = *il941Details();
  const dispatch::FrameReader frame(dialog.windowTitle());
  // Takes a box's text once, for printing and for the amount, so the two can't differ. The label's
  // caption goes along to name the box in the error text.
  const auto line = [&](const char* box, const char* label) {
    const QString text = dialog.findChild<QLineEdit*>(latin(box))->text();
    return Il941Line{text, frame.amount(dialog.findChild<QLabel*>(latin(label))->text(), text)};
  };
  // A line that holds no amount leaves through the RunError handler below, and the partly filled
  // record is dropped with it.
  try {
    if (r.year >= kIl941NewFromYear) {
      // Braced lists are evaluated left to right, so the first bad box in this order is the one
      // reported. Positions matter to il941Fields: the overpayment in "Text9" must stay eighth.
      r.lines = {line("Text1", "Label1"), line("Text2", "Label2"), line("Text3", "Label3"),
                 line("Text4", "Label4"), line("Text5", "Label5"), line("Text6", "Label6"),
                 line("Text7", "Label7"), line("Text9", "Label9")};
      r.w2s = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"))->text();
    } else {
      // The cast relies on il941Details giving the early dialog for the same years that reach this
      // branch.
      const auto& early = static_cast<const frmIL941&>(dialog);
      // "Text3" and "Text4" are passed over because the form prints only their sum, so the third
      // entry comes from "Text5".
      r.lines = {line("Text1", "Label1"), line("Text2", "Label2"), line("Text5", "Label5"),
                 line("Text6", "Label6"), line("Text7", "Label7")};
      r.title = early.box("Text8")->text().trimmed();
      r.phone = early.box("MaskEdBox1")->text();
      r.stoppedWithholding = early.check("Check1")->isChecked();
    }
  } catch (const platform::RunError& e) {
    return {std::nullopt, e.description(), QStringLiteral("Invalid data")};
  }
  return {r, {}, {}};
}

base::BuildResult CreateIL941ViaAcrobat() {
  const Il941Read read = currentIl941();
  const QString templateName =
      read.value ? il941Template(read.value->year, read.value->wholeYear, read.value->quarter) : QString();
  // The callback borrows `read` and `templateName` by reference, so it may run only while this
  // call is active.
  return common::fillAndShow(kResult, templateName, [&] {
    if (!read.value) return common::FormRead::refused(read.refusal, read.refusalTitle);
    const Il941Return& r = *read.value;
    // Reached from 2014 on when the period is neither the whole year nor a quarter "1" to "4".
    if (templateName.isEmpty())
      return common::FormRead::refused(QStringLiteral("Choose a quarter, or the whole year, for the IL-941."),
                                       QStringLiteral("IL-941"));
    return common::FormRead::of(r.year >= kIl941NewFromYear ? il941Fields(r) : il941EarlyFields(r));
  });
}

}  // namespace states::il
