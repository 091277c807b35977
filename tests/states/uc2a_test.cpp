// The Pennsylvania UC-2A: the fields of each page of twenty employees; then the sample company's
// first quarter of 2025 through the main window, the filled listing read back against the wage table.

#include "base/format.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/reportregistry.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/pa/uc2apdf.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using states::pa::Uc2aEmployee;
using states::pa::Uc2aReturn;

Uc2aReturn listing(int employees) {
  Uc2aReturn r;
  r.employerName = QStringLiteral(" Keystone Tools ");
  r.account = QStringLiteral("1234567");
  r.year = 2024;
  r.quarter = QStringLiteral("4");
  r.preparerName = QStringLiteral(" ");
  r.preparerPhone = QStringLiteral("215-555-0100");
  for (int i = 1; i <= employees; ++i) {
    r.employees.append({QStringLiteral("100-00-%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("ann"),
                        QStringLiteral(" "), QStringLiteral("Lee%1").arg(i), Currency::fromCents(100 * i),
                        i == 1 ? 12.6 : 0});
  }
  return r;
}

TEST(Uc2aPages, TwentyEmployeesAPageWithTheFilesAndThePagesTotals) {
  EXPECT_EQ(states::pa::uc2aPageCount(0), 1) << "a quarter without employees still has its return";
  EXPECT_EQ(states::pa::uc2aPageCount(20), 1);
  EXPECT_EQ(states::pa::uc2aPageCount(21), 2);

  const Uc2aReturn r = listing(21);
  const dispatch::FormFields first = states::pa::fieldsUc2aPage(r, 1);
  dispatchtest::expectFields(first, {{"EmpName", "Keystone Tools"},
                                     {"PaUcAcct", "1234567"},
                                     {"Qtr/Yr", "4/2024"},
                                     {"MMDDYYYY", "12/31/2024"},
                                     {"PrepTelNo", "215-555-0100"},
                                     {"TotPage", "2"},
                                     {"PageTotal", "2"},
                                     {"TotEmpl", "21"},
                                     {"GrossWageAll", "231.00"},
                                     {"Page", "1"},
                                     {"TotalEmpl", "20"},
                                     {"Wagetotal", "210.00"},
                                     {"SSN1", "100-00-0001"},
                                     {"FI1", "a"},
                                     {"MI1", " "},
                                     {"Last1", "Lee1"},
                                     {"Wage1", "1.00"},
                                     {"Credit1", "13"},
                                     {"Credit2", ""},
                                     {"Last20", "Lee20"}});
  EXPECT_FALSE(first.has(QStringLiteral("PrepName"))) << "a single blank is no preparer";
  const dispatch::FormFields second = states::pa::fieldsUc2aPage(r, 2);
  dispatchtest::expectFields(second, {{"Page", "2"},
                                      {"TotalEmpl", "1"},
                                      {"Wagetotal", "21.00"},
                                      {"GrossWageAll", "231.00"},
                                      {"SSN1", "100-00-0021"}});
  EXPECT_FALSE(second.has(QStringLiteral("SSN2")));

  dispatchtest::expectFields(states::pa::fieldsUc2aPage(listing(0), 1), {{"TotPage", "1"},
                                                                         {"TotEmpl", "0"},
                                                                         {"GrossWageAll", "0.00"},
                                                                         {"TotalEmpl", "0"},
                                                                         {"Wagetotal", "0.00"}});
}

class Uc2a : public statestest::StateGathering {};

TEST_F(Uc2a, TheSampleCompanysQuarterIsListedAndReadBack) {
  choose(29, 2025, 1);
  if (!shell::hasReportHook(shell::ReportCode::PaUc2a, shell::ReportHook::ImportEnd)) {
    port->expectMessage(QStringLiteral(
        "Making the pages and figures of \"PA Form UC-2A Wage Listing\" is not available in this version."));
  }
  pressGetPayrollData();
  box("Text1")->setText(QStringLiteral("1234567"));
  box("Text11")->setText(QStringLiteral("12-3456789"));
  test::writeFile(shell::WorkDir + u"FilledInUC2A.pdf", "a listing of an earlier run");
  viewForm();
  ASSERT_TRUE(port->allUsed());
  ASSERT_EQ(reader.starts.size(), 1u);

  shell::OpenWorkDb();
  platform::workdb::Recordset rs = shell::WorkDb.openQuery(QStringLiteral(
      "SELECT EmpSS, EmpLastName, EmpTotalWages FROM HoursWages WHERE EmpTotalWages <> 0 OR EmpTaxable <> 0 "
      "ORDER BY EmpSS"));
  QStringList table;
  Currency total;
  for (; !rs.eof(); rs.moveNext()) {
    table << rs[0].toString() + u'|' + rs[1].toString() + u'|' +
                 base::formatPattern(rs[2].toCurrency(), QStringLiteral("0.00"));
    total += rs[2].toCurrency();
  }
  rs.close();
  shell::WorkDb.close();
  ASSERT_FALSE(table.isEmpty()) << "the sample company's Pennsylvania employees";
  ASSERT_LE(table.size(), 20) << "one page";

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInUC2A.pdf"));
  EXPECT_EQ(pdf.PageCount(), 1);
  const auto field = [&pdf](const QString& title) { return pdf.GetFormFieldValueByTitle(title + u"-1"); };
  QStringList listed;
  for (int n = 1; n <= table.size(); ++n) {
    const QString line = QString::number(n);
    listed << field(u"SSN" + line) + u'|' + field(u"Last" + line) + u'|' + field(u"Wage" + line);
  }
  EXPECT_EQ(listed, table);
  EXPECT_EQ(field(QStringLiteral("SSN") + QString::number(table.size() + 1)), QString());
  EXPECT_EQ(field(QStringLiteral("TotEmpl")), QString::number(table.size()));
  EXPECT_EQ(field(QStringLiteral("GrossWageAll")), base::formatPattern(total, QStringLiteral("0.00")));
  EXPECT_EQ(field(QStringLiteral("Wagetotal")), field(QStringLiteral("GrossWageAll")));
  EXPECT_EQ(field(QStringLiteral("Qtr/Yr")) + u'|' + field(QStringLiteral("MMDDYYYY")), u"1/2025|03/31/2025");
  EXPECT_EQ(field(QStringLiteral("PaUcAcct")), u"1234567");
}

}  // namespace
