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

#include <array>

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

// The system keeps an access list in an extended attribute: a header of 4 bytes (the format's
// version, 2), then 8 bytes an entry: its kind and its rights (2 bytes each) and the number of
// the user or group it names (4 bytes), each little-endian.
constexpr qsizetype kAclHeader = 4;
constexpr qsizetype kAclEntry = 8;
constexpr quint32 kAclVersion = 2;
enum AclTag : quint16 {
  kOwnerEntry = 0x01,
  kUserEntry = 0x02,
  kOwningGroupEntry = 0x04,
  kGroupEntry = 0x08,
  kMaskEntry = 0x10,
  kOthersEntry = 0x20,
};
constexpr quint16 kAclRead = 4;
constexpr quint16 kAclWrite = 2;
// An access list may hold up to a few thousand entries; the attribute is read whole.
constexpr qsizetype kMostAclBytes = 64 * 1024;

quint32 littleEndian(const unsigned char* at, int bytes) {
  quint32 value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

}  // namespace

std::optional<AclGrants> aclGrantsToOthers(const struct stat& st, const QString& path) {
  std::array<unsigned char, kMostAclBytes> bytes{};
  const ssize_t size =
      ::lgetxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", bytes.data(), bytes.size());
  if (size < kAclHeader || littleEndian(bytes.data(), 4) != kAclVersion) return std::nullopt;
  // Owner, owning group and others say no more than the mode; any other entry brings a mask.
  const qsizetype entries = (size - kAclHeader) / kAclEntry;
  quint16 mask = kAclRead | kAclWrite;
  bool beyondMode = false;
  for (qsizetype i = 0; i < entries; ++i) {
    const unsigned char* entry = bytes.data() + kAclHeader + i * kAclEntry;
    if (littleEndian(entry, 2) == kMaskEntry) {
      mask = quint16(littleEndian(entry + 2, 2));
      beyondMode = true;
    }
  }
  if (!beyondMode) return std::nullopt;
  AclGrants grants;
  for (qsizetype i = 0; i < entries; ++i) {
    const unsigned char* entry = bytes.data() + kAclHeader + i * kAclEntry;
    const auto tag = quint16(littleEndian(entry, 2));
    const auto rights = quint16(littleEndian(entry + 2, 2));
    const quint32 id = littleEndian(entry + 4, 4);
    quint16 granted = 0;
    switch (tag) {
      case kUserEntry:
        if (id != st.st_uid) granted = rights & mask;
        break;
      case kOwningGroupEntry:
        if (groupHasOtherUser(st.st_gid, st.st_uid)) granted = rights & mask;
        break;
      case kGroupEntry:
        if (groupHasOtherUser(gid_t(id), st.st_uid)) granted = rights & mask;
        break;
      case kOthersEntry:
        granted = rights;  // the mask does not limit the others
        break;
      default:
        break;
    }
    grants.read = grants.read || (granted & kAclRead) != 0;
    grants.write = grants.write || (granted & kAclWrite) != 0;
  }
  return grants;
}

bool othersCanWrite(const struct stat& st, const QString& path) {
  if ((st.st_mode & S_IWOTH) != 0) return true;
  // With an access list, the group bits of the mode are its mask, and the list says who may write.
  if (const std::optional<AclGrants> acl = aclGrantsToOthers(st, path)) return acl->write;
  return (st.st_mode & S_IWGRP) != 0 && groupHasOtherUser(st.st_gid, st.st_uid);
}

std::optional<QString> notOwnAloneReason(const struct stat& st, const QString& path) {
  if (S_ISLNK(st.st_mode)) return QStringLiteral("it is a link to another file");
  if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
  if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
  if ((st.st_mode & S_IWOTH) != 0) return QStringLiteral("other users can change it");
  if (const std::optional<AclGrants> acl = aclGrantsToOthers(st, path)) {
    if (acl->write) return QStringLiteral("an access control list lets another user change it");
    return std::nullopt;
  }
  if ((st.st_mode & S_IWGRP) != 0 && groupHasOtherUser(st.st_gid, st.st_uid))
    return QStringLiteral("the users of its group can change it");
  return std::nullopt;
}

bool othersCanChangeWhatItHolds(const struct stat& folder, const QString& path) {
  // Whoever owns a folder may rename what is in it, sticky or not; others may only where it is not
  // sticky.
  const bool ownersOnly = folder.st_uid == ::geteuid() || folder.st_uid == 0;
  return !ownersOnly || ((folder.st_mode & S_ISVTX) == 0 && othersCanWrite(folder, path));
}

std::optional<QString> folderOthersCanChange(const QString& folder) {
  for (QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());; at = QFileInfo(at).path()) {
    struct stat st {};
    if (::stat(QFile::encodeName(at).constData(), &st) != 0 || othersCanChangeWhatItHolds(st, at)) return at;
    if (at == QFileInfo(at).path()) break;
  }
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
  if (othersCanWrite(st, path)) return {path, QStringLiteral("other users can change it")};
  if (const std::optional<QString> folder = folderOthersCanChange(QFileInfo(path).path()))
    return {path, QStringLiteral("other users can change the folder %1 that holds it")
                      .arg(QDir::toNativeSeparators(*folder))};
  return {path, QString()};
}

}  // namespace base
