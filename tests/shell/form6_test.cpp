// The company-file notice: what each way out of it leaves for the gathering and the settings file.

#include "shell/form6.h"
#include "base/forms.h"
#include "platform/ini/profile.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

struct NoticeCase {
  const char* text;
  bool ticked;
  std::function<void(shell::Form6&)> leave;
  const char* continueAfter;
  const char* noticeAfter;
  const char* written;  // the "message" key afterwards
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.text; }

class Notice : public ::testing::TestWithParam<NoticeCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    shell::IniFile = dir.filePath(QStringLiteral("BWK.Ini"));
    shell::ShowAccessNotice = QStringLiteral("Y");
    shell::ContinueFlag = QStringLiteral("Y");
  }
  void TearDown() override {
    base::unloadAllForms();
    shell::resetSettings();
    shell::resetSelectionState();
  }
  QTemporaryDir dir;
};

TEST_P(Notice, LeavesTheGatheringAndTheSetting) {
  const NoticeCase& c = GetParam();
  shell::Form6& notice = base::Form<shell::Form6>::get();
  notice.show();
  auto* box = notice.findChild<QCheckBox*>(QStringLiteral("Check1"));
  ASSERT_FALSE(box->isChecked());
  box->setChecked(c.ticked);
  c.leave(notice);

  EXPECT_FALSE(notice.isVisible());
  EXPECT_EQ(shell::ContinueFlag, QString::fromLatin1(c.continueAfter));
  EXPECT_EQ(shell::ShowAccessNotice, QString::fromLatin1(c.noticeAfter));
  EXPECT_EQ(platform::ini::readProfileString(shell::IniFile, QStringLiteral("Options"),
                                             QStringLiteral("message"), QStringLiteral("<none>"), 128),
            QString::fromLatin1(c.written));
}

void ok(shell::Form6& f) { f.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }
void cancel(shell::Form6& f) { f.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }
void closeBox(shell::Form6& f) { f.close(); }
// Keys reach the notice from the box that has the focus.
void key(shell::Form6& f, Qt::Key k, const char* focused) {
  QWidget* control = f.findChild<QWidget*>(QString::fromLatin1(focused));
  control->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(control, k);
}
void returnOnTheBox(shell::Form6& f) { key(f, Qt::Key_Return, "Check1"); }
void returnOnCancel(shell::Form6& f) { key(f, Qt::Key_Return, "Command2"); }
void escape(shell::Form6& f) { key(f, Qt::Key_Escape, "Check1"); }

INSTANTIATE_TEST_SUITE_P(
    Ways, Notice,
    ::testing::Values(NoticeCase{"OK", false, ok, "Y", "Y", "<none>"},
                      NoticeCase{"OK, not again", true, ok, "Y", "N", "N"},
                      NoticeCase{"Cancel, box ticked", true, cancel, "N", "Y", "<none>"},
                      NoticeCase{"close box, box ticked", true, closeBox, "Y", "Y", "<none>"},
                      NoticeCase{"Return, not again", true, returnOnTheBox, "Y", "N", "N"},
                      NoticeCase{"Return on Cancel", true, returnOnCancel, "N", "Y", "<none>"},
                      NoticeCase{"Esc, box ticked", true, escape, "N", "Y", "<none>"}),
    test::NameByFirstField());

TEST(NoticeTexts, AsTheUserReadsThem) {
  shell::Form6& notice = base::Form<shell::Form6>::get();
  EXPECT_EQ(notice.windowTitle(), QStringLiteral("Accessing company file"));
  EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral(
                "The Program is about to access your company file. A QuickBooks screen will appear asking "
                "you to grant access. Please grant the application access.") +
                QString(74, u' ') + QStringLiteral("Click OK to continue."));
  EXPECT_EQ(notice.findChild<QCheckBox*>(QStringLiteral("Check1"))->text(),
            QStringLiteral("Don't show this screen again."));
  EXPECT_EQ(notice.findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("Cancel"));
  base::Form<shell::Form6>::unload();
}

}  // namespace
