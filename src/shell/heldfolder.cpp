/*
 * Owns a folder's descriptor and does the folder looks through it, by /proc/self/fd or the calls
 * that take a folder descriptor. Renaming the folder's path between two steps therefore does not
 * redirect them. An entry is looked at by name first, then opened and compared with that look by
 * device and inode.
 */
#include "shell/heldfolder.h"

#include "base/ownership.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>
#include <QtCore/QFile>

#include <array>
#include <cerrno>
#include <utility>

namespace shell {

// The source is left at -1, so its destructor does not close the number now owned here.
HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
  // Without this test a self-move would close the handle and then keep its dead number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

HeldFolder::~HeldFolder() {
  if (fd_ >= 0) ::close(fd_);
}

QByteArray HeldFolder::handlePath() const { return "/proc/self/fd/" + QByteArray::number(fd_); }

int HeldFolder::release() { return std::exchange(fd_, -1); }

// The trailing "/." steps through the /proc link, so even a call that does not follow a final link
// reaches the folder.
QByteArray itself(const HeldFolder& folder) { return folder.handlePath() + "/."; }

QString realPathOf(const HeldFolder& folder) {
  std::array<char, PATH_MAX> target{};
  const ssize_t size = ::readlink(folder.handlePath().constData(), target.data(), target.size() - 1);
  return size > 0 ? QFile::decodeName(QByteArray(target.data(), size)) : QString();
}

std::shared_ptr<HeldFolder> keptHandle(const HeldFolder& folder) {
  // A failed duplication still gives a non-null pointer, to a holder whose fd() is -1.
  return std::make_shared<HeldFolder>(::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0), folder.path());
}

bool othersCouldChange(const HeldFolder& folder) {
  struct stat st {};
  return ::fstat(folder.fd(), &st) == 0 && base::othersCanWrite(st, QFile::decodeName(itself(folder)));
}

bool othersCanChangeIn(const HeldFolder& folder, struct stat* st) {
  struct stat found {};
  const bool open = ::fstat(folder.fd(), &found) != 0 ||
                    base::othersCanChangeWhatItHolds(found, QFile::decodeName(itself(folder)));
  if (st) *st = found;
  return open;
}

std::optional<QList<QByteArray>> entriesOf(int fd) {
  // Opening "." anew gives a readable handle even when `fd` is O_PATH, with its own read position;
  // closedir closes this one and leaves `fd` open.
  const int listed = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!entries) {
    // Saved because close may overwrite errno.
    const int error = errno;
    if (listed >= 0) ::close(listed);
    errno = error;
    return std::nullopt;
  }
  QList<QByteArray> names;
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray raw(entry->d_name);
    if (raw != "." && raw != "..") names << raw;
  }
  ::closedir(entries);
  return names;
}

bool stillAt(int folder, const QByteArray& name, const struct stat& held) {
  struct stat now {};
  return ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == held.st_dev &&
         now.st_ino == held.st_ino;
}

int openAsSeen(int folder, const QByteArray& name, const struct stat& seen, int flags, struct stat* opened) {
  const int fd = ::openat(folder, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
    const int error = errno;
    ::close(fd);
    // `st` starts zeroed: inode 0 means fstat failed and its error is kept, while inode 71 where
    // 70 was seen gives ESTALE.
    errno = st.st_ino != 0 ? ESTALE : error;
    return -1;
  }
  if (opened) *opened = st;
  return fd;
}

int openLookedAt(int folder, const QByteArray& name, int flags, struct stat* seen) {
  struct stat st {};
  if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  if (seen) *seen = st;
  return openAsSeen(folder, name, st, flags);
}

}  // namespace shell
