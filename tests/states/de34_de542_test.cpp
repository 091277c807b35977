// The California reports of people: DE-34 (new employees of the period, six a page) and DE-542
// (independent contractors, three a page). Their address fields, the slots and pages, the header,
// what they refuse, and both built through the main window from the sample company.

#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/ca/peoplereports.h"
#include "states/common/addressfields.h"
#include "states/common/slotpages.h"
#include "support/pdf_support.h"
#include "support/test_env.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using states::ca::PersonRow;
using states::common::SlotValues;

// Checks the address splitting on which the street and city boxes rest. A missing part comes back
// as a single space, not as empty text, and the expected values depend on that.
TEST(PeopleAddress, StreetAndCityLinesSplitAsTheFormsAskForThem) {
  struct Street {
    const char* line;
    const char* number;
    const char* name;
  };
  // A leading number is split off: 12 Oak St gives 12 and Oak St. PO Box 7 does not start with
  // one, so the whole trimmed line is the name.
  for (const Street& s : {Street{"12 Oak St", "12", "Oak St"}, Street{"  PO Box 7 ", " ", "PO Box 7"},
                          Street{"", " ", " "}, Street{"1450 Mission Street", "1450", "Mission Street"}}) {
    const states::common::StreetLine got = states::common::splitStreetLine(QString::fromLatin1(s.line));
    EXPECT_EQ(got.number, QString::fromLatin1(s.number)) << s.line;
    EXPECT_EQ(got.name, QString::fromLatin1(s.name)) << s.line;
  }
  struct City {
    const char* address3;
    const char* address4;
    const char* second;
    const char* city;
    const char* state;
    const char* zip;
  };
  // With address4 blank, address3 holds the city and there is no second line; with both filled,
  // address3 is the second line and address4 is split. The ZIP is cut to five digits, so
  // 94607-1234 gives 94607.
  for (const City& c : {City{"Fresno, CA 12345", " ", " ", "Fresno", "CA", "12345"},
                        City{"Apt 5", "Oakland, CA 94607-1234", "Apt 5", "Oakland", "CA", "94607"},
                        City{" ", " ", " ", " ", " ", " "}}) {
    const states::common::CityFields got =
        states::common::cityFields(QString::fromLatin1(c.address3), QString::fromLatin1(c.address4));
    EXPECT_EQ(got.secondLine, QString::fromLatin1(c.second)) << c.address3;
    EXPECT_EQ(got.city, QString::fromLatin1(c.city)) << c.address3;
    EXPECT_EQ(got.state, QString::fromLatin1(c.state)) << c.address3;
    EXPECT_EQ(got.zip, QString::fromLatin1(c.zip)) << c.address3;
  }
}

// Makes a row whose city line is address3, since address4 is blank. Without a valid date the hire
// date stays unset, as for Eve in the period test. A valid date with a null time becomes midnight
// of that day in Qt.
PersonRow person(const char* first, const char* middle, const char* last, const char* ss, QDate hired = {}) {
  PersonRow p;
  p.firstName = QString::fromLatin1(first);
  p.middle = QString::fromLatin1(middle);
  p.lastName = QString::fromLatin1(last);
  p.taxpayerNumber = QString::fromLatin1(ss);
  p.address2 = QStringLiteral("12 Oak St");
  p.address3 = QStringLiteral("Fresno, CA 12345");
  p.address4 = QStringLiteral(" ");
  if (hired.isValid()) p.hired = QDateTime(hired, QTime());
  return p;
}

// A position can be left unwritten or be written with empty text, and the tests need to tell the
// two apart, so the first gets a text of its own. std::get throws if the value held is not a
// QString.
QString at(const SlotValues& v, int i) {
  return v.at(i) ? std::get<QString>(*v.at(i)) : QStringLiteral("<unwritten>");
}

TEST(De34, TheHeaderAndTheHiresOfThePeriodBothEndsIncluded) {
  states::ca::De34Header h;
  h.today = QDate(2025, 4, 2);
  h.account = QStringLiteral("123-4567-8");
  h.ein = QStringLiteral("94-3176582");
  h.name = QStringLiteral("Harbor & Pine");
  h.branch = QStringLiteral("B1");
  h.addressLines[0] = QStringLiteral("100 Main St");
  h.addressLines[1] = QStringLiteral(" Fresno, CA 12345");
  // Dates are written as month, day and two-digit year, and the numbers lose their dashes:
  // 94-3176582 gives 943176582. The expected address ends in three blanks, which are part of the
  // comparison.
  dispatchtest::expectFields(states::ca::de34Header(h), {{"1", "040225"},
                                                         {"2", "12345678"},
                                                         {"3", "B1"},
                                                         {"4", "943176582"},
                                                         {"5", "Harbor & Pine"},
                                                         {"8", "100 Main St Fresno, CA 12345   "}});

  const QDate from(2025, 1, 1), to(2025, 3, 31);
  // The rows lie one day before the period, on its first day, on its last day and one day after
  // it, and the fifth has no hire date. Bea and Cal are the two inside it and must come back in
  // input order.
  const QList<PersonRow> rows = {
      person("Ann", "Q", "Before", "111-11-1111", QDate(2024, 12, 31)),
      person("Bea", "", "First", "222-22-2222", from),
      person("Cal", "Rex", "Last", "333 33 3333", to),
      person("Dee", "", "After", "444-44-4444", QDate(2025, 4, 1)),
      person("Eve", "", "NoDate", "555-55-5555"),
  };
  const QList<SlotValues> people = states::ca::de34People(rows, from, to);
  ASSERT_EQ(people.size(), 2);
  // Positions are fixed within a person: 0 to 2 the name, 3 the number, 4 and 5 the street, 7 the
  // city, 10 the hire date. The page builder turns positions into field titles, so moving one
  // would shift the printed boxes.
  EXPECT_EQ(at(people[0], 0), u"Bea");
  EXPECT_EQ(at(people[0], 1), u"<unwritten>") << "no middle initial: the title is used up, nothing written";
  EXPECT_EQ(at(people[0], 2), u"First");
  EXPECT_EQ(at(people[0], 3), u"222222222");
  EXPECT_EQ(at(people[0], 4), u"12");
  EXPECT_EQ(at(people[0], 5), u"Oak St");
  EXPECT_EQ(at(people[0], 7), u"Fresno");
  EXPECT_EQ(at(people[0], 10), u"010125");
  EXPECT_EQ(at(people[1], 1), u"R");
  EXPECT_EQ(at(people[1], 3), u"333333333");
  EXPECT_EQ(at(people[1], 10), u"033125");
}

TEST(De34, MalformedNumbersAreRefusedByName) {
  states::ca::De34Header h;
  h.account = QStringLiteral("123-4567");
  h.ein = QStringLiteral("94-3176582");
  EXPECT_THROW(states::ca::de34Header(h), platform::RunError);
  // The account is put right first, so the second refusal can come just from the employer number,
  // which has seven digits here.
  h.account = QStringLiteral("123-4567-8");
  h.ein = QStringLiteral("94-31765");
  EXPECT_THROW(states::ca::de34Header(h), platform::RunError);
  // Caught by hand because the sentence is checked too: it names the person and quotes the number
  // as entered. 123-45-678 has 3 + 2 + 3 = 8 digits, and the hire date lies within the period, so
  // the row is not passed over.
  try {
    states::ca::de34People({person("Ann", "", "Short", "123-45-678", QDate(2025, 2, 1))}, QDate(2025, 1, 1),
                           QDate(2025, 3, 31));
    ADD_FAILURE() << "an eight-digit number must be refused";
  } catch (const base::Refusal& e) {
    EXPECT_EQ(e.text(),
              u"The social security number of Ann Short (\"123-45-678\") is not 9 digits. Please "
              u"correct it in QuickBooks and gather the data again.");
  }
  // No number at all leaves the box for the preparer.
  const QList<SlotValues> people = states::ca::de34People({person("Ann", "", "None", "", QDate(2025, 2, 1))},
                                                          QDate(2025, 1, 1), QDate(2025, 3, 31));
  ASSERT_EQ(people.size(), 1);
  // A missing number is written as empty text, whereas a missing middle name is left unwritten.
  EXPECT_EQ(at(people[0], 3), QString());
}

TEST(De542, ContractorsKeepTheirContractAndTaxpayerNumbers) {
  PersonRow a = person("", "", "Rivera Design Studio", "12-3456789");
  a.contractStart = QDateTime(QDate(2025, 4, 14), QTime());
  a.contractAmount = Currency::fromCents(123456);
  a.onGoing = QStringLiteral("Y");
  PersonRow b = person("Tom", "", "Okafor", "123-45-6789");
  b.contractStart = QDateTime(QDate(2025, 5, 1), QTime());
  b.contractEnd = QDateTime(QDate(2025, 12, 31), QTime());
  b.onGoing = QStringLiteral("N");
  const QList<SlotValues> people = states::ca::de542People({a, b});
  ASSERT_EQ(people.size(), 2);
  ASSERT_EQ(people[0].size(), 14);
  EXPECT_EQ(at(people[0], 3), u"123456789") << "an employer number";
  EXPECT_EQ(at(people[0], 10), u"041425");
  EXPECT_EQ(at(people[0], 11), u"1,234.56");
  // A missing end date is written as empty text, but a missing amount and an N for on-going leave
  // their positions unwritten.
  EXPECT_EQ(at(people[0], 12), QString()) << "no expiration date";
  EXPECT_EQ(at(people[0], 13), u"X");
  EXPECT_EQ(at(people[1], 3), u"123456789") << "a social security number";
  EXPECT_EQ(at(people[1], 11), u"<unwritten>") << "no amount";
  EXPECT_EQ(at(people[1], 12), u"123125");
  EXPECT_EQ(at(people[1], 13), u"<unwritten>");

  states::ca::De542Header h;
  h.today = QDate(2025, 7, 1);
  h.ein = QStringLiteral("94-3176582");
  h.account = QStringLiteral("1234-5678");
  h.preparerPhone = QStringLiteral("415-555-0142");
  h.zip = QStringLiteral("94103");
  dispatchtest::expectFields(states::ca::de542Header(h), {{"1", "070125"},
                                                          {"2", "943176582"},
                                                          {"3", "12345678"},
                                                          {"4", nullptr},
                                                          {"5", nullptr},
                                                          {"9", "415"},
                                                          {"10", "555-0142"},
                                                          {"13", "94103"}});
  // This is a phone mask with nothing typed in it. It counts as no phone, so neither part is
  // written.
  h.preparerPhone = QStringLiteral("___-___-____");
  dispatchtest::expectFields(states::ca::de542Header(h), {{"9", nullptr}, {"10", nullptr}});
}

// The pages of a slot report built from the generated DE-34 template into a work folder.
class SlotPages : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = dir.path() + u'/';
  }
  void TearDown() override { shell::resetSettings(); }
  QString result() const { return dir.filePath(QStringLiteral("FilledInDE34.pdf")); }
  void build(int people) {
    dispatch::FormFields header;
    header.text(QStringLiteral("5"), QStringLiteral("Harbor & Pine"));
    QList<SlotValues> rows;
    for (int i = 1; i <= people; ++i) {
      // One person takes eleven positions. They start as empty text and just the first gets a
      // name, which is enough to see where a person landed.
      SlotValues v(11, QString());
      v[0] = QStringLiteral("Person %1").arg(i);
      rows << v;
    }
    states::common::buildSlotPages(form, header, rows);
  }

  QTemporaryDir dir;
  // Six people go on a page. Person k of a page starts at title 9 + 11 * (k - 1), so the first is
  // at 9, the second at 20 and the sixth at 64. The number after the dash in a title is the page.
  const states::common::SlotForm form{QStringLiteral("BlankDE34.pdf"), QStringLiteral("FilledInDE34.pdf"), 6,
                                      8, QString()};
};

TEST_F(SlotPages, NoOneAndSixFitOnePageSevenMakeTwo) {
  // With no people a page is still made, carrying the header. The document object is local to the
  // loop, so it is gone before the next build writes the same file.
  for (int people : {0, 6}) {
    build(people);
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(result())) << people;
    EXPECT_EQ(pdf.PageCount(), 1) << people;
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("5-1")), u"Harbor & Pine") << people;
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("64-1")), people == 6 ? u"Person 6" : u"")
        << people;
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("FilledInDE341.pdf")))) << "nothing merged";
  }
  build(7);
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(result()));
  EXPECT_EQ(pdf.PageCount(), 2);
  for (int page = 1; page <= 2; ++page) {
    const QString text = test::pdf::pageText(result(), page);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 2").arg(page))) << "its number in the report";
    EXPECT_FALSE(text.contains(u"Page 1 of 1")) << "not the template's own";
  }
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("9-1")), u"Person 1");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("64-1")), u"Person 6");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("9-2")), u"Person 7")
      << "the seventh in slot 1 of page 2";
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("20-2")), u"");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("5-2")), u"Harbor & Pine") << "the header again";
}

// Both reports gathered and built through the main window from the sample company.
class SamplePeopleReports : public statestest::StateGathering {
 protected:
  // Reads the expected names from the work database. They are sorted by EmployeeName although
  // LastName is returned, because the reports follow that order. The condition goes into the SQL
  // as it stands and may be empty.
  QStringList employeesInOrder(const QString& where) const {
    shell::OpenWorkDb();
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        QStringLiteral("SELECT LastName FROM Employees %1 ORDER BY EmployeeName").arg(where));
    QStringList names;
    for (; !rs.eof(); rs.moveNext()) names << rs[0].toString();
    return names;
  }
};

TEST_F(SamplePeopleReports, De34ListsTheHiresOfTheTypedPeriodOverTwoPages) {
  choose(24, 2025, 1);
  // Set before the gathering, this start replaces the quarter's first day, so the period runs from
  // 1 January 2021 to 31 March 2025.
  w->MaskedEdit1->setText(QStringLiteral("01/01/2021"));
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  shell::De34Contact = QStringLiteral("Dana Lee");
  test::writeFile(shell::WorkDir + u"FilledInDE34.pdf", "a report of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);

  // The hire date is looked up in the column Phone1, whatever its name suggests. The upper bound
  // is the day after the period with a less-than, so 31 March is included at whatever time of day.
  const QStringList hired =
      employeesInOrder(QStringLiteral("WHERE Phone1 >= '2021-01-01' AND Phone1 < '2025-04-01'"));
  ASSERT_EQ(hired.size(), 12) << "twelve hires from 2021 to March 2025";
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDE34.pdf"));
  EXPECT_EQ(pdf.PageCount(), 2);
  QStringList printed;
  for (int page = 1; page <= 2; ++page) {
    for (int slot = 0; slot < 6; ++slot) {
      // The last name is the third value of a person, so it stands at 9 + 2 = 11 for the first
      // slot and at 11 + 55 = 66 for the sixth. Twelve hires fill both pages, so no empty slot
      // gets into the list.
      printed << pdf.GetFormFieldValueByTitle(QStringLiteral("%1-%2").arg(11 + 11 * slot).arg(page));
    }
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("2-%1").arg(page)), u"12345678");
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("6-%1").arg(page)), u"Dana Lee");
  }
  EXPECT_EQ(printed, hired) << "in name order, six a page";
  dispatchtest::keepRendering(shell::WorkDir + u"FilledInDE34.pdf", QStringLiteral("FilledInDE34-page1"));
}

TEST_F(SamplePeopleReports, De542ListsTheContractorsOfTheGathering) {
  choose(45, 2025, 2);
  w->findChild<QRadioButton*>(QStringLiteral("Option19"))->setChecked(true);  // any payment this period
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);

  const QStringList vendors = employeesInOrder(QString());
  ASSERT_FALSE(vendors.isEmpty()) << "the sample company paid contractors in the quarter";
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDE542.pdf"));
  // Rounds up to whole pages of three: 3 contractors give 5 / 3 = 1 page, 4 give 6 / 3 = 2.
  EXPECT_EQ(pdf.PageCount(), (vendors.size() + 2) / 3);
  // The first contractor's fourteen values start at title 14, so the name, position 2, is at 16
  // and the amount, position 11, is at 25.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("16-1")), vendors[0]);
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("11-1")), u"San Francisco")
      << "the company record's city";
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("13-1")), u"94103");
  EXPECT_FALSE(pdf.GetFormFieldValueByTitle(QStringLiteral("25-1")).isEmpty()) << "the period's payments";
  dispatchtest::keepRendering(shell::WorkDir + u"FilledInDE542.pdf", QStringLiteral("FilledInDE542-page1"));
}

TEST_F(SamplePeopleReports, AFailedBuildUndoesTheRecordAndOpensNothing) {
  choose(24, 2025, 1);
  pressGetPayrollData();
  // Five digits instead of eight make the build refuse. The user must get that one message, no
  // reader may start, and ContinueFlag must end as N.
  box("Text1")->setText(QStringLiteral("123-45"));
  test::writeFile(shell::WorkDir + u"FilledInDE34.pdf", "a report of an earlier run");
  port->expectMessage(QStringLiteral("The State Employer Account Number \"123-45\" must have 8 digits."));
  viewForm();
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

}  // namespace
