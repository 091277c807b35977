#pragma once
// The per-user store of programs' own settings: a value per application, section and key, kept
// from run to run (one settings file per application in desktop::programSettingsFolder()). The
// accounting package's spreadsheet data source reads its query type from here.

#include "platform/ini/profile.h"

#include <QtCore/QString>
#include <optional>

namespace platform::desktop {

// False when the value could not be stored, with the file and the system's message in `error`. A
// settings file that is there but cannot be read (ProgramSettingsFile::unreadable) is never written:
// what it holds would be lost.
[[nodiscard]] bool saveProgramSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& value, QString* error = nullptr);
// The stored value, or the default when there is none (or the file cannot be read).
QString programSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue = QString());

// An application's settings file as it stands, read once.
struct ProgramSettingsFile {
  QString path;        // empty where there is no folder for the program settings
  bool there = false;  // something stands at its name (or could not be looked at)
  // Why it cannot be read where it is there: "it is a folder", "Permission denied", ... (the file
  // is then taken as holding nothing, and is never written).
  std::optional<QString> unreadable;
  bool folderUnreadable = false;  // the folder of the program settings cannot be looked into
  ini::Profile profile;           // what it holds; nothing where it is not there or cannot be read
};
ProgramSettingsFile readProgramSettings(const QString& application);

}  // namespace platform::desktop
