// The filled California DE-7 (every year but 2000, and 2000's own form) and DE-3HW: the fields each
// form takes from the company record, the template and result by tax year, every field landing in
// the generated template, and a build that fails leaving no return behind.

#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/ca/de3hwpdf.h"
#include "states/ca/de7pdf.h"
#include "states/common/companyrecord.h"
#include "states/common/fieldformats.h"
#include "support/case_name.h"
#include "support/scripted_port.h"
#include "support/test_env.h"
#include "support/work_folder.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>

namespace {

using base::Currency;
using states::common::CompanyRecord;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The record GetCompanyInfo writes for a 2010 DE-7 of a company with one street line.
CompanyRecord aRecord() {
  CompanyRecord r;
  r.companyName = QStringLiteral("Harbor & Pine Outfitters, Inc.");
  r.address1 = QStringLiteral("100 Pier Way");
  r.address2 = QStringLiteral("San Francisco, CA 94103");
  // Address3 is one space and address4 is null. Joined by carriage returns after the other lines,
  // they give the end of the expected heading: a line holding a space, then an empty last one.
  r.address3 = QStringLiteral(" ");
  r.address4 = QString();
  r.empAcctNo = QStringLiteral("123-4567-8");
  r.fedId1 = QStringLiteral("94-3176582");
  r.fedId2 = QStringLiteral(" ");
  r.fedId3 = QStringLiteral("98-7654321");
  // Dates are stored with two-digit years. The DE-7 and DE-3HW fields expand them, 12/31/10 to
  // 12/31/2010, while the 2000 form keeps them as they are.
  r.quarterEnded = QStringLiteral("12/31/10");
  r.dueDate = QStringLiteral("01/01/11");
  r.delinquent = QStringLiteral("01/31/11");
  r.de7Year = QStringLiteral("2010");
  r.noPayroll = QStringLiteral(" ");
  r.finalReport = QStringLiteral(" ");
  // The amounts agree with one another: 3.4% of 98000 is 3332, 0.1% of it is 98 and 1.1% of 250000
  // is 2750. With 12345.6 withheld that makes 18525.6, and less the 18000 paid, 525.6 is due. The
  // cases below change single amounts without rebalancing the rest, so they check how given values
  // are written, not the sums.
  r.totalWages = amt("250000");
  r.uiRate = amt("3.4");
  r.uiWages = amt("98000");
  r.uiAmount = amt("3332");
  r.ettRate = amt("0.1");
  r.ettAmount = amt("98");
  r.diRate = amt("1.1");
  r.diWages = amt("250000");
  r.diAmount = amt("2750");
  r.pitWithheld = amt("12345.6");
  r.subtotal = amt("18525.6");
  r.previousPayments = amt("18000");
  r.due = amt("525.6");
  return r;
}

const char* const kNot = nullptr;

// The function pointer lets one suite cover three forms from the same record. A title does not
// mean the same on them: 16 is the DI amount on DE-7, the UI amount on the 2000 form and the UI
// wages on DE-3HW.
struct FieldCase {
  const char* text;
  std::function<void(CompanyRecord&)> change;
  dispatch::FormFields (*fields)(const CompanyRecord&);
  dispatchtest::ExpectedFields expected;
};

class RecordFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFields, WrittenAsTheFormWantsThem) {
  CompanyRecord r = aRecord();
  GetParam().change(r);
  dispatchtest::expectFields(GetParam().fields(r), GetParam().expected);
}

// The test calls change unconditionally, and an empty std::function would throw, so a case without
// changes still needs something to call.
void none(CompanyRecord&) {}

// Commas differ from field to field and are part of what is checked. On DE-7 the UI and DI amounts
// have them (3,332.00 and 2,750.00) while 250000.00 and 18525.60 do not; DE-3HW follows the same
// split, and the amounts listed for the 2000 form have none. Rates get two decimals and a percent
// sign with no leading zero, so 0.1 is .10%.
INSTANTIATE_TEST_SUITE_P(
    CaAnnual, RecordFields,
    ::testing::Values(
        FieldCase{"DE-7 heading: four-digit dates, the year, the name and address lines joined by CR",
                  none,
                  states::ca::fieldsDE7,
                  {{"1", "12/31/2010"},
                   {"2", "01/01/2011"},
                   {"3", "01/31/2011"},
                   {"year", "2010"},
                   {"4", "123-4567-8"},
                   {"5", "Harbor & Pine Outfitters, Inc.\r100 Pier Way\rSan Francisco, CA 94103\r \r"},
                   {"6", "94-3176582"},
                   {"7", " "},
                   {"8", "98-7654321"},
                   {"Check Box A", kNot},
                   {"Check Box B", kNot}}},
        FieldCase{"DE-7 amounts: plain, with commas, rates with percent",
                  none,
                  states::ca::fieldsDE7,
                  {{"9", "250000.00"},
                   {"10", "3.40%"},
                   {"11", "98000.00"},
                   {"12", "3,332.00"},
                   {"13", ".10%"},
                   {"14", "98.00"},
                   {"F1", "1.10%"},
                   {"15", "250000.00"},
                   {"16", "2,750.00"},
                   {"17", "12345.60"},
                   {"18", "18525.60"},
                   {"19", "18000.00"},
                   {"20", "525.60"}}},
        FieldCase{"DE-7 a third decimal rounds, UI amount with commas and UI wages without",
                  [](CompanyRecord& r) {
                    r.uiAmount = amt("12345.678");
                    r.uiWages = amt("12345.678");
                  },
                  states::ca::fieldsDE7,
                  {{"12", "12,345.68"}, {"11", "12345.68"}}},
        FieldCase{"DE-7 zero amounts and rates, and a balance overpaid",
                  [](CompanyRecord& r) {
                    // Zero is printed as .00 or .00% and not left blank, and the overpaid balance
                    // keeps its minus sign in front.
                    r.uiAmount = Currency();
                    r.uiRate = Currency();
                    r.pitWithheld = Currency();
                    r.due = amt("-150");
                  },
                  states::ca::fieldsDE7,
                  {{"12", ".00"}, {"10", ".00%"}, {"17", ".00"}, {"20", "-150.00"}}},
        FieldCase{"DE-7 marks: final report ticks B only",
                  [](CompanyRecord& r) { r.finalReport = QStringLiteral("X"); },
                  states::ca::fieldsDE7,
                  {{"Check Box B", "Yes"}, {"Check Box A", kNot}}},
        FieldCase{"DE-7 marks: no payroll ticks A only, empty date boxes stay blank",
                  [](CompanyRecord& r) {
                    // An X ticks the box, while the single space in the base record leaves it
                    // unticked.
                    r.noPayroll = QStringLiteral("X");
                    // A blank date passes through as the same space, with no year to expand.
                    r.dueDate = QStringLiteral(" ");
                  },
                  states::ca::fieldsDE7,
                  {{"Check Box A", "Yes"}, {"Check Box B", kNot}, {"2", " "}}},
        FieldCase{"DE-7 of 2000: two-digit dates, name and address apart, no year and no SDI rate",
                  [](CompanyRecord& r) {
                    // dueDate is not changed here, so field 2 still shows the base record's
                    // 01/01/11, in two digits like the quarter's end.
                    r.quarterEnded = QStringLiteral("12/31/00");
                    r.de7Year = QStringLiteral("2000");
                    // The second pair of DI wages and amount appears in fields 21 and 22 of this
                    // form; the base record leaves it unset.
                    r.diWages2 = amt("180000");
                    r.diAmount2 = amt("1260");
                    r.finalReport = QStringLiteral("X");
                  },
                  states::ca::fieldsDE72000,
                  {{"1", "12/31/00"},
                   {"2", "01/01/11"},
                   {"4", "123-4567-8"},
                   {"5", "Harbor & Pine Outfitters, Inc."},
                   {"6", "100 Pier Way"},
                   {"7", "San Francisco, CA 94103"},
                   {"8", " "},
                   {"9", ""},
                   {"10", "94-3176582"},
                   {"12", "98-7654321"},
                   {"13", "250000.00"},
                   {"14", "3.40%"},
                   {"16", "3332.00"},
                   {"17", ".10%"},
                   {"20", "2750.00"},
                   {"21", "180000.00"},
                   {"22", "1260.00"},
                   {"23", "12345.60"},
                   {"26", "525.60"},
                   {"year", kNot},
                   {"F1", kNot},
                   {"Check Box B", "Yes"},
                   {"Check Box A", kNot}}},
        FieldCase{"DE-3HW: the year in 4, the UI wages twice, no federal IDs",
                  none,
                  states::ca::fieldsDE3HW,
                  {{"1", "12/31/2010"},
                   {"3", "01/31/2011"},
                   {"4", "2010"},
                   {"6", "123-4567-8"},
                   {"5", "Harbor & Pine Outfitters, Inc.\r100 Pier Way\rSan Francisco, CA 94103\r \r"},
                   {"12", "250000.00"},
                   {"14", "3.40%"},
                   {"13", "98000.00"},
                   {"15", "3,332.00"},
                   {"16", "98000.00"},
                   {"17", ".10%"},
                   {"18", "98.00"},
                   {"20", "1.10%"},
                   {"19", "250000.00"},
                   {"21", "2,750.00"},
                   {"22", "12345.60"},
                   {"23", "18525.60"},
                   {"24", "18000.00"},
                   {"25", "525.60"},
                   {"7", kNot},
                   {"8", kNot},
                   {"11", kNot},
                   {"year", kNot},
                   {"F1", kNot}}},
        FieldCase{"DE-3HW: a third decimal, a zero rate, an overpayment and no payroll",
                  [](CompanyRecord& r) {
                    // The wages go into both 13 and 16, so one change has to show in two fields.
                    r.uiWages = amt("12345.678");
                    r.uiAmount = amt("12345.678");
                    r.ettRate = Currency();
                    r.due = amt("-12.34");
                    r.noPayroll = QStringLiteral("X");
                  },
                  states::ca::fieldsDE3HW,
                  {{"13", "12345.68"},
                   {"16", "12345.68"},
                   {"15", "12,345.68"},
                   {"17", ".00%"},
                   {"25", "-12.34"},
                   {"7", "Yes"}}}),
    test::NameByFirstField{});

TEST(CaAnnualPdf, TemplateAndResultByYear) {
  // Of the years listed, 2000 alone has files of its own. Those on either side of it share the
  // files named 1999, so 2001 and 2010 must not lead to a name built from the year.
  const struct {
    int year;
    const char* blank;
    const char* result;
  } cases[] = {{1999, "BlankDE71999.pdf", "FilledInDE71999.pdf"},
               {2000, "BlankDE72000.pdf", "FilledInDE72000.pdf"},
               {2001, "BlankDE71999.pdf", "FilledInDE71999.pdf"},
               {2010, "BlankDE71999.pdf", "FilledInDE71999.pdf"}};
  for (const auto& c : cases) {
    EXPECT_EQ(states::ca::templateDE7(c.year), QString::fromLatin1(c.blank)) << c.year;
    EXPECT_EQ(states::ca::resultDE7(c.year), QString::fromLatin1(c.result)) << c.year;
  }
}

// The builders over a pending CompanyInfo row, as GetCompanyInfo runs them.
class CaAnnualBuild : public ::testing::Test {
 protected:
  // The shared database is closed here so that OpenWorkDb in pendingRow does not go on with one
  // left open earlier. ContinueFlag starts as Y so that a change would show.
  void SetUp() override {
    shell::AppFolder = test::programDir() + u'/';
    folder.open();
    shell::CloseWorkDatabase();
    shell::ContinueFlag = QStringLiteral("Y");
  }
  void TearDown() override {
    // The recordset belongs to the database, so it is closed first; the settings are reset once
    // both are closed.
    shell::CompanyInfoRs.close();
    shell::WorkDb.close();
    shell::resetSettings();
  }
  // The row as GetCompanyInfo has it pending when it calls the builder.
  void pendingRow(const char* year, const char* noPayroll) {
    // addNew starts the row and no update follows here, so the values wait in the shared
    // recordset. The builders take no arguments and find them there, which is why rs is a
    // reference and not a second recordset. FinalReport is among the columns not set, and the DE-7
    // build then expects Check Box B to be Off.
    shell::OpenWorkDb();
    shell::CompanyInfoRs = shell::WorkDb.openTable(QStringLiteral("CompanyInfo"));
    platform::workdb::Recordset& rs = shell::CompanyInfoRs;
    rs.addNew();
    rs[0] = 1;
    rs["CompanyName"] = "Harbor & Pine Outfitters, Inc.";
    rs["Address1"] = "100 Pier Way";
    rs["Address2"] = "San Francisco, CA 94103";
    rs["EmpAcctNo"] = "123-4567-8";
    rs["FedID1"] = "94-3176582";
    rs["QuarterEnded"] = "12/31/10";
    rs["DE7Year"] = year;
    rs["NoPayroll"] = noPayroll;
    rs["UIRate"] = amt("3.4");
    rs["UIWages"] = amt("98000");
    rs["UIAmount"] = amt("3332");
    rs["DE7Due"] = amt("-150");
  }
  // The load is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value. The file is opened anew for each title, so what is read is the saved file.
  QString field(const QString& pdf, const char* title) {
    platform::pdfkit::PdfKit kit;
    EXPECT_TRUE(kit.LoadFromFile(pdf)) << pdf.toStdString();
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  }

  test::WorkFolder folder;
};

TEST_F(CaAnnualBuild, EachFormIsBuiltFromThePendingRowIntoItsGeneratedTemplate) {
  test::ScriptedPort port;
  // The builders share one signature without arguments, so a case needs just the function and the
  // result's name. The rows differ in the year alone: field 1 of the 2000 form therefore reads
  // 12/31/10, its two digits unexpanded. An unticked box reads Off in the saved file, where the
  // field cases expect it not to be written.
  const struct {
    int year;
    base::BuildResult (*build)();
    const char* result;
    std::vector<std::pair<const char*, const char*>> fields;
  } cases[] = {
      {2010,
       &states::ca::CreateDE7ViaAcrobat,
       "FilledInDE71999.pdf",
       {{"1", "12/31/2010"},
        {"year", "2010"},
        {"10", "3.40%"},
        {"12", "3,332.00"},
        {"20", "-150.00"},
        {"Check Box A", "Yes"},
        {"Check Box B", "Off"}}},
      {2000,
       &states::ca::CreateDE7ViaAcrobat2000,
       "FilledInDE72000.pdf",
       {{"1", "12/31/10"},
        {"7", "San Francisco, CA 94103"},
        {"16", "3332.00"},
        {"26", "-150.00"},
        {"Check Box A", "Yes"}}},
      {2010,
       &states::ca::CreateDE3HWViaAcrobat,
       "FilledInDE3HW.pdf",
       {{"4", "2010"},
        {"13", "98000.00"},
        {"16", "98000.00"},
        {"15", "3,332.00"},
        {"25", "-150.00"},
        {"7", "Yes"}}},
  };
  for (const auto& c : cases) {
    pendingRow(c.year == 2000 ? "2000" : "2010", "X");
    // Plain text stands where the result goes, so reading PDF fields from that path afterwards
    // proves a new file.
    test::writeFile(folder.file(c.result), "an earlier return");
    EXPECT_TRUE(c.build().isMade()) << c.result;
    EXPECT_EQ(shell::ContinueFlag, u"Y") << c.result;
    // pendingRow opens both again for the next case. After the last one TearDown closes them a
    // second time, so closing what is already closed has to be allowed.
    shell::CompanyInfoRs.close();
    shell::WorkDb.close();
    const QString pdf = folder.file(c.result);
    for (const auto& [title, value] : c.fields)
      EXPECT_EQ(field(pdf, title), QString::fromLatin1(value)) << c.result << " " << title;
    dispatchtest::keepRendering(pdf, QFileInfo(pdf).completeBaseName());
  }
  EXPECT_TRUE(port.messages().empty());
}

TEST_F(CaAnnualBuild, AMissingTemplateIsTheFailureForTheCompanyRecordAndLeavesNoEarlierReturn) {
  QTemporaryDir emptyProgramFolder;
  // The empty folder takes the place of the one from SetUp before the build runs, so
  // BlankDE3HW.pdf cannot be found.
  shell::AppFolder = emptyProgramFolder.path() + u'/';
  test::ScriptedPort port;
  pendingRow("2010", " ");
  test::writeFile(folder.file("FilledInDE3HW.pdf"), "last year's return");
  const base::BuildResult built = states::ca::CreateDE3HWViaAcrobat();
  ASSERT_TRUE(built.isFailure());
  EXPECT_EQ(built.number(), platform::errnum::kPathAccess);
  EXPECT_EQ(built.sentence(),
            QStringLiteral("FilledInDE3HW.pdf was not made. The blank form \"BlankDE3HW.pdf\" is "
                           "missing from the program folder (%1).")
                .arg(QDir::toNativeSeparators(shell::AppFolder)));
  EXPECT_TRUE(port.messages().empty()) << "the company record reports it";
  // The old return is removed even though no new one was made, so it cannot be taken for the
  // result of this build.
  EXPECT_FALSE(QFileInfo::exists(folder.file("FilledInDE3HW.pdf")));
}

}  // namespace
