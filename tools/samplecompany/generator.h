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

#include <vector>

namespace samplecompany {

platform::qbsdk::Company makeSampleCompany();
platform::qbsdk::Company makeLargeCompany(int employees, int year);
// The employees of makeLargeCompany(employees, year), as it makes them, without the payroll.
std::vector<platform::qbsdk::Employee> largeCompanyEmployees(int employees, int year);

}  // namespace samplecompany
