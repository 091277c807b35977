// The COVID-era credit worksheets: the rules by period and report, and the worksheets through their
// real widgets with the 941 and 944 Details dialogs they recalculate.

#include "dialog_fixture.h"

#include "dispatch/formfill.h"
#include "federal/covid/rules.h"
#include "federal/covid/worksheets.h"
#include "federal/f941/form941pdf.h"
#include "federal/f941/frm941new.h"
#include "federal/f944/frm944new.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/commands.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>

namespace {

using namespace f941test;
using namespace Qt::StringLiterals;
using federal::covid::BoxClass;
using federal::covid::CovidWorksheet;
using federal::covid::Recalculation;
using federal::covid::Sheet;
using shell::ReportCode;

// ---- Rules -----------------------------------------------------------------------------------

struct LayoutCase {
  const char* text;
  Sheet sheet;
  int year, quarter;
  ReportCode code;
  QStringList hidden;
  std::vector<std::pair<QString, QString>> captions;
  QStringList appended;
};

QStringList names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* n : list) out << QString::fromLatin1(n);
  return out;
}

class CovidLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CovidLayout, HidesTheRowsAndChangesTheCaptionsOfThePeriod) {
  const LayoutCase& c = GetParam();
  const federal::covid::Layout layout = federal::covid::layoutAtLoad(c.sheet, c.year, c.quarter, c.code);
  QStringList hidden = layout.hidden;
  hidden.sort();
  QStringList expected = c.hidden;
  expected.sort();
  EXPECT_EQ(hidden, expected);
  if (c.captions.empty() || c.code == ReportCode::Federal941) {
    EXPECT_EQ(layout.captions.size(), c.captions.size());
  }
  // The captions a case names, each once and on its own label (an annual form renumbers every row).
  for (const auto& named : c.captions) {
    EXPECT_EQ(std::count(layout.captions.begin(), layout.captions.end(), named), 1)
        << named.first.toStdString() << ": " << named.second.toStdString();
  }
  QStringList appended;
  for (const auto& [label, text] : layout.appended) {
    EXPECT_EQ(text, QStringLiteral(" and Before 10-1-2021"));
    appended << label;
  }
  EXPECT_EQ(appended, c.appended);
}

const QStringList kCobraRows = names({"Label19", "Text21", "Label23", "Text25", "Label21", "Text23"});
const std::pair<QString, QString> kDeferredEmployee{QStringLiteral("Label13"),
                                                    QStringLiteral("24 Deferred Amt of Employee SS tax")};
const QStringList kAfter2021In941 = names({"Label5", "Text3", "Label4", "Text2", "Label7", "Text5", "Label15",
                                           "Text13", "Label10", "Text8", "Label11", "Text9"});
const QStringList kAfter2021In944 =
    names({"Label5", "Text3", "Label4", "Text2", "Label7", "Text5", "Label15", "Text13", "Label10", "Text8",
           "Label11", "Text9", "Label24", "Text26", "Label25", "Text27"});
const QStringList kBefore10_1 = names({"Label20", "Label22", "Label12", "Label16"});

// The annual forms' own numbers where the 941's would mislead: the lines of the deferred shares, the
// refundable credits and the health plan expenses differ from form to form. A few rows each.
const std::vector<std::pair<QString, QString>> k944Of2020 = {
    {u"Label13"_s, u"10c Deferred amount employee SS tax"_s},
    {u"Label6"_s, u"10d Refundable Credit Sick and Family Leave Wages"_s},
    {u"Label8"_s, u"15 Qualified Health Expenses Sick Leave Wages"_s}};
const std::vector<std::pair<QString, QString>> k943Of2020 = {
    {u"Label1"_s, u"2a Qualified Sick Leave wages"_s},
    {u"Label13"_s, u"14c Deferred amount employee SS tax"_s},
    {u"Label15"_s, u"14g Advances form 7200"_s},
    {u"Label12"_s, u"Credit from Form 5884-C line 11"_s}};
const std::vector<std::pair<QString, QString>> k943From2021 = {
    {u"Label20"_s, u"12d nonrefundable portion of credit sick and family leave wages after 3-31-2021"_s},
    {u"Label12"_s, u"22 Sick Wages after 3-31-2021"_s},
    {u"Label13"_s, u"23 Expenses allocable to line 22 above"_s},
    {u"Label16"_s, u"25 Leave Wages after 3-31-2021"_s}};

INSTANTIATE_TEST_SUITE_P(
    Periods, CovidLayout,
    ::testing::Values(
        LayoutCase{"covid_2020Q2_941", Sheet::Covid, 2020, 2, ReportCode::Federal941, {}, {}, {}},
        LayoutCase{"covid_2020Q3_941",
                   Sheet::Covid,
                   2020,
                   3,
                   ReportCode::Federal941,
                   names({"Label14", "Text12"}),
                   {kDeferredEmployee},
                   {}},
        // An annual return's worksheet goes by the form of its year, whatever quarter the main window
        // shows: line 24 is the employees' deferred share, and each row has that form's number.
        LayoutCase{"covid_2020Q1_944",
                   Sheet::Covid,
                   2020,
                   1,
                   ReportCode::Federal944,
                   names({"Label14", "Text12", "Label12", "Text10"}),
                   k944Of2020,
                   {}},
        LayoutCase{"covid_2020Q1_943",
                   Sheet::Covid,
                   2020,
                   1,
                   ReportCode::Federal943,
                   names({"Label14", "Text12"}),
                   k943Of2020,
                   {}},
        LayoutCase{"covid_2020Q4_943",
                   Sheet::Covid,
                   2020,
                   4,
                   ReportCode::Federal943,
                   names({"Label14", "Text12"}),
                   k943Of2020,
                   {}},
        LayoutCase{"covid_2021Q1_941",
                   Sheet::Covid,
                   2021,
                   1,
                   ReportCode::Federal941,
                   names({"Label5", "Text3", "Label13", "Text11", "Label14", "Text12"}),
                   {},
                   {}},
        LayoutCase{"covid_2019", Sheet::Covid, 2019, 4, ReportCode::Federal941, {}, {}, {}},
        LayoutCase{"941_2021Q3",
                   Sheet::Covid941From2021Q2,
                   2021,
                   3,
                   ReportCode::Federal941,
                   names({"Label5", "Text3"}),
                   {},
                   {}},
        LayoutCase{"941_2022Q1",
                   Sheet::Covid941From2021Q2,
                   2022,
                   1,
                   ReportCode::Federal941,
                   kAfter2021In941,
                   {},
                   kBefore10_1},
        LayoutCase{"941_2022Q2",
                   Sheet::Covid941From2021Q2,
                   2022,
                   2,
                   ReportCode::Federal941,
                   kAfter2021In941 + kCobraRows,
                   {},
                   kBefore10_1},
        LayoutCase{"941_2023Q1",
                   Sheet::Covid941From2021Q2,
                   2023,
                   1,
                   ReportCode::Federal941,
                   kAfter2021In941 + kCobraRows,
                   {},
                   kBefore10_1},
        LayoutCase{"944_2021Q4",
                   Sheet::Covid944From2021,
                   2021,
                   4,
                   ReportCode::Federal944,
                   names({"Label5", "Text3"}),
                   {},
                   {}},
        LayoutCase{"943_2021Q1",
                   Sheet::Covid944From2021,
                   2021,
                   1,
                   ReportCode::Federal943,
                   names({"Label5", "Text3"}),
                   k943From2021,
                   {}},
        LayoutCase{"944_2021Q1",
                   Sheet::Covid944From2021,
                   2021,
                   1,
                   ReportCode::Federal944,
                   names({"Label5", "Text3"}),
                   {},
                   {}},
        LayoutCase{"943_2022",
                   Sheet::Covid944From2021,
                   2022,
                   1,
                   ReportCode::Federal943,
                   kAfter2021In944,
                   k943From2021,
                   {}},
        LayoutCase{
            "944_2022", Sheet::Covid944From2021, 2022, 4, ReportCode::Federal944, kAfter2021In944, {}, {}},
        LayoutCase{"944_2023",
                   Sheet::Covid944From2021,
                   2023,
                   4,
                   ReportCode::Federal944,
                   kAfter2021In944 + kCobraRows,
                   {},
                   {}}),
    test::NameByFirstField());

TEST(CovidRules, TheWorksheetAndTheButtonFollowThePeriod) {
  using federal::covid::sheetFor941;
  using federal::covid::sheetForAnnual;
  EXPECT_EQ(sheetFor941(2020, 2), Sheet::Covid);
  EXPECT_EQ(sheetFor941(2021, 1), Sheet::Covid);
  EXPECT_EQ(sheetFor941(2021, 2), Sheet::Covid941From2021Q2);
  EXPECT_EQ(sheetFor941(2023, 4), Sheet::Covid941From2021Q2);
  EXPECT_EQ(sheetForAnnual(2020), Sheet::Covid);
  EXPECT_EQ(sheetForAnnual(2021), Sheet::Covid944From2021);
  // The credits exist from the second quarter of 2020 to the end of 2023.
  for (const auto& [year, quarter, exists] :
       {std::tuple{2020, 1, false}, {2020, 2, true}, {2023, 4, true}, {2024, 1, false}, {2025, 2, false}}) {
    EXPECT_EQ(federal::covid::creditsExistFor941(year, quarter), exists) << year << " Q" << quarter;
  }
  for (const auto& [year, exists] : {std::pair{2019, false}, {2020, true}, {2023, true}, {2025, false}}) {
    EXPECT_EQ(federal::covid::creditsExistForAnnual(year), exists) << year;
  }
}

TEST(CovidRules, EachClassRecalculatesTheReturnItFeeds) {
  using federal::covid::recalculationFor;
  EXPECT_EQ(recalculationFor(BoxClass::ReportRecalc, ReportCode::Federal941), Recalculation::Details941);
  EXPECT_EQ(recalculationFor(BoxClass::ReportRecalc, ReportCode::Federal943), Recalculation::Details941)
      << "which does nothing for Form 943";
  EXPECT_EQ(recalculationFor(BoxClass::ReportRecalc, ReportCode::Federal944), Recalculation::Details944);
  EXPECT_EQ(recalculationFor(BoxClass::NoRecalc, ReportCode::Federal944), Recalculation::None);
  EXPECT_EQ(recalculationFor(BoxClass::Count, ReportCode::Federal944), Recalculation::None);
}

TEST(CovidRules, LeaveTaxIsRoundedToCentsAndTheCountReadsTheNumberAtTheStart) {
  EXPECT_EQ(federal::covid::leaveTax(amt("1000")), amt("62"));
  EXPECT_EQ(federal::covid::leaveTax(amt("0.10")), amt("0.01"));
  EXPECT_EQ(federal::covid::leaveTax(amt("0.08")), amt("0")) << "0.00496 shows .00";
  for (const auto& [text, count] :
       {std::pair{"12", 12}, {"1,500", 1}, {" 2.5", 2}, {"3.5", 4}, {"99999", 32767}}) {
    EXPECT_EQ(federal::covid::cobraCount(QString::fromLatin1(text)), count) << text;
  }
}

// ---- The worksheets through their widgets ----------------------------------------------------------

class CovidWorksheets : public DialogFixture {
 protected:
  federal::f941::frm941New& details() { return base::Form<federal::f941::frm941New>::get(); }
  Currency shown(const char* name) {
    return Currency::parse(details().box(name)->text()).value_or(Currency{});
  }

  // Gathers the quarter's totals into the 941 Details dialog.
  void gather941(int year, const char* quarter) {
    period(year, quarter);
    quarterTotals();
    payroll::TotalDeposits = amt("13650.37");
    port.expectMessage(QStringLiteral("Do you need a 941 Schedule B?"), base::Answer::No,
                       QStringLiteral("Quillmate for QuickBooks"));
    federal::f941::Calc941NewDetails();
    ASSERT_TRUE(port.allUsed());
  }
  // The quarter's Form 941 filled from the dialog and the COVID-era values as they stand, saved,
  // then read back from the file: "dollars.cents" of each pair of field titles.
  QStringList readBack941(std::initializer_list<std::pair<const char*, const char*>> fields) {
    QTemporaryDir work;
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = work.path() + u'/';
    const federal::f941::Return941 r = federal::f941::currentReturn941();
    dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"));
    QStringList out;
    if (!build.load(federal::f941::template941(r.year, r.quarter.toInt())) ||
        !build.fill(federal::f941::fields941(r)) || !build.save()) {
      ADD_FAILURE() << "the 941 was not built";
      return out;
    }
    const QString file = shell::WorkDir + u"FilledIn941.pdf";
    const QString kept = test::keptFilePath(u"941-" + QString::number(r.year) + u'Q' + r.quarter + u".pdf");
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(file, kept));
    platform::pdfkit::PdfKit pdf;
    EXPECT_TRUE(pdf.LoadFromFile(file));
    for (const auto& [dollars, cents] : fields) {
      out << pdf.GetFormFieldValueByTitle(QString::fromLatin1(dollars)) + u'.' +
                 pdf.GetFormFieldValueByTitle(QString::fromLatin1(cents));
    }
    shell::resetSettings();
    return out;
  }

  // "COVID Info" of the 941 Details dialog: the worksheet it shows modal must be `name`.
  template <class F>
  F& openFrom941(const char* name) {
    port.onModal(QString::fromLatin1(name));
    details().findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(port.allUsed());
    F& sheet = base::Form<F>::get();
    showForEditing(&sheet);
    return sheet;
  }
};

TEST_F(CovidWorksheets, A2020SecondQuarterReachesTheLinesOfThe941Details) {
  ASSERT_NO_FATAL_FAILURE(gather941(2020, "2"));
  const Currency line5 = shown("Text5G"), afterCredits = shown("Text22"), payments = shown("Text7");
  auto& sheet = openFrom941<federal::covid::frmCovid>("frmCovid");
  EXPECT_EQ(sheet.windowTitle(), QStringLiteral("COVID Info"));

  typeAndLeave(sheet.box("Text14"), QStringLiteral("1000"));  // 5a(i)
  EXPECT_EQ(sheet.box("Text14")->text(), QStringLiteral("1,000.00"));
  EXPECT_EQ(sheet.box("Text16")->text(), QStringLiteral("62.00"));
  EXPECT_FALSE(sheet.box("Text16")->isEnabled());
  EXPECT_EQ(payroll::CovidSickLeaveTax, amt("62"));
  typeAndLeave(sheet.box("Text1"), QStringLiteral("1234.5"));  // 11b
  EXPECT_EQ(sheet.box("Text1")->text(), QStringLiteral("1,234.50"));
  typeAndLeave(sheet.box("Text2"), QStringLiteral("300"));     // 11c
  typeAndLeave(sheet.box("Text3"), QStringLiteral("150.25"));  // 13b
  typeAndLeave(sheet.box("Text4"), QStringLiteral("400"));     // 13c
  typeAndLeave(sheet.box("Text5"), QStringLiteral("700"));     // 13d
  typeAndLeave(sheet.box("Text13"), QStringLiteral("100"));    // 13f, advances

  EXPECT_EQ(payroll::CovidNonrefSickFamily, amt("1234.50"));
  EXPECT_EQ(shown("Text5G"), line5 + amt("62"));
  EXPECT_EQ(shown("Text22"), afterCredits + amt("62") - amt("1234.50") - amt("300"));
  EXPECT_EQ(shown("Text7"), payments + amt("150.25") + amt("400") + amt("700") - amt("100"));
  EXPECT_TRUE(port.messages().size() == 1) << "only the schedule question";

  // Read back from the filled return: 5a(i), 11b, 11c, 13b, 13c, 13d, 13f.
  EXPECT_EQ(readBack941({{"f5a-1-w-d", "f5a-1-w-c"},
                         {"f5a-1-a-d", "f5a-1-a-c"},
                         {"f11b-d", "f11b-c"},
                         {"f11c-d", "f11c-c"},
                         {"f13b-d", "f13b-c"},
                         {"f13c-d", "f13c-c"},
                         {"f13d-d", "f13d-c"},
                         {"f13f-d", "f13f-c"}}),
            (QStringList{"1,000.00", "62.00", "1,234.50", "300.00", "150.25", "400.00", "700.00", "100.00"}));
}

TEST_F(CovidWorksheets, TheSecondAndThirdQuartersOf2021ReachThe941DetailsThroughTheirOwnWorksheet) {
  for (const char* quarter : {"2", "3"}) {
    SCOPED_TRACE(quarter);
    ASSERT_NO_FATAL_FAILURE(gather941(2021, quarter));
    const Currency afterCredits = shown("Text22"), payments = shown("Text7");
    auto& sheet = openFrom941<federal::covid::frmCovid20212>("frmCovid20212");
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Covid"));
    EXPECT_TRUE(sheet.box("Text3")->isHidden()) << "no 13b from 2021";
    EXPECT_FALSE(sheet.box("Text2")->isHidden()) << "11c through 2021";
    typeAndLeave(sheet.box("Text1"), QStringLiteral("500"));     // 11b
    typeAndLeave(sheet.box("Text2"), QStringLiteral("2000"));    // 11c
    typeAndLeave(sheet.box("Text22"), QStringLiteral("250"));    // 11d
    typeAndLeave(sheet.box("Text4"), QStringLiteral("80"));      // 13c
    typeAndLeave(sheet.box("Text5"), QStringLiteral("5000"));    // 13d
    typeAndLeave(sheet.box("Text25"), QStringLiteral("1,500"));  // COBRA count
    EXPECT_EQ(sheet.box("Text25")->text(), QStringLiteral("1,500")) << "the count keeps its text";
    EXPECT_EQ(payroll::CovidCobraCount, 1);
    typeAndLeave(sheet.box("Text11"), QStringLiteral("999"));  // line 24: in this quarter no line of the 941
    EXPECT_EQ(payroll::CovidLine24, amt("999"));
    EXPECT_EQ(shown("Text22"), afterCredits - amt("2750"));
    EXPECT_EQ(shown("Text7"), payments + amt("5080"));
    // Read back from the filled return: 11b, 11c, 11d, 13c, 13d.
    EXPECT_EQ(readBack941({{"f11b-d", "f11b-c"},
                           {"f11c-d", "f11c-c"},
                           {"f11-d-d", "f11-d-c"},
                           {"f13c-d", "f13c-c"},
                           {"f13d-d", "f13d-c"}}),
              (QStringList{"500.00", "2,000.00", "250.00", "80.00", "5,000.00"}));
    base::unloadAllForms();
    federal::resetProgramState();
  }
}

TEST_F(CovidWorksheets, AClearedBoxClearsItsCreditAndAnUntouchedEmptyOneKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(gather941(2021, "3"));
  const Currency afterCredits = shown("Text22");
  auto& sheet = openFrom941<federal::covid::frmCovid20212>("frmCovid20212");
  typeAndLeave(sheet.box("Text2"), QStringLiteral("500"));
  typeAndLeave(sheet.box("Text15"), QStringLiteral("2000"));
  ASSERT_EQ(shown("Text22"), afterCredits - amt("500") + amt("124"));

  typeAndLeave(sheet.box("Text2"), QString());
  EXPECT_EQ(payroll::CovidNonrefRetention, Currency{});
  EXPECT_EQ(shown("Text22"), afterCredits + amt("124")) << "the dialog recalculated";
  typeAndLeave(sheet.box("Text15"), QString());
  EXPECT_EQ(payroll::CovidFamilyLeaveWages, Currency{});
  EXPECT_EQ(payroll::CovidFamilyLeaveTax, Currency{});
  EXPECT_EQ(sheet.box("Text17")->text(), QStringLiteral(".00"));
  EXPECT_EQ(shown("Text22"), afterCredits);

  // A box that was empty and is left empty stores nothing: the value typed in an earlier showing
  // of the worksheet stays.
  payroll::CovidRefRetention = amt("700");
  typeAndLeave(sheet.box("Text5"), QString());
  EXPECT_EQ(payroll::CovidRefRetention, amt("700"));
}

TEST_F(CovidWorksheets, ANonNumericEntryIsRefusedAndTheEarlierTextComesBack) {
  ASSERT_NO_FATAL_FAILURE(gather941(2020, "2"));
  auto& sheet = openFrom941<federal::covid::frmCovid>("frmCovid");
  typeAndLeave(sheet.box("Text1"), QStringLiteral("200"));
  port.expectMessage(QStringLiteral("Must be numeric value"));
  typeAndLeave(sheet.box("Text1"), QStringLiteral("abc"));
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(sheet.box("Text1")->text(), QStringLiteral("200.00"));
  EXPECT_EQ(QApplication::focusWidget(), sheet.box("Text1"));
  EXPECT_EQ(payroll::CovidNonrefSickFamily, amt("200"));
}

TEST_F(CovidWorksheets, ExitKeepsTheTextsAndTheCloseBoxLoadsAnEmptyOneWithTheValuesKept) {
  ASSERT_NO_FATAL_FAILURE(gather941(2020, "3"));
  auto& sheet = openFrom941<federal::covid::frmCovid>("frmCovid");
  EXPECT_TRUE(sheet.box("Text12")->isHidden());
  EXPECT_EQ(sheet.label("Label13")->text(), QStringLiteral("24 Deferred Amt of Employee SS tax"));
  typeAndLeave(sheet.box("Text6"), QStringLiteral("45"));
  sheet.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(base::Form<federal::covid::frmCovid>::get().box("Text6")->text(), QStringLiteral("45.00"));
  sheet.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(base::Form<federal::covid::frmCovid>::loaded());
  EXPECT_EQ(base::Form<federal::covid::frmCovid>::get().box("Text6")->text(), QString());
  EXPECT_EQ(payroll::CovidSickHealthExpenses, amt("45"));
}

TEST_F(CovidWorksheets, TheAnnualWorksheetRecalculatesThe944AndOnlyStoresFor943) {
  shell::ChosenReport = ReportCode::Federal944;
  period(2021, "");
  auto& details944 = base::Form<federal::f944::frm944New>::get();
  port.onModal(QStringLiteral("frmCovid2021944"));
  details944.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("4")) << "an unset quarter becomes the fourth";
  auto& sheet = base::Form<federal::covid::frmCovid2021944>::get();
  EXPECT_FALSE(sheet.box("Text11")->isHidden());
  showForEditing(&sheet);
  const Currency before = Currency::parse(details944.box("Text7")->text()).value_or(Currency{});
  typeAndLeave(sheet.box("Text5"), QStringLiteral("600"));  // 10e
  EXPECT_EQ(Currency::parse(details944.box("Text7")->text()).value_or(Currency{}), before + amt("600"));

  // Form 943 from the main window: modeless, and an edit stores without touching the 944 dialog.
  sheet.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell::ChosenReport = ReportCode::Federal943;
  federal::covid::installCovidCommands();
  shell::mainWindowCommands().showCovidCredits2021();
  ASSERT_EQ(port.modeless(), std::vector<QString>{QStringLiteral("frmCovid2021944")});
  auto& again = base::Form<federal::covid::frmCovid2021944>::get();
  showForEditing(&again);
  const QString shown944 = details944.box("Text7")->text();
  typeAndLeave(again.box("Text1"), QStringLiteral("75"));
  EXPECT_EQ(payroll::CovidNonrefSickFamily, amt("75"));
  EXPECT_EQ(details944.box("Text7")->text(), shown944);

  // The 944 dialog's COVID Info while it is open modeless: the same worksheet, texts kept, modal.
  QWidget* shownModal = nullptr;
  port.onModal(QStringLiteral("frmCovid2021944"), [&](QWidget* w) { shownModal = w; });
  details944.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(shownModal, &again);
  EXPECT_EQ(again.box("Text1")->text(), QStringLiteral("75.00"));
}

// Every worksheet in each of its layouts: no visible caption or box is cut off, and none overlaps the
// Exit button. A picture of each is kept for a look (test::keptFilePath).
TEST_F(CovidWorksheets, NothingIsClippedInAnyLayout) {
  struct Case {
    const char* file;
    ReportCode code;
    int year;
    const char* quarter;
    int which;  // 0 frmCovid, 1 frmCovid20212, 2 frmCovid2021944
  };
  for (const Case& c : {Case{"covid-2020q2", ReportCode::Federal941, 2020, "2", 0},
                        Case{"covid-2020q3", ReportCode::Federal941, 2020, "3", 0},
                        Case{"covid20212-2021q3", ReportCode::Federal941, 2021, "3", 1},
                        Case{"covid20212-2022q1", ReportCode::Federal941, 2022, "1", 1},
                        Case{"covid2021944-2021", ReportCode::Federal944, 2021, "4", 2}}) {
    SCOPED_TRACE(c.file);
    base::unloadAllForms();
    shell::ChosenReport = c.code;
    period(c.year, c.quarter);
    CovidWorksheet* sheet = nullptr;
    if (c.which == 0) sheet = &base::Form<federal::covid::frmCovid>::get();
    if (c.which == 1) sheet = &base::Form<federal::covid::frmCovid20212>::get();
    if (c.which == 2) sheet = &base::Form<federal::covid::frmCovid2021944>::get();
    sheet->show();
    for (const char* box : {"Text14", "Text1", "Text6"})
      sheet->box(box)->setText(QStringLiteral("888,888,888.88"));
    const QRect exit = sheet->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry();
    for (QLabel* l : sheet->findChildren<QLabel*>()) {
      if (l->isHidden()) continue;
      // Captions wrap: one that does not fit is cut off at its bottom.
      EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
      EXPECT_FALSE(l->geometry().intersects(exit)) << l->objectName().toStdString();
    }
    for (QLineEdit* b : sheet->findChildren<QLineEdit*>()) {
      if (b->isHidden()) continue;
      EXPECT_LE(b->geometry().right(), sheet->width()) << b->objectName().toStdString();
      EXPECT_LE(b->geometry().bottom(), sheet->height()) << b->objectName().toStdString();
      EXPECT_FALSE(b->geometry().intersects(exit)) << b->objectName().toStdString();
    }
    EXPECT_TRUE(sheet->grab().save(test::keptFilePath(QString::fromLatin1(c.file) + u".png")));
  }
}

}  // namespace
