/*
 * Gathers the values of the DE 166 transmittal and shows them filled into its blank form.
 * currentTransmittal166 takes a snapshot from the dialog's boxes, the main window and the payroll
 * totals, and fieldsDE166 maps it to form fields using nothing but that snapshot. The wage file
 * must be written first, since the record count is the one its writer left behind.
 */
#include "states/ca/de166pdf.h"

#include "base/boxes.h"
#include "base/format.h"
#include "payroll/totals.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "states/ca/castate.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"

namespace states::ca {

namespace {

const QString kAmountPattern = QStringLiteral("###,###,###.00");

// An empty part still leaves its line, so the result has three lines whatever is missing.
QString lines(const QString& first, const QString& second, const QString& third) {
  return first.trimmed() + u"\r\n" + second.trimmed() + u"\r\n" + third.trimmed();
}

}  // namespace

Transmittal166 currentTransmittal166(const QWidget& frmDE6Mag) {
  const QHash<QString, QString> boxes = base::boxTextsOf(frmDE6Mag);
  // A name that matches no box gives an empty text, not an error, so a renamed control would
  // silently print as a blank.
  const auto box = [&](const char* name) { return boxes.value(QString::fromLatin1(name)); };
  Transmittal166 t;
  t.quarter = shell::QuarterNumber;
  t.year = shell::SelectedYear;
  t.employerName = box("Text1");
  t.firmName = box("Text6");
  t.firmStreet = box("Text7");
  t.firmCity = box("Text8");
  t.contactName = box("Text9");
  t.contactStreet = box("Text10");
  t.contactCity = box("Text11");
  t.contactPhone = box("Text12");
  const shell::EmployerBlock employer = shell::employerBlock();
  t.stateId = employer.stateId;
  t.federalId = employer.federalId;
  t.subjectWages = payroll::SumGrossWages;
  t.pitWages = payroll::SumAdjGrossWages;
  t.pitWithheld = payroll::SumPitWithheld;
  t.wageRecordCount = WageRecordCount;
  return t;
}

// Whatever is not "1", "2" or "3" becomes "04", an empty text included.
QString quarterCode166(const QString& quarter) {
  if (quarter == u"1") return QStringLiteral("01");
  if (quarter == u"2") return QStringLiteral("02");
  if (quarter == u"3") return QStringLiteral("03");
  return QStringLiteral("04");
}

// The field names must match the template's to the letter, mixed capitals included.
dispatch::FormFields fieldsDE166(const Transmittal166& t) {
  dispatch::FormFields f;
  f.text(QStringLiteral("1"), lines(t.firmName, t.firmStreet, t.firmCity));
  f.text(QStringLiteral("23"), lines(t.contactName, t.contactStreet, t.contactCity));
  f.phone(QStringLiteral("phone"), QStringLiteral("phone22"), t.contactPhone);
  f.mark(QStringLiteral("check6"));
  f.text(QStringLiteral("3"), quarterCode166(t.quarter));
  f.text(QStringLiteral("4"), QString::number(t.year));
  f.text(QStringLiteral("5"), QStringLiteral("1"));
  f.text(QStringLiteral("employers name"), t.employerName.trimmed());
  f.text(QStringLiteral("state id number"), t.stateId.trimmed());
  f.text(QStringLiteral("Federal ID Number"), t.federalId.trimmed());
  // A zero amount prints as ".00", while the count below has no fixed digit in its pattern: 12345
  // prints as "12,345" and 0 as nothing.
  f.text(QStringLiteral("subject wages"), base::formatPattern(t.subjectWages, kAmountPattern));
  f.text(QStringLiteral("PIT wages"), base::formatPattern(t.pitWages, kAmountPattern));
  f.text(QStringLiteral("PIT withheld"), base::formatPattern(t.pitWithheld, kAmountPattern));
  f.text(QStringLiteral("number of employees"),
         base::formatPattern(double(t.wageRecordCount), QStringLiteral("###,###,###")));
  return f;
}

// The snapshot is taken inside the function given to fillAndShow, so the boxes are read when that
// function runs.
base::BuildResult CreateDE166ViaAcrobat(const QWidget& frmDE6Mag) {
  return common::fillAndShow(QStringLiteral("FilledInDE166.pdf"), QStringLiteral("BlankDE166.pdf"), [&] {
    return common::FormRead::of(fieldsDE166(currentTransmittal166(frmDE6Mag)));
  });
}

}  // namespace states::ca
