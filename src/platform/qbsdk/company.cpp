/*
 * Holds a company in memory and moves it to and from its XML file. On loading, Reader scans the
 * mapped file, turns the names in transactions into positions in the record lists, and hands each
 * transaction to Company::addTransaction, which packs its lines into one shared byte vector.
 * Company::finish then sorts the transactions and builds the name indexes that lookups and date
 * ranges rely on. On saving, Writer walks the same structure and puts the positions back as names.
 * Element names, attribute names and default values must agree between Writer and Reader, and
 * TxnLines::encode must match decode in the header byte for byte.
 */
#include "platform/qbsdk/company.h"

#include "base/savefile.h"
#include "platform/qbsdk/xmlout.h"
#include "platform/qbsdk/xmlscan.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QtCore/QXmlStreamWriter>
#include <algorithm>
#include <functional>
#include <limits>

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

// Reader::account() accepts exactly these three words, so a new type has to be added in both
// places. A value outside the enum gives an empty string, and attr() then leaves the attribute
// out.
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

// These are the element names Reader::transaction() tells the kinds apart by; any other element
// under Transactions makes the reading fail.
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

// Sections go out in a fixed order, with items, employees and vendors ahead of the transactions
// that name them, because Reader resolves each name as it meets it. Attributes have to be written
// straight after their element is opened: once a child such as an address has begun, the parent
// can take no more.
class Writer {
 public:
  // The byte array is borrowed and has to outlive the writer.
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
      // The default given to flag() has to be the one Reader uses for the same attribute, since a
      // value equal to it is not written at all.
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
      // Whether the attribute is there is what sets hasRate and hasLimit on reading, so the flag
      // decides here and not the value.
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
    // After finish() this is date and number order, which lets the next load find the list already
    // sorted.
    for (const Transaction& t : c.transactions()) transaction(c, t);
    w_.writeEndElement();

    w_.writeEndElement();
    w_.writeEndDocument();
  }

 private:
  // An empty value is left out; Reader::text() gives an empty string for a missing attribute, so
  // nothing is lost.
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
  // The parts are attributes of an empty element, so no end element is written for it. An address
  // with no parts leaves no trace and is read back as a default one.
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
    // A transaction without lines becomes an empty element, which needs no closing. The early
    // return further down matters for that reason: writeEndElement() there would close the
    // Transactions section instead.
    if (lines.empty()) {
      w_.writeEmptyElement(kindElement(t.kind));
    } else {
      w_.writeStartElement(kindElement(t.kind));
    }
    w_.writeAttribute(QStringLiteral("n"), QString::number(t.number));
    date(u"date", t.date);
    attr(u"num", t.refNumber);
    // A negative position means there is no employee or vendor. Any other has to be a valid index
    // into the company's lists, as it is not checked here.
    if (t.employee >= 0) attr(u"employee", c.employees[static_cast<std::size_t>(t.employee)].name);
    if (t.vendor >= 0) attr(u"vendor", c.vendors[static_cast<std::size_t>(t.vendor)].name);
    date(u"paidThrough", t.paidThrough);
    attr(u"account", t.account);
    // The amount is called "net" on a paycheck and "amount" on both kinds of check. For the two
    // kinds of adjustment it is not written.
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
      // Both wages are written or neither is; Reader refuses a line that has just one of them.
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

// Reads the company file in place with the scanner the SDK answers are read with: a large company's
// file is a quarter of a gigabyte, and the simulated QuickBooks reads it whenever a session begins.
// Names that other records refer to are looked up by their bytes, without making a string of them.
class Reader {
 public:
  // The bytes are viewed, not copied, and must stay in place until read() returns.
  explicit Reader(QByteArrayView xml) : data_(xml), s_(xml) {}
  // Called now and then with how far the reading has come: what lies before it is not read again
  // (a mapped file's pages can be given back).
  void onProgress(std::function<void(qsizetype)> done) { progress_ = std::move(done); }

  // Scanner errors are given the line number and the exception type of all other failures here.
  // Since fail() does not return, no value is needed after the catch.
  Company read() {
    try {
      return readCompany();
    } catch (const XmlScanError& e) {
      fail(QString::fromUtf8(e.what()));
    }
  }

 private:
  // Sections may come in another order than Writer's, except that a list has to precede the
  // transactions that refer to it. A transaction naming an employee before the Employees section
  // was read fails as an unknown employee.
  Company readCompany() {
    Company c;
    if (!s_.readNextStartElement() || !sameBytes(s_.name(), "QuillmateCompany"))
      fail(QStringLiteral("not a company file"));
    // A missing version fails too, because is() matches nothing when the attribute is absent.
    if (!is(s_.attribute("version"), "1")) fail(QStringLiteral("unknown company file version"));
    while (s_.readNextStartElement()) {
      empty_ = false;
      const QByteArrayView n = s_.name();
      if (sameBytes(n, "Company")) {
        company(c.info);
      } else if (sameBytes(n, "Accounts")) {
        list("Account", [&] { c.accounts.push_back(account()); });
      } else if (sameBytes(n, "PayrollItems")) {
        list("Item", [&] { c.items.push_back(item()); });
        // The index holds positions in this vector, and the lines store those positions, so the
        // records must not be reordered or removed afterwards.
        index(c.items, items_);
      } else if (sameBytes(n, "Employees")) {
        list("Employee", [&] { c.employees.push_back(employee()); });
        index(c.employees, employees_);
      } else if (sameBytes(n, "Vendors")) {
        list("Vendor", [&] { c.vendors.push_back(vendor()); });
        index(c.vendors, vendors_);
      } else if (sameBytes(n, "Transactions")) {
        c.reserveForFileOf(data_.size());
        qsizetype told = 0;
        while (nextChild()) {
          transaction(c);
          // Reported between transactions, when no attribute of the last one is still in use, and
          // at most once per step of kProgressStep bytes. The names in the indexes are copies, so
          // looking them up does not need the earlier bytes.
          if (progress_ && s_.offset() - told >= kProgressStep) progress_(told = s_.offset());
        }
      } else {
        unexpected();
      }
    }
    if (s_.next() != XmlScanner::EndOfDocument) fail(QStringLiteral("content after the company"));
    // Without this the company would have no name indexes, and its transactions might be out of
    // order.
    c.finish();
    return c;
  }

  // The line of the place the scanner stopped, counted only when something is wrong.
  [[noreturn]] void fail(const QString& what) const {
    const qsizetype at = std::min(s_.offset(), data_.size());
    const qsizetype line = 1 + std::count(data_.begin(), data_.begin() + at, '\n');
    throw CompanyFileError(QStringLiteral("Company file, line %1: %2").arg(line).arg(what).toStdString());
  }
  [[noreturn]] void unexpected() const {
    fail(QStringLiteral("unexpected element <%1>").arg(QString::fromUtf8(s_.name())));
  }

  static bool is(std::optional<QByteArrayView> v, QByteArrayView what) { return v && sameBytes(*v, what); }

  // The next child element of the current one. A child written as an empty element is read in one
  // step (the usual case for lines and addresses); `empty_` says so, and done() then skips nothing.
  bool nextChild() {
    // The empty form is tried first; only when the next child is not written that way does the
    // scanner do an ordinary step. False means the current element has ended.
    if (s_.readEmptyChild()) {
      empty_ = true;
      return true;
    }
    empty_ = false;
    return s_.readNextStartElement();
  }
  // Ends a child whose attributes have been taken. It moves the scanner past the child's end tag,
  // so attributes must be read before it.
  void done() {
    if (!empty_) s_.skipCurrentElement();
    empty_ = false;
  }

  template <class F>
  void list(QByteArrayView element, F each) {
    // The callback has to consume its child to the end; otherwise the next step would take the
    // child's own children for members of the list.
    while (nextChild()) {
      if (!sameBytes(s_.name(), element)) unexpected();
      each();
    }
  }

  template <class Record>
  static void index(const std::vector<Record>& records, QHash<QByteArray, int>& out) {
    // Of two records with the same name the later one is found, as insert() replaces the earlier
    // position.
    out.reserve(static_cast<qsizetype>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i)
      out.insert(records[i].name.toUtf8(), static_cast<int>(i));
  }

  std::optional<QByteArrayView> raw(const char* name) const { return s_.attribute(name); }
  QString text(const char* name) const {
    const auto v = raw(name);
    return v ? decodedText(*v) : QString();
  }
  // An empty value counts as a missing one and gives the default. Anything but the exact words
  // true and false is an error.
  bool flag(const char* name, bool byDefault) const {
    const auto v = raw(name);
    if (!v || v->isEmpty()) return byDefault;
    if (sameBytes(*v, "true")) return true;
    if (sameBytes(*v, "false")) return false;
    fail(QStringLiteral("%1 must be true or false").arg(QLatin1StringView(name)));
  }
  // ISO dates, "2025-03-14", as the file is written.
  QDate date(const char* name) const {
    // A missing or empty attribute gives an invalid date, which is how the records mark an unknown
    // one. Text that is present has to be a real date: "2025-02-30" has the right shape, but QDate
    // does not accept it and the reading fails.
    const auto v = raw(name);
    if (!v || v->isEmpty()) return {};
    QDate d;
    const QByteArrayView t = *v;
    const auto digits = [&](qsizetype from, qsizetype count) {
      int n = 0;
      for (qsizetype i = from; i < from + count; ++i) {
        // Signs and spaces are refused here as well, so -1 cannot be confused with a number that
        // was read.
        if (t[i] < '0' || t[i] > '9') return -1;
        n = n * 10 + (t[i] - '0');
      }
      return n;
    };
    if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
      const int y = digits(0, 4);
      const int m = digits(5, 2);
      const int day = digits(8, 2);
      if (y >= 0 && m >= 0 && day >= 0) d = QDate(y, m, day);
    }
    if (!d.isValid())
      fail(QStringLiteral("%1 is not a date: %2").arg(QLatin1StringView(name), decodedText(t)));
    return d;
  }
  // Tells whether an amount was given. When it returns false the target keeps the value it had,
  // which lets callers store the result as their "has" flag.
  bool money(const char* name, Currency* out) const {
    const auto v = raw(name);
    if (!v || v->isEmpty()) return false;
    const auto c = Currency::parse(*v);
    if (!c) fail(QStringLiteral("%1 is not an amount: %2").arg(QLatin1StringView(name), decodedText(*v)));
    *out = *c;
    return true;
  }
  // Returns -1 only when no name is given; a name that is not in the index is an error. Callers
  // that need a reference therefore only have to check for a negative result.
  int ref(const QHash<QByteArray, int>& index, const char* name, const char* what) const {
    const auto v = raw(name);
    if (!v || v->isEmpty()) return -1;
    int i = -1;
    // The index is keyed by decoded names. "A &amp; B" in the file has to become "A & B" before it
    // can match; a value without an ampersand is already equal to its key.
    if (v->contains('&')) {
      QByteArray decoded;
      appendDecoded(*v, decoded);
      i = index.value(decoded, -1);
    } else {
      // Wraps the file's bytes without copying them, which will do because the key is needed only
      // during the lookup.
      i = index.value(QByteArray::fromRawData(v->data(), v->size()), -1);
    }
    if (i < 0) fail(QStringLiteral("unknown %1 \"%2\"").arg(QLatin1StringView(what), decodedText(*v)));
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
    done();
    return a;
  }

  // The children of a person: an address at most. An element written empty has none.
  PostalAddress onlyAddress() {
    PostalAddress a;
    // With an empty element the scanner has already passed its end, and looking for children would
    // take the next record in the list for one. Otherwise the loop runs to the person's end tag,
    // so the callers do not call done().
    if (empty_) return a;
    while (nextChild()) {
      if (!sameBytes(s_.name(), "Address")) unexpected();
      a = address();
    }
    return a;
  }

  // The attributes are taken before the loop, which moves the scanner on to the children and then
  // past the end of the element.
  void company(CompanyInfo& info) {
    info.name = text("name");
    info.legalName = text("legalName");
    info.phone = text("phone");
    info.email = text("email");
    info.ein = text("ein");
    while (nextChild()) {
      if (sameBytes(s_.name(), "Address"))
        info.address = address();
      else if (sameBytes(s_.name(), "LegalAddress"))
        info.legalAddress = address();
      else
        unexpected();
    }
  }

  Account account() {
    Account a;
    a.name = text("name");
    const auto t = raw("type");
    if (is(t, "Bank"))
      a.type = AccountType::Bank;
    else if (is(t, "Expense"))
      a.type = AccountType::Expense;
    else if (is(t, "Liability"))
      a.type = AccountType::Liability;
    else
      fail(QStringLiteral("unknown account type \"%1\"").arg(t ? decodedText(*t) : QString()));
    a.allowedFor1099 = flag("for1099", false);
    done();
    return a;
  }

  PayrollItem item() {
    PayrollItem i;
    i.name = text("name");
    // A payroll line could not refer to a nameless item, because ref() takes an empty name to mean
    // no reference.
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
    done();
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
    // Comes last because it moves the scanner away from the employee's own attributes.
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
    // Every attribute is read before the first Line, since the scanner then moves on. The required
    // ones differ by kind: a paycheck needs an employee, a check or liability check needs a
    // vendor, and all need a number and a date.
    const QByteArrayView n = s_.name();
    Transaction t;
    if (sameBytes(n, "Paycheck"))
      t.kind = TxnKind::Paycheck;
    else if (sameBytes(n, "LiabilityCheck"))
      t.kind = TxnKind::LiabilityCheck;
    else if (sameBytes(n, "LiabilityAdjustment"))
      t.kind = TxnKind::LiabilityAdjustment;
    else if (sameBytes(n, "YtdAdjustment"))
      t.kind = TxnKind::YtdAdjustment;
    else if (sameBytes(n, "Check"))
      t.kind = TxnKind::Check;
    else
      unexpected();
    // Stays false when the attribute is missing as well as when toInt() cannot read it, so one
    // check covers both.
    bool ok = false;
    const auto number = raw("n");
    if (number) t.number = number->toInt(&ok);
    if (!ok) fail(QStringLiteral("a transaction without a number"));
    t.date = date("date");
    if (!t.date.isValid()) fail(QStringLiteral("a transaction without a date"));
    t.refNumber = text("num");
    t.employee = ref(employees_, "employee", "employee");
    t.vendor = ref(vendors_, "vendor", "vendor");
    t.paidThrough = date("paidThrough");
    t.account = text("account");
    t.memo = text("memo");
    // The result is ignored on purpose of leniency: a transaction without an amount is accepted
    // and keeps the default.
    money(t.kind == TxnKind::Paycheck ? "net" : "amount", &t.amount);
    if (t.kind == TxnKind::Paycheck && t.employee < 0) fail(QStringLiteral("a paycheck without an employee"));
    if ((t.kind == TxnKind::LiabilityCheck || t.kind == TxnKind::Check) && t.vendor < 0) {
      fail(QStringLiteral("a check without a vendor"));
    }
    // The vector is a member so that its storage is reused from one transaction to the next;
    // addTransaction() packs the lines into the company's own bytes and keeps no reference to it.
    lines_.clear();
    if (!empty_) {
      while (nextChild()) {
        if (!sameBytes(s_.name(), "Line")) unexpected();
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
        done();
        lines_.push_back(l);
      }
    }
    empty_ = false;
    c.addTransaction(std::move(t), lines_);
  }

  static constexpr qsizetype kProgressStep = 4 << 20;
  QByteArrayView data_;
  XmlScanner s_;
  std::function<void(qsizetype)> progress_;
  // Set by nextChild() and describes the child just opened. It is valid only until the next call
  // of nextChild() or done().
  bool empty_ = false;
  QHash<QByteArray, int> items_;
  QHash<QByteArray, int> employees_;
  QHash<QByteArray, int> vendors_;
  std::vector<TxnLine> lines_;
};

// Narrows the range to whole 2 MiB blocks inside the buffer. A buffer from 3 MiB to 7 MiB gives 4
// MiB to 6 MiB, so neighbouring memory is not touched; one that holds no whole block is left
// alone. The request is a hint, so its result is not looked at.
void preferLargePages(void* data, std::size_t bytes) {
  constexpr std::uintptr_t kLarge = 2u << 20;
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLarge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

namespace {

// Seven bits go into each byte, lowest first, with the top bit set on all but the last. 300
// becomes AC 02: its low seven bits are 2C, marked with 80, and 300 >> 7 leaves 2. Zero takes one
// byte, and the largest value takes ten.
void writeVarint(std::uint64_t v, std::vector<std::uint8_t>& out) {
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

// Puts the sign in the lowest bit so that small negative numbers stay short as well: 0, -1, 1, -2
// become 0, 1, 2, 3. The shift is done unsigned so that large values cannot overflow.
std::uint64_t zigzag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

// Writes the amount; returns the flag that says it was written in cents.
std::uint8_t writeAmount(std::int64_t raw, std::uint8_t centsFlag, std::vector<std::uint8_t>& out) {
  // A cent is 100 raw units. 1234.56 is 12,345,600 raw and is kept as 123,456, which takes three
  // bytes instead of four. The test loses nothing, because a value with a remainder is written
  // unchanged and without the flag.
  const bool cents = raw % 100 == 0;
  writeVarint(zigzag(cents ? raw / 100 : raw), out);
  return cents ? centsFlag : 0;
}

}  // namespace

// The order is flags, item, amount, subject, shortfall of the base, tips, rate, with absent values
// taking no room. decode() reads in the same order without any lengths to guide it, so a change
// here has to be made there too.
void TxnLines::encode(const TxnLine& l, std::vector<std::uint8_t>& out) {
  using namespace packed;
  // The first byte is reserved now and filled in at the end, because the cents flags are known
  // only once the amounts are written. Its position is kept as an index, since the vector may move
  // while it grows.
  const std::size_t first = out.size();
  // The upper five bits of this byte belong to the cents flags, so whatever the line holds there
  // is dropped.
  std::uint8_t f = l.flags & (TxnLine::kHasWages | TxnLine::kHasTips | TxnLine::kHasRate);
  out.push_back(0);
  writeVarint(zigzag(l.item), out);
  f |= writeAmount(l.amount.raw(), kAmountCents, out);
  if (l.hasWages()) {
    f |= writeAmount(l.subject.raw(), kSubjectCents, out);
    // With 5000.00 subject and 1200.00 under the base, 3800.00 is stored, and decode() subtracts
    // it again to get 1200.00. Equal wages store a zero in one byte. Unsigned arithmetic wraps
    // instead of overflowing, and the opposite subtraction undoes it exactly.
    const auto under = static_cast<std::int64_t>(static_cast<std::uint64_t>(l.subject.raw()) -
                                                 static_cast<std::uint64_t>(l.base.raw()));
    f |= writeAmount(under, kBaseCents, out);
  }
  if (l.hasTips()) f |= writeAmount(l.tips.raw(), kTipsCents, out);
  if (l.hasRate()) f |= writeAmount(l.rate.raw(), kRateCents, out);
  out[first] = f;
}

TxnLine TxnLines::operator[](std::size_t index) const {
  TxnLine l;
  const std::uint8_t* p = data_;
  // Lines differ in length, so the way to one leads through all before it. Going through a whole
  // transaction is cheaper with the iterator.
  for (std::size_t i = 0; i <= index && i < count_; ++i) p = decode(p, l);
  if (index >= count_) throw std::out_of_range("no such payroll line");
  return l;
}

// The start is a byte offset into the packed lines, not a count of lines. New bytes go at the end,
// so offsets given earlier stay right, even after finish() reorders the transactions. A TxnLines
// taken earlier points into the vector and may be left dangling when it grows.
void Company::addTransaction(Transaction txn, std::span<const TxnLine> lines) {
  txn.firstLine = lines_.size();
  txn.lineCount = static_cast<std::uint32_t>(lines.size());
  for (const TxnLine& l : lines) TxnLines::encode(l, lines_);
  // An iterator's offset within one transaction's lines is 32 bits.
  if (lines_.size() - txn.firstLine > std::numeric_limits<std::int32_t>::max())
    throw CompanyFileError("a transaction with more payroll lines than a company can hold");
  txns_.push_back(std::move(txn));
}

void Company::addTransaction(Transaction txn, const TxnLines& lines) {
  // The lines are unpacked first because they may belong to this same company, whose bytes can
  // move while new ones are appended.
  const std::vector<TxnLine> copied(lines.begin(), lines.end());
  addTransaction(std::move(txn), copied);
}

void Company::reserveForFileOf(qsizetype bytes) {
  // No transaction is written in fewer than about 100 bytes, and a line packs into fewer bytes than
  // the file spends on it. Reserving that much at once spares the copies of growing lists of
  // millions; the room is only address space until a record is written into it, so an overestimate
  // costs no memory.
  txns_.reserve(txns_.size() + static_cast<std::size_t>(bytes / 100));
  lines_.reserve(lines_.size() + static_cast<std::size_t>(bytes));
  // Filled page by page, lists this large spend much of their time in the kernel making pages:
  // ask for large ones where the system gives them on request.
  preferLargePages(txns_.data(), txns_.capacity() * sizeof(Transaction));
  preferLargePages(lines_.data(), lines_.capacity());
}

void Company::finish() {
  // The number settles the order within a day. Transactions equal in both keep the order in which
  // they were added.
  const auto earlier = [](const Transaction& a, const Transaction& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.number < b.number;
  };
  // A company file is written in this order; sorting it again would move every transaction.
  if (!std::is_sorted(txns_.begin(), txns_.end(), earlier))
    std::stable_sort(txns_.begin(), txns_.end(), earlier);
  // Cleared first so that finish() can be called again after changes without old names staying
  // behind. For a repeated name the last record is the one found.
  itemIndex_.clear();
  employeeIndex_.clear();
  vendorIndex_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) itemIndex_.insert(items[i].name, static_cast<int>(i));
  for (std::size_t i = 0; i < employees.size(); ++i)
    employeeIndex_.insert(employees[i].name, static_cast<int>(i));
  for (std::size_t i = 0; i < vendors.size(); ++i) vendorIndex_.insert(vendors[i].name, static_cast<int>(i));
}

// Searches in order and returns the first match, or null. The pointer is good until the accounts
// vector changes.
const Account* Company::account(const QString& name) const {
  for (const Account& a : accounts) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// Both searches rely on the date order finish() sets up. With transactions on the 1st, 5th, 5th
// and 9th, asking for the 5th to the 5th starts at the first date not before it and stops at the
// first one after it, giving the two in the middle.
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
  // Covers an empty company, a range with nothing in it and one whose ends are reversed. The check
  // has to come first, because the end iterator must not be dereferenced.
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
  // Read in place from the mapped file: a large company's file is not copied into memory first.
  // The mapping ends when the file is closed.
  const qint64 size = f.size();
  // An empty file cannot be mapped. It goes the ordinary way below, as does a file for which
  // mapping fails.
  if (size > 0) {
    if (uchar* mapped = f.map(0, size)) {
      Reader reader(QByteArrayView(mapped, static_cast<qsizetype>(size)));
      // The pages read are given back as the reading goes on, so that the file and the company it
      // becomes are not held in memory together. The file can read them again if it has to (an error's
      // line number is counted from the start).
      reader.onProgress([mapped](qsizetype done) {
        // Rounded down to whole pages so that the page still being read stays: with 4096-byte
        // pages, 4,200,000 bytes done gives back the first 4,198,400.
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t behind = static_cast<std::size_t>(done) / page * page;
        if (behind > 0) madvise(mapped, behind, MADV_DONTNEED);
      });
      return reader.read();
    }
  }
  return fromXml(f.readAll());
}

QByteArray Company::toXml() const {
  QByteArray out;
  Writer(&out).write(*this);
  return out;
}

// The whole document is built in memory before any of it is written.
void Company::save(const QString& path) const {
  QString error;
  if (!base::writeWholeFile(path, toXml(), base::FileMode::Ordinary, &error)) {
    throw CompanyFileError(QStringLiteral("Could not write the company file %1").arg(error).toStdString());
  }
}

}  // namespace platform::qbsdk
