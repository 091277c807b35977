#pragma once
// A loaded main window over a fresh working database in a temporary work folder, talking to a
// simulated QuickBooks that has the shipped sample company open. Pauses are recorded, not slept.

#include "base/forms.h"
#include "base/lifecycle.h"
#include "base/wait.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "platform/qbsdk/simulator.h"
#include "quickbooks/company.h"
#include "quickbooks/reset.h"
#include "quickbooks/session.h"
#include "samplecompany/generator.h"
#include "shell/catalogue.h"
#include "shell/form1bwr.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <memory>
#include <vector>

namespace qbtest {

namespace qb = platform::qbsdk;

inline std::shared_ptr<const qb::Company> sampleCompany() {
  static const auto company = std::make_shared<const qb::Company>(
      qb::Company::load(QDir(test::programDir()).filePath(QStringLiteral("SampleCompany.xml"))));
  return company;
}

// A company made from another by changing its transactions: `edit` sees each transaction and its
// lines before it is added to the new company (whose lists it may extend), the rest is copied.
inline std::shared_ptr<qb::Company> editedCompany(
    const qb::Company& from,
    const std::function<void(qb::Company& to, qb::Transaction&, std::vector<qb::TxnLine>&)>& edit) {
  return std::make_shared<qb::Company>(samplecompany::editedCompany(from, edit));
}

// The company with every date `years` years earlier.
inline std::shared_ptr<qb::Company> movedBack(const qb::Company& from, int years) {
  return editedCompany(from, [years](qb::Company&, qb::Transaction& t, std::vector<qb::TxnLine>&) {
    t.date = t.date.addYears(-years);
    if (t.paidThrough.isValid()) t.paidThrough = t.paidThrough.addYears(-years);
  });
}

// The simulated QuickBooks noting each time the program asks it to wait for its windows to close:
// how many request sets it had received by then.
class WatchedQuickBooks : public qb::SimulatedQuickBooks {
 public:
  using SimulatedQuickBooks::SimulatedQuickBooks;
  void waitUntilWindowsClosed() override {
    windowWaits.push_back(receivedRequests().size());
    SimulatedQuickBooks::waitUntilWindowsClosed();
  }
  std::vector<std::size_t> windowWaits;
};

class Gathering : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    resetAll();
    shell::ProductYear = QStringLiteral("2025");
    shell::WorkDir = dir.filePath(QStringLiteral("work")) + u'/';
    ASSERT_TRUE(QDir().mkpath(shell::WorkDir));
    ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")),
                            shell::WorkDir + u"BWK.mdb"));
    shell::IniFile = shell::WorkDir + u"BWK.Ini";
    shell::LastReportIndex = QStringLiteral("-1");
    shell::MergeFlag = QStringLiteral("N");
    base::setProgramEnder([](int) {});
    base::setPauser([this](int ms) { pauses.push_back(ms); });
    useCompany(sampleCompany());
    port = std::make_unique<test::ScriptedPort>();
    w = &base::Form<shell::Form1BWR>::get();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    shell::ResetWorkDatabase();
  }

  void TearDown() override {
    base::unloadAllForms();
    port.reset();
    resetAll();
  }

  static void resetAll() { quickbooks::resetProgramState(); }

  void useCompany(std::shared_ptr<const qb::Company> company) {
    qb = std::make_shared<WatchedQuickBooks>(std::move(company));
    qb::setRunningQuickBooks(qb);
  }

  // The user chooses the report, the tax year and a quarter, as the main window takes them.
  void choose(int reportCode, int year, int quarter) {
    w->Text10->setFocus(Qt::TabFocusReason);
    w->Text10->selectAll();
    QTest::keyClick(w->Text10, Qt::Key_Delete);
    QTest::keyClicks(w->Text10, QString::number(year));
    w->Combo2->setFocus(Qt::TabFocusReason);
    pick(w->Combo2, shell::catalogueIndexOf(shell::ReportCode{reportCode}));
    if (quarter > 0) pick(w->Combo1, quarter - 1);
  }
  static void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
  }

  // What Get Payroll Data does around the session: empty the employer IDs, start with "Y".
  void gather(bool journalRoad = false) {
    box("Text11")->clear();
    box("Text1")->clear();
    shell::ContinueFlag = QStringLiteral("Y");
    if (journalRoad) {
      quickbooks::QueryQuickBooksForJournal();
    } else {
      quickbooks::QueryQuickBooksForReport();
    }
  }

  QLineEdit* box(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QStringList companyBlock() const {
    QStringList out;
    for (const char* name : {"Text3", "Text6", "Text7", "Text8", "Text9", "Text11", "Text1"})
      out << box(name)->text();
    return out;
  }
  QString lastRequest() const { return QString::fromUtf8(qb->receivedRequests().back()); }

  QTemporaryDir dir;
  std::unique_ptr<test::ScriptedPort> port;
  shell::Form1BWR* w = nullptr;
  std::shared_ptr<WatchedQuickBooks> qb;
  std::vector<int> pauses;
};

}  // namespace qbtest
