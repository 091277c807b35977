// The Florida UCT-6 upload file built from given entries, frame texts and rows and read back by the
// state's layout (wagefile_reader.h); then the sample company's first quarter of 2025 through the
// main window's "Create Upload File".

#include "states/fl/uct6file.h"

#include "base/forms.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/test_env.h"
#include "support/typing.h"
#include "wagefile_reader.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

namespace {

using base::Currency;
using states::common::QuarterWageRow;
using states::common::WageFileEntries;
using namespace Qt::StringLiterals;
namespace fl = states::fl;

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The employer's own federal ID differs from the transmitter's, so a record carrying the wrong one
// shows.
WageFileEntries entries() {
  WageFileEntries e;
  e.employer = {u"Smith, Jones & Co."_s, u"100 Orange Ave"_s, u"Orlando"_s, u"fl"_s, u"32801-1234"_s};
  e.employerFederalId = u"59-1234567"_s;
  e.employerStateId = u"2718436"_s;
  e.transmitterEin = u"987654321"_s;
  e.transmitterStateId = u"1234567"_s;
  e.contactName = u"Dana Lee"_s;
  e.contactPhone = u"850-555-1234"_s;
  e.email = u"dana@example.com"_s;
  return e;
}

fl::Uct6Figures figures() {
  return {.year = 2025,
          .quarter = u"3"_s,
          .taxDue = money("945.00"),
          .penalty = money("50.00"),
          .interest = money("2.50"),
          .totalDue = money("997.50"),
          .paidInMonth = {12, 0, 0},
          .today = QDate(2026, 1, 15)};
}

QList<QuarterWageRow> rows() {
  return {{u"123-45-6789"_s, u"Núñez"_s, u"Ann"_s, u"anne"_s, money("40000"), money("25000")},
          {u"234-56-7890"_s, u"Vanderberg-Montgomery"_s, u"Bartholomew-Alexander"_s, u" "_s, money("10000"),
           money("10000")}};
}

TEST(FloridaUploadFile, RecordsAsTheLayoutGivesThem) {
  const efile::FileWriter file = fl::uct6File(entries(), figures(), rows());
  const statestest::StateFile f = statestest::readFlorida(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(file.bytes().size(), 361 + 2 * 106);
  EXPECT_TRUE(file.bytes().endsWith("9920260115")) << "the day the file is made, no line end after it";
  EXPECT_EQ(f.first(u"00"_s).line, "009876543211234567");
  const statestest::StateRecord e = f.first(u"01"_s);
  EXPECT_EQ(e.at(3, 18), u"5912345672718436") << "the employer's own federal ID and the account";
  EXPECT_EQ(e.at(19, 75), u"SMITH  JONES & CO " + QString(39, u' ')) << "comma and point as blanks";
  EXPECT_EQ(e.at(76, 130), u"100 ORANGE AVE        ORLANDO               FL328011234");
  EXPECT_EQ(e.at(131, 136), u"202503");
  EXPECT_EQ(e.at(137, 151), u"000000005000000");
  EXPECT_EQ(e.at(152, 162), u"00001500000") << "gross less taxable";
  EXPECT_EQ(e.at(163, 177), u"000000003500000");
  EXPECT_EQ(e.at(178, 217), u"00000094500"_s + u"000005000" + u"000000250" + u"00000099750")
      << "tax due, penalty, interest, total due";
  EXPECT_EQ(e.at(218, 254), u"Dana Lee" + QString(19, u' ') + u"8505551234");
  EXPECT_EQ(e.at(255, 304).trimmed(), u"dana@example.com");
  ASSERT_EQ(f.employees.size(), 2);
  EXPECT_EQ(f.records[2].at(3, 47), u"123456789ANN            ANUNEZ" + QString(15, u' '))
      << "the middle initial; a letter outside ASCII as its base letter";
  EXPECT_EQ(f.records[3].at(12, 47), u"BARTHOLOMEW     VANDERBERG          ")
      << "names cut where a word ends; a blank middle";
  EXPECT_EQ(f.employees[0].wages, money("40000"));
  EXPECT_EQ(f.employees[1].taxable, money("10000"));
  EXPECT_EQ(f.first(u"03"_s).line, "03000001200000000000000") << "12, 0 and 0";
}

TEST(FloridaUploadFile, WithoutEmployeesTheFileHasItsFourOtherRecords) {
  const efile::FileWriter file = fl::uct6File(entries(), figures(), {});
  const statestest::StateFile f = statestest::readFlorida(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(file.bytes().size(), 361);
  EXPECT_EQ(f.first(u"01"_s).at(137, 177), QString(41, u'0'));
}

TEST(FloridaUploadFile, WhatTheRecordsCannotHoldIsRefused) {
  struct Case {
    const char* name;
    std::function<void(WageFileEntries&, fl::Uct6Figures&, QList<QuarterWageRow>&)> change;
  };
  const Case cases[] = {
      {"a negative wage", [](auto&, auto&, auto& r) { r[0].totalWages = money("-1"); }},
      {"wages past eleven digits", [](auto&, auto&, auto& r) { r[0].totalWages = money("1000000000"); }},
      {"a transmitter state ID past seven",
       [](auto& e, auto&, auto&) { e.transmitterStateId = u"12345678"_s; }},
      {"a penalty past nine digits",
       [](auto&, auto& f, auto&) {
         f.penalty = money("10000000");
         f.totalDue = f.taxDue + f.penalty + f.interest;
       }},
      {"a total due that is not tax, penalty and interest",
       [](auto&, auto& f, auto&) { f.totalDue = f.taxDue; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WageFileEntries e = entries();
    fl::Uct6Figures f = figures();
    QList<QuarterWageRow> r = rows();
    c.change(e, f, r);
    EXPECT_THROW(fl::uct6File(e, f, r), efile::RecordError);
  }

  // The numbers the records carry as digits are checked before the save dialog.
  EXPECT_EQ(fl::uct6EntryRefusal(entries()), std::nullopt);
  for (const auto& change : std::initializer_list<std::function<void(WageFileEntries&)>>{
           [](WageFileEntries& e) { e.employerStateId = u"271843"_s; },
           [](WageFileEntries& e) { e.employerFederalId = u"59-123456"_s; },
           [](WageFileEntries& e) { e.transmitterEin = u"98765432X"_s; }}) {
    WageFileEntries e = entries();
    change(e);
    EXPECT_TRUE(fl::uct6EntryRefusal(e).has_value());
  }
}

class SampleUct6File : public statestest::StateGathering {
 protected:
  // "Create Upload File" shows the dialog beside the main window, which stays usable.
  states::common::frmALMag* openUploadDialog() {
    w->findChild<QPushButton*>(u"Command15"_s)->click();
    auto* d = base::Form<states::common::frmALMag>::peek();
    EXPECT_TRUE(d && d->isVisible()) << "shown without waiting";
    return d;
  }
  static void fillDialog(states::common::frmALMag& d) {
    d.findChild<QCheckBox*>(u"Check1"_s)->setChecked(true);
    d.box("Text13")->setText(u"98-7654321"_s);
    d.box("Text10")->setText(u"7654321"_s);
    d.box("Text9")->setText(u"Dana Lee"_s);
    d.box("Text14")->setText(u"(850) 555-0172"_s);
    d.box("Text2")->setText(u"1450 Mission Street"_s);  // within the record's 22 characters
  }
  static void press(QWidget& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // Get Payroll Data for the first quarter of 2025 chosen, with the IDs the file takes.
  void gatherFlorida() {
    pressGetPayrollData();
    box("Text1")->setText(u"2718436"_s);
    box("Text11")->setText(u"94-3176582"_s);
  }
  // "Create File" saving at `path`, "Exit", and the file read back.
  statestest::StateFile makeFile(states::common::frmALMag& d, const QString& path) {
    port->expectSaveFile(path);
    port->expectMessage(u"File Successfully Created.\n\n"_s + path);
    press(d, "Command1");
    press(d, "Command3");
    EXPECT_TRUE(port->allUsed());
    return statestest::readFlorida(test::readFile(path));
  }
};

TEST_F(SampleUct6File, TheFirstQuarterOf2025ThroughTheUploadButton) {
  choose(4, 2025, 1);
  gatherFlorida();
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // The user's correction of the tax due reaches the file, and the total follows it.
  test::typeAndLeave(box("Text41"), u"1,234.56"_s, box("Text40"));
  EXPECT_EQ(box("Text45")->text(), u"1,234.56");

  QTemporaryDir out;
  const QString file = out.filePath(u"UCT62501.txt"_s);
  states::common::frmALMag* d = openUploadDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), u"Florida RT-6 Upload File");
  fillDialog(*d);
  port->expectSaveFile(file);
  port->expectMessage(u"File Successfully Created.\n\n"_s + file);
  d->findChild<QPushButton*>(u"Command1"_s)->click();
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(port->fileDialogs().back().fileName, u"UCT62501.txt");

  // A tax due that is no amount stops the file, naming the frame's box, before a save dialog is
  // offered; nothing is written.
  box("Text41")->setText(u"lots"_s);
  port->expectMessage(u"The UCT-6 Details box \"Tax Due\" holds \"lots\", which is no amount."_s);
  d->findChild<QPushButton*>(u"Command1"_s)->click();
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(port->fileDialogs().size(), 1u) << "only the file made above was offered a save dialog";
  d->findChild<QPushButton*>(u"Command3"_s)->click();

  const statestest::StateFile f = statestest::readFlorida(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  const auto rows = hoursWages(u"EmpSS, EmpTotalWages, EmpTaxable"_s,
                               u"WHERE EmpTotalWages <> 0 ORDER BY EmpLastName COLLATE NOCASE, ID"_s);
  ASSERT_GT(rows.size(), 0u);
  ASSERT_EQ(f.employees.size(), qsizetype(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(f.employees[qsizetype(i)].ssn, rows[i][0].toString().remove(u'-'));
    EXPECT_EQ(f.employees[qsizetype(i)].wages, Currency::fromRaw(rows[i][1].toLongLong()));
  }
  const statestest::StateRecord e = f.first(u"01"_s);
  EXPECT_EQ(e.at(3, 18), u"9431765822718436");
  EXPECT_EQ(e.at(131, 136), u"202501");
  EXPECT_EQ(Currency::fromCents(e.at(137, 151).toLongLong()), payroll::ReportTotalWages);
  EXPECT_EQ(Currency::fromCents(e.at(163, 177).toLongLong()), payroll::TotalTaxableWages);
  EXPECT_EQ(e.at(178, 217), u"00000123456"_s + QString(18, u'0') + u"00000123456")
      << "no penalty or interest typed";
  EXPECT_EQ(e.at(245, 254), u"8505550172");
  EXPECT_EQ(f.first(u"03"_s).at(3, 9), box("Text43")->text().rightJustified(7, u'0'));
  EXPECT_EQ(f.first(u"99"_s).at(3, 10), QDate::currentDate().toString(u"yyyyMMdd"_s));
}

// Penalty and interest typed in the frame go into the file's own positions, and its total due is
// the Total Due the return prints: the return and the file of the quarter say the same amounts.
TEST_F(SampleUct6File, PenaltyAndInterestTypedReachTheFileAsTheReturnPrintsThem) {
  choose(4, 2025, 1);
  gatherFlorida();
  EXPECT_EQ(box("Text41")->text(), u"378.00") << "the sample company's tax due of the quarter";
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  test::typeAndLeave(box("Text40"), u"10.00"_s, box("Text36"));
  test::typeAndLeave(box("Text36"), u"1.00"_s, box("Text40"));
  EXPECT_EQ(box("Text45")->text(), u"389.00");
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(
      dispatchtest::expectShownAndLoad(reader, shell::WorkDir + u"FilledInUCT6.pdf"_s, pdf));
  // A line of the return: its eleven boxes, the cents in the last two.
  const auto line = [&pdf](int n) {
    QString digits;
    for (int b = 1; b <= 11; ++b) digits += pdf.GetFormFieldValueByTitle(u"%1-%2-1"_s.arg(n).arg(b));
    return Currency::fromCents(digits.toLongLong());
  };

  QTemporaryDir out;
  states::common::frmALMag* d = openUploadDialog();
  ASSERT_NE(d, nullptr);
  fillDialog(*d);
  const statestest::StateFile f = makeFile(*d, out.filePath(u"UCT62501.txt"_s));
  EXPECT_EQ(f.faults, QStringList());
  const statestest::StateRecord e = f.first(u"01"_s);
  const auto cents = [&e](int from, int to) { return Currency::fromCents(e.at(from, to).toLongLong()); };
  EXPECT_EQ(cents(178, 188), money("378.00"));
  EXPECT_EQ(cents(189, 197), money("10.00"));
  EXPECT_EQ(cents(198, 206), money("1.00"));
  EXPECT_EQ(cents(207, 217), money("389.00"));
  EXPECT_EQ(cents(178, 188), line(5)) << "the return's tax due";
  EXPECT_EQ(cents(189, 197), line(6)) << "the return's penalty";
  EXPECT_EQ(cents(198, 206), line(7)) << "the return's interest";
  EXPECT_EQ(cents(207, 217), line(8)) << "the return's Total Due";

  // A Total Due typed over its parts' sum would file another amount than the lines above it: the
  // return and the file refuse it alike, naming the box, and neither is made.
  box("Text45")->setText(u"400.00"_s);
  const QString told =
      u"The UCT-6 Details box \"Total Due\" holds 400.00, but Tax Due 378.00, Penalty 10.00 and Interest "
      u"1.00 add up to 389.00. Correct the total in that box first."_s;
  reader.starts.clear();
  port->expectMessage(told);
  viewForm();
  ASSERT_TRUE(port->allUsed());
  EXPECT_TRUE(reader.starts.empty()) << "no return shown";
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"FilledInUCT6.pdf"_s))
      << "nor an earlier one left to take for it";

  const QString refused = out.filePath(u"refused.txt"_s);
  d = openUploadDialog();
  ASSERT_NE(d, nullptr);
  fillDialog(*d);
  port->expectMessage(told);
  press(*d, "Command1");
  press(*d, "Command3");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(port->fileDialogs().size(), 1u) << "only the file made above was offered a save dialog";
  EXPECT_FALSE(QFile::exists(refused));
}

// The dialog stays open beside the main window. Once the main window has chosen or gathered another
// report, the file would carry that report's employees under Florida's name: it is refused naming
// both, and made again once Florida's quarter is gathered again.
TEST_F(SampleUct6File, TheDialogLeftOpenFilesOnlyTheGatheringItWasOpenedFor) {
  choose(4, 2025, 1);
  gatherFlorida();
  QTemporaryDir out;
  states::common::frmALMag* d = openUploadDialog();
  ASSERT_NE(d, nullptr);
  fillDialog(*d);

  choose(10, 2025, 1);  // New York - NYS-45
  pressGetPayrollData();
  const QString refusal =
      u"This Florida file was opened for Florida - UCT-6, 2025 first quarter; the data on screen is now New "
      "York - NYS-45. Gather Florida again."_s;
  port->expectMessage(refusal);
  press(*d, "Command1");
  ASSERT_TRUE(port->allUsed());
  // Florida chosen again: the data gathered is still New York's, and named as gathered.
  choose(4, 2025, 1);
  port->expectMessage(
      u"This Florida file was opened for Florida - UCT-6, 2025 first quarter; the data gathered is now New "
      "York - NYS-45. Gather Florida again."_s);
  press(*d, "Command1");
  ASSERT_TRUE(port->allUsed());
  EXPECT_TRUE(port->fileDialogs().empty()) << "no file was offered to be saved";
  EXPECT_TRUE(QDir(out.path()).isEmpty());

  // Gathered again, the quarter the dialog was opened for is filed, with Florida's employees.
  gatherFlorida();
  const statestest::StateFile f = makeFile(*d, out.filePath(u"UCT62501.txt"_s));
  EXPECT_EQ(f.faults, QStringList());
  const auto rows =
      hoursWages(u"EmpSS"_s, u"WHERE EmpTotalWages <> 0 ORDER BY EmpLastName COLLATE NOCASE, ID"_s);
  ASSERT_EQ(f.employees.size(), qsizetype(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(f.employees[qsizetype(i)].ssn, rows[i][0].toString().remove(u'-'));
  EXPECT_EQ(f.first(u"01"_s).at(3, 18), u"9431765822718436");
}

}  // namespace
