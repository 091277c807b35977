#pragma once
// A QuickBooks company as the simulated QuickBooks keeps it: the company record, accounts, payroll
// items, employees, vendors and transactions (paychecks, payroll liability checks, liability
// adjustments, year-to-date adjustments and ordinary checks to vendors).
//
// The model is shared by everything that stands in for QuickBooks: the SDK answers, the payroll-item
// list the spreadsheet data source writes and the Payroll Item Listing the QuickBooks window prints.
// Amounts are signed as QuickBooks' payroll reports show them: wages positive, withheld and employer
// taxes and deductions negative, liability checks positive.
//
// The company file is XML of our own; its layout is described where it is written, in
// tools/samplecompany/samplecompany.cpp, and read by loadCompanyFile().

#include "base/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::qbsdk {

using base::Currency;

struct PostalAddress {
  QString addr1;
  QString addr2;
  QString addr3;
  QString city;
  QString state;
  QString postalCode;
  bool isEmpty() const {
    return addr1.isEmpty() && addr2.isEmpty() && addr3.isEmpty() && city.isEmpty() && state.isEmpty() &&
           postalCode.isEmpty();
  }
};

struct CompanyInfo {
  QString name;
  QString legalName;
  QString phone;
  QString email;
  QString ein;
  PostalAddress address;
  PostalAddress legalAddress;
};

enum class AccountType { Bank, Expense, Liability };

struct Account {
  QString name;
  AccountType type = AccountType::Expense;
  bool allowedFor1099 = false;  // mapped to a 1099 box
};

struct PayrollItem {
  QString name;
  QString type;           // as the Payroll Item Listing shows it: "Yearly Salary", "Hourly Wage", "Bonus",
                          // "Deduction", "Direct Deposit", "Federal Tax", "State Tax", "Other Tax", ...
  QString tracking;       // tax tracking in the listing's wording: "Compensation", "Federal", "SS Tax",
                          // "Comp. SS Tax", "Medicare", "Comp. Medicare", "Medicare Addl Tax", "FUTA",
                          // "SWH", "SDI", "SUI", "Comp. SUI", "Local Income Tax", "Other", "None"
  QString sheetTracking;  // the same in the spreadsheet data source's wording ("Federal Withholding", ...)
  QString state;          // jurisdiction, "CA"; empty for federal and company items
  QString locality;       // "NY - City Resident", "CA - Employment Training Tax", ...
  QString agencyId;  // account number at the agency: the EIN on federal items, the state ID on state items
  QString agency;    // the vendor the item's liability is paid to; empty for wage items
  QString expenseAccount;
  QString liabilityAccount;  // empty when the item posts to no liability account (wages, direct deposit)
  bool hasRate = false;      // rate: percent for taxes (negative when the employee pays), dollars for wages
  Currency rate;
  bool hasLimit = false;  // annual wage limit (wage base)
  Currency limit;
  bool active = true;
};

struct Employee {
  QString name;  // unique; the key of every payroll line
  QString firstName;
  QString middleName;
  QString lastName;
  QString ssn;
  QString gender;
  QString phone;
  QString payrollClass;
  PostalAddress address;
  QDate birthDate;
  QDate hiredDate;
  QDate releasedDate;
  bool active = true;
};

struct Vendor {
  QString name;  // unique
  QString companyName;
  QString firstName;
  QString middleName;
  QString lastName;
  QString taxId;
  QString phone;
  PostalAddress address;
  bool eligibleFor1099 = false;
  bool taxAgency = false;
  bool active = true;
};

enum class TxnKind : std::uint8_t { Paycheck, LiabilityCheck, LiabilityAdjustment, YtdAdjustment, Check };

// One payroll line of a transaction. A tax line carries the wages subject to the tax and the part of
// them under the wage base; the rate is the item's rate on that day (or a wage line's hourly rate).
struct TxnLine {
  std::int32_t item = -1;  // index into Company::items
  std::uint8_t flags = 0;
  Currency subject;
  Currency base;
  Currency tips;
  Currency amount;
  Currency rate;

  static constexpr std::uint8_t kHasWages = 1;  // subject and base are given
  static constexpr std::uint8_t kHasTips = 2;
  static constexpr std::uint8_t kHasRate = 4;
  bool hasWages() const { return flags & kHasWages; }
  bool hasTips() const { return flags & kHasTips; }
  bool hasRate() const { return flags & kHasRate; }
};

struct Transaction {
  TxnKind kind = TxnKind::Paycheck;
  std::int32_t number = 0;  // the transaction number ("Trans #")
  QDate date;
  QString refNumber;           // "Num": check number, "DD1042", "EFT"
  std::int32_t employee = -1;  // index into Company::employees
  std::int32_t vendor = -1;    // index into Company::vendors
  QDate paidThrough;           // liability checks: the end of the period the payment covers
  QString account;             // checks to vendors: the expense account
  QString memo;
  Currency amount;              // paychecks: net pay; checks and liability checks: the amount paid
  std::uint64_t firstLine = 0;  // where the lines begin in the company's packed lines
  std::uint32_t lineCount = 0;
};

// The payroll lines of one transaction as the company keeps them: packed, each value in as few bytes
// as it needs (a large company holds tens of millions of lines). Read in order; each line is decoded
// as it is reached. `offset()` of an iterator finds that line again with at().
class TxnLines {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TxnLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const TxnLine*;
    using reference = const TxnLine&;

    iterator() = default;
    const TxnLine& operator*() const { return line_; }
    const TxnLine* operator->() const { return &line_; }
    iterator& operator++() {
      next();
      return *this;
    }
    void operator++(int) { next(); }
    bool operator==(const iterator& o) const { return left_ == o.left_; }
    // Where the current line is, from the transaction's first line.
    std::uint32_t offset() const { return static_cast<std::uint32_t>(at_ - start_); }

   private:
    friend class TxnLines;
    iterator(const std::uint8_t* start, const std::uint8_t* at, std::uint32_t count)
        : start_(start), at_(at), next_(at), left_(count) {
      if (left_ > 0) next_ = decode(at_, line_);
    }
    void next() {
      at_ = next_;
      if (--left_ > 0) next_ = decode(at_, line_);
    }
    const std::uint8_t* start_ = nullptr;
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* next_ = nullptr;
    std::uint32_t left_ = 0;
    TxnLine line_;
  };

  TxnLines() = default;
  TxnLines(const std::uint8_t* data, std::uint32_t count) : data_(data), count_(count) {}
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  iterator begin() const { return iterator(data_, data_, count_); }
  iterator end() const { return iterator(data_, data_, 0); }
  // The line that many lines in, reached by reading those before it.
  TxnLine operator[](std::size_t index) const;
  // The line at an offset an iterator gave.
  TxnLine at(std::uint32_t offset) const {
    TxnLine l;
    decode(data_ + offset, l);
    return l;
  }

  // Appends a line's packed form.
  static void encode(const TxnLine& line, std::vector<std::uint8_t>& out);
  // Reads the line at p; returns where the next begins.
  static const std::uint8_t* decode(const std::uint8_t* p, TxnLine& line);

 private:
  const std::uint8_t* data_ = nullptr;
  std::uint32_t count_ = 0;
};

namespace packed {
// A value as an unsigned number of 7-bit groups, the low group first, the high bit of a byte saying
// that another follows.
inline std::uint64_t readVarint(const std::uint8_t*& p) {
  std::uint64_t v = *p & 0x7F;
  int shift = 7;
  while (*p++ & 0x80) {
    v |= static_cast<std::uint64_t>(*p & 0x7F) << shift;
    shift += 7;
  }
  return v;
}
inline std::int64_t unzigzag(std::uint64_t v) {
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}
// An amount: whole cents are kept as cents (cents flag set), anything finer as it is.
inline Currency readAmount(const std::uint8_t*& p, bool cents) {
  const std::int64_t v = unzigzag(readVarint(p));
  return Currency::fromRaw(cents ? v * 100 : v);
}
// The bits of a packed line's first byte above TxnLine's own flags: which values are in cents.
constexpr std::uint8_t kAmountCents = 8, kSubjectCents = 16, kBaseCents = 32, kTipsCents = 64,
                       kRateCents = 128;
}  // namespace packed

inline const std::uint8_t* TxnLines::decode(const std::uint8_t* p, TxnLine& l) {
  using namespace packed;
  const std::uint8_t f = *p++;
  l.flags = f & (TxnLine::kHasWages | TxnLine::kHasTips | TxnLine::kHasRate);
  l.item = static_cast<std::int32_t>(unzigzag(readVarint(p)));
  l.amount = readAmount(p, f & kAmountCents);
  if (f & TxnLine::kHasWages) {
    l.subject = readAmount(p, f & kSubjectCents);
    // The base is kept as what it falls short of the subject wages: nothing, mostly.
    const Currency under = readAmount(p, f & kBaseCents);
    l.base = Currency::fromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(l.subject.raw()) -
                                                         static_cast<std::uint64_t>(under.raw())));
  } else {
    l.subject = l.base = Currency();
  }
  l.tips = (f & TxnLine::kHasTips) ? readAmount(p, f & kTipsCents) : Currency();
  l.rate = (f & TxnLine::kHasRate) ? readAmount(p, f & kRateCents) : Currency();
  return p;
}

class CompanyFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Company {
 public:
  CompanyInfo info;
  std::vector<Account> accounts;
  std::vector<PayrollItem> items;
  std::vector<Employee> employees;
  std::vector<Vendor> vendors;

  // Transactions in date order, then by transaction number (finish() sorts them).
  const std::vector<Transaction>& transactions() const { return txns_; }
  TxnLines linesOf(const Transaction& txn) const {
    return TxnLines(lines_.data() + txn.firstLine, txn.lineCount);
  }

  // Adds a transaction with its lines; where its lines are is set here.
  void addTransaction(Transaction txn, std::span<const TxnLine> lines);
  void addTransaction(Transaction txn, const TxnLines& lines);
  // Makes room for the transactions of a company file of that size, read in one go.
  void reserveForFileOf(qsizetype bytes);
  // Sorts the transactions and builds the name indexes; call after adding and before answering.
  void finish();

  int itemIndex(const QString& name) const { return itemIndex_.value(name, -1); }
  int employeeIndex(const QString& name) const { return employeeIndex_.value(name, -1); }
  int vendorIndex(const QString& name) const { return vendorIndex_.value(name, -1); }
  const Account* account(const QString& name) const;

  // The transactions dated from..to, both included (an invalid date leaves that end open).
  std::span<const Transaction> transactionsBetween(const QDate& from, const QDate& to) const;

  // Throws CompanyFileError naming the line and what is wrong.
  static Company load(const QString& path);
  static Company fromXml(const QByteArray& xml);
  QByteArray toXml() const;
  // Writes beside the target and moves over it when complete; throws CompanyFileError.
  void save(const QString& path) const;

 private:
  std::vector<Transaction> txns_;
  std::vector<std::uint8_t> lines_;  // packed (TxnLines)
  QHash<QString, int> itemIndex_;
  QHash<QString, int> employeeIndex_;
  QHash<QString, int> vendorIndex_;
};

}  // namespace platform::qbsdk
