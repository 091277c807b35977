/*
 * Reads the selected period, the employer and the withheld tax into one record, then maps that
 * record to titled form fields for the shared fill-and-show step. The reading sits inside the
 * callback, so the values are those current when the callback runs.
 */
#include "states/il/il501.h"

#include "base/format.h"
#include "payroll/totals.h"
#include "quickbooks/company.h"
#include "shell/selection.h"
#include "states/common/formshow.h"
#include "states/il/il941pdf.h"

namespace states::il {

dispatch::FormFields il501Fields(const Il501Return& r) {
  dispatch::FormFields f;
  f.text(QStringLiteral("Year"), QString::number(r.year));
  einParts(f, r.einDigits);
  f.text(QStringLiteral("Name"), r.company.name);
  f.text(QStringLiteral("Address"), dispatch::streetLines(r.company));
  f.text(QStringLiteral("CityStateZip"), r.company.cityLine);
  f.phone(QStringLiteral("AreaCode"), QStringLiteral("Phone1"), QStringLiteral("Phone2"), r.phone);
  // Quarter "2" ticks "Check2", while an empty text or "5" falls to "Check4", so one box is ticked
  // whatever the text.
  const bool early = r.quarter == u"1" || r.quarter == u"2" || r.quarter == u"3";
  f.mark(early ? QStringLiteral("Check") + r.quarter : QStringLiteral("Check4"));
  // 1234.5 is formatted as "1,234.50" and goes out as "1,234" and "50".
  f.amount(QStringLiteral("Amt1"), QStringLiteral("Amt2"),
           base::formatPattern(r.amount, QStringLiteral("###,###.00")));
  return f;
}

base::BuildResult CreateIL501ViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInIL501.pdf"), QStringLiteral("BlankIL501.pdf"), [] {
    Il501Return r;
    r.year = shell::SelectedYear;
    r.quarter = shell::QuarterNumber;
    r.company = dispatch::companyBlock();
    // The message is said by the check.
    if (!dispatch::employerIdAccepted(r.company.ein)) return common::FormRead::refused(QString());
    r.einDigits = dispatch::einDigits(r.company.ein);
    r.phone = quickbooks::CompanyPhone;
    r.amount = payroll::StateTaxWithheld;
    return common::FormRead::of(il501Fields(r));
  });
}

}  // namespace states::il
