// The DE 9C electronic files: the dialog's employer split and checks, the zip's
// name, the names the program keeps for itself, the DE 9C and DE 9 documents
// and the CSV lines; then the sample company's quarter through the main
// window's "Create XML for Electronic Filing", both files made, unzipped and
// read back.

#include "states/ca/de9cfiles.h"
#include "base/format.h"
#include "base/forms.h"
#include "base/savefile.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/ca/castate.h"
#include "states/ca/frmde6mag.h"
#include "support/pdf_support.h"
#include "support/test_env.h"
#include "zip_entries.h"

#include <sys/stat.h>
#include <zip.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using states::ca::De9cEmployer;
using WageRow = states::common::QuarterWageRow;
using statestest::unzip;

// The cases run in the order in which the boxes are checked: name, street, city, state, ZIP code.
// The case that clears both city and state gets "City Missing", which shows that the first failing
// check ends the search and that one message at a time is given.
TEST(De9cDialog, TheEmployerChecksLookAtLengthsInOrder) {
  // Fields in the order name, street, city, state, zip. This employer passes, so each refusal
  // below comes from the one change its case makes.
  const De9cEmployer good{QStringLiteral("Harbor"), QStringLiteral("1 Main"), QStringLiteral("SF"),
                          QStringLiteral("CA"), QStringLiteral("94103")};
  struct Case {
    const char* name;
    std::function<void(De9cEmployer&)> change;
    const char* message;  // nullptr: passes
  };
  // Blanks around a value are accepted, as " 94103 " shows, but a blank inside it is not: "94103
  // 1234" is refused although "94103-1234" and "941031234" pass. A name made of blanks alone
  // counts as missing.
  const Case cases[] = {
      {"all filled", [](De9cEmployer&) {}, nullptr},
      {"blanks around", [](De9cEmployer& e) { e.zip = QStringLiteral(" 94103 "); }, nullptr},
      {"lower-case state", [](De9cEmployer& e) { e.state = QStringLiteral("ca"); }, nullptr},
      {"nine digits", [](De9cEmployer& e) { e.zip = QStringLiteral("941031234"); }, nullptr},
      {"ZIP+4", [](De9cEmployer& e) { e.zip = QStringLiteral("94103-1234"); }, nullptr},
      {"no name", [](De9cEmployer& e) { e.name = QStringLiteral("  "); }, "Company Name Missing"},
      {"no street", [](De9cEmployer& e) { e.street.clear(); }, "Address Missing"},
      {"no city before no state", [](De9cEmployer& e) { e.city.clear(), e.state.clear(); }, "City Missing"},
      {"no state", [](De9cEmployer& e) { e.state.clear(); }, "2 character State Missing"},
      {"three characters", [](De9cEmployer& e) { e.state = QStringLiteral("CAL"); },
       "State must be 2 characters"},
      {"no zip", [](De9cEmployer& e) { e.zip.clear(); }, "Zip Code Missing"},
      {"letters in the zip", [](De9cEmployer& e) { e.zip = QStringLiteral("9A1B3"); },
       "The employer's ZIP code box (under \"Employer Name and Address\") holds \"9A1B3\": a ZIP code is 5 "
       "or 9 digits (12345, 123456789 or 12345-6789)."},
      {"zip with a blank", [](De9cEmployer& e) { e.zip = QStringLiteral("94103 1234"); },
       "The employer's ZIP code box (under \"Employer Name and Address\") holds \"94103 1234\": a ZIP code "
       "is 5 or 9 digits (12345, 123456789 or 12345-6789)."},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one case's change does not carry over into the next.
    De9cEmployer e = good;
    c.change(e);
    const std::optional<QString> refusal = states::ca::employerRefusal(e);
    // value_or turns a missing refusal into "(passes)", so a case that should have failed shows a
    // readable mismatch instead of reading an empty optional.
    if (c.message) {
      EXPECT_EQ(refusal.value_or(QStringLiteral("(passes)")), QString::fromLatin1(c.message)) << c.name;
    } else {
      // The streamed part is evaluated only when the expectation fails, which is when the refusal
      // holds a value, so the dereference is in order here.
      EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal->toStdString();
    }
  }
}

TEST(De9cFiles, TheZipReplacesOnlyTheExtensionAndTheProgramKeepsItsOwnNames) {
  EXPECT_EQ(states::ca::zipPathFor(QStringLiteral("/f/Wages.xml")), u"/f/Wages.zip");
  EXPECT_EQ(states::ca::zipPathFor(QStringLiteral("/f/Wages.XML")), u"/f/Wages.zip");
  // Only an ending ".xml" is replaced: the one inside the folder name "a.xml.d" stays. With no
  // ending at all, as in the next case, ".zip" is added.
  EXPECT_EQ(states::ca::zipPathFor(QStringLiteral("/f/a.xml.d/Wages.xml")), u"/f/a.xml.d/Wages.zip");
  EXPECT_EQ(states::ca::zipPathFor(QStringLiteral("/f/Wages")), u"/f/Wages.zip");

  // Three separate folders, so that a refusal can be traced to the place: the work folder has
  // reserved names, the program folder is closed as a whole, and "elsewhere" stands for a folder
  // the user picks.
  QTemporaryDir work, elsewhere, program;
  shell::WorkDir = work.path() + u'/';
  shell::IniFile = shell::WorkDir + u"BWK.Ini";
  shell::AppFolder = program.path() + u'/';
  // The second argument tells whether the XML choice is being made. It matters because that choice
  // writes zips derived from the chosen name, so it is those names that have to be checked.
  const auto refused = [](const QString& path, bool xml) {
    return states::ca::protectedNameRefusal(path, xml).has_value();
  };
  // The settings file is "BWK.Ini" but the name tried is "bwk.ini": names are compared without
  // regard to case. The files need not exist for this, since the work folder is empty here.
  EXPECT_TRUE(refused(shell::WorkDir + u"bwk.ini", false));
  EXPECT_TRUE(refused(shell::WorkDir + u"BWK.mdb", true));
  EXPECT_TRUE(refused(shell::WorkDir + u"TempDE-9.xml", false));
  EXPECT_TRUE(refused(program.filePath(QStringLiteral("Anything.csv")), false)) << "the program folder";
  // The same name in another folder is allowed, so it is the place together with the name that is
  // protected, not the name alone.
  EXPECT_FALSE(refused(elsewhere.filePath(QStringLiteral("BWK.Ini")), false))
      << "written only where asked for";
  EXPECT_FALSE(refused(elsewhere.filePath(QStringLiteral("BWK.mdb")), true))
      << "no work copy under the chosen name";
  // The work folder is not closed as a whole, unlike the program folder: a name the program does
  // not use for itself may be saved there.
  EXPECT_FALSE(refused(shell::WorkDir + u"Wages.xml", true));
  // Links lead nowhere else: one at the chosen name, one among its folders, one whose target is not
  // there yet.
  ASSERT_TRUE(QFile::link(shell::IniFile, elsewhere.filePath(QStringLiteral("Wages.csv"))));
  ASSERT_TRUE(QFile::link(work.path(), elsewhere.filePath(QStringLiteral("work"))));
  // The link is made although its target does not exist. Writing through it would create New.zip
  // in the program folder, so the check must follow a link even when there is no file at its end.
  ASSERT_TRUE(QFile::link(program.filePath(QStringLiteral("New.zip")),
                          elsewhere.filePath(QStringLiteral("New.zip"))));
  // The message quotes the name the user chose, "Wages.csv", and not the settings file the link
  // leads to.
  EXPECT_EQ(states::ca::protectedNameRefusal(elsewhere.filePath(QStringLiteral("Wages.csv")), false),
            QStringLiteral("\"Wages.csv\" is one of the program's own files. Please choose another name."));
  // The last part of this path is a plain name; it is the folder "work" that is a link. The
  // folders of a path must be resolved too, or BWK.mdb would be reached by a detour.
  EXPECT_TRUE(refused(elsewhere.filePath(QStringLiteral("work/BWK.mdb")), false));
  EXPECT_TRUE(refused(elsewhere.filePath(QStringLiteral("New.xml")), true))
      << "its zip is a link into the program folder";
  // The XML choice gives two files: a zip named after the chosen file and one with the fixed name
  // TaxReturn-DE9.zip in the same folder. The chosen name itself is not among them.
  EXPECT_EQ(states::ca::outputPathsFor(QStringLiteral("/f/Wages.xml"), true),
            QStringList({QStringLiteral("/f/Wages.zip"), QStringLiteral("/f/TaxReturn-DE9.zip")}));
  // The folders and the settings path are program-wide variables that point into temporary folders
  // about to be removed, so they are reset before the next test runs.
  shell::resetSettings();
}

// Builds one wage row for the writers. The gross text must be a readable amount, because value()
// is taken from the parse without a check; "980.5" becomes 980.50.
WageRow row(const char* ssn, const char* first, const char* middle, const char* last, const char* gross,
            const char* plan = "S") {
  const Currency g = Currency::parse(QString::fromLatin1(gross)).value();
  WageRow r;
  r.ssn = QString::fromLatin1(ssn);
  r.firstName = QString::fromLatin1(first);
  r.middle = QString::fromLatin1(middle);
  r.lastName = QString::fromLatin1(last);
  r.grossWages = g;
  // Adjusted wages equal gross wages in these rows, so the two wage amounts in the expected
  // records below are the same figure.
  r.adjustedGrossWages = g;
  // Each row has 21.25 withheld, whatever its wages; two rows therefore make the 42.50 used as a
  // total below.
  r.taxWithheld = Currency::fromCents(2125);
  // The wage plan code travels in the row's `date` field. The writers put it out as WagePlan in
  // the XML and as the last CSV column.
  r.date = QString::fromLatin1(plan);
  return r;
}

// The elements of a document as "path=text" lines, attributes as
// "path@name=value".
QStringList flatten(const QByteArray& bytes) {
  // `path` works as a stack: a start tag pushes its name and the matching end tag pops it, so a
  // text line carries the names of the elements around it. An element without text or attributes
  // gives no line at all.
  QXmlStreamReader xml(bytes);
  QStringList path, out;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      path << xml.name().toString();
      // Attributes are listed before namespace declarations, whatever their order in the tag.
      // Expected lists must follow this order.
      for (const QXmlStreamAttribute& a : xml.attributes()) {
        out << path.join(u'/') + u'@' + a.qualifiedName().toString() + u'=' + a.value().toString();
      }
      // QXmlStreamReader reports namespace declarations apart from the attributes, so without this
      // loop a missing or wrong xmlns would go unnoticed.
      for (const QXmlStreamNamespaceDeclaration& n : xml.namespaceDeclarations()) {
        const QString name =
            n.prefix().isEmpty() ? QStringLiteral("xmlns") : u"xmlns:" + n.prefix().toString();
        out << path.join(u'/') + u'@' + name + u'=' + n.namespaceUri().toString();
      }
    } else if (xml.isCharacters() && !xml.isWhitespace()) {
      // Text made up only of whitespace is skipped, so indentation and line breaks between
      // elements do not show up as values.
      out << path.join(u'/') + u'=' + xml.text().toString();
    } else if (xml.isEndElement()) {
      path.removeLast();
    }
  }
  // A malformed document ends the loop early with a shortened list. This check makes the cause
  // visible, where the caller would otherwise see only missing lines. It is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

TEST(De9cFiles, TheDe9cDocumentHoldsTheHeaderTotalsAndOneRecordPerEmployee) {
  // The account number comes with blanks and hyphens and is expected as 12345678; the ZIP code
  // 94103-1234 is expected as its first five digits.
  const states::ca::De9cHeader h{QStringLiteral("1"),
                                 2025,
                                 QStringLiteral(" 123-4567-8 "),
                                 {QStringLiteral("Harbor & Pine, Inc."), QStringLiteral("1 Main"),
                                  QStringLiteral("SF"), QStringLiteral("CA"), QStringLiteral("94103-1234")}};
  // The totals are handed over separately from the rows. They are chosen to agree with the two
  // rows below: 980.50 + 254.00 = 1234.50, and 2 x 21.25 = 42.50. Months 2 and 3 are left at their
  // defaults and must appear as 0, not be left out.
  states::ca::WageTotals t;
  t.grossWages = Currency::fromCents(123450);
  t.pitWages = t.grossWages;
  t.pitWithheld = Currency::fromCents(4250);
  t.employees = 2;
  t.month1 = 2;
  const QByteArray doc = states::ca::de9cDocument(
      h, t,
      {row("123-45-6789", "ann", " ", "lee", "980.5"), row("012-34-5678", "bo", "q", "ng", "254", "0")});
  // These two checks look at the raw bytes, because the parsed list cannot show them: the single
  // quotes of the declaration, the CR LF after it, and an element that takes itself out of the
  // namespace with an empty xmlns.
  EXPECT_TRUE(doc.startsWith("<?xml version='1.0' encoding='UTF-8'?>\r\n<ReturnData "));
  EXPECT_FALSE(doc.contains("xmlns=\"\""));
  const QStringList f = flatten(doc);
  // The whole document in order. The first employee's middle name is a blank, so no MiddleName
  // line stands between ANN and LEE, while "q" gives one with Q for the second. The leading zero
  // of 012345678 must survive.
  const QStringList expected = {
      "ReturnData@documentCount=2",
      "ReturnData@xsi:schemaLocation=http://www.irs.gov/efile "
      "ReturnDataState.xsd",
      "ReturnData@xmlns=http://www.irs.gov/efile",
      "ReturnData@xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance",
      "ReturnData/ContentLocation=-",
      "ReturnData/ReturnHeaderState@documentId=-",
      "ReturnData/ReturnHeaderState/ReturnQuarter=1",
      "ReturnData/ReturnHeaderState/Taxyear=2025",
      "ReturnData/ReturnHeaderState/ReturnType=StateCombined",
      "ReturnData/ReturnHeaderState/Form=DE9C",
      "ReturnData/ReturnHeaderState/FilingAction/Action=Original",
      "ReturnData/ReturnHeaderState/StateEIN/TypeStateEIN=WithholdingAccountNo",
      "ReturnData/ReturnHeaderState/StateEIN/StateEINValue=12345678",
      "ReturnData/ReturnHeaderState/StateCode=CA",
      "ReturnData/ReturnHeaderState/BusinessAddress/BusinessName=Harbor & "
      "Pine, Inc.",
      "ReturnData/ReturnHeaderState/BusinessAddress/AddressLine=1 Main",
      "ReturnData/ReturnHeaderState/BusinessAddress/City=SF",
      "ReturnData/ReturnHeaderState/BusinessAddress/StateOrProvince=CA",
      "ReturnData/ReturnHeaderState/BusinessAddress/ZipCode=94103",
      "ReturnData/StateReturn/StateCombined@documentType=Form",
      "ReturnData/StateReturn/StateCombined@documentName=FSET StateCombined",
      "ReturnData/StateReturn/StateCombined@documentId=A",
      "ReturnData/StateReturn/StateCombined/NumberOfEmployees=2",
      "ReturnData/StateReturn/StateCombined/WHTotalWages=1234.50",
      "ReturnData/StateReturn/StateCombined/TotalIncomeTaxWithheld=42.50",
      "ReturnData/StateReturn/StateCombined/WHTaxableWages=1234.50",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/SSN=123456789",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/"
      "FirstName=ANN",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/"
      "LastName=LEE",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/TotalWages=980.50",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/"
      "TaxableWages=980.50",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/TaxWithheld=21.25",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/WagePlan=S",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/SSN=012345678",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/"
      "FirstName=BO",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/"
      "MiddleName=Q",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/"
      "LastName=NG",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/TotalWages=254.00",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/"
      "TaxableWages=254.00",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/TaxWithheld=21.25",
      "ReturnData/StateReturn/StateCombined/PayRoll/Employee/WagePlan=0",
      "ReturnData/StateReturn/StateCombined/Month1Employees=2",
      "ReturnData/StateReturn/StateCombined/Month2Employees=0",
      "ReturnData/StateReturn/StateCombined/Month3Employees=0",
  };
  // Comparing the full lists catches an extra, missing or moved element, which a search for single
  // lines would let through.
  EXPECT_EQ(f, expected);
}

TEST(De9cFiles, TheDe9ReturnTakesCompanyInfoRatesAndNoNegativeBalance) {
  // The business name has blanks around it, periods and a comma. The DE 9 is expected to hold it
  // as "AB Smith Inc", whereas the DE 9C document above keeps "Harbor & Pine, Inc." with its
  // punctuation.
  const states::ca::De9cHeader h{QStringLiteral("2"),
                                 2025,
                                 QStringLiteral("123-4567-8"),
                                 {QStringLiteral(" A.B. Smith, Inc. "), QStringLiteral("1 Main"),
                                  QStringLiteral("SF"), QStringLiteral("CA"), QStringLiteral("94103-1234")}};
  states::ca::De9Figures fig;
  // Rates are held as percentages with two decimals and written as fractions with five: 6.20
  // becomes 0.06200, and the training tax's 0.10 becomes 0.00100.
  fig.uiRate = Currency::fromCents(620);  // 6.2 %
  fig.ettRate = Currency::fromCents(10);
  fig.uiAmount = Currency::fromCents(1234);
  // Amounts due in cents against the text expected: -12.34 is written as 0.00, zero stays zero and
  // 12.34 goes out as it is. The first entry spells out std::pair so that the list's element type
  // can be deduced.
  for (const auto& [due, shown] : {std::pair{-1234, "0.00"}, {0, "0.00"}, {1234, "12.34"}}) {
    fig.due = Currency::fromCents(due);
    const QStringList f = flatten(states::ca::de9Document(h, fig));
    EXPECT_TRUE(
        f.contains(QStringLiteral("ReturnDataState/StateAnnual/WHBalanceDue=") + QString::fromLatin1(shown)))
        << due;
    EXPECT_TRUE(f.contains(u"ReturnDataState/StateAnnual/UITaxRate=0.06200"));
    EXPECT_TRUE(f.contains(u"ReturnDataState/StateAnnual/EmploymentTrainingTaxRate=0.00100"));
    EXPECT_TRUE(f.contains(u"ReturnDataState/StateAnnual/UITaxesYear=12.34"));
    EXPECT_TRUE(
        f.contains(u"ReturnDataState/StateGeneralInformation/BusinessAddress/BusinessName/"
                   u"BusinessNameLine1=AB Smith Inc"));
    EXPECT_TRUE(
        f.contains(u"ReturnDataState/StateGeneralInformation/"
                   u"BusinessAddress/Address/USAddress/ZIPCode=94103"));
    EXPECT_TRUE(f.contains(u"ReturnDataState/ReturnHeaderState/ReturnType=StateAnnual"));
    // The document count belongs to the DE 9C document, whose root element carries it; the DE 9
    // must not have it.
    EXPECT_FALSE(f.join(u'\n').contains(u"documentCount"));
  }
}

TEST(De9cFiles, CsvLinesAsTheStateReadsThem) {
  // Columns are SSN, first, middle and last name, gross wages, adjusted wages, tax withheld and
  // plan. The rows cover a plain record, long names with a negative amount, and a comma inside a
  // name, which makes the writer put that field in quotes. A blank middle name leaves an empty
  // column, so the later columns keep their places.
  const QByteArray csv = states::ca::de9cCsv({
                                                 row("123-45-6789", "Maria", "T", "Lopez", "980.5"),
                                                 row("012-34-5678", "Bartholomew-Alexander", " ",
                                                     "Vanderberg-Montgomery-Smythe", "-12.5"),
                                                 row("412083216", "Ann, Jr", "", "O\"Neil", "1000000"),
                                             })
                             .bytes();
  // Names cut where a word ends, a quote mark in a name an apostrophe; a number typed without hyphens
  // is its nine digits as they stand.
  EXPECT_EQ(QString::fromLatin1(csv), QStringLiteral("123456789,MARIA,T,LOPEZ,980.50,980.50,21.25,S\r\n"
                                                     "012345678,BARTHOLOMEW,,VANDERBERG,-12.50,-"
                                                     "12.50,21.25,S\r\n"
                                                     "412083216,\"ANN, "
                                                     "JR\",,O'NEIL,1000000.00,1000000.00,21.25,S\r\n"));
  // No rows give no bytes: the file has no heading line.
  EXPECT_TRUE(states::ca::de9cCsv({}).bytes().isEmpty());
  // A name that a spreadsheet would run as a formula is written to be read as text.
  EXPECT_EQ(states::ca::de9cCsv({row("123-45-6789", "=SUM(A1)", "", "@Lee", "1")}).bytes(),
            QByteArray("123456789,'=SUM(A1),,'@LEE,1.00,1.00,21.25,S\r\n"));
  // ...judged on the name as the file holds it: an invisible character before it is dropped there.
  WageRow hidden = row("123-45-6789", "", "", "", "1");
  // U+200B takes up no width. It is dropped, which leaves "=1+2" with the formula sign in front,
  // so the guarding apostrophe has to be decided after the cleaning and not before it.
  hidden.firstName = QStringLiteral(u"\u200B=1+2");
  // Here an ordinary blank stands between the two invisible characters. It stays in the output,
  // and the name still gets its apostrophe although "+" is then only the second character: "'
  // +A1".
  hidden.lastName = QStringLiteral(u"\u200B \u200B+A1");
  EXPECT_EQ(states::ca::de9cCsv({hidden}).bytes(),
            QByteArray("123456789,'=1+2,,' +A1,1.00,1.00,21.25,S\r\n"));
  // The header and the totals are left at their defaults, since only the SSN is looked at: a
  // number without hyphens goes into the XML as the same nine digits.
  const QStringList doc =
      flatten(states::ca::de9cDocument({}, {}, {row("412083216", "Ann", "", "Lee", "1")}));
  EXPECT_TRUE(
      doc.contains(QStringLiteral("ReturnData/StateReturn/StateCombined/PayRoll/Employee/SSN=412083216")));
}

// A line break in a name would end the wage record in the CSV and carry into the XML: both files
// write line breaks, tabs and other control characters as blanks.
TEST(De9cFiles, BreaksAndControlCharactersInNamesAreWrittenAsBlanks) {
  // Each control character becomes one blank, so "Lee\r\nJones" has two blanks in the output. A
  // middle name that is nothing but a control character ends up empty.
  QList<WageRow> rows = {row("123-45-6789", "Ann\nMarie", "\x01", "Lee\r\nJones", "100"),
                         row("987-65-4321", "Bo\tB", " ", "", "50")};
  // Set apart from the helper, which reads its texts as Latin-1 and so cannot take the Unicode
  // line separator U+2028. As the whole last name it leaves an empty column.
  rows[1].lastName = QString(QChar(QChar::LineSeparator));
  EXPECT_EQ(states::ca::de9cCsv(rows).bytes(),
            QByteArray("123456789,ANN MARIE,,LEE  JONES,100.00,100.00,21.25,S\r\n"
                       "987654321,BO B,,,50.00,50.00,21.25,S\r\n"));
  const QStringList doc = flatten(states::ca::de9cDocument({}, {}, rows));
  const QString person = QStringLiteral("ReturnData/StateReturn/StateCombined/PayRoll/Employee/Employee/");
  EXPECT_TRUE(doc.contains(person + u"FirstName=ANN MARIE"));
  EXPECT_TRUE(doc.contains(person + u"LastName=LEE  JONES"));
  EXPECT_TRUE(doc.contains(person + u"FirstName=BO B"));
  // Both middle names turn out blank, one from a control character and one from a space, and a
  // blank middle name is left out of the XML rather than written as an empty element.
  EXPECT_TRUE(doc.filter(QStringLiteral("MiddleName")).isEmpty());
}

// The XML holds names as the agency's record takes them, never cut: a longer one is refused with
// the employee's name.
TEST(De9cFiles, NamesLongerThanTheWageRecordTakesAreRefused) {
  // 20 letters for the last name and 15 characters for "Fifteen-Letters" are exactly the limits,
  // and both must pass; the cases below go over them.
  const QString longest = QString(20, u'L');
  EXPECT_EQ(
      states::ca::nameLengthRefusal({row("1", "Fifteen-Letters", "M", longest.toLatin1().constData(), "1")}),
      std::nullopt);
  struct Case {
    const char* name;
    WageRow row;
    const char* message;
  };
  // A very long name also tests the message itself: the name is shortened with "..." so the text
  // stays readable, while the length reported is still the full 5000.
  const QByteArray huge(5000, 'A');
  const Case cases[] = {
      {"first name", row("1", "Sixteen-Letters!", "", "Lee", "1"),
       "The first name of Sixteen-Letters! Lee has 16 characters; the DE 9C takes at most 15."},
      {"last name of 5,000 letters", row("1", "Ann", "", huge.constData(), "1"),
       "The last name of Ann AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... has 5000 characters; "
       "the DE 9C takes at most 20."},
  };
  for (const Case& c : cases) {
    // The closing advice is the same for both names, so it is added here and the table holds only
    // the part that differs.
    EXPECT_EQ(states::ca::nameLengthRefusal({c.row}),
              QString::fromLatin1(c.message) +
                  QStringLiteral(" Please shorten it in QuickBooks and gather the data again."))
        << c.name;
  }
}

// A CSV reader for the read-back: quoted fields with doubled quotes, CR LF line ends.
QList<QStringList> readCsv(const QString& text) {
  // Goes through the text once, with `quoted` telling whether commas and line ends are part of the
  // field. The line `1,"ANN, JR"` followed by CR LF gives two fields, 1 and ANN, JR.
  QList<QStringList> lines;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote mark stands for one, and the second is stepped over. This
      // must be tested before the closing quote, or the first of the pair would end the field.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      fields << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      // The last field of a line has no comma after it, so it is added here, before the line is
      // stored. A CR or LF on its own is not a line end and stays in the field.
      fields << field;
      lines << fields;
      fields.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  // Text after the last CR LF is not returned. A writer that left out the final line end would
  // thus show up as one record too few.
  return lines;
}

// Drives the electronic filing dialog from the main window. A test gathers a quarter, then queues
// on `port` the answers and messages it expects and presses the dialog's buttons. The queue has to
// be filled before the press that uses it, and allUsed() afterwards shows that nothing expected
// failed to come.
class SampleDe9cFiles : public statestest::StateGathering {
 protected:
  // The full path of a name in `out`, the folder the scripted user saves to.
  QString chosen(const char* name) const { return out.filePath(QString::fromLatin1(name)); }
  // "Create XML for Electronic Filing", with `action` run in the dialog while
  // it is open.
  void createElectronicFile(std::function<void(states::ca::frmDE6Mag&)> action) {
    // The handler must be in place before the click, because the dialog is modal and the test can
    // act in it only from there. `action` is copied into the handler. The cast relies on the
    // dialog's name standing for its type.
    port->onModal(QStringLiteral("frmDE6Mag"),
                  [action](QWidget* form) { action(*static_cast<states::ca::frmDE6Mag*>(form)); });
    w->findChild<QPushButton*>(QStringLiteral("Command11"))->click();
  }
  // The XML choice saved as WageReport-DE9C.xml: both zips are written, and the message names them.
  void expectXmlFiles() {
    // Call this before pressing Command1 with the XML choice set: the save dialog is answered
    // first and the message follows. The file name typed ends in .xml, but the message names the
    // two zips.
    port->expectSaveFile(chosen("WageReport-DE9C.xml"));
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n%1\n%2")
                            .arg(chosen("WageReport-DE9C.zip"), chosen("TaxReturn-DE9.zip")));
  }
  static void press(states::ca::frmDE6Mag& d, const char* button) {
    // The name must be that of a button in the dialog, since the result of findChild is used
    // without a check for null.
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // HoursWages read independently of the writers: the rows in last-name order
  // and the sums.
  QStringList wageTable() const {
    // Opens the working database again before reading, so the table can be read whatever state the
    // steps before it left the connection in.
    shell::OpenWorkDb();
    platform::workdb::Recordset rs =
        shell::WorkDb.openQuery(QStringLiteral("SELECT EmpLastName, GrossWages, PITWithheld FROM "
                                               "HoursWages ORDER BY EmpLastName"));
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
      // One row as "LAST|gross|withheld", with the name in capitals as the files write it. The
      // tests build the same text from the XML and the CSV, so the lists can be compared directly.
      rows << rs[0].toString().toUpper() + u'|' +
                  base::formatPattern(rs[1].toCurrency(), QStringLiteral("#####0.00")) + u'|' +
                  base::formatPattern(rs[2].toCurrency(), QStringLiteral("#####0.00"));
    }
    return rows;
  }

  // A new folder for each test, because the fixture is built anew each time; checks that nothing
  // was written can therefore simply ask whether it is empty.
  QTemporaryDir out;
};

TEST_F(SampleDe9cFiles, TheQuartersXmlAndCsvAreMadeZippedAndReadBack) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  // Set before the dialog opens, which shows it in its box Text6.
  shell::TransmitterName = QStringLiteral("Payroll Desk");
  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    // Boxes of the same name exist in both windows: d.box() reads the dialog and box() the main
    // window. The company name in the main window's Text3 is the dialog's Text1.
    EXPECT_EQ(d.box("Text1")->text(), box("Text3")->text());
    EXPECT_EQ(d.box("Text3")->text(), u"San Francisco") << "the city line, not the second street line";
    EXPECT_EQ(d.box("Text4")->text(), u"CA");
    EXPECT_EQ(d.box("Text5")->text(), u"94103");
    EXPECT_EQ(d.box("Text6")->text(), u"Payroll Desk");
    expectXmlFiles();
    press(d, "Command1");
    // The second run in the same open dialog uses the CSV choice, which makes one file under
    // exactly the name chosen and no zip.
    d.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    port->expectSaveFile(chosen("DE9Wages.csv"));
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n%1").arg(chosen("DE9Wages.csv")));
    press(d, "Command1");
    // Typed with blanks around it; after the dialog has ended, the shared contact name must be the
    // trimmed "Dana Lee".
    d.box("Text9")->setText(QStringLiteral("  Dana Lee "));
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  // The first save dialog belongs to the XML choice and the last to the CSV choice, so each must
  // offer its own file type.
  EXPECT_EQ(port->fileDialogs().front().filter, u"XML (*.xml)|*.xml");
  EXPECT_EQ(port->fileDialogs().back().filter, u"CSV (*.csv)|*.csv");
  EXPECT_EQ(shell::ContactName, u"Dana Lee");
  // Making the files must leave the process in the program folder, not in the folder the user
  // saved to.
  EXPECT_EQ(QDir::currentPath(), QDir(shell::AppFolder).absolutePath());

  const QStringList table = wageTable();
  // Guards the comparisons below, which would also hold for two empty lists.
  ASSERT_GT(table.size(), 5) << "the sample company's California employees";
  EXPECT_FALSE(QFile::exists(chosen("WageReport-DE9C.xml"))) << "only the zips stay in the chosen folder";
  const auto de9c = unzip(chosen("WageReport-DE9C.zip"));
  ASSERT_EQ(de9c.size(), 1);
  EXPECT_EQ(de9c[0].first, u"WageReport-DE9C.xml");
  const QStringList f = flatten(de9c[0].second);
  QStringList records;
  QString last, gross;
  Currency total;
  // Puts the records together again from the flat lines. Last name and total wages are remembered
  // until TaxWithheld arrives, which comes after both in each employee's record and completes it.
  // This depends on the element order checked in the document test above.
  for (const QString& line : f) {
    // Everything after the first "=", so a value that has an equals sign of its own stays whole.
    const QString value = line.section(u'=', 1);
    if (line.endsWith(u"/Employee/LastName=" + value)) last = value;
    if (line.contains(u"PayRoll/Employee/TotalWages=")) gross = value;
    if (line.contains(u"PayRoll/Employee/TaxWithheld=")) {
      records << last + u'|' + gross + u'|' + value;
      // The sum of the single records is checked below against the total the document states, so
      // the two cannot drift apart unseen.
      total += Currency::parse(gross).value();
    }
  }
  // The order counts as well: the employees stand in the document by last name, as the query sorts
  // them.
  EXPECT_EQ(records, table);
  EXPECT_TRUE(
      f.contains(u"ReturnData/StateReturn/StateCombined/NumberOfEmployees=" + QString::number(table.size())));
  EXPECT_TRUE(f.contains(u"ReturnData/StateReturn/StateCombined/WHTotalWages=" +
                         base::formatPattern(total, QStringLiteral("#####0.00"))));

  const auto de9 = unzip(chosen("TaxReturn-DE9.zip"));
  ASSERT_EQ(de9.size(), 1);
  EXPECT_EQ(de9[0].first, u"TaxReturn-DE9.xml");
  EXPECT_TRUE(flatten(de9[0].second)
                  .contains(u"ReturnDataState/ReturnHeaderState/StateEIN/"
                            u"StateEINValue=12345678"));

  QFile csvFile(chosen("DE9Wages.csv"));
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  const QList<QStringList> csv = readCsv(QString::fromLatin1(csvFile.readAll()));
  ASSERT_EQ(csv.size(), table.size());
  // The shared record count is left by the last file made, here the CSV, and must match the rows
  // in the table.
  EXPECT_EQ(states::ca::WageRecordCount, table.size());
  for (qsizetype i = 0; i < csv.size(); ++i) {
    ASSERT_EQ(csv[i].size(), 8) << i;
    // Columns 3, 4 and 6 are last name, gross wages and tax withheld, the same three that the
    // table's text holds.
    EXPECT_EQ(csv[i][3] + u'|' + csv[i][4] + u'|' + csv[i][6], table[i]) << i;
    EXPECT_EQ(csv[i][0].size(), 9);
  }
}

TEST_F(SampleDe9cFiles, CancelRefusalAndTheProgramsOwnNamesWriteNothing) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    // An empty answer is the user cancelling the save dialog; a message says so and the filing
    // dialog stays open for the next attempt.
    port->expectSaveFile(std::nullopt);
    port->expectMessage(QStringLiteral("File creation cancelled"));
    press(d, "Command1");
    // The name is checked once the save dialog has returned it, so a refusal needs both a save
    // answer and a message in the queue.
    port->expectSaveFile(shell::WorkDir + u"BWK.Ini");
    port->expectMessage(
        QStringLiteral("\"BWK.Ini\" is one of the program's own files. Please "
                       "choose another name."));
    press(d, "Command1");
    // No save dialog is queued for this press: the employer's boxes are checked first, and a bad
    // ZIP code stops the run before a file name is asked for.
    d.box("Text5")->setText(QStringLiteral("9A1B3"));
    port->expectMessage(
        QStringLiteral("The employer's ZIP code box (under \"Employer Name and Address\") holds \"9A1B3\": a "
                       "ZIP code is 5 or 9 digits (12345, 123456789 or 12345-6789)."));
    press(d, "Command1");
    d.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    // A good ZIP code again, because the same check would otherwise stop the CSV choice before its
    // file name is looked at.
    d.box("Text5")->setText(QStringLiteral("94103"));
    port->expectSaveFile(shell::WorkDir + u"bwk.mdb");
    port->expectMessage(
        QStringLiteral("\"bwk.mdb\" is one of the program's own files. Please "
                       "choose another name."));
    press(d, "Command1");
    press(d, "Command3");
  });
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(QDir(out.path()).isEmpty());
  // The XML is first built under this name in the work folder; an attempt that was refused must
  // not leave it there.
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"TempDE-9C.xml"));
  EXPECT_FALSE(wageTable().isEmpty()) << "the working database is intact";
}

// A quarter whose gathering left no wages (every row removed) has no wage detail to file: the XML
// choice says so and what to do, and writes nothing.
TEST_F(SampleDe9cFiles, AQuarterWithoutWagesIsRefusedWithWhatToDo) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  {
    // A connection of its own empties the table in the database file, leaving the rest of the
    // gathering as it was.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
    db.setDatabaseName(shell::WorkDbPath());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DELETE FROM HoursWages")));
  }
  // Comes after the block, where the last handle on the connection has gone; Qt complains about a
  // connection removed while still in use.
  QSqlDatabase::removeDatabase(QStringLiteral("empty"));
  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    // The file name is still asked for, as the missing wages are noticed only after the save
    // dialog has been answered.
    port->expectSaveFile(chosen("WageReport-DE9C.xml"));
    port->expectMessage(
        QStringLiteral("No wages were gathered for the period, so there is no wage detail to file. Check the "
                       "quarter chosen and press Get Payroll Data again."),
        base::Answer::Ok, QStringLiteral("Error"));
    press(d, "Command1");
    press(d, "Command3");
  });
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// A full disk: neither choice reports a file as made, the earlier CSV stays whole, and the message
// names the file and the system's reason.
TEST_F(SampleDe9cFiles, AFullDiskKeepsTheEarlierFilesAndSaysWhy) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  // A file from an earlier run under the very name the CSV choice will use, to show that a failed
  // write does not empty or replace it.
  test::writeFile(chosen("DE9Wages.csv"), "earlier wages\r\n");
  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    // Makes writes fail while it exists. It is held in an optional so that reset() can end the
    // fault before the dialog is closed.
    std::optional<base::ScopedWriteFault> fullDisk(std::in_place, 0);
    port->expectSaveFile(chosen("WageReport-DE9C.xml"));
    // The XML fails at its temporary file in the work folder, so the advice is about that disk and
    // does not offer another folder, which would not help. The CSV is written straight to the
    // user's folder, so its message below does offer one.
    port->expectMessage(
        QStringLiteral("The file could not be written: %1: No space left on device\n\nMake room "
                       "on the disk that holds %2, then try again.")
            .arg(shell::WorkDir + u"TempDE-9C.xml", QDir::cleanPath(shell::WorkDir)));
    press(d, "Command1");
    d.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    port->expectSaveFile(chosen("DE9Wages.csv"));
    port->expectMessage(
        QStringLiteral("The file could not be written: %1: No space left on device\n\nMake room "
                       "on the disk that holds %2 (or choose another folder), then try again.")
            .arg(chosen("DE9Wages.csv"), QFileInfo(chosen("DE9Wages.csv")).path()));
    press(d, "Command1");
    fullDisk.reset();
    press(d, "Command3");
  });
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(test::readFile(chosen("DE9Wages.csv")), QByteArray("earlier wages\r\n"));
  EXPECT_FALSE(QFile::exists(chosen("WageReport-DE9C.zip")));
}

// Where the user saves: the dialogs open in the work folder, only the files the choice names are
// written (and said), a file at the chosen ".xml" name is left alone, and no path or link reaches
// the program's own files.
TEST_F(SampleDe9cFiles, AChoiceWritesOnlyTheFilesItNamesAndNeverTheProgramsOwn) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  QTemporaryDir program;
  // Changed only after the gathering. From here on the protected program folder is a temporary
  // one, so the test can place a template in it and see whether it is touched.
  shell::AppFolder = program.path() + u'/';
  test::writeFile(program.filePath(QStringLiteral("Blank941.pdf")), "template");
  test::writeFile(shell::WorkDir + u"FilledIn941.pdf", "work form");
  test::writeFile(chosen("Mine.xml"), "the user's own");
  const QByteArray settings = "[Options]\r\nLastReport=3\r\n";
  test::writeFile(shell::IniFile, settings);
  // In the user's folder this looks like an ordinary Wages.csv, but writing to it would overwrite
  // the settings.
  ASSERT_TRUE(QFile::link(shell::IniFile, chosen("Wages.csv")));
  const QString own = QStringLiteral("\"%1\" is one of the program's own files. Please choose another name.");
  const auto success = [](const QStringList& paths) -> QString {
    return QStringLiteral("File Successfully Created.\n\n") + paths.join(u'\n');
  };
  createElectronicFile([&](states::ca::frmDE6Mag& d) {
    const auto format = [&d](bool csv) {
      d.findChild<QRadioButton*>(QString::fromLatin1(csv ? "Option2" : "Option1"))->setChecked(true);
    };
    port->expectSaveFile(program.filePath(QStringLiteral("Blank941.pdf")));
    port->expectMessage(own.arg(QStringLiteral("Blank941.pdf")));
    press(d, "Command1");
    // The name of a work file is free in the user's own folder. It does not end in .xml, so .zip
    // is added to the whole name: FilledIn941.pdf.zip.
    port->expectSaveFile(chosen("FilledIn941.pdf"));
    port->expectMessage(success({chosen("FilledIn941.pdf.zip"), chosen("TaxReturn-DE9.zip")}));
    press(d, "Command1");
    // Mine.xml already exists and belongs to the user. The choice writes Mine.zip beside it and
    // must neither replace nor remove it.
    port->expectSaveFile(chosen("Mine.xml"));
    port->expectMessage(success({chosen("Mine.zip"), chosen("TaxReturn-DE9.zip")}));
    press(d, "Command1");
    format(true);
    port->expectSaveFile(chosen("Wages.csv"));
    port->expectMessage(own.arg(QStringLiteral("Wages.csv")));
    press(d, "Command1");
    // With the mask cleared, a file created without an explicit mode would be open to everyone.
    // The CSV's mode checked below must therefore come from the writer and not from the user's
    // environment. The old mask is put back right after, as it holds for the whole process.
    const mode_t previous = ::umask(0);
    port->expectSaveFile(chosen("DE9Wages.csv"));
    port->expectMessage(success({chosen("DE9Wages.csv")}));
    press(d, "Command1");
    ::umask(previous);
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  for (const base::FileDialogRequest& dialog : port->fileDialogs())
    EXPECT_EQ(dialog.initialDir, shell::WorkDir);
  EXPECT_EQ(test::readFile(program.filePath(QStringLiteral("Blank941.pdf"))), QByteArray("template"));
  EXPECT_EQ(test::readFile(shell::WorkDir + u"FilledIn941.pdf"), QByteArray("work form"));
  EXPECT_EQ(test::readFile(chosen("Mine.xml")), QByteArray("the user's own"));
  // Only the beginning is compared, so settings added after these lines do not matter as long as
  // the lines themselves are kept.
  EXPECT_TRUE(test::readFile(shell::IniFile).startsWith(settings));
  EXPECT_EQ(unzip(chosen("Mine.zip")).value(0).first, u"Mine.xml");
  for (const char* file : {"Mine.zip", "TaxReturn-DE9.zip", "DE9Wages.csv"}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(chosen(file)).constData(), &st), 0) << file;
    // The mask leaves just the permission bits: read and write for the owner, nothing for anyone
    // else.
    EXPECT_EQ(st.st_mode & 0777, 0600U) << file << ": it holds social security numbers";
  }
}

// The employer's second street line belongs to the street address in the dialog and the XML.
TEST_F(SampleDe9cFiles, TheSecondStreetLineIsPartOfTheEmployersAddress) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  // The two street lines of the sample company joined by one blank, as the dialog shows them in a
  // single box.
  const QString street = QStringLiteral("1450 Mission Street Suite 300");
  createElectronicFile([&](states::ca::frmDE6Mag& d) {
    EXPECT_EQ(d.box("Text2")->text(), street);
    expectXmlFiles();
    press(d, "Command1");
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  EXPECT_TRUE(flatten(unzip(chosen("WageReport-DE9C.zip")).value(0).second)
                  .contains(u"ReturnData/ReturnHeaderState/BusinessAddress/AddressLine=" + street));
  // The DE 9 keeps its address under other elements than the DE 9C, so the joined street is looked
  // for in both documents.
  EXPECT_TRUE(
      flatten(unzip(chosen("TaxReturn-DE9.zip")).value(0).second)
          .contains(
              u"ReturnDataState/StateGeneralInformation/BusinessAddress/Address/USAddress/AddressLine1=" +
              street));
}

// What the state receives electronically is what the paper return shows: the DE 9C XML's record
// count and totals against the DE 9C pages of the same quarter's FilledInDE9.pdf.
TEST_F(SampleDe9cFiles, TheXmlHoldsTheRecordsAndTotalsOfTheDe9cPdf) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  // View Form comes first, so the PDF and the XML are both made from the same gathering.
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDE9.pdf"));
  const auto field = [&](int title, int page) {
    return pdf.GetFormFieldValueByTitle(QStringLiteral("%1-%2").arg(title).arg(page));
  };
  int printed = 0;
  // Page 1 is skipped because the wage pages start at page 2. Each has seven employee slots whose
  // fields lie seven numbers apart: slot 0 is read at 18 + 3 = 21 and slot 6 at 18 + 42 + 3 = 63.
  // A filled field counts as one employee.
  for (int page = 2; page <= pdf.PageCount(); ++page) {
    for (int slot = 0; slot < 7; ++slot) printed += field(18 + 7 * slot + 3, page).isEmpty() ? 0 : 1;
  }
  // Without this, a PDF with no employees would agree with an XML that has none.
  ASSERT_GT(printed, 0);

  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    expectXmlFiles();
    press(d, "Command1");
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  const auto de9c = unzip(chosen("WageReport-DE9C.zip"));
  ASSERT_EQ(de9c.size(), 1);
  const QStringList f = flatten(de9c[0].second);
  const auto total = [&](const char* element) {
    // Reads one total from the document. Minus one cent stands for a missing or unreadable
    // element, so that it fails the comparison with the PDF's total instead of stopping the test.
    const QString prefix =
        QStringLiteral("ReturnData/StateReturn/StateCombined/%1=").arg(QString::fromLatin1(element));
    for (const QString& line : f) {
      if (line.startsWith(prefix))
        return Currency::parse(line.mid(prefix.size())).value_or(Currency::fromCents(-1));
    }
    return Currency::fromCents(-1);
  };
  EXPECT_EQ(f.filter(QStringLiteral("PayRoll/Employee/SSN=")).size(), printed);
  EXPECT_TRUE(
      f.contains(u"ReturnData/StateReturn/StateCombined/NumberOfEmployees=" + QString::number(printed)));
  // The grand totals are read from page 2, the first wage page: fields 70, 71 and 72 hold total
  // wages, taxable wages and tax withheld.
  EXPECT_EQ(total("WHTotalWages"), Currency::parse(field(70, 2)).value());
  EXPECT_EQ(total("WHTaxableWages"), Currency::parse(field(71, 2)).value());
  EXPECT_EQ(total("TotalIncomeTaxWithheld"), Currency::parse(field(72, 2)).value());
}

// The training tax rate the payroll item carries reaches the DE 9 and its XML
// with the amount it gives on the quarter's UI wages.
TEST_F(SampleDe9cFiles, TheDe9AndItsXmlCarryThePayrollItemsTrainingTax) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  // The rate is followed through its spellings: ".1" in the main window, ".10%" on the form and
  // 0.00100 as a fraction in the XML.
  ASSERT_EQ(box("Text16")->text(), u".1") << "the payroll item's rate, as the main window shows it";
  box("Text1")->setText(QStringLiteral("123-4567-8"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDE9.pdf"));
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("13-1")), u".10%");
  // The same 43.58 must stand in the XML below: a tenth of a percent of about 43,580 dollars of UI
  // wages.
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(QStringLiteral("14-1")), u"43.58");

  createElectronicFile([this](states::ca::frmDE6Mag& d) {
    expectXmlFiles();
    press(d, "Command1");
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  const auto de9 = unzip(chosen("TaxReturn-DE9.zip"));
  ASSERT_EQ(de9.size(), 1);
  const QStringList f = flatten(de9[0].second);
  EXPECT_TRUE(f.contains(u"ReturnDataState/StateAnnual/EmploymentTrainingTaxRate=0.00100"))
      << f.join(u'\n').toStdString();
  EXPECT_TRUE(f.contains(u"ReturnDataState/StateAnnual/EmploymentTrainingTaxesYear=43.58"));
}

// An employee whose name holds a letter outside Windows-1252: the gathering
// keeps her wages and says so without calling it a loss, the DE 9C page draws
// the name as near as its font allows while the field keeps it as it is, and
// the state's files take it in plain letters and say so.
TEST_F(SampleDe9cFiles, ANameOutsideTheCodePageIsWrittenInPlainLettersAndTheUserIsTold) {
  namespace qb = platform::qbsdk;
  // A copy of the sample company, because the employee is renamed below and the shared one must
  // stay as it is for other tests.
  auto company = std::make_shared<qb::Company>(*qbtest::sampleCompany());
  int paid = -1;  // an employee with California unemployment wages in the quarter
  for (const qb::Transaction& t : company->transactionsBetween(QDate(2025, 1, 1), QDate(2025, 3, 31))) {
    for (const qb::TxnLine& line : company->linesOf(t)) {
      // Transactions without an employee have a negative index and are passed over. The search
      // looks for someone with wages of this kind because only a person on the quarter's wage list
      // brings the name into the files.
      if (t.employee >= 0 && company->items[static_cast<std::size_t>(line.item)].tracking == u"Comp. SUI")
        paid = t.employee;
    }
    if (paid >= 0) break;
  }
  ASSERT_GE(paid, 0);
  qb::Employee& e = company->employees[static_cast<std::size_t>(paid)];
  e.name = QStringLiteral("Ana Jovanović");
  e.firstName = QStringLiteral("Ana");
  e.middleName.clear();
  e.lastName = QStringLiteral("Jovanović");
  // All changes to the names come before this, and the company is handed over before the gathering
  // starts, so the gathering reads the new name.
  company->finish();
  useCompany(company);

  choose(52, 2025, 1);
  port->expectMessage(
      QStringLiteral("The program has gathered all the data. Click the Edit "
                     "Details button, or the View button "
                     "to verify Total Amounts."));
  port->expectMessage(QStringLiteral("1 employee name was written to payroll.txt in another "
                                     "spelling (the wages "
                                     "stay with it): \"Ana Jovanović\" as \"Ana Jovanovic\""),
                      base::Answer::Ok, QStringLiteral("Warning"));
  // Pressed directly, with both messages queued above: the usual one that the data is gathered,
  // then the one about the changed spelling.
  w->Command3->click();
  ASSERT_TRUE(port->allUsed());

  box("Text1")->setText(QStringLiteral("123-4567-8"));
  // The return tells the name it prints in the form's letters, as the files do.
  port->expectMessage(
      QStringLiteral("These values are shown on the form otherwise than they were typed: cut at "
                     "a word's end or shortened to fit their boxes, or spelt in the form's "
                     "letters.\n\nPage 2, Employee 2: last name (Ana Jovanović): "
                     "\"JOVANOVIĆ\" as \"JOVANOVIC\""),
      base::Answer::Ok, QStringLiteral("Cut to fit the form"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  const QString built = shell::WorkDir + u"FilledInDE9.pdf";
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(built));
  // Zero means not found yet; the wage pages start at 2, so it cannot be mistaken for a page. The
  // search goes through the same fields, 21 to 63, as the count in the PDF comparison above.
  int page = 0;
  for (int p = 2; p <= pdf.PageCount() && page == 0; ++p) {
    for (int slot = 0; slot < 7; ++slot) {
      if (pdf.GetFormFieldValueByTitle(QStringLiteral("%1-%2").arg(18 + 7 * slot + 3).arg(p)) == u"JOVANOVIC")
        page = p;
    }
  }
  ASSERT_GT(page, 0) << "the field holds the name as the form spells it, as it is drawn";
  // The field's value and what the page draws are separate things in a PDF, so the drawn text is
  // read as well.
  const QString drawn = test::pdf::pageText(built, page);
  EXPECT_TRUE(drawn.contains(u"JOVANOVIC")) << drawn.toStdString();
  // A question mark is what a letter often becomes when a character set cannot hold it; the name
  // must be spelt out instead.
  EXPECT_FALSE(drawn.contains(u"JOVANOVI?")) << drawn.toStdString();

  // Expected after the success message of the XML choice and again after that of the CSV, since
  // each writes the name on its own.
  const QString note = QStringLiteral(
      "1 employee name was written in plain letters, as the "
      "state's files take them: "
      "\"Jovanović\" as \"JOVANOVIC\"");
  createElectronicFile([&](states::ca::frmDE6Mag& d) {
    port->expectSaveFile(chosen("WageReport-DE9C.xml"));
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n%1\n%2")
                            .arg(chosen("WageReport-DE9C.zip"), chosen("TaxReturn-DE9.zip")));
    port->expectMessage(note);
    press(d, "Command1");
    d.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    port->expectSaveFile(chosen("DE9Wages.csv"));
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + chosen("DE9Wages.csv"));
    port->expectMessage(note);
    press(d, "Command1");
    press(d, "Command3");
  });
  ASSERT_TRUE(port->allUsed());
  QFile csvFile(chosen("DE9Wages.csv"));
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  const QByteArray csv = csvFile.readAll();
  // The middle name was cleared, so its column is empty between the two names.
  EXPECT_TRUE(csv.contains(",ANA,,JOVANOVIC,")) << csv.toStdString();
  EXPECT_FALSE(csv.contains('?'));
  const auto de9c = unzip(chosen("WageReport-DE9C.zip"));
  ASSERT_EQ(de9c.size(), 1);
  EXPECT_TRUE(flatten(de9c[0].second)
                  .contains(u"ReturnData/StateReturn/StateCombined/PayRoll/"
                            u"Employee/Employee/LastName=JOVANOVIC"));
}

}  // namespace
