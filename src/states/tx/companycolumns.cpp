#include "states/tx/companycolumns.h"

#include "base/address.h"
#include "base/text.h"
#include "dispatch/companyinfo.h"
#include "dispatch/entrychecks.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "platform/workdb/workdb.h"
#include "shell/settings.h"
#include "states/tx/c3file.h"

namespace states::tx {
namespace {

using base::Currency;
using dispatch::orBlank;
using dispatch::trimmedOrBlank;

void writeColumns(platform::workdb::Recordset& rs, const dispatch::CompanyScreen& s, int) {
  rs["ExceptionStatus"] = orBlank(shell::PreparerName);
  // The printed C-3 shows both phones whole, read by their digits, an extension after them.
  rs["EmpAcctNo"] = orBlank(base::printedPhone(shell::PreparerPhone, base::PhoneStyle::Parenthesized));
  rs["TelephoneNumber"] = orBlank(base::printedPhone(s.text("MaskEdBox1"), base::PhoneStyle::Parenthesized));
  rs["Unit"] = trimmedOrBlank(s.text("Text21"));
  rs["CountyCode"] = trimmedOrBlank(s.text("Text20"));
  // The rate box may end in "%", as View Form's rate check allows.
  const std::optional<Currency> taxRate = dispatch::rateOfBox(s.text("Text27"));
  if (!taxRate) {
    throw platform::RunError(
        platform::errnum::kTypeMismatch,
        QStringLiteral("Type mismatch: \"%1\" in Text27 is not a rate").arg(base::trim(s.text("Text27"))));
  }
  rs["TaxRate"] = *taxRate;
  const dispatch::FrameReader frame(kC3Frame);
  const auto amount = [&](const char* box, const char* title) {
    return frame.amount(QString::fromLatin1(title), s.text(box));
  };
  rs["GrossWages"] = amount("Text22", "Gross Wages");
  rs["TotalWages"] = c3TotalWages(payroll::EmployeeCount, payroll::ReportTotalWages);
  rs["TaxableWages"] = amount("Text28", "Taxable Wages");
  rs["Penalty"] = amount("Text25", "Penalty");
  rs["Interest"] = amount("Text62", "Interest");
  rs["PriorDue"] = amount("Text26", "Balance from Prior Periods");
  rs["TaxDue"] = amount("Text30", "Tax Due");
  rs["TotalDue"] = amount("Text29", "Total Due");
  // The columns hold the counts as numbers of the platform's double type, as they always have.
  const C3Counts counts = readC3Counts(
      {s.text("Text23"), s.text("Text18"), s.text("Text24"), s.text("Text20"), s.text("Text19")});
  rs["FirstMonth"] = static_cast<double>(counts.paidInMonth[0]);
  rs["SecondMonth"] = static_cast<double>(counts.paidInMonth[1]);
  rs["ThirdMonth"] = static_cast<double>(counts.paidInMonth[2]);
  rs["OutSideCounty"] = static_cast<double>(counts.outOfCounty);
}

}  // namespace

Currency c3TotalWages(int employeeCount, Currency totalWages) {
  return employeeCount <= kC3TotalWagesEmployees ? totalWages : Currency();
}

void registerCompanyColumns() {
  dispatch::registerPageStepCompanyRow(shell::ReportCode::TxC3);
  dispatch::registerCompanyColumns(shell::ReportCode::TxC3, &writeColumns);
}

}  // namespace states::tx
