// The employee reader over the sample company's employee list.

#include "quickbooks/employees.h"
#include "quickbooks/skipfailures.h"
#include "session_fixture.h"
#include "shell/gatheringwarnings.h"
#include "support/case_name.h"

#include <QtSql/QSqlQuery>

namespace {

using namespace qbtest;

class EmployeeReader : public Gathering {
 protected:
  // The row of an employee: the named columns, joined by "|".
  static QString row(const char* table, const char* key, const QString& name, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << u'"' + c + u'"';
    platform::workdb::Recordset rs =
        shell::WorkDb.openQuery(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
                                    .arg(quoted.join(u','), QString::fromUtf8(table), QString::fromUtf8(key)),
                                {name});
    if (rs.eof()) return QStringLiteral("(none)");
    QStringList values;
    for (int i = 0; i < columns.size(); ++i)
      values << (rs[i].isNull() ? QStringLiteral("(null)") : rs[i].toString());
    return values.join(u'|');
  }
  static int count(const char* table) {
    return shell::WorkDb
        .openQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(table)))[0]
        .toInt();
  }
};

TEST_F(EmployeeReader, WritesAWageRowAndADetailRowPerEmployee) {
  choose(20, 2025, 1);
  gather();

  quickbooks::GetEmployeeDataBWR();

  const int employees = static_cast<int>(sampleCompany()->employees.size());
  EXPECT_EQ(count("HoursWages"), employees);
  EXPECT_EQ(count("Employees"), employees);
  const QStringList wageColumns = {QStringLiteral("EmpSS"),     QStringLiteral("EmpFirstName"),
                                   QStringLiteral("EmpMiddle"), QStringLiteral("EmpLastName"),
                                   QStringLiteral("CompanyID"), QStringLiteral("SWH"),
                                   QStringLiteral("SDI"),       QStringLiteral("SUI"),
                                   QStringLiteral("Date"),      QStringLiteral("GrossWages")};
  EXPECT_EQ(row("HoursWages", "EmpName", QStringLiteral("Daniel Whitaker"), wageColumns),
            QStringLiteral("412-08-3216|Daniel|Robert|Whitaker|1|False|False|False|0|0"));
  EXPECT_EQ(row("HoursWages", "EmpName", QStringLiteral("Kevin Tran"), wageColumns).section(u'|', 2, 2),
            QStringLiteral(" "));

  const QStringList detailColumns = {QStringLiteral("SS#"),      QStringLiteral("FirstName"),
                                     QStringLiteral("MI"),       QStringLiteral("LastName"),
                                     QStringLiteral("Phone1"),   QStringLiteral("Address2"),
                                     QStringLiteral("Address3"), QStringLiteral("Address4")};
  // One street line: the city line moves up.
  EXPECT_EQ(
      row("Employees", "EmployeeName", QStringLiteral("Daniel Whitaker"), detailColumns),
      QStringLiteral(
          "412-08-3216|Daniel|Robert|Whitaker|03/02/2015|2711 Vallejo Street|San Francisco, CA 94123| "));
  EXPECT_EQ(
      row("Employees", "EmployeeName", QStringLiteral("Maria Gonzalez"), detailColumns),
      QStringLiteral("144-41-0409|Maria|Elena|Gonzalez|06/17/2019|418 Alice Street|Apt 5|Oakland, CA 94607"));
  EXPECT_EQ(row("Employees", "EmployeeName", QStringLiteral("Kevin Tran"), detailColumns).section(u'|', 2, 2),
            QStringLiteral("(null)"));
}

struct ClassCase {
  const char* text;
  const char* filter;
  int rows;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.text; }

class EmployeeClassFilter : public EmployeeReader, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(EmployeeClassFilter, KeepsTheEmployeesOfThatClass) {
  choose(20, 2025, 1);
  gather();
  shell::EmployeeClassFilter = QString::fromUtf8(GetParam().filter);

  quickbooks::GetEmployeeDataBWR();

  EXPECT_EQ(count("HoursWages"), GetParam().rows);
  EXPECT_EQ(count("Employees"), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Filters, EmployeeClassFilter,
                         ::testing::Values(ClassCase{"no filter keeps everyone", "", 30},
                                           ClassCase{"a class", "Warehouse", 11},
                                           ClassCase{"the class's letters must match", "warehouse", 0},
                                           ClassCase{"a class nobody has", "Drivers", 0}),
                         test::NameByFirstField());

TEST_F(EmployeeReader, ARefusedEmployeeQueryStopsTheGatheringWithQuickBooksReason) {
  qb->failRequests(qb::QueryKind::Employee, -1, 3100, QStringLiteral("The employee list could not be read."));
  choose(20, 2025, 1);
  gather();
  port->expectMessage(
      QStringLiteral("The employees could not be read from QuickBooks: The employee list could not be read."),
      base::Answer::Ok, QStringLiteral("Error"));

  quickbooks::GetEmployeeDataBWR();

  EXPECT_EQ(count("HoursWages"), 0);
  EXPECT_EQ(count("Employees"), 0);
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
}

TEST_F(EmployeeReader, ARowTheDatabaseRefusesIsLeftOutAndNamed) {
  choose(20, 2025, 1);
  gather();
  // An SSN the HoursWages table cannot take a second time: that employee's row is refused.
  QSqlQuery unique(shell::WorkDb.qtDatabase());
  ASSERT_TRUE(unique.exec(QStringLiteral("CREATE UNIQUE INDEX OneWageRowPerSsn ON HoursWages (EmpSS)")));
  {
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    rs.addNew();
    rs[QStringLiteral("EmpName")] = QStringLiteral("Someone Earlier");
    rs[QStringLiteral("EmpSS")] = QStringLiteral("412-08-3216");  // Daniel Whitaker's
    rs.update();
  }

  quickbooks::GetEmployeeDataBWR();

  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(count("HoursWages"), static_cast<int>(sampleCompany()->employees.size()));
  EXPECT_EQ(row("HoursWages", "EmpName", QStringLiteral("Daniel Whitaker"), {QStringLiteral("EmpSS")}),
            QStringLiteral("(none)"));
  EXPECT_EQ(shell::gatheringWarningsText(),
            QStringLiteral("1 employee record could not be read: Daniel Whitaker"));
  shell::resetGatheringWarnings();
}

// A value QuickBooks does not supply leaves its column as it is; a column name the table does not
// have is the reader's own fault and is not skipped.
TEST_F(EmployeeReader, AMissingValueIsSkippedAndAMisspeltColumnIsNot) {
  choose(20, 2025, 1);
  gather();
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  rs.addNew();
  const qb::TextHolder unset;
  quickbooks::skipFailure([&] { rs[QStringLiteral("EmpName")] = unset.getValue(); });
  EXPECT_TRUE(rs[QStringLiteral("EmpName")].isNull());
  EXPECT_THROW(quickbooks::skipFailure([&] { rs[QStringLiteral("EmpNmae")] = QStringLiteral("Ann Lee"); }),
               platform::workdb::NoSuchColumn);
  rs.cancelUpdate();
}

}  // namespace
