#pragma once
// Zip archives of one file each, as the California electronic files are delivered: in place of the
// desktop shell's zip folders, the archive is written here with libzip, completely, before the call
// returns.
//
//   if (!platform::zip::ZipWithShell("ZIPFILE", workDir + "TaxReturn-DE9.xml", folder + "TaxReturn-DE9.zip"))
//     ...;  // the user was told why; no incomplete archive is left under that name

#include <QtCore/QString>

namespace platform::zip {

// With the action "ZIPFILE" (any case): puts the file `source` at the root of a new archive at
// `destination` under its own file name; ".ZIP" is appended to a destination that does not end in
// ".zip" in any case. The archive is built in memory and written whole through base::writeWholeFile,
// readable by its owner only (it carries employees' numbers and wages). An empty source or
// destination makes nothing and shows nothing (returns false). An archive that cannot be written
// where asked (a missing folder, no right to write, a full disk) shows the file and the system's
// message in a message titled "Error"; a source that cannot be read or an archive that cannot be
// built, in one titled "error". Either way the result is false and a file already under that name
// is left as it was. Another action does nothing.
[[nodiscard]] bool ZipWithShell(const QString& action, const QString& source, const QString& destination);

// The archive of one entry `entryName` holding `content`, written whole at `destination` (exactly
// that name) readable by its owner only. False with the file and the system's message in `error`;
// a file already there is then left as it was. Shows nothing.
[[nodiscard]] bool writeZip(const QString& entryName, const QByteArray& content, const QString& destination,
                            QString* error);

}  // namespace platform::zip
