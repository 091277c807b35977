#pragma once
// QLTUpdate: installs an update package (package.h) into the installed main program. It has no
// window of its own, reads no arguments and talks to the user only through message boxes with an
// OK button and no icon (through the message port, so tests script them); a box without a title
// of its own shows the program's title "Update".
//
// It needs of the main program only its entry in the register of installed programs (apppaths.h),
// the version data built into its file (versioninfo.h) and the signs that it is running: its
// instance lock (desktop.h) and its hidden start-up window captioned "Form7". It loads nothing
// of it.
//
// Main() runs once, in this order; the first refusal or failure ends the run:
//   1. UpdateFilesFolder and HelpFilesFolder from the updater's own folder, and the package opened
//      by handle (package.h): every later step uses the folders opened here.
//   2. Quillmate running (its instance lock is held, or a top-level window captioned "Form7"
//      exists): refused, "Quillmate is running. Please exit Quillmate.".
//   3. The register's entry for "quillmate", else for "bwk" (the earlier name of the program
//      file); neither: refused, "Can't find Quillmate - 1. ..." (title "Updater").
//   4. The entry's path is not an absolute path to a program file with version data: refused,
//      "Can't find Quillmate - 2. ..." (title "Updater"). An entry that cannot be read counts as an
//      empty path; version data that is not one well-formed FixedFileInfo counts as none.
//   5. Product major version below 18: refused, "Your Version of Quillmate is not supported. ...".
//   6. ListUpdateFiles; more than 100 files refuses the package.
//   7. InstallFolder: the folder of the entry's path, whose file name must be the entry's
//      executable name as this platform compares file names (case-sensitive on Linux); otherwise
//      "Unexpected error has occurred: the registered program file ... is not named ...".
//   8. ListHelpFiles (more than 100 refuses the package), then the package check (package.h): a
//      package that fails it is refused with a message naming the problem.
//   9. The Help folder of the installation is made when there is no entry named "Help"; if it
//      cannot be made, the help files are left out without a message.
//  10. Every program file into InstallFolder and every help file into its Help folder, replaced as
//      one step (install.h): all of them or none.
//  11. DeleteUpdateFiles, and the manifest is removed (the package is used up); exit code 0.
//
// A refusal or a failure changes nothing: the installation keeps its old files and the package
// stays where it was, so the user can put it right and run the updater again. Every run that does
// not install the update ends with exit code 1. A failure of step 10 says its cause:
//   a file in use:         "Quillmate is running. Please exit Quillmate" (title "Error");
//   a package file gone:   "Can't find file to update: <its path in the package>" (title "Update");
//   a package file changed since the check: a failed check;
//   anything else:         "The update could not be installed: <installed file> could not be
//                          replaced (<the system's message>). Nothing was changed." (title "Error").

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace updater {

// Process-wide state of a run.
extern QString UpdateFilesFolder;  // <updater folder>/nvksoftwarefiles/
extern QString HelpFilesFolder;    // <updater folder>/Help/
extern QString InstallFolder;      // the installed main program's folder, ending in "/"
extern QStringList FileNames;      // the names the last listing found, in listing order
extern qint16 FileCount;           // how many that is

// The folder's files, as a listing of the opened package sees them: everything but sub-folders and
// hidden entries, in name order; at most 100. A 101st file stops the listing with a refusal
// (FileCount 101, the first 100 names kept); a missing folder lists nothing.
void ListUpdateFiles();
void ListHelpFiles();
// Removes every file a listing of the opened nvksoftwarefiles finds (the first 100), ignoring
// failures; the folder itself and the help files stay. A folder swapped for a link since it was
// opened is not followed.
void DeleteUpdateFiles();

// Whether the main program runs: its instance lock is held, or a top-level window captioned
// "Form7" exists.
bool QuillmateIsRunning();

// The whole run; returns the exit code.
int Main();

// Clears the state above and the install step's replaced rename (tests).
void resetUpdaterState();

}  // namespace updater
