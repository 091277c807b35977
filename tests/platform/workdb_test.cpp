#include "platform/workdb/workdb.h"
#include "base/savefile.h"
#include "support/case_name.h"
#include "support/test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlTableModel>
#include <functional>
#include <optional>

namespace {

using base::Currency;
using platform::workdb::Access;
using platform::workdb::ColumnKind;
using platform::workdb::Database;
using platform::workdb::Error;
using platform::workdb::Recordset;
using platform::workdb::Transaction;
using platform::workdb::Workspace;

// A fresh copy of the built template in a temporary folder.
class WorkDb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("BWK.mdb"));
    QFile::remove(path_);
    ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")), path_))
        << "the template is built into the program folder";
  }

  Database open(Access access = Access::Exclusive) { return Workspace().openDatabase(path_, access); }

  // What another program sees: its own plain connection, reading the table.
  bool otherProgramCanRead() {
    bool ok = false;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
      db.setDatabaseName(path_);
      if (db.open()) {
        QSqlQuery q(db);
        ok = q.exec(QStringLiteral("SELECT COUNT(*) FROM HoursWages"));
      }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return ok;
  }

  static void addEmployee(Recordset& rs, const QString& name, const QString& last = QString()) {
    rs.addNew();
    if (!name.isNull()) rs["EmpName"] = name;
    if (!last.isNull()) rs["EmpLastName"] = last;
    rs.update();
  }

  static QStringList walk(Recordset& rs, const QString& column) {
    QStringList seen;
    try {
      rs.moveFirst();
    } catch (const Error&) {
      return seen;  // an empty table
    }
    for (; !rs.eof(); rs.moveNext()) {
      seen << (rs[column].isNull() ? QStringLiteral("<null>") : rs[column].toString());
    }
    return seen;
  }

  QTemporaryDir dir_;
  QString path_;
};

// ---- The template ---------------------------------------------------------------------------

TEST_F(WorkDb, TemplateKeepsEveryPositionBoundColumn) {
  Database db = open();
  struct Expect {
    std::string table;
    int position;
    std::string name;
    ColumnKind kind;
  };
  std::vector<Expect> expected = {
      {"HoursWages", 0, "ID", ColumnKind::Counter},
      {"HoursWages", 1, "EmpName", ColumnKind::Text},
      {"CompanyInfo", 0, "CompanyID", ColumnKind::Integer},
      {"CompanyInfo", 1, "CompanyName", ColumnKind::Text},
      {"CompanyInfo", 2, "Address1", ColumnKind::Text},
      {"CompanyInfo", 3, "Address2", ColumnKind::Text},
      {"CompanyInfo", 4, "Address3", ColumnKind::Text},
      {"CompanyInfo", 5, "Address4", ColumnKind::Text},
      {"CompanyInfo", 16, "FirstMonth", ColumnKind::Number},
      {"CompanyInfo", 17, "SecondMonth", ColumnKind::Number},
      {"CompanyInfo", 18, "ThirdMonth", ColumnKind::Number},
      {"AlaskaInfo", 0, "EmpName", ColumnKind::Text},
      {"AlaskaInfo", 1, "Occupation", ColumnKind::Text},
      {"AlaskaInfo", 2, "Geographic", ColumnKind::Text},
  };
  // The Colorado/Texas and Michigan line columns: line i at positions 5i-4 .. 5i.
  auto addLines = [&](const std::string& table, int lines, const std::string& second) {
    for (int i = 1; i <= lines; ++i) {
      const std::string n = std::to_string(i);
      expected.push_back({table, 5 * i - 4, "SS" + n, ColumnKind::Text});
      expected.push_back({table, 5 * i - 3, second + n, ColumnKind::Text});
      expected.push_back({table, 5 * i - 2, "SI" + n, ColumnKind::Text});
      expected.push_back({table, 5 * i - 1, "LastName" + n, ColumnKind::Text});
      expected.push_back({table, 5 * i, "Wages" + n, ColumnKind::Currency});
    }
  };
  addLines("C4", 23, "FI");
  addLines("MIUA1017", 20, "FirstName");
  for (const Expect& e : expected) {
    Recordset rs = db.openTable(QString::fromStdString(e.table));
    SCOPED_TRACE(e.table + " position " + std::to_string(e.position));
    EXPECT_EQ(rs.fieldName(e.position).toStdString(), e.name);
    EXPECT_EQ(rs.fieldKind(e.position), e.kind);
  }

  // The daily liability slots: 97 money columns at positions 103-199, and nothing after them.
  Recordset company = db.openTable(QStringLiteral("CompanyInfo"));
  ASSERT_EQ(company.fieldCount(), 200);
  for (int p = 103; p <= 199; ++p) EXPECT_EQ(company.fieldKind(p), ColumnKind::Currency) << p;
  // The page tables' named columns follow the line columns.
  Recordset c4 = db.openTable(QStringLiteral("C4"));
  for (const char* name : {"ThisPage", "TotalPages", "CompanyID", "PageTotals", "GrandTotals"}) {
    EXPECT_GE(c4.field(QString::fromUtf8(name)).position(), 116) << name;
  }
  Recordset mi = db.openTable(QStringLiteral("MIUA1017"));
  for (const char* name : {"ThisPage", "TotalPages", "CompanyID", "GrandTotals"}) {
    EXPECT_GE(mi.field(QString::fromUtf8(name)).position(), 101) << name;
  }
}

TEST_F(WorkDb, TemplateHasTheIndexesAndSavedQueries) {
  Database db = open();
  const std::vector<std::pair<const char*, const char*>> indexes = {
      {"HoursWages", "EmpLastName"}, {"HoursWages", "EmpName"}, {"HoursWages", "EmpSS"},
      {"Employees", "EmployeeName"}, {"PayItems", "ItemName"},  {"StateIDTable", "EIN"},
      {"AlaskaInfo", "EmpName"},     {"Journal", "Name"},       {"DE-6_Page", "ID"}};
  for (const auto& [table, index] : indexes) {
    Recordset rs = db.openTable(QString::fromUtf8(table));
    EXPECT_NO_THROW(rs.setIndex(QString::fromUtf8(index))) << table << "." << index;
  }
  const QStringList expected = {QStringLiteral("DeleteAll"),           QStringLiteral("DeleteJourn"),
                                QStringLiteral("DeleteEmployees"),     QStringLiteral("DeletePayItems"),
                                QStringLiteral("DeleteTaxItems"),      QStringLiteral("DeleteC4"),
                                QStringLiteral("DeleteUA1017"),        QStringLiteral("DeleteDE6"),
                                QStringLiteral("DeleteComp"),          QStringLiteral("DeleteZeroWages"),
                                QStringLiteral("DeleteZeroWagesNYS"),  QStringLiteral("DeleteZeroWagesCA"),
                                QStringLiteral("DeleteNonCalifornia"), QStringLiteral("PullAlaska")};
  EXPECT_EQ(db.savedQueryNames(), expected);
  for (const char* table : {"HoursWages", "CompanyInfo", "Employees", "PayItems", "TaxItems", "Journal",
                            "DE-6_Page", "C4", "MIUA1017", "AlaskaInfo", "StateIDTable"}) {
    EXPECT_NO_THROW(db.openTable(QString::fromUtf8(table))) << table;
  }
}

TEST_F(WorkDb, ColumnsAreFoundByEitherSpellingTheProgramUses) {
  Database db = open();
  Recordset hw = db.openTable(QStringLiteral("HoursWages"));
  EXPECT_EQ(hw.field(QStringLiteral("PITWithHeld")).name(), QStringLiteral("PITWithheld"));
  Recordset company = db.openTable(QStringLiteral("CompanyInfo"));
  EXPECT_EQ(company.field(QStringLiteral("Taxdue")).name(), QStringLiteral("TaxDue"));
  Recordset employees = db.openTable(QStringLiteral("employees"));
  EXPECT_EQ(employees.field(QStringLiteral("Start Of Contract")).name(), QStringLiteral("Start of Contract"));
  EXPECT_THROW(hw.field(QStringLiteral("NoSuchColumn")), Error);
  EXPECT_THROW(hw.field(21), Error);
}

// ---- Opening ---------------------------------------------------------------------------------

TEST_F(WorkDb, AMissingOrForeignFileIsAnErrorAndIsNeverCreated) {
  const QString missing = dir_.filePath(QStringLiteral("none.mdb"));
  EXPECT_THROW(Workspace().openDatabase(missing), Error);
  EXPECT_FALSE(QFile::exists(missing));

  const QString text = dir_.filePath(QStringLiteral("text.mdb"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_THROW(Workspace().openDatabase(text), Error);
}

TEST_F(WorkDb, AnExclusiveOpeningKeepsOthersOutUntilItsLastHandleCloses) {
  ASSERT_TRUE(otherProgramCanRead());
  Database first = open();
  EXPECT_FALSE(otherProgramCanRead());
  EXPECT_THROW(open(Access::Shared), Error) << "a grid cannot open the file while code holds it";

  // A second exclusive opening in this program shares the file; the lock lasts until both end.
  Database second = open();
  Recordset rs = second.openTable(QStringLiteral("HoursWages"));
  first.close();
  EXPECT_FALSE(otherProgramCanRead());
  EXPECT_NO_THROW(addEmployee(rs, QStringLiteral("Ann Lee")));
  second.close();
  EXPECT_FALSE(rs.isOpen()) << "closing the database closes its recordsets";
  EXPECT_THROW(rs.moveFirst(), Error);
  EXPECT_TRUE(otherProgramCanRead());

  // Handles that simply go away release the file too.
  {
    Database scoped = open();
    Recordset held = scoped.openTable(QStringLiteral("HoursWages"));
    EXPECT_FALSE(otherProgramCanRead());
  }
  EXPECT_TRUE(otherProgramCanRead());
  EXPECT_NO_THROW(open(Access::Shared).close());
}

TEST_F(WorkDb, ClosingTwiceIsHarmless) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  rs.close();
  rs.close();
  db.close();
  db.close();
  EXPECT_FALSE(db.isOpen());
  EXPECT_THROW(db.openTable(QStringLiteral("HoursWages")), Error);
}

// ---- Table recordsets ------------------------------------------------------------------------

TEST_F(WorkDb, WalksFollowTheChosenIndexWithoutRegardToCase) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  addEmployee(rs, QStringLiteral("b"), QStringLiteral("smith"));
  addEmployee(rs, QStringLiteral("A"), QStringLiteral("Adams"));
  addEmployee(rs, QStringLiteral("C"), QString());  // a grid-added row without a last name
  addEmployee(rs, QStringLiteral("d"), QStringLiteral("Smith"));
  addEmployee(rs, QStringLiteral("E"), QStringLiteral("baker"));

  rs.setIndex(QString());
  EXPECT_EQ(walk(rs, QStringLiteral("EmpName")).join(u','), QStringLiteral("b,A,C,d,E")) << "table order";
  rs.setIndex(QStringLiteral("EmpLastName"));
  EXPECT_EQ(walk(rs, QStringLiteral("EmpName")).join(u','), QStringLiteral("C,A,E,b,d"))
      << "null first, case ignored, equal keys in insertion order";
  rs.setIndex(QStringLiteral("empname"));
  EXPECT_EQ(walk(rs, QStringLiteral("EmpName")).join(u','), QStringLiteral("A,b,C,d,E"));
  EXPECT_THROW(rs.setIndex(QStringLiteral("NoSuchIndex")), Error);

  // The end of the walk: no current row, and no further move.
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(rs.moveNext(), Error);
  EXPECT_THROW(rs["EmpName"].toString(), Error);
}

TEST_F(WorkDb, MoveFirstOnAnEmptyTableIsAnError) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(rs.moveFirst(), Error);
}

TEST_F(WorkDb, SeekFindsTheKeyOrSetsNoMatch) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  EXPECT_THROW(rs.seek(QStringLiteral("x")), Error) << "seek needs an index";
  for (const char* name : {"Carol Diaz", "Ann Lee", "Bob Ray"}) addEmployee(rs, QString::fromUtf8(name));
  rs.setIndex(QStringLiteral("EmpName"));

  rs.seek(QStringLiteral("ANN LEE"));
  ASSERT_FALSE(rs.noMatch());
  EXPECT_EQ(rs["EmpName"].toString(), QStringLiteral("Ann Lee"));
  rs.moveNext();  // the walk goes on from the row found
  EXPECT_EQ(rs["EmpName"].toString(), QStringLiteral("Bob Ray"));

  rs.seek(QStringLiteral("Ann"));
  EXPECT_TRUE(rs.noMatch());
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(rs.edit(), Error);

  rs.seek(QStringLiteral("Carol Diaz"));
  EXPECT_FALSE(rs.noMatch()) << "a later seek clears the flag";
}

TEST_F(WorkDb, EditAddAndDeleteKeepTheWalkInPlace) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  for (const char* name : {"A", "B", "C", "D"}) addEmployee(rs, QString::fromUtf8(name));
  rs.setIndex(QStringLiteral("EmpName"));

  rs.moveFirst();
  rs.moveNext();  // on B
  rs.remove();
  EXPECT_THROW(rs["EmpName"].toString(), Error) << "a deleted row is no longer readable";
  rs.moveNext();
  EXPECT_EQ(rs["EmpName"].toString(), QStringLiteral("C"));

  // A row added behind the current one is met by the walk; the add leaves the current row alone.
  addEmployee(rs, QStringLiteral("Ca"));
  EXPECT_EQ(rs["EmpName"].toString(), QStringLiteral("C"));
  rs.moveNext();
  EXPECT_EQ(rs["EmpName"].toString(), QStringLiteral("Ca"));

  // An edit is stored by update and lost by a move.
  rs.edit();
  rs["EmpSS"] = QStringLiteral("123-45-6789");
  rs.update();
  rs.edit();
  rs["EmpSS"] = QStringLiteral("lost");
  rs.moveFirst();
  rs.seek(QStringLiteral("Ca"));
  EXPECT_EQ(rs["EmpSS"].toString(), QStringLiteral("123-45-6789"));
  EXPECT_EQ(walk(rs, QStringLiteral("EmpName")).join(u','), QStringLiteral("A,C,Ca,D"));

  EXPECT_THROW(rs.update(), Error) << "nothing pending";
  rs.moveFirst();
  EXPECT_THROW(rs["EmpSS"] = QStringLiteral("x"), Error) << "a field is set only after AddNew or Edit";
}

// A walk that has gone some steps without writes reads rows ahead; whatever route a later write
// takes (another recordset, another opening of the file, a saved query, a transaction undone), the
// rest of the walk sees the table as it is then, also among the rows it has read ahead. Each index
// walks 40 rows; the last names are all equal.
struct AheadCase {
  const char* text;
  std::function<void(Database&, std::optional<Transaction>&)> before;  // ahead of the walk
  std::function<void(Database&, std::optional<Transaction>&)> change;  // after twenty steps
  std::function<QStringList(QStringList, const QString&)> expected;    // from the 40 names, by index
};

class WalkAhead : public WorkDb, public ::testing::WithParamInterface<AheadCase> {};

QString aheadName(int i) { return QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')); }

void seekAndRemove(Database& db, const QString& name) {
  Recordset other = db.openTable(QStringLiteral("HoursWages"));
  other.setIndex(QStringLiteral("EmpName"));
  other.seek(name);
  other.remove();
}

TEST_P(WalkAhead, TheRestOfTheWalkSeesTheTableAsItIsNow) {
  const AheadCase& c = GetParam();
  QStringList names;
  for (int i = 0; i < 40; ++i) names << aheadName(i);
  for (const char* index : {"", "EmpName", "EmpLastName"}) {
    SetUp();  // a fresh copy of the template for each walk
    Database db = open();
    Recordset rs = db.openTable(QStringLiteral("HoursWages"));
    for (const QString& name : names) addEmployee(rs, name, QStringLiteral("Same"));
    std::optional<Transaction> tx;
    if (c.before) c.before(db, tx);
    rs.setIndex(QString::fromLatin1(index));
    QStringList seen;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      seen << rs[QStringLiteral("EmpName")].toString();
      if (seen.size() == 20) c.change(db, tx);
    }
    EXPECT_EQ(seen, c.expected(names, QString::fromLatin1(index))) << "index '" << index << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkDb, WalkAhead,
    ::testing::Values(AheadCase{"a row ahead deleted by another recordset", nullptr,
                                [](Database& db, auto&) { seekAndRemove(db, aheadName(25)); },
                                [](QStringList n, const QString&) {
                                  n.removeAt(25);
                                  return n;
                                }},
                      AheadCase{"a row added through another opening of the file", nullptr,
                                [](Database& db, auto&) {
                                  Database again = Workspace().openDatabase(db.path());
                                  Recordset other = again.openTable(QStringLiteral("HoursWages"));
                                  other.addNew();
                                  other["EmpName"] = QStringLiteral("E25a");
                                  other["EmpLastName"] = QStringLiteral("Same");
                                  other.update();
                                },
                                [](QStringList n, const QString& index) {
                                  n.insert(index == u"EmpName" ? 26 : 40, QStringLiteral("E25a"));
                                  return n;
                                }},
                      AheadCase{"a saved query empties the table", nullptr,
                                [](Database& db, auto&) { db.execute(QStringLiteral("DeleteZeroWages")); },
                                [](QStringList n, const QString&) { return n.mid(0, 20); }},
                      AheadCase{"a transaction that deleted a row ahead is undone",
                                [](Database& db, std::optional<Transaction>& tx) {
                                  tx.emplace(db);
                                  seekAndRemove(db, aheadName(25));
                                },
                                [](Database&, std::optional<Transaction>& tx) { tx.reset(); },
                                [](QStringList n, const QString&) { return n; }}),
    test::NameByFirstField());

TEST_F(WorkDb, ANewRowStartsFromTheColumnDefaults) {
  Database db = open();
  Recordset c4 = db.openTable(QStringLiteral("C4"));
  EXPECT_THROW(c4.edit(), Error) << "edit needs a current row";
  c4.addNew();
  // The page builder adds each line's wages to what the new row holds.
  c4["PageTotals"] = c4["PageTotals"].toCurrency() + Currency::fromCents(12345);
  c4["SS1"] = QStringLiteral("111-22-3333");
  EXPECT_TRUE(c4["LastName1"].isNull());
  c4.update();
  c4.moveFirst();
  EXPECT_EQ(c4["PageTotals"].toCurrency(), Currency::fromCents(12345));
  EXPECT_EQ(c4["GrandTotals"].toCurrency(), Currency());
  EXPECT_EQ(c4[0].value().toLongLong(), 1) << "the counter numbers the row";

  // A text that is no text at all is stored as nothing; an empty text as itself.
  c4.edit();
  c4["LastName1"] = QString();
  c4["SS1"] = QStringLiteral("");
  c4.update();
  c4.moveFirst();
  EXPECT_TRUE(c4["LastName1"].isNull());
  EXPECT_FALSE(c4["SS1"].isNull());
  EXPECT_EQ(c4["SS1"].toString(), QString());
}

TEST_F(WorkDb, AUniqueIndexRefusesASecondRowForTheSameKey) {
  Database db = open();
  Recordset alaska = db.openTable(QStringLiteral("AlaskaInfo"));
  for (int round = 0; round < 2; ++round) {
    alaska.addNew();
    alaska[0] = QStringLiteral("Ann Lee");  // columns set by position, as the Alaska writer does
    alaska[1] = QStringLiteral(" ");
    alaska[2] = QStringLiteral(" ");
    if (round == 0) {
      alaska.update();
    } else {
      try {
        alaska.update();
        ADD_FAILURE() << "the second row was added";
      } catch (const Error& e) {
        // The database's own reason, after the table it is about.
        EXPECT_THAT(e.what(),
                    ::testing::HasSubstr("Cannot add the row to 'AlaskaInfo': UNIQUE constraint failed"));
      }
    }
  }
  alaska.cancelUpdate();
  alaska.setIndex(QStringLiteral("EmpName"));
  EXPECT_EQ(walk(alaska, QStringLiteral("EmpName")), QStringList{QStringLiteral("Ann Lee")});
}

// ---- Values ----------------------------------------------------------------------------------

TEST_F(WorkDb, MoneyIsStoredAsExactTenThousandths) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  const Currency tiny = Currency::fromRaw(1);
  const Currency huge = Currency::fromRaw(922337203685477580LL);  // beyond a double's exact range
  rs.addNew();
  rs["EmpName"] = QStringLiteral("A");
  rs["GrossWages"] = tiny;
  rs["EmpTotalWages"] = huge;
  rs["PITWithheld"] = QStringLiteral("1,234.56");  // a numeric text, as the platform converts it
  rs["EmpTaxable"] = 7;                            // a whole number is dollars
  rs.update();
  rs.moveFirst();
  EXPECT_EQ(rs["GrossWages"].toCurrency(), tiny);
  EXPECT_EQ(rs["EmpTotalWages"].toCurrency(), huge);
  EXPECT_EQ(rs["PITWithheld"].toCurrency(), Currency::fromCents(123456));
  EXPECT_EQ(rs["EmpTaxable"].toCurrency(), Currency::fromDollars(7));
  EXPECT_EQ(rs["PITWithheld"].toString(), QStringLiteral("1234.56"));
  EXPECT_EQ(rs["PITWithheld"].value().value<Currency>(), Currency::fromCents(123456));

  // The file holds integers, so the file's own SQL sums exactly too.
  QSqlQuery raw(db.qtDatabase());
  ASSERT_TRUE(raw.exec(QStringLiteral("SELECT typeof(GrossWages), EmpTotalWages FROM HoursWages")));
  ASSERT_TRUE(raw.next());
  EXPECT_EQ(raw.value(0).toString(), QStringLiteral("integer"));
  EXPECT_EQ(raw.value(1).toLongLong(), 922337203685477580LL);
}

TEST_F(WorkDb, ValuesThatAColumnCannotHoldAreRefused) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  rs.addNew();
  struct Case {
    const char* text;
    const char* column;
    QVariant value;
  };
  const std::vector<Case> refused = {
      {"words in money", "GrossWages", QStringLiteral("abc")},
      {"integer above 32767", "CompanyID", 40000},
      {"integer below -32768", "CompanyID", -32769},
      {"words in yes no", "SUI", QStringLiteral("maybe")},
      {"counter", "ID", 5},
  };
  for (const Case& c : refused) {
    EXPECT_THROW(rs[QString::fromUtf8(c.column)] = c.value, Error) << c.text;
  }
  rs["CompanyID"] = 32767;
  rs["SUI"] = true;
  rs["EmpTotalHours"] = 12.5;
  rs["Date"] = QStringLiteral("0");
  rs.update();
  rs.moveFirst();
  EXPECT_EQ(rs["CompanyID"].toInt(), 32767);
  EXPECT_TRUE(rs["SUI"].toBool());
  EXPECT_FALSE(rs["SWH"].toBool()) << "yes/no starts false";
  EXPECT_DOUBLE_EQ(rs["EmpTotalHours"].toDouble(), 12.5);
  EXPECT_EQ(rs["SUI"].toString(), QStringLiteral("True"));
  // A null is empty text but no number: adding a null wage is an error, as callers expect.
  EXPECT_EQ(rs["EmpSS"].toString(), QString());
  EXPECT_TRUE(rs["EmpSS"].isNull());
  rs.edit();
  rs["GrossWages"] = nullptr;
  rs.update();
  EXPECT_THROW(rs["GrossWages"].toCurrency(), Error);
}

// Each added row starts from the columns' defaults: nothing set for an earlier row, written,
// cancelled or refused, is carried into the next.
TEST_F(WorkDb, EveryAddedRowStartsFromTheDefaults) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  rs.addNew();
  rs["EmpName"] = QStringLiteral("A");
  rs["CompanyID"] = 7;
  rs["SUI"] = true;
  rs.update();
  rs.addNew();
  EXPECT_TRUE(rs["EmpName"].isNull());
  EXPECT_EQ(rs["CompanyID"].toInt(), 0);
  EXPECT_FALSE(rs["SUI"].toBool());
  rs["EmpName"] = QStringLiteral("cancelled");
  rs["EmpSS"] = QStringLiteral("123-45-6789");
  rs.cancelUpdate();
  rs.addNew();
  EXPECT_TRUE(rs["EmpSS"].isNull());
  rs["EmpName"] = QStringLiteral("B");
  rs["GrossWages"] = Currency::fromCents(100);
  rs.update();
  rs.addNew();
  rs["EmpName"] = QStringLiteral("C");
  EXPECT_THROW(rs["CompanyID"] = 40000, Error);
  rs.update();

  rs.setIndex(QStringLiteral("EmpName"));
  QStringList rows;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    rows << QStringLiteral("%1 %2 %3 %4 %5")
                .arg(rs["EmpName"].toString(), rs["EmpSS"].toString(), rs["CompanyID"].toString(),
                     rs["SUI"].toString(), rs["GrossWages"].toString());
  }
  EXPECT_EQ(rows, QStringList({QStringLiteral("A  7 True 0"), QStringLiteral("B  0 False 1"),
                               QStringLiteral("C  0 False 0")}));
}

TEST_F(WorkDb, DatesAreReadAndWrittenAsDates) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("Employees"));
  rs.addNew();
  rs["Phone1"] = QStringLiteral("03/15/2021");  // a hire date as the program's date text
  rs["Start of Contract"] = QDate(2024, 1, 2);
  EXPECT_THROW(rs["Contract Expiration"] = QStringLiteral("02/30/2024"), Error);
  rs.update();
  rs.moveFirst();
  EXPECT_EQ(rs["Phone1"].toDateTime().date(), QDate(2021, 3, 15));
  EXPECT_EQ(rs["Start Of Contract"].toString(), QStringLiteral("01/02/2024"));
}

// ---- Query recordsets ------------------------------------------------------------------------

TEST_F(WorkDb, QueryRecordsetsBindParametersAndReadSumsExactly) {
  Database db = open();
  Recordset hw = db.openTable(QStringLiteral("HoursWages"));
  const QString tricky = QStringLiteral("O'Brien\"; DELETE FROM HoursWages; --");
  for (const auto& [name, cents] : std::vector<std::pair<QString, int>>{
           {tricky, 10001}, {QStringLiteral("B"), 20002}, {QStringLiteral("C"), 3}}) {
    hw.addNew();
    hw["EmpName"] = name;
    hw["GrossWages"] = Currency::fromCents(cents);
    hw["Month1"] = name != u"C";
    hw.update();
  }
  Recordset one =
      db.openQuery(QStringLiteral("SELECT EmpName, GrossWages FROM HoursWages WHERE EmpName = ?"), {tricky});
  ASSERT_FALSE(one.eof());
  EXPECT_EQ(one["EmpName"].toString(), tricky);
  EXPECT_EQ(one["GrossWages"].toCurrency(), Currency::fromCents(10001)) << "a table column keeps its kind";
  one.moveNext();
  EXPECT_TRUE(one.eof());

  Recordset sums = db.openQuery(QStringLiteral(
      "SELECT Sum(GrossWages) AS SumOfGrossWages, Count(ID) AS CountOfID FROM HoursWages WHERE Month1 <> 0"));
  EXPECT_EQ(sums[0].toCurrency(), Currency::fromCents(30003));
  EXPECT_EQ(sums[1].toInt(), 2);

  EXPECT_THROW(sums.edit(), Error) << "a query recordset is read-only";
  EXPECT_THROW(sums[0] = 1, Error);
  EXPECT_THROW(db.openQuery(QStringLiteral("DELETE FROM HoursWages")), Error);
  Recordset all = db.openQuery(QStringLiteral("SELECT * FROM HoursWages"));
  EXPECT_EQ(walk(all, QStringLiteral("EmpName")).size(), 3) << "nothing was deleted";
}

// ---- Saved queries ---------------------------------------------------------------------------

struct DeleteCase {
  const char* text;  // the saved query
  // Rows as
  // EmpName:GrossWages,AdjGrossWages,PITWithheld,EmpTotalWages,EmpTaxable,EmpYTDWages:SWH,SDI,SUI:Date
  std::vector<const char*> rows;
  const char* kept;  // EmpNames left, in table order
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.text; }

class SavedDelete : public WorkDb, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SavedDelete, RemovesExactlyTheRowsItIsFor) {
  const DeleteCase& c = GetParam();
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  const QStringList amounts = {QStringLiteral("GrossWages"),  QStringLiteral("AdjGrossWages"),
                               QStringLiteral("PITWithheld"), QStringLiteral("EmpTotalWages"),
                               QStringLiteral("EmpTaxable"),  QStringLiteral("EmpYTDWages")};
  for (const char* row : c.rows) {
    const QStringList parts = QString::fromUtf8(row).split(u':');
    rs.addNew();
    rs["EmpName"] = parts[0];
    const QStringList money = parts[1].split(u',');
    for (int i = 0; i < amounts.size(); ++i) rs[amounts[i]] = money[i];
    const QStringList flags = parts[2].split(u',');
    rs["SWH"] = flags[0] == u"1";
    rs["SDI"] = flags[1] == u"1";
    rs["SUI"] = flags[2] == u"1";
    rs["Date"] = parts[3];
    rs.update();
  }
  db.execute(QString::fromUtf8(c.text));
  EXPECT_EQ(walk(rs, QStringLiteral("EmpName")).join(u','), QString::fromUtf8(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Template, SavedDelete,
    ::testing::Values(DeleteCase{"DeleteAll", {"a:1,0,0,1,1,0:0,0,0:0", "b:0,0,0,0,0,0:0,0,0:0"}, ""},
                      DeleteCase{"DeleteZeroWages",
                                 {"paid:0,0,0,100,0,0:0,0,0:0", "none:5,5,5,0,0,5:1,1,1:0",
                                  "taxonly:0,0,0,0,9,0:0,0,0:0", "refund:0,0,0,-10,0,0:0,0,0:0"},
                                 "paid,taxonly,refund"},
                      DeleteCase{"DeleteZeroWagesNYS",
                                 {"wages:0,0,0,100,0,0:0,0,0:0", "none:0,0,0,0,0,0:1,1,1:0",
                                  "statetax:0,0,0,0,0,12:0,0,0:0", "citytax:0,3,0,0,0,0:0,0,0:0",
                                  "yonkers:0,0,0,0,0,0:0,0,0:12.50", "blankyonkers:0,0,0,0,0,0:0,0,0:.00"},
                                 "wages,statetax,citytax,yonkers"},
                      DeleteCase{
                          "DeleteZeroWagesCA",
                          {"ui:1,0,0,0,0,0:0,0,0:S", "none:0,0,0,0,0,0:1,1,1:S", "sdi:0,0,0,5,0,0:0,0,0:S",
                           "pit:0,0,2,0,0,0:0,0,0:S", "taxableonly:0,0,0,0,7,0:0,0,0:S"},
                          "ui,sdi,pit"},
                      DeleteCase{"DeleteNonCalifornia",
                                 {"swh:1,0,0,0,0,0:1,0,0:S", "sdi:1,0,0,0,0,0:0,1,0:S",
                                  "sui:1,0,0,0,0,0:0,0,1:S", "none:1,0,0,0,0,0:0,0,0:S"},
                                 "swh,sdi,sui"}),
    test::NameByFirstField());

TEST_F(WorkDb, SavedQueriesEmptyTheirTablesAndOnlyThose) {
  Database db = open();
  const std::vector<std::pair<const char*, const char*>> queries = {{"DeleteJourn", "Journal"},
                                                                    {"DeleteEmployees", "Employees"},
                                                                    {"DeletePayItems", "PayItems"},
                                                                    {"DeleteTaxItems", "TaxItems"},
                                                                    {"DeleteC4", "C4"},
                                                                    {"DeleteUA1017", "MIUA1017"},
                                                                    {"DeleteDE6", "DE-6_Page"},
                                                                    {"DeleteComp", "CompanyInfo"}};
  const QStringList tables = {
      QStringLiteral("Journal"),    QStringLiteral("Employees"),   QStringLiteral("PayItems"),
      QStringLiteral("TaxItems"),   QStringLiteral("C4"),          QStringLiteral("MIUA1017"),
      QStringLiteral("DE-6_Page"),  QStringLiteral("CompanyInfo"), QStringLiteral("StateIDTable"),
      QStringLiteral("AlaskaInfo"), QStringLiteral("HoursWages")};
  for (const QString& table : tables) {
    Recordset rs = db.openTable(table);
    rs.addNew();
    rs.update();
  }
  auto rowsOf = [&](const QString& table) {
    return db.openQuery(QStringLiteral("SELECT COUNT(*) FROM \"") + table + u'"')[0].toInt();
  };
  for (const auto& [query, table] : queries) {
    db.execute(QString::fromUtf8(query));
    EXPECT_EQ(rowsOf(QString::fromUtf8(table)), 0) << query;
  }
  for (const char* kept : {"StateIDTable", "AlaskaInfo", "HoursWages"}) {
    EXPECT_EQ(rowsOf(QString::fromUtf8(kept)), 1) << kept;
  }
  EXPECT_THROW(db.execute(QStringLiteral("PullAlaska")), Error) << "a select query does not run";
  EXPECT_THROW(db.execute(QStringLiteral("DeleteEverything")), Error);
}

TEST_F(WorkDb, TheAlaskaGridWritesCodesThroughPullAlaska) {
  {
    Database db = open();
    Recordset hw = db.openTable(QStringLiteral("HoursWages"));
    for (const char* name : {"Ann Lee", "Bob Ray"}) {
      hw.addNew();
      hw["EmpName"] = QString::fromUtf8(name);
      hw["EmpLastName"] = QString::fromUtf8(name).section(u' ', 1);
      hw.update();
    }
    Recordset alaska = db.openTable(QStringLiteral("AlaskaInfo"));
    alaska.addNew();
    alaska[0] = QStringLiteral("Bob Ray");
    alaska[1] = QStringLiteral(" ");
    alaska[2] = QStringLiteral(" ");
    alaska.update();
  }
  // The grid opens the file shared, as a table model over the saved select query.
  Database shared = open(Access::Shared);
  {
    QSqlTableModel model(nullptr, shared.qtDatabase());
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("PullAlaska"));
    model.setSort(model.fieldIndex(QStringLiteral("EmpLastName")), Qt::AscendingOrder);
    ASSERT_TRUE(model.select());
    ASSERT_EQ(model.rowCount(), 2) << "every employee, with or without codes";
    const int occupation = model.fieldIndex(QStringLiteral("Occupation"));
    const int geographic = model.fieldIndex(QStringLiteral("Geographic"));
    model.setData(model.index(0, occupation), QStringLiteral("111111"));  // Lee: no row yet
    model.setData(model.index(1, geographic), QStringLiteral("02"));      // Ray: has a row
    ASSERT_TRUE(model.submitAll());
  }
  shared.close();
  Database db = open();
  Recordset alaska = db.openTable(QStringLiteral("AlaskaInfo"));
  alaska.setIndex(QStringLiteral("EmpName"));
  alaska.seek(QStringLiteral("Ann Lee"));
  ASSERT_FALSE(alaska.noMatch());
  EXPECT_EQ(alaska["Occupation"].toString(), QStringLiteral("111111"));
  alaska.seek(QStringLiteral("Bob Ray"));
  ASSERT_FALSE(alaska.noMatch());
  EXPECT_EQ(alaska["Geographic"].toString(), QStringLiteral("02"));
  EXPECT_EQ(alaska["Occupation"].toString(), QStringLiteral(" "));
}

// ---- Transactions ----------------------------------------------------------------------------

TEST_F(WorkDb, ATransactionKeepsItsWritesOnlyWhenCommitted) {
  Database db = open();
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  auto names = [&] { return walk(rs, QStringLiteral("EmpName")).join(u','); };
  {
    Transaction tx(db);
    addEmployee(rs, QStringLiteral("kept"));
    tx.commit();
  }
  try {
    Transaction tx(db);
    addEmployee(rs, QStringLiteral("undone"));
    throw std::runtime_error("a step fails");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(names(), QStringLiteral("kept"));

  {
    Transaction outer(db);
    addEmployee(rs, QStringLiteral("outer"));
    {
      Transaction inner(db);
      addEmployee(rs, QStringLiteral("inner"));
      EXPECT_THROW(outer.commit(), Error) << "the inner guard is still open";
    }
    EXPECT_EQ(names(), QStringLiteral("kept,outer")) << "only the inner writes were undone";
    {
      Transaction inner(db);
      addEmployee(rs, QStringLiteral("inner2"));
      inner.commit();
    }
    outer.commit();
  }
  EXPECT_EQ(names(), QStringLiteral("kept,outer,inner2"));
}

// The work folder is swapped for another between the check at the start and a transaction (by a
// user who can change the folder above it): the database and its journal are still reached through
// the folder that was checked, and nothing is written into the one swapped in.
TEST_F(WorkDb, ATransactionAfterTheWorkFolderIsSwappedWritesNothingIntoTheNewOne) {
  const QString work = dir_.filePath(QStringLiteral("work"));
  const QString moved = dir_.filePath(QStringLiteral("moved"));
  ASSERT_TRUE(QDir().mkpath(work));
  ASSERT_TRUE(QFile::rename(path_, work + QStringLiteral("/BWK.mdb")));
  ASSERT_TRUE(base::pinFolder(work));
  struct Unpin {
    ~Unpin() { base::unpinFolder(); }
  } unpin;
  Database db = Workspace().openDatabase(work + QStringLiteral("/BWK.mdb"));
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));

  ASSERT_TRUE(QDir().rename(work, moved));
  ASSERT_TRUE(QDir().mkpath(work));
  const auto inSwappedFolder = [&] { return QDir(work).entryList(QDir::Files | QDir::Hidden); };
  {
    Transaction tx(db);
    addEmployee(rs, QStringLiteral("Ann Lee"));
    EXPECT_EQ(inSwappedFolder(), QStringList()) << "the journal is made in the checked folder";
    tx.commit();
  }
  db.close();
  EXPECT_EQ(inSwappedFolder(), QStringList());

  // The write went into the database of the folder that was checked.
  {
    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("moved"));
    plain.setDatabaseName(moved + QStringLiteral("/BWK.mdb"));
    ASSERT_TRUE(plain.open());
    QSqlQuery q(plain);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT EmpName FROM HoursWages")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Ann Lee"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("moved"));
}

}  // namespace
