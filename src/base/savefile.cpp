#include "base/savefile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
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

bool WholeFileWriter::fail(int errorNumber, QString* error) {
  if (error)
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), systemMessage(errorNumber));
  abandon();
  return false;
}

bool WholeFileWriter::open(const QString& path, FileMode mode, QString* error) {
  abandon();
  path_ = path;
  written_ = 0;
  if (path.isEmpty()) return fail(ENOENT, error);
  const QFileInfo target(path);
  part_ = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".XXXXXX"));
  fd_ = ::mkostemp(part_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    part_.clear();
    return fail(errno, error);
  }
  const mode_t permissions = mode == FileMode::OwnerOnly ? 0600 : (0666 & ~currentUmask());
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
  if (::close(fd) != 0) {
    const int errorNumber = errno;
    ::unlink(part_.constData());
    part_.clear();
    return fail(errorNumber, error);
  }
  const QFileInfo target(path_);
  if (std::rename(part_.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    const int errorNumber = errno;
    ::unlink(part_.constData());
    part_.clear();
    return fail(errorNumber, error);
  }
  part_.clear();
  return true;
}

void WholeFileWriter::abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!part_.isEmpty()) ::unlink(part_.constData());
  part_.clear();
}

ScopedWriteFault::ScopedWriteFault(qint64 bytesAccepted, int errorNumber) {
  fault = {true, bytesAccepted, errorNumber ? errorNumber : ENOSPC};
}

ScopedWriteFault::~ScopedWriteFault() { fault = {}; }

}  // namespace base
