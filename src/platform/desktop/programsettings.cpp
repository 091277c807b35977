#include "platform/desktop/programsettings.h"

#include "platform/desktop/desktop.h"
#include "platform/ini/profile.h"

#include <QtCore/QDir>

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

}  // namespace

bool saveProgramSetting(const QString& application, const QString& section, const QString& key,
                        const QString& value, QString* error) {
  const QString file = settingsFile(application);
  if (file.isEmpty()) {
    if (error) *error = QStringLiteral("there is no folder for your program settings");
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
