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

void addNumberedPage(dispatch::FormBuild& build, const QString& templateName,
                     const dispatch::FormFields& fields, const QString& form, int n) {
  const QString number = QString::number(n);
  // The build raises a failing step; the chain stops at it all the same.
  (void)(build.load(templateName) && build.fill(fields) && build.retitleAll(u'-' + number) &&
         build.savePage(form + number + QStringLiteral(".pdf")));
}

void runRecordBuild(const dispatch::FormBuild& build, const std::function<void()>& steps) {
  try {
    steps();
  } catch (...) {
    QFile::remove(build.resultPath());
    throw;
  }
}

BuildCursor::BuildCursor() { base::setWaitCursor(); }
BuildCursor::~BuildCursor() { base::setDefaultCursor(); }

}  // namespace states::common
