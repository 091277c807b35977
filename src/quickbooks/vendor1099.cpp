#include "quickbooks/vendor1099.h"

#include "shell/gatheringwarnings.h"
#include "shell/qbstate.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

namespace quickbooks {

namespace {

namespace qb = platform::qbsdk;

bool chosen(const char* option) { return shell::mainWindowOptionChosen(QString::fromLatin1(option)); }

class ReportValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

QDate paymentDate(const QString& text) {
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (!date.isValid())
    throw ReportValueError("The payment date \"" + text.toStdString() + "\" is not a date.");
  return date;
}

base::Currency paymentAmount(const QString& text) {
  const std::optional<base::Currency> amount = base::Currency::parse(text);
  if (!amount) throw ReportValueError("The payment amount \"" + text.toStdString() + "\" is not a number.");
  return *amount;
}

bool holdsDate(const platform::workdb::Field& field) {
  return !field.isNull() && field.toDateTime().isValid();
}

// The vendors' payments into their rows, in report order.
void totalThePayments(const qb::ReportRet& report) {
  const bool thisPeriod600 = chosen("Option18");
  const bool thisYear600 = chosen("Option17");
  const bool anyThisYear = chosen("Option16");
  const bool anyThisPeriod = chosen("Option19");
  const base::Currency kThreshold = base::Currency::fromDollars(600);
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  const QString prior = QStringLiteral("Prior Period");
  const QString current = QStringLiteral("This Period");
  const QString start = QStringLiteral("Start Of Contract");

  // Carried from row to row, as the report is walked.
  bool missing = false;
  bool isPrior = false;
  QDate startDate;
  for (int i = 0; i < report.rowCount(); ++i) {
    const qb::ReportRow row = report.rowAt(i);
    if (row.kind() != qb::kDataRow) continue;
    for (int c = 0; c < row.colDataCount(); ++c) {
      const qb::ColData datum = row.colDataAt(c);
      if (!datum.colId().isSet() || !datum.value().isSet()) continue;
      const QString value = datum.value().getValue();
      switch (datum.colId().getValue()) {
        case 2:
          rs.seek(value);
          missing = rs.noMatch();
          if (missing) {
            // A payment to a vendor the vendor list did not give has no row to go to.
            shell::noteSkipped({QStringLiteral("vendor's payments were left out (not in the vendor list)"),
                                QStringLiteral("vendors' payments were left out (not in the vendor list)")},
                               value);
          } else {
            rs.edit();
          }
          break;
        case 3:
          if (missing) break;
          if (const QDate paid = paymentDate(value); shell::FromDateShort > paid) {
            isPrior = true;
            if (thisYear600 || anyThisYear) startDate = paid;
          } else {
            startDate = paid;
            isPrior = false;
          }
          break;
        case 4: {
          if (missing) break;
          const base::Currency amount = paymentAmount(value);
          rs[isPrior ? prior : current] = rs[isPrior ? prior : current].toCurrency() + amount;
          const base::Currency before = rs[prior].toCurrency();
          const base::Currency total = before + rs[current].toCurrency();
          const bool started = holdsDate(rs[start]);
          if (thisPeriod600 && before < kThreshold && total >= kThreshold && !started) rs[start] = startDate;
          if (thisYear600 && total >= kThreshold && !holdsDate(rs[start])) rs[start] = startDate;
          if ((anyThisYear || (anyThisPeriod && !isPrior)) && !holdsDate(rs[start])) rs[start] = startDate;
          if (anyThisPeriod && !isPrior) {
            rs[QStringLiteral("Amount Of Contract")] =
                rs[QStringLiteral("Amount Of Contract")].toCurrency() + amount;
          }
          rs.update();
          break;
        }
        default:
          break;
      }
    }
  }
}

// Every vendor without a payment or without a contract start goes.
void deleteTheVendorsThatDoNotQualify() {
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  try {
    rs.moveFirst();
  } catch (const std::exception&) {
    return;  // no vendors
  }
  while (!rs.eof()) {
    try {
      const bool paid = rs[QStringLiteral("Prior Period")].toCurrency() > base::Currency() ||
                        rs[QStringLiteral("This Period")].toCurrency() > base::Currency();
      if (!(paid && holdsDate(rs[QStringLiteral("Start Of Contract")]))) rs.remove();
    } catch (const std::exception&) {
      // A row that cannot be read or removed stays in the table: no vendor is lost.
    }
    try {
      rs.moveNext();
    } catch (const std::exception&) {
      return;
    }
  }
}

}  // namespace

void Get1099Detail() {
  shell::EmployeesRs.setIndex(QStringLiteral("EmployeeName"));
  const qb::ReportRet* report = shell::QbResponseList.getAt(2).reportRet();
  if (!report) throw ReportValueError("The answer holds no 1099 detail report.");
  if (report->hasReportData() && report->hasRowList()) totalThePayments(*report);
  deleteTheVendorsThatDoNotQualify();
}

}  // namespace quickbooks
