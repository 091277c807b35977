#include "base/savefile.h"

#include "base/ownership.h"
#include "base/text.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace base {

namespace {

struct Fault {
  bool active = false;
  qint64 bytesAccepted = 0;
  int errorNumber = ENOSPC;
};
Fault fault;

QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// Writes everything or sets errno; honours the test fault. `before` is what the file already holds.
bool writeAll(int fd, const char* data, qint64 size, qint64 before) {
  qint64 done = 0;
  while (done < size) {
    qint64 chunk = size - done;
    if (fault.active) {
      if (before + done >= fault.bytesAccepted) {
        errno = fault.errorNumber;
        return false;
      }
      chunk = std::min(chunk, fault.bytesAccepted - before - done);
    }
    const ssize_t n = ::write(fd, data + done, static_cast<size_t>(chunk));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += n;
  }
  return true;
}

struct Pinned {
  QString path;  // absolute, without a trailing separator
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  std::function<bool(const QString& name)> keptAcrossRuns;
  QSet<QString> madeThisRun;  // names of the files this run wrote there through the checked writer
};
Pinned pinned;

// The folder nothing is read from or written into for the rest of the run, and why.
struct Refused {
  QString path;  // absolute, without a trailing separator
  QString why;
};
Refused refused;

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

bool isPinned(const QString& folder) { return pinned.fd >= 0 && folder == pinned.path; }
bool isRefused(const QString& folder) { return !refused.path.isEmpty() && folder == refused.path; }

QString refusedReason(const QString& path) {
  return QStringLiteral("%1: %2").arg(shownPath(path), refused.why);
}

// Whether the pinned folder's path still names the folder that was checked.
bool pinnedFolderStands() {
  struct stat now {};
  return ::stat(QFile::encodeName(pinned.path).constData(), &now) == 0 && now.st_dev == pinned.device &&
         now.st_ino == pinned.inode;
}

QString folderReplacedReason(const QString& path, bool reading = false) {
  return QStringLiteral(
             "%1: the folder was replaced by another since Quillmate checked it; nothing was %2. Start "
             "Quillmate again.")
      .arg(shownPath(path), reading ? QStringLiteral("read from it") : QStringLiteral("written"));
}

// A handle on the folder of `path` for one file's writing or one entry's change: the pinned one
// (after checking that the path still names it) or one opened now. -1 with errno, or with
// `*refusal` set when the folder is refused or its path names another folder than the pinned one.
int folderHandle(const QString& path, QString* refusal) {
  refusal->clear();
  const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
  if (isRefused(folder)) {
    *refusal = refusedReason(path);
    return -1;
  }
  if (isPinned(folder)) {
    if (!pinnedFolderStands()) {
      *refusal = folderReplacedReason(path);
      return -1;
    }
    return ::fcntl(pinned.fd, F_DUPFD_CLOEXEC, 0);
  }
  return ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::atomic<int> lastFailure{0};

std::function<void(const QString&)>& commitWatch() {
  static std::function<void(const QString&)> watch;
  return watch;
}

// A new part file `.<name>.XXXXXX` in the folder, made exclusively (never an existing file or link).
int makePartFile(int folder, const QByteArray& name, QByteArray* part) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray candidate = '.' + name + '.' + randomLetters(6);
    const int fd =
        ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      *part = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

bool writeWholeFile(const QString& path, QByteArrayView bytes, FileMode mode, QString* error, Sync sync) {
  WholeFileWriter file;
  return file.open(path, mode, error) && file.append(bytes, error) && file.commit(sync, error);
}

void unpinFolder() {
  if (pinned.fd >= 0) ::close(pinned.fd);
  pinned = {};
  refused = {};
}

bool pinFolder(const QString& folder, QString* error,
               std::function<bool(const QString& name)> keptAcrossRuns) {
  unpinFolder();
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    const int errorNumber = errno;
    if (fd >= 0) ::close(fd);
    if (error) *error = QStringLiteral("%1: %2").arg(shownPath(path), systemMessage(errorNumber));
    return false;
  }
  pinned = {path, fd, st.st_dev, st.st_ino, std::move(keptAcrossRuns), {}};
  return true;
}

void pinOpenFolder(const QString& folder, int fd, std::function<bool(const QString& name)> keptAcrossRuns) {
  unpinFolder();
  struct stat st {};
  if (::fstat(fd, &st) != 0) st = {};
  pinned = {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()),
            fd,
            st.st_dev,
            st.st_ino,
            std::move(keptAcrossRuns),
            {}};
}

std::optional<QString> pinnedFolderRealPath() {
  if (pinned.fd < 0) return std::nullopt;
  // The system names the folder a handle is on as the target of its entry under /proc.
  std::array<char, PATH_MAX> target{};
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(pinned.fd);
  const ssize_t size = ::readlink(link.constData(), target.data(), target.size() - 1);
  if (size <= 0) return std::nullopt;
  const QString path = QFile::decodeName(QByteArray(target.data(), size));
  struct stat now {};
  if (::stat(QFile::encodeName(path).constData(), &now) != 0 || now.st_dev != pinned.device ||
      now.st_ino != pinned.inode)
    return std::nullopt;
  return path;
}

void refuseFolder(const QString& folder, const QString& why) {
  unpinFolder();
  refused = {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), why};
}

namespace {

std::optional<QString> throughPinnedFolder(const QString& path, QString* error, bool reading) {
  const QFileInfo target(path);
  const QString folder = QDir::cleanPath(target.absolutePath());
  if (isRefused(folder)) {
    if (error) *error = refusedReason(path);
    return std::nullopt;
  }
  if (!isPinned(folder)) return path;
  if (!pinnedFolderStands()) {
    if (error) *error = folderReplacedReason(path, reading);
    return std::nullopt;
  }
  const QString name = target.fileName();
  const QString through = QStringLiteral("/proc/self/fd/%1/").arg(pinned.fd) + name;
  // Another user may once have reached the folder: what they left, or can still change through a
  // handle they kept, is not taken for the user's own; nor is anything from before this run that
  // the folder's list does not keep from run to run, so that what a start removes from a folder
  // that was open never depends on knowing every name. A file not there is left to the reader to
  // tell of, as before.
  if (reading) {
    struct stat st {};
    if (::fstatat(pinned.fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (const std::optional<QString> why = notOwnAloneReason(st, through)) {
        if (error) *error = notOwnFileReason(path, *why);
        return std::nullopt;
      }
      if (pinned.keptAcrossRuns && !pinned.madeThisRun.contains(name) && !pinned.keptAcrossRuns(name)) {
        if (error)
          *error = QStringLiteral(
                       "%1 was not read: Quillmate reads from its work folder only the files it made "
                       "there in this run and those it keeps from run to run.")
                       .arg(shownPath(path));
        return std::nullopt;
      }
    }
  }
  return through;
}

// A handle on the folder of `path` for changing one of its entries, and the entry's name; -1 with
// the reason in `error` when the folder cannot be opened, was replaced or is refused.
int entryFolder(const QString& path, QByteArray* name, QString* error) {
  QString refusal;
  const int folder = folderHandle(path, &refusal);
  if (folder < 0 && error)
    *error =
        !refusal.isEmpty() ? refusal : QStringLiteral("%1: %2").arg(shownPath(path), systemMessage(errno));
  *name = QFile::encodeName(QFileInfo(path).fileName());
  return folder;
}

}  // namespace

std::optional<QString> pathInPinnedFolder(const QString& path, QString* error) {
  return throughPinnedFolder(path, error, false);
}

std::optional<QString> readablePath(const QString& path, QString* error) {
  return throughPinnedFolder(path, error, true);
}

QString notOwnFileReason(const QString& path, const QString& why) {
  return QStringLiteral(
             "%1 was not read, because %2: Quillmate reads only the files of its work folder that are yours "
             "alone. Delete it (Quillmate makes its own files again) and try again.")
      .arg(shownPath(path), why);
}

std::optional<struct stat> entryStatus(const QString& path) {
  QByteArray name;
  const int folder = entryFolder(path, &name, nullptr);
  if (folder < 0) return std::nullopt;
  struct stat st {};
  const bool found = ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  ::close(folder);
  if (!found) return std::nullopt;
  return st;
}

bool removeEntry(const QString& path, QString* error) {
  QByteArray name;
  const int folder = entryFolder(path, &name, error);
  if (folder < 0) return false;
  int errorNumber = 0;
  if (::unlinkat(folder, name.constData(), 0) != 0 && errno != ENOENT) {
    errorNumber = errno;
    // Some systems refuse to unlink a folder with EPERM: said as what it is.
    struct stat st {};
    if (errorNumber == EPERM && ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(st.st_mode))
      errorNumber = EISDIR;
  }
  ::close(folder);
  if (errorNumber != 0 && error)
    *error = QStringLiteral("%1: %2").arg(shownPath(path), systemMessage(errorNumber));
  return errorNumber == 0;
}

int renameWithoutReplacing(int folder, const char* from, const char* to) {
  if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return -1;
  // A file system that cannot refuse a taken name by itself: looked at first.
  struct stat st {};
  if (::fstatat(folder, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::renameat(folder, from, folder, to);
}

std::optional<QString> setAsideEntry(const QString& path, const std::function<QString(int)>& nameFor,
                                     QString* error) {
  QByteArray name;
  const int folder = entryFolder(path, &name, error);
  if (folder < 0) return std::nullopt;
  // Enough tries for any folder a person keeps; a name already taken is never replaced.
  constexpr int kMostTries = 1000;
  int errorNumber = EEXIST;
  for (int n = 1; n <= kMostTries && errorNumber == EEXIST; ++n) {
    const QString newName = nameFor(n);
    const QByteArray to = QFile::encodeName(newName);
    if (renameWithoutReplacing(folder, name.constData(), to.constData()) == 0) {
      ::close(folder);
      return newName;
    }
    errorNumber = errno;
  }
  ::close(folder);
  if (error) *error = QStringLiteral("%1: %2").arg(shownPath(path), systemMessage(errorNumber));
  return std::nullopt;
}

bool makeOwnerOnlyPath(const QString& folder, QString* error) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  QStringList missing;
  for (QString at = path; !QFileInfo::exists(at); at = QFileInfo(at).path()) {
    if (at == QFileInfo(at).path()) break;
    missing.prepend(at);
  }
  for (const QString& made : std::as_const(missing)) {
    const QByteArray encoded = QFile::encodeName(made);
    // Made with no rights for others from the first moment; then the owner's three whatever the
    // umask took away.
    int errorNumber = 0;
    if (::mkdir(encoded.constData(), 0700) != 0) {
      errorNumber = errno;
      if (errorNumber == EEXIST && QFileInfo(made).isDir()) continue;
    } else if (::chmod(encoded.constData(), 0700) != 0) {
      errorNumber = errno;
    } else {
      continue;
    }
    if (error)
      *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(made), systemMessage(errorNumber));
    return false;
  }
  return true;
}

int lastWriteFailure() { return lastFailure.load(); }

void clearLastWriteFailure() { lastFailure = 0; }

bool WholeFileWriter::fail(int errorNumber, QString* error) {
  lastFailure = errorNumber;
  return failWith(systemMessage(errorNumber), error);
}

bool WholeFileWriter::failWith(const QString& reason, QString* error) {
  if (error) *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), reason);
  abandon();
  return false;
}

bool WholeFileWriter::open(const QString& path, FileMode mode, QString* error) {
  abandon();
  lastFailure = 0;
  path_ = path;
  written_ = 0;
  byHandle_ = false;
  if (path.isEmpty()) return fail(ENOENT, error);
  QString refusal;
  folder_ = folderHandle(path, &refusal);
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    abandon();
    return false;
  }
  if (folder_ < 0) return fail(errno, error);
  name_ = QFile::encodeName(QFileInfo(path).fileName());
  return begin(mode, error);
}

bool WholeFileWriter::openIn(int folder, const QByteArray& name, const QString& shown, FileMode mode,
                             QString* error) {
  abandon();
  lastFailure = 0;
  path_ = shown;
  written_ = 0;
  byHandle_ = true;
  folder_ = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (folder_ < 0) return fail(errno, error);
  name_ = name;
  return begin(mode, error);
}

bool WholeFileWriter::begin(FileMode mode, QString* error) {
  fd_ = makePartFile(folder_, name_, &part_);
  if (fd_ < 0) {
    part_.clear();
    return fail(errno, error);
  }
  const mode_t permissions = mode == FileMode::OwnerOnly   ? 0600
                             : mode == FileMode::Published ? 0644
                                                           : (0666 & ~currentUmask());
  if (::fchmod(fd_, permissions) != 0) return fail(errno, error);
  return true;
}

bool WholeFileWriter::append(QByteArrayView bytes, QString* error) {
  if (fd_ < 0) return fail(EBADF, error);
  if (!writeAll(fd_, bytes.data(), bytes.size(), written_)) return fail(errno, error);
  written_ += bytes.size();
  return true;
}

bool WholeFileWriter::commit(Sync sync, QString* error) {
  if (fd_ < 0) return fail(EBADF, error);
  if (sync == Sync::ToDisk && ::fdatasync(fd_) != 0) return fail(errno, error);
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) return fail(errno, error);
  if (::renameat(folder_, part_.constData(), folder_, name_.constData()) != 0) return fail(errno, error);
  part_.clear();
  ::close(std::exchange(folder_, -1));
  if (!byHandle_ && isPinned(QDir::cleanPath(QFileInfo(path_).absolutePath())))
    pinned.madeThisRun.insert(QFileInfo(path_).fileName());
  if (commitWatch()) commitWatch()(path_);
  return true;
}

void WholeFileWriter::abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!part_.isEmpty() && folder_ >= 0) ::unlinkat(folder_, part_.constData(), 0);
  part_.clear();
  if (folder_ >= 0) ::close(std::exchange(folder_, -1));
}

ScopedWriteFault::ScopedWriteFault(qint64 bytesAccepted, int errorNumber) {
  fault = {true, bytesAccepted, errorNumber ? errorNumber : ENOSPC};
}

ScopedWriteFault::~ScopedWriteFault() { fault = {}; }

ScopedCommitWatch::ScopedCommitWatch(std::function<void(const QString& path)> done) {
  commitWatch() = std::move(done);
}

ScopedCommitWatch::~ScopedCommitWatch() { commitWatch() = nullptr; }

}  // namespace base
