#pragma once
// The desktop's special folders and the single-instance check of the main program.
//
// Tests point the folders somewhere else with the override functions, so that nothing touches the
// real home folder, and resetDesktop() puts everything back as at the start of a run.

#include <QtCore/QString>
#include <optional>

namespace platform::desktop {

// The user's documents folder, without a trailing separator, made when the desktop names one that
// does not exist yet; "" when it cannot be determined.
QString documentsFolder();
// The folder of the running program file, without a trailing separator.
QString programFolder();
// A per-user folder for run-time files such as the instance lock and the copies handed to other
// programs: the one XDG_RUNTIME_DIR names while it serves (a folder, not a link, of the user's, that
// nobody else has any right to: 0700), else, as the toolkit does, "<temporary folder>/runtime-<user>",
// made for the user alone when missing. "" when that cannot serve either (runtimeFolderStanding).
QString runtimeFolder();
// The shell command that makes a runtime folder for the user alone and names it for this terminal.
QString ownRuntimeFolderCommand();

// The runtime folder and, when none can serve (the temporary folder's missing, a link, not a folder,
// another user's, open to others), a message saying so, naming the folder, and what to do.
struct RuntimeFolderStanding {
  QString folder;
  QString problem;  // empty when the folder is the user's own
};
RuntimeFolderStanding runtimeFolderStanding();

// The per-user folder of programs' own settings (programsettings.h); not made here.
QString programSettingsFolder();

// The machine folder of the register of installed programs (apppaths.h); not made here.
QString appPathsFolder();

// Replace a folder for tests; std::nullopt restores the real one.
void overrideDocumentsFolder(std::optional<QString> folder);
void overrideProgramFolder(std::optional<QString> folder);
void overrideRuntimeFolder(std::optional<QString> folder);
void overrideProgramSettingsFolder(std::optional<QString> folder);
void overrideAppPathsFolder(std::optional<QString> folder);

// How this platform compares file names: case-sensitive on Linux, as the file system does.
constexpr Qt::CaseSensitivity fileNameCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  return Qt::CaseInsensitive;
#else
  return Qt::CaseSensitive;
#endif
}

// The main program's instance lock, a lock file in the runtime folder. A lock left behind by a
// program that ended without releasing it (a crash) counts as free again once its process is gone.
QString mainProgramLockPath();
// Takes the lock for this process until releaseMainProgramInstance() or the end of the process.
// False when another running instance holds it. Throws std::runtime_error when the lock file
// cannot be made at all (no runtime folder of the user's own, a full one), so the caller can tell
// "another instance" from "cannot tell": its text says why and what to do.
bool claimMainProgramInstance();
void releaseMainProgramInstance();
// True while a main program (this process or another) holds the lock; what the updater asks before
// it replaces the program's files.
bool isMainProgramRunning();

// The work folder's lock, a lock file "Quillmate.lock" in the folder itself: it holds across
// logins and runtime folders, where the instance lock does not. Takes it for this process until
// releaseWorkFolder() or the end of the process; true when this process already holds it for that
// folder. False when another running instance holds it; throws std::runtime_error when the lock
// file cannot be made (a folder that cannot be written), naming the folder, the lock file and the
// system's reason ("Permission denied"). A lock left by a process that is gone is free again.
bool claimWorkFolder(const QString& folder);
// A path as one word of a shell command the user may copy into a terminal: in single quotes, each
// quote in it written as '\''.
QString shellWord(const QString& path);
void releaseWorkFolder();

// Releases the locks and clears every override.
void resetDesktop();

}  // namespace platform::desktop
