// The Illinois new-hire report: the employer block with its ZIP code, the employees hired within the
// period with their city lines taken apart, and the sample company's hires through the main window,
// two a page, read back.

#include "base/maskeddatebox.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/il/newhirepdf.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

namespace {

using namespace Qt::StringLiterals;
using states::common::PersonRow;
using states::common::SlotValues;
namespace il = states::il;

// The employer number is split at its hyphen into fields "1" and "2", and the postal code into
// five digits and an extension. The extension is found with or without a hyphen; an empty postal
// code still writes an empty field "8".
TEST(IlNewHire, TheEmployerBlockAndItsZipCode) {
  struct Case {
    const char* postalCode;
    const char* zip;
    const char* extension;  // null: field "9" not written
  };
  for (const Case& c : {Case{"60606-1234", "60606", "1234"}, Case{"606061234", "60606", "1234"},
                        Case{"60606", "60606", nullptr}, Case{"", "", nullptr}}) {
    // Adds the postal code to a failure message, as the loop runs the same expectations for each
    // case.
    SCOPED_TRACE(c.postalCode);
    il::NewHireEmployer e;
    e.ein = u"36-1234567"_s;
    e.name = u"Harbor & Pine"_s;
    e.street1 = u"233 South Wacker Drive"_s;
    e.street2 = u"Floor 41"_s;
    e.city = u"Chicago"_s;
    e.state = u"IL"_s;
    e.postalCode = QString::fromLatin1(c.postalCode);
    dispatchtest::expectFields(il::newHireHeader(e), {{"1", "36"},
                                                      {"2", "1234567"},
                                                      {"3", "Harbor & Pine"},
                                                      {"4", "233 South Wacker Drive"},
                                                      {"5", "Floor 41"},
                                                      {"6", "Chicago"},
                                                      {"7", "IL"},
                                                      {"8", c.zip},
                                                      {"9", c.extension}});
  }
}

// The fixed values carry their own checks: the blanks around the street must be trimmed and the
// two middle names cut to one initial. An invalid date leaves hired unset, which is how the
// undated employee is made.
PersonRow person(const char* last, QDate hired, const char* address3, const char* address4) {
  PersonRow p;
  p.firstName = u"Ann"_s;
  p.middle = u"Marie Louise"_s;
  p.lastName = QString::fromLatin1(last);
  p.taxpayerNumber = u"123-45-6789"_s;
  p.address2 = u"  12 Oak St "_s;
  p.address3 = QString::fromLatin1(address3);
  p.address4 = QString::fromLatin1(address4);
  if (hired.isValid()) p.hired = QDateTime(hired, QTime());
  return p;
}

// Of the nine rows, First, NoComma, NoCity and Last are kept, in the order given. NoCity stays in
// although no state can be read from its address; only a city line naming another state puts a row
// out.
TEST(IlNewHire, TheHiresOfThePeriodWithTheirCityLines) {
  const QDate from(2025, 1, 1), to(2025, 3, 31);
  QList<PersonRow> rows = {
      person("Before", from.addDays(-1), "Chicago, IL 60601", " "),
      person("First", from, "Chicago, IL 60601", " "),
      person("NoComma", QDate(2025, 2, 14), "Suite 5", "Peoria IL 61602-1234"),
      person("NoCity", QDate(2025, 3, 1), " ", ""),
      person("Last", to, "Springfield, IL 62701", " "),
      person("Indiana", QDate(2025, 2, 1), "Gary, IN 46402", " "),
      person("California", QDate(2025, 2, 2), "Suite 5", "Fresno, CA 93721"),
      person("After", to.addDays(1), "Chicago, IL 60601", " "),
      person("NoDate", QDate(), "Chicago, IL 60601", " "),
  };
  // rows[4] is "Last", which becomes people[3] once the rows outside the report are dropped.
  rows[4].middle.clear();
  // Each a number of their own; the first hire's stored without hyphens, printed in the form's shape.
  for (qsizetype i = 0; i < rows.size(); ++i) rows[i].taxpayerNumber = u"123-45-%1"_s.arg(6780 + i);
  // This is "First", people[0]; its number comes back as 123-45-6781.
  rows[1].taxpayerNumber = u"123456781"_s;
  const QList<SlotValues> people = il::newHirePeople(rows, from, to);
  ASSERT_EQ(people.size(), 4)
      << "both ends of the period included, nothing outside it, undated or living in another state";
  // Keeps unwritten slots in the list under a marker, so positions still match the slot order.
  // std::get throws if a written slot holds anything but a string.
  const auto texts = [](const SlotValues& v) {
    QStringList out;
    for (const auto& value : v) out << (value ? std::get<QString>(*value) : u"<unwritten>"_s);
    return out;
  };
  // The slots in order: number, month, day and year of hire, first name, middle initial, last
  // name, street, city, state, ZIP code, and one left unwritten here. The checks below pick slots
  // by these positions.
  EXPECT_EQ(texts(people[0]),
            (QStringList{u"123-45-6781"_s, u"01"_s, u"01"_s, u"2025"_s, u"Ann"_s, u"M"_s, u"First"_s,
                         u"12 Oak St"_s, u"Chicago"_s, u"IL"_s, u"60601"_s, u"<unwritten>"_s}));
  EXPECT_EQ(texts(people[1]).mid(1, 3), (QStringList{u"02"_s, u"14"_s, u"2025"_s}));
  EXPECT_EQ(texts(people[1]).mid(8, 3), (QStringList{u"Peoria"_s, u"IL"_s, u"61602"_s}))
      << "a city line without a comma, below a second street line";
  // A missing city line writes a single blank into each of the three slots, which is not the same
  // as leaving them unwritten.
  EXPECT_EQ(texts(people[2]).mid(8, 3), (QStringList{u" "_s, u" "_s, u" "_s})) << "no city line";
  EXPECT_EQ(texts(people[3])[5], u"<unwritten>") << "no middle name";
  EXPECT_EQ(texts(people[3]).mid(8, 3), (QStringList{u"Springfield"_s, u"IL"_s, u"62701"_s}));
}

// Works out the expected hires straight from the database, so the report is compared with an
// answer that does not come from its own filter.
class SampleIlNewHire : public statestest::StateGathering {
 protected:
  // Last names of the Employees living in Illinois (their city line ends "IL" and a ZIP code) hired in
  // [from, to), in the report's order.
  static QStringList hiredInOrder(const char* from, const char* to) {
    shell::OpenWorkDb();
    // The hire date is looked up in the Phone1 column. The upper bound is exclusive: the quarter
    // ending on March 31 is asked for with "2025-04-01".
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        u"SELECT LastName, Address3, Address4 FROM Employees WHERE Phone1 >= ? AND Phone1 < ? "
        u"ORDER BY EmployeeName"_s,
        {QString::fromLatin1(from), QString::fromLatin1(to)});
    const QRegularExpression illinois(u"\\bIL\\s+\\d{5}"_s);
    QStringList names;
    for (; !rs.eof(); rs.moveNext()) {
      // The city line may stand in either address column, so both are tried; "Gary, IN 46402"
      // matches in neither.
      if (illinois.match(rs[1].toString()).hasMatch() || illinois.match(rs[2].toString()).hasMatch())
        names << rs[0].toString();
    }
    // The recordset is closed before the database it reads from.
    rs.close();
    shell::CloseWorkDatabase();
    return names;
  }
  QString built() const { return shell::WorkDir + u"FilledInILNH.pdf"_s; }
};

TEST_F(SampleIlNewHire, TheIllinoisHiresOfThePeriodTwoAPage) {
  // The first quarter of 2025 hired one employee, in California: Illinois gets the employer only.
  choose(49, 2025, 1);
  pressGetPayrollData();
  // The blanks around the number must not reach the fields: "1-1" is expected as "94" and "2-1" as
  // "3176582".
  box("Text11")->setText(u" 94-3176582 "_s);
  box("Text3")->setText(u"Harbor & Pine "_s);  // a correction typed in the main window is printed
  // An older file at the same path would be shown if the run failed to replace it; this text is no
  // PDF, so loading it would then fail.
  test::writeFile(built(), "a report of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built(), pdf));
  // Confirms from the data that the empty employee fields below are right, and not merely that
  // nothing was printed.
  ASSERT_EQ(hiredInOrder("2025-01-01", "2025-04-01"), QStringList());
  EXPECT_EQ(pdf.PageCount(), 1);
  // A title is a field number, a hyphen and the page. The first person's twelve slots begin at
  // "16", so the last name, the seventh slot, is "22" and the city is "24".
  const std::pair<const char*, const char*> expected[] = {{"1-1", "94"},
                                                          {"2-1", "3176582"},
                                                          {"3-1", "Harbor & Pine"},
                                                          {"4-1", "1450 Mission Street"},
                                                          {"5-1", "Suite 300"},
                                                          {"6-1", "San Francisco"},
                                                          {"7-1", "CA"},
                                                          {"8-1", "94103"},
                                                          {"9-1", ""},
                                                          {"16-1", ""},
                                                          {"22-1", ""},
                                                          {"24-1", ""}};
  for (const auto& [title, value] : expected)
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)), QString::fromLatin1(value)) << title;

  // From 2015 on: the Illinois hires in name order, two a page, the employer on every page.
  w->MaskedEdit1->setText(u"01/01/2015"_s);
  pressGetPayrollData();
  // Both boxes are filled in again after the second gathering, so the report does not depend on
  // what that gathering left in them.
  box("Text11")->setText(u"94-3176582"_s);
  box("Text3")->setText(u"Harbor & Pine"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  // One start for each viewForm() so far; the reader's list is not cleared in between.
  ASSERT_EQ(reader.starts.size(), 2u);
  const QStringList hired = hiredInOrder("2015-01-01", "2025-04-01");
  ASSERT_EQ(hired, (QStringList{u"Goldberg"_s, u"Jackson"_s})) << "the sample company's Illinois hires";
  platform::pdfkit::PdfKit wide;
  ASSERT_TRUE(wide.LoadFromFile(built()));
  EXPECT_EQ(wide.PageCount(), 1);
  // The second person's slots follow twelve fields on, so the last name moves from "22" to "34".
  // Joining the two values checks both names and their order at once.
  EXPECT_EQ(wide.GetFormFieldValueByTitle(u"22-1"_s) + u'|' + wide.GetFormFieldValueByTitle(u"34-1"_s),
            u"Goldberg|Jackson");
  EXPECT_EQ(wide.GetFormFieldValueByTitle(u"25-1"_s), u"IL");
  EXPECT_EQ(wide.GetFormFieldValueByTitle(u"3-1"_s), u"Harbor & Pine");
  dispatchtest::keepRendering(built(), u"SampleILNH-2015-2025-page1"_s);
}

}  // namespace
