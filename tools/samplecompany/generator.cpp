#include "samplecompany/generator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace samplecompany {
namespace {

using platform::qbsdk::Account;
using platform::qbsdk::AccountType;
using platform::qbsdk::Company;
using platform::qbsdk::CompanyInfo;
using platform::qbsdk::Currency;
using platform::qbsdk::Employee;
using platform::qbsdk::PayrollItem;
using platform::qbsdk::PostalAddress;
using platform::qbsdk::Transaction;
using platform::qbsdk::TxnKind;
using platform::qbsdk::TxnLine;
using platform::qbsdk::Vendor;

using Cents = long long;

Currency money(Cents c) { return Currency::fromCents(c); }
// A rate given in parts per million as a percent Currency: 62000 -> 6.2.
Currency percent(long long ppm) { return Currency::fromRaw(ppm); }
Cents roundPpm(Cents amount, long long ppm) { return (amount * ppm + 500000) / 1000000; }
Cents dollars(long long d) { return d * 100; }

QDate weekdayOnOrAfter(QDate d) {
  if (d.dayOfWeek() == 6) return d.addDays(2);
  if (d.dayOfWeek() == 7) return d.addDays(1);
  return d;
}

// Deposits are made on time: a due date on a weekend is paid the Friday before.
QDate weekdayOnOrBefore(QDate d) {
  if (d.dayOfWeek() == 6) return d.addDays(-1);
  if (d.dayOfWeek() == 7) return d.addDays(-2);
  return d;
}

// A small deterministic generator (xorshift); the same seed always gives the same company.
class Random {
 public:
  explicit Random(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t s_;
};

// ---- Federal figures by tax year -------------------------------------------------------------

struct FederalYear {
  Cents ssBase;
};

FederalYear federal(int year) { return {year <= 2024 ? dollars(168600) : dollars(176100)}; }
constexpr long long kSsPpm = 62000;
constexpr long long kMedicarePpm = 14500;
constexpr long long kAddlMedicarePpm = 9000;
constexpr Cents kAddlMedicareThreshold = 200000 * 100;
constexpr long long kFutaPpm = 6000;
constexpr Cents kFutaBase = 7000 * 100;

// Annual percentage-method brackets of the federal income tax withholding (standard withholding
// of a current Form W-4): over `over` dollars, `base` dollars plus `pct` percent of the excess.
struct Bracket {
  long long over;
  double base;
  int pct;
};
constexpr std::array<Bracket, 8> kSingle2024 = {{{0, 0, 0},
                                                 {6000, 0, 10},
                                                 {17600, 1160, 12},
                                                 {53150, 5426, 22},
                                                 {106525, 17168.50, 24},
                                                 {197950, 39110.50, 32},
                                                 {249725, 55678.50, 35},
                                                 {615350, 183647.25, 37}}};
constexpr std::array<Bracket, 8> kMarried2024 = {{{0, 0, 0},
                                                  {16300, 0, 10},
                                                  {39500, 2320, 12},
                                                  {110600, 10852, 22},
                                                  {217350, 34337, 24},
                                                  {400200, 78221, 32},
                                                  {503750, 111357, 35},
                                                  {747500, 196669.50, 37}}};
constexpr std::array<Bracket, 8> kSingle2025 = {{{0, 0, 0},
                                                 {6400, 0, 10},
                                                 {18325, 1192.50, 12},
                                                 {54875, 5578.50, 22},
                                                 {109750, 17651, 24},
                                                 {203700, 40199, 32},
                                                 {255550, 56791, 35},
                                                 {631250, 188286, 37}}};
constexpr std::array<Bracket, 8> kMarried2025 = {{{0, 0, 0},
                                                  {17100, 0, 10},
                                                  {40950, 2385, 12},
                                                  {114050, 11157, 22},
                                                  {223800, 35302, 24},
                                                  {411700, 80398, 32},
                                                  {517150, 114142, 35},
                                                  {767500, 201764.50, 37}}};

Cents federalWithholding(Cents periodWages, int periodsPerYear, bool married, int year) {
  const auto& table =
      year <= 2024 ? (married ? kMarried2024 : kSingle2024) : (married ? kMarried2025 : kSingle2025);
  const Cents annual = periodWages * periodsPerYear;
  const Bracket* b = &table[0];
  for (const Bracket& x : table) {
    if (annual > x.over * 100) b = &x;
  }
  const Cents tax = static_cast<Cents>(b->base * 100 + 0.5) + (annual - b->over * 100) * b->pct / 100;
  return (tax + periodsPerYear / 2) / periodsPerYear;
}

// ---- Payroll items ---------------------------------------------------------------------------

enum class Calc {
  Wage,
  Deduction401k,
  DirectDeposit,
  FedWH,
  SsEe,
  SsEr,
  MedEe,
  MedEr,
  MedAddl,
  Futa,
  StateFlat,
  Percent,
  NySdi,
  Yonkers
};
enum class Deposit { None, SemiWeekly, Monthly, Quarterly, QuarterlyCarry };
enum class Local { None, NewYorkCity, Yonkers };

struct YearRate {
  long long ppm = 0;
  Cents limit = 0;  // 0: no wage base
};

struct ItemDef {
  PayrollItem item;
  Calc calc = Calc::Wage;
  bool employeePaid = false;
  YearRate y2024;
  YearRate y2025;
  Deposit deposit = Deposit::None;
  Local local = Local::None;
  const YearRate& rate(int year) const { return year <= 2024 ? y2024 : y2025; }
};

const QString kPayrollLiabilities = QStringLiteral("Payroll Liabilities");
const QString kPayrollExpenses = QStringLiteral("Payroll Expenses");
const QString kTreasury = QStringLiteral("United States Treasury");

ItemDef wageItem(const QString& name, const QString& type) {
  ItemDef d;
  d.item.name = name;
  d.item.type = type;
  d.item.tracking = QStringLiteral("Compensation");
  d.item.sheetTracking = QStringLiteral("Compensation");
  d.item.expenseAccount = kPayrollExpenses;
  d.calc = Calc::Wage;
  return d;
}

struct TaxSpec {
  const char* name;
  const char* type;
  const char* tracking;
  const char* sheetTracking;
  Calc calc;
  bool employeePaid;
  YearRate y2024;
  YearRate y2025;
  Deposit deposit;
};

ItemDef taxItem(const TaxSpec& s, const QString& state, const QString& agency, const QString& agencyId) {
  ItemDef d;
  d.item.name = QString::fromLatin1(s.name);
  d.item.type = QString::fromLatin1(s.type);
  d.item.tracking = QString::fromLatin1(s.tracking);
  d.item.sheetTracking = QString::fromLatin1(s.sheetTracking);
  d.item.state = state;
  d.item.agency = agency;
  d.item.agencyId = agencyId;
  d.item.liabilityAccount = kPayrollLiabilities;
  if (!s.employeePaid) d.item.expenseAccount = kPayrollExpenses;
  d.calc = s.calc;
  d.employeePaid = s.employeePaid;
  d.y2024 = s.y2024;
  d.y2025 = s.y2025;
  d.deposit = s.deposit;
  // The listing shows the current (2025) rate and wage base; each paycheck line carries its own.
  if (s.y2025.ppm > 0 && s.calc != Calc::StateFlat && s.calc != Calc::Yonkers) {
    d.item.hasRate = true;
    d.item.rate = s.employeePaid ? -percent(s.y2025.ppm) : percent(s.y2025.ppm);
  }
  if (s.y2025.limit > 0) {
    d.item.hasLimit = true;
    d.item.limit = money(s.y2025.limit);
  }
  return d;
}

struct StatePlan {
  const char* code;
  const char* revenueAgency;  // withholding and employee taxes
  const char* revenueId;
  const char* ui_agency;  // unemployment
  const char* uiId;
  long long swh2024, swh2025;  // flat withholding rate (ppm of the state's taxable wages), 0: no income tax
  long long sui2024, sui2025;  // employer unemployment rate
  Cents suiBase2024, suiBase2025;
};

// Plausible flat stand-ins for the states' withholding tables and each state's published
// unemployment wage base; the employer rates are typical new-employer rates.
constexpr StatePlan kStates[] = {
    {"CA", "Employment Development Department", "398-4216-5", "Employment Development Department",
     "398-4216-5", 40000, 40000, 34000, 34000, 700000, 700000},
    {"NY", "NYS Department of Taxation and Finance", "94-3176582", "NYS Department of Taxation and Finance",
     "4857301", 45000, 45000, 41000, 41000, 1250000, 1280000},
    {"NJ", "NJ Division of Taxation", "943176582000", "NJ Division of Taxation", "943176582000", 25000, 25000,
     28000, 28000, 4230000, 4330000},
    {"PA", "PA Department of Revenue", "75316248", "PA Office of UC Tax Services", "61-84210", 30700, 30700,
     38220, 38220, 1000000, 1000000},
    {"TX", "", "", "Texas Workforce Commission", "18-462097-3", 0, 0, 27000, 27000, 900000, 900000},
    {"FL", "", "", "Florida Department of Revenue", "2718436", 0, 0, 27000, 27000, 700000, 700000},
    {"AL", "Alabama Department of Revenue", "R009437216", "Alabama Department of Labor", "603184", 35000,
     35000, 27000, 27000, 800000, 800000},
    {"AK", "", "", "Alaska Department of Labor", "381726", 0, 0, 10000, 10000, 4970000, 5170000},
    {"AZ", "Arizona Department of Revenue", "94-3176582", "Arizona DES", "2163847", 20000, 20000, 20000,
     20000, 800000, 800000},
    {"IL", "Illinois Department of Revenue", "94-3176582", "Illinois Department of Employment Security",
     "4718362", 49500, 49500, 39500, 39500, 1359000, 1391600},
    {"NC", "NC Department of Revenue", "600471823", "NC Division of Employment Security", "7164382", 45000,
     42500, 10000, 10000, 3140000, 3260000},
    {"IA", "Iowa Department of Revenue", "943176582001", "Iowa Workforce Development", "418273", 57000, 38000,
     10000, 10000, 3820000, 3950000},
    {"MA", "Massachusetts Department of Revenue", "94-3176582", "Massachusetts DUA", "16483927", 50000, 50000,
     24200, 24200, 1500000, 1500000},
    {"MI", "Michigan Department of Treasury", "94-3176582", "Michigan UIA", "4817263", 42500, 42500, 27000,
     27000, 950000, 950000},
    {"CO", "Colorado Department of Revenue", "31748264", "Colorado CDLE", "824736", 42500, 44000, 17000,
     17000, 2380000, 2720000},
};

std::vector<ItemDef> payrollItems(const QString& ein) {
  std::vector<ItemDef> items;
  items.push_back(wageItem(QStringLiteral("Salary"), QStringLiteral("Yearly Salary")));
  items.push_back(wageItem(QStringLiteral("Hourly Rate"), QStringLiteral("Hourly Wage")));
  items.push_back(wageItem(QStringLiteral("Overtime Rate"), QStringLiteral("Hourly Wage")));
  items.push_back(wageItem(QStringLiteral("Bonus"), QStringLiteral("Bonus")));
  {
    ItemDef d;
    d.item.name = QStringLiteral("401(k) Employee");
    d.item.type = QStringLiteral("Deduction");
    d.item.tracking = QStringLiteral("401(k)");
    d.item.sheetTracking = QStringLiteral("401(k)");
    d.item.agency = QStringLiteral("Fidelity Investments");
    d.item.agencyId = QStringLiteral("FID-220718");
    d.item.liabilityAccount = kPayrollLiabilities;
    d.calc = Calc::Deduction401k;
    d.employeePaid = true;
    d.deposit = Deposit::Monthly;
    items.push_back(d);
  }
  {
    ItemDef d;
    d.item.name = QStringLiteral("Direct Deposit");
    d.item.type = QStringLiteral("Direct Deposit");
    d.item.tracking = QStringLiteral("None");
    d.item.sheetTracking = QStringLiteral("None");
    d.calc = Calc::DirectDeposit;
    items.push_back(d);
  }
  const TaxSpec federalTaxes[] = {
      {"Federal Withholding",
       "Federal Tax",
       "Federal",
       "Federal Withholding",
       Calc::FedWH,
       true,
       {},
       {},
       Deposit::SemiWeekly},
      {"Social Security Employee",
       "Federal Tax",
       "SS Tax",
       "Social Security Employee",
       Calc::SsEe,
       true,
       {kSsPpm, 16860000},
       {kSsPpm, 17610000},
       Deposit::SemiWeekly},
      {"Social Security Company",
       "Federal Tax",
       "Comp. SS Tax",
       "Social Security Company",
       Calc::SsEr,
       false,
       {kSsPpm, 16860000},
       {kSsPpm, 17610000},
       Deposit::SemiWeekly},
      {"Medicare Employee",
       "Federal Tax",
       "Medicare",
       "Medicare Employee",
       Calc::MedEe,
       true,
       {kMedicarePpm, 0},
       {kMedicarePpm, 0},
       Deposit::SemiWeekly},
      {"Medicare Company",
       "Federal Tax",
       "Comp. Medicare",
       "Medicare Company",
       Calc::MedEr,
       false,
       {kMedicarePpm, 0},
       {kMedicarePpm, 0},
       Deposit::SemiWeekly},
      {"Medicare Employee Addl Tax",
       "Federal Tax",
       "Medicare Addl Tax",
       "Medicare Additional Tax",
       Calc::MedAddl,
       true,
       {kAddlMedicarePpm, 0},
       {kAddlMedicarePpm, 0},
       Deposit::SemiWeekly},
      {"Federal Unemployment",
       "Federal Tax",
       "FUTA",
       "FUTA",
       Calc::Futa,
       false,
       {kFutaPpm, kFutaBase},
       {kFutaPpm, kFutaBase},
       Deposit::QuarterlyCarry},
  };
  for (const TaxSpec& s : federalTaxes) items.push_back(taxItem(s, QString(), kTreasury, ein));

  for (const StatePlan& p : kStates) {
    const QString st = QString::fromLatin1(p.code);
    const QString rev = QString::fromLatin1(p.revenueAgency);
    const QString revId = QString::fromLatin1(p.revenueId);
    const QString ui = QString::fromLatin1(p.ui_agency);
    const QString uiId = QString::fromLatin1(p.uiId);
    const QByteArray swh = QByteArray(p.code) + " - Withholding";
    const QByteArray sui = QByteArray(p.code) + " - Unemployment Company";
    if (p.swh2024 > 0) {
      items.push_back(taxItem({swh.constData(),
                               "State Tax",
                               "SWH",
                               "State Withholding",
                               Calc::StateFlat,
                               true,
                               {p.swh2024, 0},
                               {p.swh2025, 0},
                               Deposit::Monthly},
                              st, rev, revId));
    }
    if (st == u"CA") {
      items.push_back(taxItem({"CA - Disability Employee",
                               "State Tax",
                               "SDI",
                               "SDI Employee",
                               Calc::Percent,
                               true,
                               {11000, 0},
                               {12000, 0},
                               Deposit::Monthly},
                              st, rev, revId));
    } else if (st == u"NY") {
      items.push_back(taxItem({"NY - Disability Employee",
                               "State Tax",
                               "SDI",
                               "SDI Employee",
                               Calc::NySdi,
                               true,
                               {5000, 0},
                               {5000, 0},
                               Deposit::Monthly},
                              st, QStringLiteral("NYS Insurance Fund"), QStringLiteral("DBL-552917")));
      ItemDef nyc = taxItem({"NY - New York City Resident",
                             "Other Tax",
                             "Local Income Tax",
                             "Local Tax",
                             Calc::StateFlat,
                             true,
                             {35000, 0},
                             {35000, 0},
                             Deposit::Monthly},
                            st, rev, revId);
      nyc.item.locality = QStringLiteral("NY - City Resident");
      nyc.local = Local::NewYorkCity;
      items.push_back(nyc);
      ItemDef yonkers = taxItem({"NY - Yonkers Resident",
                                 "Other Tax",
                                 "Local Income Tax",
                                 "Local Tax",
                                 Calc::Yonkers,
                                 true,
                                 {167500, 0},
                                 {167500, 0},
                                 Deposit::Monthly},
                                st, rev, revId);
      yonkers.item.locality = QStringLiteral("NY - Yonkers City Resident");
      yonkers.local = Local::Yonkers;
      items.push_back(yonkers);
    } else if (st == u"NJ") {
      items.push_back(taxItem({"NJ - Unemployment Employee",
                               "State Tax",
                               "SUI",
                               "SUI Employee",
                               Calc::Percent,
                               true,
                               {4250, 4230000},
                               {4250, 4330000},
                               Deposit::Quarterly},
                              st, ui, uiId));
      items.push_back(taxItem({"NJ - Disability Employee",
                               "State Tax",
                               "SDI",
                               "SDI Employee",
                               Calc::Percent,
                               true,
                               {900, 16140000},
                               {2300, 16540000},
                               Deposit::Quarterly},
                              st, ui, uiId));
      items.push_back(taxItem({"NJ - Family Leave Insurance",
                               "State Tax",
                               "Other",
                               "Other",
                               Calc::Percent,
                               true,
                               {900, 16140000},
                               {3300, 16540000},
                               Deposit::Quarterly},
                              st, ui, uiId));
    } else if (st == u"PA") {
      items.push_back(taxItem({"PA - Unemployment Employee",
                               "State Tax",
                               "SUI",
                               "SUI Employee",
                               Calc::Percent,
                               true,
                               {700, 0},
                               {700, 0},
                               Deposit::Quarterly},
                              st, ui, uiId));
    } else if (st == u"AK") {
      items.push_back(taxItem({"AK - Unemployment Employee",
                               "State Tax",
                               "SUI",
                               "SUI Employee",
                               Calc::Percent,
                               true,
                               {5000, 4970000},
                               {5000, 5170000},
                               Deposit::Quarterly},
                              st, ui, uiId));
    }
    items.push_back(taxItem({sui.constData(),
                             "State Tax",
                             "Comp. SUI",
                             "SUI Company",
                             Calc::Percent,
                             false,
                             {p.sui2024, p.suiBase2024},
                             {p.sui2025, p.suiBase2025},
                             Deposit::Quarterly},
                            st, ui, uiId));
    if (st == u"CA") {
      ItemDef ett = taxItem({"CA - Employee Training Tax",
                             "State Tax",
                             "Other",
                             "Company Paid Other Tax",
                             Calc::Percent,
                             false,
                             {1000, 700000},
                             {1000, 700000},
                             Deposit::Quarterly},
                            st, ui, uiId);
      ett.item.locality = QStringLiteral("CA - Employment Training Tax");
      items.push_back(ett);
    }
  }
  return items;
}

// ---- Employees -------------------------------------------------------------------------------

struct Profile {
  Employee employee;
  QString state;
  bool salaried = true;
  Cents pay = 0;  // yearly salary, or the hourly rate
  int hours = 0;  // regular hours a period
  bool married = false;
  int k401Pct = 0;
  bool directDeposit = true;
  Local local = Local::None;
  Cents decemberBonus = 0;
  bool overtime = false;  // works some overtime
};

struct Person {
  const char* first;
  const char* middle;
  const char* last;
  const char* gender;
  const char* street;
  const char* street2;
  const char* city;
  const char* state;
  const char* zip;
  const char* phone;
  const char* birth;
  bool salaried;
  long long pay;  // dollars a year, or cents an hour
  bool married;
  int k401;
  bool dd;
  const char* hired;
  const char* released;
  const char* cls;
  Local local;
  long long bonus;
  bool overtime;
};

// The shipped company's people: every state the reports cover, hourly and salaried, hires and
// terminations in both years, and one executive above the social security wage base.
constexpr Person kPeople[] = {
    {"Daniel",
     "Robert",
     "Whitaker",
     "Male",
     "2711 Vallejo Street",
     "",
     "San Francisco",
     "CA",
     "94123",
     "(415) 555-0198",
     "1968-04-22",
     true,
     240000,
     true,
     6,
     true,
     "2015-03-02",
     "",
     "",
     Local::None,
     25000,
     false},
    {"Maria",
     "Elena",
     "Gonzalez",
     "Female",
     "418 Alice Street",
     "Apt 5",
     "Oakland",
     "CA",
     "94607",
     "(510) 555-0133",
     "1985-09-14",
     true,
     86000,
     false,
     5,
     true,
     "2019-06-17",
     "",
     "Administration",
     Local::None,
     0,
     false},
    {"Kevin",
     "",
     "Tran",
     "Male",
     "1290 Story Road",
     "",
     "San Jose",
     "CA",
     "95122",
     "(408) 555-0171",
     "1994-01-30",
     false,
     2850,
     false,
     0,
     true,
     "2021-09-07",
     "",
     "Warehouse",
     Local::None,
     0,
     true},
    {"Priya",
     "",
     "Natarajan",
     "Female",
     "39450 Fremont Boulevard",
     "",
     "Fremont",
     "CA",
     "94538",
     "(510) 555-0119",
     "1982-07-08",
     true,
     112000,
     true,
     8,
     true,
     "2018-01-08",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Luis", "Alberto", "Ramirez",        "Male",       "2120 K Street", "",          "Sacramento",
     "CA",   "95816",   "(916) 555-0157", "1979-11-03", false,           2200,        true,
     0,      false,     "2022-04-11",     "",           "Warehouse",     Local::None, 0,
     true},
    {"Jessica",
     "Lynn",
     "Park",
     "Female",
     "611 South Hope Street",
     "Unit 1204",
     "Los Angeles",
     "CA",
     "90017",
     "(213) 555-0164",
     "1996-03-19",
     false,
     3125,
     false,
     3,
     true,
     "2024-05-13",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Aaron",
     "Michael",
     "Brooks",
     "Male",
     "1544 Fifth Avenue",
     "",
     "San Diego",
     "CA",
     "92101",
     "(619) 555-0102",
     "1988-12-11",
     true,
     64000,
     false,
     0,
     true,
     "2020-02-03",
     "2024-08-16",
     "Sales",
     Local::None,
     0,
     false},
    {"Hannah",
     "",
     "Kim",
     "Female",
     "2340 Tulare Street",
     "",
     "Fresno",
     "CA",
     "93721",
     "(559) 555-0126",
     "2001-06-25",
     false,
     1975,
     false,
     0,
     true,
     "2025-03-03",
     "",
     "Warehouse",
     Local::None,
     0,
     false},
    {"Robert",
     "James",
     "O'Neill",
     "Male",
     "235 East 34th Street",
     "Apt 9C",
     "New York",
     "NY",
     "10016",
     "(212) 555-0185",
     "1975-02-27",
     true,
     128000,
     true,
     6,
     true,
     "2017-05-01",
     "",
     "Sales",
     Local::NewYorkCity,
     0,
     false},
    {"Samantha",
     "",
     "Cruz",
     "Female",
     "48 Ashburton Avenue",
     "",
     "Yonkers",
     "NY",
     "10701",
     "(914) 555-0148",
     "1992-10-05",
     false,
     2600,
     false,
     0,
     true,
     "2023-01-09",
     "",
     "Warehouse",
     Local::Yonkers,
     0,
     true},
    {"Michael",
     "",
     "Chen",
     "Male",
     "90 State Street",
     "",
     "Albany",
     "NY",
     "12207",
     "(518) 555-0111",
     "1987-05-16",
     true,
     72000,
     false,
     4,
     true,
     "2016-10-03",
     "",
     "Administration",
     Local::None,
     0,
     false},
    {"Olivia",
     "Grace",
     "Bennett",
     "Female",
     "17 Halsey Street",
     "",
     "Newark",
     "NJ",
     "07102",
     "(973) 555-0176",
     "1983-08-21",
     true,
     95000,
     true,
     5,
     true,
     "2019-11-04",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Jamal",
     "",
     "Washington",
     "Male",
     "30 Montgomery Street",
     "",
     "Jersey City",
     "NJ",
     "07302",
     "(201) 555-0139",
     "1990-04-02",
     false,
     2450,
     false,
     0,
     true,
     "2021-02-22",
     "2025-06-27",
     "Warehouse",
     Local::None,
     0,
     false},
    {"Emily",
     "Rose",
     "Kowalski",
     "Female",
     "600 Grant Street",
     "",
     "Pittsburgh",
     "PA",
     "15219",
     "(412) 555-0124",
     "1991-01-12",
     true,
     68500,
     false,
     4,
     true,
     "2020-07-06",
     "",
     "Administration",
     Local::None,
     0,
     false},
    {"Thomas",
     "",
     "Reilly",
     "Male",
     "1701 Walnut Street",
     "",
     "Philadelphia",
     "PA",
     "19103",
     "(215) 555-0190",
     "1977-09-29",
     false,
     2375,
     true,
     0,
     false,
     "2018-03-19",
     "",
     "Warehouse",
     Local::None,
     0,
     true},
    {"Carlos",
     "",
     "Mendoza",
     "Male",
     "910 Louisiana Street",
     "",
     "Houston",
     "TX",
     "77002",
     "(713) 555-0108",
     "1984-06-07",
     true,
     79000,
     true,
     5,
     true,
     "2017-08-14",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Ashley",
     "Nicole",
     "Turner",
     "Female",
     "500 West 2nd Street",
     "",
     "Austin",
     "TX",
     "78701",
     "(512) 555-0162",
     "1998-02-14",
     false,
     2050,
     false,
     0,
     true,
     "2022-10-03",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Brian",
     "Patrick",
     "Sullivan",
     "Male",
     "801 Brickell Avenue",
     "Suite 900",
     "Miami",
     "FL",
     "33131",
     "(305) 555-0145",
     "1980-11-23",
     true,
     91000,
     true,
     6,
     true,
     "2016-04-11",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Gabriela",
     "",
     "Santos",
     "Female",
     "401 East Jackson Street",
     "",
     "Tampa",
     "FL",
     "33602",
     "(813) 555-0117",
     "1999-07-30",
     false,
     1875,
     false,
     0,
     true,
     "2024-09-09",
     "",
     "Warehouse",
     Local::None,
     0,
     false},
    {"William",
     "Earl",
     "Davis",
     "Male",
     "2100 First Avenue North",
     "",
     "Birmingham",
     "AL",
     "35203",
     "(205) 555-0153",
     "1972-03-08",
     false,
     2100,
     true,
     0,
     false,
     "2019-05-20",
     "",
     "Warehouse",
     Local::None,
     0,
     true},
    {"Nora",
     "",
     "Lindqvist",
     "Female",
     "701 West 8th Avenue",
     "",
     "Anchorage",
     "AK",
     "99501",
     "(907) 555-0129",
     "1986-12-01",
     true,
     76000,
     false,
     4,
     true,
     "2021-06-01",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Marcus",
     "",
     "Johnson",
     "Male",
     "2 North Central Avenue",
     "",
     "Phoenix",
     "AZ",
     "85004",
     "(602) 555-0181",
     "1981-05-10",
     true,
     83000,
     true,
     5,
     true,
     "2018-09-24",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Rachel",
     "Ann Marie",
     "Goldberg",
     "Female",
     "233 South Wacker Drive",
     "Floor 41",
     "Chicago",
     "IL",
     "60606",
     "(312) 555-0166",
     "1978-10-18",
     true,
     104000,
     false,
     7,
     true,
     "2017-01-30",
     "",
     "Administration",
     Local::None,
     0,
     false},
    {"Tyrone",
     "",
     "Jackson",
     "Male",
     "1 Old State Capitol Plaza",
     "",
     "Springfield",
     "IL",
     "62701",
     "(217) 555-0140",
     "1995-08-26",
     false,
     2525,
     false,
     0,
     true,
     "2023-03-13",
     "",
     "Warehouse",
     Local::None,
     0,
     false},
    {"Megan",
     "Elizabeth",
     "Harris",
     "Female",
     "101 North Tryon Street",
     "",
     "Charlotte",
     "NC",
     "28246",
     "(704) 555-0197",
     "1993-04-04",
     true,
     69000,
     false,
     3,
     true,
     "2020-10-12",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Dale",
     "",
     "Peterson",
     "Male",
     "400 Locust Street",
     "",
     "Des Moines",
     "IA",
     "50309",
     "(515) 555-0114",
     "1970-01-17",
     false,
     2250,
     true,
     0,
     true,
     "2019-08-05",
     "",
     "Warehouse",
     Local::None,
     0,
     true},
    {"Katherine",
     "Anne",
     "Murphy",
     "Female",
     "100 Federal Street",
     "",
     "Boston",
     "MA",
     "02110",
     "(617) 555-0172",
     "1976-06-29",
     true,
     118000,
     true,
     6,
     true,
     "2016-02-15",
     "",
     "Administration",
     Local::None,
     0,
     false},
    {"Patrick",
     "",
     "Doyle",
     "Male",
     "455 Main Street",
     "",
     "Worcester",
     "MA",
     "01608",
     "(508) 555-0135",
     "1997-11-09",
     false,
     2700,
     false,
     0,
     true,
     "2024-02-05",
     "",
     "Warehouse",
     Local::None,
     0,
     false},
    {"Stephanie",
     "",
     "Wojcik",
     "Female",
     "1 Woodward Avenue",
     "",
     "Detroit",
     "MI",
     "48226",
     "(313) 555-0158",
     "1989-03-15",
     true,
     71000,
     false,
     4,
     true,
     "2021-11-15",
     "",
     "Sales",
     Local::None,
     0,
     false},
    {"Jordan",
     "Alexander",
     "Reyes",
     "Male",
     "1700 Lincoln Street",
     "",
     "Denver",
     "CO",
     "80203",
     "(303) 555-0121",
     "1990-09-02",
     true,
     88000,
     false,
     5,
     true,
     "2019-04-01",
     "",
     "Sales",
     Local::None,
     0,
     false},
};

QString ssnFor(Random& rng) {
  // Area numbers 100-665, never 000, 666 or 900-999.
  const int area = 100 + rng.below(566);
  const int group = 1 + rng.below(99);
  const int serial = 1 + rng.below(9999);
  return QStringLiteral("%1-%2-%3")
      .arg(area, 3, 10, QLatin1Char('0'))
      .arg(group, 2, 10, QLatin1Char('0'))
      .arg(serial, 4, 10, QLatin1Char('0'));
}

Profile profileOf(const Person& p, Random& rng) {
  Profile pr;
  Employee& e = pr.employee;
  e.firstName = QString::fromLatin1(p.first);
  e.middleName = QString::fromLatin1(p.middle);
  e.lastName = QString::fromLatin1(p.last);
  e.name = e.firstName + u' ' + e.lastName;
  e.gender = QString::fromLatin1(p.gender);
  e.phone = QString::fromLatin1(p.phone);
  e.payrollClass = QString::fromLatin1(p.cls);
  e.address.addr1 = QString::fromLatin1(p.street);
  e.address.addr2 = QString::fromLatin1(p.street2);
  e.address.city = QString::fromLatin1(p.city);
  e.address.state = QString::fromLatin1(p.state);
  e.address.postalCode = QString::fromLatin1(p.zip);
  e.birthDate = QDate::fromString(QString::fromLatin1(p.birth), Qt::ISODate);
  e.hiredDate = QDate::fromString(QString::fromLatin1(p.hired), Qt::ISODate);
  e.releasedDate = QDate::fromString(QString::fromLatin1(p.released), Qt::ISODate);
  e.active = !e.releasedDate.isValid();
  e.ssn = ssnFor(rng);
  pr.state = e.address.state;
  pr.salaried = p.salaried;
  pr.pay = p.salaried ? dollars(p.pay) : p.pay;
  pr.hours = p.salaried ? 0 : 80;
  pr.married = p.married;
  pr.k401Pct = p.k401;
  pr.directDeposit = p.dd;
  pr.local = p.local;
  pr.decemberBonus = dollars(p.bonus);
  pr.overtime = p.overtime;
  return pr;
}

// ---- The payroll engine ----------------------------------------------------------------------

struct Pending {
  Transaction txn;
  std::vector<TxnLine> lines;
  int order = 0;  // keeps a day's transactions in the order they were made
};

struct Liability {
  int item;
  QDate date;
  Cents amount;  // positive: owed to the agency
};

class Builder {
 public:
  Builder(Company& company, std::vector<ItemDef> items, std::uint64_t seed)
      : c_(company), defs_(std::move(items)), rng_(seed) {
    for (const ItemDef& d : defs_) c_.items.push_back(d.item);
    for (std::size_t i = 0; i < defs_.size(); ++i) index_[defs_[i].item.name] = static_cast<int>(i);
  }

  Random& rng() { return rng_; }
  int item(const QString& name) const { return index_.at(name); }

  int addVendor(Vendor v) {
    c_.vendors.push_back(std::move(v));
    return static_cast<int>(c_.vendors.size()) - 1;
  }
  int vendorIndex(const QString& name) const {
    for (std::size_t i = 0; i < c_.vendors.size(); ++i) {
      if (c_.vendors[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  void addAgencies() {
    std::vector<QString> names;
    for (const ItemDef& d : defs_) {
      if (!d.item.agency.isEmpty() && std::find(names.begin(), names.end(), d.item.agency) == names.end()) {
        names.push_back(d.item.agency);
      }
    }
    for (const QString& n : names) {
      Vendor v;
      v.name = n;
      v.companyName = n;
      v.taxAgency = true;
      addVendor(v);
    }
  }

  void addProfile(Profile p) {
    // Drawn at random, a number can come twice in a large company; the agencies would take two
    // people for one, so a repeated number is drawn again.
    while (!ssns_.insert(p.employee.ssn).second) p.employee.ssn = ssnFor(rng_);
    c_.employees.push_back(p.employee);
    profiles_.push_back(std::move(p));
  }

  // Pays every employee employed on each pay date.
  void runPayroll(const std::vector<QDate>& payDates, int periodsPerYear) {
    std::vector<std::map<int, Cents>> ytd(
        profiles_.size());  // per employee: item -> wage base used this year
    std::vector<Cents> ytdGross(profiles_.size(), 0);
    int year = 0;
    int period = 0;
    for (const QDate& payDate : payDates) {
      if (payDate.year() != year) {
        year = payDate.year();
        for (auto& m : ytd) m.clear();
        std::fill(ytdGross.begin(), ytdGross.end(), 0);
      }
      ++period;
      const bool lastOfYear = payDate.addDays(366 / periodsPerYear + 1).year() != year;
      for (std::size_t e = 0; e < profiles_.size(); ++e) {
        const Profile& p = profiles_[e];
        const Employee& emp = p.employee;
        if (emp.hiredDate.isValid() && payDate < emp.hiredDate.addDays(7)) continue;
        if (emp.releasedDate.isValid() && payDate > emp.releasedDate) continue;
        paycheck(static_cast<int>(e), p, payDate, periodsPerYear, period, lastOfYear, ytd[e], ytdGross[e]);
      }
    }
  }

  void addLiabilityAdjustment(const QDate& date, const QString& employee, const QString& memo,
                              const std::vector<std::pair<QString, Cents>>& lines) {
    Pending p;
    p.txn.kind = TxnKind::LiabilityAdjustment;
    p.txn.date = date;
    p.txn.paidThrough = date;
    p.txn.employee = employee.isEmpty() ? -1 : employeeIndex(employee);
    p.txn.memo = memo;
    for (const auto& [itemName, amount] : lines) {
      TxnLine l;
      l.item = item(itemName);
      l.flags = TxnLine::kHasWages;
      l.amount = money(-amount);
      p.lines.push_back(l);
      liabilities_.push_back({l.item, date, amount});
    }
    push(std::move(p));
  }

  void addCheck(const QDate& date, const QString& vendor, const QString& account, Cents amount,
                const QString& memo) {
    Pending p;
    p.txn.kind = TxnKind::Check;
    p.txn.date = date;
    p.txn.vendor = vendorIndex(vendor);
    p.txn.account = account;
    p.txn.amount = money(amount);
    p.txn.memo = memo;
    push(std::move(p));
  }

  // Liability checks paying everything owed, by each item's deposit schedule.
  void payLiabilities() {
    struct Key {
      QString agency;
      Deposit deposit;
      QDate period;  // the last day the payment covers
      bool operator<(const Key& o) const {
        if (agency != o.agency) return agency < o.agency;
        if (deposit != o.deposit) return deposit < o.deposit;
        return period < o.period;
      }
    };
    std::map<Key, std::map<int, Cents>> due;
    for (const Liability& l : liabilities_) {
      const ItemDef& d = defs_[static_cast<std::size_t>(l.item)];
      QDate through;
      switch (d.deposit) {
        case Deposit::None:
          continue;
        case Deposit::SemiWeekly:
          through = l.date;
          break;
        case Deposit::Monthly:
          through = QDate(l.date.year(), l.date.month(), 1).addMonths(1).addDays(-1);
          break;
        case Deposit::Quarterly:
        case Deposit::QuarterlyCarry: {
          const int q = (l.date.month() - 1) / 3;
          through = QDate(l.date.year(), q * 3 + 1, 1).addMonths(3).addDays(-1);
          break;
        }
      }
      due[{d.item.agency, d.deposit, through}][l.item] += l.amount;
    }
    std::map<int, Cents> carried;  // FUTA under $500 waits for the next quarter
    for (const auto& [key, items] : due) {
      QDate payDate;
      switch (key.deposit) {
        case Deposit::SemiWeekly:
          payDate = key.period.addDays(5);
          break;
        case Deposit::Monthly:
          payDate = key.period.addDays(15);
          break;
        default:
          payDate = key.period.addDays(1).addMonths(1).addDays(-1);
          break;
      }
      std::map<int, Cents> pay = items;
      if (key.deposit == Deposit::QuarterlyCarry) {
        Cents total = 0;
        for (auto& [i, a] : pay) {
          a += carried[i];
          total += a;
        }
        if (total <= 50000 && key.period.month() != 12) {
          carried = pay;
          continue;
        }
        carried.clear();
      }
      Pending p;
      p.txn.kind = TxnKind::LiabilityCheck;
      p.txn.date = weekdayOnOrBefore(payDate);
      p.txn.paidThrough = key.period;
      p.txn.vendor = vendorIndex(key.agency);
      p.txn.refNumber = QStringLiteral("EFT");
      Cents total = 0;
      for (const auto& [i, a] : pay) {
        if (a == 0) continue;
        TxnLine l;
        l.item = i;
        l.amount = money(a);
        p.lines.push_back(l);
        total += a;
      }
      if (p.lines.empty()) continue;
      p.txn.amount = money(total);
      push(std::move(p));
    }
  }

  // Numbers the transactions in date order and hands them to the company.
  void finish() {
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
      if (a.txn.date != b.txn.date) return a.txn.date < b.txn.date;
      return a.order < b.order;
    });
    int number = 1001;
    int checkNumber = 3001;
    for (Pending& p : pending_) {
      p.txn.number = number++;
      if (p.txn.kind == TxnKind::Check) p.txn.refNumber = QString::number(checkNumber++);
      c_.addTransaction(std::move(p.txn), p.lines);
    }
    pending_.clear();
    c_.finish();
  }

 private:
  int employeeIndex(const QString& name) const {
    for (std::size_t i = 0; i < c_.employees.size(); ++i) {
      if (c_.employees[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  void push(Pending p) {
    p.order = order_++;
    pending_.push_back(std::move(p));
  }

  bool applies(const ItemDef& d, const Profile& p) const {
    if (!d.item.state.isEmpty() && d.item.state != p.state) return false;
    if (d.local != Local::None && d.local != p.local) return false;
    return true;
  }

  void paycheck(int employee, const Profile& p, const QDate& payDate, int periodsPerYear, int period,
                bool lastOfYear, std::map<int, Cents>& ytd, Cents& ytdGross) {
    Pending pc;
    pc.txn.kind = TxnKind::Paycheck;
    pc.txn.date = payDate;
    pc.txn.employee = employee;
    auto& lines = pc.lines;
    auto add = [&](int itemIndex, Cents amount, std::optional<std::pair<Cents, Cents>> wages,
                   std::optional<Currency> rate) {
      TxnLine l;
      l.item = itemIndex;
      l.amount = money(amount);
      if (wages) {
        l.flags |= TxnLine::kHasWages;
        l.subject = money(wages->first);
        l.base = money(wages->second);
      }
      if (rate) {
        l.flags |= TxnLine::kHasRate;
        l.rate = *rate;
      }
      lines.push_back(l);
    };

    // Wages.
    Cents gross = 0;
    if (p.salaried) {
      const Cents pay = (p.pay + periodsPerYear / 2) / periodsPerYear;
      add(item(QStringLiteral("Salary")), pay, std::nullopt, std::nullopt);
      gross += pay;
    } else {
      const Cents pay = p.pay * p.hours;
      add(item(QStringLiteral("Hourly Rate")), pay, std::nullopt, money(p.pay));
      gross += pay;
      if (p.overtime && period % 3 == 0) {
        const Cents otRate = p.pay * 3 / 2;
        const Cents ot = otRate * (4 + period % 5);
        add(item(QStringLiteral("Overtime Rate")), ot, std::nullopt, money(otRate));
        gross += ot;
      }
    }
    if (lastOfYear && p.decemberBonus > 0) {
      add(item(QStringLiteral("Bonus")), p.decemberBonus, std::nullopt, std::nullopt);
      gross += p.decemberBonus;
    }

    const int year = payDate.year();
    const Cents k401 = roundPpm(gross, p.k401Pct * 10000);
    const Cents incomeWages = gross - k401;
    Cents withheld = 0;
    Cents stateWithholding = 0;  // New York's, for the Yonkers surcharge
    if (k401 > 0) {
      const int i = item(QStringLiteral("401(k) Employee"));
      add(i, -k401, std::nullopt, std::nullopt);
      withheld += k401;
      liabilities_.push_back({i, payDate, k401});
    }

    for (std::size_t i = 0; i < defs_.size(); ++i) {
      const ItemDef& d = defs_[i];
      if (!applies(d, p)) continue;
      const YearRate& r = d.rate(year);
      Cents subject = gross;
      Cents base = gross;
      Cents amount = 0;
      std::optional<Currency> rate;
      if (r.ppm > 0) rate = d.employeePaid ? -percent(r.ppm) : percent(r.ppm);
      auto capped = [&](Cents limit) {
        Cents& used = ytd[static_cast<int>(i)];
        const Cents room = std::max<Cents>(0, limit - used);
        const Cents b = std::min(gross, room);
        used += b;
        return b;
      };
      switch (d.calc) {
        case Calc::Wage:
        case Calc::Deduction401k:
        case Calc::DirectDeposit:
          continue;
        case Calc::FedWH:
          subject = base = incomeWages;
          amount = federalWithholding(incomeWages, periodsPerYear, p.married, year);
          break;
        case Calc::SsEe:
        case Calc::SsEr:
          base = capped(federal(year).ssBase);
          amount = roundPpm(base, kSsPpm);
          break;
        case Calc::MedEe:
        case Calc::MedEr:
          amount = roundPpm(base, kMedicarePpm);
          break;
        case Calc::MedAddl:
          base = std::max<Cents>(0, ytdGross + gross - kAddlMedicareThreshold) -
                 std::max<Cents>(0, ytdGross - kAddlMedicareThreshold);
          if (base == 0) continue;  // the line appears once wages pass the threshold
          amount = roundPpm(base, kAddlMedicarePpm);
          break;
        case Calc::Futa:
          base = capped(kFutaBase);
          amount = roundPpm(base, kFutaPpm);
          break;
        case Calc::StateFlat:
          // Pennsylvania taxes 401(k) deferrals; the other states follow the federal wages.
          subject = base = p.state == u"PA" ? gross : incomeWages;
          amount = roundPpm(subject, r.ppm);
          rate.reset();
          if (p.state == u"NY" && d.local == Local::None) stateWithholding = amount;
          break;
        case Calc::Yonkers:
          amount = roundPpm(stateWithholding, r.ppm);
          rate.reset();
          break;
        case Calc::NySdi: {
          const Cents weeklyCap = 60;  // $0.60 a week
          amount = std::min(roundPpm(gross, r.ppm), weeklyCap * 52 / periodsPerYear);
          break;
        }
        case Calc::Percent:
          if (r.limit > 0) base = capped(r.limit);
          amount = roundPpm(base, r.ppm);
          break;
      }
      add(static_cast<int>(i), -amount, std::make_pair(subject, base), rate);
      if (d.employeePaid) withheld += amount;
      liabilities_.push_back({static_cast<int>(i), payDate, amount});
    }
    ytdGross += gross;

    const Cents net = gross - withheld;
    pc.txn.amount = money(net);
    if (p.directDeposit) {
      add(item(QStringLiteral("Direct Deposit")), -net, std::nullopt, std::nullopt);
      pc.txn.refNumber = QStringLiteral("DD%1").arg(nextDeposit_++);
    } else {
      pc.txn.refNumber = QString::number(nextPaycheck_++);
    }
    push(std::move(pc));
  }

  Company& c_;
  std::vector<ItemDef> defs_;
  std::map<QString, int> index_;
  std::vector<Profile> profiles_;
  std::set<QString> ssns_;
  std::vector<Pending> pending_;
  std::vector<Liability> liabilities_;
  Random rng_;
  int order_ = 0;
  int nextPaycheck_ = 5001;
  int nextDeposit_ = 10001;
};

std::vector<QDate> payDates(QDate first, int stepDays, int untilYear) {
  std::vector<QDate> dates;
  for (QDate d = first; d.year() <= untilYear; d = d.addDays(stepDays)) dates.push_back(d);
  return dates;
}

void addAccounts(Company& c) {
  c.accounts = {
      {QStringLiteral("Checking"), AccountType::Bank, false},
      {kPayrollLiabilities, AccountType::Liability, false},
      {kPayrollExpenses, AccountType::Expense, false},
      {QStringLiteral("Contract Labor"), AccountType::Expense, true},
      {QStringLiteral("Office Supplies"), AccountType::Expense, false},
      {QStringLiteral("Utilities"), AccountType::Expense, false},
  };
}

void setCompanyInfo(Company& c) {
  CompanyInfo& i = c.info;
  i.name = QStringLiteral("Harbor & Pine Outfitters");
  i.legalName = QStringLiteral("Harbor & Pine Outfitters, Inc.");
  i.phone = QStringLiteral("(415) 555-0142");
  i.email = QStringLiteral("payroll@harborandpine.example");
  i.ein = QStringLiteral("94-3176582");
  i.address = {QStringLiteral("1450 Mission Street"), QStringLiteral("Suite 300"), QString(),
               QStringLiteral("San Francisco"),       QStringLiteral("CA"),        QStringLiteral("94103")};
  i.legalAddress = i.address;
}

Vendor vendor(const char* name, const char* company, const char* first, const char* middle, const char* last,
              const char* taxId, PostalAddress address, bool for1099) {
  Vendor v;
  v.name = QString::fromLatin1(name);
  v.companyName = QString::fromLatin1(company);
  v.firstName = QString::fromLatin1(first);
  v.middleName = QString::fromLatin1(middle);
  v.lastName = QString::fromLatin1(last);
  v.taxId = QString::fromLatin1(taxId);
  v.address = std::move(address);
  v.eligibleFor1099 = for1099;
  return v;
}

PostalAddress address(const char* a1, const char* a2, const char* a3, const char* city, const char* state,
                      const char* zip) {
  return {QString::fromLatin1(a1),   QString::fromLatin1(a2),    QString::fromLatin1(a3),
          QString::fromLatin1(city), QString::fromLatin1(state), QString::fromLatin1(zip)};
}

void addVendorsAndChecks(Builder& b) {
  b.addVendor(vendor(
      "Rivera Design Studio", "Rivera Design Studio LLC", "", "", "", "82-4471905",
      address("Rivera Design Studio LLC", "3120 Sunset Boulevard", "", "Los Angeles", "CA", "90026"), true));
  b.addVendor(vendor("Tom Okafor", "", "Tom", "", "Okafor", "512-84-3377",
                     address("1822 Shattuck Avenue", "", "", "Berkeley", "CA", "94709"), true));
  b.addVendor(vendor(
      "Bay Area Janitorial & Supply", "Bay Area Janitorial & Supply", "", "", "", "94-2873310",
      address("Bay Area Janitorial & Supply", "77 South B Street", "", "San Mateo", "CA", "94401"), true));
  b.addVendor(vendor("Lin Nguyen", "", "Lin", "Thi", "Nguyen", "604-21-7788",
                     address("2901 International Boulevard", "", "", "Oakland", "CA", "94601"), true));
  b.addVendor(vendor("Grace Holloway Consulting", "Grace Holloway Consulting", "Grace", "", "Holloway",
                     "33-1948260",
                     address("Grace Holloway Consulting", "Attn: Grace Holloway", "88 Vine Street Apt 4",
                             "Santa Rosa", "CA", "95404"),
                     true));
  b.addVendor(vendor("Pacific Gas & Electric", "Pacific Gas and Electric Company", "", "", "", "",
                     address("PO Box 997300", "", "", "Sacramento", "CA", "95899"), false));
  b.addVendor(vendor("Coastal Office Supply", "Coastal Office Supply Co.", "", "", "", "",
                     address("455 Bryant Street", "", "", "San Francisco", "CA", "94107"), false));

  const QString contract = QStringLiteral("Contract Labor");
  const QString office = QStringLiteral("Office Supplies");
  const QString utilities = QStringLiteral("Utilities");
  for (int year : {2024, 2025}) {
    for (int m = 1; m <= 12; ++m) {
      b.addCheck(weekdayOnOrAfter(QDate(year, m, 20)), QStringLiteral("Rivera Design Studio"), contract,
                 dollars(850), QStringLiteral("Catalog and web design"));
      b.addCheck(weekdayOnOrAfter(QDate(year, m, 8)), QStringLiteral("Pacific Gas & Electric"), utilities,
                 dollars(420) + 1375 * ((m * 7 + year) % 13), QString());
      if (m % 2 == 1) {
        b.addCheck(weekdayOnOrAfter(QDate(year, m, 12)), QStringLiteral("Coastal Office Supply"), office,
                   dollars(180) + 2250 * (m % 5), QString());
      }
    }
    b.addCheck(weekdayOnOrAfter(QDate(year, 1, 19)), QStringLiteral("Bay Area Janitorial & Supply"), contract,
               dollars(700), QStringLiteral("Annual deep cleaning"));
    b.addCheck(weekdayOnOrAfter(QDate(year, 3, 6)), QStringLiteral("Rivera Design Studio"), office,
               dollars(120), QStringLiteral("Printing supplies"));
  }
  b.addCheck(QDate(2024, 6, 14), QStringLiteral("Tom Okafor"), contract, dollars(400),
             QStringLiteral("Shelving"));
  b.addCheck(QDate(2025, 2, 14), QStringLiteral("Tom Okafor"), contract, dollars(300),
             QStringLiteral("Shelving"));
  b.addCheck(QDate(2025, 5, 16), QStringLiteral("Tom Okafor"), contract, dollars(200),
             QStringLiteral("Repairs"));
  b.addCheck(QDate(2025, 8, 15), QStringLiteral("Tom Okafor"), contract, dollars(200),
             QStringLiteral("Repairs"));
  b.addCheck(QDate(2025, 11, 14), QStringLiteral("Tom Okafor"), contract, dollars(450),
             QStringLiteral("Displays"));
  b.addCheck(QDate(2025, 7, 18), QStringLiteral("Bay Area Janitorial & Supply"), contract, dollars(150),
             QStringLiteral("Window cleaning"));
  b.addCheck(QDate(2025, 4, 25), QStringLiteral("Lin Nguyen"), contract, dollars(300),
             QStringLiteral("Translation"));
  for (int m : {3, 6, 9, 12}) {
    b.addCheck(weekdayOnOrAfter(QDate(2025, m, 27)), QStringLiteral("Grace Holloway Consulting"), contract,
               dollars(1200), QStringLiteral("Payroll process review"));
  }
}

// ---- The large company -----------------------------------------------------------------------

constexpr const char* kFirst[] = {
    "James",   "Mary",      "John",    "Patricia", "Robert",      "Jennifer", "Michael", "Linda",
    "David",   "Elizabeth", "William", "Barbara",  "Richard",     "Susan",    "Joseph",  "Jessica",
    "Thomas",  "Sarah",     "Charles", "Karen",    "Christopher", "Lisa",     "Daniel",  "Nancy",
    "Matthew", "Betty",     "Anthony", "Sandra",   "Mark",        "Margaret", "Donald",  "Ashley",
    "Steven",  "Kimberly",  "Andrew",  "Emily",    "Paul",        "Donna",    "Joshua",  "Michelle"};
constexpr const char* kLast[] = {
    "Smith",     "Johnson",  "Williams",  "Brown",   "Jones",    "Garcia",   "Miller",   "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez",   "Gonzalez", "Wilson",   "Anderson", "Thomas",
    "Taylor",    "Moore",    "Jackson",   "Martin",  "Lee",      "Perez",    "Thompson", "White",
    "Harris",    "Sanchez",  "Clark",     "Ramirez", "Lewis",    "Robinson", "Walker",   "Young",
    "Allen",     "King",     "Wright",    "Scott",   "Torres",   "Nguyen",   "Hill",     "Flores"};
constexpr const char* kStreets[] = {"Main Street",    "Oak Avenue",    "Maple Drive", "Cedar Lane",
                                    "Park Boulevard", "Lakeview Road", "Elm Street",  "Washington Avenue"};
struct City {
  const char* state;
  const char* city;
  const char* zip;
};
constexpr City kCities[] = {
    {"CA", "Los Angeles", "90012"},  {"NY", "New York", "10001"},     {"NJ", "Newark", "07102"},
    {"PA", "Philadelphia", "19103"}, {"TX", "Houston", "77002"},      {"FL", "Orlando", "32801"},
    {"AL", "Montgomery", "36104"},   {"AK", "Juneau", "99801"},       {"AZ", "Tucson", "85701"},
    {"IL", "Chicago", "60601"},      {"NC", "Raleigh", "27601"},      {"IA", "Cedar Rapids", "52401"},
    {"MA", "Springfield", "01103"},  {"MI", "Grand Rapids", "49503"}, {"CO", "Boulder", "80302"}};
// Employees per state out of 40: large states get more.
constexpr int kStateWeights[] = {8, 5, 3, 3, 5, 4, 1, 1, 1, 3, 1, 1, 2, 1, 1};

Profile largeProfile(int i, int year, Random& rng) {
  Profile p;
  Employee& e = p.employee;
  e.firstName = QString::fromLatin1(kFirst[i % 40]);
  e.lastName = QString::fromLatin1(kLast[(i / 40) % 40]);
  e.middleName = QString(QChar(u'A' + (i / 1600) % 26));
  e.name = e.firstName + u' ' + e.middleName + QStringLiteral(". ") + e.lastName;
  e.gender = i % 2 ? QStringLiteral("Female") : QStringLiteral("Male");
  int slot = rng.below(40);
  std::size_t s = 0;
  while (slot >= kStateWeights[s]) slot -= kStateWeights[s++];
  const City& city = kCities[s];
  e.address.addr1 =
      QStringLiteral("%1 %2").arg(100 + rng.below(9800)).arg(QString::fromLatin1(kStreets[i % 8]));
  e.address.city = QString::fromLatin1(city.city);
  e.address.state = QString::fromLatin1(city.state);
  e.address.postalCode = QString::fromLatin1(city.zip);
  e.ssn = ssnFor(rng);
  e.birthDate = QDate(1960 + rng.below(45), 1 + rng.below(12), 1 + rng.below(28));
  e.payrollClass = i % 3 == 0   ? QStringLiteral("Administration")
                   : i % 3 == 1 ? QStringLiteral("Sales")
                                : QStringLiteral("Warehouse");
  e.hiredDate = QDate(year - 1 - rng.below(10), 1 + rng.below(12), 1 + rng.below(28));
  if (i % 20 == 7) e.hiredDate = QDate(year, 1 + rng.below(11), 1 + rng.below(28));
  if (i % 20 == 11) {
    e.releasedDate = QDate(year, 2 + rng.below(10), 1 + rng.below(28));
    e.active = false;
  }
  p.state = e.address.state;
  p.salaried = i % 3 != 2;
  if (i % 250 == 0) {
    p.pay = dollars(220000 + 1000 * rng.below(60));
  } else if (p.salaried) {
    p.pay = dollars(40000 + 500 * rng.below(280));
  } else {
    p.pay = 1500 + 25 * rng.below(120);
    p.hours = 40;
    p.overtime = i % 4 == 0;
  }
  p.married = rng.below(2) == 1;
  p.k401Pct = std::array{0, 0, 3, 4, 5, 6}[static_cast<std::size_t>(rng.below(6))];
  p.directDeposit = rng.below(10) != 0;
  if (p.state == u"NY") p.local = i % 5 < 2 ? Local::NewYorkCity : i % 5 == 2 ? Local::Yonkers : Local::None;
  return p;
}

}  // namespace

Company makeSampleCompany() {
  Company c;
  setCompanyInfo(c);
  addAccounts(c);
  Builder b(c, payrollItems(c.info.ein), 0x51a7e5c0ffee1234ull);
  b.addAgencies();
  for (const Person& p : kPeople) b.addProfile(profileOf(p, b.rng()));
  b.runPayroll(payDates(QDate(2024, 1, 12), 14, 2025), 26);
  b.addLiabilityAdjustment(QDate(2024, 6, 28), QStringLiteral("Kevin Tran"),
                           QStringLiteral("SUI rate correction"),
                           {{QStringLiteral("CA - Unemployment Company"), 1240}});
  b.addLiabilityAdjustment(
      QDate(2025, 3, 31), QStringLiteral("Daniel Whitaker"), QStringLiteral("Rounding"),
      {{QStringLiteral("Social Security Company"), 1}, {QStringLiteral("Medicare Company"), 1}});
  b.addLiabilityAdjustment(QDate(2025, 9, 30), QStringLiteral("Olivia Bennett"),
                           QStringLiteral("Unemployment adjustment"),
                           {{QStringLiteral("NJ - Unemployment Company"), 875}});
  addVendorsAndChecks(b);
  b.payLiabilities();
  b.finish();
  return c;
}

namespace {

// The large company's employees, then (withPayroll) its year of weekly payroll and the liability
// checks paying it.
Company largeCompany(int employees, int year, bool withPayroll) {
  Company c;
  setCompanyInfo(c);
  c.info.name = QStringLiteral("Harbor & Pine Outfitters (large)");
  c.info.legalName = QStringLiteral("Harbor & Pine Outfitters Holdings, Inc.");
  addAccounts(c);
  Builder b(c, payrollItems(c.info.ein), 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(employees));
  b.addAgencies();
  for (int i = 0; i < employees; ++i) b.addProfile(largeProfile(i, year, b.rng()));
  if (!withPayroll) return c;
  QDate firstFriday(year, 1, 1);
  while (firstFriday.dayOfWeek() != 5) firstFriday = firstFriday.addDays(1);
  b.runPayroll(payDates(firstFriday, 7, year), 52);
  b.payLiabilities();
  b.finish();
  return c;
}

}  // namespace

Company makeLargeCompany(int employees, int year) { return largeCompany(employees, year, true); }

std::vector<platform::qbsdk::Employee> largeCompanyEmployees(int employees, int year) {
  return largeCompany(employees, year, false).employees;
}

Company editedCompany(const Company& from,
                      const std::function<void(Company&, Transaction&, std::vector<TxnLine>&)>& edit) {
  Company to;
  to.info = from.info;
  to.accounts = from.accounts;
  to.items = from.items;
  to.employees = from.employees;
  to.vendors = from.vendors;
  for (Transaction t : from.transactions()) {
    std::vector<TxnLine> lines(from.linesOf(t).begin(), from.linesOf(t).end());
    edit(to, t, lines);
    to.addTransaction(t, lines);
  }
  to.finish();
  return to;
}

Company withUnemploymentMoved(const Company& from, const QString& state, int employee) {
  const QString itemName = state + QStringLiteral(" - Unemployment Company");
  int target = from.itemIndex(itemName);
  return editedCompany(from, [&](Company& to, Transaction& t, std::vector<TxnLine>& lines) {
    if (employee >= 0 && t.employee != employee) return;
    for (TxnLine& line : lines) {
      if (line.item < 0) continue;
      const PayrollItem& item = from.items[std::size_t(line.item)];
      if (item.state.isEmpty() || (item.tracking != u"SUI" && item.tracking != u"Comp. SUI")) continue;
      // A state the company pays no one in gets its unemployment item, as the user would add it.
      if (target < 0) {
        PayrollItem added = item;
        added.name = itemName;
        added.state = state;
        to.items.push_back(added);
        target = int(to.items.size()) - 1;
      }
      line.item = target;
    }
  });
}

}  // namespace samplecompany
