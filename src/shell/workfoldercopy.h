#pragma once
// The copy the start makes of the user's own work-folder files in place of a link of his on the way,
// once he answers Yes to it (shell/folderway.h offers it), and the clearing of what such a copy,
// stopped before it was done, left beside the link.
//
// The contract:
// - Nothing is read through a path: the files come from the very folder the way checked and held, each
//   opened without following a link and taken only while it is the user's alone; nothing at all is
//   taken from a work folder others could change.
// - Nothing is made, renamed or removed in the folder that holds the link unless nobody but the user
//   can change it: there what stands at a name stays what the start made or found there.
// - The copy is written whole in a new folder of its own beside the link, under a name that says what
//   it is (".<link> (copy Quillmate is making XXXXXX)"), synced to the disk once, and only then put in
//   the link's place by one rename that swaps the two (on a disk that cannot swap, a FUSE disk or NFS:
//   the link removed and the folder renamed into its free place, the link made again should that fail).
// - The start making a copy holds a lock (flock) on its folder's handle from before anything is put in
//   it until the copy is in the link's place or removed again; the lock ends with the process, so a
//   start that was killed or a computer turned off leaves a folder nobody holds.
// - A copy that fails leaves the link as it was and removes what it made through its own handle, never
//   a folder by its name; its words say truly what changed.
// - The next start removes what a copy stopped half-way left (its folder, or the link it had taken the
//   place of) only where nobody else can change the folder holding it, only while nobody holds the
//   copy's lock (another start of the user's may be making it this very moment: then it is left to
//   it, and said), and only where it is nothing but what a copy makes: the user's own files, emptied
//   through the folder's handle. Anything else at such a name is named, never removed; another user's
//   entry there is named as theirs.
//
//   const CopySource source = copySourceOf(target, real, above);
//   const QString told = copyIntoPlace(holder, QStringLiteral("NVK Software"), linkStat, source, true);

#include "shell/heldfolder.h"

#include <sys/stat.h>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

namespace shell {

// The work folder a copy would take the user's files from, as the way found it when it offered the
// copy: held, and judged before anything of it changed. A folder others could change gives nothing,
// as the start takes nothing from a work folder others could change: what is in it may be theirs.
struct CopySource {
  std::shared_ptr<HeldFolder> folder;  // none where there is no work folder of the user's
  bool openToOthers = false;
  QString real;  // where it is, for the words
  // What else the folder above it holds, where the link leads there ("NVK Software"): only the work
  // folder is Quillmate's, the rest stays where it is.
  QStringList besideWork;
};

// The work folder of `target` (itself, or its "Quillmate" where `above`), a folder of the user's
// reached at `real`.
CopySource copySourceOf(const HeldFolder& target, const QString& real, bool above);

// Puts a folder of its own, for the user alone, in place of the link `name` of `parent` (which `link`
// describes, as the way found it), holding a copy of the user's own files of the work folder `source`:
// in the folder itself, or (`above`) in a folder "Quillmate" of it. What was done, and what was left
// out, in words to tell the user; throws WorkFolderRefusal when it fails, its words saying what changed:
// as a rule nothing, the link as it was and what was copied removed through the copy folder's own
// handle.
QString copyIntoPlace(const HeldFolder& parent, const QString& name, const struct stat& link,
                      const CopySource& source, bool above);

// The same for the link `name` of `parent` to the work folder held as `from`, as it stands now (the
// benchmark's way in).
QString copyInPlaceOfLink(const HeldFolder& parent, const QString& name, const HeldFolder& from);

// What copies the start was making in place of the link `linkName` left in `holder` when they were
// stopped before they were done: removed by the contract above, else named; and a copy another start
// is making now, left to it.
struct CopiesLeft {
  QStringList told;  // what was removed, left to another start or kept, in words to tell at this start
  // Another user's entries at such names, in words that name them as theirs, and how each stands
  // ("<device>:<inode>:<owner>"), so that each is told once, not at every start.
  QStringList theirs;
  QStringList theirsStanding;
};
CopiesLeft copiesLeftCleared(const HeldFolder& holder, const QString& linkName);

// For tests: `step` runs once a copy the start makes in place of a link is written whole, before it
// takes the link's place, so that a test can act at that very moment (as another user, or another
// start of the user's, would). The program sets none; an empty step takes it away.
void setCopyWrittenStep(std::function<void()> step);

}  // namespace shell
