#pragma once
// Zip archives of one file each, as the California electronic files are delivered: in place of the
// desktop shell's zip folders, the archive is written here with libzip, completely, before the call
// returns.
//
//   if (!platform::zip::ZipWithShell("ZIPFILE", workDir + "TaxReturn-DE9.xml", folder + "TaxReturn-DE9.zip"))
//     ...;  // the user was told why; no archive (or an incomplete one) is left under that name

#include <QtCore/QString>

namespace platform::zip {

// With the action "ZIPFILE" (any case): puts the file `source` at the root of a new archive at
// `destination` under its own file name; ".ZIP" is appended to a destination that does not end in
// ".zip" in any case. An empty source or destination makes nothing and shows nothing (returns
// false). An archive that cannot be made where asked (a missing folder, no right to write) shows the
// reason in a message titled "Error"; a source that cannot be read or an archive that cannot be
// finished, in one titled "error". Either way no archive is left under that name and the result is
// false. Another action does nothing.
bool ZipWithShell(const QString& action, const QString& source, const QString& destination);

}  // namespace platform::zip
