#pragma once
// The Illinois new-hire report, "FilledInILNH.pdf" in the work folder: the employer's identity and
// address on every page and the employees hired within the main window's From and To dates, two a
// page, in name order. Built while View Form writes the company record, from the working table
// Employees; View Form then shows the file.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/personrows.h"
#include "states/common/slotpages.h"
#include "states/common/ssns.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace states::il {

// The employer as the report prints it: the ID and name as the main window shows them (so a
// correction typed there is printed), the address from the company record of the last gathering.
struct NewHireEmployer {
  QString ein, name;                                  // trimmed
  QString street1, street2, city, state, postalCode;  // as the company record holds them
};
NewHireEmployer currentNewHireEmployer();

// The header fields "1" to "9": the ID's first two and last seven characters (the two digit groups
// of "12-3456789"), the name, the street lines, city and state, the ZIP code's first five characters
// and, only when the code carries one, its four-digit extension.
dispatch::FormFields newHireHeader(const NewHireEmployer& e);

// Those hired from `from` to `to`, both included, each as the twelve titles of a slot: the social
// security number (999-99-9999), the hire date's month, day and year, first name, middle initial (none
// for an empty middle name), last name, the street line, and city, state and ZIP code from the city
// line (a single blank each when there is none); the twelfth title is never written. A row without
// a hire date, and an employee whose city line names another state than Illinois, is left out.
// Raises a base::Refusal naming the hires whose numbers cannot be filed (common::refuseUnfileableNumbers,
// with the company's other employees in `company`).
QList<common::SlotValues> newHirePeople(const QList<common::PersonRow>& rows, const QDate& from,
                                        const QDate& to, const common::CompanyNumbers& company = {});

inline const common::SlotForm kNewHireForm{QStringLiteral("BlankILNH.pdf"),
                                           QStringLiteral("FilledInILNH.pdf"), 2, 15, QString()};

// Builds FilledInILNH.pdf for the main window's period: one page with the employer alone when no
// one was hired in it; every field retitled "-<page>". An earlier result is removed first; a failing
// step, or a value that cannot be read, is the failed result that View Form's company step reports,
// and leaves no result.
base::BuildResult CreateILNewHireReport();

}  // namespace states::il
