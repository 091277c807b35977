#include "shell/unexpectederror.h"

#include "base/msgport.h"
#include "platform/runerror.h"
#include "shell/selection.h"

#include <exception>

namespace shell {

void showUnexpectedError(QStringView routine, const QString& reason) {
  QString text = QStringLiteral("Unexpected Error has occured in %1. Try Again.").arg(routine);
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  base::msgBox(text, base::Buttons::Ok, QStringLiteral("Error"));
}

void stopOnUnexpectedError(QStringView routine, const QString& reason) {
  showUnexpectedError(routine, reason);
  ContinueFlag = QStringLiteral("N");
}

QString currentFailureReason() {
  const std::exception_ptr failure = std::current_exception();
  return failure ? platform::errorOf(failure).description : QString();
}

}  // namespace shell
