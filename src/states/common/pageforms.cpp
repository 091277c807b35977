/*
 * Builds forms as chains of FormBuild steps joined by &&, so the first step to return false ends
 * the chain and later ones never run. A single form goes load, fill, save. Numbered pages repeat
 * load, fill, retitle and add, then merge once. The builders used while a company row is written
 * hand their chain to a wrapper that settles the result when a step fails or throws.
 */
#include "states/common/pageforms.h"

#include "base/wait.h"
#include "dispatch/pagenumbers.h"
#include "shell/selection.h"
#include "states/common/formshow.h"

#include <QtCore/QFile>

namespace states::common {

bool buildOnePageForm(const QString& resultName, const QString& templateName,
                      const dispatch::FormFields& fields, dispatch::BuildFailure onFailure) {
  dispatch::FormBuild build(resultName, {}, onFailure);
  if (build.load(templateName) && build.fill(fields) && build.save()) return true;
  shell::ContinueFlag = QStringLiteral("N");
  return false;
}

namespace {

// Page n of `pages`: its template filled with its values and its number, every field retitled "-<n>".
bool fillNumberedPage(dispatch::FormBuild& build, const NumberedPage& page, int n, int pages) {
  // The page number is filled before the retitling, while its field still has the template's name.
  // For n = 3 every field, the number's included, then ends in "-3".
  return build.load(page.templateName) && build.fill(page.fields) &&
         build.fill(dispatch::pageNumber(1, n, pages)) && build.retitleAll(u'-' + QString::number(n));
}

}  // namespace

bool writeNumberedPages(dispatch::FormBuild& build, int pages, const std::function<NumberedPage(int)>& pageAt,
                        SinglePage single) {
  if (pages == 1 && single == SinglePage::Saved)
    return fillNumberedPage(build, pageAt(1), 1, 1) && build.save();
  for (int n = 1; n <= pages; ++n) {
    if (!fillNumberedPage(build, pageAt(n), n, pages) || !build.addPage()) return false;
  }
  return build.merge();
}

base::BuildResult buildRecordReturn(const QString& resultName,
                                    const std::function<bool(dispatch::FormBuild&)>& steps) {
  // Declared before the build, so it is destroyed after it: the hourglass stays until the build is
  // gone, also when a step throws.
  const BuildCursor cursor;
  dispatch::FormBuild build(resultName, {}, dispatch::BuildFailure::Raised);
  return recordBuild(build, [&] { return steps(build); });
}

void buildRecordPage(const QString& resultName, const QString& templateName,
                     const dispatch::FormFields& fields) {
  dispatch::FormBuild build(resultName, {}, dispatch::BuildFailure::Raised);
  runRecordBuild(build, [&] { return build.load(templateName) && build.fill(fields) && build.save(); });
}

void runRecordBuild(const dispatch::FormBuild& build, const std::function<bool()>& steps) {
  try {
    if (steps()) return;
  } catch (...) {
    // The bare rethrow passes on the original exception with its type, so the caller can still
    // catch a platform::RunError.
    QFile::remove(build.resultPath());
    throw;
  }
  QFile::remove(build.resultPath());
}

BuildCursor::BuildCursor() { base::setWaitCursor(); }
BuildCursor::~BuildCursor() { base::setDefaultCursor(); }

}  // namespace states::common
