#include "base/ownership.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace base {

bool groupHasOtherUser(gid_t gid, uid_t owner) {
  if (const group* g = ::getgrgid(gid)) {
    for (char** member = g->gr_mem; member && *member; ++member) {
      const passwd* user = ::getpwnam(*member);
      if (!user || user->pw_uid != owner) return true;
    }
  }
  bool other = false;
  ::setpwent();
  while (const passwd* user = ::getpwent()) {
    if (user->pw_gid == gid && user->pw_uid != owner) {
      other = true;
      break;
    }
  }
  ::endpwent();
  return other;
}

bool hasExtendedAcl(const QString& path) {
  // The system keeps an access list as a header of 4 bytes and 8 bytes an entry; one that holds
  // only the owner's, the group's and the others' entries says no more than the mode.
  constexpr ssize_t kHeader = 4;
  constexpr ssize_t kEntry = 8;
  constexpr ssize_t kModeEntries = 3;
  const ssize_t size =
      ::lgetxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", nullptr, 0);
  return size > kHeader + kModeEntries * kEntry;
}

namespace {

// Whether anyone but the owner may write to it: all users, or a group with another user in it.
bool othersCanWrite(const struct stat& st) {
  return (st.st_mode & S_IWOTH) != 0 ||
         ((st.st_mode & S_IWGRP) != 0 && groupHasOtherUser(st.st_gid, st.st_uid));
}

}  // namespace

std::optional<QString> notOwnAloneReason(const struct stat& st, const QString& path) {
  if (S_ISLNK(st.st_mode)) return QStringLiteral("it is a link to another file");
  if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
  if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
  if ((st.st_mode & S_IWOTH) != 0) return QStringLiteral("other users can change it");
  // With an access list, the group's bits of the mode are the most the list grants anyone.
  if (hasExtendedAcl(path)) return QStringLiteral("an access control list lets other users at it");
  if ((st.st_mode & S_IWGRP) != 0) return QStringLiteral("the users of its group can change it");
  return std::nullopt;
}

StartableProgram startableProgram(const QString& program) {
  const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
  const QString path = found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
  if (path.isEmpty()) return {QString(), QStringLiteral("it is not there")};
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
      (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0)
    return {path, QStringLiteral("it is not a program")};
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return {path, QStringLiteral("it belongs to another user")};
  if (othersCanWrite(st)) return {path, QStringLiteral("other users can change it")};
  for (QString folder = QFileInfo(path).path();; folder = QFileInfo(folder).path()) {
    struct stat at {};
    const bool known = ::stat(QFile::encodeName(folder).constData(), &at) == 0;
    // Whoever owns a folder may rename what is in it, sticky or not; others may only where it is
    // not sticky.
    const bool ownersOnly = at.st_uid == ::geteuid() || at.st_uid == 0;
    if (!known || !ownersOnly || ((at.st_mode & S_ISVTX) == 0 && othersCanWrite(at)))
      return {path, QStringLiteral("other users can change the folder %1 that holds it")
                        .arg(QDir::toNativeSeparators(folder))};
    if (folder == QFileInfo(folder).path()) break;
  }
  return {path, QString()};
}

}  // namespace base
