/*
 * Turns the texts of the open WR-30 dialog into the PDF authorization request. Data runs one way:
 * the boxes are read into a plain struct, the struct becomes titled form fields, and
 * common::fillAndShow is given a callback that does both. The field rules depend on the struct
 * alone, not on the dialog.
 */
#include "states/nj/wr30auth.h"

#include "base/forms.h"
#include "shell/pdfshow.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/nj/frmnjwr30.h"

#include <QtWidgets/QLineEdit>

namespace states::nj {

namespace {

// The street and the city line share one form field, parted by the carriage return: "1 Main St",
// "Trenton", "NJ", "08608" give "1 Main St\rTrenton NJ  08608".
QString addressLines(const common::EmployerAddress& a) {
  return a.street.trimmed() + u'\r' + a.city.trimmed() + u' ' + a.state.trimmed() + QStringLiteral("  ") +
         a.zip.trimmed();
}

}  // namespace

Wr30Authorization currentWr30Authorization() {
  Wr30Authorization a;
  const frmNJWR30* dialog = base::Form<frmNJWR30>::peek();
  if (!dialog) return a;
  // The result is used directly, so each name below must be that of a box in the dialog.
  const auto box = [dialog](const char* name) { return dialog->box(name)->text(); };
  // The five texts go in by position and must follow the member order of EmployerAddress.
  a.employer = {box("Text1"), box("Text2"), box("Text3"), box("Text4"), box("Text5")};
  a.employerEin = box("Text13");
  a.submitter = {box("Text6"), box("Text7"), box("Text8"), box("Text11"), box("Text12")};
  a.submitterEin = box("Text20");
  a.contactName = box("Text9");
  a.contactTitle = box("Text21");
  a.contactAddress = box("Text15");
  a.contactPhone = box("Text14");
  a.contactFax = box("Text16");
  return a;
}

dispatch::FormFields fieldsWr30Authorization(const Wr30Authorization& a) {
  dispatch::FormFields f;
  const auto text = [&f](const char* title, const QString& value) {
    f.text(QString::fromLatin1(title), value.trimmed());
  };
  text("fein1", a.employerEin);
  text("compname", a.employer.name);
  f.text(QStringLiteral("address1"), addressLines(a.employer));
  if (!a.submitterEin.trimmed().isEmpty()) {
    text("fein2", a.submitterEin);
    text("compname2", a.submitter.name);
    f.text(QStringLiteral("address2"), addressLines(a.submitter));
  }
  text("contname1", a.contactName);
  text("contact2", a.contactTitle);
  text("contact3", a.contactAddress);
  f.phone(QStringLiteral("contact4"), a.contactPhone, base::PhoneStyle::Dashed);
  f.phone(QStringLiteral("contact5"), a.contactFax, base::PhoneStyle::Dashed);
  f.mark(QStringLiteral("media1"));
  return f;
}

base::BuildResult CreateWR30AuthViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInWR30Auth.pdf"), QStringLiteral("BlankWR30Auth.pdf"), [] {
    return common::FormRead::of(fieldsWr30Authorization(currentWr30Authorization()));
  });
}

}  // namespace states::nj
