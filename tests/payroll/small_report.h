#pragma once
// A small payroll detail report for the import's state, unemployment, FUTA and DE-88 blocks, with
// four employees of the first quarter of 2025 (paychecks January 15, February 14, March 14):
//  - Ann Lee (Illinois), paid in January and March only, with a year-to-date withholding adjustment
//    on March 31;
//  - Dan Whitaker (Illinois), 4,000 a paycheck: over the FUTA base of 7,000 in February, and past
//    the state unemployment base in March;
//  - Nora Quinn (New York), state tax on 2,800 of her 3,000, New York City tax in January and
//    February, Yonkers tax in March (after a move);
//  - Carlos Reyes (California), with withholding, SDI, unemployment reaching its 7,000 base in March,
//    and the training tax; his FUTA lines run into May and December, as a Form 940 year would;
//  - and "Former Employee", who has lines but no HoursWages row.
// Every amount is worked out by hand in the tests that use it.

#include "import_fixture.h"

namespace payrolltest {

inline const QString kAnnLee = QStringLiteral("Ann Lee");
inline const QString kDan = QStringLiteral("Dan Whitaker");
inline const QString kNora = QStringLiteral("Nora Quinn");
inline const QString kCarlos = QStringLiteral("Carlos Reyes");
inline const QString kFormer = QStringLiteral("Former Employee");

inline void storeSmallReportItems() {
  storeItem("Federal Withholding", "Federal");
  storeItem("Federal Unemployment", "FUTA");
  storeItem("IL - Withholding", "SWH", "IL");
  storeItem("IL - Unemployment Company", "Comp. SUI", "IL");
  storeItem("NY - Withholding", "SWH", "NY");
  storeItem("NY - New York City Resident", "Local Income Tax", "NY", "NY - City Resident");
  storeItem("NY - Yonkers Resident", "Local Income Tax", "NY", "NY - Yonkers City Resident");
  storeItem("NY - Unemployment Company", "Comp. SUI", "NY");
  storeItem("CA - Withholding", "SWH", "CA");
  storeItem("CA - Disability Employee", "SDI", "CA");
  storeItem("CA - Unemployment Company", "Comp. SUI", "CA");
  storeItem("CA - Employee Training Tax", "Other", "CA", "CA - Employment Training Tax");
}

// The four employees' rows, as the employee reader leaves them (Date "0", amounts 0).
inline void addSmallReportEmployees() {
  for (const QString& name : {kAnnLee, kDan, kNora, kCarlos}) addEmployee(name);
}

inline ReportAnswer smallReport() {
  ReportAnswer r;
  // type, date, name, Income Subject To Tax, Wage Base, Amount, Trans #
  const auto line = [&r](const char* type, const char* date, const QString& name, const char* subject,
                         const char* base, const char* amount, const char* trans) {
    r.row(type, date, "", name, subject, base, "", amount, "", "", trans);
  };
  r.heading(QStringLiteral("Federal Withholding"));
  line("Paycheck", "2025-01-15", kAnnLee, "2000.00", "2000.00", "-150.00", "101");
  r.heading(QStringLiteral("Federal Unemployment"));
  line("Paycheck", "2025-01-15", kAnnLee, "2000.00", "2000.00", "-12.00", "101");
  line("Paycheck", "2025-03-14", kAnnLee, "2000.00", "2000.00", "-12.00", "301");
  line("Paycheck", "2025-01-15", kDan, "4000.00", "4000.00", "-24.00", "102");
  line("Paycheck", "2025-02-14", kDan, "4000.00", "3000.00", "-18.00", "202");
  line("Paycheck", "2025-03-14", kDan, "4000.00", "0.00", "0.00", "302");
  line("Liability Adjust", "2025-03-31", kDan, "", "", "-1.00", "402");
  line("Paycheck", "2025-02-14", kCarlos, "2500.00", "2500.00", "-15.00", "204");
  line("Paycheck", "2025-05-15", kCarlos, "2500.00", "2500.00", "-15.00", "504");
  line("YTD Adjustment", "2025-12-31", kCarlos, "500.00", "500.00", "-3.00", "1204");
  r.heading(QStringLiteral("IL - Withholding"));
  line("Paycheck", "2025-01-15", kAnnLee, "2000.00", "2000.00", "-99.00", "101");
  line("Paycheck", "2025-03-14", kAnnLee, "2000.00", "2000.00", "-99.00", "301");
  line("YTD Adjustment", "2025-03-31", kAnnLee, "100.00", "100.00", "-4.95", "401");
  line("Paycheck", "2025-01-15", kDan, "4000.00", "4000.00", "-198.00", "102");
  line("Paycheck", "2025-02-14", kDan, "4000.00", "4000.00", "-198.00", "202");
  line("Paycheck", "2025-03-14", kDan, "4000.00", "4000.00", "-198.00", "302");
  r.heading(QStringLiteral("IL - Unemployment Company"));
  line("Paycheck", "2025-01-15", kAnnLee, "2000.00", "2000.00", "-60.00", "101");
  line("Paycheck", "2025-03-14", kAnnLee, "2000.00", "2000.00", "-60.00", "301");
  line("Paycheck", "2025-01-15", kDan, "4000.00", "4000.00", "-120.00", "102");
  line("Paycheck", "2025-02-14", kDan, "4000.00", "4000.00", "-120.00", "202");
  line("Paycheck", "2025-03-14", kDan, "4000.00", "1000.00", "-30.00", "302");
  line("Paycheck", "2025-01-15", kFormer, "1000.00", "1000.00", "-30.00", "105");
  r.heading(QStringLiteral("NY - Withholding"));
  line("Paycheck", "2025-01-15", kNora, "2800.00", "2800.00", "-150.00", "103");
  line("Paycheck", "2025-02-14", kNora, "2800.00", "2800.00", "-150.00", "203");
  line("Paycheck", "2025-03-14", kNora, "2800.00", "2800.00", "-150.00", "303");
  line("Paycheck", "2025-01-15", kFormer, "1000.00", "1000.00", "-40.00", "105");
  r.heading(QStringLiteral("NY - New York City Resident"));
  line("Paycheck", "2025-01-15", kNora, "2800.00", "2800.00", "-100.00", "103");
  line("Paycheck", "2025-02-14", kNora, "2800.00", "2800.00", "-100.00", "203");
  r.heading(QStringLiteral("NY - Yonkers Resident"));
  line("Paycheck", "2025-03-14", kNora, "2800.00", "2800.00", "-50.25", "303");
  r.heading(QStringLiteral("NY - Unemployment Company"));
  line("Paycheck", "2025-01-15", kNora, "3000.00", "3000.00", "-123.00", "103");
  line("Paycheck", "2025-02-14", kNora, "3000.00", "3000.00", "-123.00", "203");
  line("Paycheck", "2025-03-14", kNora, "3000.00", "3000.00", "-123.00", "303");
  r.heading(QStringLiteral("CA - Withholding"));
  line("Paycheck", "2025-01-15", kCarlos, "2500.00", "2500.00", "-75.00", "104");
  line("Paycheck", "2025-02-14", kCarlos, "2500.00", "2500.00", "-75.00", "204");
  line("Paycheck", "2025-03-14", kCarlos, "2500.00", "2500.00", "-75.00", "304");
  r.heading(QStringLiteral("CA - Disability Employee"));
  line("Paycheck", "2025-01-15", kCarlos, "2500.00", "2500.00", "-30.00", "104");
  line("Paycheck", "2025-02-14", kCarlos, "2500.00", "2500.00", "-30.00", "204");
  line("Paycheck", "2025-03-14", kCarlos, "2500.00", "2500.00", "-30.00", "304");
  r.heading(QStringLiteral("CA - Unemployment Company"));
  line("Paycheck", "2025-01-15", kCarlos, "2500.00", "2500.00", "-85.00", "104");
  line("Paycheck", "2025-02-14", kCarlos, "2500.00", "2500.00", "-85.00", "204");
  line("Paycheck", "2025-03-14", kCarlos, "2500.00", "2000.00", "-68.00", "304");
  r.heading(QStringLiteral("CA - Employee Training Tax"));
  line("Paycheck", "2025-01-15", kCarlos, "2500.00", "2500.00", "-2.50", "104");
  line("Paycheck", "2025-02-14", kCarlos, "2500.00", "2500.00", "-2.50", "204");
  line("Paycheck", "2025-03-14", kCarlos, "2500.00", "2000.00", "-2.00", "304");
  r.subtotal(QStringLiteral("TOTAL"));
  return r;
}

}  // namespace payrolltest
