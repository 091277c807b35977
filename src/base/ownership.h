#pragma once
// Whether a file is the user's own alone: the one test for what Quillmate may take from a folder
// that another user of the computer could once reach. A file is the user's alone when it is a plain
// file, the user owns it, and nobody else may write to it: not all users, not a group that has
// another user in it, and no access control list entry as the list's mask leaves it. A group no
// other user is in (the user's own group, as every user has under a umask of 002) is the user's.

#include <sys/types.h>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

struct stat;

namespace base {

// The name of the user with that number ("alice"), or "the user number 4242".
QString userName(uid_t uid);

// Whether a user other than `owner` is in group `gid`: named among its members, or having it as
// their own group. Found once a group and owner, until forgetGroupMembers().
bool groupHasOtherUser(gid_t gid, uid_t owner);
// Forgets what groupHasOtherUser found, so that the groups are read again: each start does, once.
void forgetGroupMembers();

// What the access control list of the entry at `path` (a link at its end not followed), which
// `st` describes, grants users other than its owner, entry by entry as its mask leaves them: a
// named user's entry, a group's that has another user in it, the others' entry. Nothing when the
// entry carries no list beyond its mode (then its mode says it all).
struct AclGrants {
  bool read = false;
  bool write = false;
};
std::optional<AclGrants> aclGrantsToOthers(const struct stat& st, const QString& path);

// Whether a user other than the owner of the entry at `path` (which `st` describes) may write to
// it: all users by its mode, a group with another user in it, or an access list entry.
bool othersCanWrite(const struct stat& st, const QString& path);

// Why the entry that `st` describes, at `path` (its link not followed), is not the running user's
// alone, in words that finish "... because <reason>": "it is a link to another file", "it is a
// folder", "it is not a plain file", "it belongs to another user", "other users can change it",
// "an access control list lets another user change it", "the users of its group can change it";
// nothing when it is the user's alone.
std::optional<QString> notOwnAloneReason(const struct stat& st, const QString& path);

// Whether a user other than the running user and the system (root) could rename, remove or replace
// what the folder at `path`, which `st` describes, holds: one they own, or one they may write to (by
// its mode, their group or an access list) that is not sticky.
bool othersCanChangeWhatItHolds(const struct stat& folder, const QString& path);

// The first folder, from `folder` itself up to the root (each as it is named there, links
// followed), in which a user other than the running user and the system (root) could rename,
// remove or replace what it holds: one they own, or one they may write to (by its mode, their
// group or an access list) that is not sticky. Whatever such a folder holds, or leads to by its
// path, may be swapped for something of theirs at any moment. Nothing when there is none; the
// folder itself when it cannot be looked at.
std::optional<QString> folderOthersCanChange(const QString& folder);

// The folders on the way `way` (a path; one not starting with "/" is taken from the folder `from`, a
// path without links), links followed as the system follows them, in which a user other than the
// running user and the system (root) could rename, remove or replace the entry the way passes
// through (othersCanChangeWhatItHolds), and the links on it that such a user owns; the entry where
// the way ends, when it cannot be looked at. The folder the way leads to is not on it, nor are the
// folders above `from`. Empty when nobody else can change where the way leads. Each entry says what
// it was found to be then, so that nothing needs to look at it again by its path.
struct OnTheWay {
  QString path;
  bool link = false;            // a link (whose owner may change where it leads)
  uid_t owner = 0;              // its owner, where it could be looked at
  bool usersOwnFolder = false;  // a folder of the running user's, which the user may close himself
};
// What `st` (nothing: it could not be looked at) says of the entry at `path`.
OnTheWay onTheWay(const QString& path, const struct stat* st);
std::vector<OnTheWay> foldersOthersCanChangeOnTheWay(const QString& from, const QString& way);

// Takes off the access list of the folder or file at `path` (a link at its end not followed) the
// entries that name a user or a group, with their mask: a later change of its mode (chmod g+rwx)
// would otherwise give those users the rights they were once given. The owning group keeps what
// the list left it. True when there were such entries and they are gone.
bool takeNamedAclEntriesOff(const QString& path);

// Whether the program named by `program` (a path, or a name looked up in PATH) may be started for
// the user: a plain file that the user or the system (root) owns, that nobody else may write to,
// that may be run, and in folders, from the root down, that nobody but the user and root may
// change (folderOthersCanChange); a sticky folder (such as /tmp, where others cannot replace what
// is not theirs) only when the user or root owns it, since its owner can still rename anything in
// it. The path to start, its links followed, so that a link changed after the check leads nowhere
// new; or why not, in words that finish "... because <reason>" ("it is not a program", "other
// users can change the folder /opt/x that holds it").
struct StartableProgram {
  QString path;
  QString refusal;  // empty when it may be started
};
StartableProgram startableProgram(const QString& program);

}  // namespace base
