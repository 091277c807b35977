#include "platform/desktop/desktop.h"

#include "base/ownership.h"
#include "base/savefile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform::desktop {

namespace {

struct State {
  std::optional<QString> documents;
  std::optional<QString> program;
  std::optional<QString> runtime;
  std::optional<QString> programSettings;
  std::optional<QString> appPaths;
  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<QLockFile> workLock;
  QString workLockFolder;
};

State& state() {
  static State s;
  return s;
}

QString withoutTrailingSeparator(QString path) {
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

QString documentsFolder() {
  if (state().documents) return *state().documents;
  const QString folder =
      withoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  // The desktop may name a documents folder that was never made (a fresh account); it is made
  // here, so that callers find it as they would on a desktop that always has one. It leads to the
  // payroll data, so it is made for its owner only; a failure is found by the first use of it.
  if (!folder.isEmpty()) (void)base::makeOwnerOnlyPath(folder);
  return folder;
}

QString programFolder() {
  if (state().program) return *state().program;
  return withoutTrailingSeparator(QCoreApplication::applicationDirPath());
}

namespace {

// The running user's login name, as the fallback runtime folder is named after it; the number
// where the user has none.
QString accountName() {
  if (const passwd* user = ::getpwuid(::geteuid())) return QString::fromLocal8Bit(user->pw_name);
  return QString::number(::geteuid());
}

// What to do when no runtime folder can serve: make one and name it, in this terminal and in those
// opened later (only where none of the user's own is named: a desktop session's must stay).
const QString kOwnRuntimeFolder =
    QStringLiteral(
        " Make a folder for you alone and name it in XDG_RUNTIME_DIR, then start Quillmate again from the "
        "same terminal (in a terminal: %1). To have it named in the terminals you open later too, add "
        "this line to the file .bashrc in your home folder:\n\n    [ ! -L \"$XDG_RUNTIME_DIR\" ] && [ -O "
        "\"$XDG_RUNTIME_DIR\" ] && [ \"$(stat -c %a \"$XDG_RUNTIME_DIR\")\" = 700 ] || export "
        "XDG_RUNTIME_DIR=~/.quillmate-runtime")
        .arg(ownRuntimeFolderCommand());

// What stands at a runtime folder's path, as the one rule judges it: for the instance lock and for the
// copies handed to other programs alike, the toolkit's rule, a full path naming a folder (not a link)
// of the user's to which nobody else has any right (0700).
struct RuntimeFound {
  enum Kind {
    Serves,
    NotAFullPath,
    Missing,
    Unreachable,
    Link,
    NotAFolder,
    AnotherUsers,
    Open
  } kind = Serves;
  int error = 0;    // Unreachable: the system's error
  uid_t owner = 0;  // Link, AnotherUsers: whose it is
  mode_t mode = 0;  // Open: its rights
  bool othersCanChange = false;
};

RuntimeFound judgeRuntimeFolder(const QString& folder) {
  if (!folder.startsWith(u'/')) return {RuntimeFound::NotAFullPath};
  struct stat st {};
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
    return {errno == ENOENT ? RuntimeFound::Missing : RuntimeFound::Unreachable, errno};
  if (S_ISLNK(st.st_mode)) return {RuntimeFound::Link, 0, st.st_uid};
  if (!S_ISDIR(st.st_mode)) return {RuntimeFound::NotAFolder};
  if (st.st_uid != ::geteuid()) return {RuntimeFound::AnotherUsers, 0, st.st_uid};
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    return {RuntimeFound::Open, 0, st.st_uid, mode_t(st.st_mode & 07777), base::othersCanWrite(st, folder)};
  return {};
}

// Why the runtime folder `folder`, found as `found`, cannot serve, and what to do, in words that
// finish the sentence that names it. `fallback`: the temporary folder's, whose own link is removed
// to let Quillmate make the folder there.
QString runtimeFolderWords(const RuntimeFound& found, const QString& folder, bool fallback) {
  const QString word = shellWord(QDir::toNativeSeparators(folder));
  switch (found.kind) {
    case RuntimeFound::Serves:
      break;
    case RuntimeFound::NotAFullPath:
      return QStringLiteral(", which is not a full path.") + kOwnRuntimeFolder;
    case RuntimeFound::Missing:
      return QStringLiteral(", which is not there.") + kOwnRuntimeFolder;
    case RuntimeFound::Unreachable:
      return QStringLiteral(", which cannot be reached: %1.")
                 .arg(QString::fromLocal8Bit(std::strerror(found.error))) +
             kOwnRuntimeFolder;
    case RuntimeFound::Link:
      if (found.owner != ::geteuid()) {
        return QStringLiteral(", which is a link of %1's, not a folder of yours.")
                   .arg(base::userName(found.owner)) +
               kOwnRuntimeFolder;
      }
      return QStringLiteral(
                 ", which is a link of yours, not a folder: the folder must be yours, not one a link could "
                 "lead elsewhere.") +
             (fallback ? QStringLiteral(
                             " Remove the link (in a terminal: rm %1; what it leads to stays as it is), then "
                             "start Quillmate again: it makes the folder for you.")
                             .arg(word)
                       : kOwnRuntimeFolder);
    case RuntimeFound::NotAFolder:
      return QStringLiteral(", which is not a folder.") + kOwnRuntimeFolder;
    case RuntimeFound::AnotherUsers:
      return QStringLiteral(", which belongs to %1, another user of this computer.")
                 .arg(base::userName(found.owner)) +
             kOwnRuntimeFolder;
    case RuntimeFound::Open:
      return QStringLiteral(
                 ", which other users of this computer can %1 (its rights are %2; a runtime folder is for "
                 "you alone). Close it to them (in a terminal: chmod 700 %3), then start Quillmate again.")
          .arg(found.othersCanChange ? QStringLiteral("change") : QStringLiteral("reach"))
          .arg(found.mode, 4, 8, QChar(u'0'))
          .arg(word);
  }
  return QString();
}

// Why the runtime folder `folder` cannot serve, and what to do; nothing when it can. The temporary
// folder's (`fallback`) is made first when missing, for the user alone, as the desktop's libraries
// do: in the shared temporary folder, where another user may have made it first.
std::optional<QString> runtimeFolderFault(const QString& folder, bool fallback) {
  if (fallback) (void)::mkdir(QFile::encodeName(folder).constData(), 0700);
  const RuntimeFound found = judgeRuntimeFolder(folder);
  if (found.kind == RuntimeFound::Serves) return std::nullopt;
  return runtimeFolderWords(found, folder, fallback);
}

}  // namespace

RuntimeFolderStanding runtimeFolderStanding() {
  if (state().runtime) {
    // A folder a test chose: made when missing (for the user alone, as a desktop makes it).
    (void)base::makeOwnerOnlyPath(*state().runtime);
    const std::optional<QString> fault = runtimeFolderFault(*state().runtime, false);
    return {*state().runtime,
            fault ? QStringLiteral("Your runtime folder %1").arg(*state().runtime) + *fault : QString()};
  }
  // The one XDG_RUNTIME_DIR names, while it can serve; else, as the toolkit does (a terminal after su
  // names the other user's, a terminal multiplexer may name one that is gone), the temporary
  // folder's.
  const QString named = withoutTrailingSeparator(qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (!named.isEmpty() && !runtimeFolderFault(named, false)) return {named, QString()};
  // The toolkit gives no temporary folder at all where TMPDIR names one that is not there: the
  // folder it names is the one meant, and told as missing.
  const QString tmpdir = qEnvironmentVariable("TMPDIR");
  const QString temporary =
      QDir::tempPath().isEmpty() && tmpdir.startsWith(u'/') ? QDir::cleanPath(tmpdir) : QDir::tempPath();
  const QString folder = QDir(temporary).filePath(QStringLiteral("runtime-") + accountName());
  const std::optional<QString> fault = runtimeFolderFault(folder, true);
  if (!fault) return {folder, QString()};
  const QString how =
      named.isEmpty() ? QStringLiteral("XDG_RUNTIME_DIR is not set, so it is the one of the temporary folder")
                      : QStringLiteral(
                            "XDG_RUNTIME_DIR names %1, which is not a folder for you alone, so it is the one "
                            "of the temporary folder")
                            .arg(QDir::toNativeSeparators(named));
  const QString where =
      QStringLiteral(
          "Quillmate keeps its instance lock, and the copies of the forms it shows, in your "
          "runtime folder %1 (%2)")
          .arg(QDir::toNativeSeparators(folder), how);
  if (!QFileInfo(temporary).isDir() && !tmpdir.isEmpty()) {
    return {folder, where +
                        QStringLiteral(", but the temporary folder %1 that TMPDIR names is not there.")
                            .arg(QDir::toNativeSeparators(temporary)) +
                        kOwnRuntimeFolder};
  }
  return {folder, where + *fault};
}

QString ownRuntimeFolderCommand() {
  return QStringLiteral(
      "mkdir -p -m 700 ~/.quillmate-runtime && export XDG_RUNTIME_DIR=~/.quillmate-runtime");
}

QString runtimeFolder() {
  const RuntimeFolderStanding standing = runtimeFolderStanding();
  return standing.problem.isEmpty() ? standing.folder : QString();
}

QString programSettingsFolder() {
  if (state().programSettings) return *state().programSettings;
  const QString config =
      withoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("VB and VBA Program Settings"));
}

QString appPathsFolder() {
  if (state().appPaths) return *state().appPaths;
  return QStringLiteral(QM_APP_PATHS_DIR);
}

void overrideDocumentsFolder(std::optional<QString> folder) { state().documents = std::move(folder); }
void overrideProgramFolder(std::optional<QString> folder) { state().program = std::move(folder); }
void overrideRuntimeFolder(std::optional<QString> folder) { state().runtime = std::move(folder); }
void overrideProgramSettingsFolder(std::optional<QString> folder) {
  state().programSettings = std::move(folder);
}
void overrideAppPathsFolder(std::optional<QString> folder) { state().appPaths = std::move(folder); }

namespace {

// Why a lock file could not be made at `path`, in the system's words, and the system's error number
// (0 when there is none to give): QLockFile says only that it failed, so the file is made once more
// here (and removed again when that succeeds).
struct LockFileFailure {
  QString reason;
  int errorNumber = 0;
};
LockFileFailure lockFileFailure(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    // A full disk still lets an empty file be made; writing the lock's line into it is what fails.
    static constexpr char kLine[] = "0\n";
    const bool written =
        ::write(fd, kLine, sizeof kLine - 1) == ssize_t(sizeof kLine - 1) && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    ::unlink(name.constData());
    if (written) return {QStringLiteral("the lock could not be taken"), 0};
    return {QString::fromLocal8Bit(std::strerror(writeError)), writeError};
  }
  const int openError = errno;
  if (openError == EEXIST) {
    fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      return {QStringLiteral("the lock file there could not be read"), 0};
    }
  }
  return {QString::fromLocal8Bit(std::strerror(openError)), openError};
}

}  // namespace

QString mainProgramLockPath() {
  const QString folder = runtimeFolder();
  if (folder.isEmpty()) return QString();
  return QDir(folder).filePath(QStringLiteral("Quillmate.lock"));
}

bool claimMainProgramInstance() {
  if (state().lock) return true;
  const RuntimeFolderStanding runtime = runtimeFolderStanding();
  if (!runtime.problem.isEmpty()) throw std::runtime_error(runtime.problem.toStdString());
  const QString path = QDir(runtime.folder).filePath(QStringLiteral("Quillmate.lock"));
  auto lock = std::make_unique<QLockFile>(path);
  // Only a dead owner makes a lock stale; a long-running instance keeps it however old it is.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    state().lock = std::move(lock);
    return true;
  }
  if (lock->error() == QLockFile::LockFailedError) return false;
  const LockFileFailure failure = lockFileFailure(path);
  throw std::runtime_error(
      QStringLiteral("Quillmate's instance lock %1 could not be made: %2.%3 Quillmate has changed nothing.")
          .arg(QDir::toNativeSeparators(path), failure.reason,
               failure.errorNumber == ENOSPC || failure.errorNumber == EDQUOT
                   ? QStringLiteral(
                         " Your runtime folder %1 is full. Make room in it, then start Quillmate again.")
                         .arg(QDir::toNativeSeparators(runtime.folder))
                   : QString())
          .toStdString());
}

void releaseMainProgramInstance() { state().lock.reset(); }

namespace {

// Whether the lock's holder was a process of this machine that has ended.
bool heldByEndedProcess(const QLockFile& lock) {
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0) return false;
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

QString shellWord(const QString& path) {
  QString quoted = path;
  quoted.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + quoted + u'\'';
}

bool claimWorkFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  if (state().workLock && state().workLockFolder == canonical) return true;
  const QString path = QDir(folder).filePath(QStringLiteral("Quillmate.lock"));
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    state().workLock = std::move(lock);
    state().workLockFolder = canonical;
    return true;
  }
  const QString shownFolder = QDir::toNativeSeparators(folder);
  const bool writable = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
  // A folder on a disk mounted read-only takes no change of rights: the disk is what must change.
  const bool readOnlyDisk = !writable && errno == EROFS;
  const QString advice =
      writable       ? QString()
      : readOnlyDisk ? QStringLiteral(
                           " The folder is on a disk that is mounted read-only. Mount it for writing, "
                           "then start Quillmate again.")
                     : QStringLiteral(
                           " Allow your user account to write to the folder (in a terminal: chmod u+w %1), "
                           "then start Quillmate again.")
                           .arg(shellWord(shownFolder));
  if (lock->error() == QLockFile::LockFailedError) {
    // A lock whose Quillmate has ended is taken over, unless the folder cannot be written to: then
    // the lock file cannot be replaced, and that is what the user must put right.
    if (writable || !heldByEndedProcess(*lock)) return false;
    throw std::runtime_error(
        QStringLiteral(
            "The work folder %1 cannot be written to, so the lock file %2 that an earlier Quillmate "
            "left there cannot be replaced.%3")
            .arg(shownFolder, QDir::toNativeSeparators(path), advice)
            .toStdString());
  }
  const LockFileFailure failure = lockFileFailure(path);
  const bool full = failure.errorNumber == ENOSPC || failure.errorNumber == EDQUOT;
  throw std::runtime_error(
      QStringLiteral("The work folder %1 cannot be locked for this Quillmate: %2: %3.%4")
          .arg(shownFolder, QDir::toNativeSeparators(path), failure.reason,
               full ? QStringLiteral(
                          " The disk that holds it is full. Make room on it, then start Quillmate again.")
                    : advice)
          .toStdString());
}

void releaseWorkFolder() {
  state().workLock.reset();
  state().workLockFolder.clear();
  base::unpinFolder();
}

bool isMainProgramRunning() {
  if (state().lock) return true;
  const QString path = mainProgramLockPath();
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  QLockFile probe(path);
  probe.setStaleLockTime(0);
  if (probe.tryLock(0)) {
    probe.unlock();
    return false;
  }
  return probe.error() == QLockFile::LockFailedError;
}

void resetDesktop() {
  State& s = state();
  s.lock.reset();
  s.workLock.reset();
  s.workLockFolder.clear();
  base::unpinFolder();
  s.documents.reset();
  s.program.reset();
  s.runtime.reset();
  s.programSettings.reset();
  s.appPaths.reset();
}

}  // namespace platform::desktop
