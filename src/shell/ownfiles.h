#pragma once
// The program's own files, which no path the user chooses may replace: everything in the program
// folder, and in the work folder the working databases, the settings file, the copies of the shipped
// files and the lock. A chosen path is compared after its links are followed (the link at the path
// itself, even one whose target does not exist yet, and every link among its folders), so no name,
// case or link leads to one of them.
//
//   if (auto refusal = shell::ownFileRefusal(chosen, {"TempDE-9C.xml"})) { base::msgBox(*refusal); return; }

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace shell {

// The path a write to `path` would reach: the links at the path itself followed, then the folder's
// canonical form with the file's name. A path whose folder does not exist is made absolute only.
QString resolvedOutputPath(const QString& path);

// Nothing when a file may be written at `chosenPath`; otherwise the message to show:
// "\"<name>\" is one of the program's own files. Please choose another name." `workFolderNames` adds
// names of the work folder that the caller itself writes there (compared without regard to case).
std::optional<QString> ownFileRefusal(const QString& chosenPath, const QStringList& workFolderNames = {});

}  // namespace shell
