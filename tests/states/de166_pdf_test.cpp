// The DE 166 transmittal: its fifteen fields from the e-file dialog's boxes, the main window and the
// quarter's totals, and the build: made and shown, nothing while a reader window is open, a missing
// template said with no result left.

#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "states/ca/castate.h"
#include "states/ca/de166pdf.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <functional>

namespace {

using base::Currency;
using states::ca::Transmittal166;

// Gives the field cases a filled transmittal to start from, so a case states just what it changes.
// Several texts carry stray blanks, as in " 123-4567-8", and the expected fields show them
// without, so the unchanged record also covers the trimming.
Transmittal166 aTransmittal() {
  Transmittal166 t;
  t.quarter = QStringLiteral("2");
  t.year = 2025;
  t.employerName = QStringLiteral("  Harbor & Pine Outfitters, Inc. ");
  t.firmName = QStringLiteral("Bay Payroll Services ");
  t.firmStreet = QStringLiteral(" 1 Market St");
  t.firmCity = QStringLiteral("San Francisco, CA 94105");
  t.contactName = QStringLiteral("Ann Lee");
  t.contactStreet = QStringLiteral("1 Market St");
  t.contactCity = QStringLiteral("San Francisco, CA 94105");
  t.contactPhone = QStringLiteral(" 415-555-0142 ");
  t.stateId = QStringLiteral(" 123-4567-8");
  t.federalId = QStringLiteral("94-3176582 ");
  t.subjectWages = Currency::fromCents(12345650);
  t.pitWages = Currency::fromCents(12000000);
  t.pitWithheld = Currency::fromCents(654321);
  t.wageRecordCount = 1234;
  return t;
}

// A null expected value means the field must not be written at all. That is a different claim from
// "", which the case without wage records uses for an empty count.
const char* const kNot = nullptr;

// The text comes first because the suite names its tests by the first member. The expected list
// may be partial: a case about the quarter names just field 3 and says nothing of the others.
struct FieldCase {
  const char* text;
  std::function<void(Transmittal166&)> change;
  dispatchtest::ExpectedFields expected;
};

class Fields166 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields166, WrittenAsTheFormWantsThem) {
  Transmittal166 t = aTransmittal();
  GetParam().change(t);
  dispatchtest::expectFields(states::ca::fieldsDE166(t), GetParam().expected);
}

// The unchanged record covers the formats: quarter 2 becomes 02, 1234 records become 1,234, and
// the phone 415-555-0142 is cut into 415 and 555-0142. The lines of 1 and 23 are joined by
// carriage return and line feed. Later cases show that quarter 4 and a null quarter both give 04,
// and that (415) 555-0142 gives the same two phone parts as the dashed form.
INSTANTIATE_TEST_SUITE_P(
    De166, Fields166,
    ::testing::Values(
        FieldCase{"every field",
                  [](Transmittal166&) {},
                  {{"1", "Bay Payroll Services\r\n1 Market St\r\nSan Francisco, CA 94105"},
                   {"23", "Ann Lee\r\n1 Market St\r\nSan Francisco, CA 94105"},
                   {"phone", "415"},
                   {"phone22", "555-0142"},
                   {"check6", "Yes"},
                   {"3", "02"},
                   {"4", "2025"},
                   {"5", "1"},
                   {"employers name", "Harbor & Pine Outfitters, Inc."},
                   {"state id number", "123-4567-8"},
                   {"Federal ID Number", "94-3176582"},
                   {"subject wages", "123,456.50"},
                   {"PIT wages", "120,000.00"},
                   {"PIT withheld", "6,543.21"},
                   {"number of employees", "1,234"}}},
        FieldCase{"the fourth quarter and any other value give 04",
                  [](Transmittal166& x) { x.quarter = QStringLiteral("4"); },
                  {{"3", "04"}}},
        FieldCase{"an unexpected quarter gives 04",
                  [](Transmittal166& x) { x.quarter = QString(); },
                  {{"3", "04"}}},
        FieldCase{"a phone with the area code in parentheses",
                  [](Transmittal166& x) { x.contactPhone = QStringLiteral("(415) 555-0142"); },
                  {{"phone", "415"}, {"phone22", "555-0142"}}},
        FieldCase{"a phone of seven digits is split by no position (the fill refuses it)",
                  [](Transmittal166& x) { x.contactPhone = QStringLiteral("5550142"); },
                  {{"phone", nullptr}, {"phone22", nullptr}}},
        FieldCase{"no wage file written: no count, zero totals as .00",
                  [](Transmittal166& x) {
                    x.wageRecordCount = 0;
                    // A default Currency is zero, and the format puts no digit before the point,
                    // hence .00 and not 0.00. The zero count above is written as empty text
                    // instead.
                    x.subjectWages = x.pitWages = x.pitWithheld = Currency();
                  },
                  {{"number of employees", ""}, {"subject wages", ".00"}, {"PIT withheld", ".00"}}},
        FieldCase{"empty transmitter boxes give two bare line breaks",
                  [](Transmittal166& x) { x.firmName = x.firmStreet = x.firmCity = QStringLiteral(" "); },
                  {{"1", "\r\n\r\n"}, {"check6", "Yes"}, {"number of employees", "1,234"}, {"6", kNot}}}),
    test::NameByFirstField{});

// A stand-in for the e-file dialog's boxes and for the main window's employer IDs.
class BoxesStandIn : public QWidget {
 public:
  // Makes a window with one line edit for each pair of name and text. The object names tell the
  // boxes apart: both windows of the fixture have a Text1, the employer account number in one and
  // the employer's name in the other. The edits are children of the widget, so Qt deletes them
  // with it.
  BoxesStandIn(const char* name, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    setObjectName(QString::fromLatin1(name));
    for (const auto& [box, text] : boxes) {
      auto* edit = new QLineEdit(QString::fromLatin1(text), this);
      edit->setObjectName(QString::fromLatin1(box));
    }
  }
};

class De166Build : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    // Both folders end in a slash because file names are appended to them directly, as result()
    // does.
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = work.path() + u'/';
    shell::QuarterNumber = QStringLiteral("3");
    shell::SelectedYear = 2025;
    shell::ContinueFlag = QStringLiteral("Y");
    // Gross wages are the one payroll total filled here. The PIT totals stay at zero, which is why
    // the build test expects .00 for PIT wages.
    payroll::SumGrossWages = Currency::fromDollars(50000);
    states::ca::WageRecordCount = 12;
    reader.registeredReader = QStringLiteral("/usr/bin/evince");
  }
  // These values are process-wide, so without the resets the next test would start from this one's
  // totals and settings.
  void TearDown() override {
    states::ca::resetCaliforniaState();
    payroll::resetPayrollTotalsState();
    shell::resetPdfShowState();
    shell::resetSettings();
  }
  QString result() const { return shell::WorkDir + u"FilledInDE166.pdf"; }

  QTemporaryDir work;
  test::FakeReaderDesktop reader;
  // The build is handed just the e-file dialog, so it has to reach this window by itself to get
  // the two employer IDs.
  BoxesStandIn main{"Form1BWR", {{"Text1", "123-4567-8"}, {"Text11", "94-3176582"}}};
  BoxesStandIn efile{"frmDE6Mag",
                     {{"Text1", "Harbor & Pine Outfitters, Inc."},
                      {"Text6", "Bay Payroll Services"},
                      {"Text7", "1 Market St"},
                      {"Text8", "San Francisco, CA 94105"},
                      {"Text9", "Ann Lee"},
                      {"Text10", "1 Market St"},
                      {"Text11", "San Francisco, CA 94105"},
                      {"Text12", "415-555-0142"}}};
};

TEST_F(De166Build, MadeFromTheDialogTheMainWindowAndTheTotalsThenShown) {
  test::ScriptedPort port;
  // The old file is plain text, not a PDF, so loading the result and reading its fields later
  // shows that the build replaced it.
  test::writeFile(result(), "an earlier transmittal");
  EXPECT_TRUE(states::ca::CreateDE166ViaAcrobat(efile).isMade());
  EXPECT_TRUE(port.messages().empty());
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(result())});
  platform::pdfkit::PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(result()));
  const auto field = [&](const char* title) {
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("1"), u"Bay Payroll Services\r\n1 Market St\r\nSan Francisco, CA 94105");
  EXPECT_EQ(field("employers name"), u"Harbor & Pine Outfitters, Inc.");
  EXPECT_EQ(field("state id number"), u"123-4567-8");
  EXPECT_EQ(field("Federal ID Number"), u"94-3176582");
  EXPECT_EQ(field("3"), u"03");
  EXPECT_EQ(field("4"), u"2025");
  EXPECT_EQ(field("phone"), u"415");
  EXPECT_EQ(field("phone22"), u"555-0142");
  EXPECT_EQ(field("check6"), u"Yes");
  EXPECT_EQ(field("subject wages"), u"50,000.00");
  EXPECT_EQ(field("PIT wages"), u".00");
  EXPECT_EQ(field("number of employees"), u"12");
  dispatchtest::keepRendering(result(), QStringLiteral("FilledInDE166"));
}

TEST_F(De166Build, NothingIsWrittenWhileAReaderWindowIsOpen) {
  // The open window shows another form, FilledInDE9.pdf, and still blocks the build: what counts
  // is a reader window, not this result being open in it.
  reader.windowTitles = QStringList{QStringLiteral("Acrobat Reader - FilledInDE9.pdf")};
  test::ScriptedPort port;
  port.expectMessage(
      QStringLiteral("Acrobat Reader is running. Please exit Acrobat Reader so Quillmate for "
                     "QuickBooks can display your form. "));
  test::writeFile(result(), "an earlier transmittal");
  const base::BuildResult built = states::ca::CreateDE166ViaAcrobat(efile);
  EXPECT_FALSE(built.isMade());
  // Neither made nor failed is a third outcome. A caller that shows failures stays silent for it,
  // so the user does not get a second message.
  EXPECT_FALSE(built.isFailure()) << "the user has been told";
  EXPECT_TRUE(port.allUsed());
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_TRUE(QFileInfo::exists(result())) << "untouched";
}

// The failure is the build's result, which its caller shows as every failed build is shown.
TEST_F(De166Build, AMissingTemplateIsTheFailureAndShowsNothing) {
  QTemporaryDir emptyProgramFolder;
  // An empty folder replaces the program folder from SetUp, so the template cannot be found. The
  // expected sentence quotes this folder and has to be composed after the change.
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  test::ScriptedPort port;
  const QString why = QStringLiteral(
                          "FilledInDE166.pdf was not made. The blank form \"BlankDE166.pdf\" is "
                          "missing from the program folder (%1).")
                          .arg(QDir::toNativeSeparators(shell::AppFolder));
  test::writeFile(result(), "an earlier transmittal");
  const base::BuildResult built = states::ca::CreateDE166ViaAcrobat(efile);
  EXPECT_TRUE(port.messages().empty()) << "nothing is said by the build itself";
  ASSERT_TRUE(built.isFailure());
  EXPECT_EQ(built.number(), platform::errnum::kPathAccess);
  EXPECT_EQ(built.sentence(), why);
  // The message is expected from here on and not earlier, because the build itself must stay
  // silent. showBuildFailure then shows the result's own sentence under the title Error.
  port.expectMessage(why, base::Answer::Ok, QStringLiteral("Error"));
  base::showBuildFailure(built);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(reader.starts.empty());
  // The earlier transmittal is gone although nothing replaced it, so an old file cannot pass for
  // the new result.
  EXPECT_FALSE(QFileInfo::exists(result()));
}

}  // namespace
