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
// Shows the message of a failure the program knows (title "Error", exclamation) and says true; false,
// with nothing shown, for any other, which the caller tells in its own words.
bool tellKnownFailure(const std::exception_ptr& failure);
// Inside a catch: the failure being handled, told as knownFailureMessage says it (title "Error",
// exclamation) or else as showUnexpectedError(routine, its reason); then ContinueFlag "N".
void stopOnFailure(QStringView routine);

// "<reason>" (the file's path and the system's words, as base::writeWholeFile gives them), a blank
// line and what to do about it, judged by the system's error number of the write that failed
// (base::lastWriteFailure()):
//   the work folder replaced since the start  nothing more: the reason says to start again
//   no room (ENOSPC, EDQUOT)                  "Make room on the disk that holds <folder> (or choose
//                                             another folder), then try again."
//   not allowed (EACCES, EPERM)               "The folder <folder> cannot be written to. Allow your
//                                             user account to write to it (or choose another
//                                             folder), then try again."
//   a read-only disk (EROFS)                  "... is on a disk that is mounted read-only. ..."
//   anything else (EIO, a name too long, a PDF the kit could not make, ...)  nothing more: the
//                                             reason says what happened in the system's words
// ("or choose another folder" only for a place the user chose).
enum class FilePlace { Program, Chosen };  // the program's own place (the work folder), or the user's
QString fileNotWrittenMessage(const QString& reason, const QString& path, FilePlace place, int errorNumber);

}  // namespace shell
