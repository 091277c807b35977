#include "states/common/pageforms.h"

#include "base/wait.h"
#include "shell/selection.h"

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
