// The main window as the real start-up shows it: its load sequence with the report chosen last
// time restored from the settings file, and a stored choice that names no report survived.

#include "base/forms.h"
#include "shell/catalogue.h"
#include "shell/form1bwr.h"
#include "startup_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace {

struct RestoreCase {
  const char* text;
  const char* stored;  // nullptr: no settings file yet
  int index;           // the report list's index after the load, -1 for none
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.text; }

class MainWindowAtStart : public test::StartupMachine, public ::testing::WithParamInterface<RestoreCase> {
 protected:
  void TearDown() override {
    base::unloadAllForms();
    StartupMachine::TearDown();
  }
};

TEST_P(MainWindowAtStart, LoadsAndRestoresTheReportChosenLastTime) {
  const RestoreCase& c = GetParam();
  if (c.stored) {
    ASSERT_TRUE(QDir().mkpath(workFolder()));
    writeFile(workFile(QStringLiteral("BWK.Ini")),
              QByteArray("[Options]\r\nLastReport=") + c.stored + "\r\n");
  }
  ASSERT_EQ(start([] { base::Form<shell::Form1BWR>::get(); }), 1);
  ASSERT_TRUE(base::Form<shell::Form1BWR>::loaded());
  shell::Form1BWR& w = base::Form<shell::Form1BWR>::get();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  EXPECT_FALSE(endedWith_.has_value());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Quillmate 2025"));
  EXPECT_EQ(w.Text10->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(w.Combo1->count(), 4);
  EXPECT_EQ(w.Combo1->currentIndex(), -1);
  ASSERT_EQ(w.Combo2->count(), 49);
  for (int i = 0; i < 49; ++i) {
    EXPECT_EQ(w.Combo2->itemText(i),
              QString::fromUtf16(shell::reportCatalogue()[static_cast<std::size_t>(i)].title));
  }

  EXPECT_EQ(w.Combo2->currentIndex(), c.index);
  const QString title = c.index < 0 ? QString() : w.Combo2->itemText(c.index);
  EXPECT_EQ(shell::SelectedReportText, title);
  EXPECT_EQ(QApplication::focusWidget(), w.Combo2);
  EXPECT_EQ(shell::SpinnerArmed, QStringLiteral("Y"));
}

INSTANTIATE_TEST_SUITE_P(LastReport, MainWindowAtStart,
                         ::testing::Values(RestoreCase{"first start selects the first report", nullptr, 0},
                                           RestoreCase{"DE-9/DE-9C", "10", 10},
                                           RestoreCase{"DE-3 Annual Household", "14", 14},
                                           RestoreCase{"Federal 944, the last entry", "48", 48},
                                           RestoreCase{"past the end of the list", "49", -1},
                                           RestoreCase{"from a longer list", "99", -1},
                                           RestoreCase{"nothing chosen last time", "-1", -1},
                                           RestoreCase{"not a number", "abc", -1},
                                           RestoreCase{"not a whole number", "3.5", -1}),
                         test::NameByFirstField{});

}  // namespace
