#pragma once
// Replacing a set of installed files as one step: afterwards either every file is the new one or
// every file is as it was before.
//
// 1. Staging: each new file is copied beside the file it replaces, as ".<name>.qltupdate-new" in
//    the same folder, and read back: its SHA-256 must still be the one the package was checked
//    against, and it is flushed to the disk. The package file is read through its open folder and
//    never through a link. Modes are the installation's, never the package's: a file that replaces
//    one keeps the old file's permission bits (so the program stays executable even if the
//    package lost that bit), a new file is 0755 when the package marks it executable and 0644
//    otherwise, and neither ever gets a set-user-ID, set-group-ID, sticky or world-writable bit.
// 2. Replacing: for each file in turn, the old file is kept as ".<name>.qltupdate-old" (a second
//    name for the same file where the file system allows it, otherwise a copy) and the staged file
//    is renamed over the old name. A rename replaces the name in one step, so the installed name
//    never points to a half-written file and is never missing.
// 3. A failure at any point undoes what was done: the files already replaced get their old file
//    back under their name, new files that replaced nothing are removed, and every staged file is
//    removed. An old file that cannot be put back stays under its ".qltupdate-old" name.
// 4. After the last rename the kept old files are removed.
//
// A failure carries the operating system's error (permission denied, disk full, a folder in the
// way ...), so the updater can say what went wrong.

#include <fcntl.h>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

namespace updater {

struct Replacement {
  QString source;               // the package's file: its name in `sourceFolder`, or a path
  QString target;               // the installed file it becomes
  QByteArray sha256;            // what the source was checked to be
  int sourceFolder = AT_FDCWD;  // the open folder the source is in
};

struct InstallFailure {
  std::size_t index = 0;       // the replacement that failed
  std::error_code error;       // what the operating system said
  bool sourceMissing = false;  // the package's file is gone
  bool changed = false;        // the source no longer has the checked SHA-256
  bool restored = true;        // every old file is back under its name (else see step 3)
};

// Replaces every target by its source, or none (see above). Nothing when all were replaced.
[[nodiscard]] std::optional<InstallFailure> replaceFiles(const std::vector<Replacement>& files);

// The rename of step 2, replaceable so that tests can make it fail part-way; the default (also
// after setRename(nullptr)) is std::filesystem::rename.
using RenameFunction = std::function<std::error_code(const QString& from, const QString& to)>;
void setRename(RenameFunction rename);

// The permission bits an installed file gets: those of the file it replaces (`oldMode`, when there
// is one) or, for a new file, 0755 or 0644 by the package file's `sourceMode`; never set-ID,
// sticky or world-writable bits.
unsigned installedMode(std::optional<unsigned> oldMode, unsigned sourceMode);

}  // namespace updater
