/*
 * Maps the company record to the fields of a one-page annual return and has the page built. Two
 * tables pair a field title with a function of the record, and fieldsDE3HW writes them around the
 * no-payroll mark. CreateDE3HWViaAcrobat reads the current record, passes it through that mapping
 * and gives the result to the shared page builder, so a change to the form's content belongs in
 * the tables.
 */
#include "states/ca/de3hwpdf.h"

#include "dispatch/buildstep.h"
#include "states/common/companyrecord.h"
#include "states/common/fieldformats.h"
#include "states/common/pageforms.h"
namespace states::ca {

using common::CompanyRecord;
using common::currentCompanyRecord;
using common::nameAndAddress;
using common::plainAmount;
using common::ratePercent;
using common::recordDate;
using common::RecordField;
using common::wideAmount;
using common::writeRecordFields;

namespace {

const QString kDate = QStringLiteral("mm/dd/yyyy");

// The year and the account number go in just as the record holds them, without trimming or
// formatting.
const RecordField kHeading[] = {
    {"1", [](const CompanyRecord& r) { return recordDate(r.quarterEnded, kDate); }},
    {"2", [](const CompanyRecord& r) { return recordDate(r.dueDate, kDate); }},
    {"3", [](const CompanyRecord& r) { return recordDate(r.delinquent, kDate); }},
    {"4", [](const CompanyRecord& r) { return r.de7Year; }},
    {"6", [](const CompanyRecord& r) { return r.empAcctNo; }},
    {"5", [](const CompanyRecord& r) { return nameAndAddress(r); }},
};

// Each row carries its own title, so the order need not be numerical: 14 stands before 13. The
// three taxes (15, 18, 21) go through wideAmount, the rates through ratePercent and the other
// amounts through plainAmount.
const RecordField kAmounts[] = {
    {"12", [](const CompanyRecord& r) { return plainAmount(r.totalWages); }},
    {"14", [](const CompanyRecord& r) { return ratePercent(r.uiRate); }},
    {"13", [](const CompanyRecord& r) { return plainAmount(r.uiWages); }},
    {"15", [](const CompanyRecord& r) { return wideAmount(r.uiAmount); }},
    // The training tax is charged on the UI wages.
    {"16", [](const CompanyRecord& r) { return plainAmount(r.uiWages); }},
    {"17", [](const CompanyRecord& r) { return ratePercent(r.ettRate); }},
    {"18", [](const CompanyRecord& r) { return wideAmount(r.ettAmount); }},
    {"20", [](const CompanyRecord& r) { return ratePercent(r.diRate); }},
    {"19", [](const CompanyRecord& r) { return plainAmount(r.diWages); }},
    {"21", [](const CompanyRecord& r) { return wideAmount(r.diAmount); }},
    {"22", [](const CompanyRecord& r) { return plainAmount(r.pitWithheld); }},
    {"23", [](const CompanyRecord& r) { return plainAmount(r.subtotal); }},
    {"24", [](const CompanyRecord& r) { return plainAmount(r.previousPayments); }},
    {"25", [](const CompanyRecord& r) { return plainAmount(r.due); }},
};

}  // namespace

dispatch::FormFields fieldsDE3HW(const CompanyRecord& r) {
  dispatch::FormFields f;
  writeRecordFields(f, r, kHeading);
  // The comparison is exact: a lower-case "x" or an empty value leaves the field unwritten.
  if (r.noPayroll == u"X") f.mark(QStringLiteral("7"));
  writeRecordFields(f, r, kAmounts);
  return f;
}

base::BuildResult CreateDE3HWViaAcrobat() {
  // The record is read inside the guarded step, so an error raised while reading counts as a
  // failure of this build as well.
  return dispatch::guardedSteps([] {
    common::buildRecordPage(QStringLiteral("FilledInDE3HW.pdf"), QStringLiteral("BlankDE3HW.pdf"),
                            fieldsDE3HW(currentCompanyRecord()));
  });
}

}  // namespace states::ca
