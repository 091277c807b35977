#pragma once
// The start-up: the hidden start-up window frmStub, whose load runs the start-up steps in order,
// and the preparation of the work folder.
//
//   shell::setShowMainWindowStep([] { ...show the main window... });
//   base::Form<shell::frmStub>::get();          // runs the start-up
//
// Every step runs on its own: a step that fails is skipped and the next one runs, so the main
// window is shown even when the work folder or the database could not be made ready. A work folder
// the start could not make safe (SetupDataFolder failed) is refused for the whole run
// (base::refuseFolder): nothing is read from it or written into it, the database is not reset, the
// settings keep their defaults, and every action that would use it is refused (workFolderUsable).
// That failure is shown (title "Error"): what could not be done and where, then that Quillmate
// takes nothing from its work folder in this run. A failure of the database's reset is shown the
// same way, followed by "Quillmate cannot gather payroll data until this is put right."; other steps
// fail without a message. Three things stop the start-up, before it changes anything in the work
// folder, through base::endProgram(0): a second instance on the same runtime folder (silently); no
// runtime folder for the user alone to keep the instance lock in (neither the one XDG_RUNTIME_DIR
// names nor the temporary folder's, platform/desktop/desktop.h), or one where the lock cannot be made; and a
// link not followed or another user's folder on the way to the work folder, a work folder in use by
// another instance, or program settings that cannot be read, so that the work folder used last cannot
// be told (each with a message saying so and what to do). A refusal that offers what Quillmate can
// do instead (copy the user's own files into the place of a link others could make lead elsewhere; work in a
// folder a link leads to that holds none of its files; make a new work folder, or use another one, where
// the one used last is not found) asks it, and on Yes does it and takes the work folder's way again.
//
// resetStartupState() forgets the main-window step, SecondInstance and what the user let the start do;
// tests call it.

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <stdexcept>

namespace shell {

// Thrown by SetupDataFolder for a work folder it must not use: a link it does not follow or another
// user's folder on the way to it, or one another running instance works in. The start-up shows it
// (title "Error") and ends the program without touching the folder.
//
// A refusal may come with what Quillmate can do instead (`offer`): its message then ends in a question,
// the start asks it (Yes, No; Return and Esc answer No), and on Yes does it and is taken again from the
// beginning; what it did is told with the start's other notices. A failure of the offer ends the start
// as a refusal does.
class WorkFolderRefusal : public std::runtime_error {
 public:
  // The button Return presses. Every offer of the start changes the user's folders, so each is put
  // with No there (and Esc answers No to every one of them).
  enum class Default { Yes, No };
  explicit WorkFolderRefusal(const QString& message, std::function<QString()> whatInstead = {},
                             Default answer = Default::No)
      : std::runtime_error(message.toStdString()), offer(std::move(whatInstead)), defaultAnswer(answer) {}
  // Does what the question offers; what was done, in words to tell (empty: nothing to tell).
  std::function<QString()> offer;
  Default defaultAnswer;
};

// The documents folder's identifier for GetSpecialFolder.
inline constexpr int CSIDL_PERSONAL = 5;

// True once the start-up found another instance of the program running (on this runtime folder or
// on the work folder), or refused the runtime folder or the work folder, and ended the program.
extern bool SecondInstance;

// The last start-up step: show the main window. The main window lives in a module above the
// start-up, so main() hands the step in; without one the start-up ends without showing anything.
void setShowMainWindowStep(std::function<void()> step);

// The start-up window: a top-level window captioned "Form7" that is never shown and stays loaded
// for the whole run. Loading it (base::Form<frmStub>::get(), which runs Form_Load) runs the
// start-up:
//   1. MergeFlag, UseSuiWagesForSwh, SupportFileMode = "N";
//   2. end the program at once when another instance runs (SecondInstance), or, with a message,
//      when there is no runtime folder of the user's own for the instance lock;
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

// Builds WorkDir = <documents>/NVK Software/Quillmate/ and makes it safe, in this order: reaches the
// work folder from the documents folder one folder at a time (shell/folderway.h), making those that
// are missing, following the user's own link only where nobody else can change where it leads and
// refusing any other link or another user's folder on the way (WorkFolderRefusal), taking a
// default access list off the two folders of the program and closing them to others, checked (a
// disk that keeps no owners or rights, or is mounted read-only, fails here); pins the work folder
// through the handle it was reached by (base::pinOpenFolder, with the list of shell/workfiles.h);
// removes or sets aside whatever stands at the lock's name but a plain file of the user's, and takes
// the lock (WorkFolderRefusal when another instance holds it); then, by the list's rules, removes
// what a run leaves beside the databases, the files made again that are not the user's alone (all
// of them from a folder others could reach; one of the user's own is set aside and told), and
// anything but a plain file at a copy's name, setting aside in the folder what cannot be removed;
// sets aside a settings file that is not the user's alone under a free name; copies "Quillmate.mdb",
// "BWK.mdb", "PayItems.xls", "PayItems.xlsx", "de8300.pdf" and "webdisk.pdf" from AppFolder into it, in that
// order, each over the copy already there (owner-only), through base::writeWholeFile; gives the folder an
// id where it has none; and, where it is the work folder used from now on (reachWorkFolder), keeps its
// id, where it is and when in the user's program settings, as the one used last from this documents
// folder (shell/workfolderid.h). The first failure (a
// folder that cannot be made or closed, an entry that can neither be removed nor set aside, a lock that
// cannot be taken, a file missing from the program folder, a copy that fails) ends the preparation there,
// throwing platform::RunError whose description names the file, the folders, the system's message ("No space
// left on device" for a full disk) and what to do: the steps before it are done, those after it are not, and
// no half-made copy is left. WorkDir names the work folder even then.
void SetupDataFolder();

// What the start could not do to make the work folder safe, for the rest of the run; "" when it
// made it safe.
QString workFolderProblem();

// Whether the work folder may be used: true when the start made it safe. Otherwise says so (title
// "Error", naming the start's problem and that nothing is gathered, shown or made in this run) and
// returns false; every action of the main window that would read or write the work folder asks it
// first.
bool workFolderUsable();

// The folder a shell folder identifier names; only CSIDL_PERSONAL (the documents folder) is known.
// "" when the folder cannot be determined.
QString GetSpecialFolder(int folderId);

void resetStartupState();

}  // namespace shell
