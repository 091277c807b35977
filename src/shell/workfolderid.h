#pragma once
// What tells one work folder of Quillmate's from another, whatever disk, format, port or mount path it
// is reached through: an id of the folder itself, random letters written once into the folder
// (kWorkFolderIdFile) and carried with it wherever it is moved, copied or restored whole; and, for
// each documents folder a start is given, the work folder used last from it (its id, where it was,
// when), kept in the user's own program settings, outside every work folder, so that a start that
// would make a new work folder, or finds another one in its place (an empty mount point where the
// disk is not mounted, or a stray work folder made there once), asks first. Another documents folder
// given on purpose (a scripted session's) keeps its own, and is a first start there.
//
//   const shell::KeptWorkFolders kept = shell::keptWorkFolders(documents);
//   if (kept.usedLast && shell::workFolderIdIn(held) != kept.usedLast->id) ...ask...

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace shell {

// The id of the work folder held by the handle `folder` (O_PATH is enough): only from a plain file of
// the user's alone (base::notOwnAloneReason) that holds a well-formed id; nothing otherwise. Nothing
// is followed or waited on.
std::optional<QByteArray> workFolderIdIn(int folder);

// The id file of the work folder held by `folder`, as found, for the words of a question.
struct WorkFolderIdFile {
  std::optional<QByteArray> id;  // as workFolderIdIn gives it
  // Why what stands at the id file's name gives no id, in words that finish "... because <why>": "it
  // is empty", "it is damaged: it holds no id", "other users can change it", "it is a link to another
  // file", "it could not be read (Permission denied)". Empty where it gives one, or nothing is there.
  QString notTaken;
  // What a plain file there that is not the user's alone holds, where that is a well-formed id.
  std::optional<QByteArray> reads;
  QDateTime written;  // when the plain file there was last written; invalid for anything else
};
WorkFolderIdFile workFolderIdFileIn(int folder);

// A new id for a work folder that has none: random letters, never the same twice.
QByteArray newWorkFolderId();

// The file's bytes for the id.
QByteArray workFolderIdFileBytes(const QByteArray& id);

struct WorkFolderUsedLast {
  QByteArray id;
  QString where;   // the work folder itself, every link on the way resolved, as it was then
  QDateTime when;  // when a start last made it ready; invalid where the settings do not say
};

// What the user's program settings keep of the work folders used last, for a start given the
// documents folder `documents` (its path as the start received it).
struct KeptWorkFolders {
  // The work folder used last from this documents folder: kept for it, or the one the version before
  // this update kept for the user (one only), where that lay in it (by its path as given, or every
  // link resolved). None at the first start there.
  std::optional<WorkFolderUsedLast> usedLast;
  bool anyKept = false;  // one is kept for some documents folder
  // The settings hold what a start of an earlier version left there, which kept no work folder used
  // last for this documents folder: the payroll-item query Get Payroll Data keeps, the disk found
  // through a link on the way, or its one work folder used last (kept elsewhere).
  bool earlierVersionUsed = false;
  // Where the settings file is there but cannot be read: that, and what to do, in words that end a
  // message. Nothing else is known then.
  std::optional<QString> unreadable;
};
KeptWorkFolders keptWorkFolders(const QString& documents);

// Keeps `used` as the work folder used last from the documents folder `documents`. False, with why
// in `error`, when it could not be kept.
bool rememberWorkFolderUsedLast(const QString& documents, const WorkFolderUsedLast& used,
                                QString* error = nullptr);

// When it was last used, as the questions say it: "on 03/14/2025 at 2:05 PM"; empty where not known.
QString lastUsedInWords(const WorkFolderUsedLast& used);
// A time as the questions say it: "on 03/14/2025 at 2:05 PM".
QString timeInWords(const QDateTime& time);

// Whether the version of Quillmate before this one, which kept no work folder used last, kept for the
// link `link` on the way a disk (by the file system's id) other than the one the folder held by
// `folder` is on now. Read only where no work folder used last is kept for the documents folder: from
// then on the work folder's id tells. False where it kept none, or the disk tells no id (a FUSE disk).
bool previousVersionFoundAnotherDisk(const QString& link, int folder);

}  // namespace shell
