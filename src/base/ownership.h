#pragma once
// Whether a file is the user's own alone: the one test for what Quillmate may take from a folder
// that another user of the computer could once reach. A file is the user's alone when it is a plain
// file, the user owns it, neither its group nor all users may write to it, and no access control
// list gives anyone more than its mode shows.

#include <sys/types.h>
#include <QtCore/QString>
#include <optional>

struct stat;

namespace base {

// Whether a user other than `owner` is in group `gid`: named among its members, or having it as
// their own group.
bool groupHasOtherUser(gid_t gid, uid_t owner);

// Whether the entry at `path` (a link at its end not followed) carries an access control list with
// entries beyond its owner, group and others: then its mode bits do not say who may change it.
bool hasExtendedAcl(const QString& path);

// Why the entry that `st` describes, at `path` (its link not followed), is not the running user's
// alone, in words that finish "... because <reason>": "it is a link to another file", "it is a
// folder", "it is not a plain file", "it belongs to another user", "other users can change it",
// "an access control list lets other users at it", "the users of its group can change it";
// nothing when it is the user's alone.
std::optional<QString> notOwnAloneReason(const struct stat& st, const QString& path);

// Whether the program named by `program` (a path, or a name looked up in PATH) may be started for
// the user: a plain file that the user or the system (root) owns, that nobody else may write to,
// that may be run, and in folders, from the root down, that the user or root owns and that nobody
// else may change; a sticky folder (such as /tmp, where others cannot replace what is not theirs)
// only when the user or root owns it, since its owner can still rename anything in it. The path to
// start, its links followed, so that a link changed after the check leads nowhere new; or why not,
// in words that finish "... because <reason>" ("it is not a program", "other users can change the
// folder /opt/x that holds it").
struct StartableProgram {
  QString path;
  QString refusal;  // empty when it may be started
};
StartableProgram startableProgram(const QString& program);

}  // namespace base
