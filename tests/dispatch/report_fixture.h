#pragma once
// A work folder with a fresh working database and nothing holding it, the printed reports and the
// employee editor registered, a scripted message port, and helpers that fill the tables a report
// reads and read a produced PDF back as text.

#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/reports/printedreports.h"
#include "dispatch/reset.h"
#include "platform/desktop/pdfreader.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"
#include "support/work_folder.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

namespace dispatchtest {

using base::Currency;

// A desktop whose PDF reader is a program that does nothing: showing a report is recorded and says
// nothing.
struct QuietDesktop : test::FakeReaderDesktop {
  QuietDesktop() { registeredReader = QStringLiteral("/usr/bin/true"); }
};

struct Employee {
  const char* first;
  const char* middle;
  const char* last;
  const char* ssn;
  Currency total;
  Currency taxable;
};

// pdftotext's text of the whole file, laid out; fails the test when the tool fails.
inline QString pdfText(const QString& pdf) {
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(tool.waitForFinished(30000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// The pages of pdftotext's text (split at form feeds), without the empty piece after the last.
inline QStringList pdfPages(const QString& pdf) {
  QStringList pages = pdfText(pdf).split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The line of the text that starts (after blanks) with the label, its blanks collapsed.
inline QString lineWith(const QString& text, const QString& label) {
  for (const QString& line : text.split(u'\n')) {
    const QString simple = line.simplified();
    if (simple.startsWith(label)) return simple;
  }
  return QStringLiteral("(no line \"%1\")").arg(label);
}

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    dispatch::resetProgramState();
    ASSERT_NO_FATAL_FAILURE(folder.open());
    // Nothing of the program holds the file: each step opens it itself.
    shell::CloseWorkDatabase();
    shell::AppFolder = test::programDir() + u'/';
    platform::desktop::setReaderDesktop(&desktop);
    dispatch::registerPrintedReports();
    dispatch::installEditEmployeeDetails();
  }
  void TearDown() override {
    base::unloadAllForms();
    platform::desktop::setReaderDesktop(nullptr);
    dispatch::resetProgramState();
  }

  template <class Fill>
  void withTable(const char* table, Fill fill) {
    platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
    platform::workdb::Recordset rs = db.openTable(QString::fromUtf8(table));
    fill(rs);
    db.close();
  }

  void addEmployees(const std::vector<Employee>& employees) {
    withTable("HoursWages", [&](platform::workdb::Recordset& rs) {
      for (const Employee& e : employees) {
        rs.addNew();
        rs["EmpFirstName"] = e.first;
        rs["EmpMiddle"] = e.middle;
        rs["EmpLastName"] = e.last;
        rs["EmpName"] =
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(e.first), QString::fromUtf8(e.middle), QString::fromUtf8(e.last));
        rs["EmpSS"] = e.ssn;
        rs["EmpTotalWages"] = e.total;
        rs["EmpTaxable"] = e.taxable;
        rs.update();
      }
    });
  }

  // The company row as the company record leaves it.
  void addCompany(const QString& name = QStringLiteral("Harbor & Pine Outfitters, Inc.")) {
    withTable("CompanyInfo", [&](platform::workdb::Recordset& rs) {
      rs.addNew();
      rs["CompanyID"] = 1;
      rs["CompanyName"] = name;
      rs["Address1"] = QStringLiteral("410 Wharf Street");
      rs["Address2"] = QStringLiteral("Portland, OR 97209");
      rs["FedId"] = QStringLiteral("94-3176582");
      rs["AccountNumber"] = QStringLiteral("SUI-55-1207");
      rs["FromDate"] = QStringLiteral("01/01/2025");
      rs["ToDate"] = QStringLiteral("03/31/2025");
      rs.update();
    });
  }

  QString pdfOf(const char* name) const { return folder.file(name); }

  test::WorkFolder folder;
  QuietDesktop desktop;
  test::ScriptedPort port;
};

}  // namespace dispatchtest
