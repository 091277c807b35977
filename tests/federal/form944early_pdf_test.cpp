// The filled Form 944 of 2010, 2008 and 2006 for a small company: the year's totals gathered into the
// year's 944 Details dialog, then View Form's output, the produced FilledIn944.pdf read back field by
// field against the dialog and its first page rendered.

#include "details944_fixture.h"
#include "dispatch/field_cases.h"

#include "federal/common/formsources.h"
#include "federal/f944/frm944.h"
#include "federal/f944/frm9442010.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/pdfshow.h"
#include "shell/settings.h"
#include "support/fake_reader_desktop.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using namespace f944test;
using federal::f944::frm944;
using federal::f944::frm9442010;

// Where a dialog box stands on the year's form: its dollars and cents fields.
struct Placed {
  const char* box;
  const char* dollars;
  const char* cents;
};

// The expectations of one form year. The field titles differ by template, while the outcome hangs
// on the deposits alone, since the test books the same 52,000.00 of liability for each row:
// 51,500.00 leaves 500.00 due, 52,150.00 is 150.00 too much, and 52,000.00 comes out even.
struct Year {
  int year;
  Currency deposits;
  // The wages box has to stay the first entry, because the test looks for the dollars of placed[0]
  // in the text of page 1. A box may be listed twice where the form prints it twice, as Text12 of
  // 2010 is on page 1 and on the voucher.
  std::vector<Placed> placed;
  // What the form says of the deposit schedule.
  const char* scheduleField;
  const char* scheduleValue;
  // The state is split over two fields of one letter each, so the test joins them before comparing
  // with "CA".
  const char* stateFields[2];
  const char* nameField;
  const char* einFirst;  // the first digit's box
  int pages;             // with the voucher only when a balance is due
};

const Year kYears[] = {
    {2010,
     Currency::fromDollars(51500),  // 500.00 due
     {{"Text2", "f1_17(0)", "f1_18(0)"},
      {"Text3", "f1_19(0)", "f1_20(0)"},
      {"Text5B", "f1_23(0)", "f1_24(0)"},
      {"Text5G", "f1_33(0)", "f1_34(0)"},
      {"Text6", "f1_76(0)", "f1_77(0)"},
      {"Text7A", "f1_37(0)", "f1_38(0)"},
      {"Text8", "f1_49(0)", "f1_50(0)"},
      {"Text9", "f1_51(0)", "f1_52(0)"},
      {"Text10", "f1_53(0)", "f1_54(0)"},
      {"Text11", "f1_55(0)", "f1_56(0)"},
      {"Text7", "f1_47(0)", "f1_48(0)"},
      {"Text12", "f1_57(0)", "f1_58(0)"},
      {"Text12", "f3_3(0)", "f3_4(0)"},
      {"Text15A", "f2_03(0)", "f2_04(0)"},
      {"Text15L", "f2_25(0)", "f2_26(0)"},
      {"Text15M", "f2_27(0)", "f2_28(0)"}},
     "c2_1a(0)",
     "Yes",
     {"f2_29(0)", "f2_30(0)"},
     "f1_11(0)",
     "f1_01(0)",
     3},
    {2008,
     Currency::fromDollars(52150),  // an overpayment
     {{"Text2", "f1_17(0)", "f1_18(0)"},
      {"Text3", "f1_19(0)", "f1_20(0)"},
      {"Text5G", "f1_33(0)", "f1_34(0)"},
      {"Text6", "f1_35(0)", "f1_36(0)"},
      {"Text7A", "f1_37(0)", "f1_38(0)"},
      {"Text7H", "f1_47(0)", "f1_48(0)"},
      {"Text8", "f1_49(0)", "f1_50(0)"},
      {"Text9", "f1_51(0)", "f1_52(0)"},
      {"Text10", "f1_53(0)", "f1_54(0)"},
      {"Text11", "f1_55(0)", "f1_56(0)"},
      {"Text13", "f1_59(0)", "f1_60(0)"},
      {"Text15A", "f2_03(0)", "f2_04(0)"},
      {"Text15L", "f2_25(0)", "f2_26(0)"},
      {"Text15M", "f2_27(0)", "f2_28(0)"}},
     "c2_1(0)",
     "No",
     {"f2_29(0)", "f2_30(0)"},
     "f1_11(0)",
     "f1_01(0)",
     2},
    {2006,
     Currency::fromDollars(52000),  // nothing due
     {{"Text2", "f1-16", "f1-17"},
      {"Text3", "f1-18", "f1-19"},
      {"Text5G", "f1-32", "f1-33"},
      {"Text6", "f1-34", "f1-35"},
      {"Text7A", "f1-36", "f1-37"},
      {"Text7H", "f1-46", "f1-47"},
      {"Text8", "f1-48", "f1-49"},
      {"Text9", "f1-50", "f1-51"},
      {"Text10", "f1-52", "f1-53"},
      {"Text11", "f1-54", "f1-55"},
      {"Text15A", "f2-1", "f2-2"},
      {"Text15L", "f2-23", "f2-24"},
      {"Text15M", "f2-25", "f2-26"}},
     "c2-1",
     "More than $2,500",
     {"f2-27", "f2-28"},
     "f1-10",
     "f1-1",
     2},
};

class Early944Return : public Details944Fixture<frm944>, public ::testing::WithParamInterface<Year> {
 protected:
  // The fixture's own SetUp has to run first: it resets the reader desktop, so the fake one can
  // only be put in afterwards. Both folders end in a slash because file names are appended to them
  // directly, as result() does.
  void SetUp() override {
    Details944Fixture::SetUp();
    federal::registerFederalReports();
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = work.path() + u'/';
    reader.registeredReader = QStringLiteral("/usr/bin/evince");  // the desktop's reader
    platform::desktop::setReaderDesktop(&reader);                 // the fixture's reset put the real one back
    main.setBox("Text3", QStringLiteral("Harbor & Pine Outfitters, Inc."));
    main.setBox("Text6", QStringLiteral("1450 Mission Street"));
    main.setCityLines(QStringLiteral("Suite 300"), QStringLiteral("San Francisco, CA 94103"));
    main.setBox("Text11", QStringLiteral("94-3176582"));
  }
  // The settings are put back before the fixture is torn down, so the shell's global folders no
  // longer name the temporary directory when it is removed with the test object.
  void TearDown() override {
    shell::resetSettings();
    Details944Fixture::TearDown();
  }
  QString result() const { return shell::WorkDir + u"FilledIn944.pdf"; }

  QTemporaryDir work;
  test::FakeReaderDesktop reader;
};

TEST_P(Early944Return, GatheredBuiltAndReadBackAgainstTheDialog) {
  const Year& y = GetParam();
  year(y.year);
  yearTotals();
  // The months add to the year, as the monthly summary's total is their sum.
  for (int m = 1; m <= 11; ++m) payroll::MonthlyLiability[m] = amt("4333.33");
  // December takes the four cents that equal months leave over: 11 x 4,333.33 is 47,666.63, and
  // 4,333.37 more makes exactly the 52,000.00 of entry 13.
  payroll::MonthlyLiability[12] = amt("4333.37");
  payroll::MonthlyLiability[13] = amt("52000");
  payroll::AdvanceEic = amt("120");
  payroll::TotalDeposits = y.deposits;
  // Get Payroll Data's end: the year's dialog filled and left hidden.
  ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FiguresAfterGathering));
  // The form of 2010 has a dialog class of its own. The cast gives both branches the common type
  // QWidget, and peek() is used so that the dialog the gathering left behind is examined.
  const QWidget* dialog = y.year == 2010 ? static_cast<const QWidget*>(base::Form<frm9442010>::peek())
                                         : base::Form<frm944>::peek();
  ASSERT_NE(dialog, nullptr);
  const federal::DialogState d = federal::dialogState(dialog);
  ASSERT_TRUE(d.ticked.contains(QStringLiteral("Check6"))) << "a monthly schedule depositor";

  // View Form's output, over last year's return.
  test::writeFile(result(), "last year's return");
  ASSERT_TRUE(shell::runReportHook(shell::ReportCode::Federal944, shell::ReportHook::FormOutput));
  EXPECT_TRUE(port.allUsed());
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result(), pdf));
  const auto field = dispatchtest::fieldReader(pdf);
  EXPECT_EQ(pdf.PageCount(), y.pages);
  EXPECT_EQ(field(y.einFirst), u"9");
  EXPECT_EQ(field(y.nameField), u"Harbor & Pine Outfitters, Inc.");
  EXPECT_EQ(field(y.stateFields[0]) + field(y.stateFields[1]), u"CA");
  EXPECT_EQ(field(y.scheduleField), QString::fromLatin1(y.scheduleValue));
  // A year of zeros would let the loop below pass on empty amounts, so the run stops here if no
  // wages arrived.
  ASSERT_NE(d.boxes.value(QStringLiteral("Text2")), u".00") << "a year with wages";
  for (const Placed& p : y.placed) {
    // Dollars and cents are joined with a point to give the dialog's text again: "500" and "00"
    // make "500.00", and a zero amount is a blank dollars field with "00", which makes ".00".
    EXPECT_EQ(field(p.dollars) + u'.' + field(p.cents), d.boxes.value(QString::fromLatin1(p.box))) << p.box;
  }
  if (y.year == 2008) {
    EXPECT_EQ(field("c1_2(0)"), u"No") << "the overpayment refunded";
  }

  const QString text = test::pdf::pageText(result(), 1);
  EXPECT_TRUE(text.contains(u"1 Wages, tips and other compensation"));
  EXPECT_TRUE(text.contains(field(y.placed[0].dollars)));
  dispatchtest::keepRendering(result(), QStringLiteral("FilledIn944-%1-page1").arg(y.year));
}

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Year; a
// failure then names the year instead of dumping the bytes of the struct.
void PrintTo(const Year& y, std::ostream* os) { *os << y.year; }

std::string yearName(const ::testing::TestParamInfo<Year>& c) { return std::to_string(c.param.year); }

INSTANTIATE_TEST_SUITE_P(F944EarlyPdf, Early944Return, ::testing::ValuesIn(kYears), yearName);

}  // namespace
