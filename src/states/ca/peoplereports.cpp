/*
 * Fills two paged PDF forms about people, one for new hires and one for contractors. For each, a
 * current...Header() function collects the employer's values, a second function turns them into
 * numbered fields, and a ...People() function turns table rows into lists of slot values;
 * buildSlotPages() then receives both. personValues() supplies the part of a slot that the two
 * forms share, and each form appends its own values after it. Identifying numbers are checked
 * while the fields are made, so a bad one stops the run before any page is built.
 * registerPeopleReports() ties the builders and the opening of their files to the report codes.
 */
#include "states/ca/peoplereports.h"

#include "base/dates.h"
#include "base/format.h"
#include "dispatch/buildstep.h"
#include "platform/runerror.h"
#include "quickbooks/company.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/addressfields.h"
#include "states/common/fieldformats.h"
#include "states/common/slotpages.h"

namespace states::ca {

using common::buildSlotPages;
using common::CityFields;
using common::cityFields;
using common::shortDate;
using common::SlotForm;
using common::SlotValues;
using common::splitStreetLine;
using common::StreetLine;

namespace {

// An identifying number as its digits; a wrong count stops the report with a message naming it.
QString digitsOrRefuse(const QString& number, int count, const QString& what) {
  // An empty result stands for a wrong count. With a count of 8, "123-4567-8" gives "12345678",
  // while a number of seven digits throws.
  const QString digits = dispatch::numberDigits(number, count);
  if (digits.isEmpty()) {
    // The three texts go into one arg() call, which replaces all markers in a single pass, so a
    // "%3" typed inside the number is shown as it is.
    throw platform::RunError(platform::errnum::kTypeMismatch,
                             QStringLiteral("The %1 \"%2\" must have %3 digits.")
                                 .arg(what, number.trimmed(), QString::number(count)));
  }
  return digits;
}

// A person's taxpayer number: nothing when the row holds none (the form's box stays empty for the
// preparer to fill in), else its nine digits.
std::optional<QString> taxpayerDigits(const PersonRow& p) {
  // This is a present but empty value, not std::nullopt, which personValues() uses for a missing
  // middle initial.
  if (p.taxpayerNumber.trimmed().isEmpty()) return QString();
  // simplified() closes the gap that an empty first name would leave in the message.
  return digitsOrRefuse(p.taxpayerNumber, 9,
                        QStringLiteral("taxpayer number of %1 %2").arg(p.firstName, p.lastName).simplified());
}

// The first name, middle initial, last name, taxpayer number and address of a slot.
SlotValues personValues(const PersonRow& p) {
  // The order is the contract with the template: ten values, to which the DE-34 adds one and the
  // DE-542 four. A value inserted or dropped here shifts those behind it in both forms.
  const StreetLine street = splitStreetLine(p.address2);
  const CityFields city = cityFields(p.address3, p.address4);
  SlotValues v;
  v << p.firstName;
  // A missing initial still takes its place in the list, so the last name stays third.
  v << (p.middle > QString() ? std::optional<common::SlotValue>(dispatch::formInitial(p.middle))
                             : std::nullopt);
  v << p.lastName << taxpayerDigits(p);
  v << street.number << street.name << city.secondLine << city.city << city.state << city.zip;
  return v;
}

// Six digits without separators: 5 March 2024 becomes "030524".
QString todayText(const QDate& today) { return base::formatDate(today, QStringLiteral("mmddyy")); }

// A view-time step of a report whose file was built with the company record: opening it.
void openFilled(const QString& name) { shell::OpenFilledPDF(name); }

}  // namespace

// ---- DE-34 --------------------------------------------------------------------------------------

De34Header currentDe34Header() {
  De34Header h;
  h.today = QDate::currentDate();
  const shell::EmployerBlock employer = shell::employerBlock();
  h.account = employer.stateId.trimmed();
  h.branch = shell::De34Branch.trimmed();
  h.ein = employer.federalId.trimmed();
  h.name = employer.name.trimmed();
  h.contact = shell::De34Contact.trimmed();
  h.phone = shell::De34Phone.trimmed();
  // Kept untrimmed here; de34Header() trims the lines when it joins them.
  h.addressLines[0] = employer.address1;
  h.addressLines[1] = employer.address2;
  h.addressLines[2] = employer.address3;
  h.addressLines[3] = employer.address4;
  return h;
}

dispatch::FormFields de34Header(const De34Header& h) {
  dispatch::FormFields f;
  f.text(QStringLiteral("1"), todayText(h.today));
  // Throws on a wrong digit count, so an employer without a valid account number gets no form at
  // all. The same holds for field "4".
  f.text(QStringLiteral("2"), digitsOrRefuse(h.account, 8, QStringLiteral("State Employer Account Number")));
  f.text(QStringLiteral("3"), h.branch);
  f.text(QStringLiteral("4"), digitsOrRefuse(h.ein, 9, QStringLiteral("Federal Employer ID")));
  f.text(QStringLiteral("5"), h.name);
  f.text(QStringLiteral("6"), h.contact);
  f.phone(QStringLiteral("7"), h.phone, base::PhoneStyle::Dashed);
  QString address;
  // Each line adds a blank after it, even an empty one: "A", "", "B", "" gives "A", two blanks,
  // "B" and two blanks.
  for (const QString& line : h.addressLines) address += line.trimmed() + u' ';
  f.text(QStringLiteral("8"), address);
  return f;
}

// Works in two passes. The hires are picked first, so that the number check covers all of them
// together and a faulty number on a row outside the period does not stop the report.
QList<SlotValues> de34People(const QList<PersonRow>& rows, const QDate& from, const QDate& to,
                             const common::CompanyNumbers& company) {
  QList<PersonRow> hires;
  for (const PersonRow& p : rows) {
    if (p.hiredWithin(from, to)) hires << p;
  }
  // A hire without a number keeps the box empty for the preparer; a number given must be fileable.
  QList<common::SsnHolder> listed;
  for (const PersonRow& p : hires) {
    if (!p.taxpayerNumber.trimmed().isEmpty()) listed.append({p.taxpayerNumber, p.firstName, p.lastName, {}});
  }
  // Runs before any slot is made; personValues() then applies its own nine-digit rule to the
  // numbers that passed.
  common::refuseUnfileableNumbers(listed, company, common::kPrintedFirstAndLastNames);
  QList<SlotValues> people;
  for (const PersonRow& p : hires) {
    SlotValues v = personValues(p);
    v << shortDate(p.hired);
    people << v;
  }
  return people;
}

base::BuildResult CreateDE34ViaAcrobat() {
  return dispatch::guardedSteps([&] {
    const common::HirePeriod period = common::hirePeriod();
    // Six people fit a page. The 8 is also the highest field title de34Header() writes, as 13 is
    // for the DE-542 below, so a changed header has to be compared with it.
    const SlotForm form{QStringLiteral("BlankDE34.pdf"), QStringLiteral("FilledInDE34.pdf"), 6, 8, QString()};
    // Header and people are both complete before buildSlotPages() is entered, so a refusal in
    // either comes before any page work.
    buildSlotPages(
        form, de34Header(currentDe34Header()),
        de34People(employeeRows(), period.from, period.to, common::readCompanyNumbers(shell::WorkDb)));
  });
}

// ---- DE-542 -------------------------------------------------------------------------------------

De542Header currentDe542Header() {
  De542Header h;
  h.today = QDate::currentDate();
  const shell::EmployerBlock employer = shell::employerBlock();
  h.ein = employer.federalId.trimmed();
  h.account = employer.stateId.trimmed();
  h.name = employer.name.trimmed();
  h.street = dispatch::streetLines(dispatch::companyBlock());
  h.preparerName = shell::PreparerName;
  h.preparerPhone = shell::PreparerPhone;
  // The company record may be absent, or present without an address; city, state and ZIP code then
  // stay empty and the form is still built.
  if (quickbooks::QbCompanyRet && quickbooks::QbCompanyRet->address) {
    const platform::qbsdk::AddressRet& a = *quickbooks::QbCompanyRet->address;
    h.city = a.city.getValue();
    h.state = a.state.getValue();
    // Keeps the five-digit part: "12345-6789" becomes "12345".
    h.zip = a.postalCode.getValue().left(5);
  }
  return h;
}

dispatch::FormFields de542Header(const De542Header& h) {
  dispatch::FormFields f;
  f.text(QStringLiteral("1"), todayText(h.today));
  // The numbers sit the other way round from the DE-34: here the employer ID comes first, under
  // "2", and the state account follows under "3".
  f.text(QStringLiteral("2"), digitsOrRefuse(h.ein, 9, QStringLiteral("Federal Employer ID")));
  f.text(QStringLiteral("3"), digitsOrRefuse(h.account, 8, QStringLiteral("State Employer Account Number")));
  f.text(QStringLiteral("6"), h.name);
  f.text(QStringLiteral("7"), h.preparerName);
  f.text(QStringLiteral("8"), h.street);
  // One phone number fills two fields, "9" and "10", which is why the city starts at "11".
  f.phone(QStringLiteral("9"), QStringLiteral("10"), h.preparerPhone);
  f.text(QStringLiteral("11"), h.city);
  f.text(QStringLiteral("12"), h.state);
  f.text(QStringLiteral("13"), h.zip);
  return f;
}

// Takes the rows as they come, with no period filter. After the ten shared values come start date,
// amount, end date and the ongoing mark, in that order.
QList<SlotValues> de542People(const QList<PersonRow>& rows) {
  QList<SlotValues> people;
  for (const PersonRow& p : rows) {
    SlotValues v = personValues(p);
    v << shortDate(p.contractStart);
    const base::Currency amount = p.contractAmount;
    // Zero and negative amounts write no value; 12500 is written as "12,500.00".
    v << (amount > base::Currency()
              ? std::optional<QString>(base::formatPattern(amount, QStringLiteral("###,###,###.00")))
              : std::nullopt);
    v << shortDate(p.contractEnd);
    // Only an exact capital "Y" sets the mark.
    v << (p.onGoing == u"Y" ? std::optional<QString>(QStringLiteral("X")) : std::nullopt);
    people << v;
  }
  return people;
}

base::BuildResult CreateDE542Report() {
  return dispatch::guardedSteps([&] {
    const SlotForm form{QStringLiteral("BlankDE542.pdf"), QStringLiteral("FilledInDE542.pdf"), 3, 13,
                        QString()};
    buildSlotPages(form, de542Header(currentDe542Header()), de542People(employeeRows()));
  });
}

void registerPeopleReports() {
  using shell::ReportCode;
  using shell::ReportHook;
  // The file name opened in each FormOutput step repeats the output name in that builder's
  // SlotForm; change the two together.
  shell::registerReportBuild(ReportCode::CaDe34, ReportHook::CompanyDataBuilder, &CreateDE34ViaAcrobat);
  shell::registerReportHook(ReportCode::CaDe34, ReportHook::FormOutput,
                            [] { openFilled(QStringLiteral("FilledInDE34.pdf")); });
  shell::registerReportBuild(ReportCode::CaDe542, ReportHook::CompanyDataBuilder, &CreateDE542Report);
  shell::registerReportHook(ReportCode::CaDe542, ReportHook::FormOutput,
                            [] { openFilled(QStringLiteral("FilledInDE542.pdf")); });
}

}  // namespace states::ca
