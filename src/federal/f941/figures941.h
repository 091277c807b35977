#pragma once
// The 941 Details dialog's boxes the return works with, read once as values when the return is
// read (currentReturn941), for the builders of every generation: the amounts it compares, sums and
// chooses lines or the voucher by, and those it prints formatted. Each is read by the frame's one
// rule (dispatch::FrameReader, the dialog's caption naming the box): a box that holds no amount
// stops the run naming the box. A blank box is kept apart where the form leaves its line off.

#include "base/currency.h"
#include "federal/common/formparts.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>

namespace federal::f941 {

using base::Currency;

struct Figures941 {
  // Net taxes (line 10 from 2005, line 13 before); nothing when blank, and then no liability is
  // compared with them.
  std::optional<Currency> netTaxes;
  // Total deposits (line 11 from 2005); nothing when blank, and then the payments line from 2009 is
  // left off.
  std::optional<Currency> deposits;
  // A balance is due while its box shows an amount other than the ".00" of zero; the voucher stays.
  bool balanceDue = false;
  Currency due, over;
  int employees = 0;  // line 1, for the form before 2005 (it prints digits only, none for zero)
  // The amount boxes the form prints formatted (before 2005 lines 2 to 14, from 2005 the monthly
  // summary), by box name; a blank one is not here and is printed blank.
  PrintedAmounts printed;
};

// The figures of the dialog of `year` from its boxes by name ("Text10") as they show.
Figures941 figures941(int year, const QHash<QString, QString>& boxes);

}  // namespace federal::f941
