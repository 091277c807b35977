#pragma once
// The way from the documents folder to the work folder "<documents>/NVK Software/Quillmate", taken
// one folder at a time from a handle on the folder before (never by a path, which another user
// could make lead elsewhere meanwhile): each folder on it must be a folder of the user's own. A
// link of the user's own there (to keep the payroll data on another disk) is followed while nobody
// else can change it or where it leads: the folder holding it is not one others can change, nor is
// any folder its text leads through (base::foldersOthersCanChangeOnTheWay), and it leads to a real
// folder of the user's, which is then held as any other. One that leads to a folder holding none of
// Quillmate's files (an empty folder where a disk is not mounted) is followed only once the user says
// so, before anything is made there. What stands in the way (another user's link
// or folder, a link of the user's others could make lead elsewhere, a file, a disk that keeps no
// owners or cannot be written) is refused, naming it and what to do about it, in words whose command
// loses nothing of the user's and brings in nothing of another user's: where a refused link leads to
// the user's files, the command brings them within reach (closing the folders on the way, or moving
// them where the link is) only where the next start can check the result again; where others could
// put a folder of their own in the user's folder's place meanwhile and no rename on the same disk
// brings it over, Quillmate asks, and copies the user's own files itself from the folder it holds,
// only where nobody else can change the folder holding the link: there what stands at a name stays
// what the start made or found, so nothing it renames or removes by a name can be another's, or a
// folder of the user's another user renamed there. Nothing outside the way is written, changed or
// removed, and of the way only the two folders of the program (and, after that question, the link,
// replaced by a folder of the program's own; and what such a copy, stopped before it was done, left
// beside the link).
//
//   shell::WorkFolderWay way = shell::reachWorkFolder(documents);   // throws, see below
//   base::pinOpenFolder(way.workFolder.path(), way.workFolder.release());

#include "shell/heldfolder.h"

#include <sys/types.h>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace shell {

struct WorkFolderWay {
  HeldFolder documents;
  HeldFolder maker;       // "NVK Software"
  HeldFolder workFolder;  // "Quillmate"
  // The folders of the way other users could change as the start found them (by their mode, a
  // group with another user in it, or an entry of their access list as its mask left it), made the
  // user's alone.
  QStringList closed;
  bool workFolderWasOpen = false;
  // The folders of the way that carried a default access list, which gives what is made in a folder
  // an access list of its own: taken off, so that what is made there is the user's alone.
  QStringList defaultAclTakenOff;
  // The folders of the way whose own access list named users or groups (as a default list above
  // gives it) that its mask let in nowhere yet: those entries taken off, so that no later change of
  // the folder's mode lets them in. A folder such entries opened is among `closed` instead.
  QStringList namedAclEntriesTakenOff;
  // The work folder's id as found (shell/workfolderid.h), where it was a plain file of the user's
  // alone; none in a folder without one, which the start gives one.
  std::optional<QByteArray> id;
  QString real;  // the work folder, every link on the way resolved
  // Whether it is the work folder used last from this start on: the first start's, the one used last
  // itself (moved, copied or restored whole), or one the user chose; not a new one the user let this
  // start make where one was used before. `chosen`: it takes the place of another.
  bool usedFromNowOn = false;
  bool chosen = false;
  // What copies stopped before they were done had left beside a link of the way, removed or named, in
  // words to tell.
  QStringList copiesLeft;
  // Other users' entries found at such names, named as theirs, and how they stood (CopiesLeft), to be
  // told once.
  QStringList theirsAtCopyNames;
  QStringList theirsAtCopyNamesStanding;
};

// Reaches the work folder from `documentsFolder` (the desktop's, which may itself be a link),
// making the two folders of the program that are missing (for the user alone, whatever the umask),
// takes a default access list and the named entries of their own lists off them and closes them to
// others: "NVK Software" to changes (before what stands in it is judged), "Quillmate" to everything;
// removes what a copy stopped before it was done left beside a link of the way where it is only that,
// and names anything else at such a name (`copiesLeft`). Throws shell::WorkFolderRefusal (nothing
// changed but that, which its words say first) for a link not followed or another user's folder on
// the way; platform::RunError, whose description says what is wrong and what to do, for a folder that
// cannot be made, opened or made private (a disk mounted read-only, a disk that keeps no owners or no
// rights, a full disk).
//
// Once a work folder was used from this documents folder (shell/workfolderid.h), a start that would
// make a new one (its folders missing, or found without any of Quillmate's files) or that finds a work
// folder other than the one used last asks before anything of it is made, used or changed
// (WorkFolderRefusal, default No), saying what it found and, where that stands at the very path of
// the one used last, what differs: Yes to a new one serves that start only; Yes to another makes it the
// one used from now on. A documents folder with none kept is a first start there, which asks nothing;
// but where none is kept for any documents folder (the first start after the update from a version that
// kept none), a start whose documents folder was there before it and whose clerk had used Quillmate
// before (the program settings hold what an earlier version left, or the documents folder is a link to
// a folder that stands empty) asks before it makes a new work folder, whose Yes makes it the one used
// from now on; where it finds Quillmate's files it says nothing. Program settings that are there but
// cannot be read refuse the start before anything is made (WorkFolderRefusal, naming the command that
// lets them be read). What the user let it do is kept while the start is taken again, and forgotten
// once the way is reached.
WorkFolderWay reachWorkFolder(const QString& documentsFolder);

// Forgets what the user, asked, let the start do (tests start again in one process).
void forgetWhatTheUserLetTheStartDo();

// The words that tell the user that the folders `closed`, which hold the work folder, were made
// private.
QString closedAboveWorkFolder(const QStringList& closed);

// What to do about `folder`, which users other than its owner and root can change
// (base::folderOthersCanChange), in words that end a message: the command that closes it when it is
// the user's, else how to keep the documents elsewhere.
QString closingCure(const QString& folder);

// Whether others can change the documents folder held at `documents`, so that they could put a
// folder of their own where Quillmate's stands; its standing (device, inode, mode, owner, group,
// which change when the folder does) when they can, nothing when they cannot.
std::optional<QString> documentsOpenToOthers(const HeldFolder& documents);

}  // namespace shell
