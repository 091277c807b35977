#include "shell/workfoldercopy.h"

#include "base/ownership.h"
#include "base/savefile.h"
#include "base/text.h"
#include "base/wait.h"
#include "platform/desktop/desktop.h"
#include "platform/runerror.h"
#include "shell/startup.h"
#include "shell/workfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace shell {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString word(const QString& path) { return platform::desktop::shellWord(shown(path)); }
QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// A copy that could not be made whole: what failed, in words that name only the user's own files,
// and the system's error number.
struct CopyFailure {
  QString what;
  int error = 0;
};

// The copy of one folder's files: what was copied, what was left out and why.
struct Copied {
  int files = 0;
  QStringList leftOut;
};

// Copies `from` (a file open for reading) into the file `name` of the folder held by `to`,
// owner-only, through the checked writer. Not synced: the whole copy is, once, when it is written.
void copyFileInto(int from, int to, const QByteArray& name, QByteArray& buffer) {
  const QString shown = QFile::decodeName(name);
  base::WholeFileWriter out;
  QString why;
  if (!out.openIn(to, name, shown, base::FileMode::OwnerOnly, &why))
    throw CopyFailure{why, base::lastWriteFailure()};
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CopyFailure{QStringLiteral("%1: %2").arg(shown, systemMessage(errno)), errno};
    if (got == 0) break;
    if (!out.append(QByteArrayView(buffer.constData(), got), &why))
      throw CopyFailure{why, base::lastWriteFailure()};
  }
  if (!out.commit(base::Sync::Skip, &why)) throw CopyFailure{why, base::lastWriteFailure()};
}

// Copies into the folder held by `to` the files of the folder `from` that are the user's alone, each
// opened without following a link and checked as it is read, under its name as the system keeps it
// (whatever its encoding). `copiedOne` is told after each file.
Copied copyOwnFiles(const HeldFolder& from, int to, const std::function<void()>& copiedOne) {
  Copied copied;
  const int listed = ::openat(from.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!entries) {
    const int error = errno;
    if (listed >= 0) ::close(listed);
    throw CopyFailure{
        QStringLiteral("%1 could not be read: %2").arg(shown(from.path()), systemMessage(error)), error};
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closing(entries, ::closedir);
  QByteArray buffer(1 << 18, Qt::Uninitialized);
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
    struct stat opened {};
    const int in = why ? -1 : openAsSeen(from.fd(), raw, seen, O_RDONLY | O_NONBLOCK, &opened);
    if (!why && in < 0)
      why = S_ISLNK(seen.st_mode) ? QStringLiteral("a link") : QStringLiteral("it could not be read");
    if (!why) {
      // The access list is read by its name: the file it names must still be the one opened.
      why = base::notOwnAloneReason(opened, QFile::decodeName(from.handlePath() + '/' + raw));
      if (!why && !stillAt(from.fd(), raw, opened)) why = QStringLiteral("it changed while it was read");
    }
    if (why) {
      copied.leftOut << QStringLiteral("%1 (%2)").arg(name, *why);
    } else {
      try {
        copyFileInto(in, to, raw, buffer);
      } catch (...) {
        ::close(in);
        throw;
      }
      ++copied.files;
      if (copiedOne) copiedOne();
    }
    if (in >= 0) ::close(in);
  }
  return copied;
}

// A window that tells the user the copy goes on, once it has taken more than a moment. The copy runs
// on the one user thread: the window is kept drawn between files and takes no input.
class CopyProgress {
 public:
  explicit CopyProgress(QString from) : from_(std::move(from)) { clock_.start(); }

  void copiedOne() {
    ++copied_;
    constexpr qint64 kMoment = 700;
    constexpr qint64 kRedraw = 100;
    if (!window_) {
      if (clock_.elapsed() < kMoment || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
      window_ = std::make_unique<QProgressDialog>();
      window_->setWindowTitle(QStringLiteral("Quillmate"));
      window_->setCancelButton(nullptr);
      window_->setRange(0, 0);
      window_->setMinimumDuration(0);
      window_->show();
    } else if (clock_.elapsed() - shownAt_ < kRedraw) {
      return;
    }
    shownAt_ = clock_.elapsed();
    window_->setLabelText(
        QStringLiteral("Quillmate is copying your files from %1 into a folder of its own: %2 copied so far.")
            .arg(shown(from_))
            .arg(copied_));
    base::keepWindowsPainted();
  }

 private:
  QString from_;
  QElapsedTimer clock_;
  qint64 shownAt_ = 0;
  int copied_ = 0;
  std::unique_ptr<QProgressDialog> window_;
};

// A folder the start made for a copy, beside the link it is to take the place of: its name there and
// a handle on it, through which alone what is in it is removed again.
struct MadeFolder {
  QByteArray name;
  HeldFolder held;  // opened for reading
  struct stat st {};
};

// The name a copy's folder beside the link `entry` takes: one that says what it is, so that a start
// that finds one left (a copy stopped half-way) knows it for what it is.
const QByteArray kCopyMark = " (copy Quillmate is making ";
constexpr int kCopyLetters = 6;
QByteArray copyFolderName(const QByteArray& entry) {
  return '.' + entry + kCopyMark + base::randomLetters(kCopyLetters) + ')';
}
bool isCopyFolderName(const QByteArray& name, const QByteArray& entry) {
  const QByteArray start = '.' + entry + kCopyMark;
  return name.size() == start.size() + kCopyLetters + 1 && name.startsWith(start) && name.endsWith(')');
}

// Takes the lock a start holds on the folder of the copy it is making (held at `fd`, opened for
// reading) until the copy is in place or removed; the system lets it go when the handle is closed, or
// the process ends however it ends. `held`: another start holds it (it is making that copy now).
bool lockCopy(int fd, bool* held = nullptr) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (held) *held = errno == EWOULDBLOCK;
  return false;
}

// A new folder for the user alone beside `entry` in `parent` (a folder only the user can change), under
// a name of its own that says what it is, for a copy made whole before it takes the entry's place; held
// and locked from the moment it is made, before anything is put in it. Another start clearing what
// copies stopped half-way left may take such a folder between its making and its lock: then it is its
// to remove, and another is made. Nothing, with errno, when none can be made.
std::optional<MadeFolder> makeCopyFolder(const HeldFolder& parent, const QByteArray& entry) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    MadeFolder made;
    made.name = copyFolderName(entry);
    if (::mkdirat(parent.fd(), made.name.constData(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    made.held = HeldFolder(openLookedAt(parent.fd(), made.name, O_RDONLY | O_DIRECTORY, &made.st), QString());
    if (made.held.fd() < 0) {
      if (errno == ENOENT || errno == ESTALE) continue;  // another start's clearing took it
      const int error = errno;
      (void)::unlinkat(parent.fd(), made.name.constData(), AT_REMOVEDIR);  // empty: made a moment ago
      errno = error;
      return std::nullopt;
    }
    bool anotherHoldsIt = false;
    // A disk that keeps no locks leaves the folder unlocked: a clearing start then cannot lock it either,
    // and leaves it alone.
    if (!lockCopy(made.held.fd(), &anotherHoldsIt) && anotherHoldsIt) continue;
    if (stillAt(parent.fd(), made.name, made.st)) return made;
  }
  errno = EEXIST;
  return std::nullopt;
}

// Empties the folder held at `fd`, which only the user can change (one made for the user alone),
// through its handle: each entry removed by its name there, a folder in it emptied through a handle of
// its own first and removed while its name is still that very folder. True when nothing is left in it.
bool emptied(int fd) {
  const std::optional<QList<QByteArray>> names = entriesOf(fd);
  if (!names) return false;
  bool empty = true;
  for (const QByteArray& name : *names) {
    if (::unlinkat(fd, name.constData(), 0) == 0 || errno == ENOENT) continue;
    if (errno != EISDIR && errno != EPERM) {
      empty = false;
      continue;
    }
    struct stat st {};
    const HeldFolder inner(openLookedAt(fd, name, O_RDONLY | O_DIRECTORY, &st), QString());
    if (inner.fd() < 0 || !emptied(inner.fd()) || !stillAt(fd, name, st) ||
        ::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0)
      empty = false;
  }
  return empty;
}

// How much of the folder a copy made is gone, once the copy failed.
enum class MadeGone { Nothing, WhatItHeld, All };

// Removes the folder a copy made, once the copy failed: what it holds through its handle, then the
// folder itself from `parent` while the entry at its name is still that very folder (only an empty
// folder can be removed so); never a folder with what it holds by its name.
MadeGone removeMade(const HeldFolder& parent, const MadeFolder& made) {
  if (!emptied(made.held.fd())) return MadeGone::Nothing;
  return stillAt(parent.fd(), made.name, made.st) &&
                 ::unlinkat(parent.fd(), made.name.constData(), AT_REMOVEDIR) == 0
             ? MadeGone::All
             : MadeGone::WhatItHeld;
}

// What became of the link a copy was to take the place of.
enum class LinkNow {
  Replaced,  // the copy is in its place
  Changed,   // the entry at its name is no longer the link: nothing was put there
  AsItWas,   // the copy could not take its place (errno); the link is there, as it was
  Lost,      // it was taken away for the copy, which could not take its place, and could not be made
             // again (errno)
};

// Puts the folder `made` of `parent`, written whole, in place of the link `entry` (which `link`
// describes) in one rename that swaps the two, then removes the link, while the entry at the copy's
// name is still that very link. Where the disk cannot swap (a FUSE disk, NFS), the link is taken away
// and the folder renamed into its place, never over anything that took the name, the link made again
// with the same text (put in `text`) should that fail. Each step by a name is sound because nobody but
// the user can change `parent`: the start makes a copy in no other folder.
LinkNow replaceLink(const HeldFolder& parent, const MadeFolder& made, const QByteArray& entry,
                    const struct stat& link, QByteArray* text) {
  const int at = parent.fd();
  if (::renameat2(at, made.name.constData(), at, entry.constData(), RENAME_EXCHANGE) == 0) {
    if (!stillAt(at, made.name, link)) {
      // Another entry had taken the link's place meanwhile: it goes back where it was.
      (void)::renameat2(at, made.name.constData(), at, entry.constData(), RENAME_EXCHANGE);
      return LinkNow::Changed;
    }
    // Should this fail, the link stands at the copy's name, where the next start removes it.
    (void)::unlinkat(at, made.name.constData(), 0);
    return LinkNow::Replaced;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return LinkNow::AsItWas;
  if (!stillAt(at, entry, link)) return LinkNow::Changed;
  std::array<char, PATH_MAX> buffer{};
  const ssize_t size = ::readlinkat(at, entry.constData(), buffer.data(), buffer.size() - 1);
  if (size <= 0) return LinkNow::AsItWas;
  *text = QByteArray(buffer.data(), size);
  if (::unlinkat(at, entry.constData(), 0) != 0) return LinkNow::AsItWas;
  if (base::renameWithoutReplacing(at, made.name.constData(), entry.constData()) == 0)
    return LinkNow::Replaced;
  const int error = errno;
  const bool again = ::symlinkat(text->constData(), at, entry.constData()) == 0;
  errno = error;
  return again ? LinkNow::AsItWas : LinkNow::Lost;
}

// What the words of a copy that failed advise, by the system's error number.
QString copyFailureCure(int error, const QString& parent) {
  if (error == ENOSPC || error == EDQUOT)
    return QStringLiteral("The disk that holds %1 is full: make room on it, then start Quillmate again.")
        .arg(shown(parent));
  if (error == EROFS)
    return QStringLiteral(
               "The disk that holds %1 is mounted read-only: mount it for writing, then start "
               "Quillmate again.")
        .arg(shown(parent));
  return QStringLiteral("Put this right, then start Quillmate again.");
}

// For tests: what runs once a copy is written whole, before it takes the link's place.
std::function<void()>& copyWrittenStep() {
  static std::function<void()> step;
  return step;
}

// Whether the folder held at `fd` holds only what a copy makes: files of the user's, and (`withWork`)
// a folder "Quillmate" of the user's alone holding only files of the user's.
bool onlyWhatACopyMakes(int fd, bool withWork) {
  const std::optional<QList<QByteArray>> names = entriesOf(fd);
  if (!names) return false;
  for (const QByteArray& name : *names) {
    struct stat st {};
    if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) continue;
    if (!withWork || name != "Quillmate" || !S_ISDIR(st.st_mode)) return false;
    const HeldFolder work(openAsSeen(fd, "Quillmate", st, O_RDONLY | O_DIRECTORY), QString());
    if (work.fd() < 0 || st.st_uid != ::geteuid() || othersCanChangeIn(work) ||
        !onlyWhatACopyMakes(work.fd(), false))
      return false;
  }
  return true;
}

// What became of an entry at the name of a copy's folder that the start found.
struct CopyLeft {
  enum class Is {
    Removed,    // what a copy stopped half-way left
    BeingMade,  // another start of the user's is making that copy now, and holds it
    Kept,       // anything else (`why`, in words that finish "... because <why>")
  };
  Is is = Is::Kept;
  QString why;
};

// Removes what stands at `name` of `holder` (a folder only the user can change), a name of a copy's
// folder beside the link `entry`, where it is only what a copy stopped half-way leaves: its folder, of
// the user's alone and holding only what a copy makes, once its lock is taken (emptied through its
// handle, then removed while its name is still that very folder), or, once the folder had taken the
// link's place, the link, the user's.
CopyLeft removeCopyLeft(const HeldFolder& holder, const QByteArray& name, const QByteArray& entry) {
  using Is = CopyLeft::Is;
  const auto kept = [](const QString& why) { return CopyLeft{Is::Kept, why}; };
  struct stat st {};
  if (::fstatat(holder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return kept(QStringLiteral("it could not be looked at (%1)").arg(systemMessage(errno)));
  bool anotherHoldsIt = false;
  if (S_ISLNK(st.st_mode) && st.st_uid == ::geteuid()) {
    // Once the copy has taken the link's place, the start that put it there removes the link itself,
    // and holds the copy's lock until it has.
    const HeldFolder inPlace(openLookedAt(holder.fd(), entry, O_RDONLY | O_DIRECTORY), QString());
    if (inPlace.fd() >= 0 && !lockCopy(inPlace.fd(), &anotherHoldsIt) && anotherHoldsIt)
      return {Is::BeingMade, {}};
    if (::unlinkat(holder.fd(), name.constData(), 0) == 0) return {Is::Removed, {}};
    return kept(QStringLiteral("it could not be removed (%1)").arg(systemMessage(errno)));
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    return kept(QStringLiteral("it is not a folder of yours"));
  const HeldFolder left(openAsSeen(holder.fd(), name, st, O_RDONLY | O_DIRECTORY), QString());
  if (left.fd() < 0) return kept(QStringLiteral("it changed while Quillmate looked at it"));
  // Held from here on, so that no start begins a copy in it meanwhile.
  if (!lockCopy(left.fd(), &anotherHoldsIt)) {
    if (anotherHoldsIt) return {Is::BeingMade, {}};
    return kept(QStringLiteral("Quillmate cannot tell whether another start of yours is making it (its lock "
                               "could not be taken: %1)")
                    .arg(systemMessage(errno)));
  }
  if (othersCanChangeIn(left)) return kept(QStringLiteral("other users of this computer can change it"));
  if (!onlyWhatACopyMakes(left.fd(), entry == "NVK Software"))
    return kept(QStringLiteral("it holds more than a copy of Quillmate's makes"));
  if (!emptied(left.fd()) || !stillAt(holder.fd(), name, st) ||
      ::unlinkat(holder.fd(), name.constData(), AT_REMOVEDIR) != 0)
    return kept(QStringLiteral("it could not be removed (%1)").arg(systemMessage(errno)));
  return {Is::Removed, {}};
}

}  // namespace

CopySource copySourceOf(const HeldFolder& target, const QString& real, bool above) {
  CopySource source;
  if (!above) {
    source.folder = keptHandle(target);
    source.real = real;
  } else {
    source.real = QDir(real).filePath(QStringLiteral("Quillmate"));
    for (const QString& other :
         QDir(QFile::decodeName(itself(target)))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (other != u"Quillmate") source.besideWork << other;
    }
    const int fd = ::openat(target.fd(), "Quillmate", O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) {
      source.folder = std::make_shared<HeldFolder>(fd, source.real);
    } else if (fd >= 0) {
      ::close(fd);
    }
  }
  source.openToOthers = source.folder && othersCouldChange(*source.folder);
  return source;
}

QString copyIntoPlace(const HeldFolder& parent, const QString& name, const struct stat& link,
                      const CopySource& source, bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  const QByteArray entry = QFile::encodeName(name);
  const QString startAgain = QStringLiteral("Start Quillmate again to see how it stands now.");
  if (!stillAt(parent.fd(), entry, link)) {
    throw WorkFolderRefusal(
        QStringLiteral("%1 changed since Quillmate looked at it, so it has copied nothing. %2")
            .arg(shown(path), startAgain));
  }
  if (othersCanChangeIn(parent)) {
    throw WorkFolderRefusal(
        QStringLiteral("Other users of this computer can change %1, which holds the link %2, "
                       "so Quillmate has copied nothing: it makes nothing in a folder "
                       "others can change. %3")
            .arg(shown(parent.path()), shown(path), startAgain));
  }
  // What is left of the copy and of the link once the copy failed, in words: the folder it made
  // (`gone`, none where `folder` is not), and the link as the copy left it (`linkNow`) and as it stands.
  const auto left = [&](const std::optional<MadeFolder>& folder, MadeGone gone, LinkNow linkNow,
                        const QByteArray& ledTo) {
    const bool linkStands = linkNow == LinkNow::AsItWas && stillAt(parent.fd(), entry, link);
    if (folder && gone == MadeGone::All && linkStands) {
      return QStringLiteral(
                 "It removed what it had copied, and the link %1 stays as it was: nothing was changed.")
          .arg(shown(path));
    }
    QString words;
    if (!folder) {
      words = QStringLiteral("It made nothing there.");
    } else if (gone == MadeGone::All) {
      words = QStringLiteral("It removed what it had copied.");
    } else if (gone == MadeGone::WhatItHeld) {
      words = QStringLiteral(
          "It removed what it had copied, but not the empty folder it had made for it beside the link.");
    } else {
      const QString at = QDir(parent.path()).filePath(QFile::decodeName(folder->name));
      words = QStringLiteral(
                  "What it had copied is left in the folder it had made for it beside the link, %1, which it "
                  "could not empty (in a terminal: rm -r %2 removes it).")
                  .arg(shown(at), word(at));
    }
    if (linkStands) {
      words += QStringLiteral(" The link %1 stays as it was.").arg(shown(path));
    } else if (linkNow == LinkNow::Lost) {
      const QString to = QFile::decodeName(ledTo);
      words += QStringLiteral(
                   " The link %1, taken away for the copy to take its place, could not be made again: it "
                   "led to %2 (in a terminal: ln -s %3 %4 makes it again).")
                   .arg(shown(path), to, platform::desktop::shellWord(to), word(path));
    } else if (linkNow == LinkNow::AsItWas) {
      words +=
          QStringLiteral(" Quillmate has not moved or removed the link %1, but it no longer stands there.")
              .arg(shown(path));
    }
    return words;
  };
  const auto failed = [&](const CopyFailure& failure, const QString& leftWords) {
    return WorkFolderRefusal(
        QStringLiteral("Quillmate could not copy your files from %1 into a folder of its own where the link "
                       "%2 is: %3. %4 %5")
            .arg(shown(source.real), shown(path), failure.what, leftWords,
                 copyFailureCure(failure.error, parent.path())));
  };
  std::optional<MadeFolder> made = makeCopyFolder(parent, entry);
  if (!made) {
    const int error = errno;
    throw failed({QStringLiteral("a folder could not be made in %1 (%2)")
                      .arg(shown(parent.path()), systemMessage(error)),
                  error},
                 left(made, MadeGone::Nothing, LinkNow::AsItWas, {}));
  }
  Copied copied;
  LinkNow now = LinkNow::AsItWas;
  QByteArray ledTo;
  try {
    HeldFolder work;
    if (above) {
      if (::mkdirat(made->held.fd(), "Quillmate", 0700) != 0) throw CopyFailure{systemMessage(errno), errno};
      work =
          HeldFolder(::openat(made->held.fd(), "Quillmate", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                     QDir(path).filePath(QStringLiteral("Quillmate")));
      if (work.fd() < 0) throw CopyFailure{systemMessage(errno), errno};
    }
    const int into = above ? work.fd() : made->held.fd();
    if (source.folder && !source.openToOthers) {
      CopyProgress progress(source.real);
      copied = copyOwnFiles(*source.folder, into, [&progress] { progress.copiedOne(); });
    }
    // Once, for every file of the copy: a copy that reaches the disk file by file takes many times
    // as long, and none of it counts before it is all there.
    if (::syncfs(into) != 0 || ::fsync(into) != 0 || (above && ::fsync(made->held.fd()) != 0))
      throw CopyFailure{QStringLiteral("it could not be written to the disk (%1)").arg(systemMessage(errno)),
                        errno};
    if (copyWrittenStep()) copyWrittenStep()();
    if (othersCanChangeIn(parent)) {
      throw CopyFailure{QStringLiteral("other users of this computer can change %1 now, and Quillmate puts "
                                       "nothing in a folder others can change")
                            .arg(shown(parent.path())),
                        0};
    }
    now = replaceLink(parent, *made, entry, link, &ledTo);
    if (now == LinkNow::Changed) {
      throw WorkFolderRefusal(
          QStringLiteral("%1 changed since Quillmate looked at it, so it has not put its "
                         "copy there. %2 %3")
              .arg(shown(path), left(made, removeMade(parent, *made), now, ledTo), startAgain));
    }
    if (now != LinkNow::Replaced) {
      throw CopyFailure{
          QStringLiteral("the link could not be replaced by the copy (%1)").arg(systemMessage(errno)), errno};
    }
  } catch (const CopyFailure& failure) {
    throw failed(failure, left(made, removeMade(parent, *made), now, ledTo));
  }
  // The rename itself, on the disk.
  if (const int folder = ::openat(parent.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    (void)::fsync(folder);
    ::close(folder);
  }
  QString text;
  if (source.openToOthers) {
    text = QStringLiteral(
               "Quillmate put a folder of its own where the link %1 was. Other users of this computer could "
               "change your folder %2, where Quillmate kept payroll data: as one of them could have changed "
               "what was in it, Quillmate took nothing from it. The working databases and the payroll-item "
               "workbooks are copied from the program folder, and Get Payroll Data and View Form make the "
               "payroll file, the payroll-item lists and the returns again; type your settings again. %2 "
               "stays as it is, open to them. To close it to them, run this command in a terminal:\n\n    "
               "chmod go-rwx %3")
               .arg(shown(path), shown(source.real), word(source.real));
  } else if (copied.files == 0) {
    text =
        QStringLiteral(
            "Quillmate put a folder of its own where the link %1 was. It copied nothing into it: %2 held no "
            "file that is yours alone. %2 stays as it is.")
            .arg(shown(path), shown(source.real));
  } else {
    text = QStringLiteral(
               "Quillmate put a folder of its own where the link %1 was, and copied into it your own "
               "files from %2, which stays as it is.")
               .arg(shown(path), shown(source.real));
  }
  QStringList leftOut = copied.leftOut;
  for (const QString& other : source.besideWork)
    leftOut << QStringLiteral("%1 (beside the work folder)").arg(other);
  if (!leftOut.isEmpty()) {
    text += QStringLiteral(" It left these where they are and took nothing from them: %1.")
                .arg(leftOut.join(QStringLiteral(", ")));
  }
  return text;
}

CopiesLeft copiesLeftCleared(const HeldFolder& holder, const QString& linkName) {
  CopiesLeft left;
  const QByteArray entry = QFile::encodeName(linkName);
  const std::optional<QList<QByteArray>> names = entriesOf(holder.fd());
  if (!names) return left;
  const QString linkPath = QDir(holder.path()).filePath(linkName);
  for (const QByteArray& name : *names) {
    if (!isCopyFolderName(name, entry)) continue;
    const QString path = QDir(holder.path()).filePath(QFile::decodeName(name));
    struct stat st {};
    if (::fstatat(holder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    if (st.st_uid != ::geteuid()) {
      // Not a copy of his: no start of his made it, whatever its name says.
      left.theirs
          << QStringLiteral(
                 "%1 %2 is %3's, another user of this computer, though its name is one Quillmate "
                 "gives a copy of your files it makes in place of the link %4. It is not a copy of "
                 "yours: Quillmate has left it as it is and takes nothing from it. If you do not know "
                 "why it is there, ask %3 or the computer's administrator.")
                 .arg(S_ISLNK(st.st_mode)   ? QStringLiteral("The link")
                      : S_ISDIR(st.st_mode) ? QStringLiteral("The folder")
                                            : QStringLiteral("The file"),
                      shown(path), base::userName(st.st_uid), shown(linkPath));
      left.theirsStanding << QStringLiteral("%1:%2:%3").arg(st.st_dev).arg(st.st_ino).arg(st.st_uid);
      continue;
    }
    const CopyLeft found =
        othersCanChangeIn(holder)
            ? CopyLeft{CopyLeft::Is::Kept,
                       QStringLiteral("other users of this computer can change the folder that holds it")}
            : removeCopyLeft(holder, name, entry);
    if (found.is == CopyLeft::Is::BeingMade) {
      left.told
          << QStringLiteral(
                 "Another start of Quillmate of yours is making a copy of your files in place of the link "
                 "%1 at this very moment (%2): Quillmate has left it to that start.")
                 .arg(shown(linkPath), shown(path));
    } else if (found.is == CopyLeft::Is::Removed && S_ISLNK(st.st_mode)) {
      left.told
          << QStringLiteral(
                 "Quillmate removed %1, the link %2 as it was before a copy of your files took its "
                 "place: Quillmate was stopped before it had removed it. What it led to is where it was.")
                 .arg(shown(path), shown(linkPath));
    } else if (found.is == CopyLeft::Is::Removed) {
      left.told
          << QStringLiteral(
                 "Quillmate removed %1, what was left of a copy of your files it was making in place of "
                 "the link %2 when it was stopped. The files it copied from are where they were.")
                 .arg(shown(path), shown(linkPath));
    } else {
      left.told
          << QStringLiteral(
                 "%1 bears the name of a copy of your files Quillmate makes in place of the link %2, as "
                 "one stopped before it was done leaves it, but Quillmate has not removed it, because %3. "
                 "Look at what it holds, and remove it yourself once you no longer need it.")
                 .arg(shown(path), shown(linkPath), found.why);
    }
  }
  return left;
}

QString copyInPlaceOfLink(const HeldFolder& parent, const QString& name, const HeldFolder& from) {
  struct stat link {};
  if (::fstatat(parent.fd(), QFile::encodeName(name).constData(), &link, AT_SYMLINK_NOFOLLOW) != 0)
    throw platform::RunError(
        platform::errnum::kPathAccess,
        QStringLiteral("%1: %2").arg(shown(QDir(parent.path()).filePath(name)), systemMessage(errno)));
  return copyIntoPlace(parent, name, link, copySourceOf(from, realPathOf(from), false), false);
}

void setCopyWrittenStep(std::function<void()> step) { copyWrittenStep() = std::move(step); }

}  // namespace shell
