#pragma once
// The one way the program writes a whole file (settings, page files, support copies, files for the
// agencies): the bytes go into a new file beside the target, every write is checked, the data is
// flushed to the disk, and only then does the new file take the target's name. So a full disk, a
// failing write or a folder that cannot be written leaves the old file exactly as it was, and the
// caller learns of it: nothing is reported as written that is not on the disk.
//
// Qt's QSaveFile is not used for this: in Qt 6.4 its commit() does not notice a failed write that
// is smaller than its buffer, so a full disk can leave an empty file behind a "success".
//
// A link at the target's path is replaced by the new file, never followed: the file a link points
// at is not touched. The new file is made and renamed through a handle on the target's folder, so
// both steps happen in one folder even if its path is moved meanwhile.

#include <sys/stat.h>
#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace base {

enum class FileMode {
  Ordinary,   // readable by others as the user's umask allows (0666 less the umask)
  OwnerOnly,  // 0600 whatever the umask: files holding social security numbers or wages
  Published,  // 0644 whatever the umask: files of the program every user of it reads (blank forms)
};

enum class Sync {
  ToDisk,  // the data reaches the disk before the file takes its name
  Skip,    // a working file read back at once and then removed: still replaced whole, never seen
           // half-written, but without waiting for the disk
};

// Writes `bytes` as the whole content of `path`. Returns false on any failure, with the reason in
// `error` (when given): the file's path and the system's own message ("No space left on device").
// On failure no partial file is left and a file already at `path` is unchanged.
[[nodiscard]] bool writeWholeFile(const QString& path, QByteArrayView bytes,
                                  FileMode mode = FileMode::Ordinary, QString* error = nullptr,
                                  Sync sync = Sync::ToDisk);

// The system's error number of the last write by writeWholeFile or a WholeFileWriter that failed,
// in any thread (ENOSPC, EACCES, EIO, ...): what to advise depends on it, not on a guess from the
// folder's state. 0 once a new write begins, after clearLastWriteFailure(), and for a failure
// without one (a folder swapped for another since the start).
int lastWriteFailure();
void clearLastWriteFailure();

// The same for a file too large to build in memory first: the bytes are appended as they come and
// the file takes its name at commit(). Until commit() has succeeded the file at the path is the one
// that was there before, and a writer left without commit() (a failure, a failed run) removes what
// it had written. Each call returns false with the reason in `error`, as writeWholeFile does; after
// a failure the writer is closed and its part file gone.
class WholeFileWriter {
 public:
  WholeFileWriter() = default;
  ~WholeFileWriter() { abandon(); }
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  [[nodiscard]] bool open(const QString& path, FileMode mode = FileMode::Ordinary, QString* error = nullptr);
  // The same for the file `name` (its bytes as the system keeps them, whatever their encoding) of the
  // folder held by `folder`, a handle the writer takes a copy of: for a folder reached by a handle
  // alone, never by a path. `shown` names the file in `error`.
  [[nodiscard]] bool openIn(int folder, const QByteArray& name, const QString& shown,
                            FileMode mode = FileMode::Ordinary, QString* error = nullptr);
  [[nodiscard]] bool append(QByteArrayView bytes, QString* error = nullptr);
  [[nodiscard]] bool commit(Sync sync = Sync::ToDisk, QString* error = nullptr);
  void abandon();
  bool isOpen() const { return fd_ >= 0; }

 private:
  bool fail(int errorNumber, QString* error);
  bool failWith(const QString& reason, QString* error);
  bool begin(FileMode mode, QString* error);

  QString path_;
  QByteArray part_;  // the part file's name in the folder
  QByteArray name_;  // the target's name in the folder
  int folder_ = -1;  // handle on the target's folder
  int fd_ = -1;
  qint64 written_ = 0;
  bool byHandle_ = false;  // opened by openIn: no path of the pinned folder
};

// The folder that holds the payroll data, once the start-up has checked that it is the user's own:
// a handle is kept on it, and every later write into a folder of that path goes through the handle
// after checking that the path still names that very folder. A folder swapped in under the same
// path (by someone who can write to the folder above) is refused, never written into. False, with
// the system's reason in `error`, when the folder cannot be opened. `keptAcrossRuns` names the files
// of the folder that may be read though this run did not write them (below).
[[nodiscard]] bool pinFolder(const QString& folder, QString* error = nullptr,
                             std::function<bool(const QString& name)> keptAcrossRuns = {});
// The same for a folder the caller has opened itself (reaching it one folder at a time, none of
// them a link): `fd`, a handle on the folder named `folder`, becomes the pin's, which closes it.
void pinOpenFolder(const QString& folder, int fd,
                   std::function<bool(const QString& name)> keptAcrossRuns = {});
// Where the pinned folder is now, every link resolved: the path the system gives for the kept
// handle, once it is checked to lead to that very folder. Nothing when no folder is pinned or its
// path does not lead to it (it was removed).
std::optional<QString> pinnedFolderRealPath();
// Lets go of the pinned folder, as the program lets go of its work folder, and forgets a refusal.
void unpinFolder();
// Takes nothing from `folder` for the rest of the run, nor puts anything into it: the start could
// not make it safe. Every function below refuses a path into it (reading, writing, removing,
// renaming), with "<path>: <why>" as its reason; the folder is no longer pinned.
void refuseFolder(const QString& folder, const QString& why);
// The path to hand a library that opens a file by its path (the working database, whose journal
// the library makes beside it): for a file of the pinned folder, a path through the kept handle
// ("/proc/self/fd/<n>/<name>"), which reaches that very folder whatever its path names now; any
// other path comes back as it is. Nothing, with the folder-replaced reason in `error` (as a write
// into it gets), when the pinned folder's path names another folder than the one checked, or with
// the refusal's reason when the folder is refused: nothing is then to be read from it or written
// into it.
[[nodiscard]] std::optional<QString> pathInPinnedFolder(const QString& path, QString* error = nullptr);
// The same for a file about to be read: the path through the kept handle for a file of the pinned
// folder, so what is read comes from the folder that was checked; nothing, with the folder-replaced
// reason in `error`, when its path names another folder now. A file of the pinned folder that is not
// the user's alone (base/ownership.h: another user's, one others can change, a link, a FIFO) is not
// read either: nothing, with notOwnFileReason in `error`; nor is one that this run did not write
// (through writeWholeFile or a WholeFileWriter) unless the pin's `keptAcrossRuns` names it. A file
// that is not there comes back as a path, for the reader to tell of as it does.
[[nodiscard]] std::optional<QString> readablePath(const QString& path, QString* error = nullptr);
// "<path> was not read, because <why>: Quillmate reads only the files of its work folder that are
// yours alone. ..."
QString notOwnFileReason(const QString& path, const QString& why);

// The entry at `path` as it stands, its link not followed (through the kept handle for an entry of
// the pinned folder); nothing when there is none or its folder cannot be reached.
std::optional<struct stat> entryStatus(const QString& path);
// Removes the entry at `path` without opening or following it (a file, a link, a FIFO, a socket,
// another user's file), through the kept handle for an entry of the pinned folder: the one unlink that
// takes such an entry. A folder is never removed, nor anything in it (false, EISDIR's words): what is in
// a folder found at a name is nobody's to remove by that name. True when there is none afterwards;
// false with the system's reason in `error`.
[[nodiscard]] bool removeEntry(const QString& path, QString* error = nullptr);
// Renames the entry `from` of the folder held by `folder` to `to` in the same folder, never over an
// entry already at `to` (EEXIST then). 0, or -1 with errno. A disk that cannot refuse a taken name by
// itself (a FUSE disk, NFS: RENAME_NOREPLACE gives EINVAL there) has the name looked at first, then
// a plain rename: sound only in a folder nobody but the user (and root) can change, where nothing
// can take the name between the look and the rename. Callers rename only in such a folder.
int renameWithoutReplacing(int folder, const char* from, const char* to);

// Gives the entry at `path` the first free name of `nameFor(1)`, `nameFor(2)`, ... in the same
// folder, without opening or following it: an entry already at a name is never replaced
// (renameWithoutReplacing: the start sets aside only in a folder that is the user's alone). The name
// given; nothing, with the system's reason in `error`, when it cannot be renamed.
[[nodiscard]] std::optional<QString> setAsideEntry(const QString& path,
                                                   const std::function<QString(int n)>& nameFor,
                                                   QString* error = nullptr);
// Makes `folder` and every missing folder above it, each for its owner only (0700) whatever the
// umask; folders already there are left as they are. False, with the folder that could not be made
// and the system's reason in `error`, on a failure.
[[nodiscard]] bool makeOwnerOnlyPath(const QString& folder, QString* error = nullptr);

// For tests: while one lives, every write of writeWholeFile fails with `errorNumber` (ENOSPC by
// default) once `bytesAccepted` bytes of the file have been written, as a full disk does (the same
// for WholeFileWriter, counting the bytes of the whole file).
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(qint64 bytesAccepted = 0, int errorNumber = 0);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// For tests: while one lives, `done` is called with the path of each file that writeWholeFile or a
// WholeFileWriter has just given its name, before the writer returns (the moment another user could
// act between the program's writing a file and its reading it back).
class ScopedCommitWatch {
 public:
  explicit ScopedCommitWatch(std::function<void(const QString& path)> done);
  ~ScopedCommitWatch();
  ScopedCommitWatch(const ScopedCommitWatch&) = delete;
  ScopedCommitWatch& operator=(const ScopedCommitWatch&) = delete;
};

}  // namespace base
