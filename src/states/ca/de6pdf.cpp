#include "states/ca/de6pdf.h"

#include "shell/selection.h"
#include "shell/workdatabase.h"
#include "states/ca/de9pdf.h"
#include "states/common/companyrecord.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/wagepages.h"

namespace states::ca {

using common::addNumberedPage;
using common::BuildCursor;
using common::currentCompanyRecord;
using common::readWagePages;
using common::runRecordBuild;
using common::WagePage;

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
    common::refuseUnfileableNumbers(shell::WorkDb, common::slotHolders(r.pages),
                                    common::kPrintedFirstAndLastNames);
    for (std::size_t i = 0; i < r.pages.size(); ++i) {
      const WagePage& page = r.pages[i];
      if (!addNumberedPage(build, kDe6Template, fieldsDe9c(r.company, page), page.pageNumber)) return false;
      // A one-page report is that page; longer ones are merged below.
      if (i == 0 && !build.save()) return false;
    }
    return r.pages.size() <= 1 || build.merge();
  });
}

}  // namespace states::ca
