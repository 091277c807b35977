#pragma once
// The detail dialogs of the Illinois IL-941 ("IL-941 Details"): frmIL941 for tax years up to 2013
// and frmIL941New for later years. Get Payroll Data fills the dialog of the tax year; View Details
// shows it modeless, so View Form stays usable while it is open; OK hides it with its texts, which
// the PDF builder prints as they stand.
//
// Leaving an amount box: blank is zero (".00"); a text that is no amount is refused with "Invalid
// data", stays as typed, keeps the focus and recomputes nothing. An accepted amount is rewritten
// as "###,###,###,###.00" and recomputes the lines that depend on it: the total of the payments and
// credits, then the tax due and the overpayment (at most one of them above zero; an exact balance
// gives "0.00" in both). While another box they depend on still holds a refused entry, they keep
// their values: that box is refused again when it is left, and View Form refuses it.

#include <QtWidgets/QWidget>

class QCheckBox;
class QLineEdit;

namespace states::il {

// Up to 2013: 1 wages, 2 tax withheld, A payments this quarter, B overpayments from a previous
// IL-941, 3 = A + B, 4 tax due, 5 overpayment; the signer's title, phone and the "permanently
// stopped withholding" box, which last for the whole run: a new gathering rewrites the lines only.
class frmIL941 : public QWidget {
 public:
  frmIL941();
  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;
  void Command1_Click();  // OK
  // After an accepted line: the payments total when `payments`, then the due and overpaid lines.
  void recalculate(bool payments);
};

// From 2014: 1 wages, 2 tax withheld, 3 payments this quarter, 4 credits from a previous IL-941,
// 5 credits from DCEO, 6 = 3 + 4 + 5, 7 total due, 8 overpayment (Text9), and 2A the year's number
// of W-2s (Text10, a whole number, zero shown empty). Its load step shows line 2A only for a
// whole-year period or the fourth quarter. Each gathering discards it and fills a fresh one, so
// line 2A is empty after every gathering.
class frmIL941New : public QWidget {
 public:
  frmIL941New();
  QLineEdit* box(const char* name) const;
  void Command1_Click();  // OK
  // After an accepted line: the payments total when `payments`, then the due and overpaid lines.
  void recalculate(bool payments);
};

// The figures of the gathered period (PeriodTotalWages, StateTaxWithheld, TotalDeposits) into the
// dialog of the tax year.
void CalcIL941();
void CalcIL941New();

// View Details: the dialog of the selected tax year, modeless.
void showIl941Details();
// The dialog of the selected tax year, loaded (hidden) when it is not.
QWidget* il941Details();

}  // namespace states::il
