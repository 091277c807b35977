#include "updater/package.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cerrno>

namespace updater {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

QByteArray nameBytes(const QString& name) { return QFile::encodeName(name); }

// Hash, then the blank and the mode character sha256sum writes ("*" binary, blank text), then the
// path.
const QRegularExpression& checksumLine() {
  static const QRegularExpression line(QStringLiteral("^([0-9A-Fa-f]{64}) [ *](.+)$"));
  return line;
}

bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

// Opens a sub-folder of the package without following a link.
FileHandle openSubFolder(const FileHandle& package, const QString& name, bool& isLink) {
  isLink = false;
  if (!package.isOpen()) return {};
  const int fd =
      ::openat(package.fd(), nameBytes(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    struct stat info {};
    isLink = ::fstatat(package.fd(), nameBytes(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISLNK(info.st_mode);
  }
  return FileHandle(fd);
}

// Reads the whole of an open file, but never more than `limit` bytes; false when it is longer.
bool readAtMost(int fd, qint64 limit, QByteArray& bytes, std::error_code& error) {
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = lastError();
      return false;
    }
    if (got == 0) return true;
    if (bytes.size() + got > limit) return false;
    bytes.append(buffer, got);
  }
}

// The manifest's entries by path, or the problem that makes it unusable.
struct Manifest {
  QHash<QString, QByteArray> sha256ByPath;
  QString problem;
};

Manifest readManifest(const PackageFolders& package) {
  Manifest manifest;
  const QString name = manifestName();
  std::error_code error;
  const FileHandle file(package.package.isOpen() ? openPlainFile(package.package.fd(), name, error) : -1);
  if (!file.isOpen()) {
    manifest.problem = QStringLiteral("it has no readable list of its files (%1)").arg(name);
    return manifest;
  }
  struct stat info {};
  QByteArray bytes;
  if (::fstat(file.fd(), &info) != 0 || info.st_size > kMaxManifestBytes ||
      !readAtMost(file.fd(), kMaxManifestBytes, bytes, error)) {
    manifest.problem = error ? QStringLiteral("its list of files (%1) cannot be read").arg(name)
                             : QStringLiteral("its list of files (%1) is longer than %2 KB")
                                   .arg(name)
                                   .arg(kMaxManifestBytes / 1024);
    return manifest;
  }
  if (bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1) > kMaxManifestLines) {
    manifest.problem =
        QStringLiteral("its list of files (%1) has more than %2 lines").arg(name).arg(kMaxManifestLines);
    return manifest;
  }
  qsizetype lineNumber = 0;
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    QByteArray line = bytes.mid(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const QRegularExpressionMatch match = checksumLine().match(QFile::decodeName(line));
    if (!match.hasMatch()) {
      manifest.problem = QStringLiteral("line %1 of %2 is not a checksum line").arg(lineNumber).arg(name);
      return manifest;
    }
    const QString path = match.captured(2);
    const qsizetype slash = path.indexOf(u'/');
    const QString folder = path.left(slash);
    if (slash < 0 || (folder != updateFolderName() && folder != helpFolderName()) ||
        !isPlainName(path.mid(slash + 1))) {
      manifest.problem = QStringLiteral("%1 names a file outside the update's folders: %2").arg(name, path);
      return manifest;
    }
    if (manifest.sha256ByPath.contains(path)) {
      manifest.problem = QStringLiteral("%1 names %2 twice").arg(name, path);
      return manifest;
    }
    manifest.sha256ByPath.insert(path, QByteArray::fromHex(match.captured(1).toLatin1()));
  }
  return manifest;
}

// Checks one folder's listed files against the manifest, taking each one's entry out of it.
QString checkFolder(const FileHandle& handle, bool isLink, const QString& folder, const QStringList& names,
                    QHash<QString, QByteArray>& sha256ByPath, std::vector<PackageFile>& files) {
  if (isLink) return QStringLiteral("the folder %1 is a link").arg(folder);
  for (const QString& name : names) {
    const QString path = folder + u'/' + name;
    const auto entry = sha256ByPath.constFind(path);
    if (entry == sha256ByPath.cend()) return QStringLiteral("%1 is not in %2").arg(path, manifestName());
    std::error_code error;
    const FileHandle file(handle.isOpen() ? openPlainFile(handle.fd(), name, error) : -1);
    if (error == std::errc::invalid_argument || error == std::errc::too_many_symbolic_link_levels)
      return QStringLiteral("%1 is a link or not a plain file").arg(path);
    const QByteArray actual = file.isOpen() ? fileSha256(file.fd()) : QByteArray();
    if (actual.isEmpty()) return QStringLiteral("%1 cannot be read").arg(path);
    if (actual != *entry) return QStringLiteral("%1 does not match its checksum").arg(path);
    files.push_back({name, path, handle.fd(), *entry});
    sha256ByPath.erase(entry);
  }
  return {};
}

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

PackageFolders openPackage(const QString& packageFolder) {
  PackageFolders folders;
  folders.package =
      FileHandle(::open(nameBytes(packageFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  folders.programs = openSubFolder(folders.package, updateFolderName(), folders.programsIsLink);
  folders.help = openSubFolder(folders.package, helpFolderName(), folders.helpIsLink);
  return folders;
}

QStringList listFolder(const FileHandle& folder) {
  QStringList names;
  if (!folder.isOpen()) return names;
  // The listing reads a second handle of the same folder, so the folder's own handle keeps its use.
  const int copy = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (!listing) {
    ::close(copy);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    struct stat info {};
    if (::fstatat(folder.fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
      continue;
    names.append(QFile::decodeName(entry->d_name));
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

bool removeFromFolder(const FileHandle& folder, const QString& name) {
  return folder.isOpen() && ::unlinkat(folder.fd(), nameBytes(name).constData(), 0) == 0;
}

int openPlainFile(int folder, const QString& name, std::error_code& error) {
  // Non-blocking, so that a pipe put in the package cannot hold the open; it is refused below.
  const int fd =
      ::openat(folder, nameBytes(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = lastError();
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = std::make_error_code(std::errc::invalid_argument);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  error.clear();
  return fd;
}

PackageCheck checkPackage(const PackageFolders& package, const QStringList& programFiles,
                          const QStringList& helpFiles) {
  PackageCheck check;
  Manifest manifest = readManifest(package);
  check.problem = manifest.problem;
  if (check.passed())
    check.problem = checkFolder(package.programs, package.programsIsLink, updateFolderName(), programFiles,
                                manifest.sha256ByPath, check.programFiles);
  if (check.passed())
    check.problem = checkFolder(package.help, package.helpIsLink, helpFolderName(), helpFiles,
                                manifest.sha256ByPath, check.helpFiles);
  if (check.passed() && !manifest.sha256ByPath.isEmpty()) {
    QStringList missing = manifest.sha256ByPath.keys();
    missing.sort();
    check.problem =
        QStringLiteral("%1 names %2, which the package does not have").arg(manifestName(), missing.first());
  }
  if (!check.passed()) {
    check.programFiles.clear();
    check.helpFiles.clear();
  }
  return check;
}

QByteArray fileSha256(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return hash.result();
}

QByteArray fileSha256(int fd) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) return hash.result();
    hash.addData(QByteArrayView(buffer, got));
  }
}

}  // namespace updater
