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

namespace base {

namespace {

struct Fault {
  bool active = false;
  qint64 bytesAccepted = 0;
  int errorNumber = ENOSPC;
};
Fault fault;

QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// Writes everything or sets errno; honours the test fault.
bool writeAll(int fd, const char* data, qint64 size) {
  qint64 done = 0;
  while (done < size) {
    qint64 chunk = size - done;
    if (fault.active) {
      if (done >= fault.bytesAccepted) {
        errno = fault.errorNumber;
        return false;
      }
      chunk = std::min(chunk, fault.bytesAccepted - done);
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
  const auto fail = [&](int errorNumber) {
    if (error)
      *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemMessage(errorNumber));
    return false;
  };
  if (path.isEmpty()) return fail(ENOENT);

  const QFileInfo target(path);
  QByteArray part = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                      QStringLiteral(".XXXXXX"));
  const int fd = ::mkostemp(part.data(), O_CLOEXEC);
  if (fd < 0) return fail(errno);

  const mode_t permissions = mode == FileMode::OwnerOnly ? 0600 : (0666 & ~currentUmask());
  bool ok = ::fchmod(fd, permissions) == 0 && writeAll(fd, bytes.data(), bytes.size()) &&
            (sync == Sync::Skip || ::fdatasync(fd) == 0);
  int errorNumber = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    errorNumber = errno;
  }
  if (ok && std::rename(part.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    ok = false;
    errorNumber = errno;
  }
  if (!ok) {
    ::unlink(part.constData());
    return fail(errorNumber);
  }
  return true;
}

ScopedWriteFault::ScopedWriteFault(qint64 bytesAccepted, int errorNumber) {
  fault = {true, bytesAccepted, errorNumber ? errorNumber : ENOSPC};
}

ScopedWriteFault::~ScopedWriteFault() { fault = {}; }

}  // namespace base
