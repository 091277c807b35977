#include "base/ownership.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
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

namespace {

// Whether anyone but the owner may write to it: all users, or a group with another user in it.
bool othersCanWrite(const struct stat& st) {
  return (st.st_mode & S_IWOTH) != 0 ||
         ((st.st_mode & S_IWGRP) != 0 && groupHasOtherUser(st.st_gid, st.st_uid));
}

}  // namespace

std::optional<QString> notOwnAloneReason(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
  if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
  if (othersCanWrite(st)) return QStringLiteral("other users can change it");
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
    if (::stat(QFile::encodeName(folder).constData(), &at) != 0 ||
        ((at.st_mode & S_ISVTX) == 0 && (othersCanWrite(at) || (at.st_uid != ::geteuid() && at.st_uid != 0))))
      return {path, QStringLiteral("other users can change the folder %1 that holds it")
                        .arg(QDir::toNativeSeparators(folder))};
    if (folder == QFileInfo(folder).path()) break;
  }
  return {path, QString()};
}

}  // namespace base
