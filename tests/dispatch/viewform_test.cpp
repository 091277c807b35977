// "View Form" and "View Details" through the main window's buttons: a refusal shown with its title
// and focus and nothing written, the data-only runs, the reports without output here, and the
// detail dialogs reached through the report registry.

#include "viewform_fixture.h"

#include <QtWidgets/QGroupBox>

namespace {

using namespace dispatchtest;

class ViewForm : public ViewFormWindow {};

TEST_F(ViewForm, ARefusalIsShownWithItsTitleFocusesTheBoxAndWritesNothing) {
  choose(ReportCode::CaDe9, 2025, 1);
  companyBlock();
  w->Frame6->setEnabled(true);  // as the gathering leaves it
  set("Text2", "7");
  set("Text4", "-2");
  set("Text5", "7");
  port->expectMessage(QStringLiteral("Second Month Employees not valid"), base::Answer::Ok,
                      QStringLiteral("Invalid Second Month"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text4"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("N"));
  EXPECT_EQ(rowCount(), 0);
  EXPECT_TRUE(outputs.empty());
}

TEST_F(ViewForm, TheDateCheckComesFirstAndAloneSpeaks) {
  choose(ReportCode::CaDe9, 2025, 1);
  set("MaskedEdit1", "");
  set("Text3", "");  // would be refused next
  port->expectMessage(QStringLiteral("Invalid From Date. Format is MM/DD/YYYY"), base::Answer::Ok,
                      QStringLiteral("Invalid Date"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("N"));
}

TEST_F(ViewForm, ChecksThatPassedKeepTheirRateWhenALaterOneRefuses) {
  choose(ReportCode::FlUct6, 2025, 1);
  companyBlock();
  set("Text8", "");
  for (const char* box : {"Text43", "Text47", "Text42"}) set(box, "2");
  set("Text39", "2.7");
  set("Text38", "");
  port->expectMessage(QStringLiteral("Gross Wages Not Numeric"), base::Answer::Ok,
                      QStringLiteral("Invalid Gross Wages"));
  viewForm();
  EXPECT_EQ(payroll::StateUiRate, amt("2.7"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
}

TEST_F(ViewForm, Form941WithoutADepositScheduleSaysSoAndLeavesTheFocus) {
  QWidget dialog;
  auto* semiweekly = new QCheckBox(&dialog);
  semiweekly->setObjectName(QStringLiteral("Check5"));
  dispatch::registerCheckedDialog(ReportCode::Federal941, [&] { return &dialog; });
  choose(ReportCode::Federal941, 2025, 1);
  companyBlock();
  QWidget* before = QApplication::focusWidget();
  port->expectMessage(
      QStringLiteral("941 Deposit schedule not checked. Please click the View Details and choose "
                     "a deposit schedule"),
      base::Answer::Ok, QStringLiteral("Quillmate for QuickBooks"));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_TRUE(outputs.empty());

  semiweekly->setChecked(true);
  viewForm();
  EXPECT_EQ(outputs, std::vector<ReportCode>{ReportCode::Federal941});
}

TEST_F(ViewForm, DataOnlyRunsWriteTheRecordAndProduceNothing) {
  choose(ReportCode::CaDe9, 2025, 1);
  companyBlock();
  for (const char* box : {"Text2", "Text4", "Text5"}) set(box, "3");
  shell::EditMode = QStringLiteral("Y");
  viewForm();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("Y"));
  EXPECT_EQ(rowCount(), 1);
  EXPECT_TRUE(outputs.empty());
}

TEST_F(ViewForm, AWageFileReportHasNoOutputHereAndAMissingOneSaysSo) {
  choose(ReportCode::AlUcWageFile, 2025, 1);
  companyBlock();
  port->expectMessage(
      QStringLiteral("\"Alabama UC Quarterly Wage Mag Media\" has no form to view: its file is "
                     "made with the \"Create File\" button of its details frame."));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(rowCount(), 1);
  EXPECT_TRUE(outputs.empty());

  shell::resetReportRegistry();
  choose(ReportCode::GaDol4, 2025, 1);
  port->expectMessage(
      QStringLiteral("The form of \"Georgia - DOL-4 Continuation\" is not available in this version."));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(dispatch::DataReady, QStringLiteral("Y"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
}

TEST_F(ViewForm, ViewDetailsOpensTheReportsDialogThroughTheRegistry) {
  std::vector<ReportCode> shown;
  for (ReportCode code : {ReportCode::Federal941, ReportCode::AlUcWageFile}) {
    shell::registerReportHook(code, shell::ReportHook::DetailDialog,
                              [&shown, code] { shown.push_back(code); });
  }
  choose(ReportCode::Federal941, 2025, 1);
  w->Command10_Click();
  EXPECT_EQ(shown, std::vector<ReportCode>{ReportCode::Federal941});

  // The Alabama wage file wants a State Employer ID of exactly ten characters, blanks counted.
  choose(ReportCode::AlUcWageFile, 2025, 1);
  for (const char* id : {"123456789", "12345678901"}) {
    set("Text1", id);
    port->expectMessage(QStringLiteral("Invalid State ID. State ID must be 10 characters"));
    w->Command10_Click();
  }
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shown.size(), 1u);
  set("Text1", "AB CD EF  ");
  w->Command10_Click();
  EXPECT_EQ(shown.back(), ReportCode::AlUcWageFile);

  choose(ReportCode::PaUc2a, 2025, 1);
  port->expectMessage(QStringLiteral(
      "The detail dialog of \"PA Form UC-2A Wage Listing\" is not available in this version."));
  w->Command10_Click();
  EXPECT_TRUE(port->allUsed());
}

}  // namespace
