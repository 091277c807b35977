#pragma once
// A state report gathered and viewed through the main window from the simulated QuickBooks with the
// sample company open, with the state modules registered as at start-up and a PDF reader that
// records what it is asked to open.

#include "dispatch/grids/grideditor.h"
#include "dispatch/viewform.h"
#include "quickbooks/mainwindow_gathering.h"
#include "states/common/frmalmag.h"
#include "states/registration.h"
#include "support/fake_reader_desktop.h"
#include "support/test_env.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <functional>
#include <utility>
#include <vector>

namespace statestest {

class StateGathering : public qbtest::MainWindowGathering {
 protected:
  void SetUp() override {
    MainWindowGathering::SetUp();
    dispatch::installViewCommands();
    states::registerStateReports();
    shell::AppFolder = test::programDir() + u'/';
    reader.registeredReader = QStringLiteral("/usr/bin/evince");
    platform::desktop::setReaderDesktop(&reader);  // in place of the test program's desktop without one
  }
  void TearDown() override {
    MainWindowGathering::TearDown();
    states::resetProgramState();
  }
  // "View Form" in the main window: its checks, the company record, then the report's output.
  void viewForm() { w->Command1->click(); }

  // The wage-file dialog's transmitter as a user fills it: the employer copied ("Copy from Employer
  // Info"), then the transmitter's EIN, contact and phone.
  static void fillTransmitter(states::common::frmALMag& d) {
    d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    d.box("Text13")->setText(QStringLiteral("98-7654321"));
    d.box("Text9")->setText(QStringLiteral("Dana Lee"));
    d.box("Text14")->setText(QStringLiteral("617-555-0172"));
  }

  // Rows of HoursWages as another program reads them once the steps have let go of the working
  // database: `select` is the query's columns and what follows FROM HoursWages.
  static std::vector<QVariantList> hoursWages(const QString& select, const QString& rest) {
    std::vector<QVariantList> out;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
      db.setDatabaseName(shell::WorkDbPath());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT ") + select + QStringLiteral(" FROM HoursWages ") + rest));
      while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.record().count(); ++c) row << q.value(c);
        out.push_back(row);
      }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return out;
  }

  // Edit Employee Details: `count` employees added in the grid editor `grid`, employee n (from 1)
  // with the column texts `columns(n)`.
  using ColumnTexts = std::vector<std::pair<const char*, QString>>;
  void typeEmployees(const QString& grid, int count, const std::function<ColumnTexts(int)>& columns) {
    port->onModal(grid, [count, columns](QWidget* form) {
      auto* editor = static_cast<dispatch::grids::GridEditor*>(form);
      auto* model = editor->model();
      for (int n = 1; n <= count; ++n) {
        editor->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        const int row = model->rowCount() - 1;
        for (const auto& [column, value] : columns(n)) {
          ASSERT_TRUE(model->setData(model->index(row, model->columnOf(QString::fromLatin1(column))), value))
              << column;
        }
      }
      editor->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    w->Command13->click();
  }

  test::FakeReaderDesktop reader;
};

}  // namespace statestest
