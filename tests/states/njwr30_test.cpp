// The New Jersey WR-30: the wage file built from given entries and rows and read back by the state's
// layout (wagefile_reader.h), the dialog's checks, the authorization request's fields; then the
// sample company's quarter through the main window: the count and wages after Get Payroll Data, the
// dialog, the file and the authorization request made as the user makes them and read back.

#include "base/format.h"
#include "base/savefile.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/nj/frmnjwr30.h"
#include "states/nj/wr30auth.h"
#include "states/nj/wr30file.h"
#include "support/test_env.h"
#include "wage_rows.h"
#include "wagefile_reader.h"

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using states::common::QuarterWageRow;
using states::nj::Wr30Employer;

// value() throws when the text is not an amount, so a mistyped figure in a test stops it instead
// of passing as zero.
Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The values are typed as a user might type them, with a lower-case state and hyphens in the ZIP
// code and EIN, so the file has to bring each into the layout's form. The name is long enough to
// be cut: its first 36 characters end exactly after "Company".
Wr30Employer employer() {
  return {{QStringLiteral("Garden State Lumber & Supply Company of Trenton"),  // 47 characters
           QStringLiteral("1 West State Street"), QStringLiteral("Trenton"), QStringLiteral("nj"),
           QStringLiteral("08608-1234")},
          QStringLiteral("22-1234567"),
          QStringLiteral("001"),
          QStringLiteral("1234")};
}

// The number of weeks travels in totalHours; the wage file reads its weeks from there.
QuarterWageRow row(const char* ssn, const char* last, const char* first, const char* middle,
                   const char* wages, double weeks) {
  QuarterWageRow r = statestest::namedRow(ssn, last, first, middle, wages);
  r.totalHours = weeks;
  return r;
}

// Each row tries something different. The first is plain, with two-digit weeks. The second has a
// name of 33 characters before its initial, a lower-case initial and one-digit weeks. The third
// has accented letters, a blank middle name, seven cents of wages and no weeks. Together the wages
// come to 5802.52, the total expected in the employer record.
QList<QuarterWageRow> rows() {
  return {row("123-45-6789", "Smith", "John", "Q", "4567.89", 13),
          row("234-56-7890", "Vanderberg-Montgomery", "Bartholomew", "q", "1234.56", 7),
          row("345-67-8901", "Núñez", "Ana", " ", "0.07", 0)};
}

TEST(NjWr30File, RecordsAsTheLayoutGivesThem) {
  const efile::FileWriter file = states::nj::wr30File(employer(), 2025, QStringLiteral("1"), rows());
  const statestest::StateFile f = statestest::readNewJersey(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  // One employer record and three employee records, each of 160 characters and a line end of two
  // bytes.
  EXPECT_EQ(file.bytes().size(), 162 * 4);
  // After the nine digits of the ZIP code come the quarter and the last digit of the year (15),
  // the count of employees in six digits (000003), the wages in cents in fourteen
  // (00000000580252), the EIN again and the authorization number.
  EXPECT_EQ(f.first(QStringLiteral("M")).at(1, 160),
            u"M221234567001  GARDEN STATE LUMBER & SUPPLY COMPANY1 WEST STATE STREET                "
            u"TRENTON             NJ   08608123415000003000000005802522212345671234     ")
      << "the name cut to 36; the ZIP+4 as nine digits; the first quarter of 2025 as 15";
  ASSERT_EQ(f.records.size(), 4);
  // The name fills 30 places (22 with the type and number, and 18 blanks, make 40), then twelve
  // digits of wages in cents and two of weeks: 4567.89 and 13 weeks give 000000456789 and 13.
  // Blanks fill the record up to 160.
  EXPECT_EQ(f.records[1].line, QByteArray("B123456789SMITH JOHN Q") + QByteArray(18, ' ') + "00000045678913" +
                                   QByteArray(106, ' '));
  EXPECT_EQ(f.records[2].at(11, 54), u"VANDERBERG-MONTGOMERY         00000012345607")
      << "the name cut to 30 where a word ends, weeks below 10 with a zero";
  EXPECT_EQ(f.records[3].at(11, 54), u"NUNEZ ANA                     00000000000700")
      << "a blank middle name adds nothing; letters outside ASCII as their base letters";
  // The shortened values are the employer's name and the second employee's; the respelled one is
  // Núñez. Writing a value in capitals counts as neither.
  EXPECT_EQ(file.shortened().size(), 2);
  EXPECT_EQ(file.respelled().size(), 1);
}

TEST(NjWr30File, WithoutEmployeesTheEmployerRecordCountsNone) {
  Wr30Employer e = employer();
  // The blanks around the five digits are dropped, and the rest of the nine places is filled with
  // blanks, not zeros.
  e.address.zip = QStringLiteral(" 08608 ");
  const efile::FileWriter file = states::nj::wr30File(e, 2024, QStringLiteral("3"), {});
  const statestest::StateFile f = statestest::readNewJersey(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  ASSERT_EQ(f.records.size(), 1);
  // The third quarter of 2024 is written as 34, followed by six zeros for the employees and
  // fourteen for the wages.
  EXPECT_EQ(f.records[0].at(112, 142), u"08608    34000000" + QString(14, u'0'));
}

// The limits come from the widths of the fields: twelve digits of cents hold at most
// 9999999999.99, so 10000000000 is the first whole dollar amount too large, and two digits of
// weeks end at 99.
TEST(NjWr30File, ValuesTheRecordsCannotHoldAreRefused) {
  const std::pair<std::function<void(QuarterWageRow&)>, const char*> cases[] = {
      {[](QuarterWageRow& r) { r.totalWages = money("-0.01"); }, "negative wages"},
      {[](QuarterWageRow& r) { r.totalWages = money("10000000000"); }, "wages beyond ten digits of dollars"},
      {[](QuarterWageRow& r) { r.totalHours = 100; }, "100 weeks"},
      {[](QuarterWageRow& r) { r.totalHours = -1; }, "weeks below 0"},
  };
  for (const auto& [change, text] : cases) {
    // Each case starts from fresh rows and spoils only the second, so a refusal can come from
    // nothing but the value under test, and a bad row is found behind a good one.
    QList<QuarterWageRow> r = rows();
    change(r[1]);
    EXPECT_THROW((void)states::nj::wr30File(employer(), 2025, QStringLiteral("1"), r), efile::RecordError)
        << text;
  }
}

TEST(NjWr30Dialog, TheEntryChecksInOrderWithTheirFocus) {
  struct Case {
    const char* name;
    std::function<void(Wr30Employer&)> change;
    const char* message;  // nullptr: passes
    // The box that is to take the focus after the refusal; nullptr where the refusal names none.
    const char* focus;
  };
  const char* ein = "Invalid EIN";
  const char* suffix = "Invalid Suffix. Suffix is a 3 digit code";
  const char* auth = "Invalid Auth Number. Number is a 4 digit code assigned by the state";
  // Cases with two bad entries fix the order of the checks: city and ZIP code come before the EIN,
  // and the EIN before the suffix. The number "1/34" has the right length, so only a check for
  // digits can stop it; the number becomes part of the name WR1234.TXT, where a slash would point
  // into a folder.
  const Case cases[] = {
      {"all filled", [](Wr30Employer&) {}, nullptr, nullptr},
      {"blanks around", [](Wr30Employer& e) { e.authorization = QStringLiteral(" 1234 "); }, nullptr,
       nullptr},
      {"no city before a bad EIN", [](Wr30Employer& e) { e.address.city.clear(), e.federalId.clear(); },
       "City Missing", nullptr},
      {"nine-digit ZIP", [](Wr30Employer& e) { e.address.zip = QStringLiteral("086081234"); }, nullptr,
       nullptr},
      {"ZIP with letters before a bad EIN",
       [](Wr30Employer& e) { e.address.zip = QStringLiteral("07A0B"), e.federalId.clear(); },
       "The employer's ZIP code box (under \"Employer Name and Address\") holds \"07A0B\": a ZIP code is 5 "
       "or 9 digits (12345, 123456789 or 12345-6789).",
       nullptr},
      {"EIN without its hyphen", [](Wr30Employer& e) { e.federalId = QStringLiteral("221234567"); }, nullptr,
       nullptr},
      {"EIN of eight digits", [](Wr30Employer& e) { e.federalId = QStringLiteral("22-123456"); }, ein,
       "Text13"},
      {"EIN with a letter", [](Wr30Employer& e) { e.federalId = QStringLiteral("22-123456x"); }, ein,
       "Text13"},
      {"bad EIN before bad suffix", [](Wr30Employer& e) { e.federalId.clear(), e.suffix.clear(); }, ein,
       "Text13"},
      {"two-digit suffix", [](Wr30Employer& e) { e.suffix = QStringLiteral("01"); }, suffix, "Text10"},
      {"suffix with a letter", [](Wr30Employer& e) { e.suffix = QStringLiteral("0A1"); }, suffix, "Text10"},
      {"three-digit number", [](Wr30Employer& e) { e.authorization = QStringLiteral("123"); }, auth,
       "Text17"},
      {"a folder in the number", [](Wr30Employer& e) { e.authorization = QStringLiteral("1/34"); }, auth,
       "Text17"},
  };
  for (const Case& c : cases) {
    Wr30Employer e = employer();
    c.change(e);
    const std::optional<states::nj::Wr30Refusal> refusal = states::nj::wr30EntryRefusal(e);
    // A missing refusal and a missing message both become "(passes)", so one comparison covers
    // both outcomes and a failure prints readable text on either side.
    EXPECT_EQ(refusal ? refusal->message : QStringLiteral("(passes)"),
              c.message ? QString::fromLatin1(c.message) : QStringLiteral("(passes)"))
        << c.name;
    // EXPECT_STREQ compares the characters, not the pointers, and takes two null pointers as
    // equal, which is what the passing cases need.
    EXPECT_STREQ(refusal ? refusal->focus : nullptr, c.focus) << c.name;
  }
}

TEST(NjWr30Authorization, FieldsFromTheBoxes) {
  states::nj::Wr30Authorization a;
  a.employer = {QStringLiteral(" Acme Co "), QStringLiteral("1 Main St"), QStringLiteral("Trenton"),
                QStringLiteral("NJ"), QStringLiteral("12345")};
  a.employerEin = QStringLiteral("22-1234567 ");
  a.submitter.name = QStringLiteral("Payroll Bureau");  // no submitter EIN: not written
  a.contactName = QStringLiteral("Dana Lee");
  a.contactFax = QStringLiteral(" 609-555-0199");
  // Blanks around the typed values are dropped. An address becomes one text: the street, a
  // carriage return, then city, state and, after two blanks, the ZIP code.
  const dispatch::FormFields f = states::nj::fieldsWr30Authorization(a);
  dispatchtest::expectFields(f, {{"fein1", "22-1234567"},
                                 {"compname", "Acme Co"},
                                 {"address1", "1 Main St\rTrenton NJ  12345"},
                                 {"contname1", "Dana Lee"},
                                 {"contact2", ""},
                                 {"contact3", ""},
                                 {"contact4", nullptr},  // no phone
                                 {"contact5", "609-555-0199"},
                                 {"media1", "Yes"}});
  // The submitter's fields depend on the submitter's EIN: the name given above is left out with
  // the rest because the EIN is missing.
  for (const char* title : {"fein2", "compname2", "address2"})
    EXPECT_FALSE(f.has(QString::fromLatin1(title)));

  states::nj::Wr30Authorization only;
  // With the EIN alone the whole group is written. The address of empty parts is then just its
  // separators: the carriage return, one blank after the city and two after the state.
  only.submitterEin = QStringLiteral("98-7654321");
  dispatchtest::expectFields(states::nj::fieldsWr30Authorization(only),
                             {{"fein2", "98-7654321"}, {"compname2", ""}, {"address2", "\r   "}});
}

// The tests first gather the quarter, then work in the dialog through inDialog, and compare the
// results with wageTable(), which reads the work database itself. Anything changed in the
// database, such as the weeks, has to be changed after gathering and before the dialog writes the
// file.
class NjWr30 : public statestest::StateGathering {
 protected:
  void gatherFirstQuarter() {
    choose(41, 2025, 1);
    pressGetPayrollData();
    // The main window's Text11 is the employer's EIN, which the dialog shows in its Text13. The
    // dialog has a Text11 of its own, for the submitter's state.
    box("Text11")->setText(QStringLiteral("12-3456789"));
  }

  // The employees with wages as HoursWages holds them, read apart from the program's steps, in
  // last-name order: SSN digits and wages.
  static QStringList wageTable() {
    shell::OpenWorkDb();
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(QStringLiteral(
        "SELECT EmpSS, EmpTotalWages FROM HoursWages WHERE EmpTotalWages <> 0 OR EmpTaxable <> 0 "
        "ORDER BY EmpLastName"));
    QStringList rows;
    // Each row becomes one text such as 123456789|4567.89, without hyphens because the file holds
    // bare digits. The employees read back from the file are put in the same form, so two lists
    // can be compared whole.
    for (; !rs.eof(); rs.moveNext())
      rows << rs[0].toString().remove(u'-') + u'|' +
                  base::formatPattern(rs[1].toCurrency(), QStringLiteral("0.00"));
    rs.close();
    shell::WorkDb.close();
    return rows;
  }
  static Currency sumOf(const QStringList& table) {
    Currency total;
    // Takes what follows the bar in each text; value() throws if that is not an amount.
    for (const QString& r : table) total += Currency::parse(r.section(u'|', 1)).value();
    return total;
  }
  // The weeks the user enters in the employee grid, for every employee.
  static void enterWeeks(int weeks) {
    shell::OpenWorkDb();
    QSqlQuery update(shell::WorkDb.qtDatabase());
    // Without a WHERE clause every row is changed, so the quarter must be gathered first; rows
    // added later would not have these weeks.
    ASSERT_TRUE(update.exec(QStringLiteral("UPDATE HoursWages SET EmpTotalHours = %1").arg(weeks)));
    shell::WorkDb.close();
  }

  // "Create File" in the main window's "NJ Quarterly WR-30 Filing" frame, `action` run in the dialog.
  void inDialog(const std::function<void(states::nj::frmNJWR30&)>& action) {
    // The handler is set before the click, because Command10 returns only after the dialog has
    // closed. The action must therefore end by pressing Command3, the dialog's exit.
    port->onModal(QStringLiteral("frmNJWR30"),
                  [action](QWidget* form) { action(*static_cast<states::nj::frmNJWR30*>(form)); });
    w->Command10->click();
    EXPECT_TRUE(port->allUsed());
  }
  static void press(states::nj::frmNJWR30& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }

  // The folder and the files saved in it are removed when the test ends.
  QTemporaryDir out;
};

TEST_F(NjWr30, GetPayrollDataCountsTheQuartersEmployeesWithWages) {
  gatherFirstQuarter();
  const QStringList table = wageTable();
  ASSERT_FALSE(table.isEmpty()) << "the sample company's New Jersey employees";
  // The count and the sum come from the program's totals, the table from a separate query, so an
  // error in the gathering can't hide in both.
  EXPECT_EQ(payroll::EmployeeCount, table.size());
  EXPECT_EQ(payroll::ReportTotalWages, sumOf(table));
  EXPECT_TRUE(w->Frame14->isEnabled());
}

TEST_F(NjWr30, TheSampleCompanysFileAndAuthorizationRequestAreMadeAndReadBack) {
  gatherFirstQuarter();
  enterWeeks(13);
  const QStringList table = wageTable();
  const QString file = out.filePath(QStringLiteral("WR1234.TXT"));
  inDialog([&](states::nj::frmNJWR30& d) {
    EXPECT_EQ(d.windowTitle(), u"NJ Quarterly WR-30 Filing");
    EXPECT_EQ(d.box("Text18")->text(), QString::number(table.size()));
    // The dialog shows the total with thousands separators, unlike the plain 0.00 pattern used for
    // the table.
    EXPECT_EQ(d.box("Text19")->text(),
              base::formatPattern(sumOf(table), QStringLiteral("###,###,###,###.00")));
    EXPECT_FALSE(d.box("Text19")->isEnabled());
    EXPECT_EQ(d.box("Text13")->text(), u"12-3456789");
    d.box("Text10")->setText(QStringLiteral("001"));
    // The blanks must not reach the file name or the record: the name asked for is WR1234.TXT and
    // places 152 to 155 hold 1234.
    d.box("Text17")->setText(QStringLiteral(" 1234 "));
    // The same name in small letters is turned down, so the comparison heeds case. The two
    // attempts that fail leave the dialog open with its entries, and the third needs only the
    // right name.
    port->expectSaveFile(out.filePath(QStringLiteral("wr1234.txt")));
    port->expectMessage(QStringLiteral("File name must be WR1234.TXT"));
    press(d, "Command1");
    // No file name stands for the user cancelling the save dialog.
    port->expectSaveFile(std::nullopt);
    port->expectMessage(QStringLiteral("File creation cancelled"));
    press(d, "Command1");
    port->expectSaveFile(file);
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
    press(d, "Command1");

    d.box("Text20")->setText(QStringLiteral(" 98-7654321 "));
    d.box("Text6")->setText(QStringLiteral("Payroll Bureau"));
    d.box("Text7")->setText(QStringLiteral("2 Broad St"));
    d.box("Text8")->setText(QStringLiteral("Newark"));
    d.box("Text11")->setText(QStringLiteral("NJ"));
    d.box("Text12")->setText(QStringLiteral("07102"));
    d.box("Text9")->setText(QStringLiteral("Dana Lee"));
    d.box("Text14")->setText(QStringLiteral("609-555-0101"));
    // Command2 makes the authorization request from the submitter and contact boxes filled above.
    press(d, "Command2");
    press(d, "Command3");
  });
  // The last of the three save dialogs is looked at; its filter is built from the authorization
  // number without the blanks.
  EXPECT_EQ(port->fileDialogs().back().title, u"Create File");
  EXPECT_EQ(port->fileDialogs().back().filter, u"WR1234(WR1234)|WR1234");

  const statestest::StateFile f = statestest::readNewJersey(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  QStringList written;
  for (const statestest::StateEmployee& e : f.employees)
    written << e.ssn + u'|' + base::formatPattern(e.wages, QStringLiteral("0.00"));
  // One comparison covers the numbers, the wages, the count and the order, as the file must list
  // the employees by last name like the query does.
  EXPECT_EQ(written, table);
  const statestest::StateRecord m = f.first(QStringLiteral("M"));
  EXPECT_EQ(m.at(2, 15), u"123456789001  ");
  EXPECT_EQ(m.at(121, 122), u"15");
  EXPECT_EQ(m.at(152, 155), u"1234");
  // The whole name is expected in capitals, which holds as long as the sample company's name fits
  // the 36 places and needs no respelling.
  EXPECT_EQ(m.at(16, 51).trimmed(), box("Text3")->text().trimmed().toUpper());
  for (const statestest::StateRecord& r : f.records) {
    if (r.type == u"B") {
      EXPECT_EQ(r.at(53, 54), u"13") << "the weeks entered";
    }
  }

  const QString pdf = shell::WorkDir + u"FilledInWR30Auth.pdf";
  // Exactly one document is opened, the authorization request; creating the wage file opens none.
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(pdf)});
  platform::pdfkit::PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(pdf));
  const auto field = [&kit](const char* title) {
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("fein1"), u"12-3456789");
  EXPECT_EQ(field("compname"), box("Text3")->text().trimmed());
  EXPECT_EQ(field("fein2") + u'|' + field("compname2"), u"98-7654321|Payroll Bureau");
  EXPECT_EQ(field("address2"), u"2 Broad St\rNewark NJ  07102");
  EXPECT_EQ(field("contname1") + u'|' + field("contact4"), u"Dana Lee|609-555-0101");
  EXPECT_EQ(field("media1"), u"Yes");
  // The submitter's EIN is remembered without the blanks it was typed with.
  EXPECT_EQ(shell::NjSubmitterEin, u"98-7654321");
}

// The employer's ZIP code reaches the file: one with letters is refused naming its box before the
// save dialog is offered; nine digits typed with or without the hyphen are written as the nine.
TEST_F(NjWr30, TheEmployersZipCodeIsRefusedBeforeTheSaveDialogUnlessItIsOne) {
  gatherFirstQuarter();
  enterWeeks(13);
  const QString file = out.filePath(QStringLiteral("WR1234.TXT"));
  inDialog([&](states::nj::frmNJWR30& d) {
    d.box("Text10")->setText(QStringLiteral("001"));
    d.box("Text17")->setText(QStringLiteral("1234"));
    // Text5 is the employer's ZIP code in the dialog; the change stays here and the main window is
    // not touched.
    d.box("Text5")->setText(QStringLiteral("07A0B"));
    port->expectMessage(
        QStringLiteral("The employer's ZIP code box (under \"Employer Name and Address\") holds \"07A0B\": a "
                       "ZIP code is 5 or 9 digits (12345, 123456789 or 12345-6789)."));
    press(d, "Command1");
    // Checked before the second press, which does bring up a save dialog.
    EXPECT_TRUE(port->fileDialogs().empty()) << "no save dialog before the refusal";
    d.box("Text5")->setText(QStringLiteral("086081234"));
    port->expectSaveFile(file);
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
    press(d, "Command1");
    press(d, "Command3");
  });
  const statestest::StateFile f = statestest::readNewJersey(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  // Typed without a hyphen, the nine digits fill places 112 to 120 completely.
  EXPECT_EQ(f.first(QStringLiteral("M")).at(112, 120), u"086081234");
}

// Exit stores the submitter and contact for the next showing, whose suffix and number start empty;
// a disk that fails keeps the earlier file and says why, with no success.
TEST_F(NjWr30, TheNextShowingKeepsTheSubmitterAndAFailedWriteIsNoSuccess) {
  gatherFirstQuarter();
  inDialog([&](states::nj::frmNJWR30& d) {
    d.box("Text10")->setText(QStringLiteral("001"));
    d.box("Text17")->setText(QStringLiteral("1234"));
    d.box("Text9")->setText(QStringLiteral("Dana Lee"));
    d.box("Text16")->setText(QStringLiteral("609-555-0199"));
    // No file is created in this showing, so leaving the dialog is enough to store the contact.
    press(d, "Command3");
  });
  // The value in memory is emptied first; otherwise the comparison would succeed even if nothing
  // had been stored.
  shell::NjContactName.clear();
  shell::ReadSettings();
  EXPECT_EQ(shell::NjContactName, u"Dana Lee") << "stored in the settings file";

  const QString file = out.filePath(QStringLiteral("WR4321.TXT"));
  test::writeFile(file, "earlier file\r\n");
  inDialog([&](states::nj::frmNJWR30& d) {
    EXPECT_EQ(d.box("Text9")->text() + u'|' + d.box("Text16")->text(), u"Dana Lee|609-555-0199");
    // The two texts joined are empty only if both boxes are.
    EXPECT_EQ(d.box("Text10")->text() + d.box("Text17")->text(), QString());
    d.box("Text10")->setText(QStringLiteral("001"));
    d.box("Text17")->setText(QStringLiteral("4321"));
    // Held in an optional so that the fault can be ended before the dialog is left.
    std::optional<base::ScopedWriteFault> fullDisk(std::in_place, 0);
    port->expectSaveFile(file);
    port->expectMessage(
        QStringLiteral("%1: No space left on device\n\nMake room on the disk that holds %2 (or "
                       "choose another folder), then try again.")
            .arg(file, out.path()),
        base::Answer::Ok, QStringLiteral("Error"));
    press(d, "Command1");
    // Leaving the dialog stores the settings, which should not meet the full disk as well.
    fullDisk.reset();
    press(d, "Command3");
  });
  // The failed write must leave the earlier file whole, neither emptied nor partly overwritten.
  EXPECT_EQ(test::readFile(file), QByteArray("earlier file\r\n"));
  EXPECT_EQ(shell::ContinueFlag, u"N");
}

}  // namespace
