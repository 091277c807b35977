#include "states/common/pageforms.h"

#include "base/wait.h"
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

bool addNumberedPage(dispatch::FormBuild& build, const QString& templateName,
                     const dispatch::FormFields& fields, int n) {
  const QString number = QString::number(n);
  return build.load(templateName) && build.fill(fields) && build.retitleAll(u'-' + number) && build.addPage();
}

bool writeNumberedPages(dispatch::FormBuild& build, int pages, const std::function<NumberedPage(int)>& pageAt,
                        SinglePage single) {
  if (pages == 1 && single == SinglePage::Saved) {
    const NumberedPage page = pageAt(1);
    return build.load(page.templateName) && build.fill(page.fields) &&
           build.retitleAll(QStringLiteral("-1")) && build.save();
  }
  for (int n = 1; n <= pages; ++n) {
    const NumberedPage page = pageAt(n);
    if (!addNumberedPage(build, page.templateName, page.fields, n)) return false;
  }
  return build.merge();
}

base::BuildResult buildRecordReturn(const QString& resultName,
                                    const std::function<bool(dispatch::FormBuild&)>& steps) {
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
    QFile::remove(build.resultPath());
    throw;
  }
  QFile::remove(build.resultPath());
}

BuildCursor::BuildCursor() { base::setWaitCursor(); }
BuildCursor::~BuildCursor() { base::setDefaultCursor(); }

}  // namespace states::common
