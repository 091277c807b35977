#include "shell/unexpectederror.h"

#include "base/msgport.h"
#include "base/savefile.h"
#include "platform/runerror.h"
#include "platform/workdb/workdb.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cerrno>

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

namespace {

// What to do about a file that could not be written into `folderPath`, judged by the system's
// error number of the write that failed; nothing for the work folder swapped for another since the
// start (whose reason already says to start again) and for any other failure, whose reason gives
// the system's own words.
QString writeAdvice(const QString& folderPath, FilePlace place, int errorNumber) {
  if (!base::pathInPinnedFolder(QDir(folderPath).filePath(QStringLiteral("file")))) return {};
  const QString folder = QDir::toNativeSeparators(folderPath);
  const QString orAnother =
      place == FilePlace::Chosen ? QStringLiteral(" (or choose another folder)") : QString();
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("Make room on the disk that holds %1%2, then try again.").arg(folder, orAnother);
    case EACCES:
    case EPERM:
      return QStringLiteral(
                 "The folder %1 cannot be written to. Allow your user account to write to it%2, then try "
                 "again.")
          .arg(folder, orAnother);
    case EROFS:
      return QStringLiteral(
                 "The folder %1 is on a disk that is mounted read-only. Mount it for writing%2, then try "
                 "again.")
          .arg(folder, orAnother);
    default:
      return {};
  }
}

QString withAdvice(const QString& reason, const QString& advice) {
  return advice.isEmpty() ? reason : reason + QStringLiteral("\n\n") + advice;
}

}  // namespace

std::optional<QString> knownFailureMessage(const std::exception_ptr& failure) {
  if (!failure) return std::nullopt;
  try {
    std::rethrow_exception(failure);
  } catch (const platform::workdb::Error& e) {
    if (workFolderTrouble() != WorkFolderTrouble::None) return workDatabaseProblem(e.message());
  } catch (const platform::WriteFailure& e) {
    // The program's text files, all in the work folder, name the file and the system's reason.
    return withAdvice(e.description(),
                      writeAdvice(QDir::cleanPath(WorkDir), FilePlace::Program, e.systemError()));
  } catch (const platform::RunError& e) {
    // Says what happened and what to do.
    if (e.number() == platform::errnum::kFolderReplaced) return e.description();
  } catch (...) {
    // Not a failure the program knows.
  }
  return std::nullopt;
}

bool tellKnownFailure(const std::exception_ptr& failure) {
  const std::optional<QString> known = knownFailureMessage(failure);
  if (known) base::msgBox(*known, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
  return known.has_value();
}

void stopOnFailure(QStringView routine) {
  if (tellKnownFailure(std::current_exception())) {
    ContinueFlag = QStringLiteral("N");
    return;
  }
  stopOnUnexpectedError(routine, currentFailureReason());
}

QString fileNotWrittenMessage(const QString& reason, const QString& path, FilePlace place, int errorNumber) {
  return withAdvice(reason, writeAdvice(QFileInfo(path).absolutePath(), place, errorNumber));
}

}  // namespace shell
