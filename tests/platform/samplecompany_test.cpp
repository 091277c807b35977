// The shipped sample company: what the program finds in its folder and answers from by default.

#include "platform/qbsdk/company.h"
#include "samplecompany/generator.h"
#include "support/qt_print.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <limits>
#include <map>
#include <set>

namespace {

using namespace platform::qbsdk;

QString shippedFile() { return QDir(test::programDir()).filePath(QStringLiteral("SampleCompany.xml")); }

const Company& shipped() {
  static const Company company = Company::load(shippedFile());
  return company;
}

const PayrollItem& itemOf(const Company& c, const TxnLine& l) {
  return c.items[static_cast<std::size_t>(l.item)];
}

bool employeePays(const PayrollItem& i) {
  return !i.liabilityAccount.isEmpty() && i.expenseAccount.isEmpty();
}

// The first line where two texts part, for a readable failure.
std::string firstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> la = a.split('\n');
  const QList<QByteArray> lb = b.split('\n');
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QByteArray x = i < la.size() ? la[i] : QByteArray("<end>");
    const QByteArray y = i < lb.size() ? lb[i] : QByteArray("<end>");
    if (x != y) return "line " + std::to_string(i + 1) + ":\n  " + x.toStdString() + "\n  " + y.toStdString();
  }
  return {};
}

TEST(SampleCompany, ShippedFileIsWhatTheGeneratorWritesAndReadsBackUnchanged) {
  QFile f(shippedFile());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << shippedFile().toStdString();
  const QByteArray bytes = f.readAll();
  const QByteArray generated = samplecompany::makeSampleCompany().toXml();
  EXPECT_TRUE(bytes == generated) << "regenerate with the sample_company target; first difference at "
                                  << firstDifference(bytes, generated);
  const QByteArray reread = Company::fromXml(bytes).toXml();
  EXPECT_TRUE(bytes == reread) << firstDifference(bytes, reread);
}

TEST(SampleCompany, PaychecksAddUp) {
  const Company& c = shipped();
  int paychecks = 0;
  for (const Transaction& t : c.transactions()) {
    if (t.kind != TxnKind::Paycheck) continue;
    ++paychecks;
    Currency gross;
    Currency withheld;
    std::optional<Currency> deposit;
    for (const TxnLine& l : c.linesOf(t)) {
      const PayrollItem& i = itemOf(c, l);
      if (i.tracking == u"Compensation") {
        EXPECT_GT(l.amount, Currency()) << i.name.toStdString();
        gross += l.amount;
      } else if (i.type == u"Direct Deposit") {
        deposit = l.amount;
      } else {
        EXPECT_LE(l.amount, Currency()) << i.name.toStdString() << " on paycheck " << t.number;
        if (employeePays(i)) withheld -= l.amount;
      }
      if (l.hasWages()) {
        EXPECT_LE(l.base, l.subject) << i.name.toStdString() << " on paycheck " << t.number;
      }
    }
    EXPECT_EQ(t.amount, gross - withheld) << "paycheck " << t.number;
    if (deposit) {
      EXPECT_EQ(*deposit, -t.amount) << "paycheck " << t.number;
    }
    EXPECT_EQ(deposit.has_value(), t.refNumber.startsWith(u"DD")) << "paycheck " << t.number;
  }
  EXPECT_GT(paychecks, 1000);
}

// Per employee and year: wages, and the wage base each tax used.
struct YearTotals {
  Currency gross;
  std::map<QString, Currency> base;
  std::map<QString, Currency> amount;
  std::map<QString, int> linesAfterLimit;
};

std::map<std::pair<int, int>, YearTotals> totalsByEmployeeYear(const Company& c) {
  std::map<std::pair<int, int>, YearTotals> out;
  for (const Transaction& t : c.transactions()) {
    if (t.kind != TxnKind::Paycheck) continue;
    YearTotals& y = out[{t.employee, t.date.year()}];
    for (const TxnLine& l : c.linesOf(t)) {
      const PayrollItem& i = itemOf(c, l);
      if (i.tracking == u"Compensation") y.gross += l.amount;
      if (!l.hasWages()) continue;
      y.base[i.tracking] += l.base;
      y.amount[i.tracking] += l.amount;
      if (l.base.isZero() && !l.subject.isZero()) ++y.linesAfterLimit[i.tracking];
    }
  }
  return out;
}

TEST(SampleCompany, FederalTaxesFollowEachYearsRatesAndWageBases) {
  const Company& c = shipped();
  const Currency ssBase2024 = Currency::fromDollars(168600);
  const Currency ssBase2025 = Currency::fromDollars(176100);
  int aboveBase = 0;
  for (const auto& [key, y] : totalsByEmployeeYear(c)) {
    const auto& [employee, year] = key;
    const std::string who =
        c.employees[static_cast<std::size_t>(employee)].name.toStdString() + " " + std::to_string(year);
    const Currency ssBase = year == 2024 ? ssBase2024 : ssBase2025;
    const Currency ss = y.base.at(QStringLiteral("SS Tax"));
    // Social security stops at the year's wage base, and the company pays the same.
    EXPECT_EQ(ss, std::min(y.gross, ssBase)) << who;
    EXPECT_EQ(y.base.at(QStringLiteral("Comp. SS Tax")), ss) << who;
    // 6.2 percent of it, to the cent on every paycheck.
    EXPECT_NEAR(-y.amount.at(QStringLiteral("SS Tax")).toDouble(), ss.toDouble() * 0.062, 0.005 * 27) << who;
    if (y.gross > ssBase) {
      ++aboveBase;
      EXPECT_GT(y.linesAfterLimit.at(QStringLiteral("SS Tax")), 0) << who;
    }
    // Medicare has no wage base; Additional Medicare starts above 200,000 of the year's wages.
    EXPECT_EQ(y.base.at(QStringLiteral("Medicare")), y.gross) << who;
    const Currency addl = std::max(Currency(), y.gross - Currency::fromDollars(200000));
    const auto it = y.base.find(QStringLiteral("Medicare Addl Tax"));
    EXPECT_EQ(it == y.base.end() ? Currency() : it->second, addl) << who;
    // FUTA on the first 7,000.
    EXPECT_EQ(y.base.at(QStringLiteral("FUTA")), std::min(y.gross, Currency::fromDollars(7000))) << who;
  }
  EXPECT_EQ(aboveBase, 2);  // the executive, in both years
}

TEST(SampleCompany, EmployerCoversTheReportedStatesWithEveryKindOfEmployee) {
  const Company& c = shipped();
  std::set<QString> states;
  for (const Employee& e : c.employees) states.insert(e.address.state);
  for (const char* st :
       {"CA", "NY", "NJ", "PA", "TX", "FL", "AL", "AK", "AZ", "IL", "NC", "IA", "MA", "MI", "CO"}) {
    EXPECT_TRUE(states.count(QString::fromLatin1(st))) << st;
  }
  std::set<int> hiredIn;
  std::set<int> releasedIn;
  for (const Employee& e : c.employees) {
    if (e.hiredDate.year() >= 2024) hiredIn.insert(e.hiredDate.year());
    if (e.releasedDate.isValid()) releasedIn.insert(e.releasedDate.year());
  }
  EXPECT_EQ(hiredIn, (std::set<int>{2024, 2025}));
  EXPECT_EQ(releasedIn, (std::set<int>{2024, 2025}));

  std::set<QString> wageTypes;
  std::map<QString, std::set<QString>> trackingStates;
  for (const PayrollItem& i : c.items) {
    if (i.tracking == u"Compensation") wageTypes.insert(i.type);
    if (!i.liabilityAccount.isEmpty()) {
      EXPECT_FALSE(i.agencyId.isEmpty()) << i.name.toStdString();
      EXPECT_GE(c.vendorIndex(i.agency), 0) << i.name.toStdString();
    }
    trackingStates[i.tracking].insert(i.state);
  }
  EXPECT_TRUE(wageTypes.count(QStringLiteral("Hourly Wage")) &&
              wageTypes.count(QStringLiteral("Yearly Salary")));
  for (const char* t : {"Federal", "SS Tax", "Comp. SS Tax", "Medicare", "Comp. Medicare",
                        "Medicare Addl Tax", "FUTA", "SWH", "SDI", "SUI", "Comp. SUI", "Local Income Tax"}) {
    EXPECT_TRUE(trackingStates.count(QString::fromLatin1(t))) << t;
  }
  EXPECT_EQ(trackingStates[QStringLiteral("Comp. SUI")].size(), 15u);
  EXPECT_GE(c.itemIndex(QStringLiteral("CA - Employee Training Tax")), 0);
}

TEST(SampleCompany, LiabilityChecksPayEveryLiability) {
  const Company& c = shipped();
  std::map<int, Currency> owed;
  std::map<int, Currency> paid;
  int adjustments = 0;
  for (const Transaction& t : c.transactions()) {
    adjustments += t.kind == TxnKind::LiabilityAdjustment;
    for (const TxnLine& l : c.linesOf(t)) {
      const PayrollItem& i = itemOf(c, l);
      if (i.liabilityAccount.isEmpty()) continue;
      if (t.kind == TxnKind::LiabilityCheck) {
        paid[l.item] += l.amount;
        EXPECT_EQ(c.vendors[static_cast<std::size_t>(t.vendor)].name, i.agency) << i.name.toStdString();
      } else {
        owed[l.item] -= l.amount;
      }
    }
  }
  EXPECT_GE(adjustments, 3);
  for (const auto& [item, amount] : owed) {
    EXPECT_EQ(paid[item], amount) << c.items[static_cast<std::size_t>(item)].name.toStdString();
  }
}

TEST(SampleCompany, VendorsFor1099HavePayments) {
  const Company& c = shipped();
  std::map<QString, Currency> paid2025;
  for (const Transaction& t : c.transactions()) {
    const Account* a = c.account(t.account);
    if (t.kind == TxnKind::Check && t.date.year() == 2025 && a && a->allowedFor1099) {
      paid2025[c.vendors[static_cast<std::size_t>(t.vendor)].name] += t.amount;
    }
  }
  int eligible = 0;
  for (const Vendor& v : c.vendors) {
    if (!v.eligibleFor1099) continue;
    ++eligible;
    EXPECT_GT(paid2025[v.name], Currency()) << v.name.toStdString();
  }
  EXPECT_GE(eligible, 4);
}

TEST(SampleCompany, LargeCompanyIsPaidWeekly) {
  const Company big = samplecompany::makeLargeCompany(40, 2025);
  std::map<int, int> paychecks;
  for (const Transaction& t : big.transactions()) {
    if (t.kind == TxnKind::Paycheck) ++paychecks[t.employee];
  }
  ASSERT_EQ(big.employees.size(), 40u);
  int fullYear = 0;
  for (const auto& [e, n] : paychecks) fullYear += n == 52;
  EXPECT_GT(fullYear, 30);
}

// The agencies take a social security number for one person, so no company the generator makes
// gives one to two employees or uses a number that is never issued, at any size (random draws
// repeat a number somewhere in twenty thousand).
TEST(SampleCompany, EveryEmployeeHasAnIssuedNumberOfTheirOwn) {
  const std::vector<std::pair<const char*, std::vector<Employee>>> companies = {
      {"sample", samplecompany::makeSampleCompany().employees},
      {"large 5000", samplecompany::largeCompanyEmployees(5000, 2025)},
      {"large 20000", samplecompany::largeCompanyEmployees(20000, 2025)},
  };
  for (const auto& [name, employees] : companies) {
    std::map<QString, QString> owner;
    for (const Employee& e : employees) {
      const auto [at, added] = owner.emplace(e.ssn, e.name);
      EXPECT_TRUE(added) << name << ": " << e.ssn.toStdString() << " is both " << at->second.toStdString()
                         << " and " << e.name.toStdString();
      const QStringList parts = e.ssn.split(u'-');
      ASSERT_EQ(parts.size(), 3) << name << ": " << e.ssn.toStdString();
      const int area = parts[0].toInt();
      EXPECT_TRUE(area > 0 && area != 666 && area < 900 && parts[1] != u"00" && parts[2] != u"0000")
          << name << ": " << e.ssn.toStdString() << " is never issued";
    }
  }
}

// The company file read from disk as the simulated QuickBooks opens it, large enough that the reader
// gives back the pages it has read on the way: the company read is the company written.
TEST(SampleCompany, LargeCompanyFileReadsBackUnchanged) {
  const Company big = samplecompany::makeLargeCompany(100, 2025);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.xml"));
  big.save(path);
  ASSERT_GT(QFileInfo(path).size(), 4 << 20);  // past the first 4 MB the reader gives back
  const QByteArray written = big.toXml();
  const QByteArray reread = Company::load(path).toXml();
  EXPECT_TRUE(written == reread) << firstDifference(written, reread);
}

// What another writer of the file may do: single quotes, entity and character references, elements
// written with an end tag, a comment; and an error's line counted where it is.
TEST(SampleCompany, CompanyFileIsReadAsXml) {
  const Company c = Company::fromXml(R"(<?xml version="1.0"?>
<QuillmateCompany version='1'>
 <Company name="Harbor &amp; Pine"><Address city='Fresno' state="CA"></Address></Company>
 <Accounts><Account name="Payroll Liabilities" type="Liability"></Account></Accounts>
 <PayrollItems><Item name="Salary" type="Yearly Salary"/><Item name="CA &#x2014; SUI" rate="3.4"/></PayrollItems>
 <Employees><Employee name="O&apos;Neil, Ann" last="O'Neil"><!-- moved --><Address addr1="1 Main"/></Employee>
  <Employee name="Lee"/></Employees>
 <Vendors/>
 <Transactions>
  <Paycheck n="7" date="2025-01-10" employee="O&apos;Neil, Ann" net="90.00">
   <Line item="Salary" amount="100"></Line>
   <Line item="CA &#8212; SUI" subject="100" base="100" amount="-3.40" rate="3.4"/>
  </Paycheck>
  <Paycheck n="3" date="2025-01-03" employee="Lee" net="0"/>
 </Transactions>
</QuillmateCompany>
)");
  EXPECT_EQ(c.info.name, u"Harbor & Pine");
  EXPECT_EQ(c.info.address.city, u"Fresno");
  ASSERT_EQ(c.accounts.size(), 1u);
  EXPECT_EQ(c.accounts[0].type, AccountType::Liability);
  EXPECT_EQ(c.items[1].name, u"CA \u2014 SUI");
  ASSERT_EQ(c.employees.size(), 2u);
  EXPECT_EQ(c.employees[0].name, u"O'Neil, Ann");
  EXPECT_EQ(c.employees[0].address.addr1, u"1 Main");
  ASSERT_EQ(c.transactions().size(), 2u);
  const Transaction& first = c.transactions()[0];  // sorted by date
  EXPECT_EQ(first.number, 3);
  EXPECT_TRUE(c.linesOf(first).empty());
  const Transaction& second = c.transactions()[1];
  EXPECT_EQ(second.employee, 0);
  const auto lines = c.linesOf(second);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].item, 1);
  EXPECT_TRUE(lines[1].hasWages() && lines[1].hasRate());
  EXPECT_EQ(lines[1].amount, Currency::fromCents(-340));

  const std::pair<const char*, const char*> broken[] = {
      {"<QuillmateCompany version=\"1\">\n<Employees>\n<Employee name=\"A\"/>\n<Employee/>\n</Employees>\n"
       "</QuillmateCompany>",
       "line 4: an employee without a name"},
      {"<QuillmateCompany version=\"1\">\n<Transactions>\n<Check n=\"1\" date=\"2025-02-30\"/>\n"
       "</Transactions></QuillmateCompany>",
       "line 3: date is not a date: 2025-02-30"},
      {"<QuillmateCompany version=\"1\">\n<Vendors>\n</Employees>\n</QuillmateCompany>", "line 3: end tag"},
      {"<QuillmateCompany version=\"2\"/>", "line 1: unknown company file version"},
  };
  for (const auto& [xml, message] : broken) {
    try {
      Company::fromXml(QByteArray(xml));
      ADD_FAILURE() << "read: " << xml;
    } catch (const CompanyFileError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// A company keeps its payroll lines packed: every value comes back as it went in, whether whole cents
// or finer, the base under or over the subject wages, at either end of what an amount can hold; values
// a line does not carry come back as none; a line is found again at the place its iterator gave.
TEST(SampleCompany, PayrollLinesKeepEveryValue) {
  const auto raw = [](std::int64_t r) { return Currency::fromRaw(r); };
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const auto line = [](int item, std::uint8_t flags, Currency subject, Currency base, Currency tips,
                       Currency amount, Currency rate) {
    TxnLine l;
    l.item = item;
    l.flags = flags;
    l.subject = subject;
    l.base = base;
    l.tips = tips;
    l.amount = amount;
    l.rate = rate;
    return l;
  };
  const std::vector<TxnLine> lines = {
      line(0, 0, {}, {}, {}, Currency::fromCents(500000), {}),
      line(3, TxnLine::kHasWages | TxnLine::kHasRate, Currency::fromCents(283654),
           Currency::fromCents(283654), {}, Currency::fromCents(-17587), raw(-62000)),
      line(7, TxnLine::kHasWages, Currency::fromCents(100000), Currency::fromCents(0), {}, {}, {}),
      line(2, TxnLine::kHasWages | TxnLine::kHasTips | TxnLine::kHasRate, raw(12345678901), raw(12345678999),
           raw(-1), raw(7), raw(1)),
      line(40000, TxnLine::kHasWages | TxnLine::kHasTips | TxnLine::kHasRate, raw(most), raw(least),
           raw(least), raw(most), raw(least + 1)),
      line(1, TxnLine::kHasWages | TxnLine::kHasTips | TxnLine::kHasRate, raw(least), raw(most), raw(most),
           raw(least), raw(most - 99)),
  };
  Company c;
  Transaction t;
  t.number = 1;
  t.date = QDate(2025, 1, 3);
  c.addTransaction(t, lines);
  c.addTransaction(t, std::vector<TxnLine>{});
  c.addTransaction(t, lines);
  ASSERT_EQ(c.transactions().size(), 3u);
  EXPECT_TRUE(c.linesOf(c.transactions()[1]).empty());
  const auto same = [](const TxnLine& a, const TxnLine& b) {
    return a.item == b.item && a.flags == b.flags && a.subject == b.subject && a.base == b.base &&
           a.tips == b.tips && a.amount == b.amount && a.rate == b.rate;
  };
  const TxnLines kept = c.linesOf(c.transactions()[2]);
  ASSERT_EQ(kept.size(), lines.size());
  std::size_t i = 0;
  for (auto it = kept.begin(); it != kept.end(); ++it, ++i) {
    EXPECT_TRUE(same(*it, lines[i])) << "line " << i;
    EXPECT_TRUE(same(kept.at(it.offset()), lines[i])) << "line " << i;
    EXPECT_TRUE(same(kept[i], lines[i])) << "line " << i;
  }
  EXPECT_EQ(i, lines.size());
  EXPECT_THROW(kept[lines.size()], std::out_of_range);

  // Wages, tips and a rate given without the flag that says the line has them are not kept.
  Company d;
  d.addTransaction(t, std::vector<TxnLine>{line(0, 0, raw(100), raw(100), raw(5), raw(300), raw(9))});
  const TxnLine back = d.linesOf(d.transactions()[0])[0];
  EXPECT_TRUE(same(back, line(0, 0, {}, {}, {}, raw(300), {})));
}

}  // namespace
