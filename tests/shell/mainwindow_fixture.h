#pragma once
// A loaded main window for tests that drive it through its real widgets: a first start's
// settings in a temporary work folder, a scripted message port, and helpers that type, leave
// boxes and pick list entries as a user would.

#include "base/forms.h"
#include "base/lifecycle.h"
#include "base/maskeddatebox.h"
#include "platform/desktop/browser.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "platform/ini/profile.h"
#include "shell/catalogue.h"
#include "shell/commands.h"
#include "shell/form1bwr.h"
#include "shell/reset.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace test {

using shell::Form1BWR;

// A loaded main window with the settings of a first start in a temporary work folder.
class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    resetAll();
    shell::ProductYear = QStringLiteral("2025");
    shell::IniFile = work.filePath(QStringLiteral("BWK.Ini"));
    shell::LastReportIndex = QStringLiteral("-1");
    platform::desktop::setReaderDesktop(&desktop);
    base::setProgramEnder([this](int) { ++ends; });
    port = std::make_unique<test::ScriptedPort>();
    load();
  }
  void TearDown() override {
    base::unloadAllForms();
    port.reset();
    resetAll();
  }
  void load() {
    w = &base::Form<Form1BWR>::get();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  void resetAll() { shell::resetProgramState(); }
  QString setting(const char* key) const {
    return platform::ini::readProfileString(shell::IniFile, QStringLiteral("Options"),
                                            QString::fromLatin1(key), QStringLiteral("<none>"), 128);
  }

  QTemporaryDir work;
  FakeReaderDesktop desktop;  // answers the load step's question for the registered PDF reader

  template <class T = QWidget>
  T* find(const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // Leaves the box for the report list, as a click elsewhere would.
  void leave() { w->Combo2->setFocus(Qt::TabFocusReason); }
  void type(QWidget* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (auto* date = qobject_cast<base::MaskedDateBox*>(box)) edit = date->editor();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void typeAndLeave(QWidget* box, const QString& text) {
    type(box, text);
    leave();
  }
  void setYear(int year) { typeAndLeave(w->Text10, QString::number(year)); }
  // The user picks an entry of a list.
  static void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
  }
  void pickReport(int code) { pick(w->Combo2, shell::catalogueIndexOf(shell::ReportCode{code})); }
  QString text(const char* name) {
    if (auto* date = w->findChild<base::MaskedDateBox*>(QString::fromLatin1(name))) return date->text();
    return find<QLineEdit>(name)->text();
  }
  QStringList dates() {
    return {text("MaskedEdit1"), text("MaskedEdit2"), text("MaskEdBox3"), text("MaskEdBox4"),
            text("MaskEdBox5")};
  }
  static QStringList list(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromLatin1(t);
    return out;
  }

  std::unique_ptr<test::ScriptedPort> port;
  Form1BWR* w = nullptr;
  int ends = 0;
};

}  // namespace test
