#include "base/ownership.h"

#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace base {

namespace {

// What groupHasOtherUser found, a group and owner at a time: reading the group and user database
// for every file (a folder of thousands, each group-writable) would read the whole database each
// time, from the network where the users come from a directory.
struct GroupMembers {
  std::mutex lock;
  std::map<std::pair<gid_t, uid_t>, bool> found;
};
GroupMembers& groupMembers() {
  static GroupMembers members;
  return members;
}

bool lookUpOtherUser(gid_t gid, uid_t owner) {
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

}  // namespace

QString userName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid)) return QString::fromLocal8Bit(user->pw_name);
  return QStringLiteral("the user number %1").arg(uid);
}

bool groupHasOtherUser(gid_t gid, uid_t owner) {
  GroupMembers& members = groupMembers();
  // Held while the database is read: its enumeration (setpwent) is one for the whole process.
  const std::lock_guard<std::mutex> held(members.lock);
  const auto [at, isNew] = members.found.try_emplace({gid, owner}, false);
  if (isNew) at->second = lookUpOtherUser(gid, owner);
  return at->second;
}

void forgetGroupMembers() {
  GroupMembers& members = groupMembers();
  const std::lock_guard<std::mutex> held(members.lock);
  members.found.clear();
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

struct AclEntry {
  quint16 tag = 0;
  quint16 rights = 0;
  quint32 id = 0;
};

// The entries of the access list of the entry at `path` (a link at its end not followed); nothing
// when it carries none.
std::optional<std::vector<AclEntry>> accessAclOf(const QString& path) {
  std::vector<unsigned char> bytes(kMostAclBytes);
  const ssize_t size =
      ::lgetxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", bytes.data(), bytes.size());
  if (size < kAclHeader || littleEndian(bytes.data(), 4) != kAclVersion) return std::nullopt;
  std::vector<AclEntry> entries;
  for (qsizetype at = kAclHeader; at + kAclEntry <= size; at += kAclEntry) {
    const unsigned char* entry = bytes.data() + at;
    entries.push_back(
        {quint16(littleEndian(entry, 2)), quint16(littleEndian(entry + 2, 2)), littleEndian(entry + 4, 4)});
  }
  return entries;
}

// The rights the list's mask leaves to named entries and the owning group; nothing when the list
// has no mask, which it has only with an entry beyond the mode's.
std::optional<quint16> maskOf(const std::vector<AclEntry>& entries) {
  for (const AclEntry& entry : entries) {
    if (entry.tag == kMaskEntry) return entry.rights;
  }
  return std::nullopt;
}

}  // namespace

std::optional<AclGrants> aclGrantsToOthers(const struct stat& st, const QString& path) {
  const std::optional<std::vector<AclEntry>> entries = accessAclOf(path);
  // Owner, owning group and others say no more than the mode; any other entry brings a mask.
  const std::optional<quint16> mask = entries ? maskOf(*entries) : std::nullopt;
  if (!mask) return std::nullopt;
  AclGrants grants;
  for (const AclEntry& entry : *entries) {
    quint16 granted = 0;
    switch (entry.tag) {
      case kUserEntry:
        if (entry.id != st.st_uid) granted = entry.rights & *mask;
        break;
      case kOwningGroupEntry:
        if (groupHasOtherUser(st.st_gid, st.st_uid)) granted = entry.rights & *mask;
        break;
      case kGroupEntry:
        if (groupHasOtherUser(gid_t(entry.id), st.st_uid)) granted = entry.rights & *mask;
        break;
      case kOthersEntry:
        granted = entry.rights;  // the mask does not limit the others
        break;
      default:
        break;
    }
    grants.read = grants.read || (granted & kAclRead) != 0;
    grants.write = grants.write || (granted & kAclWrite) != 0;
  }
  return grants;
}

bool takeNamedAclEntriesOff(const QString& path) {
  const std::optional<std::vector<AclEntry>> entries = accessAclOf(path);
  if (!entries) return false;
  const bool named = std::any_of(entries->begin(), entries->end(), [](const AclEntry& entry) {
    return entry.tag == kUserEntry || entry.tag == kGroupEntry;
  });
  if (!named) return false;
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &st) != 0) return false;
  // Without the list the group bits of the mode, until now its mask, are the owning group's own
  // rights: they get what the list gave that group, as its mask left it.
  quint16 owningGroup = 0;
  for (const AclEntry& entry : *entries) {
    if (entry.tag == kOwningGroupEntry) owningGroup = entry.rights;
  }
  owningGroup &= maskOf(*entries).value_or(owningGroup);
  const mode_t mode = (st.st_mode & 07777 & ~mode_t(S_IRWXG)) | (mode_t(owningGroup & 07) << 3);
  if (::lremovexattr(name.constData(), "system.posix_acl_access") != 0) return false;
  return ::chmod(name.constData(), mode) == 0;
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

OnTheWay onTheWay(const QString& path, const struct stat* st) {
  if (!st) return {path};
  return {path, S_ISLNK(st->st_mode), st->st_uid, S_ISDIR(st->st_mode) && st->st_uid == ::geteuid()};
}

std::vector<OnTheWay> foldersOthersCanChangeOnTheWay(const QString& from, const QString& way) {
  std::vector<OnTheWay> open;
  const auto note = [&open](const QString& entry, const struct stat* found = nullptr) {
    if (std::any_of(open.begin(), open.end(), [&entry](const OnTheWay& o) { return o.path == entry; }))
      return;
    open.push_back(onTheWay(entry, found));
  };
  QStringList pending = way.split(u'/', Qt::SkipEmptyParts);
  // `at` is always a folder reached without a link (each link met is read and its text walked in
  // its place), so ".." is its parent.
  QString at = way.startsWith(u'/') || from.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(from);
  const auto inside = [&at](const QString& name) -> QString {
    return at == u'/' ? QString(at + name) : QString(at + u'/' + name);
  };
  // As the system does, a way of more links than this leads nowhere.
  constexpr int kMostLinks = 40;
  int links = 0;
  while (!pending.isEmpty()) {
    const QString name = pending.takeFirst();
    if (name == u'.') continue;
    if (name == QStringLiteral("..")) {
      at = QFileInfo(at).path();
      continue;
    }
    struct stat folder {};
    if (::stat(QFile::encodeName(at).constData(), &folder) != 0)
      note(at);
    else if (othersCanChangeWhatItHolds(folder, at))
      note(at, &folder);
    const QString next = inside(name);
    struct stat entry {};
    if (::lstat(QFile::encodeName(next).constData(), &entry) != 0) {
      note(next);
      break;
    }
    if (!S_ISLNK(entry.st_mode)) {
      at = next;
      continue;
    }
    // Even in a folder nobody else may change, the owner of a link there may change it.
    if (entry.st_uid != ::geteuid() && entry.st_uid != 0) note(next, &entry);
    std::array<char, PATH_MAX> target{};
    const ssize_t size = ::readlink(QFile::encodeName(next).constData(), target.data(), target.size() - 1);
    if (size <= 0 || ++links > kMostLinks) {
      note(next, &entry);
      break;
    }
    const QString text = QFile::decodeName(QByteArray(target.data(), size));
    if (text.startsWith(u'/')) at = QStringLiteral("/");
    pending = text.split(u'/', Qt::SkipEmptyParts) + pending;
  }
  return open;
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
