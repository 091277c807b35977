/*
 * Runs the shell's reset, close and row-completion routines against a real copy of BWK.mdb and
 * checks what they leave in the file and in the shell's globals. The routines take their input
 * from WorkDir, MergeFlag and ContinueFlag and report through WorkDbOpen, ContinueFlag, exceptions
 * or a message, so a test sets the flags first and reads them after the call. Rows are seeded
 * before the routine runs and read again once the shell has let go of the file, so the checks see
 * stored data rather than an open recordset.
 */
#include "startup_fixture.h"
#include "support/case_name.h"

namespace {

using platform::workdb::Recordset;

// Must name the same tables as the recordset list in the reset test: one row is seeded in each, so
// a later count of 0 means emptied and 1 means kept.
const QStringList kAllTables = {
    QStringLiteral("HoursWages"), QStringLiteral("CompanyInfo"),  QStringLiteral("C4"),
    QStringLiteral("MIUA1017"),   QStringLiteral("TaxItems"),     QStringLiteral("Employees"),
    QStringLiteral("PayItems"),   QStringLiteral("StateIDTable"), QStringLiteral("AlaskaInfo"),
    QStringLiteral("Journal"),    QStringLiteral("DE-6_Page")};

// A work folder holding a copy of the template, with WorkDir set as the start-up sets it.
class WorkDatabase : public test::StartupMachine {
 protected:
  // The copy is made anew for each test, so deleted rows and a removed saved query stay out of the
  // template and the other tests. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    StartupMachine::SetUp();
    ASSERT_TRUE(QDir().mkpath(workFolder()));
    ASSERT_TRUE(QFile::copy(programFile(QStringLiteral("BWK.mdb")), workFile(QStringLiteral("BWK.mdb"))));
    shell::WorkDir = workFolder();
  }
  QString db() const { return workFile(QStringLiteral("BWK.mdb")); }
};

// emptiesGatheredTables is the expected outcome for the five tables that depend on the merge flag;
// the remaining tables behave the same in each case.
struct MergeCase {
  const char* text;
  const char* mergeFlag;
  bool emptiesGatheredTables;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MergeCase.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.text; }

class ResetWorkDatabaseWith : public WorkDatabase, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(ResetWorkDatabaseWith, EmptiesTheWorkTablesAndOpensTheRecordsets) {
  addRowToEach(db(), kAllTables);
  shell::MergeFlag = QString::fromUtf8(GetParam().mergeFlag);
  shell::ResetWorkDatabase();

  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("Y"));
  // Pointers, so that the loop looks at the shell's own recordsets and not at copies.
  for (Recordset* rs : {&shell::HoursWagesRs, &shell::CompanyInfoRs, &shell::C4Rs, &shell::MIUA1017Rs,
                        &shell::TaxItemsRs, &shell::EmployeesRs, &shell::PayItemsRs, &shell::StateIDTableRs,
                        &shell::AlaskaInfoRs, &shell::JournalRs, &shell::DE6PageRs}) {
    EXPECT_TRUE(rs->isOpen()) << rs->source().toStdString();
  }
  EXPECT_EQ(shell::HoursWagesRs.source(), QStringLiteral("HoursWages"));
  EXPECT_EQ(shell::DE6PageRs.source(), QStringLiteral("DE-6_Page"));
  // The rows are counted after the close, when the reset's recordsets no longer hold the file.
  shell::CloseWorkDatabase();
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N"));

  // With the flag "N" the seeded row is gone (0); with "Y" or an empty flag it is still there (1).
  const int gathered = GetParam().emptiesGatheredTables ? 0 : 1;
  for (const char* table : {"HoursWages", "Journal", "Employees", "PayItems", "TaxItems"}) {
    EXPECT_EQ(rowsIn(db(), QString::fromUtf8(table)), gathered) << table;
  }
  // These are emptied whatever the merge flag says.
  for (const char* table : {"CompanyInfo", "DE-6_Page", "C4", "MIUA1017"}) {
    EXPECT_EQ(rowsIn(db(), QString::fromUtf8(table)), 0) << table;
  }
  // Kept for each flag value. The Alaska codes typed in the grid have to survive a second
  // gathering, which ak1004_test.cpp checks.
  for (const char* table : {"StateIDTable", "AlaskaInfo"}) {
    EXPECT_EQ(rowsIn(db(), QString::fromUtf8(table)), 1) << table << " has no delete query";
  }
}

// Of the three values only "N" empties the gathered tables: an unset flag counts as a merge, so it
// keeps rows.
INSTANTIATE_TEST_SUITE_P(MergeFlag, ResetWorkDatabaseWith,
                         ::testing::Values(MergeCase{"N", "N", true}, MergeCase{"Y", "Y", false},
                                           MergeCase{"empty before start up", "", false}),
                         test::NameByFirstField());

TEST_F(WorkDatabase, CloseWorkDatabaseOnlyClosesWhatTheResetOpened) {
  shell::CloseWorkDatabase();  // before any reset: nothing to do
  EXPECT_EQ(shell::WorkDbOpen, QString());

  // A routine that opened the file by itself keeps it: the close is not its close.
  shell::OpenWorkDb();
  shell::CloseWorkDatabase();
  EXPECT_TRUE(shell::WorkDb.isOpen());
  shell::WorkDb.close();

  shell::ResetWorkDatabase();
  shell::CloseWorkDatabase();
  // A repeated close must be harmless and leave the flag at "N".
  shell::CloseWorkDatabase();
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N"));
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_FALSE(shell::HoursWagesRs.isOpen());
  EXPECT_EQ(rowsIn(db(), QStringLiteral("HoursWages")), 0) << "the file is free again";
}

// The reset needs the saved query DeleteTaxItems. When it is missing the reset must throw with
// nothing deleted, including from tables whose own queries are still present.
TEST_F(WorkDatabase, AFailedResetLeavesTheFileFreeAndTheTablesAsTheyWere) {
  addRowToEach(db(), {QStringLiteral("C4"), QStringLiteral("HoursWages")});
  {
    // A template without one of the saved queries.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
    raw.setDatabaseName(db());
    ASSERT_TRUE(raw.open());
    QSqlQuery q(raw);
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM SavedQueries WHERE Name = 'DeleteTaxItems'")));
  }
  // Qt wants the database handle and its queries gone before a connection is removed, hence the
  // inner block.
  QSqlDatabase::removeDatabase(QStringLiteral("edit"));

  // "N" is the value that would empty HoursWages, so the surviving row below proves that the
  // failure prevented it.
  shell::MergeFlag = QStringLiteral("N");
  EXPECT_THROW(shell::ResetWorkDatabase(), platform::workdb::Error);
  // The flag stays empty rather than becoming "N", because no reset completed.
  EXPECT_EQ(shell::WorkDbOpen, QString());
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_EQ(rowsIn(db(), QStringLiteral("C4")), 1) << "readable by others, and nothing emptied";
  EXPECT_EQ(rowsIn(db(), QStringLiteral("HoursWages")), 1);

  // SQLite by default creates a missing file when opening it; the reset has to throw instead of
  // going on with an empty database.
  QFile::remove(db());
  EXPECT_THROW(shell::ResetWorkDatabase(), platform::workdb::Error);
  EXPECT_EQ(shell::WorkDbOpen, QString());
}

// Adds a HoursWages row: name (or null), first, middle (or null), last, and the SUI/month flags.
void addHoursWagesRow(Recordset& rs, const QString& name, const QString& first, const QString& middle,
                      const QString& last) {
  rs.addNew();
  // Null and blank are different inputs: QString() leaves the column null, while a string of
  // spaces is stored. CheckTable1 has to complete both kinds of row.
  if (!name.isNull()) rs[QStringLiteral("EmpName")] = name;
  rs[QStringLiteral("EmpFirstName")] = first;
  if (!middle.isNull()) rs[QStringLiteral("EmpMiddle")] = middle;
  rs[QStringLiteral("EmpLastName")] = last;
  rs.update();
}

TEST_F(WorkDatabase, CheckTable1CompletesTheRowsAddedInAGridAndOnlyThose) {
  {
    // The inner block closes this connection before CheckTable1 opens the file itself.
    platform::workdb::Database wdb = platform::workdb::Workspace().openDatabase(db());
    Recordset rs = wdb.openTable(QStringLiteral("HoursWages"));
    addHoursWagesRow(rs, QString(), QStringLiteral("Ann"), QString(), QStringLiteral("Lee"));
    addHoursWagesRow(rs, QStringLiteral("  "), QStringLiteral("Zed"), QStringLiteral("Q"),
                     QStringLiteral("Ng"));
    // This row already has a name, so its null middle name and its unset flags must survive.
    addHoursWagesRow(rs, QStringLiteral("Bob Ray"), QStringLiteral("Bob"), QString(), QStringLiteral("Ray"));
  }
  shell::ContinueFlag = QStringLiteral("Y");
  shell::CheckTable1();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_FALSE(shell::HoursWagesRs.isOpen());

  // Opened afresh, so the values compared are the ones stored in the file.
  platform::workdb::Database wdb = platform::workdb::Workspace().openDatabase(db());
  Recordset rs = wdb.openTable(QStringLiteral("HoursWages"));
  // Captures the recordset by reference, so each call reads the row the cursor is on at that
  // moment.
  auto flags = [&rs] {
    QString f;
    for (const char* name : {"SUI", "Month1", "Month2", "Month3"})
      f += rs[QString::fromUtf8(name)].toBool() ? u'1' : u'0';
    return f;
  };
  rs.moveFirst();
  // The missing middle name is stored as one space and joined with a space on either side, which
  // gives three spaces between "Ann" and "Lee".
  EXPECT_EQ(rs[QStringLiteral("EmpName")].toString(), QStringLiteral("Ann   Lee"));
  EXPECT_EQ(rs[QStringLiteral("EmpMiddle")].toString(), QStringLiteral(" "));
  EXPECT_EQ(flags(), QStringLiteral("1111"));
  rs.moveNext();
  EXPECT_EQ(rs[QStringLiteral("EmpName")].toString(), QStringLiteral("Zed Q Ng"));
  EXPECT_EQ(rs[QStringLiteral("EmpMiddle")].toString(), QStringLiteral("Q"));
  EXPECT_EQ(flags(), QStringLiteral("1111"));
  rs.moveNext();
  EXPECT_EQ(rs[QStringLiteral("EmpName")].toString(), QStringLiteral("Bob Ray"));
  EXPECT_TRUE(rs[QStringLiteral("EmpMiddle")].isNull()) << "an existing row is left exactly as it is";
  EXPECT_EQ(flags(), QStringLiteral("0000"));
}

TEST_F(WorkDatabase, CheckTable1WhenTheFileCannotBeOpened) {
  {
    platform::workdb::Database wdb = platform::workdb::Workspace().openDatabase(db());
    Recordset rs = wdb.openTable(QStringLiteral("HoursWages"));
    addHoursWagesRow(rs, QString(), QStringLiteral("Ann"), QString(), QStringLiteral("Lee"));
  }
  // Another program holds the file.
  QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
  other.setDatabaseName(db());
  ASSERT_TRUE(other.open());
  QSqlQuery hold(other);
  // An exclusive SQLite transaction shuts out other connections, so CheckTable1 meets a locked
  // file, not a missing one.
  ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

  // The reason names the file and says it is held.
  port_.expectMessage(
      QStringLiteral("Unexpected Error has occured in CheckTable1. Try Again.\n\n%1: database is locked")
          .arg(db()),
      base::Answer::Ok, QStringLiteral("Error"));
  shell::ContinueFlag = QStringLiteral("Y");
  shell::CheckTable1();
  // A failure is reported by turning the flag from "Y" to "N"; no exception leaves CheckTable1.
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(port_.messages().at(0).buttons, base::Buttons::Ok);
  EXPECT_EQ(port_.messages().at(0).icon, base::Icon::None);

  // The lock is released first, and the handle is replaced by an empty one before the connection
  // is removed, since Qt warns about connections still in use.
  hold.exec(QStringLiteral("ROLLBACK"));
  hold.finish();
  other.close();
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  EXPECT_FALSE(shell::WorkDb.isOpen()) << "nothing is left holding the file";
  platform::workdb::Database wdb = platform::workdb::Workspace().openDatabase(db());
  Recordset rs = wdb.openTable(QStringLiteral("HoursWages"));
  // Read without moveFirst: this relies on openTable leaving the cursor on the first row.
  EXPECT_TRUE(rs[QStringLiteral("EmpName")].isNull()) << "the row is untouched";
}

}  // namespace
