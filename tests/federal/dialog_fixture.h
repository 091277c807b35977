#pragma once
// The 941 and 944 detail dialogs on the offscreen platform: the payroll totals of a gathering set by
// hand, a stand-in for the main window's company block and report list, and a scripted message port.
// Edits go through the boxes as the user's typing and Tab would.

#include "base/entrybox.h"
#include "base/forms.h"
#include "federal/linevalues.h"
#include "federal/registration.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "support/currency_print.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/typing.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace f941test {

using base::Currency;

inline Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// Shows the loaded dialog as View Details would, but without waiting, so the test can type.
inline void showForEditing(QWidget* dialog) {
  dialog->show();
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}
// Enters the box, replaces its text as typing would, and leaves it with Tab.
inline void typeAndLeave(QLineEdit* box, const QString& text) {
  test::typeAndLeave(box, text, box->window()->findChild<QPushButton*>(QStringLiteral("Command1")));
}

// What the fills and the builders read of the main window: the company block (name, street, the
// city lines and the employer ID).
class MainWindowStandIn : public QWidget {
 public:
  MainWindowStandIn() {
    setObjectName(QStringLiteral("Form1BWR"));
    for (const char* name : {"Text3", "Text6", "Text7", "Text8", "Text11"}) {
      auto* box = new QLineEdit(this);
      box->setObjectName(QString::fromLatin1(name));
    }
  }
  void setBox(const char* name, const QString& text) {
    findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
  }
  void setCityLines(const QString& line3, const QString& line4) {
    setBox("Text7", line3);
    setBox("Text8", line4);
  }
};

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    main.setCityLines(QStringLiteral("Suite 300"), QStringLiteral("Springfield, IL 62701-1234"));
  }
  void TearDown() override {
    base::unloadAllForms();
    reset();
  }
  static void reset() {
    federal::resetProgramState();
    base::FieldUndoText().clear();
    shell::ChosenReport = shell::ReportCode::Federal941;
  }

  // A quarter's totals, as the import and the payments leave them.
  static void quarterTotals() {
    payroll::EmployeeCount941 = 12;
    payroll::FedTotalWages = amt("52000");
    payroll::IncomeTaxWithheld = amt("6000");
    payroll::SsWages = amt("50000");
    payroll::MedicareWages = amt("50000");
    payroll::QuarterLiability[94] = amt("4000");
    payroll::QuarterLiability[95] = amt("4100");
    payroll::QuarterLiability[96] = amt("5550.37");
    payroll::QuarterLiability[97] = amt("13650.37");
  }

  void period(int year, const char* quarter) {
    shell::SelectedYear = static_cast<std::int16_t>(year);
    shell::QuarterNumber = QString::fromLatin1(quarter);
  }

  MainWindowStandIn main;
  test::ScriptedPort port;
};

}  // namespace f941test
