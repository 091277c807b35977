/*
 * Fills the Illinois new-hire form from the main window's employer block, the company address of
 * the last gathering and the employee rows. CreateILNewHireReport drives it in one guarded run:
 * the old result is removed, the period is read, and the header fields and one list of slot values
 * per hire go to the shared page builder. People are filtered first and their numbers checked as a
 * group before a slot is filled, so a refusal comes before the pages are begun.
 */
#include "states/il/newhirepdf.h"

#include "dispatch/buildstep.h"
#include "quickbooks/company.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/addressfields.h"
#include "states/common/pageforms.h"

#include <QtCore/QFile>

namespace states::il {

using common::SlotValues;

// The company record and its address are both tested before use: without either, the five address
// fields stay empty and the report still carries the ID and name.
NewHireEmployer currentNewHireEmployer() {
  NewHireEmployer e;
  const shell::EmployerBlock employer = shell::employerBlock();
  e.ein = employer.federalId.trimmed();
  e.name = employer.name.trimmed();
  if (quickbooks::QbCompanyRet && quickbooks::QbCompanyRet->address) {
    const platform::qbsdk::AddressRet& a = *quickbooks::QbCompanyRet->address;
    e.street1 = a.addr1.getValue();
    e.street2 = a.addr2.getValue();
    e.city = a.city.getValue();
    e.state = a.state.getValue();
    e.postalCode = a.postalCode.getValue();
  }
  return e;
}

// The ID is cut by position: "12-3456789" gives "12" and "3456789", the hyphen falling between the
// two cuts.
dispatch::FormFields newHireHeader(const NewHireEmployer& e) {
  dispatch::FormFields f;
  f.text(QStringLiteral("1"), e.ein.left(2));
  f.text(QStringLiteral("2"), e.ein.right(7));
  f.text(QStringLiteral("3"), e.name);
  f.text(QStringLiteral("4"), e.street1);
  f.text(QStringLiteral("5"), e.street2);
  f.text(QStringLiteral("6"), e.city);
  f.text(QStringLiteral("7"), e.state);
  f.text(QStringLiteral("8"), e.postalCode.left(5));
  // A five-digit code has no extension: its last four digits are not one.
  const QString nine = base::numberDigits(e.postalCode, 9);
  // The digits 606011234 give "1234"; an empty result leaves field "9" unwritten.
  if (!nine.isEmpty()) f.text(QStringLiteral("9"), nine.right(4));
  return f;
}

QList<SlotValues> newHirePeople(const QList<common::PersonRow>& rows, const QDate& from, const QDate& to,
                                const common::CompanyNumbers& company) {
  QList<common::PersonRow> hires;
  for (const common::PersonRow& p : rows) {
    if (!p.hiredWithin(from, to)) continue;
    // Illinois takes the reports of its own hires; the employee's address is the one place the
    // employee records tell the state. A hire whose address gives no state is kept, not lost.
    const QString state = common::cityFields(p.address3, p.address4).state.trimmed();
    if (!state.isEmpty() && state.compare(u"IL", Qt::CaseInsensitive) != 0) continue;
    hires << p;
  }
  QList<common::SsnHolder> listed;
  // The check runs over the selected hires, not over `rows`, so the number of an employee who is
  // not on this report cannot stop it.
  for (const common::PersonRow& p : hires) listed.append({p.taxpayerNumber, p.firstName, p.lastName, {}});
  common::refuseUnfileableNumbers(listed, company, common::kPrintedFirstAndLastNames);
  QList<SlotValues> people;
  for (const common::PersonRow& p : hires) {
    const common::CityFields city = common::cityFields(p.address3, p.address4);
    const QDate hired = p.hireDate();
    SlotValues v;
    // Slot values go by position: this order must match the order of the slot's titles, and a
    // value left out would move those after it.
    v << common::printedSsn(p.taxpayerNumber) << hired.toString(u"MM") << hired.toString(u"dd")
      << hired.toString(u"yyyy");
    v << p.firstName;
    // An empty middle name still takes its place as nullopt, so the last name stays the seventh
    // value.
    v << (p.middle.isEmpty() ? std::nullopt
                             : std::optional<common::SlotValue>(dispatch::formInitial(p.middle)));
    v << p.lastName << p.address2.trimmed() << city.city << city.state << city.zip;
    v << std::nullopt;
    people << v;
  }
  return people;
}

base::BuildResult CreateILNewHireReport() {
  return dispatch::guardedSteps([&] {
    const common::BuildCursor cursor;
    // The result goes before anything is read, so an older report is never taken for this one.
    QFile::remove(dispatch::workFile(kNewHireForm.resultName));
    const common::HirePeriod period = common::hirePeriod();
    // The arguments are worked out before the call, so a refusal from newHirePeople ends the run
    // before a page is built.
    common::buildSlotPages(kNewHireForm, newHireHeader(currentNewHireEmployer()),
                           newHirePeople(common::employeeRows(), period.from, period.to,
                                         common::readCompanyNumbers(shell::WorkDb)));
  });
}

}  // namespace states::il
