// The sample company's printed Michigan, Colorado and Texas wage reports through the main window
// against the simulated QuickBooks: "Get Payroll Data" lays out the page tables, "View Form" prints
// the report file over them, and the printed report handed to the reader is read back as text
// against the gathered wage rows. The Texas C-3 road goes on to its e-file: the details frame the
// gathering fills, then "Create E-File", and the file read back by the state's layout.

#include "base/format.h"
#include "dispatch/report_fixture.h"
#include "icesa_reader.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/test_env.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using dispatchtest::lineWith;

struct WageRow {
  QString ss, first, middle, last;
  Currency wages, taxable;
  bool month[3] = {};
};

class WagePageReports : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::registerPrintedReports();
  }

  // HoursWages as the gathering left it, read apart from the builders, in the order given.
  std::vector<WageRow> wageRows(const char* order) const {
    shell::OpenWorkDb();
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(
        QStringLiteral(
            "SELECT EmpSS, EmpFirstName, EmpMiddle, EmpLastName, EmpTotalWages, EmpTaxable, Month1, "
            "Month2, Month3 FROM HoursWages WHERE EmpTotalWages <> 0 OR EmpTaxable <> 0 ORDER BY %1, ID")
            .arg(QString::fromLatin1(order)));
    std::vector<WageRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
      rows.push_back({rs[0].toString(),
                      rs[1].toString(),
                      rs[2].toString(),
                      rs[3].toString(),
                      rs[4].toCurrency(),
                      rs[5].toCurrency(),
                      {rs[6].toBool(), rs[7].toBool(), rs[8].toBool()}});
    }
    shell::WorkDb.close();
    return rows;
  }

  // The printed report's pages, once View Form has handed it to the reader.
  QStringList printed(const char* pdf) {
    const QString path = shell::WorkDir + QString::fromLatin1(pdf);
    EXPECT_EQ(reader.starts.size(), 1u);
    if (!reader.starts.empty()) {
      EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(path)});
    }
    return dispatchtest::pdfPages(path);
  }

  static QString money(Currency amount) {
    return base::formatPattern(amount, QStringLiteral("###,###,##0.00"));
  }

  // Every page lists its share of the employees, `perPage` a page in the order given, each line
  // "<SS> <Last>, <First> <M> <wages>"; the page totals and the grand total as the report shows
  // them.
  void expectPages(const QStringList& pages, const std::vector<WageRow>& rows, int perPage,
                   const std::function<QString(const WageRow&)>& line, bool pageTotals, bool grandTotal) {
    ASSERT_FALSE(rows.empty()) << "the sample company pays this state's employees";
    const int count = static_cast<int>(rows.size());
    ASSERT_EQ(pages.size(), (count + perPage - 1) / perPage);
    Currency grand;
    for (qsizetype p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p + 1);
      EXPECT_TRUE(pages[p].contains(u"Harbor & Pine Outfitters, Inc."));
      EXPECT_EQ(lineWith(pages[p], QStringLiteral("Page ") + QString::number(p + 1) + u" of"),
                QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()));
      Currency page;
      QStringList listed, expected;
      static const QRegularExpression employeeLine(QStringLiteral("^\\d{3}[- ]\\d{2}[- ]\\d{4} "));
      for (const QString& text : pages[p].split(u'\n')) {
        const QString simple = text.simplified();
        if (employeeLine.match(simple).hasMatch()) listed << simple;
      }
      for (int i = int(p) * perPage; i < std::min(count, int(p + 1) * perPage); ++i) {
        expected << line(rows[std::size_t(i)]).simplified();
        page += rows[std::size_t(i)].wages;
      }
      EXPECT_EQ(listed, expected);
      grand += page;
      if (pageTotals) {
        EXPECT_EQ(lineWith(pages[p], QStringLiteral("Page total")), u"Page total " + money(page));
      }
      const bool last = p == pages.size() - 1;
      EXPECT_EQ(
          lineWith(pages[p], QStringLiteral("Grand total")),
          last && grandTotal ? u"Grand total " + money(grand) : QStringLiteral("(no line \"Grand total\")"));
    }
  }
};

TEST_F(WagePageReports, MichiganPrintsTwentyEmployeesAPageBySocialSecurityNumber) {
  choose(8, 2025, 1);
  pressGetPayrollData();
  viewForm();
  ASSERT_TRUE(port->allUsed());
  expectPages(
      printed("MIPay1.pdf"), wageRows("EmpSS"), 20,
      [](const WageRow& r) {
        return QStringLiteral("%1 %2, %3 %4 %5")
            .arg(r.ss, r.last.left(20), r.first.left(20), r.middle.left(1), money(r.wages));
      },
      false, true);
}

TEST_F(WagePageReports, ColoradoPrintsFourteenEmployeesAPageWithBlanksForHyphens) {
  choose(3, 2025, 1);
  pressGetPayrollData();
  viewForm();
  ASSERT_TRUE(port->allUsed());
  const std::vector<WageRow> rows = wageRows("EmpLastName");
  expectPages(
      printed("COPay1.pdf"), rows, 14,
      [](const WageRow& r) {
        QString ss = r.ss;
        if (ss.size() == 11) ss[3] = ss[6] = u' ';
        return QStringLiteral("%1 %2, %3 %4 %5")
            .arg(ss, r.last.left(20), r.first.left(1), r.middle.left(1), money(r.wages));
      },
      true, true);
  EXPECT_EQ(payroll::EmployeeCount, static_cast<int>(rows.size()));
}

TEST_F(WagePageReports, TexasContinuationPrintsTwentyThreeEmployeesAPageOnTheChosenPaper) {
  choose(13, 2025, 1);
  pressGetPayrollData();
  w->findChild<QRadioButton*>(QStringLiteral("Option6"))->setChecked(true);  // Print on Blank Green Form
  viewForm();
  ASSERT_TRUE(port->allUsed());
  const QStringList pages = printed("TXPay1P.pdf");
  EXPECT_TRUE(pages.value(0).contains(u"Printed on Blank Green Form"));
  expectPages(
      pages, wageRows("EmpLastName"), 23,
      [](const WageRow& r) {
        return QStringLiteral("%1 %2, %3 %4 %5")
            .arg(r.ss, r.last.left(20), r.first.left(1), r.middle.left(1), money(r.wages));
      },
      true, false);
}

// Texas C-3: Get Payroll Data fills the details frame and opens it with its "Create E-File"; the user
// completes the details, prints the C-3 over the row the gathering made, and makes the e-file from
// the same frame, its counts those the gathering showed.
TEST_F(WagePageReports, TexasC3DetailsLeadToThePrintedReportAndTheEFile) {
  choose(12, 2025, 1);
  auto* frame = w->findChild<QGroupBox*>(QStringLiteral("frameDetails"));
  auto* eFile = w->findChild<QPushButton*>(QStringLiteral("Command4"));
  EXPECT_FALSE(frame->isEnabled());
  EXPECT_FALSE(eFile->isEnabled());
  pressGetPayrollData();
  ASSERT_TRUE(frame->isEnabled());
  ASSERT_TRUE(eFile->isEnabled());

  const std::vector<WageRow> rows = wageRows("EmpLastName");
  ASSERT_LE(rows.size(), 5u) << "the sample company's Texas employees are listed on the C-3 itself";
  int months[3] = {};
  Currency total, taxable;
  for (const WageRow& r : rows) {
    for (int m = 0; m < 3; ++m) months[m] += r.month[m] ? 1 : 0;
    total += r.wages;
    taxable += r.taxable;
  }
  EXPECT_EQ(box("Text23")->text(), QString::number(months[0]));
  EXPECT_EQ(box("Text18")->text(), QString::number(months[1]));
  EXPECT_EQ(box("Text24")->text(), QString::number(months[2]));
  EXPECT_EQ(box("Text22")->text(), base::currencyText(total));
  EXPECT_EQ(box("Text28")->text(), base::currencyText(taxable));
  const QString tax =
      base::formatPattern(Currency::fromDouble(payroll::StateUiRate.toDouble() / 100 * taxable.toDouble()),
                          QStringLiteral("###,###,###,###.00"));
  EXPECT_EQ(box("Text30")->text(), tax);
  EXPECT_EQ(box("Text29")->text(), tax);
  for (const char* name : {"Text62", "Text25", "Text26"}) EXPECT_EQ(box(name)->text(), u"0.00") << name;

  // The user completes the details and prints the C-3 on white paper.
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  box("Text11")->setText(QStringLiteral("12-3456789"));
  box("Text21")->setText(QStringLiteral("7"));
  box("Text20")->setText(QStringLiteral("227"));
  box("Text19")->setText(QStringLiteral("1"));
  viewForm();
  ASSERT_TRUE(port->allUsed());
  const QString c3 = printed("TXPay2.pdf").join(u'\n');
  EXPECT_EQ(lineWith(c3, QStringLiteral("Employees paid in month 2")),
            QStringLiteral("Employees paid in month 2 %1").arg(months[1]));
  EXPECT_EQ(lineWith(c3, QStringLiteral("County code")), u"County code 227");
  EXPECT_EQ(lineWith(c3, QStringLiteral("Taxable wages")), u"Taxable wages " + money(taxable));
  EXPECT_EQ(lineWith(c3, QStringLiteral("Tax due")), u"Tax due " + money(*Currency::parse(tax)));
  EXPECT_EQ(lineWith(c3, QStringLiteral("Total wages")), u"Total wages " + money(total));
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const QString employee = QStringLiteral("Employee %1 ").arg(i + 1);
    if (i >= rows.size()) {
      EXPECT_EQ(lineWith(c3, employee.trimmed()), employee.trimmed()) << "an empty line";
      continue;
    }
    const WageRow& r = rows[i];
    EXPECT_EQ(lineWith(c3, employee),
              QString(employee +
                      QStringLiteral("%1 %2, %3 %4").arg(r.ss, r.last, r.first.left(1), r.middle.left(1)))
                  .simplified());
    EXPECT_EQ(lineWith(c3, employee + u"wages"), QString(employee + u"wages " + money(r.wages)));
  }

  // "Create E-File" in the same frame.
  QTemporaryDir out;
  const QString file = out.filePath(QStringLiteral("TX-UTAX.txt"));
  port->onModal(QStringLiteral("frmALMag"), [&](QWidget* form) {
    auto& d = *static_cast<states::common::frmALMag*>(form);
    fillTransmitter(d);
    port->expectSaveFile(file);
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  });
  eFile->click();
  ASSERT_TRUE(port->allUsed());
  const statestest::IcesaFile f = statestest::readTexasC3(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  ASSERT_EQ(f.employees.size(), qsizetype(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(f.employees[qsizetype(i)].ssn, QString(rows[i].ss).remove(u'-'));
    EXPECT_EQ(f.employees[qsizetype(i)].totalWages, rows[i].wages);
  }
  QString counts;
  for (const int count : months) counts += QStringLiteral("%1").arg(count, 7, 10, QLatin1Char('0'));
  EXPECT_EQ(f.first('T').at(227, 257), counts + u"2270000001") << "months, county and out of county";
}

}  // namespace
