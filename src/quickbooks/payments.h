#pragma once
// What the company has already paid towards the payroll liabilities of the chosen report and period:
// the previous payments of the returns.
//
// GetPayments runs inside a gathering, over its open QuickBooks session (shell/qbstate.h). It asks
// QuickBooks for two payroll item detail reports over the liability accounts, from the period's
// first day (FromDateShort) to the period's delinquent date (QuarterDelinquentDate; January 31 of
// the next tax year for the DE-7 and DE 9 reports, codes 2 and 52, whose payments of the fourth
// quarter are made in January):
//   - the liability payments (paid to vendors, the tax agencies), support copy "QBPayments.xml";
//   - the liability adjustments (transaction type 17), support copy "QBLiabAdj.xml".
// Both ask for the columns transaction type, amount and paid-through date, so in the answer the
// amount is column id 3 and the date the period is tested against column id 4. A support copy is
// written only while shell::SupportFileMode is "Y" (even for an answer without rows); copies of an
// earlier run are never removed.
//
// Each answer is walked by GetPaymentDataBWR: the data rows under a heading (a payroll item) that
// PaymentItemFit keeps for the chosen report, and whose paid-through date lies in the period
// (FromDateShort to ToDateShort, both days included), are added to payroll::TotalDeposits and to
// payroll::MonthlyPayments of the date's month: a January payment of December's liabilities counts
// for December's period, not for the one it was made in. Liability adjustments count as they are
// signed, but for the federal returns (adjustmentsArePayments), whose import has already counted
// them in the liability it records.
// payroll::TotalDeposits starts from 0 unless shell::MergeFlag is "Y" (then this company's
// payments add to those of the companies merged before). At the end the main window's previous
// payments box Text14 shows the total as plain number text: a blank for the sign of zero and
// positive amounts, no grouping, no trailing zeros (" 1234.5", " 0", "-12.25").
//
// A payments step either completes or leaves no trace: when an answer cannot be walked, or
// QuickBooks, the session or a support copy fails, TotalDeposits and MonthlyPayments go back to what
// they held when the step began (after the reset to 0), Text14 is emptied so no partial total is
// shown as the period's payments, and shell::ContinueFlag is "N". A walk that fails shows "Error in
// GetPaymentDataBWR. Try Again." (title "Link Error", no icon); the adjustment query is still sent
// after a failed payments walk. Any other failure ends the step at once with "Error has Occurred in
// GetPayments. Try Again." followed by CR LF, the error number, a blank and its description (title
// "Error", exclamation icon) and leaves the wait cursor on for the gathering to reset.
//
// An empty amount cell counts as 0. A data row before the first heading, a heading that is not a
// PayItems item, a row without a date cell, and subtotal and total rows add nothing; a row whose
// date cell comes before its amount cell adds 0. An amount or date that cannot be read is a failed
// walk.

#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <array>
#include <functional>

namespace platform::qbsdk {
class MsgSetRequest;
class ReportRet;
}  // namespace platform::qbsdk

namespace quickbooks {

enum class PaymentQuery { Payments, LiabilityAdjustments };

void GetPayments();
// Walks the answer of one payment query (response 0 of QbResponseList) into the totals; the answer of
// the adjustments of a report whose adjustments are no payments is walked and checked alike, but adds
// nothing. Returns whether the walk completed; on success Form2BWR is closed and QbResponseList
// released.
[[nodiscard]] bool GetPaymentDataBWR(PaymentQuery which = PaymentQuery::Payments);

// Whether the liability adjustments of a report's items count with its payments. Not for the federal
// returns: their import counts an adjustment (its lines name an employee) in the liability it records,
// so adding it to the deposits too, with QuickBooks' sign, would count it twice.
bool adjustmentsArePayments(shell::PaymentItems items);

// The last day the payment queries ask for. Raises payroll::RunError 13 when the delinquent date is
// not a date.
QDate paymentQueryEnd(const shell::Report& report, int taxYear, const QString& delinquentDate);
// Appends the query of that kind, from..to, to the request set.
void appendPaymentQuery(platform::qbsdk::MsgSetRequest& set, PaymentQuery which, const QDate& from,
                        const QDate& to);

// The fields of a payroll item's PayItems row that decide whether its payments belong to a report.
struct PaymentItemFields {
  QString w2Tracking;
  QString state;
  QString locality;
};

// What the choice depends on besides the item: the chosen report, its state (shell::
// SelectedReportState), the Report Options state filter and the California item names.
struct PaymentFitRules {
  shell::PaymentItems items = shell::PaymentItems::None;
  QString reportState;  // the report's own state
  QString selectedReportState;
  QString stateFilter;
  std::array<QString, 4> californiaItems;  // withholding, SDI, SUI, ETT

  // The rules as the main window, the settings and the payroll items give them now.
  static PaymentFitRules current();
};

// Whether the payments of the item named by a heading belong to the report, by its payment items:
//   California        the heading is one of the California withholding, SDI, SUI and ETT items;
//   Federal           W2Tracking "Federal", "Comp. Medicare", "Medicare", "Medicare Addl Tax",
//                     "Medicare Additional Tax", "Comp. SS Tax", "SS Tax" or "Advance EIC Payment";
//   NewYork           an "SWH" item of the selected report state or of "NY", or a New York City or
//                     Yonkers locality ("NY - City Resident", "NY - City Nonresident", "NY - Yonkers
//                     City Resident", "NY - Yonkers City Nonresident");
//   StateWithholding  an "SWH" item of the state filter or of the report's own state;
//   Futa              W2Tracking "FUTA";
//   None              never.
// Comparisons are exact and case-sensitive; an empty value (no state filter, no California item of
// that kind) equals nothing.
bool PaymentItemFit(const PaymentFitRules& rules, const QString& heading, const PaymentItemFields& item);

// The amounts of one answer: the total and the part of each calendar month (index 1-12).
struct PaymentSums {
  base::Currency total;
  std::array<base::Currency, 13> months{};
};

// Walks a payment report: the rows under each heading for which headingFits holds, dated from..to.
// Throws on a value that cannot be read and on a sum beyond the range of money.
PaymentSums sumPaymentReport(const platform::qbsdk::ReportRet& report,
                             const std::function<bool(const QString& heading)>& headingFits,
                             const QDate& from, const QDate& to);

// The text of Text14 for a total.
QString previousPaymentsText(base::Currency total);

}  // namespace quickbooks
