#pragma once
// The simulated package's spreadsheet data source: the running instance is the running simulated
// QuickBooks (qbsdk::runningQuickBooks()) while it runs with a company file open, its one module
// "ExcelDataSourceCommon.PayrollData" writes the company's payroll-item list (itemlist.h) into the
// sheet it is given when the per-user setting "qbQueryType" asks for "qbPayrollItems", and refuses
// any other query.

#include "platform/spreadsheet/datasource.h"

#include <memory>

namespace platform::qbsim {

std::unique_ptr<spreadsheet::RunningInstanceFinder> makeSimulatedInstanceFinder();

}  // namespace platform::qbsim
