#pragma once
// A report gathered through the main window from the simulated QuickBooks with the sample company
// open (itemroads_fixture.h): the fixture the report modules' tests build on, each registering its
// own module's hooks as the program does at start-up.

#include "payroll/totals.h"
#include "quickbooks/getpayrolldata.h"
#include "quickbooks/itemroads_fixture.h"

#include <QtWidgets/QLineEdit>

namespace qbtest {

class MainWindowGathering : public ItemRoads {
 protected:
  void SetUp() override {
    ItemRoads::SetUp();
    shell::CloseWorkDatabase();  // the gathering opens and resets it
    payroll::resetPayrollTotalsState();
    quickbooks::installGetPayrollData();
  }

  // Presses "Get Payroll Data" once the report and period are chosen and the messages before the end
  // expected; the gathering must end with its completion message and show nothing else.
  void pressGetPayrollData() {
    port->expectMessage(QStringLiteral(
        "The program has gathered all the data. Click the Edit Details button, or the View button "
        "to verify Total Amounts."));
    w->Command3->click();
    EXPECT_TRUE(port->allUsed()) << "no other message: the figures are there";
  }

  // The amount a box shows; a text that is no amount fails the test.
  static base::Currency amountIn(const QLineEdit* box) {
    const std::optional<base::Currency> value = base::Currency::parse(box->text());
    EXPECT_TRUE(value.has_value()) << box->objectName().toStdString() << " holds "
                                   << box->text().toStdString();
    return value.value_or(base::Currency());
  }
};

}  // namespace qbtest
