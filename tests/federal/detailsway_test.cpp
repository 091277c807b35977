// The way into and out of the 941 Details dialog through the main window, on the sample company: a
// gathering cancelled at the company-file notice leaves nothing to review, so "View Details" is not
// offered; after a real gathering the dialog can always be left by its close box or Esc, without a
// message, staying loaded with the figures as they were for View Form; the keyboard's Return presses
// the focused button all the way, as Space does.

#include "base/forms.h"
#include "federal/f941/frm941new.h"
#include "payroll/totals.h"
#include "sample941_fixture.h"
#include "shell/settings.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using federal::f941::frm941New;
using Sample941 = federaltest::Sample941Gathering;

TEST_F(Sample941, NothingGatheredOffersNoDetails) {
  choose(20, 2025, 1);
  shell::ShowAccessNotice = QStringLiteral("Y");
  port->onModal(QStringLiteral("Form6"), [](QWidget* notice) {
    notice->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // Cancel
  });
  w->Command3->click();
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(w->Command10->isEnabled()) << "an empty dialog that only \"Must be numeric value\" lets go of";
  EXPECT_FALSE(w->Frame14->isEnabled());
  EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(Sample941, TheDetailsDialogIsLeftByItsCloseBoxOrEscKeepingWhatItHad) {
  readyToViewForm();  // the main window's View Details
  frm941New* gathered = gather941(1, base::Answer::No);
  ASSERT_NE(gathered, nullptr);
  ASSERT_TRUE(w->Command10->isEnabled());
  const std::int16_t employees = payroll::EmployeeCount941;
  ASSERT_GT(employees, 0);
  const QString wages = gathered->box("Text2")->text();
  for (const bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "close box");
    bool closed = false;
    port->onModal(QStringLiteral("frm941New"), [&](QWidget* form) {
      QApplication::setActiveWindow(form);
      auto* count = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
      count->setFocus(Qt::TabFocusReason);
      if (byEsc) {
        QTest::keyClick(count, Qt::Key_Escape);
      } else {
        form->close();
      }
      closed = !form->isVisible();
    });
    w->Command10->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(port->allUsed()) << "closed without a word";
    EXPECT_TRUE(closed);
    // Still loaded, with the gathered figures and the schedule the gathering ticked.
    ASSERT_EQ(base::Form<frm941New>::peek(), gathered);
    EXPECT_EQ(gathered->box("Text2")->text(), wages);
    EXPECT_TRUE(gathered->check("Check6")->isChecked()) << "monthly, as the gathering was answered";
    EXPECT_EQ(payroll::EmployeeCount941, employees);
  }

  // View Form still builds the return: the deposit schedule was not lost with the dialog.
  const QString result = shell::WorkDir + u"FilledIn941.pdf";
  viewForm();
  EXPECT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_TRUE(QFile::exists(result));
}

// Return (and the keypad's Enter) press the focused button: Get Payroll Data, View Details, then the
// dialog's OK with the figure typed; Return in a box of the dialog, which has no default button,
// presses nothing.
TEST_F(Sample941, ReturnPressesTheFocusedButtonAsSpaceDoes) {
  readyToViewForm();
  choose(20, 2025, 1);
  port->expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), base::Answer::No);
  port->expectMessage(QStringLiteral(
      "The program has gathered all the data. Click the Edit Details button, or the View button to verify "
      "Total Amounts."));
  w->Command3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->Command3, Qt::Key_Return);
  ASSERT_TRUE(port->allUsed()) << "Return on Get Payroll Data gathered the quarter";
  ASSERT_NE(base::Form<frm941New>::peek(), nullptr);
  ASSERT_TRUE(w->Command10->isEnabled());

  bool openAfterReturnInABox = false;
  bool closedByOk = false;
  port->onModal(QStringLiteral("frm941New"), [&](QWidget* form) {
    QApplication::setActiveWindow(form);
    auto* count = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
    count->setFocus(Qt::TabFocusReason);
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("41"));
    QTest::keyClick(count, Qt::Key_Return);
    openAfterReturnInABox = form->isVisible();
    auto* stateCode = form->findChild<QLineEdit*>(QStringLiteral("Text14"));
    stateCode->setFocus(Qt::TabFocusReason);
    stateCode->selectAll();
    QTest::keyClicks(stateCode, QStringLiteral("CA"));
    auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ok, Qt::Key_Return);
    closedByOk = !form->isVisible();
  });
  w->Command10->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->Command10, Qt::Key_Enter);
  EXPECT_TRUE(port->allUsed()) << "no message: OK found the state code and the schedule";
  EXPECT_TRUE(openAfterReturnInABox);
  EXPECT_TRUE(closedByOk);
  EXPECT_EQ(base::Form<frm941New>::peek()->box("Text1")->text(), u"41");
}

}  // namespace
