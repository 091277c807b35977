#pragma once
// The message of a step that met a failure it did not expect: "Unexpected Error has occured in
// <routine>. Try Again.", then a blank line and why (the caught failure's own text, or the file and
// the system's message), titled "Error". The user learns what went wrong, not only where.
//
// A failure the program knows, and the user can do something about, is never told so: it is said
// as what happened and what to do. Those are the working database in a work folder that was
// replaced since the start, that cannot be written to or whose disk is full (workDatabaseProblem,
// workdatabase.h), and a file that could not be written (a platform::RunError numbered kDiskFull,
// which names the file and the system's reason).

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <exception>
#include <optional>

namespace shell {

// Shows the message; an empty reason leaves the first line alone.
void showUnexpectedError(QStringView routine, const QString& reason);
// Shows the message and stops the run: ContinueFlag "N".
void stopOnUnexpectedError(QStringView routine, const QString& reason);
// Inside a catch: the description of the failure being handled, as platform::errorOf gives it.
QString currentFailureReason();

// The message for a failure the program knows (above); nothing for any other.
std::optional<QString> knownFailureMessage(const std::exception_ptr& failure);
// Inside a catch: the failure being handled, told as knownFailureMessage says it (title "Error",
// exclamation) or else as showUnexpectedError(routine, its reason); then ContinueFlag "N".
void stopOnFailure(QStringView routine);

// "<reason>" (the file's path and the system's words, as base::writeWholeFile gives them), a blank
// line and what to do about it, judged by the folder of `path` as it stands:
//   the work folder replaced since the start  nothing more: the reason says to start again
//   a folder that is not there                nothing more: the reason says so
//   a folder that cannot be written to        "The folder <folder> cannot be written to. Allow your
//                                             user account to write to it (or choose another
//                                             folder), then try again."
//   anything else                             "Make room on the disk that holds <folder> (or choose
//                                             another folder), then try again."
// ("or choose another folder" only for a place the user chose).
enum class FilePlace { Program, Chosen };  // the program's own place (the work folder), or the user's
QString fileNotWrittenMessage(const QString& reason, const QString& path, FilePlace place);

}  // namespace shell
