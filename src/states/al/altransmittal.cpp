/*
 * Fills the Alabama transmittal in two steps: one gathers the values from the wage-file dialog,
 * the main window and the last file's count and total, the other turns them into form fields. The
 * wage file has to be written first, since the count and total are what that run left behind.
 */
#include "states/al/altransmittal.h"

#include "base/format.h"
#include "base/forms.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "states/common/formshow.h"
#include "states/common/frmalmag.h"
#include "states/common/pageforms.h"
#include "states/common/wagefilestate.h"

#include <QtWidgets/QLineEdit>

namespace states::al {

AlTransmittal currentAlTransmittal() {
  AlTransmittal t;
  // Peeks, so the dialog is not created just to be read. When it is not loaded, the transmitter,
  // contact and employer name stay empty while the values below are still filled.
  if (const common::frmALMag* dialog = base::Form<common::frmALMag>::peek()) {
    const auto box = [dialog](const char* name) { return dialog->box(name)->text(); };
    t.transmitterName = box("Text6");
    t.transmitterStreet = box("Text7");
    t.transmitterCity = box("Text8");
    t.transmitterState = box("Text11");
    t.transmitterZip = box("Text12");
    t.contactPhone = box("Text14");
    t.transmitterEin = box("Text13");
    t.transmitterStateId = box("Text10");
    t.contactName = box("Text9");
    t.employerName = box("Text1");
  }
  t.stateAccount = shell::employerBlock().stateId;
  t.year = shell::SelectedYear;
  t.quarter = shell::QuarterNumber;
  t.records = common::WageRecordCount;
  t.wages = common::WageRecordTotal;
  return t;
}

dispatch::FormFields fieldsALTransmittal(const AlTransmittal& t) {
  // A 32-bit count fits a double exactly, so the conversion loses nothing.
  const QString count = base::formatPattern(double(t.records), QStringLiteral("###,##0"));
  const QString wages = base::formatPattern(t.wages, QStringLiteral("###,###,###.00"));
  // December is the starting value, so a quarter other than 1 to 3 ends the year. Quarter 2 of
  // 2025 gives 06/30/2025.
  QString quarterEnd = QStringLiteral("12/31/");
  if (t.quarter == u"1") quarterEnd = QStringLiteral("03/31/");
  if (t.quarter == u"2") quarterEnd = QStringLiteral("06/30/");
  if (t.quarter == u"3") quarterEnd = QStringLiteral("09/30/");
  dispatch::FormFields f;
  const auto text = [&f](const char* title, const QString& value) {
    f.text(QString::fromLatin1(title), value.trimmed());
  };
  text("TName", t.transmitterName);
  text("TAddress", t.transmitterStreet);
  text("TCity", t.transmitterCity);
  text("TState", t.transmitterState);
  text("TZip", t.transmitterZip);
  f.phone(QStringLiteral("TPhone"), t.contactPhone, base::PhoneStyle::Dashed);
  text("TEIN", t.transmitterEin);
  text("TSID", t.transmitterStateId);
  text("TContact", t.contactName);
  text("NoOfEmployeeRecords", count);
  text("TotalWages", wages);
  text("QE", quarterEnd + QString::number(t.year));
  text("EName", t.employerName);
  text("EID", t.stateAccount);
  // The file holds one employer, so its count and wages repeat the transmitter's totals.
  text("EEmp", count);
  text("EGrossWages", wages);
  return f;
}

base::BuildResult CreateALTransmittalViaAcrobat() {
  return common::fillAndShow(
      QStringLiteral("FilledInALTransmittal.pdf"), QStringLiteral("BlankALTransmittal.pdf"),
      [] { return common::FormRead::of(fieldsALTransmittal(currentAlTransmittal())); });
}

}  // namespace states::al
