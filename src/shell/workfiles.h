#pragma once
// The files of the work folder and the rule each is kept by: the one list that the start (what it
// removes, sets aside and copies), the cleaning of a folder others could reach, the program's own
// files that no chosen path may replace, and every reader of the folder go by.
//
//   shell::workFileRule(QStringLiteral("PI12-3456789.txt"))  // WorkFileRule::MadeAgain

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace shell {

enum class WorkFileRule {
  MadeAtStart,     // made again at every start: copied afresh from the program folder
  RemovedAtStart,  // removed at every start, whatever it is: what a run leaves beside a working database
  Lock,            // the folder's lock: kept while it is a plain file of the user's, else removed
  Settings,        // kept only while it is the user's alone; set aside otherwise, never deleted
  Id,              // the folder's own id (workfolderid.h), written once and kept while it is a plain
                   // file of the user's alone; anything else there is removed
  MadeAgain,       // made again as the program works, kept from run to run only while it is the user's
                   // alone: removed when it is not, and from a folder other users could reach
};

// The rule of the entry `name` of the work folder (names compared without regard to case); nothing
// for a name the program neither makes nor reads there (a wage file the user saved there, an entry
// set aside).
std::optional<WorkFileRule> workFileRule(const QString& name);

// The file that holds the work folder's own id.
inline constexpr char kWorkFolderIdFile[] = "Quillmate.id";

// The files copied from the program folder at every start, in the order they are copied.
QStringList filesMadeAtStart();

// Whether a file of the work folder that this run did not write may be read: the settings, the
// copies made at the start and the files made again.
bool keptAcrossRuns(const QString& name);

// Why an entry is set aside, which its new name says.
enum class Aside {
  NotYoursAlone,  // not the user's alone, so not taken
  YoursKept,      // the user's own, in a folder the user let Quillmate take, at a name it writes
  YourFolder,     // a folder of the user's at a name where Quillmate keeps a file of its own
};

// The names an entry is set aside under, in the same folder, for n = 1, 2, ...: "BWK (not yours
// alone).Ini", "BWK (not yours alone) 2.Ini", "payroll (not yours alone).txt"; "payroll (yours, set
// aside by Quillmate).txt"; a folder's after its whole name, since a folder has no kind to keep:
// "FilledIn 2024.pdf (your folder, set aside by Quillmate)". No rule of the list takes such a name.
QString setAsideName(const QString& name, int n, Aside why = Aside::NotYoursAlone);
// The same for a name as the system keeps it, whatever its encoding: the bytes around the mark
// stay exactly as they were.
QByteArray setAsideName(const QByteArray& name, int n, Aside why);

}  // namespace shell
