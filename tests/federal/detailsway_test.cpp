// The way into and out of the 941 Details dialog through the main window, on the sample company: a
// gathering cancelled at the company-file notice leaves nothing to review, so "View Details" is not
// offered; after a real gathering the dialog can always be left by its close box or Esc, even with
// a box emptied, without a message and with the figures as they were.

#include "base/forms.h"
#include "federal/f941/frm941new.h"
#include "payroll/totals.h"
#include "sample941_fixture.h"
#include "shell/settings.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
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
  ASSERT_NE(gather941(1, base::Answer::No), nullptr);
  ASSERT_TRUE(w->Command10->isEnabled());
  const std::int16_t employees = payroll::EmployeeCount941;
  ASSERT_GT(employees, 0);
  for (const bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "close box");
    bool closed = false;
    port->onModal(QStringLiteral("frm941New"), [&](QWidget* form) {
      QApplication::setActiveWindow(form);
      auto* count = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
      count->setFocus(Qt::TabFocusReason);
      count->clear();  // a box left that its check would refuse
      if (byEsc) {
        QTest::keyClick(count, Qt::Key_Escape);
      } else {
        form->close();
      }
      closed = !form->isVisible();
    });
    w->Command10->click();
    // The dialog unloads on closing; its boxes are gone without a word (the port fails the test on
    // any message).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(port->allUsed());
    EXPECT_TRUE(closed);
    EXPECT_EQ(payroll::EmployeeCount941, employees);
  }
}

}  // namespace
