#pragma once
// What tells one work folder of Quillmate's from another, whatever disk, format, port or mount path it
// is reached through: an id of the folder itself, random letters written once into the folder
// (kWorkFolderIdFile) and carried with it wherever it is moved, copied or restored whole; and the work
// folder used last (its id, where it was, when), kept in the user's own program settings, outside every
// work folder, so that a start that would make a new work folder, or finds another one in its place (an
// empty mount point where the disk is not mounted, or a stray work folder made there once), asks first.
//
//   const std::optional<shell::WorkFolderUsedLast> before = shell::workFolderUsedLast();
//   if (before && shell::workFolderIdIn(held) != before->id) ...ask...

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace shell {

// The id of the work folder held by the handle `folder` (O_PATH is enough): only from a plain file of
// the user's alone (base::notOwnAloneReason) that holds a well-formed id; nothing otherwise. Nothing
// is followed or waited on.
std::optional<QByteArray> workFolderIdIn(int folder);

// A new id for a work folder that has none: random letters, never the same twice.
QByteArray newWorkFolderId();

// The file's bytes for the id.
QByteArray workFolderIdFileBytes(const QByteArray& id);

struct WorkFolderUsedLast {
  QByteArray id;
  QString where;   // the work folder itself, every link on the way resolved, as it was then
  QDateTime when;  // when a start last made it ready; invalid where the settings do not say
};

// The work folder used last, as the user's program settings keep it; nothing before the first start
// that used one (or the first since an update from a version that kept none).
std::optional<WorkFolderUsedLast> workFolderUsedLast();

// Keeps `used` as the work folder used last. False, with why in `error`, when it could not be kept.
bool rememberWorkFolderUsedLast(const WorkFolderUsedLast& used, QString* error = nullptr);

// When it was last used, as the questions say it: "on 03/14/2025 at 2:05 PM"; empty where not known.
QString lastUsedInWords(const WorkFolderUsedLast& used);

// Whether the version of Quillmate before this one, which kept no work folder used last, kept for the
// link `link` on the way a disk (by the file system's id) other than the one the folder held by
// `folder` is on now. Read only by the first start after the update: from then on the work folder's id
// tells. False where it kept none, or the disk tells no id (a FUSE disk).
bool previousVersionFoundAnotherDisk(const QString& link, int folder);

}  // namespace shell
