#pragma once
// The start-up: the hidden start-up window frmStub, whose load runs the start-up steps in order,
// and the preparation of the work folder.
//
//   shell::setShowMainWindowStep([] { ...show the main window... });
//   base::Form<shell::frmStub>::get();          // runs the start-up
//
// Every step runs on its own: a step that fails is skipped and the next one runs, so the main
// window is shown even when the work folder or the database could not be made ready. The first
// failure of the work folder's preparation or of the database's reset is then shown (title
// "Error"): what could not be done and where, then "Quillmate cannot gather payroll data until this
// is put right."; other steps fail without a message. Two things stop the start-up, before it
// touches the work folder, through base::endProgram(0): a second instance on the same runtime
// folder (silently), and a work folder that is another user's or in use by another instance (with
// a message saying so).
//
// resetStartupState() forgets the main-window step and SecondInstance; tests call it.

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <stdexcept>

namespace shell {

// Thrown by SetupDataFolder for a work folder it must not use: one that belongs to another user
// (or is a link into another user's folder), or one another running instance works in. The
// start-up shows it (title "Error") and ends the program without touching the folder.
class WorkFolderRefusal : public std::runtime_error {
 public:
  explicit WorkFolderRefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The documents folder's identifier for GetSpecialFolder.
inline constexpr int CSIDL_PERSONAL = 5;

// True once the start-up found another instance of the program running (on this runtime folder or
// on the work folder) or refused the work folder, and ended the program.
extern bool SecondInstance;

// The last start-up step: show the main window. The main window lives in a module above the
// start-up, so main() hands the step in; without one the start-up ends without showing anything.
void setShowMainWindowStep(std::function<void()> step);

// The start-up window: a top-level window captioned "Form7" that is never shown and stays loaded
// for the whole run. Loading it (base::Form<frmStub>::get(), which runs Form_Load) runs the
// start-up:
//   1. MergeFlag, UseSuiWagesForSwh, SupportFileMode = "N";
//   2. end the program at once when another instance runs (SecondInstance);
//   3. AppFolder = the program's folder, trimmed, ending in "/";
//   4. SetupDataFolder;
//   5. ProductYear = "2025";
//   6. DaoWorkspace = the database engine's workspace;
//   7. ResetWorkDatabase;
//   8. ExportFolder = WorkDir;
//   9. IniFile = WorkDir + "BWK.Ini";
//  10. ReadSettings (which also sets MonthCountMode and PreparerAddressLine);
//  11. CloseWorkDatabase;
//  12. the main-window step.
class frmStub : public QWidget {
 public:
  frmStub();
  void Form_Load();
};

// Builds WorkDir = <documents>/NVK Software/Quillmate/, creates the folders that are missing,
// refuses a work folder of another user or held by another instance (WorkFolderRefusal, before any
// copy), takes the work folder's lock, makes the work folder reachable by its owner only, and copies
// "Quillmate.mdb", "BWK.mdb", "PayItems.xls", "PayItems.xlsx", "de8300.pdf" and "webdisk.pdf" from AppFolder
// into it, in that order, each over the copy already there (the two databases readable by their owner only).
// Each copy goes through base::writeWholeFile. The first failure (a folder that cannot be made, a file
// missing from the program folder, a copy that fails) ends the preparation there, throwing
// platform::RunError whose description names the file, the folders and the system's message
// ("No space left on device" for a full disk): the files before it are copied, those after
// it are not, and no half-made copy is left. WorkDir names the work folder even then.
void SetupDataFolder();

// The folder a shell folder identifier names; only CSIDL_PERSONAL (the documents folder) is known.
// "" when the folder cannot be determined.
QString GetSpecialFolder(int folderId);

void resetStartupState();

}  // namespace shell
