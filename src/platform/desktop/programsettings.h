#pragma once
// The per-user store of programs' own settings: a value per application, section and key, kept
// from run to run (one settings file per application in desktop::programSettingsFolder()). The
// accounting package's spreadsheet data source reads its query type from here.

#include <QtCore/QString>

namespace platform::desktop {

// False when the value could not be stored, with the file and the system's message in `error`.
[[nodiscard]] bool saveProgramSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& value, QString* error = nullptr);
// The stored value, or the default when there is none.
QString programSetting(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue = QString());

}  // namespace platform::desktop
