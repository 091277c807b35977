/*
 * Answers qbXML request sets from company data held in memory, in place of a running QuickBooks.
 * Callers go through openConnection, beginSession and processRequest in that order, and a call
 * made too early throws. processRequest parses the set and walks its requests, and one Answerer
 * writes the responses one after another into a shared XML writer. Report queries first sort
 * matching rows into groups, because the row count has to be written ahead of the rows. Failures
 * registered beforehand throw from whole operations, replace single responses or shorten the
 * finished text.
 */
#include "platform/qbsdk/simulator.h"

#include "platform/qbsdk/xmlout.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <algorithm>

namespace platform::qbsdk {
namespace {

// Sizes seen_, which is indexed by the numeric value of QueryKind. A new kind needs a larger count
// here, or processRequest would index past the end.
constexpr int kQueryKinds = 7;

// Gives the text shown in the transaction type column. report() escapes the five texts once and
// dataRow() picks one by the kind's numeric value.
QString txnTypeText(TxnKind k) {
  switch (k) {
    case TxnKind::Paycheck:
      return QStringLiteral("Paycheck");
    case TxnKind::LiabilityCheck:
      return QStringLiteral("Liability Check");
    case TxnKind::LiabilityAdjustment:
      return QStringLiteral("Liability Adjust");
    case TxnKind::YtdAdjustment:
      return QStringLiteral("YTD Adjustment");
    case TxnKind::Check:
      return QStringLiteral("Check");
  }
  return {};
}

// Gives the number that a query's transaction type filter is compared with in txnTypeMatches().
// The -1 after the switch is for a value outside the enum.
int txnTypeNumber(TxnKind k) {
  switch (k) {
    case TxnKind::Paycheck:
      return value::TxnPaycheck;
    case TxnKind::LiabilityCheck:
      return value::TxnPayrollLiabilityCheck;
    case TxnKind::LiabilityAdjustment:
      return value::TxnLiabilityAdjustment;
    case TxnKind::YtdAdjustment:
      return 27;
    case TxnKind::Check:
      return 7;
  }
  return -1;
}

// Gives the type declared in a column's header. Text columns such as the name and reference number
// come under the default, and SalesPrice is a percentage because dataRow() puts the line's rate
// there.
const char* columnDataType(int column) {
  switch (column) {
    case column::Date:
    case column::PaidThroughDate:
      return "dtDATETYPE";
    case column::IncomeSubjectToTax:
    case column::WageBase:
    case column::WageBaseTips:
    case column::Amount:
    case column::RunningBalance:
      return "dtAMTTYPE";
    case column::SalesPrice:
      return "dtPERCENTTYPE";
    case column::TxnNumber:
      return "dtINTTYPE";
    default:
      return "dtSTRTYPE";
  }
}

// Words the report period; an invalid date means that end is open. The locale is fixed to US
// English so that month names do not follow the machine's settings.
QString periodSubtitle(const QDate& from, const QDate& to) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  if (!from.isValid() && !to.isValid()) return QStringLiteral("All Transactions");
  if (!from.isValid()) return QStringLiteral("Through ") + us.toString(to, QStringLiteral("MMMM d, yyyy"));
  if (!to.isValid()) return QStringLiteral("From ") + us.toString(from, QStringLiteral("MMMM d, yyyy"));
  // The first date drops its year when both ends share it: "January 1 through March 31, 2024", but
  // "December 1, 2023 through January 31, 2024".
  const QString fromText =
      us.toString(from, from.year() == to.year() ? QStringLiteral("MMMM d") : QStringLiteral("MMMM d, yyyy"));
  return fromText + QStringLiteral(" through ") + us.toString(to, QStringLiteral("MMMM d, yyyy"));
}

// Adds attributes to the element just started, so it must be called before that element gets any
// text or child.
void statusAttributes(XmlOut& x, int code, const char* severity, const QString& message) {
  x.attr("statusCode", code);
  x.attr("statusSeverity", severity);
  x.attr("statusMessage", message);
}

void writeAddress(XmlOut& x, const char* element, const PostalAddress& a) {
  if (a.isEmpty()) return;
  x.start(element);
  x.textElement("Addr1", a.addr1);
  x.textElement("Addr2", a.addr2);
  x.textElement("Addr3", a.addr3);
  x.textElement("City", a.city);
  x.textElement("State", a.state);
  x.textElement("PostalCode", a.postalCode);
  x.end(element);
}

// Builds an ID from a hexadecimal prefix and the one-based position, padded to eight digits:
// prefix 0x80000 with index 0 gives "80000-00000001". The prefix keeps employee and vendor IDs
// apart.
QString listId(int prefix, int index) {
  return QStringLiteral("%1-%2").arg(prefix, 0, 16).arg(index + 1, 8, 10, QLatin1Char('0')).toUpper();
}

// The positions of the list's entries that the active-status filter keeps.
template <class T>
std::vector<std::size_t> activeStatusPick(const std::vector<T>& list, std::optional<int> status) {
  // A query without a status filter gets active entries only.
  const int s = status.value_or(value::ActiveOnly);
  std::vector<std::size_t> picked;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // With ActiveOnly the left side is true, so active entries match. With a status other than
    // ActiveOnly and ActiveAll it is false, so inactive entries match.
    if (s == value::ActiveAll || (s == value::ActiveOnly) == list[i].active) picked.push_back(i);
  }
  return picked;
}

// One report row's source: a payroll line of a transaction, or a whole check.
struct RowRef {
  // An index into the transactions that report() selected for the period, not a position in the
  // whole company.
  std::uint32_t txn;
  std::int32_t line;  // where the line is among the transaction's (TxnLines::at); -1: the transaction
                      // itself (checks to vendors)
};

// Keeps references to the company and the writer, so both must outlive it. One instance serves a
// whole request set, and the per-request members are overwritten as it goes.
class Answerer {
 public:
  Answerer(const Company& company, bool personalDataAllowed, XmlOut& x)
      : c_(company), personalData_(personalDataAllowed), x_(x) {}

  // Writes the response to one request; returns whether QuickBooks refused it.
  bool answer(const Query& q, int requestId) {
    // Stored first because begin() and nothingFound() read it for the requestID attribute.
    id_ = requestId;
    switch (q.kind()) {
      case QueryKind::Host:
        host(q);
        break;
      case QueryKind::Preferences:
        preferences(q);
        break;
      case QueryKind::Company:
        company(q);
        break;
      case QueryKind::Employee:
        // The casts in this switch rely on kind() telling the query's concrete class.
        employees(static_cast<const EmployeeQuery&>(q));
        break;
      case QueryKind::Vendor:
        vendors(static_cast<const VendorQuery&>(q));
        break;
      case QueryKind::PayrollDetailReport:
      case QueryKind::GeneralDetailReport:
        // report() returns true when it answered, the reverse of what this method returns.
        return !report(static_cast<const ReportQuery&>(q));
    }
    return false;
  }

  // Writes a complete response element that holds a status and no data. It takes the request
  // number as a parameter, so processRequest() can use it without going through answer().
  void status(const Query& q, int requestId, int code, const char* severity, const QString& message) {
    // The name is held in a local because constData() points into it and is needed again for the
    // end tag.
    const QByteArray name = q.responseName().toLatin1();
    x_.start(name.constData());
    x_.attr("requestID", requestId);
    statusAttributes(x_, code, severity, message);
    x_.end(name.constData());
  }

 private:
  // Opens a successful response and keeps its element name for finish(). Each begin() needs one
  // finish() after the content, and nothing that might still refuse the query may come after it.
  void begin(const Query& q) {
    name_ = q.responseName().toLatin1();
    x_.start(name_.constData());
    x_.attr("requestID", id_);
    statusAttributes(x_, 0, "Info", QStringLiteral("Status OK"));
  }
  void finish() { x_.end(name_.constData()); }
  // Used instead of begin() and finish(), since status() writes the whole element. An empty result
  // is informational and does not count as a refusal, so later requests in the set still run.
  void nothingFound(const Query& q) {
    status(q, id_, 1, "Info", QStringLiteral("A query request did not find a matching object in QuickBooks"));
  }

  void host(const Query& q) {
    begin(q);
    x_.start("HostRet");
    x_.textElement("ProductName", QStringLiteral("QuickBooks (simulated)"));
    x_.textElement("MajorVersion", QStringLiteral("34"));
    x_.textElement("MinorVersion", QStringLiteral("0"));
    x_.textElement("Country", QStringLiteral("US"));
    for (const char* v : {"1.0", "1.1", "2.0"})
      x_.textElement("SupportedQBXMLVersion", QString::fromLatin1(v));
    x_.textElement("IsAutomaticLogin", QStringLiteral("false"));
    x_.textElement("QBFileMode", QStringLiteral("SingleUser"));
    x_.end("HostRet");
    finish();
  }

  void preferences(const Query& q) {
    begin(q);
    x_.start("PreferencesRet");
    x_.start("CurrentAppAccessRights");
    x_.textElement("IsAutomaticLoginAllowed", QStringLiteral("false"));
    // Reports the same flag that decides whether the employee and vendor answers carry personal
    // fields.
    x_.textElement("IsPersonalDataAccessAllowed",
                   personalData_ ? QStringLiteral("true") : QStringLiteral("false"));
    x_.end("CurrentAppAccessRights");
    x_.end("PreferencesRet");
    finish();
  }

  void company(const Query& q) {
    const CompanyInfo& i = c_.info;
    begin(q);
    x_.start("CompanyRet");
    x_.textElement("IsSampleCompany", QStringLiteral("false"));
    x_.textElement("CompanyName", i.name);
    x_.textElement("LegalCompanyName", i.legalName);
    writeAddress(x_, "Address", i.address);
    writeAddress(x_, "LegalAddress", i.legalAddress);
    x_.textElement("Phone", i.phone);
    x_.textElement("Email", i.email);
    x_.textElement("EIN", i.ein);
    x_.end("CompanyRet");
    finish();
  }

  void employees(const EmployeeQuery& q) {
    const auto picked = activeStatusPick(c_.employees, q.activeStatus());
    // The empty case must leave before begin(), or the response would be opened twice.
    if (picked.empty()) return nothingFound(q);
    begin(q);
    for (std::size_t i : picked) {
      const Employee& e = c_.employees[i];
      x_.start("EmployeeRet");
      // The index is the position in the full list, so an employee keeps the same ID whichever
      // status filter is used.
      x_.textElement("ListID", listId(0x80000, static_cast<int>(i)));
      x_.textElement("Name", e.name);
      x_.textElement("IsActive", e.active ? QStringLiteral("true") : QStringLiteral("false"));
      x_.textElement("FirstName", e.firstName);
      x_.textElement("MiddleName", e.middleName);
      x_.textElement("LastName", e.lastName);
      writeAddress(x_, "EmployeeAddress", e.address);
      x_.textElement("Phone", e.phone);
      // Leaves the elements out altogether when access is not granted, instead of writing them
      // empty.
      if (personalData_) {
        x_.textElement("SSN", e.ssn);
        x_.textElement("Gender", e.gender);
        if (e.birthDate.isValid()) x_.textElement("BirthDate", e.birthDate.toString(Qt::ISODate));
      }
      if (e.hiredDate.isValid()) x_.textElement("HiredDate", e.hiredDate.toString(Qt::ISODate));
      if (e.releasedDate.isValid()) x_.textElement("ReleasedDate", e.releasedDate.toString(Qt::ISODate));
      if (!e.payrollClass.isEmpty()) {
        x_.start("EmployeePayrollInfo");
        x_.start("ClassRef");
        x_.textElement("FullName", e.payrollClass);
        x_.end("ClassRef");
        x_.end("EmployeePayrollInfo");
      }
      x_.end("EmployeeRet");
    }
    finish();
  }

  void vendors(const VendorQuery& q) {
    const auto picked = activeStatusPick(c_.vendors, q.activeStatus());
    if (picked.empty()) return nothingFound(q);
    begin(q);
    for (std::size_t i : picked) {
      const Vendor& v = c_.vendors[i];
      x_.start("VendorRet");
      x_.textElement("ListID", listId(0x90000, static_cast<int>(i)));
      x_.textElement("Name", v.name);
      x_.textElement("IsActive", v.active ? QStringLiteral("true") : QStringLiteral("false"));
      x_.textElement("CompanyName", v.companyName);
      x_.textElement("FirstName", v.firstName);
      x_.textElement("MiddleName", v.middleName);
      x_.textElement("LastName", v.lastName);
      writeAddress(x_, "VendorAddress", v.address);
      x_.textElement("Phone", v.phone);
      if (personalData_) x_.textElement("VendorTaxIdent", v.taxId);
      x_.textElement("IsVendorEligibleFor1099",
                     v.eligibleFor1099 ? QStringLiteral("true") : QStringLiteral("false"));
      x_.textElement("IsTaxAgency", v.taxAgency ? QStringLiteral("true") : QStringLiteral("false"));
      x_.end("VendorRet");
    }
    finish();
  }

  // An empty filter accepts every kind, and so does a 0 anywhere in the list. Otherwise one of the
  // listed numbers must equal the kind's own number.
  bool txnTypeMatches(const ReportQuery& q, TxnKind kind) const {
    if (q.txnTypes().empty()) return true;
    const int n = txnTypeNumber(kind);
    return std::any_of(q.txnTypes().begin(), q.txnTypes().end(), [n](int t) { return t == 0 || t == n; });
  }

  // A negative employee or vendor index means the transaction has none. An entity type other than
  // these two matches nothing.
  bool entityMatches(const ReportQuery& q, const Transaction& t) const {
    if (!q.entityType()) return true;
    if (*q.entityType() == value::EntityEmployee) return t.employee >= 0;
    if (*q.entityType() == value::EntityVendor) return t.vendor >= 0;
    return false;
  }

  // Rows grouped under their payroll item (payroll detail) or vendor (1099 detail), in list order.
  // Returns false when the query is refused.
  bool report(const ReportQuery& q) {
    const bool payroll = q.kind() == QueryKind::PayrollDetailReport;
    // Checked before begin() so that the error status is the only response element written for
    // this request.
    if (!q.reportType()) {
      status(q, id_, 3150, "Error",
             QStringLiteral("There is a missing element: \"%1\".")
                 .arg(payroll ? QStringLiteral("PayrollDetailReportType")
                              : QStringLiteral("GeneralDetailReportType")));
      return false;
    }
    // Must stay alive and unchanged until the rows are written, since each RowRef points into it
    // by index.
    const auto txns = c_.transactionsBetween(q.fromDate(), q.toDate());
    // One group per item or vendor, at the same index as in the company's list. This gives list
    // order without sorting, and groups that stay empty are skipped later.
    std::vector<std::vector<RowRef>> groups(payroll ? c_.items.size() : c_.vendors.size());
    // Whether each item passes the account filter, worked out once per item because the test may
    // look up an account and items recur on many lines.
    std::vector<char> itemTaken;
    if (payroll) {
      itemTaken.resize(c_.items.size());
      for (std::size_t i = 0; i < c_.items.size(); ++i) itemTaken[i] = itemMatches(q, c_.items[i]);
    }
    for (std::size_t ti = 0; ti < txns.size(); ++ti) {
      const Transaction& t = txns[ti];
      if (!txnTypeMatches(q, t.kind) || !entityMatches(q, t)) continue;
      if (payroll) {
        // Checks belong to the 1099 report and are left out here even when the type filter accepts
        // them.
        if (t.kind == TxnKind::Check) continue;
        const auto lines = c_.linesOf(t);
        for (auto l = lines.begin(); l != lines.end(); ++l) {
          const auto item = static_cast<std::size_t>(l->item);
          if (itemTaken[item])
            groups[item].push_back({static_cast<std::uint32_t>(ti), static_cast<std::int32_t>(l.offset())});
        }
      } else if (t.kind == TxnKind::Check && t.vendor >= 0 && checkMatches(q, t)) {
        // Line -1 makes dataRow() use the check's own amount instead of a payroll line's.
        groups[static_cast<std::size_t>(t.vendor)].push_back({static_cast<std::uint32_t>(ti), -1});
      }
    }

    // Each group that is not empty adds a heading and a subtotal to its rows, and the grand total
    // adds one more. Groups of 3 and 2 rows give 5 + 4 + 1 = 10. This must agree with the
    // numbering done by rowNumber below.
    std::size_t rows = 0;
    for (const auto& g : groups) {
      if (!g.empty()) rows += g.size() + 2;
    }
    if (rows > 0) ++rows;
    // A size estimate from rows and columns, not a limit: 10 rows with 6 columns give 10 * (32 +
    // 34 * 6) = 2360.
    x_.reserve(static_cast<qsizetype>(rows * (32 + 34 * q.includedColumns().size())));
    // Names and types repeat on many rows: escape them once.
    for (int k = 0; k < 5; ++k) typeText_[k] = XmlOut::escapedAttribute(txnTypeText(static_cast<TxnKind>(k)));
    // Cleared because a set may hold several reports answered by this object. The names must line
    // up with the company's lists, as dataRow() looks them up by employee and vendor index.
    employeeNames_.clear();
    vendorNames_.clear();
    for (const Employee& e : c_.employees) employeeNames_.push_back(XmlOut::escapedAttribute(e.name));
    for (const Vendor& v : c_.vendors) vendorNames_.push_back(XmlOut::escapedAttribute(v.name));

    begin(q);
    x_.start("ReportRet");
    x_.textElement("ReportTitle",
                   payroll ? QStringLiteral("Payroll Item Detail") : QStringLiteral("1099 Detail"));
    x_.textElement("ReportSubtitle", periodSubtitle(q.fromDate(), q.toDate()));
    x_.textElement("ReportBasis", QStringLiteral("Accrual"));
    x_.textElement("NumRows", QString::number(rows));
    // The extra column is the untitled first one, which carries the labels of the subtotal and
    // total rows.
    x_.textElement("NumColumns", QString::number(q.includedColumns().size() + 1));
    x_.textElement("NumColTitleRows", QStringLiteral("1"));
    x_.start("ColDesc");
    x_.attr("colID", 1);
    x_.attr("dataType", "dtSTRTYPE");
    x_.start("ColTitle");
    x_.attr("titleRow", 1);
    x_.end("ColTitle");
    x_.textElement("ColType", QStringLiteral("Blank"));
    x_.end("ColDesc");
    // Included columns are numbered from 2 in the query's order. dataRow() and sumRow() count the
    // same way, so a change here must be made in all three.
    int colId = 2;
    for (int col : q.includedColumns()) {
      x_.start("ColDesc");
      x_.attr("colID", colId++);
      x_.attr("dataType", columnDataType(col));
      x_.start("ColTitle");
      x_.attr("titleRow", 1);
      x_.attr("value", columnTitle(col));
      x_.end("ColTitle");
      x_.textElement("ColType", enumName(Setting::IncludeColumn, col));
      x_.end("ColDesc");
    }
    // With no matching rows the report keeps its header and column descriptions but has no data
    // section, not even a total.
    if (rows > 0) {
      x_.start("ReportData");
      Sums total;
      int rowNumber = 1;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty()) continue;
        const QString& heading = payroll ? c_.items[g].name : c_.vendors[g].name;
        x_.start("TextRow");
        x_.attr("rowNumber", rowNumber++);
        x_.attr("value", heading);
        x_.end("TextRow");
        // Fresh for each group, so the running balance restarts under every heading.
        Sums sums;
        for (const RowRef& r : groups[g]) {
          x_.start("DataRow");
          x_.attr("rowNumber", rowNumber++);
          dataRow(q, txns[r.txn], r.line, sums);
          x_.end("DataRow");
        }
        sumRow("SubtotalRow", rowNumber++, QStringLiteral("Total ") + heading, q, sums);
        total.add(sums);
      }
      sumRow("TotalRow", rowNumber++, QStringLiteral("TOTAL"), q, total);
      x_.end("ReportData");
    }
    x_.end("ReportRet");
    finish();
    return true;
  }

  // Without an account filter every item passes. With one, only the liability filter can match,
  // and the item must name an account that exists and has the liability type.
  bool itemMatches(const ReportQuery& q, const PayrollItem& item) const {
    if (!q.accountType()) return true;
    if (*q.accountType() != value::AccountLiability || item.liabilityAccount.isEmpty()) return false;
    const Account* a = c_.account(item.liabilityAccount);
    return a && a->type == AccountType::Liability;
  }

  // The caller must have checked that the vendor index is not negative. Eligibility for 1099 is
  // required even without an account filter; the filter then also tests the account of the check.
  bool checkMatches(const ReportQuery& q, const Transaction& t) const {
    if (!c_.vendors[static_cast<std::size_t>(t.vendor)].eligibleFor1099) return false;
    if (!q.accountType()) return true;
    if (*q.accountType() != value::AccountAllowedFor1099) return false;
    const Account* a = c_.account(t.account);
    return a && a->allowedFor1099;
  }

  // Sums behind one subtotal row. dataRow() adds to them line by line, and the report total is
  // built by adding up the groups.
  struct Sums {
    Currency subject, base, tips, amount;
    void add(const Sums& o) {
      subject += o.subject;
      base += o.base;
      tips += o.tips;
      amount += o.amount;
    }
  };

  // Adds the row to the sums before writing any cell, so the running balance includes the row
  // itself: amounts of 100 and 50 show balances of 100 and 150.
  void dataRow(const ReportQuery& q, const Transaction& t, std::int32_t lineAt, Sums& sums) {
    // Holds the line that the pointer below refers to. The pointer stays null for a whole check,
    // which has no wages, tips or rate to show.
    TxnLine read;
    const TxnLine* line = nullptr;
    if (lineAt >= 0) {
      read = c_.linesOf(t).at(static_cast<std::uint32_t>(lineAt));
      line = &read;
    }
    const Currency amount = line ? line->amount : t.amount;
    sums.amount += amount;
    // The same tests guard the cells below, so a subtotal counts just those figures its rows can
    // show.
    if (line && line->hasWages()) {
      sums.subject += line->subject;
      sums.base += line->base;
    }
    if (line && line->hasTips()) sums.tips += line->tips;
    // The employee takes precedence when a transaction has both. With neither, the name cells are
    // left out.
    const QByteArray* entity = t.employee >= 0 ? &employeeNames_[static_cast<std::size_t>(t.employee)]
                               : t.vendor >= 0 ? &vendorNames_[static_cast<std::size_t>(t.vendor)]
                                               : nullptr;
    int colId = 2;
    for (int col : q.includedColumns()) {
      // Advances even when no cell is written, so an omitted value does not shift the later cells
      // into the wrong column.
      const int id = colId++;
      switch (col) {
        case column::TxnType:
          x_.colDataEscaped(id, typeText_[static_cast<int>(t.kind)]);
          break;
        case column::Date:
          x_.colDataDate(id, t.date);
          break;
        case column::RefNumber:
          if (!t.refNumber.isEmpty()) x_.colData(id, t.refNumber);
          break;
        case column::Name:
        case column::SourceName:
          if (entity) x_.colDataEscaped(id, *entity);
          break;
        case column::IncomeSubjectToTax:
          if (line && line->hasWages()) x_.colDataMoney(id, line->subject);
          break;
        case column::WageBase:
          if (line && line->hasWages()) x_.colDataMoney(id, line->base);
          break;
        case column::WageBaseTips:
          if (line && line->hasTips()) x_.colDataMoney(id, line->tips);
          break;
        case column::Amount:
          x_.colDataMoney(id, amount);
          break;
        case column::RunningBalance:
          x_.colDataMoney(id, sums.amount);
          break;
        case column::SalesPrice:
          if (line && line->hasRate()) x_.colDataRate(id, line->rate);
          break;
        case column::TxnNumber:
          x_.colDataInt(id, t.number);
          break;
        case column::PaidThroughDate:
          if (t.paidThrough.isValid()) x_.colDataDate(id, t.paidThrough);
          break;
        default:
          break;
      }
    }
  }

  // Writes the label in column 1 and sums under the money columns. Other columns get no cell but
  // still use up their number: with a type column followed by an amount column, the amount goes to
  // column 3. The running balance repeats the amount sum.
  void sumRow(const char* element, int rowNumber, const QString& label, const ReportQuery& q, const Sums& s) {
    x_.start(element);
    x_.attr("rowNumber", rowNumber);
    x_.colData(1, label);
    int colId = 2;
    for (int col : q.includedColumns()) {
      const int id = colId++;
      if (col == column::IncomeSubjectToTax)
        x_.colDataMoney(id, s.subject);
      else if (col == column::WageBase)
        x_.colDataMoney(id, s.base);
      else if (col == column::WageBaseTips)
        x_.colDataMoney(id, s.tips);
      else if (col == column::Amount || col == column::RunningBalance)
        x_.colDataMoney(id, s.amount);
    }
    x_.end(element);
  }

  const Company& c_;
  bool personalData_;
  XmlOut& x_;
  int id_ = 0;
  QByteArray name_;
  // Escaped type texts, indexed by the numeric value of TxnKind; a new kind needs a larger array
  // and a longer loop in report().
  QByteArray typeText_[5];
  std::vector<QByteArray> employeeNames_;
  std::vector<QByteArray> vendorNames_;
};

}  // namespace

// No file path is kept here, so beginSession() accepts whatever company file name it is given.
SimulatedQuickBooks::SimulatedQuickBooks(std::shared_ptr<const Company> company)
    : company_(std::move(company)), seen_(kQueryKinds, 0) {}

SimulatedQuickBooks::SimulatedQuickBooks(QString companyFile)
    : companyFile_(std::move(companyFile)), seen_(kQueryKinds, 0) {}

// Failures add up. When an operation has several, throwIfFailing() throws the one registered
// first.
void SimulatedQuickBooks::failOperation(Operation op, Error error) {
  failures_.emplace_back(op, std::move(error));
}

// Drops only the registered errors and statuses. The state, the personal data setting, the cut
// kinds and the request counts stay as they are.
void SimulatedQuickBooks::clearFailures() {
  failures_.clear();
  requestFailures_.clear();
}

// Requests processed before this call already count towards the occurrence. A status code of 1000
// or more also makes the request count as refused.
void SimulatedQuickBooks::failRequests(QueryKind kind, int occurrence, int statusCode, QString message) {
  requestFailures_.push_back({kind, occurrence, statusCode, std::move(message)});
}

// An unset or unknown value changes nothing. The settings are applied on top of those already
// made.
void SimulatedQuickBooks::applyEnvironment() {
  const QString mode = qEnvironmentVariable("QUILLMATE_QB_FAILURE");
  if (mode == u"not-running") {
    state_ = State::NotRunning;
  } else if (mode == u"no-company") {
    state_ = State::NoCompanyOpen;
  } else if (mode == u"personal-data-refused") {
    personalDataAllowed_ = false;
  } else if (mode == u"answer-cut") {
    cutAnswers(QueryKind::PayrollDetailReport);
  } else if (mode == u"sdk-error") {
    failOperation(Operation::DoRequests,
                  Error(kErrBadRequest, QStringLiteral("QuickBooks could not process the request set.")));
  }
}

namespace {
// One record for all simulators in the process, created at first use so that it does not depend on
// the order in which globals are initialised.
SimulatorTimes& times() {
  static SimulatorTimes t;
  return t;
}
}  // namespace

SimulatorTimes simulatorTimes() { return times(); }

// If loading throws, company_ stays null and the next call tries again. The opening time is added
// only after a successful load.
std::shared_ptr<const Company> SimulatedQuickBooks::company() {
  if (!company_) {
    QElapsedTimer timer;
    timer.start();
    company_ = std::make_shared<const Company>(Company::load(companyFile_));
    times().openingMs += timer.elapsed();
  }
  return company_;
}

void SimulatedQuickBooks::throwIfFailing(Operation op) const {
  for (const auto& [failing, error] : failures_) {
    if (failing == op) throw error;
  }
}

// A registered failure comes before the not-running state. Both throw before connected_ is set, so
// a failed call leaves a new simulator unconnected.
void SimulatedQuickBooks::openConnection(const QString&, const QString& appName,
                                         const AuthPreferences& prefs) {
  throwIfFailing(Operation::OpenConnection);
  if (state_ == State::NotRunning)
    throw Error(kErrCouldNotStartQuickBooks, QStringLiteral("Could not start QuickBooks."));
  connected_ = true;
  appName_ = appName;
  prefs_ = prefs;
}

void SimulatedQuickBooks::beginSession(const QString& companyFile, int) {
  if (!connected_)
    throw Error(kErrConnectionNotOpen, QStringLiteral("The connection to QuickBooks has not been opened."));
  throwIfFailing(Operation::BeginSession);
  if (state_ == State::NoCompanyOpen) {
    throw Error(
        kErrNoCompanyFileOpen,
        QStringLiteral("If the QuickBooks company data file is not open, a call to the \"BeginSession\" "
                       "method must include the name of the data file."));
  }
  // Compared only when both paths are known, and as absolute paths, so a relative spelling of the
  // open file is accepted.
  if (!companyFile.isEmpty() && !companyFile_.isEmpty() &&
      QFileInfo(companyFile).absoluteFilePath() != QFileInfo(companyFile_).absoluteFilePath()) {
    throw Error(
        kErrNoCompanyFileOpen,
        QStringLiteral("A QuickBooks company data file is already open and it is different from the one "
                       "requested."));
  }
  // Loads the company now, because processRequest() dereferences company_ without a check. A file
  // error is rethrown as the session error that callers of this interface handle.
  try {
    company();
  } catch (const CompanyFileError& e) {
    throw Error(kErrNoCompanyFileOpen, QStringLiteral("Could not open the QuickBooks company data file. %1")
                                           .arg(QString::fromStdString(e.what())));
  }
  // Set last, so that it implies a loaded company.
  session_ = true;
}

QByteArray SimulatedQuickBooks::processRequest(const QByteArray& requestXml) {
  if (!session_)
    throw Error(kErrSessionNotBegun, QStringLiteral("A session with QuickBooks has not been begun."));
  // Comes before the request is recorded, so a set that fails here does not appear in
  // receivedRequests().
  throwIfFailing(Operation::DoRequests);
  // Recorded before parsing, so the text is kept exactly as it came in.
  received_.push_back(requestXml);
  QElapsedTimer timer;
  timer.start();
  const MsgSetRequest set = MsgSetRequest::fromXml(requestXml);
  // Needs both sides: QuickBooks must allow the access and the application must have asked for it
  // when connecting.
  const bool personalData = personalDataAllowed_ && prefs_.personalDataPref == value::PersonalDataNeeded;

  QByteArray out;
  XmlOut x(out);
  x.declaration(set.majorVersion(), set.minorVersion());
  x.start("QBXML");
  x.start("QBXMLMsgsRs");
  Answerer a(*company_, personalData, x);
  bool cut = false;
  for (int i = 0; i < set.requestCount(); ++i) {
    const Query& q = set.requestAt(i);
    // Stays true once set, so a single request of a cut kind shortens the answer to the whole set.
    // It also applies when that request gets an error status.
    cut = cut || std::find(cutKinds_.begin(), cutKinds_.end(), q.kind()) != cutKinds_.end();
    // Takes the count before raising it, so the first request of a kind is number 0. Counts run on
    // across request sets and include requests answered with a registered failure.
    const int seen = seen_[static_cast<std::size_t>(q.kind())]++;
    // The first registered failure that fits wins. An occurrence of 1 hits the second request of
    // its kind, and a negative one hits them all.
    const auto failure =
        std::find_if(requestFailures_.begin(), requestFailures_.end(), [&](const RequestFailure& f) {
          return f.kind == q.kind() && (f.occurrence < 0 || f.occurrence == seen);
        });
    bool refused = false;
    if (failure == requestFailures_.end()) {
      refused = a.answer(q, i);
    } else {
      // Code 500 is written as a warning and the set goes on; code 3120 is an error and counts as
      // a refusal.
      a.status(q, i, failure->statusCode, failure->statusCode >= 1000 ? "Error" : "Warn", failure->message);
      refused = failure->statusCode >= 1000;
    }
    // With stop-on-error QuickBooks leaves the remaining requests unprocessed.
    if (refused && set.onError() == value::StopOnError) break;
  }
  x.end("QBXMLMsgsRs");
  x.end("QBXML");
  x.finish();
  // Done after the document is complete, so the half is measured on the full text: 1001 bytes
  // leave 500.
  if (cut) out.truncate(out.size() / 2);
  // Covers parsing the set and writing the answer. Loading the company is counted separately, as
  // it happened when the session began.
  times().answeringMs += timer.elapsed();
  return out;
}

// Leaves the connection and the loaded company in place, so another session can begin without
// reading the file again.
void SimulatedQuickBooks::endSession() { session_ = false; }

// Ends an open session too, so processRequest() cannot go on without a connection.
void SimulatedQuickBooks::closeConnection() {
  session_ = false;
  connected_ = false;
}

}  // namespace platform::qbsdk
