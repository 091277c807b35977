/*
 * Builds the quarter's wage report from the current company record and the wage list, seven
 * employees a page. The field mapping is borrowed from the DE 9C, so a change to fieldsDe9c
 * changes these pages too. Reading, the check of the employees' numbers and the page writing run
 * in that order inside one recorded build.
 */
#include "states/ca/de6pdf.h"

#include "shell/selection.h"
#include "shell/workdatabase.h"
#include "states/ca/de9pdf.h"
#include "states/common/companyrecord.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/wagepages.h"

namespace states::ca {

using common::BuildCursor;
using common::currentCompanyRecord;
using common::readWagePages;
using common::runRecordBuild;

namespace {
constexpr int kDe6Slots = 7;
}

De6Report currentDe6Report() {
  De6Report r;
  r.company = currentCompanyRecord();
  r.pages = readWagePages(shell::DE6PageRs, QStringLiteral("ID"), kDe6Slots);
  return r;
}

base::BuildResult CreateDE6ViaAcrobat() {
  // In XML mode the return is the file, and no PDF is asked for.
  if (shell::XmlMode == u"Y") return base::BuildResult::made();
  const BuildCursor cursor;
  const QString form = QStringLiteral("FilledInDE6");
  dispatch::FormBuild build(form + QStringLiteral(".pdf"), {}, dispatch::BuildFailure::Raised);
  return common::recordBuild(build, [&] {
    const De6Report r = currentDe6Report();
    // All pages are checked before the first is written, so a refusal does not come halfway
    // through the report.
    common::refuseUnfileableNumbers(shell::WorkDb, common::slotHolders(r.pages),
                                    common::kPrintedFirstAndLastNames);
    if (r.pages.empty()) return true;
    return common::writeNumberedPages(
        build, int(r.pages.size()),
        [&](int n) {
          // Page n is the list's element n - 1.
          return common::NumberedPage{kDe6Template, fieldsDe9c(r.company, r.pages[std::size_t(n - 1)])};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ca
