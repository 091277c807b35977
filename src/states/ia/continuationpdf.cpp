#include "states/ia/continuationpdf.h"

#include "base/format.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"

#include <QtCore/QStringList>

namespace states::ia {

using dispatch::FormFields;

namespace {

// Digits without separators, at least one before the point: zero reads 0.00.
QString wages(base::Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###########0.00"));
}

}  // namespace

IowaReturn currentIowaReturn() {
  IowaReturn r;
  const shell::EmployerBlock e = shell::employerBlock();
  r.companyBlock = QStringList{e.name.trimmed(), e.address1.trimmed(), e.address2.trimmed(),
                               e.address3.trimmed(), e.address4.trimmed()}
                       .join(QStringLiteral("\r\n"));
  r.stateId = e.stateId.trimmed();
  r.quarter = shell::QuarterNumber;
  r.year = shell::SelectedYear;
  const QList<common::QuarterWageRow> rows =
      common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpSS"));
  r.lines.assign(rows.cbegin(), rows.cend());
  return r;
}

FormFields iowaSheetFields(const IowaReturn& r, int sheet, int sheets,
                           std::span<const common::QuarterWageRow> lines) {
  FormFields f;
  f.text(QStringLiteral("1"), r.companyBlock);
  f.text(QStringLiteral("2"), r.stateId);
  f.text(QStringLiteral("3"), r.quarter);
  f.text(QStringLiteral("4"), QString::number(r.year));
  base::Currency total, taxable;
  int line = 0;
  for (const common::QuarterWageRow& l : lines) {
    const QString prefix = QString::number(++line) + u'-';
    f.setWhose(common::listedName(l));
    f.text(prefix + u'1', common::printedSsn(l.ssn));
    f.text(prefix + u'2', l.lastName);
    f.text(prefix + u'3', l.firstName);
    f.initial(prefix + u'4', l.middle);
    f.text(prefix + u'5', wages(l.totalWages));
    f.text(prefix + u'6', wages(l.taxableWages));
    total += l.totalWages;
    taxable += l.taxableWages;
  }
  f.setWhose({});
  f.text(QStringLiteral("18-5"), wages(total));
  f.text(QStringLiteral("18-6"), wages(taxable));
  f.text(QStringLiteral("19"), QString::number(sheet));
  f.text(QStringLiteral("20"), QString::number(sheets));
  return f;
}

base::BuildResult CreateIowaViaAcrobat() {
  return common::buildRecordReturn(QStringLiteral("FilledInIowa.pdf"), [](dispatch::FormBuild& build) {
    const IowaReturn r = currentIowaReturn();
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(r.lines),
                                    common::kPrintedFirstAndLastNames);
    const std::span<const common::QuarterWageRow> lines(r.lines);
    const int sheets = common::pageCount(kIowaSheets, qsizetype(lines.size()));
    return common::writeNumberedPages(
        build, sheets,
        [&](int n) {
          return common::NumberedPage{
              kIowaTemplate, iowaSheetFields(r, n, sheets, common::rowsOfPage(kIowaSheets, lines, n))};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ia
