// The DE-542 vendors' 1099 payments: totals before and inside the period, the contract start under
// each option of the main window's "DE-542 Options" frame, and the vendors that do not qualify.

#include "quickbooks/vendor1099.h"
#include "session_fixture.h"
#include "support/case_name.h"

#include "base/maskeddatebox.h"

#include <QtWidgets/QRadioButton>

namespace {

using namespace qbtest;

// Five 1099 vendors paid through the year 2025 (the second quarter is the period), and one that is
// not a 1099 vendor.
std::shared_ptr<const qb::Company> contractorCompany() {
  const auto sample = sampleCompany();
  qb::Company c;
  c.info = sample->info;
  c.accounts = sample->accounts;
  for (const char* name : {"A Plumbing", "B Design", "C Courier", "D Idle", "E Cleaning", "F Supplies"}) {
    qb::Vendor v;
    v.name = QString::fromLatin1(name);
    v.eligibleFor1099 = v.name != u"F Supplies";
    c.vendors.push_back(v);
  }
  int number = 1;
  auto pay = [&](int vendor, int month, int day, int dollars) {
    qb::Transaction t;
    t.kind = qb::TxnKind::Check;
    t.number = number++;
    t.date = QDate(2025, month, day);
    t.vendor = vendor;
    t.account = QStringLiteral("Contract Labor");
    t.amount = base::Currency::fromDollars(dollars);
    c.addTransaction(t, std::vector<qb::TxnLine>{});
  };
  pay(0, 2, 10, 500);
  pay(0, 5, 5, 200);
  pay(1, 1, 15, 700);
  pay(2, 4, 20, 300);
  pay(4, 3, 1, 100);
  pay(4, 6, 1, 250);
  pay(5, 5, 1, 900);
  c.finish();
  return std::make_shared<const qb::Company>(std::move(c));
}

struct OptionCase {
  const char* text;
  const char* option;
  bool fromYearStart;  // the option's own click puts the From box on January 1
  const char* kept;    // "vendor|prior|this|amount of contract|start;..."
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.text; }

class Vendors1099 : public Gathering, public ::testing::WithParamInterface<OptionCase> {
 protected:
  // The Employees rows of a DE-542 gathering: one per 1099 vendor, amounts 0.
  static void addVendorRows() {
    for (const char* name : {"A Plumbing", "B Design", "C Courier", "D Idle", "E Cleaning"}) {
      shell::EmployeesRs.addNew();
      shell::EmployeesRs[QStringLiteral("EmployeeName")] = QString::fromLatin1(name);
      shell::EmployeesRs.update();
    }
  }
  static QString keptVendors() {
    QStringList out;
    platform::workdb::Recordset rs =
        shell::WorkDb.openQuery(QStringLiteral("SELECT EmployeeName, \"Prior Period\", \"This Period\", "
                                               "\"Amount Of Contract\", \"Start of Contract\" "
                                               "FROM Employees ORDER BY EmployeeName"));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < 5; ++i) fields << rs[i].toString();
      out << fields.join(u'|');
    }
    return out.join(u';');
  }
};

TEST_P(Vendors1099, KeepsTheVendorsThatQualifyUnderTheOption) {
  const OptionCase& c = GetParam();
  useCompany(contractorCompany());
  choose(45, 2025, 2);
  w->findChild<QRadioButton*>(QString::fromLatin1(c.option))->setChecked(true);
  if (c.fromYearStart) w->MaskedEdit1->setText(QStringLiteral("01/01/2025"));
  gather();
  addVendorRows();

  quickbooks::Get1099Detail();

  EXPECT_EQ(keptVendors(), QString::fromLatin1(c.kept));
  EXPECT_EQ(shell::EmployeesRs.index(), QStringLiteral("EmployeeName"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, Vendors1099,
    ::testing::Values(
        OptionCase{"reached 600 this period", "Option18", false, "A Plumbing|500|200|0|05/05/2025"},
        OptionCase{"any payment this period", "Option19", false,
                   "A Plumbing|500|200|200|05/05/2025;C Courier|0|300|300|04/20/2025;E "
                   "Cleaning|100|250|250|06/01/2025"},
        OptionCase{"reached 600 this year", "Option17", true,
                   "A Plumbing|0|700|0|05/05/2025;B Design|0|700|0|01/15/2025"},
        OptionCase{"any payment this year", "Option16", true,
                   "A Plumbing|0|700|0|02/10/2025;B Design|0|700|0|01/15/2025;C Courier|0|300|0|04/20/2025;"
                   "E Cleaning|0|350|0|03/01/2025"}),
    test::NameByFirstField());

}  // namespace
