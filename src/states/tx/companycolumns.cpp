#include "states/tx/companycolumns.h"

#include "base/text.h"
#include "dispatch/companyinfo.h"
#include "dispatch/entrychecks.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "platform/workdb/workdb.h"
#include "shell/settings.h"

namespace states::tx {
namespace {

using base::Currency;
using dispatch::amountOfBox;
using dispatch::countOfBox;
using dispatch::orBlank;
using dispatch::trimmedOrBlank;

void writeColumns(platform::workdb::Recordset& rs, const dispatch::CompanyScreen& s, int) {
  rs["ExceptionStatus"] = orBlank(shell::PreparerName);
  rs["EmpAcctNo"] = orBlank(shell::PreparerPhone);
  rs["TelephoneNumber"] = trimmedOrBlank(s.text("MaskEdBox1"));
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
  rs["GrossWages"] = amountOfBox(s.text("Text22"), "Text22");
  rs["TotalWages"] = c3TotalWages(payroll::EmployeeCount, payroll::ReportTotalWages);
  rs["TaxableWages"] = amountOfBox(s.text("Text28"), "Text28");
  rs["Penalty"] = amountOfBox(s.text("Text25"), "Text25");
  rs["Interest"] = amountOfBox(s.text("Text62"), "Text62");
  rs["PriorDue"] = amountOfBox(s.text("Text26"), "Text26");
  rs["TaxDue"] = amountOfBox(s.text("Text30"), "Text30");
  rs["TotalDue"] = amountOfBox(s.text("Text29"), "Text29");
  rs["FirstMonth"] = countOfBox(s.text("Text23"));
  rs["SecondMonth"] = countOfBox(s.text("Text18"));
  rs["ThirdMonth"] = countOfBox(s.text("Text24"));
  rs["OutSideCounty"] = countOfBox(s.text("Text19"));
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
