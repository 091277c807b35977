// The way into and out of the 941 Details dialog through the main window, on the sample company: a
// gathering cancelled at the company-file notice leaves nothing to review, so "View Details" is not
// offered; after a real gathering the dialog can always be left by its close box or Esc, without a
// message, staying loaded with the figures as they were for View Form.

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

}  // namespace
