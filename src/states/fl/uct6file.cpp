#include "states/fl/uct6file.h"

#include "base/address.h"
#include "base/format.h"
#include "efile/icesa.h"
#include "shell/selection.h"
#include "states/common/icesafiles.h"
#include "states/common/uct6frame.h"
#include "states/fl/uct6.h"

#include <array>

namespace states::fl {

namespace {

using base::Currency;
using efile::Field;
using efile::Fit;
using efile::Kind;

constexpr auto kTransmitterFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "00"},
    {"Transmitter EIN", 3, 9, Kind::Numeric, "", Fit::Refuse, false, "EIN"},
    {"Transmitter state ID", 12, 7, Kind::Alpha, "", Fit::Refuse, false, "State ID"},
});

constexpr auto kEmployerFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "01"},
    {"Employer EIN", 3, 9, Kind::Numeric},
    {"State account", 12, 7, Kind::Numeric},
    {"Employer name", 19, 57, Kind::Alpha, "", Fit::Cut, true},
    {"Employer street", 76, 22, Kind::Alpha, "", Fit::Cut, true},
    {"Employer city", 98, 22, Kind::Alpha, "", Fit::Cut, true},
    {"Employer state", 120, 2, Kind::Alpha, "", Fit::Refuse, true, "Employer Name and Address"},
    {"Employer ZIP", 122, 9, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Year", 131, 4, Kind::Numeric},
    {"Quarter", 135, 2, Kind::Numeric},
    {"Gross wages", 137, 15, Kind::Amount},
    {"Excess wages", 152, 11, Kind::Amount},
    {"Taxable wages", 163, 15, Kind::Amount},
    {"Tax due", 178, 11, Kind::Amount},
    {"Penalty", 189, 9, Kind::Amount},
    {"Interest", 198, 9, Kind::Amount},
    {"Total due", 207, 11, Kind::Amount},
    {"Contact name", 218, 27, Kind::Alpha, "", Fit::Cut},
    {"Contact phone", 245, 10, Kind::Numeric, "", Fit::Refuse, false, "Contact Phone"},
    {"Contact e-mail", 255, 50, Kind::Alpha, "", Fit::Refuse, false, "E-Mail Address"},
});

constexpr auto kEmployeeFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "02"},
    {"SSN", 3, 9, Kind::Numeric},
    {"First name", 12, 15, Kind::Alpha, "", Fit::Cut, true},
    {"Middle initial", 27, 1, Kind::Alpha, "", Fit::Refuse, true},
    {"Last name", 28, 20, Kind::Alpha, "", Fit::Cut, true},
    {"Gross wages", 48, 11, Kind::Amount},
    {"Taxable wages", 59, 11, Kind::Amount},
    {"Zeros 70-80", 70, 11, Kind::Literal, "00000000000"},
    {"Zeros 81-91", 81, 11, Kind::Literal, "00000000000"},
    {"Blank 92-93", 92, 2, Kind::Filler},
    {"Zeros 94-104", 94, 11, Kind::Literal, "00000000000"},
});

constexpr auto kMonthsFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "03"},
    {"Employees in month 1", 3, 7, Kind::Numeric},
    {"Employees in month 2", 10, 7, Kind::Numeric},
    {"Employees in month 3", 17, 7, Kind::Numeric},
});

constexpr auto kClosingFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "99"},
    {"Date", 3, 8, Kind::Numeric},
});

// The agency reads a comma or point in the employer's name as a field mark.
QString withoutMarks(QString name) { return name.replace(u',', u' ').replace(u'.', u' '); }

// The ZIP code as the nine characters take it: "32801-1234" as 328011234.
QString zipField(const QString& zip) { return QString(zip).remove(u'-').remove(u' '); }

}  // namespace

const efile::Layout kUct6Transmitter = efile::registered({"00", efile::Form::Fixed, 18, kTransmitterFields});
const efile::Layout kUct6Employer = efile::registered({"01", efile::Form::Fixed, 304, kEmployerFields});
const efile::Layout kUct6Employee = efile::registered({"02", efile::Form::Fixed, 104, kEmployeeFields});
const efile::Layout kUct6Months = efile::registered({"03", efile::Form::Fixed, 23, kMonthsFields});
const efile::Layout kUct6Closing = efile::registered({"99", efile::Form::Fixed, 10, kClosingFields});

Uct6Figures uct6Figures() {
  const common::UiFrame frame = common::currentUiFrame();
  return {.year = shell::SelectedYear,
          .quarter = shell::QuarterNumber,
          .taxDue = frame.taxDue,
          .penalty = frame.penalty.value_or(Currency()),
          .interest = frame.interest.value_or(Currency()),
          .totalDue = frame.totalDue,
          .paidInMonth = frame.paidInMonth,
          .today = QDate::currentDate()};
}

std::optional<QString> uct6EntryRefusal(const common::WageFileEntries& entries) {
  if (std::optional<QString> refusal = common::icesaEntryRefusal(entries)) return refusal;
  if (base::numberDigits(entries.employerStateId, 7).isEmpty()) {
    return QStringLiteral(
        "The State Employer ID of the main window must be the 7 digits of the Florida account number");
  }
  return std::nullopt;
}

efile::FileWriter uct6File(const common::WageFileEntries& entries, const Uct6Figures& f,
                           const QList<common::QuarterWageRow>& rows) {
  if (const std::optional<QString> refusal = totalDueRefusal(f.taxDue, f.penalty, f.interest, f.totalDue))
    throw efile::RecordError(*refusal);
  efile::FileWriter file;
  file.add(kUct6Transmitter,
           {{QStringLiteral("Transmitter EIN"), base::numberDigits(entries.transmitterEin, 9)},
            {QStringLiteral("Transmitter state ID"), entries.transmitterStateId.trimmed()}});
  Currency gross, taxable;
  for (const common::QuarterWageRow& r : rows) {
    gross += r.totalWages;
    taxable += r.taxableWages;
  }
  const common::EmployerAddress& employer = entries.employer;
  file.add(kUct6Employer, {{QStringLiteral("Employer EIN"), base::numberDigits(entries.employerFederalId, 9)},
                           {QStringLiteral("State account"), base::numberDigits(entries.employerStateId, 7)},
                           {QStringLiteral("Employer name"), withoutMarks(employer.name)},
                           {QStringLiteral("Employer street"), employer.street},
                           {QStringLiteral("Employer city"), employer.city},
                           {QStringLiteral("Employer state"), employer.state},
                           {QStringLiteral("Employer ZIP"), zipField(employer.zip)},
                           {QStringLiteral("Year"), QString::number(f.year)},
                           {QStringLiteral("Quarter"), u'0' + f.quarter},
                           {QStringLiteral("Gross wages"), gross},
                           {QStringLiteral("Excess wages"), gross - taxable},
                           {QStringLiteral("Taxable wages"), taxable},
                           {QStringLiteral("Tax due"), f.taxDue},
                           {QStringLiteral("Penalty"), f.penalty},
                           {QStringLiteral("Interest"), f.interest},
                           {QStringLiteral("Total due"), f.totalDue},
                           {QStringLiteral("Contact name"), entries.contactName},
                           {QStringLiteral("Contact phone"), base::phoneDigits(entries.contactPhone)},
                           {QStringLiteral("Contact e-mail"), entries.email}});
  for (const common::QuarterWageRow& r : rows) {
    file.addFor(common::employeeName(r), kUct6Employee,
                {{QStringLiteral("SSN"), common::ssnDigits(r)},
                 {QStringLiteral("First name"), r.firstName.trimmed()},
                 {QStringLiteral("Middle initial"), efile::icesa::middleInitial(r.middle)},
                 {QStringLiteral("Last name"), r.lastName.trimmed()},
                 {QStringLiteral("Gross wages"), r.totalWages},
                 {QStringLiteral("Taxable wages"), r.taxableWages}});
  }
  file.add(kUct6Months, {{QStringLiteral("Employees in month 1"), QString::number(f.paidInMonth[0])},
                         {QStringLiteral("Employees in month 2"), QString::number(f.paidInMonth[1])},
                         {QStringLiteral("Employees in month 3"), QString::number(f.paidInMonth[2])}});
  file.add(kUct6Closing, {{QStringLiteral("Date"), f.today.toString(QStringLiteral("yyyyMMdd"))}},
           efile::FileWriter::End::Bare);
  return file;
}

bool CreateFLFile(const QString& path, const common::WageFileEntries& entries, QString* note) {
  return common::runWageFileWriter(
      "CreateFLFile", path, common::kFirstAndLastNames,
      [&](const QList<common::QuarterWageRow>& rows) {
        return uct6File(entries, common::frameFiguresOrRefusal(&uct6Figures), rows);
      },
      note);
}

void registerUct6File() {
  common::WageFileRoute route;
  route.caption = QStringLiteral("Florida RT-6 Upload File");
  route.stateName = QStringLiteral("Florida");
  route.saveTitle = QStringLiteral("Create UCT-6 File");
  route.proposedName = []() -> QString {
    return QStringLiteral("UCT6") + QString::number(shell::SelectedYear).right(2) + u'0' +
           shell::QuarterNumber + QStringLiteral(".txt");
  };
  route.entryRefusal = &uct6EntryRefusal;
  route.entryRecords = [](const common::WageFileEntries& e) {
    (void)uct6File(e, common::frameFiguresOrRefusal(&uct6Figures), {});
  };
  route.write = &CreateFLFile;
  common::registerWageFileRoute(shell::ReportCode::FlUct6, std::move(route));
}

}  // namespace states::fl
