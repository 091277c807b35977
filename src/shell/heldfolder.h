#pragma once
// A folder held by a handle, and the looks the start takes through such a handle: what a folder holds,
// whether an entry is still the very one looked at, and whether other users could change it. The
// start judges and changes its folders only through handles like these, never again by a path, which
// another user could make lead elsewhere meanwhile.
//
//   shell::HeldFolder folder(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC), path);
//   struct stat seen {};
//   ::fstatat(folder.fd(), "BWK.Ini", &seen, AT_SYMLINK_NOFOLLOW);
//   const int file = shell::openAsSeen(folder.fd(), "BWK.Ini", seen, O_RDONLY);  // -1: not that one now

#include <sys/stat.h>
#include <sys/types.h>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace shell {

// A folder held by a handle (opened O_PATH, or for reading where its entries are listed or it is
// locked), with the path it was reached by. The handle is the folder as it was checked when it was
// opened: the path may end in a link of the user's that the way followed (or, for the documents
// folder, one the desktop names), and may lead elsewhere by now; the handle does not.
class HeldFolder {
 public:
  HeldFolder() = default;
  HeldFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
  HeldFolder(HeldFolder&& other) noexcept;
  HeldFolder& operator=(HeldFolder&& other) noexcept;
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder();

  int fd() const { return fd_; }
  const QString& path() const { return path_; }
  // The folder as the system names the handle ("/proc/self/fd/<n>"): the very folder held,
  // whatever its path names now.
  QByteArray handlePath() const;
  // The handle, now the caller's to close.
  int release();

 private:
  int fd_ = -1;
  QString path_;
};

// The path to give the system for the folder held itself, for calls that take a path: "." in it.
QByteArray itself(const HeldFolder& folder);

// Where the folder held is, every link resolved; empty when the system does not say.
QString realPathOf(const HeldFolder& folder);

// A second handle on the folder held, for what outlives the way's own (a copy the user is asked for).
std::shared_ptr<HeldFolder> keptHandle(const HeldFolder& folder);

// Whether users other than the owner could change the folder as it stands: by its mode, by a group
// with another user in it, or by any entry of its access list as the list's mask leaves it. Asked
// before anything of the folder is changed, so that what the start decides rests on what it found.
bool othersCouldChange(const HeldFolder& folder);

// Whether users other than the user and root could rename, remove or put entries in the folder held
// (base::othersCanChangeWhatItHolds), as it stands now; true when it cannot be looked at. Nothing is
// made, renamed or removed by a name in such a folder: what stands at a name there may be another
// user's, or a folder of the user's another user renamed there. `st`: the folder as looked at.
bool othersCanChangeIn(const HeldFolder& folder, struct stat* st = nullptr);

// The names of the entries of the folder held at `fd`, as the system keeps them; nothing, with errno,
// when it cannot be read.
std::optional<QList<QByteArray>> entriesOf(int fd);

// Whether the entry `name` of the folder held at `folder` is still the very thing `held` describes
// (the same device and inode), its link not followed.
bool stillAt(int folder, const QByteArray& name, const struct stat& held);

// Opens the entry `name` of the folder held at `folder` through that handle (`flags`, to which
// O_NOFOLLOW and O_CLOEXEC are added: a link there is never followed) and keeps the handle only while
// it is the very entry `seen` describes, as a look at the name found it (the same device and inode):
// another entry put at the name meanwhile is never taken for it. The handle, the caller's to close, with
// what it holds in `opened`; -1 with errno otherwise (ESTALE for another entry at the name).
int openAsSeen(int folder, const QByteArray& name, const struct stat& seen, int flags,
               struct stat* opened = nullptr);

// The same for an entry not looked at yet: looked at first (its link not followed, the look in `seen`),
// then opened as so seen.
int openLookedAt(int folder, const QByteArray& name, int flags, struct stat* seen = nullptr);

}  // namespace shell
