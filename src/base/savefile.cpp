#include "base/savefile.h"

#include "base/ownership.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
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
};
Pinned pinned;

// A handle on the folder `folder` for one file's writing: the pinned one (after checking that the
// path still names it) or one opened now. -1 with errno, or with `*swapped` set when the path names
// another folder than the pinned one.
bool isPinned(const QString& folder) { return pinned.fd >= 0 && folder == pinned.path; }

// Whether the pinned folder's path still names the folder that was checked.
bool pinnedFolderStands() {
  struct stat now {};
  return ::stat(QFile::encodeName(pinned.path).constData(), &now) == 0 && now.st_dev == pinned.device &&
         now.st_ino == pinned.inode;
}

int folderHandle(const QString& folder, bool* swapped) {
  *swapped = false;
  if (isPinned(folder)) {
    if (!pinnedFolderStands()) {
      *swapped = true;
      return -1;
    }
    return ::fcntl(pinned.fd, F_DUPFD_CLOEXEC, 0);
  }
  return ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

QString folderReplacedReason(const QString& path, bool reading = false) {
  return QStringLiteral(
             "%1: the folder was replaced by another since Quillmate checked it; nothing was %2. Start "
             "Quillmate again.")
      .arg(QDir::toNativeSeparators(path),
           reading ? QStringLiteral("read from it") : QStringLiteral("written"));
}

std::atomic<int> lastFailure{0};

std::function<void(const QString&)>& commitWatch() {
  static std::function<void(const QString&)> watch;
  return watch;
}

// A new part file `.<name>.XXXXXX` in the folder, made exclusively (never an existing file or link).
int makePartFile(int folder, const QByteArray& name, QByteArray* part) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray candidate = '.' + name + '.';
    for (int i = 0; i < 6; ++i)
      candidate += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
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
}

bool pinFolder(const QString& folder, QString* error) {
  unpinFolder();
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    const int errorNumber = errno;
    if (fd >= 0) ::close(fd);
    if (error)
      *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemMessage(errorNumber));
    return false;
  }
  pinned = {path, fd, st.st_dev, st.st_ino};
  return true;
}

namespace {

std::optional<QString> throughPinnedFolder(const QString& path, QString* error, bool reading) {
  const QFileInfo target(path);
  if (!isPinned(QDir::cleanPath(target.absolutePath()))) return path;
  if (!pinnedFolderStands()) {
    if (error) *error = folderReplacedReason(path, reading);
    return std::nullopt;
  }
  const QString through = QStringLiteral("/proc/self/fd/%1/").arg(pinned.fd) + target.fileName();
  // Another user may once have reached the folder: what they left, or can still change through a
  // handle they kept, is not taken for the user's own. A file not there is left to the reader to
  // tell of, as before.
  if (reading) {
    struct stat st {};
    if (::fstatat(pinned.fd, QFile::encodeName(target.fileName()).constData(), &st, AT_SYMLINK_NOFOLLOW) ==
        0) {
      if (const std::optional<QString> why = notOwnAloneReason(st)) {
        if (error) *error = notOwnFileReason(path, *why);
        return std::nullopt;
      }
    }
  }
  return through;
}

// A handle on the folder of `path` for changing one of its entries, and the entry's name; -1 with
// the reason in `error` when the folder cannot be opened or was replaced.
int entryFolder(const QString& path, QByteArray* name, QString* error) {
  const QFileInfo target(path);
  bool swapped = false;
  const int folder = folderHandle(QDir::cleanPath(target.absolutePath()), &swapped);
  if (folder < 0 && error)
    *error = swapped ? folderReplacedReason(path)
                     : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemMessage(errno));
  *name = QFile::encodeName(target.fileName());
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
      .arg(QDir::toNativeSeparators(path), why);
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
    if (errorNumber == EISDIR || errorNumber == EPERM) {
      // A folder goes with all it holds; its links are removed, never followed.
      std::error_code failed;
      std::filesystem::remove_all(
          QStringLiteral("/proc/self/fd/%1/").arg(folder).toStdString() + name.toStdString(), failed);
      errorNumber = failed.value();
    }
  }
  ::close(folder);
  if (errorNumber != 0 && error)
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemMessage(errorNumber));
  return errorNumber == 0;
}

bool renameEntry(const QString& path, const QString& newName, QString* error) {
  QByteArray name;
  const int folder = entryFolder(path, &name, error);
  if (folder < 0) return false;
  const QByteArray to = QFile::encodeName(newName);
  const bool renamed = ::renameat(folder, name.constData(), folder, to.constData()) == 0;
  const int errorNumber = errno;
  ::close(folder);
  if (!renamed && error)
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemMessage(errorNumber));
  return renamed;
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
  if (path.isEmpty()) return fail(ENOENT, error);
  const QFileInfo target(path);
  bool swapped = false;
  folder_ = folderHandle(QDir::cleanPath(target.absolutePath()), &swapped);
  if (swapped) {
    if (error) *error = folderReplacedReason(path);
    abandon();
    return false;
  }
  if (folder_ < 0) return fail(errno, error);
  name_ = QFile::encodeName(target.fileName());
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
