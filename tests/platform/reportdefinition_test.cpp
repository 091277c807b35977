// Report definitions: what a well-formed file says, and the line a malformed one is refused at.

#include "platform/reports/definition.h"

#include <gtest/gtest.h>

namespace {

using platform::reports::ColumnKind;
using platform::reports::parseDefinition;

TEST(ReportDefinition, ReadsTheStatementsOfAReportFile) {
  const auto def =
      parseDefinition(QStringLiteral("# a comment\n"
                                     "title | Payroll Journal\n"
                                     "paper | landscape\n"
                                     "source | Journal\n"
                                     "group | Name | Employee\n"
                                     "summary | yes\n"
                                     "column | Employee | {Name} ({SS#}) | 2 | text\n"
                                     "column | Net | Gross - FWH + Payroll Item | 1 | money 0.00 | total\n"),
                      QStringLiteral("X.rpt"));
  EXPECT_EQ(def.title, QStringLiteral("Payroll Journal"));
  EXPECT_TRUE(def.landscape);
  EXPECT_TRUE(def.summary);
  EXPECT_EQ(def.groupField, QStringLiteral("Name"));
  ASSERT_EQ(def.columns.size(), 2u);
  EXPECT_EQ(def.columns[0].fields(), (QStringList{QStringLiteral("Name"), QStringLiteral("SS#")}));
  EXPECT_EQ(def.columns[1].kind, ColumnKind::Money);
  ASSERT_EQ(def.columns[1].terms.size(), 3u);
  EXPECT_FALSE(def.columns[1].terms[0].negative);
  EXPECT_TRUE(def.columns[1].terms[1].negative);
  EXPECT_EQ(def.columns[1].terms[2].field, QStringLiteral("Payroll Item"));
  EXPECT_TRUE(def.columns[1].total);
  EXPECT_EQ(def.fields(), (QStringList{QStringLiteral("Name"), QStringLiteral("SS#"), QStringLiteral("Gross"),
                                       QStringLiteral("FWH"), QStringLiteral("Payroll Item")}));
}

// A person's name column: its places in order, a place written as its field's initial.
TEST(ReportDefinition, ANameColumnReadsItsPlacesAndTheirInitials) {
  const auto def = parseDefinition(
      QStringLiteral(
          "title | T\nsource | HoursWages\n"
          "column | Employee | {EmpLastName}, {EmpFirstName} { EmpMiddle : initial } | 2 | text name\n"),
      QStringLiteral("X.rpt"));
  ASSERT_EQ(def.columns.size(), 1u);
  const platform::reports::Column& c = def.columns[0];
  EXPECT_EQ(c.pattern, QStringLiteral("name"));
  EXPECT_EQ(c.fields(), (QStringList{QStringLiteral("EmpLastName"), QStringLiteral("EmpFirstName"),
                                     QStringLiteral("EmpMiddle")}));
  ASSERT_EQ(c.pieces.size(), 4u);
  EXPECT_EQ(c.pieces[1].text, QStringLiteral(", "));
  EXPECT_FALSE(c.pieces[1].initial);
  EXPECT_EQ(c.pieces[2].field, QStringLiteral("EmpMiddle"));
  EXPECT_TRUE(c.pieces[2].initial);
  EXPECT_TRUE(c.pieces[3].field.isEmpty()) << "the text after the last place";
}

TEST(ReportDefinition, AMalformedStatementIsRefusedWithItsLine) {
  const QString head = QStringLiteral("title | T\nsource | HoursWages\n");
  struct Case {
    const char* line;
    const char* why;
  };
  for (const Case& c : {
           Case{"column | A | EmpSS | wide | text", "line 3: the width is a number of inches"},
           Case{"column | A | EmpSS | 1 | date", "line 3: the kind is text, money, number or rate"},
           Case{"layout | grid", "line 3: layout is list, form or pages"},
           Case{"layout | pages 0", "line 3: a pages layout gives its lines a page, 1 to 100"},
           Case{"footer | Total | GrandTotals | money 0.00 | first",
                "line 3: the last field of a footer may only be \"last\""},
           Case{"column | A | EmpTaxable | 1 | money", "line 3: an amount column needs a display pattern"},
           Case{"column | A | EmpSS | 1 | text | total", "line 3: a text column has no total"},
           Case{"column | A | Emp\"SS | 1 | text", "line 3: \"Emp\"SS\" is not a field name"},
           Case{"column | A | EmpSS; DROP TABLE x | 1 | text",
                "line 3: \"EmpSS; DROP TABLE x\" is not a field name"},
           Case{"order | EmpSS) --", "line 3: \"EmpSS) --\" is not a field name"},
           Case{"paper | A3", "line 3: paper is portrait or landscape"},
           Case{"column | A | EmpSS | 1 | text date",
                "line 3: a text column's patterns are \"ssn\" and \"name\""},
           Case{"column | A | {EmpMiddle:first} | 1 | text",
                "line 3: a place's only modifier is \":initial\""},
           Case{"colour | red", "line 3: unknown statement \"colour\""},
       }) {
    try {
      parseDefinition(head + QString::fromLatin1(c.line), QStringLiteral("X.rpt"));
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const platform::reports::Error& error) {
      EXPECT_EQ(error.message(), QStringLiteral("X.rpt, ") + QString::fromLatin1(c.why)) << c.line;
    }
  }
  EXPECT_THROW(parseDefinition(head, QStringLiteral("X.rpt")), platform::reports::Error) << "no columns";
  // A form prints one record a row: nothing to add up or group.
  for (const char* extra : {"column | A | EmpTaxable | 1 | money 0.00 | total", "group | EmpSS | Employee",
                            "count | Employees"}) {
    try {
      parseDefinition(head + QStringLiteral("layout | form\ncolumn | B | EmpSS | 1 | text\n") +
                          QString::fromLatin1(extra),
                      QStringLiteral("X.rpt"));
      ADD_FAILURE() << "accepted: " << extra;
    } catch (const platform::reports::Error& error) {
      EXPECT_EQ(error.message(), u"X.rpt: a form has no totals, groups or count") << extra;
    }
  }
}

// A page table: each row a page of N lines whose fields carry the line's number in place of "@",
// with footers under them; line fields and footers belong to that layout only.
TEST(ReportDefinition, APagesLayoutReadsEachLinesFieldsAndItsFooters) {
  const QString head = QStringLiteral("title | T\nsource | C4\n");
  const auto def =
      parseDefinition(head + QStringLiteral("layout | pages 2\n"
                                            "column | Employee | {LastName@}, {FI@} | 2 | text\n"
                                            "column | Wages | Wages@ | 1 | money 0.00\n"
                                            "footer | Grand total | GrandTotals | money 0.00 | last\n"),
                      QStringLiteral("X.rpt"));
  EXPECT_EQ(def.linesPerPage, 2);
  ASSERT_EQ(def.footers.size(), 1u);
  EXPECT_TRUE(def.footers[0].lastPageOnly);
  EXPECT_EQ(def.fields(), (QStringList{QStringLiteral("LastName1"), QStringLiteral("LastName2"),
                                       QStringLiteral("FI1"), QStringLiteral("FI2"), QStringLiteral("Wages1"),
                                       QStringLiteral("Wages2"), QStringLiteral("GrandTotals")}));
  for (const char* body :
       {"column | A | SS@ | 1 | text", "column | A | SS | 1 | text\nfooter | B | C | text"}) {
    try {
      parseDefinition(head + QString::fromLatin1(body), QStringLiteral("X.rpt"));
      ADD_FAILURE() << "accepted: " << body;
    } catch (const platform::reports::Error& error) {
      EXPECT_EQ(error.message(), u"X.rpt: only a pages layout has line fields (\"@\") and footers") << body;
    }
  }
  EXPECT_THROW(parseDefinition(head + QStringLiteral("layout | pages 3\ncolumn | A | SS@ | 1 | text\n"
                                                     "column | B | Wages@ | 1 | money 0.00 | total"),
                               QStringLiteral("X.rpt")),
               platform::reports::Error)
      << "the table carries the page's totals";
}

}  // namespace
