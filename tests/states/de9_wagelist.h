#pragma once
// A work folder whose working database holds a California quarter as View Form hands it to the
// wage-report builders: the employees' HoursWages rows paged by the wage-list step (seven or four a
// page), and the company row being added, standing in CompanyInfoRs with DE6PageRs open on the
// wage list. The templates come from the program folder.

#include "payroll/cawagelist.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/registration.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/work_folder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace de9test {

using base::Currency;

class WageList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    shell::AppFolder = test::programDir() + u'/';
    shell::SelectedYear = 2025;
    shell::QuarterNumber = QStringLiteral("1");
  }
  void TearDown() override {
    shell::CloseWorkDatabase();
    states::resetProgramState();
    shell::resetSettings();
  }

  // Employee i (from 1): "Last<i>" with first name "First<i>", SSN 100-10-<i>, subject wages of
  // 1,000.00 x i, PIT wages 900.00 x i and 10.25 x i withheld. Zero-padded so the last names sort
  // in the order they are added.
  static QString lastName(int i) { return QStringLiteral("Last%1").arg(i, 3, 10, QLatin1Char('0')); }
  void addEmployees(int count) {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    for (int i = 1; i <= count; ++i) {
      rs.addNew();
      rs["EmpName"] = QStringLiteral("First%1 %2").arg(i).arg(lastName(i));
      rs["EmpSS"] = QStringLiteral("100-10-%1").arg(i, 4, 10, QLatin1Char('0'));
      rs["EmpFirstName"] = QStringLiteral("First%1").arg(i);
      rs["EmpMiddle"] = i % 2 ? QStringLiteral("Q") : QStringLiteral(" ");
      rs["EmpLastName"] = lastName(i);
      rs["GrossWages"] = Currency::fromDollars(1000) * i;
      rs["AdjGrossWages"] = Currency::fromDollars(900) * i;
      rs["PITWithheld"] = Currency::fromCents(1025) * i;
      rs["EmpYTDWages"] = Currency::fromDollars(1000) * i;
      rs["EmpTotalWages"] = Currency::fromDollars(1000) * i;
      for (const char* flag : {"SUI", "SDI", "SWH", "Month1", "Month2"}) rs[QString::fromLatin1(flag)] = true;
      rs["CompanyID"] = 1;
      rs.update();
    }
  }
  // The wage list of `count` employees, `perPage` a page, as the gathering leaves it.
  void makeWageList(int count, int perPage = 7) {
    addEmployees(count);
    payroll::CalcNoEmployees(perPage);
    shell::DE6PageRs = shell::WorkDb.openTable(QStringLiteral("DE-6_Page"));
  }

  // No employees and no wage list, for the next case of a test.
  void clearWageList() {
    shell::WorkDb.execute(QStringLiteral("DeleteDE6"));
    shell::WorkDb.execute(QStringLiteral("DeleteAll"));
  }

  // The company row of the first quarter of `year` (2000 to 2099), pending as View Form's company step leaves
  // it while the builder runs.
  void addCompanyRow(int year = 2025) {
    const QString yy = QString::number(year % 100).rightJustified(2, u'0');
    platform::workdb::Recordset& rs = shell::CompanyInfoRs;
    rs.addNew();
    rs["CompanyID"] = 1;
    rs["CompanyName"] = QStringLiteral("Harbor & Pine Outfitters, Inc.");
    rs["Address1"] = QStringLiteral("100 Pier Way");
    rs["Address2"] = QStringLiteral("San Francisco, CA 94103");
    rs["Address3"] = QString();
    rs["Address4"] = QString();
    rs["EmpAcctNo"] = QStringLiteral("123-4567-8");
    rs["FedID1"] = QStringLiteral("94-3176582");
    rs["FedID2"] = QStringLiteral(" ");
    rs["FedID3"] = QStringLiteral(" ");
    rs["QuarterEnded"] = QStringLiteral("03/31/") + yy;
    rs["DueDate"] = QStringLiteral("04/01/") + yy;
    rs["Delinquent"] = QStringLiteral("04/30/") + yy;
    rs["Year"] = yy;
    rs["Quarter"] = QStringLiteral("1");
    rs["NoPayroll"] = QStringLiteral(" ");
    rs["FinalReport"] = QStringLiteral("X");
    rs["FirstMonth"] = 3;
    rs["SecondMonth"] = 0;
    rs["ThirdMonth"] = 2;
    rs["TotalWages"] = Currency::fromDollars(12345);
    rs["UIRate"] = Currency::fromCents(340);
    rs["UIWages"] = Currency::fromDollars(7000);
    rs["UIAmount"] = Currency::fromDollars(238);
    rs["ETTRate"] = Currency::fromCents(10);
    rs["ETTAmount"] = Currency::fromDollars(7);
    rs["DIRate"] = Currency::fromCents(120);
    rs["DIWages"] = Currency::fromDollars(12345);
    rs["DIAmount"] = Currency::fromCents(14814);
    rs["PITWithheld"] = Currency::fromCents(5125);
    rs["DE7Subtotal"] = Currency::fromCents(44439);
    rs["DE7PreviousPayments"] = Currency();
    rs["DE7Due"] = Currency::fromCents(44439);
  }

  static QString workFile(const QString& name) { return shell::WorkDir + name; }
  static bool exists(const QString& name) { return QFileInfo(workFile(name)).isFile(); }

  test::WorkFolder work;
  test::ScriptedPort port;
};

}  // namespace de9test
