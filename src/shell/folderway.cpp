#include "shell/folderway.h"

#include "base/ownership.h"
#include "base/savefile.h"
#include "platform/desktop/desktop.h"
#include "platform/runerror.h"
#include "shell/startup.h"
#include "shell/workfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace shell {

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

HeldFolder::~HeldFolder() {
  if (fd_ >= 0) ::close(fd_);
}

QByteArray HeldFolder::handlePath() const { return "/proc/self/fd/" + QByteArray::number(fd_); }

int HeldFolder::release() { return std::exchange(fd_, -1); }

namespace {

using base::userName;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString word(const QString& path) { return platform::desktop::shellWord(shown(path)); }
QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

[[noreturn]] void wayFailure(const QString& what) {
  throw platform::RunError(platform::errnum::kPathAccess, what);
}

// The files a work folder in use holds: the settings, and the working database copied at every start.
constexpr const char* kKeptFiles[] = {"BWK.Ini", "BWK.mdb"};

// How a user who cannot write to the documents folder gets one of their own.
const QString kOwnDocuments =
    QStringLiteral("mkdir -p ~/Documents && xdg-user-dirs-update --set DOCUMENTS ~/Documents");

// The path to give the system for the folder held itself, for calls that take a path: "." in it.
QByteArray itself(const HeldFolder& folder) { return folder.handlePath() + "/."; }

// What to do about a disk that keeps no owners or rights, the last words of what is said of it.
QString diskOfYourOwn() {
  return QStringLiteral(
             "Either use a documents folder on a disk that keeps owners and rights for its files (such as "
             "your home folder on this computer's own disk), or have that disk mounted for you alone (for "
             "example with the options uid=%1,gid=%2,umask=077), then start Quillmate again.")
      .arg(::geteuid())
      .arg(::getegid());
}

// What users other than the owner can do in a folder of that mode, as a disk without owners or rights
// shows it: "read and change" what it holds, or "read" it.
QString othersMay(mode_t mode) {
  return (mode & (S_IWGRP | S_IWOTH)) != 0 ? QStringLiteral("read and change") : QStringLiteral("read");
}

// Whether the user may rename or remove the entry of `parent` that `owner` owns: the user may write
// to the folder, and where it is sticky the folder or the entry is the user's.
bool userMayMoveIn(const QByteArray& folder, uid_t owner) {
  struct stat st {};
  if (::stat(folder.constData(), &st) != 0 ||
      ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
    return false;
  return (st.st_mode & S_ISVTX) == 0 || st.st_uid == ::geteuid() || owner == ::geteuid();
}
bool userMayMove(const HeldFolder& parent, uid_t owner) { return userMayMoveIn(itself(parent), owner); }

// What the link `name` of `parent` says it leads to, as written; empty when it cannot be read.
QString linkText(const HeldFolder& parent, const QString& name) {
  std::array<char, PATH_MAX> target{};
  const ssize_t size =
      ::readlinkat(parent.fd(), QFile::encodeName(name).constData(), target.data(), target.size() - 1);
  return size > 0 ? QFile::decodeName(QByteArray(target.data(), size)) : QString();
}

// Where the folder held is, every link resolved; empty when the system does not say.
QString realPathOf(const HeldFolder& folder) {
  std::array<char, PATH_MAX> target{};
  const ssize_t size = ::readlink(folder.handlePath().constData(), target.data(), target.size() - 1);
  return size > 0 ? QFile::decodeName(QByteArray(target.data(), size)) : QString();
}

// The last words of a refusal of the link `path` in `parent`, which its owner `owner` may remove:
// remove it, or have it removed.
QString removeLinkCure(const HeldFolder& parent, const QString& path, uid_t owner) {
  if (userMayMove(parent, owner)) {
    return QStringLiteral(
               " Remove the link (in a terminal: rm %1; what it leads to stays as it is), then start "
               "Quillmate again.")
        .arg(word(path));
  }
  return QStringLiteral(
             " Only %1 or the computer's administrator can remove the link: ask them to (sudo rm %2), then "
             "start Quillmate again.")
      .arg(userName(owner), word(path));
}

// Whether the folder held is where Quillmate kept its files: it holds the settings or the working
// database, or (`above`, for "NVK Software") a work folder that does.
bool holdsQuillmatesFiles(const HeldFolder& folder, bool above) {
  const QByteArray at = above ? QByteArrayLiteral("Quillmate/") : QByteArray();
  struct stat st {};
  return std::any_of(std::begin(kKeptFiles), std::end(kKeptFiles), [&](const char* name) {
    return ::fstatat(folder.fd(), QByteArray(at + name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  });
}

// A second handle on the folder held, for what outlives the way's own (a copy the user is asked for).
std::shared_ptr<HeldFolder> keptHandle(const HeldFolder& folder) {
  return std::make_shared<HeldFolder>(::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0), folder.path());
}

// Copies `from` (a file open for reading) into the file `name` of the folder `to`, owner-only, through
// the checked writer: nothing is left of a copy that fails.
void copyFileInto(int from, const HeldFolder& to, const QString& name) {
  QFile in;
  QString why;
  base::WholeFileWriter out;
  bool copied = in.open(from, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) &&
                out.open(QFile::decodeName(to.handlePath() + '/' + QFile::encodeName(name)),
                         base::FileMode::OwnerOnly, &why);
  while (copied && !in.atEnd()) {
    const QByteArray piece = in.read(1 << 20);
    if (in.error() != QFileDevice::NoError) {
      why = in.errorString();
      copied = false;
    } else {
      copied = out.append(piece, &why);
    }
  }
  if (!copied || !out.commit(base::Sync::ToDisk, &why)) {
    if (why.isEmpty()) why = in.errorString();
    wayFailure(QStringLiteral("%1 could not be copied into %2: %3.").arg(name, shown(to.path()), why));
  }
}

// Copies into the folder `to` the files of the folder `from` that are the user's alone, each opened
// without following a link and checked as it is read; the names of what is left out, with why.
QStringList copyOwnFiles(const HeldFolder& from, const HeldFolder& to) {
  QStringList leftOut;
  const int listed = ::openat(from.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!entries) {
    if (listed >= 0) ::close(listed);
    wayFailure(QStringLiteral("%1: %2").arg(shown(from.path()), systemMessage(errno)));
  }
  while (const dirent* entry = ::readdir(entries)) {
    const QByteArray raw(entry->d_name);
    if (raw == "." || raw == "..") continue;
    const QString name = QFile::decodeName(raw);
    // What a run leaves beside its databases, and the lock of the run that made them, are not data.
    const std::optional<WorkFileRule> rule = workFileRule(name);
    if (rule == WorkFileRule::Lock || rule == WorkFileRule::RemovedAtStart) continue;
    struct stat seen {};
    if (::fstatat(from.fd(), raw.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::optional<QString> why;
    if (S_ISDIR(seen.st_mode)) why = QStringLiteral("a folder");
    const int in =
        why ? -1 : ::openat(from.fd(), raw.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened {};
    if (!why && (in < 0 || ::fstat(in, &opened) != 0 || opened.st_ino != seen.st_ino))
      why = S_ISLNK(seen.st_mode) ? QStringLiteral("a link") : QStringLiteral("it could not be read");
    if (!why) {
      // The access list is read by its name: the file it names must still be the one opened.
      why = base::notOwnAloneReason(opened, QFile::decodeName(from.handlePath() + '/' + raw));
      struct stat after {};
      if (!why && (::fstatat(from.fd(), raw.constData(), &after, AT_SYMLINK_NOFOLLOW) != 0 ||
                   after.st_ino != opened.st_ino))
        why = QStringLiteral("it changed while it was read");
    }
    if (why) {
      leftOut << QStringLiteral("%1 (%2)").arg(name, *why);
    } else {
      try {
        copyFileInto(in, to, name);
      } catch (...) {
        ::close(in);
        ::closedir(entries);
        throw;
      }
    }
    if (in >= 0) ::close(in);
  }
  ::closedir(entries);
  return leftOut;
}

// Puts a folder of its own, for the user alone, in place of the link `name` of `parent` (which `link`
// describes) and copies into it the user's own files of the folder `target` the link led to when it
// was checked, held since: the work folder, or (`above`) "NVK Software" holding it. Nothing is read
// through a path: another user who could change the way to `target` may have put a folder of their
// own there since. What was done, and what was left out, in words to tell the user.
QString copyIntoPlace(const HeldFolder& parent, const QString& name, const struct stat& link,
                      const HeldFolder& target, bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  const QByteArray entry = QFile::encodeName(name);
  struct stat now {};
  if (::fstatat(parent.fd(), entry.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(now.st_mode) ||
      now.st_ino != link.st_ino || now.st_dev != link.st_dev) {
    throw WorkFolderRefusal(
        QStringLiteral("%1 changed since Quillmate looked at it, so it has copied nothing. "
                       "Start Quillmate again to see how it stands now.")
            .arg(shown(path)));
  }
  QStringList leftOut;
  HeldFolder source;
  if (above) {
    source = HeldFolder(::openat(target.fd(), "Quillmate", O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC),
                        QDir(target.path()).filePath(QStringLiteral("Quillmate")));
    struct stat st {};
    if (source.fd() >= 0 && (::fstat(source.fd(), &st) != 0 || st.st_uid != ::geteuid()))
      source = HeldFolder();
  } else {
    source = HeldFolder(::fcntl(target.fd(), F_DUPFD_CLOEXEC, 0), target.path());
  }
  if (::unlinkat(parent.fd(), entry.constData(), 0) != 0 ||
      ::mkdirat(parent.fd(), entry.constData(), 0700) != 0)
    wayFailure(QStringLiteral("%1: %2").arg(shown(path), systemMessage(errno)));
  HeldFolder made(::openat(parent.fd(), entry.constData(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC),
                  path);
  if (made.fd() < 0) wayFailure(QStringLiteral("%1: %2").arg(shown(path), systemMessage(errno)));
  if (above) {
    const QString work = QDir(path).filePath(QStringLiteral("Quillmate"));
    if (::mkdirat(made.fd(), "Quillmate", 0700) != 0)
      wayFailure(QStringLiteral("%1: %2").arg(shown(work), systemMessage(errno)));
    made = HeldFolder(::openat(made.fd(), "Quillmate", O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC), work);
    if (made.fd() < 0) wayFailure(QStringLiteral("%1: %2").arg(shown(work), systemMessage(errno)));
  }
  if (source.fd() >= 0) leftOut = copyOwnFiles(source, made);
  if (above) {
    // Only the work folder is Quillmate's: what else "NVK Software" holds stays where it is.
    for (const QString& other :
         QDir(QFile::decodeName(target.handlePath()))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (other != u"Quillmate") leftOut << QStringLiteral("%1 (beside the work folder)").arg(other);
    }
  }
  QString text = QStringLiteral(
                     "Quillmate put a folder of its own where the link %1 was, and copied into it your own "
                     "files from %2, which stays as it is.")
                     .arg(shown(path), shown(realPathOf(target)));
  if (!leftOut.isEmpty()) {
    text += QStringLiteral(" It left these where they are and took nothing from them: %1.")
                .arg(leftOut.join(QStringLiteral(", ")));
  }
  return text;
}

// How the folder `target` of the user's (reached at `real`), which the link `name` in `parent` leads
// to, is brought into the link's place, so that the next start works in it; nothing when the user
// may not remove the link. Where nobody else can change `real` or a folder above it, a command moves
// it (where the user may rename it) or copies it. Where others can, only what the next start can
// check again: a rename on the same disk, which keeps each file's owner (moved aside first, so that
// the link stays where the rename fails); else Quillmate copies the user's own files itself, from
// the folder it holds, once the user says so.
struct BringIn {
  QString words;                  // the end of the refusal
  std::function<QString()> copy;  // the copy asked for; empty where a command does it
};
std::optional<BringIn> bringIntoPlace(const HeldFolder& parent, const QString& name, const struct stat& link,
                                      const HeldFolder& target, const QString& real, bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  if (!userMayMove(parent, link.st_uid)) return std::nullopt;
  const QString holder = QFileInfo(real).path();
  const bool mayRename = userMayMoveIn(QFile::encodeName(holder), ::geteuid());
  if (!base::folderOthersCanChange(real)) {
    if (mayRename) {
      return BringIn{
          QStringLiteral("move it where the link is (in a terminal: rm %1 && mv -T %2 %1), then start "
                         "Quillmate again: it works in %3 then, with everything that was in %4.")
              .arg(word(path), word(real), shown(path), shown(real)),
          {}};
    }
    return BringIn{
        QStringLiteral("copy it where the link is (in a terminal: rm %1 && mkdir %1 && cp -a %2 %3), "
                       "then start Quillmate again: it works in %4 then, with a copy of everything in "
                       "%5, which stays as it is.")
            .arg(word(path), word(real + QStringLiteral("/.")), word(path + u'/'), shown(path), shown(real)),
        {}};
  }
  struct stat from {};
  struct stat to {};
  const bool sameDisk = ::stat(QFile::encodeName(holder).constData(), &from) == 0 &&
                        ::fstat(parent.fd(), &to) == 0 && from.st_dev == to.st_dev;
  if (mayRename && sameDisk) {
    const QString moving = path + QStringLiteral(" (moving)");
    return BringIn{
        QStringLiteral(
            "move it where the link is (in a terminal: mv -T %2 %3 && rm %1 && mv -T %3 %1), then "
            "start Quillmate again: it works in %4 then, with everything that was in %5, and checks "
            "again that all of it is yours.")
            .arg(word(path), word(real), word(moving), shown(path), shown(real)),
        {}};
  }
  const std::shared_ptr<HeldFolder> into = keptHandle(parent);
  const std::shared_ptr<HeldFolder> held = keptHandle(target);
  return BringIn{
      QStringLiteral(
          "Quillmate can put a folder of its own where the link is and copy into it your own files "
          "from %1, from the very folder it checked (never by its path, which others could make "
          "lead elsewhere meanwhile), each one only while it is yours alone; what is not is left "
          "out and named, and %1 stays as it is. Copy them now and go on? (No ends Quillmate.)")
          .arg(shown(real)),
      [into, held, name, link, above] { return copyIntoPlace(*into, name, link, *held, above); }};
}

// The folders and links in `open`, as a message names them: "the folder /a", "the folders /a and
// /b", "the folder /a and the link /a/b (the user number 4242's)".
QString named(const QStringList& open) {
  QStringList folders;
  QStringList links;
  for (const QString& entry : open) {
    struct stat st {};
    if (::lstat(QFile::encodeName(entry).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
      links << QStringLiteral("%1 (%2's)").arg(shown(entry), userName(st.st_uid));
    } else {
      folders << shown(entry);
    }
  }
  const auto list = [](const QStringList& items) -> QString {
    return items.size() == 1 ? items.first()
                             : QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
                                   QStringLiteral(" and ") + items.last();
  };
  QStringList parts;
  if (!folders.isEmpty())
    parts << (folders.size() == 1 ? QStringLiteral("the folder ") : QStringLiteral("the folders ")) +
                 list(folders);
  if (!links.isEmpty())
    parts << (links.size() == 1 ? QStringLiteral("the link ") : QStringLiteral("the links ")) + list(links);
  return parts.join(QStringLiteral(" and "));
}

// A link of another user's on the way: never followed. When it leads to where Quillmate kept the
// user's files, the cure brings them into the link's place.
WorkFolderRefusal foreignLinkRefusal(const HeldFolder& parent, const QString& name, const struct stat& link,
                                     bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  const QString leadsTo = linkText(parent, name);
  QString text =
      QStringLiteral(
          "%1 is a link%2, and the link is %3's, another user of this computer. Quillmate follows "
          "only links of your own, since another user's link could lead its files into any folder; "
          "it has changed nothing there or where the link leads.")
          .arg(shown(path), leadsTo.isEmpty() ? QString() : QStringLiteral(" to %1").arg(leadsTo),
               userName(link.st_uid));
  HeldFolder target(
      ::openat(parent.fd(), QFile::encodeName(name).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), path);
  struct stat st {};
  const QString real = target.fd() >= 0 ? realPathOf(target) : QString();
  if (!real.isEmpty() && ::fstat(target.fd(), &st) == 0 && st.st_uid == ::geteuid() &&
      holdsQuillmatesFiles(target, above)) {
    if (const std::optional<BringIn> cure = bringIntoPlace(parent, name, link, target, real, above)) {
      text += QStringLiteral(
                  " It leads to your folder %1, where Quillmate kept your files: Quillmate will "
                  "not use what is there through this link. ")
                  .arg(shown(real));
      if (cure->copy) return WorkFolderRefusal(text + cure->words, cure->copy);
      return WorkFolderRefusal(text + QStringLiteral("To go on with it, ") + cure->words);
    }
  }
  return WorkFolderRefusal(text + removeLinkCure(parent, path, link.st_uid));
}

// The folder a link of the user's leads to that holds none of Quillmate's files and that the user,
// asked, let Quillmate work in: asked once, not again when the start is taken again at once.
std::optional<std::pair<dev_t, ino_t>>& acceptedFolder() {
  static std::optional<std::pair<dev_t, ino_t>> accepted;
  return accepted;
}
void acceptFolder(dev_t dev, ino_t ino) { acceptedFolder() = std::pair{dev, ino}; }
bool takeAcceptedFolder(const struct stat& st) {
  if (acceptedFolder() != std::pair{st.st_dev, st.st_ino}) return false;
  acceptedFolder().reset();
  return true;
}

// A link of the user's own on the way, in a folder nobody else can change, to a folder of the user's
// that nobody else can change the way to: followed, and the folder it leads to held. Anything else
// is refused, and where it leads to a folder of the user's, the cure brings that folder within
// reach without leaving anything of it behind.
HeldFolder followOwnLink(const HeldFolder& parent, const QString& name, const struct stat& linkSt,
                         bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  const QString leadsTo = linkText(parent, name);
  const QString aLink = QStringLiteral("%1 is a link of yours to %2").arg(shown(path), leadsTo);
  HeldFolder target(
      ::openat(parent.fd(), QFile::encodeName(name).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), path);
  if (target.fd() < 0) {
    const int error = errno;
    if (error == ENOENT) {
      throw WorkFolderRefusal(
          aLink +
          QStringLiteral(
              ", which is not there (is the disk that holds it mounted?). Quillmate has made nothing "
              "there. If your work folder is on that disk, mount it, then start Quillmate again; if you "
              "no longer use what the link led to, remove the link (in a terminal: rm %1), and Quillmate "
              "makes a new work folder in its place.")
              .arg(word(path)));
    }
    if (error == ENOTDIR) {
      throw WorkFolderRefusal(
          aLink + QStringLiteral(", which is not a folder. Quillmate has changed nothing there.") +
          removeLinkCure(parent, path, ::geteuid()));
    }
    throw WorkFolderRefusal(aLink +
                            QStringLiteral(", which Quillmate cannot open: %1. Let your user account open "
                                           "it, then start Quillmate again.")
                                .arg(systemMessage(error)));
  }
  struct stat st {};
  const QString real = realPathOf(target);
  if (::fstat(target.fd(), &st) != 0 || real.isEmpty())
    wayFailure(QStringLiteral("%1: %2").arg(shown(path), systemMessage(errno)));
  if (st.st_uid != ::geteuid()) {
    throw WorkFolderRefusal(
        aLink +
        QStringLiteral(", a folder of %1's. Quillmate keeps payroll data only in folders of your own, so it "
                       "has changed nothing there.")
            .arg(userName(st.st_uid)) +
        removeLinkCure(parent, path, ::geteuid()));
  }
  // The link's own folder, and every folder its text leads through.
  QStringList open;
  struct stat holder {};
  const QString parentReal = realPathOf(parent);
  if (::fstat(parent.fd(), &holder) != 0 ||
      base::othersCanChangeWhatItHolds(holder, QFile::decodeName(itself(parent))))
    open << parentReal;
  // A link whose text cannot be read (changed meanwhile) is not known to lead where it was opened.
  if (leadsTo.isEmpty()) open << path;
  for (const QString& entry : base::foldersOthersCanChangeOnTheWay(parentReal, leadsTo)) {
    if (!open.contains(entry)) open << entry;
  }
  if (open.isEmpty()) {
    if (holdsQuillmatesFiles(target, above) || takeAcceptedFolder(st)) return target;
    // Nothing is made in it before the user says so: an empty folder where a disk is mounted when it
    // is there, or a folder of the user's that is not Quillmate's, would take the new work folder.
    const QString work = above ? QDir(real).filePath(QStringLiteral("Quillmate")) : real;
    throw WorkFolderRefusal(
        aLink +
            QStringLiteral(
                ", which holds none of Quillmate's files: no work folder of an earlier start is there. "
                "Quillmate has made nothing there. If your work folder is on a disk that is not mounted now "
                "(the folder where it is mounted stands empty without it), answer No, mount the disk, then "
                "start Quillmate again. Make %1 Quillmate's work folder now?")
                .arg(shown(work)),
        [dev = st.st_dev, ino = st.st_ino] {
          acceptFolder(dev, ino);
          return QString();
        });
  }

  const bool plain = QDir::cleanPath(QDir(parentReal).absoluteFilePath(leadsTo)) == real;
  QString text =
      (plain ? QStringLiteral("%1 is a link of yours to your folder %2").arg(shown(path), shown(real))
             : aLink + QStringLiteral(", your folder %1").arg(shown(real))) +
      QStringLiteral(
          ", but other users of this computer can change %1 on the way to it: one of them could make "
          "it lead to a folder of their own. So Quillmate will not use what is in %2 in this run, and "
          "it has changed nothing there or on the way. ")
          .arg(named(open), shown(real));
  const bool allMine = std::all_of(open.begin(), open.end(), [](const QString& entry) {
    struct stat at {};
    return ::lstat(QFile::encodeName(entry).constData(), &at) == 0 && S_ISDIR(at.st_mode) &&
           at.st_uid == ::geteuid();
  });
  if (allMine) {
    QStringList words;
    for (const QString& folder : open) words << word(folder);
    text += QStringLiteral(
                "Close %1 to them (in a terminal: chmod go-w %2), then start Quillmate again: it works in %3 "
                "then, as before.")
                .arg(open.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"), words.join(u' '),
                     shown(real));
  } else if (const std::optional<BringIn> cure = bringIntoPlace(parent, name, linkSt, target, real, above)) {
    if (cure->copy) throw WorkFolderRefusal(text + cure->words, cure->copy);
    text += QStringLiteral("To go on with it, ") + cure->words;
  } else {
    text += QStringLiteral(
                "Ask the computer's administrator to close %1 to other users, then start Quillmate "
                "again: it works in %2 then.")
                .arg(named(open), shown(real));
  }
  throw WorkFolderRefusal(text);
}

QString foreignFolderRefusal(const HeldFolder& parent, const QString& name, const struct stat& folder) {
  const QString path = QDir(parent.path()).filePath(name);
  const QString owner = userName(folder.st_uid);
  const QString aside = QStringLiteral("%1 (%2)").arg(path, owner);
  QString text = QStringLiteral(
                     "The folder %1 belongs to %2, another user of this computer. Quillmate keeps payroll "
                     "data only in folders of your own, so it has changed nothing there.")
                     .arg(shown(path), owner);
  struct stat above {};
  const bool shared = ::fstat(parent.fd(), &above) == 0 && (above.st_mode & S_ISVTX) != 0;
  if (userMayMove(parent, folder.st_uid)) {
    text += QStringLiteral(" Move it out of the way (in a terminal: mv %1 %2), then start Quillmate again.")
                .arg(word(path), word(aside));
  } else if (shared) {
    text += QStringLiteral(
                " The folder %1 that holds it is shared: each user may move only their own folders in it. "
                "Ask %2 or the computer's administrator to move it (sudo mv %3 %4), or keep your documents "
                "in a folder of your own (in a terminal: %5), then start Quillmate again.")
                .arg(shown(parent.path()), owner, word(path), word(aside), kOwnDocuments);
  } else {
    text += QStringLiteral(
                " Ask %1 or the computer's administrator to move it (sudo mv %2 %3), then start Quillmate "
                "again.")
                .arg(owner, word(path), word(aside));
  }
  return text;
}

// The folder `path` stands as `owner`'s on a disk that keeps no owners: whatever anyone makes there
// is shown as one user's.
[[noreturn]] void noOwnersFailure(const QString& path, const struct stat& st, bool made) {
  const QString owner = userName(st.st_uid);
  const QString how =
      made ? QStringLiteral(
                 "Quillmate made the folder %1 for you, but the disk that holds it shows it as %2's")
           : QStringLiteral(
                 "The folder %1 shows as %2's, and so does a folder Quillmate makes beside it for you");
  wayFailure(
      how.arg(shown(path), owner) +
      QStringLiteral(": the disk keeps no owners for its files, as a disk formatted for Windows (NTFS, FAT) "
                     "does when it is mounted for every user. Every user of this computer can %1 the payroll "
                     "Quillmate would keep there, so Quillmate gathers nothing there. ")
          .arg(othersMay(st.st_mode)) +
      diskOfYourOwn());
}

// Whether the disk of `parent` keeps owners: a folder the user makes there shows as the user's. A
// folder made for the test and removed at once; true when none can be made (nothing says otherwise).
// Asked only of a folder that shows as root's, where the disk is in doubt.
bool diskKeepsOwners(const HeldFolder& parent) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = ".Quillmate owner test ";
  for (int i = 0; i < 8; ++i) name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
  if (::mkdirat(parent.fd(), name.constData(), 0700) != 0) return true;
  struct stat st {};
  const bool mine =
      ::fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid == ::geteuid();
  ::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR);
  return mine;
}

[[noreturn]] void notMadeFailure(const HeldFolder& parent, const QString& path, int errorNumber) {
  QString text =
      QStringLiteral("The folder %1, on the way to Quillmate's work folder, could not be made: %2.")
          .arg(shown(path), systemMessage(errorNumber));
  if (errorNumber == EROFS) {
    text += QStringLiteral(
        " The disk that holds it is mounted read-only. Mount it for writing, then start Quillmate again.");
  } else if (errorNumber == ENOSPC || errorNumber == EDQUOT) {
    text += QStringLiteral(" The disk that holds it is full. Make room on it, then start Quillmate again.");
  } else if (errorNumber == EACCES || errorNumber == EPERM) {
    text += QStringLiteral(
                " Your user account may not make folders in %1. Keep your documents in a folder of your own "
                "(in a terminal: %2), or have the computer's administrator let you write there; then start "
                "Quillmate again.")
                .arg(shown(parent.path()), kOwnDocuments);
  }
  wayFailure(text);
}

// The folder `name` of `parent`, made when missing (for the user alone); refused when it is another
// user's, not a folder, or a link that is not followed (followOwnLink). `above`: "NVK Software", the
// folder above the work folder.
HeldFolder enter(const HeldFolder& parent, const QString& name, bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  const QByteArray entry = QFile::encodeName(name);
  const bool made = ::mkdirat(parent.fd(), entry.constData(), 0700) == 0;
  const int makeError = made ? 0 : errno;
  // O_PATH with O_NOFOLLOW holds a link itself, never what it leads to.
  HeldFolder folder(::openat(parent.fd(), entry.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC), path);
  struct stat st {};
  if (folder.fd() < 0) {
    const int openError = errno;
    notMadeFailure(parent, path, openError == ENOENT && makeError != 0 ? makeError : openError);
  }
  if (::fstat(folder.fd(), &st) != 0)
    wayFailure(QStringLiteral("%1: %2").arg(shown(path), systemMessage(errno)));
  if (S_ISLNK(st.st_mode)) {
    if (st.st_uid != ::geteuid()) throw foreignLinkRefusal(parent, name, st, above);
    return followOwnLink(parent, name, st, above);
  }
  if (!S_ISDIR(st.st_mode)) {
    wayFailure(QStringLiteral("The work folder %1 could not be made: another file has its name. Move that "
                              "file out of the way, then start Quillmate again.")
                   .arg(shown(path)));
  }
  if (st.st_uid != ::geteuid()) {
    // A disk that keeps no owners shows every file as the user's who mounted it, as a rule root.
    if (made || (st.st_uid == 0 && !diskKeepsOwners(parent))) noOwnersFailure(path, st, made);
    throw WorkFolderRefusal(foreignFolderRefusal(parent, name, st));
  }
  // The umask may have taken the owner's own rights.
  if (made) (void)::chmod(itself(folder).constData(), 0700);
  return folder;
}

// Takes a default access list off the folder; true when it had one. (Removing a list the folder does
// not have succeeds too, so it is looked for first.)
bool takeDefaultAclOff(const HeldFolder& folder) {
  static constexpr char kDefaultAcl[] = "system.posix_acl_default";
  const QByteArray path = itself(folder);
  return ::getxattr(path.constData(), kDefaultAcl, nullptr, 0) > 0 &&
         ::removexattr(path.constData(), kDefaultAcl) == 0;
}

// Whether users other than the owner could change the folder as it stands: by its mode, by a group
// with another user in it, or by any entry of its access list as the list's mask leaves it. Asked
// before anything of the folder is changed, so that what the start decides rests on what it found.
bool othersCouldChange(const HeldFolder& folder) {
  struct stat st {};
  return ::fstat(folder.fd(), &st) == 0 && base::othersCanWrite(st, QFile::decodeName(itself(folder)));
}

// Takes off the folder a default access list and the entries of its own list that name users or
// groups (which such a list gave it when it was made): a later change of its mode would let them in.
// Those entries are told as such only where they let nobody in yet (`wasOpen` false): a folder they
// opened is told as an open folder.
void takeAclsOff(const HeldFolder& folder, bool wasOpen, WorkFolderWay& way) {
  if (takeDefaultAclOff(folder)) way.defaultAclTakenOff << shown(folder.path());
  if (base::takeNamedAclEntriesOff(QFile::decodeName(itself(folder))) && !wasOpen)
    way.namedAclEntriesTakenOff << shown(folder.path());
}

// Closes the folder, the user's own on the way to the payroll data, to everyone but its owner when
// others keep any of the rights `mustNotKeep`, and checks that it is closed: a disk that keeps no
// rights (one formatted for Windows) takes the change without making it, a disk mounted read-only
// refuses it. A failure when it stays open.
void closeToOthers(const HeldFolder& folder, mode_t mustNotKeep) {
  struct stat before {};
  if (::fstat(folder.fd(), &before) != 0) return;
  if ((before.st_mode & mustNotKeep) == 0) return;
  const int failure = ::chmod(itself(folder).constData(), before.st_mode & S_IRWXU) == 0 ? 0 : errno;
  struct stat after {};
  if (::fstat(folder.fd(), &after) == 0 && (after.st_mode & mustNotKeep) == 0) return;
  if (failure == EROFS) {
    wayFailure(QStringLiteral(
                   "Other users of this computer can %1 the folder %2, where Quillmate keeps payroll data, "
                   "and Quillmate could not make it private: the disk that holds it is mounted read-only. "
                   "Mount it for writing, then start Quillmate again (it makes the folder private then).")
                   .arg(othersMay(after.st_mode), shown(folder.path())));
  }
  wayFailure(
      QStringLiteral(
          "Quillmate keeps payroll data in %1, but it could not make that folder private (%2): every user of "
          "this computer can %3 the payroll Quillmate keeps there, so Quillmate gathers nothing there. A "
          "folder is so on a disk that keeps no owners or rights for its files, as a disk formatted for "
          "Windows (NTFS, FAT) does. ")
          .arg(shown(folder.path()),
               failure ? systemMessage(failure) : QStringLiteral("its rights stayed as they were"),
               othersMay(after.st_mode)) +
      diskOfYourOwn());
}

}  // namespace

WorkFolderWay reachWorkFolder(const QString& documentsFolder) {
  WorkFolderWay way;
  // The desktop names the documents folder, which may be a link to a folder elsewhere; it is made
  // when missing, as the desktop would.
  if (!QFileInfo::exists(documentsFolder)) (void)base::makeOwnerOnlyPath(documentsFolder);
  way.documents =
      HeldFolder(::open(QFile::encodeName(documentsFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC),
                 documentsFolder);
  if (way.documents.fd() < 0) {
    wayFailure(QStringLiteral("Your documents folder %1 could not be opened: %2.")
                   .arg(shown(documentsFolder), systemMessage(errno)));
  }
  way.maker = enter(way.documents, QStringLiteral("NVK Software"), true);
  // Each folder is judged as it was found, before anything of it is changed: taking its access list
  // off first would hide who could change it until now.
  const bool makerWasOpen = othersCouldChange(way.maker);
  // Before anything is made in it, so that nothing made there gets the list.
  takeAclsOff(way.maker, makerWasOpen, way);
  way.workFolder = enter(way.maker, QStringLiteral("Quillmate"), false);
  way.workFolderWasOpen = othersCouldChange(way.workFolder);
  takeAclsOff(way.workFolder, way.workFolderWasOpen, way);
  closeToOthers(way.maker, S_IWGRP | S_IWOTH);
  closeToOthers(way.workFolder, S_IRWXG | S_IRWXO);
  if (makerWasOpen) way.closed << shown(way.maker.path());
  if (way.workFolderWasOpen) way.closed << shown(way.workFolder.path());
  return way;
}

QString closingCure(const QString& folder) {
  struct stat st {};
  // Taking the group's write right also takes it from every entry of an access list (its mask).
  if (::stat(QFile::encodeName(folder).constData(), &st) == 0 && st.st_uid == ::geteuid())
    return QStringLiteral("To close it to them, run this command in a terminal:\n\n    chmod go-w %1")
        .arg(word(folder));
  return QStringLiteral(
             "It is not yours (it belongs to %1), so keep your documents in a folder of your own: in a "
             "terminal, %2")
      .arg(userName(st.st_uid), kOwnDocuments);
}

std::optional<QString> documentsOpenToOthers(const HeldFolder& documents) {
  struct stat st {};
  if (::fstat(documents.fd(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (!base::othersCanChangeWhatItHolds(st, QFile::decodeName(itself(documents)))) return std::nullopt;
  return QStringLiteral("%1:%2:%3:%4:%5")
      .arg(st.st_dev)
      .arg(st.st_ino)
      .arg(st.st_mode & 07777, 0, 8)
      .arg(st.st_uid)
      .arg(st.st_gid);
}

}  // namespace shell
