/*
 * Fills one of two annual return forms from the company record, chosen by the tax year. Each form
 * has its own table of field titles and value functions, because the same title can stand for
 * different things on the two. The mapping functions combine a table with the check box marks, and
 * the build functions read the current record and pass the mapped fields to the shared page
 * builder. CreateDE7ForYear picks the build, while templateDE7 and resultDE7 give the file names
 * for a year by the same test.
 */
#include "states/ca/de7pdf.h"

#include "dispatch/buildstep.h"
#include "shell/selection.h"
#include "states/common/companyrecord.h"
#include "states/common/fieldformats.h"
#include "states/common/pageforms.h"

namespace states::ca {

using common::buildRecordPage;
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

// The one year with a separate form; the year tests below compare for equality, so 2001 takes the
// 1999 form just as 1999 does.
constexpr int kOwnFormYear = 2000;

using dispatch::FormFields;

const QString kLongDate = QStringLiteral("mm/dd/yyyy");
const QString kShortDate = QStringLiteral("mm/dd/yy");

// Name and address share the single field "5" here, so the federal ID parts follow at "6" to "8".
const RecordField kRows1999[] = {
    {"1", [](const CompanyRecord& r) { return recordDate(r.quarterEnded, kLongDate); }},
    {"2", [](const CompanyRecord& r) { return recordDate(r.dueDate, kLongDate); }},
    {"3", [](const CompanyRecord& r) { return recordDate(r.delinquent, kLongDate); }},
    {"year", [](const CompanyRecord& r) { return r.de7Year; }},
    {"4", [](const CompanyRecord& r) { return r.empAcctNo; }},
    {"5", [](const CompanyRecord& r) { return nameAndAddress(r); }},
    {"6", [](const CompanyRecord& r) { return r.fedId1; }},
    {"7", [](const CompanyRecord& r) { return r.fedId2; }},
    {"8", [](const CompanyRecord& r) { return r.fedId3; }},
};

// The taxes in 12, 14 and 16 go through wideAmount, the wages and the closing amounts through
// plainAmount.
const RecordField kAmounts1999[] = {
    {"9", [](const CompanyRecord& r) { return plainAmount(r.totalWages); }},
    {"10", [](const CompanyRecord& r) { return ratePercent(r.uiRate); }},
    {"11", [](const CompanyRecord& r) { return plainAmount(r.uiWages); }},
    {"12", [](const CompanyRecord& r) { return wideAmount(r.uiAmount); }},
    {"13", [](const CompanyRecord& r) { return ratePercent(r.ettRate); }},
    {"14", [](const CompanyRecord& r) { return wideAmount(r.ettAmount); }},
    {"F1", [](const CompanyRecord& r) { return ratePercent(r.diRate); }},
    {"15", [](const CompanyRecord& r) { return plainAmount(r.diWages); }},
    {"16", [](const CompanyRecord& r) { return wideAmount(r.diAmount); }},
    {"17", [](const CompanyRecord& r) { return plainAmount(r.pitWithheld); }},
    {"18", [](const CompanyRecord& r) { return plainAmount(r.subtotal); }},
    {"19", [](const CompanyRecord& r) { return plainAmount(r.previousPayments); }},
    {"20", [](const CompanyRecord& r) { return plainAmount(r.due); }},
};

// Titles are not interchangeable with the 1999 rows: "6" is an address line here but the first
// federal ID part there. Taxes go through plainAmount on this form, and fields 21 and 22 take the
// record's second pair of DI wages and amount. A new row has to go into the table of the right
// form, or it lands in an unrelated field.
const RecordField kRows2000[] = {
    {"1", [](const CompanyRecord& r) { return recordDate(r.quarterEnded, kShortDate); }},
    {"2", [](const CompanyRecord& r) { return recordDate(r.dueDate, kShortDate); }},
    {"3", [](const CompanyRecord& r) { return recordDate(r.delinquent, kShortDate); }},
    {"4", [](const CompanyRecord& r) { return r.empAcctNo; }},
    {"5", [](const CompanyRecord& r) { return r.companyName; }},
    {"6", [](const CompanyRecord& r) { return r.address1; }},
    {"7", [](const CompanyRecord& r) { return r.address2; }},
    {"8", [](const CompanyRecord& r) { return r.address3; }},
    {"9", [](const CompanyRecord& r) { return r.address4; }},
    {"10", [](const CompanyRecord& r) { return r.fedId1; }},
    {"11", [](const CompanyRecord& r) { return r.fedId2; }},
    {"12", [](const CompanyRecord& r) { return r.fedId3; }},
    {"13", [](const CompanyRecord& r) { return plainAmount(r.totalWages); }},
    {"14", [](const CompanyRecord& r) { return ratePercent(r.uiRate); }},
    {"15", [](const CompanyRecord& r) { return plainAmount(r.uiWages); }},
    {"16", [](const CompanyRecord& r) { return plainAmount(r.uiAmount); }},
    {"17", [](const CompanyRecord& r) { return ratePercent(r.ettRate); }},
    {"18", [](const CompanyRecord& r) { return plainAmount(r.ettAmount); }},
    {"19", [](const CompanyRecord& r) { return plainAmount(r.diWages); }},
    {"20", [](const CompanyRecord& r) { return plainAmount(r.diAmount); }},
    {"21", [](const CompanyRecord& r) { return plainAmount(r.diWages2); }},
    {"22", [](const CompanyRecord& r) { return plainAmount(r.diAmount2); }},
    {"23", [](const CompanyRecord& r) { return plainAmount(r.pitWithheld); }},
    {"24", [](const CompanyRecord& r) { return plainAmount(r.subtotal); }},
    {"25", [](const CompanyRecord& r) { return plainAmount(r.previousPayments); }},
    {"26", [](const CompanyRecord& r) { return plainAmount(r.due); }},
};

// A check box is written only when the record marks it; otherwise the template's state stays.
void marks(FormFields& f, const CompanyRecord& r) {
  // Only a capital "X" counts; the two boxes are independent and can both be marked.
  if (r.noPayroll == u"X") f.mark(QStringLiteral("Check Box A"));
  if (r.finalReport == u"X") f.mark(QStringLiteral("Check Box B"));
}

}  // namespace

// CreateDE7ViaAcrobat and CreateDE7ViaAcrobat2000 spell these names out themselves, so a renamed
// template has to be changed there too.
QString templateDE7(int year) {
  return year == kOwnFormYear ? QStringLiteral("BlankDE72000.pdf") : QStringLiteral("BlankDE71999.pdf");
}

// Must give the name under which the year's build saves its file, or a caller asking here would
// look for another one.
QString resultDE7(int year) {
  return year == kOwnFormYear ? QStringLiteral("FilledInDE72000.pdf") : QStringLiteral("FilledInDE71999.pdf");
}

// The heading rows, the marks and the amounts are written in that order, all from the one record
// passed in.
FormFields fieldsDE7(const CompanyRecord& r) {
  FormFields f;
  writeRecordFields(f, r, kRows1999);
  marks(f, r);
  writeRecordFields(f, r, kAmounts1999);
  return f;
}

// One table holds both heading and amounts here, so the marks come last.
FormFields fieldsDE72000(const CompanyRecord& r) {
  FormFields f;
  writeRecordFields(f, r, kRows2000);
  marks(f, r);
  return f;
}

// Reading the record and mapping it happen inside the guard, so an error raised there is treated
// like a failing build step. It does not look at the selected year; the caller must have chosen
// the form.
base::BuildResult CreateDE7ViaAcrobat() {
  return dispatch::guardedSteps([] {
    buildRecordPage(QStringLiteral("FilledInDE71999.pdf"), QStringLiteral("BlankDE71999.pdf"),
                    fieldsDE7(currentCompanyRecord()));
  });
}

// Differs from the build above in the file names and the mapping; template and mapping have to
// change together, since the field titles belong to one form.
base::BuildResult CreateDE7ViaAcrobat2000() {
  return dispatch::guardedSteps([] {
    buildRecordPage(QStringLiteral("FilledInDE72000.pdf"), QStringLiteral("BlankDE72000.pdf"),
                    fieldsDE72000(currentCompanyRecord()));
  });
}

// Reads the selected year at the moment of the call, so the year must be set before the company
// record is written.
base::BuildResult CreateDE7ForYear() {
  return shell::SelectedYear == kOwnFormYear ? CreateDE7ViaAcrobat2000() : CreateDE7ViaAcrobat();
}

}  // namespace states::ca
