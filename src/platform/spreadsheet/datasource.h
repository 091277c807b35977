#pragma once
// The accounting package's spreadsheet data source, as the program calls it: a finder of the
// running package ("QBInstanceFinder.RunningInstanceFinder"), the running instance's modules
// ("ExcelDataSourceCommon.PayrollData"), and the payroll data module, which writes what the
// per-user setting "qbQueryType" (application "QBXLADIN", section "Options") asks for into a sheet.
//
// The installed data source is the simulated package's (platform/qbsim/datasource.h); tests may
// install another. Every failure throws DataSourceError.

#include "platform/spreadsheet/spreadsheet.h"

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::spreadsheet {

class DataSourceError : public std::runtime_error {
 public:
  explicit DataSourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class PayrollDataModule {
 public:
  virtual ~PayrollDataModule() = default;
  // Writes the data "qbQueryType" names into the sheet, replacing what it held: for
  // "qbPayrollItems" the company's payroll-item list, a row of column titles and one row per item.
  virtual void getPayrollData(Sheet& sheet, const QString& from, const QString& to) = 0;
};

class RunningInstance {
 public:
  virtual ~RunningInstance() = default;
  // Throws for a module name the package does not have.
  virtual std::unique_ptr<PayrollDataModule> getModule(const QString& name) = 0;
};

class RunningInstanceFinder {
 public:
  virtual ~RunningInstanceFinder() = default;
  // Throws when the package is not running with a company file open.
  virtual std::unique_ptr<RunningInstance> getAnyInstance() = 0;
};

// Creates the finder; throws DataSourceError when the data source is not installed.
std::unique_ptr<RunningInstanceFinder> createRunningInstanceFinder();
// Replaces how the finder is created (tests); an empty function restores the simulated package's.
void setRunningInstanceFinderFactory(std::function<std::unique_ptr<RunningInstanceFinder>()> factory);

// The data source's own settings: application, section and key of the query type, and the value
// that asks for the payroll-item list.
QString queryTypeApplication();  // "QBXLADIN"
QString queryTypeSection();      // "Options"
QString queryTypeKey();          // "qbQueryType"
QString payrollItemsQuery();     // "qbPayrollItems"

}  // namespace platform::spreadsheet
