#include "platform/desktop/programsettings.h"

#include "platform/desktop/desktop.h"
#include "platform/ini/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>

namespace platform::desktop {

namespace {

// Application names become file names: anything but letters, digits, blanks, "-" and "_" is
// replaced, so a name can never reach outside the folder.
QString settingsFile(const QString& application) {
  const QString folder = programSettingsFolder();
  if (folder.isEmpty() || application.isEmpty()) return QString();
  QString name;
  for (const QChar c : application)
    name += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : u'_';
  return QDir(folder).filePath(name + u".ini");
}

QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// What stands at a settings file's name that is no file to read, in words: nothing for a plain file.
std::optional<QString> notAFile(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
  return std::nullopt;
}

}  // namespace

ProgramSettingsFile readProgramSettings(const QString& application) {
  ProgramSettingsFile file;
  file.path = settingsFile(application);
  if (file.path.isEmpty()) return file;
  const QByteArray name = QFile::encodeName(file.path);
  struct stat st {};
  // A link is read through (the user may keep his settings elsewhere); what it leads to must be a
  // plain file, which alone is opened: a named pipe or a device would hold the start or answer for ever.
  if (::stat(name.constData(), &st) != 0) {
    const int error = errno;
    struct stat entry {};
    if (error == ENOENT && ::lstat(name.constData(), &entry) != 0 && errno == ENOENT) return file;
    file.there = true;
    file.folderUnreadable = error == EACCES;
    file.unreadable =
        error == ENOENT ? QStringLiteral("it is a link to a file that is not there") : systemMessage(error);
    return file;
  }
  file.there = true;
  if ((file.unreadable = notAFile(st))) return file;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.unreadable = systemMessage(errno);
    return file;
  }
  QByteArray bytes;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    file.unreadable = systemMessage(errno);
  } else if (!(file.unreadable = notAFile(opened))) {
    char buffer[1 << 16];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        file.unreadable = systemMessage(errno);
        break;
      }
      if (got == 0) break;
      bytes.append(buffer, got);
    }
  }
  ::close(fd);
  if (!file.unreadable) file.profile = ini::Profile::fromBytes(bytes);
  return file;
}

bool saveProgramSetting(const QString& application, const QString& section, const QString& key,
                        const QString& value, QString* error) {
  const QString file = settingsFile(application);
  if (file.isEmpty()) {
    if (error) *error = QStringLiteral("there is no folder for your program settings");
    return false;
  }
  // The whole file is written again with the value in it: one that cannot be read would lose all
  // it holds.
  if (const ProgramSettingsFile standing = readProgramSettings(application); standing.unreadable) {
    if (error)
      *error = QStringLiteral("%1 could not be read (%2)")
                   .arg(QDir::toNativeSeparators(file), *standing.unreadable);
    return false;
  }
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
    if (error) *error = QStringLiteral("the folder %1 could not be made").arg(QFileInfo(file).absolutePath());
    return false;
  }
  return ini::writeProfileString(file, section, key, value, error);
}

QString programSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue) {
  const QString file = settingsFile(application);
  if (file.isEmpty()) return defaultValue;
  return ini::readProfileString(file, section, key, defaultValue, 32768);
}

}  // namespace platform::desktop
