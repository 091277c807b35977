#pragma once
// Deterministic QuickBooks companies for the simulated QuickBooks.
//
// makeSampleCompany(): the company shipped as resources/SampleCompany.xml: a multi-state employer
// with 2024 and 2025 payroll (biweekly paychecks computed with each year's federal rates and wage
// bases and plausible state rates), the payroll liability checks paying it, a few liability
// adjustments, and 1099 vendors with their payments.
//
// makeLargeCompany(): the same kind of employer with many employees paid weekly for one year, for
// benchmarks.
//
// Every employee has a social security number of their own, of the kind that is issued (area 100-665,
// group and serial never zero). The same inputs always give the same company, byte for byte once
// written.

#include "platform/qbsdk/company.h"

#include <functional>
#include <vector>

namespace samplecompany {

platform::qbsdk::Company makeSampleCompany();
platform::qbsdk::Company makeLargeCompany(int employees, int year);
// The employees of makeLargeCompany(employees, year), as it makes them, without the payroll.
std::vector<platform::qbsdk::Employee> largeCompanyEmployees(int employees, int year);

// A company made from another by changing its transactions: `edit` sees each transaction and its
// lines before it is added to the new company (whose lists it may extend); the rest is copied.
platform::qbsdk::Company editedCompany(
    const platform::qbsdk::Company& from,
    const std::function<void(platform::qbsdk::Company& to, platform::qbsdk::Transaction&,
                             std::vector<platform::qbsdk::TxnLine>&)>& edit);
// The company with the state unemployment lines of the employee of that index (of every employee
// when -1) on `state`'s unemployment item, so those wages are reported to that state; a state the
// company pays no one in gets its item, as a user would add it.
platform::qbsdk::Company withUnemploymentMoved(const platform::qbsdk::Company& from, const QString& state,
                                               int employee = -1);

}  // namespace samplecompany
