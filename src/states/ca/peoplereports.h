#pragma once
// The California reports of people that View Form builds while it writes the company record, from
// the working table Employees: DE-34, the report of new employees hired within the period (six to a
// page), and DE-542, the report of independent contractors, every 1099 vendor of the table (three to
// a page). Both only write their file; View Form then opens it.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/personrows.h"
#include "states/common/slotpages.h"
#include "states/common/ssns.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace states::ca {

using common::employeeRows;
using common::PersonRow;

// ---- DE-34 --------------------------------------------------------------------------------------

struct De34Header {
  QDate today;
  QString account, branch, ein, name, contact, phone;
  QString addressLines[4];  // the company block's four address lines
};
De34Header currentDe34Header();

// The header fields "1" to "8". The account and the employer ID are written as their digits and
// refused (a RunError naming the number) when their count is wrong.
dispatch::FormFields de34Header(const De34Header& h);
// Those hired from `from` to `to`, both included, each as the eleven values of a slot; a row without a
// hire date is left out. A social security number is written as its nine digits; a hire without one
// keeps the box empty, and a number that cannot be filed (common::refuseUnfileableNumbers, with the company's
// other employees in `company`) raises a base::Refusal naming the hires.
QList<common::SlotValues> de34People(const QList<PersonRow>& rows, const QDate& from, const QDate& to,
                                     const common::CompanyNumbers& company = {});

// Builds FilledInDE34.pdf from BlankDE34.pdf for the main window's period.
base::BuildResult CreateDE34ViaAcrobat();

// ---- DE-542 -------------------------------------------------------------------------------------

struct De542Header {
  QDate today;
  QString ein, account, name, street;
  QString preparerName, preparerPhone;
  QString city, state, zip;  // the company record's address
};
De542Header currentDe542Header();

// The header fields "1" to "3" and "6" to "13" (nothing under "4" and "5").
dispatch::FormFields de542Header(const De542Header& h);
// Every row, as the fourteen values of a slot.
QList<common::SlotValues> de542People(const QList<PersonRow>& rows);

// Builds FilledInDE542.pdf from BlankDE542.pdf. A failing step, or a value that cannot be read, is
// the failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateDE542Report();

// Registers both reports' builders (with the company record) and their View Form step (opening
// the file they wrote).
void registerPeopleReports();

}  // namespace states::ca
