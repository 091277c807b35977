#pragma once
// The message of a step that met a failure it did not expect: "Unexpected Error has occured in
// <routine>. Try Again.", then a blank line and why (the caught failure's own text, or the file and
// the system's message), titled "Error". The user learns what went wrong, not only where.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace shell {

// Shows the message; an empty reason leaves the first line alone.
void showUnexpectedError(QStringView routine, const QString& reason);
// Shows the message and stops the run: ContinueFlag "N".
void stopOnUnexpectedError(QStringView routine, const QString& reason);
// Inside a catch: the description of the failure being handled, as platform::errorOf gives it.
QString currentFailureReason();

}  // namespace shell
