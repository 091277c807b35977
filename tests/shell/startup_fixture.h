#pragma once
// A machine for start-up tests: a temporary documents folder, a program folder holding the six
// shipped files (the real database templates and small stand-ins for the others) and a runtime
// folder for the instance lock. Messages go to a scripted port. Every process-wide variable the start-up
// touches is reset before and after each test, so nothing of the real home folder is ever used.

#include "base/forms.h"
#include "base/lifecycle.h"
#include "platform/desktop/desktop.h"
#include "platform/workdb/workdb.h"
#include "shell/reset.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/workdatabase.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/workdb_peek.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace test {

inline const QStringList kShippedFiles = {QStringLiteral("Quillmate.mdb"), QStringLiteral("BWK.mdb"),
                                          QStringLiteral("PayItems.xls"),  QStringLiteral("PayItems.xlsx"),
                                          QStringLiteral("de8300.pdf"),    QStringLiteral("webdisk.pdf")};

class StartupMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    documents_ = root_.filePath(QStringLiteral("Documents"));
    program_ = root_.filePath(QStringLiteral("Program"));
    runtime_ = root_.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(documents_));
    ASSERT_TRUE(QDir().mkpath(program_));
    for (const QString& name : kShippedFiles) {
      if (name.endsWith(u".mdb")) {
        ASSERT_TRUE(QFile::copy(QDir(programDir()).filePath(name), programFile(name)))
            << "built template " << name.toStdString();
      } else {
        writeFile(programFile(name), "shipped " + name.toUtf8());
      }
    }
    resetAll();
    base::setProgramEnder([this](int code) { endedWith_ = code; });
    platform::desktop::overrideDocumentsFolder(documents_);
    platform::desktop::overrideProgramFolder(program_);
    platform::desktop::overrideRuntimeFolder(runtime_);
    // The user's own program settings (the work folder used last among them), the test's.
    platform::desktop::overrideProgramSettingsFolder(root_.filePath(QStringLiteral("settings")));
  }

  void TearDown() override {
    resetAll();
    base::setProgramEnder(nullptr);
  }

  static void resetAll() { shell::resetProgramState(); }

  // Runs the start-up as a new run of the program would (the previous run's state forgotten,
  // the folders kept). Returns how many times the main-window step ran; the step itself does
  // `showMainWindow` when one is given.
  int start(const std::function<void()>& showMainWindow = {}) {
    shell::resetWorkDatabaseState();
    base::Form<shell::frmStub>::unload();
    shell::resetStartupState();
    shell::resetSettings();
    platform::desktop::releaseMainProgramInstance();
    int shown = 0;
    shell::setShowMainWindowStep([&shown, &showMainWindow] {
      ++shown;
      if (showMainWindow) showMainWindow();
    });
    base::Form<shell::frmStub>::get();
    return shown;
  }

  QString programFile(const QString& name) const { return QDir(program_).filePath(name); }
  QString workFolder() const { return documents_ + QStringLiteral("/NVK Software/Quillmate/"); }
  QString workFile(const QString& name) const { return workFolder() + name; }

  static void writeFile(const QString& path, const QByteArray& bytes) { test::writeFile(path, bytes); }
  static QByteArray readFile(const QString& path) { return test::readFile(path); }

  static int rowsIn(const QString& databaseFile, const QString& table) {
    return test::rowsIn(databaseFile, table);
  }

  // Puts one row into each of the named tables of a database file.
  static void addRowToEach(const QString& databaseFile, const QStringList& tables) {
    platform::workdb::Database db = platform::workdb::Workspace().openDatabase(databaseFile);
    for (const QString& table : tables) {
      platform::workdb::Recordset rs = db.openTable(table);
      rs.addNew();
      if (table == u"HoursWages") rs[QStringLiteral("EmpName")] = QStringLiteral("Earlier Run");
      rs.update();
    }
    db.close();
  }

  ScriptedPort port_;  // any message not expected by a test fails it
  QTemporaryDir root_;
  std::optional<int> endedWith_;  // the exit code, once something ended the program
  QString documents_;
  QString program_;
  QString runtime_;
};

}  // namespace test
