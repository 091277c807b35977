#pragma once
// A tiny QuickBooks company whose every report row is known, and a readable rendering of reports.

#include "platform/qbsdk/company.h"
#include "platform/qbsdk/report.h"
#include "support/qt_print.h"

#include <QtCore/QStringList>
#include <memory>

namespace qbtest {

using namespace platform::qbsdk;

// Acme & Sons: employees Ann Lee (active) and Bob Ray (released); items Salary (wages, no liability
// account), Federal Withholding and CA - Unemployment Company (liability items); vendors US
// Treasury (tax agency), Joe Carpenter (1099) and Power Co. Transactions:
//   10 2025-01-10 Paycheck Ann: Salary 1000; FWH 1000/1000 -100; SUI 1000/1000 -34 at 3.4; net 900
//   11 2025-01-24 Paycheck Bob: Salary 500; FWH 500/500 -40; net 460
//   12 2025-01-31 Liability Adjust Ann: SUI 0/0 -5
//   13 2025-02-14 Liability Check US Treasury, paid through 2025-01-31: FWH 140
//   14 2025-03-03 Check Joe Carpenter, Contract Labor (1099), 700
//   15 2025-03-05 Check Power Co, Utilities, 90
//   16 2025-03-07 Check Joe Carpenter, Utilities, 50
//   17 2025-04-11 Paycheck Ann: Salary 1000; FWH 1000/1000 -100; net 900
inline Company tinyCompany() {
  Company c;
  c.info.name = QStringLiteral("Acme & Sons");
  c.info.phone = QStringLiteral("(555) 010-2000");
  c.info.ein = QStringLiteral("12-3456789");
  c.info.legalAddress = {QStringLiteral("1 Main St"), {}, {}, QStringLiteral("Fresno"), QStringLiteral("CA"),
                         QStringLiteral("93721")};
  c.info.address = c.info.legalAddress;
  c.accounts = {{QStringLiteral("Payroll Liabilities"), AccountType::Liability, false},
                {QStringLiteral("Payroll Expenses"), AccountType::Expense, false},
                {QStringLiteral("Contract Labor"), AccountType::Expense, true},
                {QStringLiteral("Utilities"), AccountType::Expense, false}};
  PayrollItem salary;
  salary.name = QStringLiteral("Salary");
  salary.type = QStringLiteral("Yearly Salary");
  salary.expenseAccount = QStringLiteral("Payroll Expenses");
  PayrollItem fwh;
  fwh.name = QStringLiteral("Federal Withholding");
  fwh.type = QStringLiteral("Federal Tax");
  fwh.tracking = QStringLiteral("Federal");
  fwh.liabilityAccount = QStringLiteral("Payroll Liabilities");
  PayrollItem sui;
  sui.name = QStringLiteral("CA - Unemployment Company");
  sui.type = QStringLiteral("State Tax");
  sui.tracking = QStringLiteral("Comp. SUI");
  sui.state = QStringLiteral("CA");
  sui.liabilityAccount = QStringLiteral("Payroll Liabilities");
  sui.expenseAccount = QStringLiteral("Payroll Expenses");
  c.items = {salary, fwh, sui};

  Employee ann;
  ann.name = QStringLiteral("Ann Lee");
  ann.firstName = QStringLiteral("Ann");
  ann.lastName = QStringLiteral("Lee");
  ann.ssn = QStringLiteral("123-45-6789");
  ann.hiredDate = QDate(2020, 5, 4);
  ann.payrollClass = QStringLiteral("Office");
  ann.address = {QStringLiteral("9 Elm St"), {}, {}, QStringLiteral("Fresno"), QStringLiteral("CA"),
                 QStringLiteral("93722")};
  Employee bob;
  bob.name = QStringLiteral("Bob Ray");
  bob.firstName = QStringLiteral("Bob");
  bob.lastName = QStringLiteral("Ray");
  bob.releasedDate = QDate(2025, 1, 24);
  bob.active = false;
  c.employees = {ann, bob};

  Vendor treasury;
  treasury.name = QStringLiteral("US Treasury");
  treasury.taxAgency = true;
  Vendor joe;
  joe.name = QStringLiteral("Joe Carpenter");
  joe.firstName = QStringLiteral("Joe");
  joe.lastName = QStringLiteral("Carpenter");
  joe.taxId = QStringLiteral("555-12-3456");
  joe.eligibleFor1099 = true;
  Vendor power;
  power.name = QStringLiteral("Power Co");
  c.vendors = {treasury, joe, power};

  auto wages = [](int item, long long subjectCents, long long baseCents, long long amountCents) {
    TxnLine l;
    l.item = item;
    l.flags = TxnLine::kHasWages;
    l.subject = Currency::fromCents(subjectCents);
    l.base = Currency::fromCents(baseCents);
    l.amount = Currency::fromCents(amountCents);
    return l;
  };
  auto plain = [](int item, long long amountCents) {
    TxnLine l;
    l.item = item;
    l.amount = Currency::fromCents(amountCents);
    return l;
  };
  auto txn = [](TxnKind kind, int number, QDate date, int employee, int vendor, long long amountCents) {
    Transaction t;
    t.kind = kind;
    t.number = number;
    t.date = date;
    t.employee = employee;
    t.vendor = vendor;
    t.amount = Currency::fromCents(amountCents);
    return t;
  };
  TxnLine suiLine = wages(2, 100000, 100000, -3400);
  suiLine.flags |= TxnLine::kHasRate;
  suiLine.rate = Currency::fromRaw(34000);
  Transaction p10 = txn(TxnKind::Paycheck, 10, QDate(2025, 1, 10), 0, -1, 90000);
  p10.refNumber = QStringLiteral("DD1");
  c.addTransaction(p10, std::vector<TxnLine>{plain(0, 100000), wages(1, 100000, 100000, -10000), suiLine});
  c.addTransaction(txn(TxnKind::Paycheck, 11, QDate(2025, 1, 24), 1, -1, 46000),
                   std::vector<TxnLine>{plain(0, 50000), wages(1, 50000, 50000, -4000)});
  c.addTransaction(txn(TxnKind::LiabilityAdjustment, 12, QDate(2025, 1, 31), 0, -1, 0),
                   std::vector<TxnLine>{wages(2, 0, 0, -500)});
  Transaction check13 = txn(TxnKind::LiabilityCheck, 13, QDate(2025, 2, 14), -1, 0, 14000);
  check13.paidThrough = QDate(2025, 1, 31);
  check13.refNumber = QStringLiteral("EFT");
  c.addTransaction(check13, std::vector<TxnLine>{plain(1, 14000)});
  Transaction check14 = txn(TxnKind::Check, 14, QDate(2025, 3, 3), -1, 1, 70000);
  check14.account = QStringLiteral("Contract Labor");
  c.addTransaction(check14, std::vector<TxnLine>{});
  Transaction check15 = txn(TxnKind::Check, 15, QDate(2025, 3, 5), -1, 2, 9000);
  check15.account = QStringLiteral("Utilities");
  c.addTransaction(check15, std::vector<TxnLine>{});
  Transaction check16 = txn(TxnKind::Check, 16, QDate(2025, 3, 7), -1, 1, 5000);
  check16.account = QStringLiteral("Utilities");
  c.addTransaction(check16, std::vector<TxnLine>{});
  c.addTransaction(txn(TxnKind::Paycheck, 17, QDate(2025, 4, 11), 0, -1, 90000),
                   std::vector<TxnLine>{plain(0, 100000), wages(1, 100000, 100000, -10000)});
  c.finish();
  return c;
}

// One line per row: "text Federal Withholding", "data 2=Paycheck 3=2025-01-10 ...", "subtotal ...",
// "total ..."; a datum without a column id shows "-", one without a value "(none)".
inline QStringList renderRows(const ReportRet& report) {
  QStringList out;
  for (int i = 0; i < report.rowCount(); ++i) {
    const ReportRow row = report.rowAt(i);
    if (row.kind() == kTextRow) {
      out << QStringLiteral("text ") + row.textValue().getValue();
      continue;
    }
    QString line = row.kind() == kDataRow       ? QStringLiteral("data")
                   : row.kind() == kSubtotalRow ? QStringLiteral("subtotal")
                                                : QStringLiteral("total");
    for (int k = 0; k < row.colDataCount(); ++k) {
      const ColData d = row.colDataAt(k);
      const QString id = d.colId().isSet() ? QString::number(d.colId().getValue()) : QStringLiteral("-");
      line += QStringLiteral(" %1=%2").arg(id, d.value().valueOr(QStringLiteral("(none)")));
    }
    out << line;
  }
  return out;
}

}  // namespace qbtest
