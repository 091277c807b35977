#pragma once
// frmDE7Details, the California totals dialog: the thirteen money and rate columns of the company
// record (the one CompanyInfo row View Form has just written) in one box each, for the DE-7
// ("DE-7 Details"), the annual household DE-3 ("DE-3 Details") and, from "Edit Rates", the DE 9
// ("DE-9 Totals"). Five boxes are computed (RecalcDE7) and never entered; for the DE 9 the wage and
// withholding boxes are locked too, since its wage list gives them.
//
// Loading opens the working database shared (the program holds no connection then) and shows the
// row; a database that cannot be opened, or a table without the row, is said with "Data error event
// hit err:" and the reason, and leaves the boxes empty. Leaving a box accepts an amount (shown
// "###,###,###.00", so rates keep two decimals) and recalculates, or says "Invalid Data. Please
// re-enter" and keeps the text as typed without recalculating.
//
// "&Update" writes the boxes into the row. "&Close" writes them too, then hands the rates, the
// previous payments and the wage and withholding totals back to the main window's California boxes
// and the payroll totals, and hides the dialog; the caller unloads it. Both read the boxes once as
// amounts (a blank box is zero) and refuse the first that holds none, naming it ("The DE-7 Details
// box "UIRate" holds "x", which is no amount.", the focus on that box, nothing written or handed
// back). Without a row, Close only hides the dialog and Update writes nothing.

#include "base/currency.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace states::ca {

using base::Currency;

// The boxes by index, and the CompanyInfo column each is bound to.
enum TotalsBox : int {
  kTotalWages = 0,    // TotalWages
  kUiRate,            // UIRate
  kUiWages,           // UIWages
  kUiAmount,          // UIAmount, computed
  kEttRate,           // ETTRate
  kEttAmount,         // ETTAmount, computed
  kDiRate,            // DIRate
  kDiWages,           // DIWages
  kDiAmount,          // DIAmount, computed
  kPitWithheld,       // PITWithheld
  kSubtotal,          // DE7Subtotal, computed
  kPreviousPayments,  // DE7PreviousPayments
  kDue,               // DE7Due, computed
  kTotalsBoxCount
};
using TotalsTexts = std::array<QString, kTotalsBoxCount>;

// The column a box is bound to.
QString totalsColumn(int box);
// "###,###,###.00": two decimals, a leading minus, zero as ".00".
QString totalsText(Currency amount);
using TotalsValues = std::array<Currency, kTotalsBoxCount>;

// RecalcDE7 over the box texts, reading them as the live recalculation of a dialog does
// (common::boxAmount): UIAmount = UIRate x UIWages / 100, ETTAmount = ETTRate x UIWages / 100
// (the training tax is charged on the UI wages), DIAmount = DIRate x DIWages / 100, each the exact
// product rounded once to the cent; Subtotal = the three amounts as just written + PITWithheld;
// Due = Subtotal - PreviousPayments. Each result is written "###,###,###.00". A result whose inputs
// are not all amounts (a blank box is zero) keeps its text, and so does what is computed from it.
TotalsTexts recalcDE7(TotalsTexts texts);

class frmDE7Details : public QWidget {
 public:
  frmDE7Details();
  ~frmDE7Details() override;

  QLineEdit* txtFields(int index) const;
  QLabel* lblLabels(int index) const;
  // True when the dialog stands on the company record.
  bool hasRecord() const { return rs_.isOpen() && !rs_.eof(); }

  void RecalcDE7();
  void cmdUpdate_Click();
  void cmdClose_Click();

 private:
  TotalsTexts texts() const;
  void setTexts(const TotalsTexts& texts);
  void open();
  // The boxes as amounts, or nothing after refusing the first that holds none.
  std::optional<TotalsValues> readValues();
  // The values written into the row; false (after saying why) when the database refuses.
  [[nodiscard]] bool writeRow(const TotalsValues& values);
  void dataError(const QString& text);

  platform::workdb::Database db_;
  platform::workdb::Recordset rs_;
};

// Loads the dialog, gives it the caption (empty: its own "DE-7 Details"), shows it modally and
// unloads it when it is hidden.
void showDE7Details(const QString& caption = {});

}  // namespace states::ca
