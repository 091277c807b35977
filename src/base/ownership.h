#pragma once
// Whether a file is the user's own alone: the one test for what Quillmate may take from a folder
// that another user of the computer could once reach. A file is the user's alone when it is a plain
// file, the user owns it, and nobody else may write to it: neither all users, nor a group that has
// another user in it (a group of the user's own, which a umask of 002 writes files for, lets nobody
// else in).

#include <sys/types.h>
#include <QtCore/QString>
#include <optional>

struct stat;

namespace base {

// Whether a user other than `owner` is in group `gid`: named among its members, or having it as
// their own group.
bool groupHasOtherUser(gid_t gid, uid_t owner);

// Why the file `st` describes is not the running user's alone, in words that finish "... because
// <reason>": "it belongs to another user", "other users can change it", "it is not a plain file";
// nothing when it is the user's alone.
std::optional<QString> notOwnAloneReason(const struct stat& st);

// Whether the program named by `program` (a path, or a name looked up in PATH) may be started for
// the user: a plain file that the user or the system (root) owns, that nobody else may write to,
// that may be run, and in folders that nobody else may change (but for sticky ones such as /tmp,
// where others cannot replace what is not theirs). The path to start, its links followed, so that a
// link changed after the check leads nowhere new; or why not, in words that finish "... because
// <reason>" ("it is not a program", "other users can change the folder /opt/x that holds it").
struct StartableProgram {
  QString path;
  QString refusal;  // empty when it may be started
};
StartableProgram startableProgram(const QString& program);

}  // namespace base
