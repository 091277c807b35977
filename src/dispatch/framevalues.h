#pragma once
// A detail frame's boxes read once, as values, for the figures, PDF builders and wage files that use
// them: an amount as money, a count as a whole number. One rule refuses what cannot be read: a
// blank box is zero; any other text that is no amount (or no whole count) stops the step with a
// platform::RunError of number 13 whose sentence names the frame and the box, e.g.
//   The UCT-6 Details box "Taxable Wages" holds "12.3.4", which is no amount.
// An amount is read as the platform's currency conversion reads it (a sign, "$" and thousands
// separators allowed, base::Currency::parse).

#include "base/currency.h"

#include <QtCore/QString>
#include <optional>

namespace dispatch {

class FrameReader {
 public:
  // `frame` as the user knows it: "UCT-6 Details", "NYS 45 Details".
  explicit FrameReader(QString frame) : frame_(std::move(frame)) {}

  // `box` is the box's title as the frame shows it, `text` what it holds.
  base::Currency amount(const QString& box, const QString& text) const;
  // The same, but nothing for a blank box: a line the form leaves off rather than prints as zero.
  std::optional<base::Currency> amountUnlessBlank(const QString& box, const QString& text) const;
  // A count of employees or months: a whole number, not negative ("12", " 7 ", "1,200"; blank 0).
  int count(const QString& box, const QString& text) const;

 private:
  [[noreturn]] void refuse(const QString& box, const QString& text, const char* what) const;

  QString frame_;
};

}  // namespace dispatch
