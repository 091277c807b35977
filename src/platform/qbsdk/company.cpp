#include "platform/qbsdk/company.h"

#include "base/savefile.h"
#include "platform/qbsdk/xmlout.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <algorithm>

namespace platform::qbsdk {
namespace {

// "-1234.56": at least two decimals, up to four when the value has them.
QString moneyText(Currency value) {
  QByteArray s;
  XmlOut::appendMoney(s, value);
  return QString::fromLatin1(s);
}

// "6.2", "-1.45", "3": no trailing zeros.
QString rateText(Currency value) {
  QByteArray s;
  XmlOut::appendRate(s, value);
  return QString::fromLatin1(s);
}

QString accountTypeName(AccountType t) {
  switch (t) {
    case AccountType::Bank:
      return QStringLiteral("Bank");
    case AccountType::Expense:
      return QStringLiteral("Expense");
    case AccountType::Liability:
      return QStringLiteral("Liability");
  }
  return {};
}

QString kindElement(TxnKind k) {
  switch (k) {
    case TxnKind::Paycheck:
      return QStringLiteral("Paycheck");
    case TxnKind::LiabilityCheck:
      return QStringLiteral("LiabilityCheck");
    case TxnKind::LiabilityAdjustment:
      return QStringLiteral("LiabilityAdjustment");
    case TxnKind::YtdAdjustment:
      return QStringLiteral("YtdAdjustment");
    case TxnKind::Check:
      return QStringLiteral("Check");
  }
  return {};
}

class Writer {
 public:
  explicit Writer(QByteArray* out) : w_(out) {
    w_.setAutoFormatting(true);
    w_.setAutoFormattingIndent(1);
  }

  void write(const Company& c) {
    w_.writeStartDocument();
    w_.writeStartElement(QStringLiteral("QuillmateCompany"));
    w_.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));

    w_.writeStartElement(QStringLiteral("Company"));
    attr(u"name", c.info.name);
    attr(u"legalName", c.info.legalName);
    attr(u"phone", c.info.phone);
    attr(u"email", c.info.email);
    attr(u"ein", c.info.ein);
    address(u"Address", c.info.address);
    address(u"LegalAddress", c.info.legalAddress);
    w_.writeEndElement();

    w_.writeStartElement(QStringLiteral("Accounts"));
    for (const Account& a : c.accounts) {
      w_.writeEmptyElement(QStringLiteral("Account"));
      attr(u"name", a.name);
      attr(u"type", accountTypeName(a.type));
      flag(u"for1099", a.allowedFor1099, false);
    }
    w_.writeEndElement();

    w_.writeStartElement(QStringLiteral("PayrollItems"));
    for (const PayrollItem& i : c.items) {
      w_.writeEmptyElement(QStringLiteral("Item"));
      attr(u"name", i.name);
      attr(u"type", i.type);
      attr(u"tracking", i.tracking);
      attr(u"sheetTracking", i.sheetTracking);
      attr(u"state", i.state);
      attr(u"locality", i.locality);
      attr(u"agencyId", i.agencyId);
      attr(u"agency", i.agency);
      attr(u"expenseAccount", i.expenseAccount);
      attr(u"liabilityAccount", i.liabilityAccount);
      if (i.hasRate) attr(u"rate", rateText(i.rate));
      if (i.hasLimit) attr(u"limit", moneyText(i.limit));
      flag(u"active", i.active, true);
    }
    w_.writeEndElement();

    w_.writeStartElement(QStringLiteral("Employees"));
    for (const Employee& e : c.employees) {
      w_.writeStartElement(QStringLiteral("Employee"));
      attr(u"name", e.name);
      attr(u"first", e.firstName);
      attr(u"middle", e.middleName);
      attr(u"last", e.lastName);
      attr(u"ssn", e.ssn);
      attr(u"gender", e.gender);
      attr(u"phone", e.phone);
      attr(u"class", e.payrollClass);
      date(u"birth", e.birthDate);
      date(u"hired", e.hiredDate);
      date(u"released", e.releasedDate);
      flag(u"active", e.active, true);
      address(u"Address", e.address);
      w_.writeEndElement();
    }
    w_.writeEndElement();

    w_.writeStartElement(QStringLiteral("Vendors"));
    for (const Vendor& v : c.vendors) {
      w_.writeStartElement(QStringLiteral("Vendor"));
      attr(u"name", v.name);
      attr(u"company", v.companyName);
      attr(u"first", v.firstName);
      attr(u"middle", v.middleName);
      attr(u"last", v.lastName);
      attr(u"taxId", v.taxId);
      attr(u"phone", v.phone);
      flag(u"for1099", v.eligibleFor1099, false);
      flag(u"taxAgency", v.taxAgency, false);
      flag(u"active", v.active, true);
      address(u"Address", v.address);
      w_.writeEndElement();
    }
    w_.writeEndElement();

    w_.writeStartElement(QStringLiteral("Transactions"));
    for (const Transaction& t : c.transactions()) transaction(c, t);
    w_.writeEndElement();

    w_.writeEndElement();
    w_.writeEndDocument();
  }

 private:
  void attr(QStringView name, const QString& value) {
    if (!value.isEmpty()) w_.writeAttribute(name.toString(), value);
  }
  void flag(QStringView name, bool value, bool byDefault) {
    if (value != byDefault)
      w_.writeAttribute(name.toString(), value ? QStringLiteral("true") : QStringLiteral("false"));
  }
  void date(QStringView name, const QDate& d) {
    if (d.isValid()) w_.writeAttribute(name.toString(), d.toString(Qt::ISODate));
  }
  void address(QStringView element, const PostalAddress& a) {
    if (a.isEmpty()) return;
    w_.writeEmptyElement(element.toString());
    attr(u"addr1", a.addr1);
    attr(u"addr2", a.addr2);
    attr(u"addr3", a.addr3);
    attr(u"city", a.city);
    attr(u"state", a.state);
    attr(u"postalCode", a.postalCode);
  }

  void transaction(const Company& c, const Transaction& t) {
    const auto lines = c.linesOf(t);
    if (lines.empty()) {
      w_.writeEmptyElement(kindElement(t.kind));
    } else {
      w_.writeStartElement(kindElement(t.kind));
    }
    w_.writeAttribute(QStringLiteral("n"), QString::number(t.number));
    date(u"date", t.date);
    attr(u"num", t.refNumber);
    if (t.employee >= 0) attr(u"employee", c.employees[static_cast<std::size_t>(t.employee)].name);
    if (t.vendor >= 0) attr(u"vendor", c.vendors[static_cast<std::size_t>(t.vendor)].name);
    date(u"paidThrough", t.paidThrough);
    attr(u"account", t.account);
    if (t.kind == TxnKind::Paycheck) {
      attr(u"net", moneyText(t.amount));
    } else if (t.kind == TxnKind::Check || t.kind == TxnKind::LiabilityCheck) {
      attr(u"amount", moneyText(t.amount));
    }
    attr(u"memo", t.memo);
    if (lines.empty()) return;
    for (const TxnLine& l : lines) {
      w_.writeEmptyElement(QStringLiteral("Line"));
      attr(u"item", c.items[static_cast<std::size_t>(l.item)].name);
      if (l.hasWages()) {
        attr(u"subject", moneyText(l.subject));
        attr(u"base", moneyText(l.base));
      }
      if (l.hasTips()) attr(u"tips", moneyText(l.tips));
      attr(u"amount", moneyText(l.amount));
      if (l.hasRate()) attr(u"rate", rateText(l.rate));
    }
    w_.writeEndElement();
  }

  QXmlStreamWriter w_;
};

class Reader {
 public:
  explicit Reader(const QByteArray& xml) : r_(xml) {}

  Company read() {
    Company c;
    if (!r_.readNextStartElement() || r_.name() != u"QuillmateCompany")
      fail(QStringLiteral("not a company file"));
    if (r_.attributes().value(QLatin1StringView("version")) != u"1")
      fail(QStringLiteral("unknown company file version"));
    while (r_.readNextStartElement()) {
      const QStringView n = r_.name();
      if (n == u"Company") {
        company(c.info);
      } else if (n == u"Accounts") {
        list(u"Account", [&] { c.accounts.push_back(account()); });
      } else if (n == u"PayrollItems") {
        list(u"Item", [&] { c.items.push_back(item()); });
        for (std::size_t i = 0; i < c.items.size(); ++i) items_.insert(c.items[i].name, static_cast<int>(i));
      } else if (n == u"Employees") {
        list(u"Employee", [&] { c.employees.push_back(employee()); });
        for (std::size_t i = 0; i < c.employees.size(); ++i) {
          employees_.insert(c.employees[i].name, static_cast<int>(i));
        }
      } else if (n == u"Vendors") {
        list(u"Vendor", [&] { c.vendors.push_back(vendor()); });
        for (std::size_t i = 0; i < c.vendors.size(); ++i)
          vendors_.insert(c.vendors[i].name, static_cast<int>(i));
      } else if (n == u"Transactions") {
        while (r_.readNextStartElement()) transaction(c);
      } else {
        fail(QStringLiteral("unexpected element <%1>").arg(n));
      }
    }
    if (r_.hasError()) fail(r_.errorString());
    c.finish();
    return c;
  }

 private:
  [[noreturn]] void fail(const QString& what) {
    throw CompanyFileError(
        QStringLiteral("Company file, line %1: %2").arg(r_.lineNumber()).arg(what).toStdString());
  }

  template <class F>
  void list(QStringView element, F each) {
    while (r_.readNextStartElement()) {
      if (r_.name() != element) fail(QStringLiteral("unexpected element <%1>").arg(r_.name()));
      each();
    }
  }

  QString text(const char* name) const { return r_.attributes().value(QLatin1StringView(name)).toString(); }
  bool flag(const char* name, bool byDefault) {
    const QStringView v = r_.attributes().value(QLatin1StringView(name));
    if (v.isEmpty()) return byDefault;
    if (v == u"true") return true;
    if (v == u"false") return false;
    fail(QStringLiteral("%1 must be true or false").arg(QLatin1StringView(name)));
  }
  QDate date(const char* name) {
    const QStringView v = r_.attributes().value(QLatin1StringView(name));
    if (v.isEmpty()) return {};
    const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
    if (!d.isValid()) fail(QStringLiteral("%1 is not a date: %2").arg(QLatin1StringView(name), v));
    return d;
  }
  bool money(const char* name, Currency* out) {
    const QStringView v = r_.attributes().value(QLatin1StringView(name));
    if (v.isEmpty()) return false;
    const auto c = Currency::parse(v.toString());
    if (!c) fail(QStringLiteral("%1 is not an amount: %2").arg(QLatin1StringView(name), v));
    *out = *c;
    return true;
  }
  int ref(const QHash<QString, int>& index, const char* name, const char* what) {
    const QStringView v = r_.attributes().value(QLatin1StringView(name));
    if (v.isEmpty()) return -1;
    const int i = index.value(v.toString(), -1);
    if (i < 0) fail(QStringLiteral("unknown %1 \"%2\"").arg(QLatin1StringView(what), v));
    return i;
  }

  PostalAddress address() {
    PostalAddress a;
    a.addr1 = text("addr1");
    a.addr2 = text("addr2");
    a.addr3 = text("addr3");
    a.city = text("city");
    a.state = text("state");
    a.postalCode = text("postalCode");
    r_.skipCurrentElement();
    return a;
  }

  // The children of a person: an address at most.
  PostalAddress onlyAddress() {
    PostalAddress a;
    while (r_.readNextStartElement()) {
      if (r_.name() == u"Address")
        a = address();
      else
        fail(QStringLiteral("unexpected element <%1>").arg(r_.name()));
    }
    return a;
  }

  void company(CompanyInfo& info) {
    info.name = text("name");
    info.legalName = text("legalName");
    info.phone = text("phone");
    info.email = text("email");
    info.ein = text("ein");
    while (r_.readNextStartElement()) {
      if (r_.name() == u"Address")
        info.address = address();
      else if (r_.name() == u"LegalAddress")
        info.legalAddress = address();
      else
        fail(QStringLiteral("unexpected element <%1>").arg(r_.name()));
    }
  }

  Account account() {
    Account a;
    a.name = text("name");
    const QStringView t = r_.attributes().value(QLatin1StringView("type"));
    if (t == u"Bank")
      a.type = AccountType::Bank;
    else if (t == u"Expense")
      a.type = AccountType::Expense;
    else if (t == u"Liability")
      a.type = AccountType::Liability;
    else
      fail(QStringLiteral("unknown account type \"%1\"").arg(t));
    a.allowedFor1099 = flag("for1099", false);
    r_.skipCurrentElement();
    return a;
  }

  PayrollItem item() {
    PayrollItem i;
    i.name = text("name");
    if (i.name.isEmpty()) fail(QStringLiteral("a payroll item without a name"));
    i.type = text("type");
    i.tracking = text("tracking");
    i.sheetTracking = text("sheetTracking");
    i.state = text("state");
    i.locality = text("locality");
    i.agencyId = text("agencyId");
    i.agency = text("agency");
    i.expenseAccount = text("expenseAccount");
    i.liabilityAccount = text("liabilityAccount");
    i.hasRate = money("rate", &i.rate);
    i.hasLimit = money("limit", &i.limit);
    i.active = flag("active", true);
    r_.skipCurrentElement();
    return i;
  }

  Employee employee() {
    Employee e;
    e.name = text("name");
    if (e.name.isEmpty()) fail(QStringLiteral("an employee without a name"));
    e.firstName = text("first");
    e.middleName = text("middle");
    e.lastName = text("last");
    e.ssn = text("ssn");
    e.gender = text("gender");
    e.phone = text("phone");
    e.payrollClass = text("class");
    e.birthDate = date("birth");
    e.hiredDate = date("hired");
    e.releasedDate = date("released");
    e.active = flag("active", true);
    e.address = onlyAddress();
    return e;
  }

  Vendor vendor() {
    Vendor v;
    v.name = text("name");
    if (v.name.isEmpty()) fail(QStringLiteral("a vendor without a name"));
    v.companyName = text("company");
    v.firstName = text("first");
    v.middleName = text("middle");
    v.lastName = text("last");
    v.taxId = text("taxId");
    v.phone = text("phone");
    v.eligibleFor1099 = flag("for1099", false);
    v.taxAgency = flag("taxAgency", false);
    v.active = flag("active", true);
    v.address = onlyAddress();
    return v;
  }

  void transaction(Company& c) {
    const QStringView n = r_.name();
    Transaction t;
    if (n == u"Paycheck")
      t.kind = TxnKind::Paycheck;
    else if (n == u"LiabilityCheck")
      t.kind = TxnKind::LiabilityCheck;
    else if (n == u"LiabilityAdjustment")
      t.kind = TxnKind::LiabilityAdjustment;
    else if (n == u"YtdAdjustment")
      t.kind = TxnKind::YtdAdjustment;
    else if (n == u"Check")
      t.kind = TxnKind::Check;
    else
      fail(QStringLiteral("unexpected element <%1>").arg(n));
    bool ok = false;
    t.number = r_.attributes().value(QLatin1StringView("n")).toInt(&ok);
    if (!ok) fail(QStringLiteral("a transaction without a number"));
    t.date = date("date");
    if (!t.date.isValid()) fail(QStringLiteral("a transaction without a date"));
    t.refNumber = text("num");
    t.employee = ref(employees_, "employee", "employee");
    t.vendor = ref(vendors_, "vendor", "vendor");
    t.paidThrough = date("paidThrough");
    t.account = text("account");
    t.memo = text("memo");
    money(t.kind == TxnKind::Paycheck ? "net" : "amount", &t.amount);
    if (t.kind == TxnKind::Paycheck && t.employee < 0) fail(QStringLiteral("a paycheck without an employee"));
    if ((t.kind == TxnKind::LiabilityCheck || t.kind == TxnKind::Check) && t.vendor < 0) {
      fail(QStringLiteral("a check without a vendor"));
    }
    lines_.clear();
    while (r_.readNextStartElement()) {
      if (r_.name() != u"Line") fail(QStringLiteral("unexpected element <%1>").arg(r_.name()));
      TxnLine l;
      l.item = ref(items_, "item", "payroll item");
      if (l.item < 0) fail(QStringLiteral("a line without a payroll item"));
      const bool subject = money("subject", &l.subject);
      const bool base = money("base", &l.base);
      if (subject != base) fail(QStringLiteral("a line needs both subject and base wages, or neither"));
      if (subject) l.flags |= TxnLine::kHasWages;
      if (money("tips", &l.tips)) l.flags |= TxnLine::kHasTips;
      if (!money("amount", &l.amount)) fail(QStringLiteral("a line without an amount"));
      if (money("rate", &l.rate)) l.flags |= TxnLine::kHasRate;
      r_.skipCurrentElement();
      lines_.push_back(l);
    }
    c.addTransaction(std::move(t), lines_);
  }

  QXmlStreamReader r_;
  QHash<QString, int> items_;
  QHash<QString, int> employees_;
  QHash<QString, int> vendors_;
  std::vector<TxnLine> lines_;
};

}  // namespace

void Company::addTransaction(Transaction txn, std::span<const TxnLine> lines) {
  txn.firstLine = static_cast<std::uint32_t>(lines_.size());
  txn.lineCount = static_cast<std::uint32_t>(lines.size());
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  txns_.push_back(std::move(txn));
}

void Company::finish() {
  std::stable_sort(txns_.begin(), txns_.end(), [](const Transaction& a, const Transaction& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.number < b.number;
  });
  itemIndex_.clear();
  employeeIndex_.clear();
  vendorIndex_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) itemIndex_.insert(items[i].name, static_cast<int>(i));
  for (std::size_t i = 0; i < employees.size(); ++i)
    employeeIndex_.insert(employees[i].name, static_cast<int>(i));
  for (std::size_t i = 0; i < vendors.size(); ++i) vendorIndex_.insert(vendors[i].name, static_cast<int>(i));
}

const Account* Company::account(const QString& name) const {
  for (const Account& a : accounts) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

std::span<const Transaction> Company::transactionsBetween(const QDate& from, const QDate& to) const {
  auto first = txns_.begin();
  auto last = txns_.end();
  if (from.isValid()) {
    first = std::lower_bound(txns_.begin(), txns_.end(), from,
                             [](const Transaction& t, const QDate& d) { return t.date < d; });
  }
  if (to.isValid()) {
    last = std::upper_bound(first, txns_.end(), to,
                            [](const QDate& d, const Transaction& t) { return d < t.date; });
  }
  if (first >= last) return {};
  return std::span<const Transaction>(&*first, static_cast<std::size_t>(last - first));
}

Company Company::fromXml(const QByteArray& xml) { return Reader(xml).read(); }

Company Company::load(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    throw CompanyFileError(QStringLiteral("Could not open the company file %1: %2")
                               .arg(QDir::toNativeSeparators(path), f.errorString())
                               .toStdString());
  }
  return fromXml(f.readAll());
}

QByteArray Company::toXml() const {
  QByteArray out;
  Writer(&out).write(*this);
  return out;
}

void Company::save(const QString& path) const {
  QString error;
  if (!base::writeWholeFile(path, toXml(), base::FileMode::Ordinary, &error)) {
    throw CompanyFileError(QStringLiteral("Could not write the company file %1").arg(error).toStdString());
  }
}

}  // namespace platform::qbsdk
