#include "shell/folderway.h"

#include "base/ownership.h"
#include "base/savefile.h"
#include "base/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/programsettings.h"
#include "platform/runerror.h"
#include "shell/startup.h"
#include "shell/workfiles.h"
#include "shell/workfoldercopy.h"
#include "shell/workfolderid.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace shell {

namespace {

using base::userName;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString word(const QString& path) { return platform::desktop::shellWord(shown(path)); }
QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

[[noreturn]] void wayFailure(const QString& what) {
  throw platform::RunError(platform::errnum::kPathAccess, what);
}

// The files a work folder in use holds: the settings, the working database copied at every start, and
// the folder's id.
constexpr const char* kKeptFiles[] = {"BWK.Ini", "BWK.mdb", kWorkFolderIdFile};

// How a user who cannot write to the documents folder gets one of their own.
const QString kOwnDocuments =
    QStringLiteral("mkdir -p ~/Documents && xdg-user-dirs-update --set DOCUMENTS ~/Documents");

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
  bool whole = false;             // words of their own, not a way to go on with the folder
};

// What to do about `folder` (`st`), which users other than its owner and root can change, in words
// that end a message: the command that closes it when it is the user's, else how to keep the
// documents elsewhere.
QString closingWords(const QString& folder, const struct stat& st) {
  // Taking the group's write right also takes it from every entry of an access list (its mask).
  if (st.st_uid == ::geteuid())
    return QStringLiteral("To close it to them, run this command in a terminal:\n\n    chmod go-w %1")
        .arg(word(folder));
  return QStringLiteral(
             "It is not yours (it belongs to %1), so keep your documents in a folder of your own: in a "
             "terminal, %2")
      .arg(userName(st.st_uid), kOwnDocuments);
}
std::optional<BringIn> bringIntoPlace(const HeldFolder& parent, const QString& name, const struct stat& link,
                                      const HeldFolder& target, const QString& real, bool above) {
  const QString path = QDir(parent.path()).filePath(name);
  if (!userMayMove(parent, link.st_uid)) return std::nullopt;
  const QString holder = QFileInfo(real).path();
  const bool mayRename = userMayMoveIn(QFile::encodeName(holder), ::geteuid());
  // The folder itself as held, never looked at again by its path; the folders above it by theirs.
  struct stat held {};
  const bool openHere = othersCanChangeIn(target, &held);
  if (!openHere && !base::folderOthersCanChange(holder)) {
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
  struct stat to {};
  // The folder itself, as held: a folder a disk is mounted on is on that disk, not its holder's.
  const bool sameDisk = ::fstat(parent.fd(), &to) == 0 && held.st_dev == to.st_dev;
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
  // The copy is made beside the link: never in a folder others can change, where what stands at a
  // name may be theirs, or a folder of the user's they renamed there. The start closes Quillmate's
  // own folder before it looks at what that holds; the documents folder is the user's to close.
  struct stat holding {};
  if (othersCanChangeIn(parent, &holding)) {
    return BringIn{
        QStringLiteral("Quillmate would copy your own files from %1 into a folder of its own where "
                       "the link is, but it makes nothing in %2, which holds the link: other users "
                       "of this computer can change it, and one of them could put a folder of their "
                       "own, or one of yours, in the place of what it makes. %3\n\nThen start "
                       "Quillmate again%4.")
            .arg(shown(real), shown(parent.path()), closingWords(parent.path(), holding),
                 holding.st_uid == ::geteuid() ? QStringLiteral(": it offers the copy then") : QString()),
        {},
        true};
  }
  const std::shared_ptr<HeldFolder> into = keptHandle(parent);
  const CopySource source = copySourceOf(target, real, above);
  QString words =
      source.openToOthers
          ? QStringLiteral(
                "Other users of this computer could change your work folder %1 itself: as one of them "
                "could have changed what is in it, Quillmate takes nothing from it, as it takes nothing "
                "from a work folder of its own that others could change. Quillmate can put a new work "
                "folder of its own where the link is, with nothing from %1, which stays as it is: the "
                "payroll data is gathered again, and your settings are typed again. Make it now and go "
                "on? (No ends Quillmate.)")
                .arg(shown(source.real))
          : QStringLiteral(
                "Quillmate can put a folder of its own where the link is and copy into it your own files "
                "from %1, from the very folder it checked (never by its path, which others could make "
                "lead elsewhere meanwhile), each one only while it is yours alone; what is not is left "
                "out and named, and %1 stays as it is. Copy them now and go on? (No ends Quillmate.)")
                .arg(shown(real));
  return BringIn{std::move(words), [into, source, name, link, above] {
                   return copyIntoPlace(*into, name, link, source, above);
                 }};
}

// What the user, asked, let this start do, kept while the start is taken again after the answer and
// forgotten once the way is reached (forgetWhatTheUserLetTheStartDo): each by the folder it was said of, as
// held when the question was put.
using FolderKey = std::pair<dev_t, ino_t>;
FolderKey keyOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }
struct LetThisStart {
  std::optional<FolderKey> linkTarget;  // follow a link of his to this folder, which holds none of
                                        // Quillmate's files or is on another disk than before
  std::optional<FolderKey> newUnder;    // make a new work folder on the way from this documents folder
  std::optional<FolderKey> workFolder;  // use this work folder from now on
  // The documents folder this start made (it was not there), whatever it asks once it stands.
  std::optional<FolderKey> documentsMade;
};
LetThisStart& letThisStart() {
  static LetThisStart let;
  return let;
}

// The Yes that lets this start make a new work folder on the way from the documents folder held as
// `documents`.
std::function<QString()> lettingThisStartMakeOne(FolderKey documents) {
  return [documents] {
    letThisStart().newUnder = documents;
    return QString();
  };
}

// What a start knows before it takes the way: the work folder used last from its documents folder,
// why it asks before it makes a new one where none is kept for any, and whether the user let this start
// make a new one.
struct Before {
  std::optional<WorkFolderUsedLast> usedLast;  // none at a first start there
  // The first start after the update from a version that kept no work folder used last, where the
  // clerk had used Quillmate before: why it asks before it makes a new work folder, in words that
  // finish "..., but <why>"; empty where it asks nothing.
  QString firstSinceUpdate;
  FolderKey documents{};
  bool newAllowed = false;
  // Whether a new work folder is asked about before it is made.
  bool asksBeforeNew() const { return usedLast || !firstSinceUpdate.isEmpty(); }
};

// Where the folder at `path` is, in words: the path, and the folder it leads to where links or a
// mount on the way make that another.
QString placeOf(const QString& path, const QString& real) {
  if (real.isEmpty() || QDir::cleanPath(real) == QDir::cleanPath(path)) return shown(path);
  return QStringLiteral("%1 (which leads to %2)").arg(shown(path), shown(real));
}

// What the questions say of the work folder used last.
QString usedLastWords(const WorkFolderUsedLast& used) {
  const QString when = lastUsedInWords(used);
  return QStringLiteral("The work folder you used last is %1%2, with your settings and payroll data.")
      .arg(shown(used.where), when.isEmpty() ? QString() : QStringLiteral(" (last used %1)").arg(when));
}

// The question for a new work folder at `work` where one was used before: `lead` says what the start
// found, `more` (if anything) what Yes does besides. Yes serves this start only: the new folder is
// asked about at the next start, as any folder found in place of the one used last. Where no work
// folder used last is known yet (the first start after the update), the new one is the one used from
// then on.
WorkFolderRefusal newWorkFolderQuestion(const QString& lead, const QString& work, const Before& before,
                                        const QString& more, std::function<QString()> yes) {
  const QString whereUsed =
      before.usedLast
          ? usedLastWords(*before.usedLast) + u' '
          : QStringLiteral(
                "This version of Quillmate notes the work folder you use, and has noted none yet, but "
                "%1. ")
                .arg(before.firstSinceUpdate);
  const QString yesDoes =
      before.usedLast
          ? QStringLiteral(
                " Answered Yes, Quillmate makes a new work folder at %1 for this start only, without your "
                "settings: a later start asks again before it uses it.")
          : QStringLiteral(
                " Answered Yes, Quillmate makes a new work folder at %1, without your settings, and "
                "works in it from now on.");
  return WorkFolderRefusal(
      lead + QStringLiteral(" Quillmate has made nothing there. ") + whereUsed +
          (before.usedLast ? QStringLiteral("If it is") : QStringLiteral("If your work folder is")) +
          QStringLiteral(
              " on a disk that is not mounted now (the folder where the disk is mounted stands empty without "
              "it), answer No, mount the disk, then start Quillmate again.") +
          more + yesDoes.arg(shown(work)) +
          QStringLiteral(" Make a new work folder at %1 now? (No ends Quillmate.)").arg(shown(work)),
      std::move(yes), WorkFolderRefusal::Default::No);
}

// The end of a question for a work folder at `work` other than the one used last: what to do where a
// disk is not mounted, and what Yes does.
QString useFromNowOnQuestion(const QString& work) {
  return QStringLiteral(
             "If your work folder is on a disk that is not mounted now (the folder where it is mounted "
             "stands without it, or another disk, such as your backup disk, is mounted there), answer No, "
             "mount your disk, then start Quillmate again. Answered Yes, Quillmate works in %1 from now on, "
             "with the settings and files it holds. Use %1 as your work folder from now on? (No ends "
             "Quillmate.)")
      .arg(shown(work));
}

// The Yes to a copy in place of a link: the folder it leaves there is the work folder the user chose,
// from now on, whatever it holds.
std::function<QString()> choosingTheCopy(std::function<QString()> copy, const HeldFolder& parent,
                                         const QString& name, bool above) {
  return [copy = std::move(copy), into = keptHandle(parent), name, above] {
    QString told = copy();
    const QByteArray at = QFile::encodeName(name) + (above ? QByteArrayLiteral("/Quillmate") : QByteArray());
    struct stat made {};
    if (::fstatat(into->fd(), at.constData(), &made, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(made.st_mode))
      letThisStart().workFolder = keyOf(made);
    return told;
  };
}

// The refusal `text` ending in `cure`: a question where Quillmate copies into the place of the link
// `name` of `parent` (Return and Esc answer No).
WorkFolderRefusal bringingIn(const QString& text, const BringIn& cure, const HeldFolder& parent,
                             const QString& name, bool above) {
  if (cure.copy) {
    return WorkFolderRefusal(text + cure.words, choosingTheCopy(cure.copy, parent, name, above),
                             WorkFolderRefusal::Default::No);
  }
  return WorkFolderRefusal(text + (cure.whole ? QString() : QStringLiteral("To go on with it, ")) +
                           cure.words);
}

// The folders and links in `open`, as they were found, as a message names them: "the folder /a", "the
// folders /a and /b", "the folder /a and the link /a/b (the user number 4242's)".
QString named(const std::vector<base::OnTheWay>& open) {
  QStringList folders;
  QStringList links;
  for (const base::OnTheWay& entry : open) {
    if (entry.link) {
      links << QStringLiteral("%1 (%2's)").arg(shown(entry.path), userName(entry.owner));
    } else {
      folders << shown(entry.path);
    }
  }
  QStringList parts;
  if (!folders.isEmpty())
    parts << (folders.size() == 1 ? QStringLiteral("the folder ") : QStringLiteral("the folders ")) +
                 base::joinedInWords(folders);
  if (!links.isEmpty())
    parts << (links.size() == 1 ? QStringLiteral("the link ") : QStringLiteral("the links ")) +
                 base::joinedInWords(links);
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
      return bringingIn(text, *cure, parent, name, above);
    }
  }
  return WorkFolderRefusal(text + removeLinkCure(parent, path, link.st_uid));
}

// The entries in a folder of the user's about to become the work folder at names Quillmate writes or
// removes there, whoever owns them: the folder held, and each name as the system keeps it with its
// owner. Nothing where the folder is not the user's (the start refuses it then).
struct UsersFilesAtItsNames {
  struct Entry {
    QByteArray name;
    uid_t owner = 0;
    bool yours() const { return owner == ::geteuid(); }
  };
  std::shared_ptr<HeldFolder> folder;
  QList<Entry> entries;
};
UsersFilesAtItsNames usersFilesAtItsNames(const HeldFolder& target, const QString& work, bool above) {
  UsersFilesAtItsNames found;
  HeldFolder folder(above ? ::openat(target.fd(), "Quillmate", O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC)
                          : ::fcntl(target.fd(), F_DUPFD_CLOEXEC, 0),
                    work);
  struct stat st {};
  if (folder.fd() < 0 || ::fstat(folder.fd(), &st) != 0 || st.st_uid != ::geteuid()) return found;
  found.folder = std::make_shared<HeldFolder>(std::move(folder));
  const std::optional<QList<QByteArray>> names = entriesOf(found.folder->fd());
  for (const QByteArray& name : names.value_or(QList<QByteArray>())) {
    struct stat entry {};
    if (workFileRule(QFile::decodeName(name)) &&
        ::fstatat(found.folder->fd(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0)
      found.entries.push_back({name, entry.st_uid});
  }
  std::sort(found.entries.begin(), found.entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return found;
}

// The name an entry found at one of Quillmate's names is set aside under, for n = 1, 2, ...: one that
// says it is the user's, or that it is not.
QByteArray asideName(const UsersFilesAtItsNames::Entry& entry, int n) {
  return setAsideName(entry.name, n, entry.yours() ? Aside::YoursKept : Aside::NotYoursAlone);
}

// "payroll.txt", or for another user's "payroll.txt (the user number 4242's)".
QString namedWithOwner(const UsersFilesAtItsNames::Entry& entry) {
  const QString name = QFile::decodeName(entry.name);
  return entry.yours() ? name : QStringLiteral("%1 (%2's)").arg(name, userName(entry.owner));
}

// What the question for the folder `work` says of the entries `users` found there at Quillmate's names,
// and what a Yes does with them.
QString aboutUsersFiles(const UsersFilesAtItsNames& users, const QString& work) {
  if (users.entries.isEmpty()) return QString();
  QStringList yours;
  QStringList theirs;
  for (const UsersFilesAtItsNames::Entry& entry : users.entries)
    (entry.yours() ? yours : theirs) << namedWithOwner(entry);
  QString text;
  if (!yours.isEmpty()) {
    text += QStringLiteral(" %1 holds files of yours at names Quillmate writes or removes there: %2.")
                .arg(shown(work), yours.join(QStringLiteral(", ")));
  }
  if (!theirs.isEmpty()) {
    text += QStringLiteral(" %1 holds files of other users at names Quillmate writes or removes there: %2.")
                .arg(shown(work), theirs.join(QStringLiteral(", ")));
  }
  if (othersCanChangeIn(*users.folder)) {
    text +=
        QStringLiteral(
            " Other users of this computer can change %1: answered Yes, Quillmate first makes it private, "
            "as it makes its work folder.")
            .arg(shown(work));
  }
  return text + QStringLiteral(
                    " Answered Yes, Quillmate sets each aside in the same folder under a name that says so "
                    "(\"%1\"), and never writes over them or removes them.")
                    .arg(QFile::decodeName(asideName(users.entries.first(), 1)));
}

void closeToOthers(const HeldFolder& folder, mode_t mustNotKeep);

// Sets aside the entries `users` found, each under a free name that says whose it is, in the same
// folder, once nobody but the user can change the folder (made private first where others can): there
// no name can be taken between the look and the rename on a disk that cannot refuse a taken name itself
// (base::renameWithoutReplacing), and nothing is renamed over another entry. What was done, in words
// to tell. An entry that cannot be set aside ends the start there, saying what was done.
QString setAsideUsersFiles(const UsersFilesAtItsNames& users, const QString& work) {
  if (users.entries.isEmpty()) return QString();
  QStringList done;
  QStringList doneWords;
  if (othersCanChangeIn(*users.folder)) {
    closeToOthers(*users.folder, S_IRWXG | S_IRWXO);
    if (othersCanChangeIn(*users.folder)) {
      throw WorkFolderRefusal(
          QStringLiteral(
              "Other users of this computer can change %1, and Quillmate could not make it private, "
              "so it has not made it its work folder and has changed nothing there. Make it yours "
              "alone (in a terminal: chmod go-rwx %2), then start Quillmate again.")
              .arg(shown(work), word(work)));
    }
    done << QStringLiteral(
                "Other users of this computer could change %1: Quillmate has made it private, as it "
                "makes its work folder.")
                .arg(shown(work));
    doneWords << QStringLiteral("made %1 private").arg(shown(work));
  }
  QStringList yours;
  QStringList theirs;
  for (const UsersFilesAtItsNames::Entry& entry : users.entries) {
    for (int n = 1;; ++n) {
      const QByteArray to = asideName(entry, n);
      if (base::renameWithoutReplacing(users.folder->fd(), entry.name.constData(), to.constData()) == 0) {
        const QString told = QStringLiteral("%1 as \"%2\"").arg(namedWithOwner(entry), QFile::decodeName(to));
        (entry.yours() ? yours : theirs) << told;
        doneWords << QStringLiteral("set aside %1").arg(told);
        break;
      }
      if (errno == EEXIST && n < 1000) continue;
      if (errno == ENOENT) break;  // gone meanwhile: nothing of it to keep
      const int error = errno;
      const QString whose = entry.yours() ? QStringLiteral("your file %1").arg(QFile::decodeName(entry.name))
                                          : QStringLiteral("the file %1").arg(namedWithOwner(entry));
      throw WorkFolderRefusal(
          QStringLiteral(
              "Quillmate could not set aside %1 in %2 (%3), so it has not made %2 its work folder. "
              "%4 %5")
              .arg(whose, shown(work), systemMessage(error),
                   doneWords.isEmpty() ? QStringLiteral("Nothing was changed.")
                                       : QStringLiteral("It had %1; nothing else was changed.")
                                             .arg(base::joinedInWords(doneWords)),
                   error == ENAMETOOLONG
                       ? QStringLiteral(
                             "Its name is too long to take the words that say it was set aside: give "
                             "it a shorter name, or move it out of %1, then start Quillmate again.")
                             .arg(shown(work))
                       : QStringLiteral("Start Quillmate again once it can rename files there.")));
    }
  }
  if (!yours.isEmpty()) {
    done << QStringLiteral(
                "It set aside your own files there at names it writes or removes, in the same folder, "
                "unchanged: %1.")
                .arg(yours.join(QStringLiteral(", ")));
  }
  if (!theirs.isEmpty()) {
    done << QStringLiteral(
                "It set aside files of other users there at names it writes or removes, in the same "
                "folder, unchanged, under names that say they are not yours: %1.")
                .arg(theirs.join(QStringLiteral(", ")));
  }
  if (done.isEmpty()) return QString();
  return QStringLiteral("Quillmate works in %1 now. ").arg(shown(work)) + done.join(u' ');
}

// What the start found at a link of the user's own on the way, decided once, before anything is
// said: the refusal, the questions and the cure are worded from it, and nothing found through the
// folder's handle is looked at again by its path.
struct OwnLinkFound {
  enum class Is {
    Followed,                // nobody else can change it or where it leads: the folder is used
    NotThere,                // it leads nowhere (a disk not mounted)
    NotAFolder,              // it leads to something else than a folder
    NotOpened,               // the folder cannot be opened (`error`)
    AnotherUsersFolder,      // it leads to a folder of another user's (`owner`)
    OnAnotherDisk,           // the first start since the update finds the folder on another disk than
                             // the version before found through the link
    WithoutQuillmatesFiles,  // the folder holds none of Quillmate's files
    OpenOnTheWay,            // others can change the link's folder or a folder on its way (`open`)
  };
  Is is = Is::Followed;
  QString path;     // the link
  QString leadsTo;  // its text
  QString real;     // the folder it leads to, by its real path
  QString work;     // the work folder there
  int error = 0;
  uid_t owner = 0;
  struct stat folder {};             // the folder, as held
  std::vector<base::OnTheWay> open;  // OpenOnTheWay: what others can change, in order, as found
  bool plain = false;                // the link's text names the folder it leads to, as it is
};

// `linkSt`: the link as found; `target`: the folder it leads to, as opened through it; `openError`:
// why it could not be.
OwnLinkFound judgeOwnLink(const HeldFolder& parent, const QString& name, const struct stat& linkSt,
                          const HeldFolder& target, int openError, bool above, const Before& before) {
  OwnLinkFound found;
  using Is = OwnLinkFound::Is;
  found.path = QDir(parent.path()).filePath(name);
  found.leadsTo = linkText(parent, name);
  if (target.fd() < 0) {
    found.error = openError;
    found.is = found.error == ENOENT ? Is::NotThere : found.error == ENOTDIR ? Is::NotAFolder : Is::NotOpened;
    return found;
  }
  found.real = realPathOf(target);
  if (::fstat(target.fd(), &found.folder) != 0 || found.real.isEmpty())
    wayFailure(QStringLiteral("%1: %2").arg(shown(found.path), systemMessage(errno)));
  found.work = above ? QDir(found.real).filePath(QStringLiteral("Quillmate")) : found.real;
  found.owner = found.folder.st_uid;
  if (found.owner != ::geteuid()) {
    found.is = Is::AnotherUsersFolder;
    return found;
  }
  // The link's own folder, and every folder its text leads through.
  struct stat holder {};
  const QString parentReal = realPathOf(parent);
  const auto note = [&found](const base::OnTheWay& entry) {
    if (std::none_of(found.open.begin(), found.open.end(),
                     [&entry](const base::OnTheWay& o) { return o.path == entry.path; }))
      found.open.push_back(entry);
  };
  if (::fstat(parent.fd(), &holder) != 0)
    note(base::onTheWay(parentReal, nullptr));
  else if (base::othersCanChangeWhatItHolds(holder, QFile::decodeName(itself(parent))))
    note(base::onTheWay(parentReal, &holder));
  // A link whose text cannot be read (changed meanwhile) is not known to lead where it was opened.
  if (found.leadsTo.isEmpty()) note(base::onTheWay(found.path, &linkSt));
  for (const base::OnTheWay& entry : base::foldersOthersCanChangeOnTheWay(parentReal, found.leadsTo))
    note(entry);
  if (!found.open.empty()) {
    found.is = Is::OpenOnTheWay;
    found.plain = QDir::cleanPath(QDir(parentReal).absoluteFilePath(found.leadsTo)) == found.real;
    return found;
  }
  if (letThisStart().linkTarget == keyOf(found.folder)) return found;
  if (!holdsQuillmatesFiles(target, above)) {
    found.is = Is::WithoutQuillmatesFiles;
    return found;
  }
  // From the first start since the update on, the work folder's own id tells it (reachWorkFolder).
  if (!before.usedLast && previousVersionFoundAnotherDisk(found.path, target.fd()))
    found.is = Is::OnAnotherDisk;
  return found;
}

// Why the start does not use what `found` names, with what the user can do; where it asks, what a Yes
// does.
WorkFolderRefusal ownLinkRefusal(const OwnLinkFound& found, const HeldFolder& parent, const QString& name,
                                 const struct stat& linkSt, const HeldFolder& target, bool above,
                                 const Before& before) {
  using Is = OwnLinkFound::Is;
  const QString& path = found.path;
  const QString aLink = QStringLiteral("%1 is a link of yours to %2").arg(shown(path), found.leadsTo);
  switch (found.is) {
    case Is::Followed:
      break;
    case Is::NotThere:
      return WorkFolderRefusal(
          aLink +
          QStringLiteral(
              ", which is not there (is the disk that holds it mounted?). Quillmate has made nothing "
              "there. If your work folder is on that disk, mount it, then start Quillmate again; if you "
              "no longer use what the link led to, remove the link (in a terminal: rm %1), then start "
              "Quillmate again: ")
              .arg(word(path)) +
          (before.asksBeforeNew()
               ? QStringLiteral(
                     "it asks before it makes a new work folder in its place, and Yes is the answer there.")
               : QStringLiteral("it makes a new work folder in its place.")));
    case Is::NotAFolder:
      return WorkFolderRefusal(
          aLink + QStringLiteral(", which is not a folder. Quillmate has changed nothing there.") +
          removeLinkCure(parent, path, ::geteuid()));
    case Is::NotOpened:
      return WorkFolderRefusal(aLink +
                               QStringLiteral(", which Quillmate cannot open: %1. Let your user account open "
                                              "it, then start Quillmate again.")
                                   .arg(systemMessage(found.error)));
    case Is::AnotherUsersFolder:
      return WorkFolderRefusal(
          aLink +
          QStringLiteral(
              ", a folder of %1's. Quillmate keeps payroll data only in folders of your own, so it "
              "has changed nothing there.")
              .arg(userName(found.owner)) +
          removeLinkCure(parent, path, ::geteuid()));
    case Is::OnAnotherDisk:
      // Most likely the folder a disk is mounted on, standing without it, where the version before was
      // once let make a work folder; the user's payroll, and his settings, are on the disk.
      return WorkFolderRefusal(
          aLink +
              QStringLiteral(
                  ", your folder %1, which holds a work folder of Quillmate's, but on another disk than the "
                  "one the version of Quillmate before this update found through this link. Quillmate has "
                  "used nothing there. ")
                  .arg(shown(found.real)) +
              useFromNowOnQuestion(found.work),
          [key = keyOf(found.folder)] {
            letThisStart().linkTarget = key;
            return QString();
          },
          WorkFolderRefusal::Default::No);
    case Is::WithoutQuillmatesFiles: {
      // Nothing is made in it before the user says so: an empty folder where a disk is mounted when it
      // is there, or a folder of the user's that is not Quillmate's, would take the new work folder.
      const UsersFilesAtItsNames users = usersFilesAtItsNames(target, found.work, above);
      const QString lead =
          aLink + QStringLiteral(
                      ", which holds none of Quillmate's files: no work folder of an earlier "
                      "start is there.");
      const QString yours = aboutUsersFiles(users, found.work);
      const auto yes = [key = keyOf(found.folder), users, work = found.work, documents = before.documents,
                        asksBeforeNew = before.asksBeforeNew()] {
        const QString told = setAsideUsersFiles(users, work);
        letThisStart().linkTarget = key;
        if (asksBeforeNew) letThisStart().newUnder = documents;
        return told;
      };
      // Where a work folder was used before, this is a new one, asked about as any other.
      if (before.usedLast) return newWorkFolderQuestion(lead, found.work, before, yours, yes);
      return WorkFolderRefusal(
          lead +
              QStringLiteral(
                  " Quillmate has made nothing there. If your work folder is on a disk that is not mounted "
                  "now (the folder where it is mounted stands empty without it), answer No, mount the disk, "
                  "then start Quillmate again.") +
              yours + QStringLiteral(" Make %1 Quillmate's work folder now?").arg(shown(found.work)),
          yes, WorkFolderRefusal::Default::No);
    }
    case Is::OpenOnTheWay: {
      QString text =
          (found.plain
               ? QStringLiteral("%1 is a link of yours to your folder %2").arg(shown(path), shown(found.real))
               : aLink + QStringLiteral(", your folder %1").arg(shown(found.real))) +
          QStringLiteral(
              ", but other users of this computer can change %1 on the way to it: one of them could make "
              "it lead to a folder of their own. So Quillmate will not use what is in %2 in this run, and "
              "it has changed nothing there or on the way. ")
              .arg(named(found.open), shown(found.real));
      if (std::all_of(found.open.begin(), found.open.end(),
                      [](const base::OnTheWay& entry) { return entry.usersOwnFolder; })) {
        QStringList words;
        for (const base::OnTheWay& entry : found.open) words << word(entry.path);
        return WorkFolderRefusal(
            text + QStringLiteral("Close %1 to them (in a terminal: chmod go-w %2), then start Quillmate "
                                  "again: it works in %3 then, as before.")
                       .arg(found.open.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                            words.join(u' '), shown(found.real)));
      }
      if (const std::optional<BringIn> cure = bringIntoPlace(parent, name, linkSt, target, found.real, above))
        return bringingIn(text, *cure, parent, name, above);
      return WorkFolderRefusal(text +
                               QStringLiteral("Ask the computer's administrator to close %1 to other "
                                              "users, then start Quillmate again: it works in %2 then.")
                                   .arg(named(found.open), shown(found.real)));
    }
  }
  return WorkFolderRefusal(aLink);
}

// A link of the user's own on the way, in a folder nobody else can change, to a folder of the user's
// that nobody else can change the way to: followed, and the folder it leads to held. Anything else
// is refused, and where it leads to a folder of the user's, the cure brings that folder within
// reach without leaving anything of it behind.
HeldFolder followOwnLink(const HeldFolder& parent, const QString& name, const struct stat& linkSt, bool above,
                         const Before& before) {
  const QString path = QDir(parent.path()).filePath(name);
  HeldFolder target(
      ::openat(parent.fd(), QFile::encodeName(name).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), path);
  const int openError = target.fd() < 0 ? errno : 0;
  const OwnLinkFound found = judgeOwnLink(parent, name, linkSt, target, openError, above, before);
  if (found.is == OwnLinkFound::Is::Followed) return target;
  throw ownLinkRefusal(found, parent, name, linkSt, target, above, before);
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
// folder made for the test under a new name, looked at through its own handle, and removed at once
// while its name is still that very folder; true when none can be made (nothing says otherwise).
// Asked only of a folder that shows as root's, where the disk is in doubt.
bool diskKeepsOwners(const HeldFolder& parent) {
  const QByteArray name = ".Quillmate owner test " + base::randomLetters(8);
  if (::mkdirat(parent.fd(), name.constData(), 0700) != 0) return true;
  struct stat st {};
  const HeldFolder made(openLookedAt(parent.fd(), name, O_RDONLY | O_DIRECTORY, &st), QString());
  if (made.fd() < 0) return true;
  if (stillAt(parent.fd(), name, st)) (void)::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR);
  return st.st_uid == ::geteuid();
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

// The folder `name` of `parent`, made when missing (for the user alone) once `beforeMaking` has run,
// which may ask first (WorkFolderRefusal); refused when it is another user's, not a folder, or a link
// that is not followed (followOwnLink). `above`: "NVK Software", the folder above the work folder.
HeldFolder enter(const HeldFolder& parent, const QString& name, bool above, const Before& before,
                 const std::function<void()>& beforeMaking) {
  const QString path = QDir(parent.path()).filePath(name);
  const QByteArray entry = QFile::encodeName(name);
  bool made = false;
  int makeError = 0;
  if (struct stat there{};
      ::fstatat(parent.fd(), entry.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
    beforeMaking();
    made = ::mkdirat(parent.fd(), entry.constData(), 0700) == 0;
    makeError = made ? 0 : errno;
  }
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
    return followOwnLink(parent, name, st, above, before);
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

// Whether the folder held stands empty: nothing at all in it (as the folder a disk is mounted on
// stands without the disk).
bool standsEmpty(const HeldFolder& folder) {
  return QDir(QFile::decodeName(itself(folder)))
      .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Asks before a new work folder is made at `work`, where `name` is missing from `in`, once a work
// folder was used before (unless the user let this start make one).
void askBeforeMaking(const Before& before, const HeldFolder& in, const QString& name, const QString& work) {
  if (!before.asksBeforeNew() || before.newAllowed) return;
  const QString lead =
      name == u"NVK Software"
          ? QStringLiteral(
                "Your documents folder %1 holds no folder \"NVK Software\", where Quillmate keeps "
                "its work folder.")
          : QStringLiteral("The folder %1 holds no folder \"Quillmate\", Quillmate's work folder.");
  throw newWorkFolderQuestion(lead.arg(placeOf(in.path(), realPathOf(in))), work, before, {},
                              lettingThisStartMakeOne(before.documents));
}

// What the question for the work folder found at `place` says it is, where it is not known for the one
// used last (`used`), from its id file `idFile`: what differs where it stands at the very path of that
// one.
QString foundInsteadWords(const QString& place, const WorkFolderIdFile& idFile,
                          const WorkFolderUsedLast& used, bool samePath) {
  const QString file = QString::fromLatin1(kWorkFolderIdFile);
  if (!idFile.notTaken.isEmpty()) {
    const QString holdsUsedLast = QStringLiteral(
        " It holds the id of the work folder you used last, but Quillmate takes an id only from a file that "
        "is yours alone.");
    return QStringLiteral(
               "Quillmate found at %1 a work folder, but cannot tell whether it is the one you used "
               "last: its file %2, which holds a work folder's id, could not be taken as its id, because "
               "%3.%4")
        .arg(place, file, idFile.notTaken, idFile.reads == used.id ? holdsUsedLast : QString());
  }
  const QString other =
      QStringLiteral("Quillmate found at %1 a work folder other than the one you used last").arg(place) +
      (samePath ? QStringLiteral(", though that one was at this very path") : QString());
  if (!idFile.id) {
    return other + QStringLiteral(
                       " (one without the id Quillmate keeps in each work folder: an earlier version of "
                       "Quillmate made it, or its file %1 was removed).")
                       .arg(file);
  }
  if (!samePath) return other + u'.';
  return other +
         QStringLiteral(
             ": the folder there now carries an id of its own, written into its file %1 %2. Quillmate "
             "writes it when a start makes a new work folder (as one does, once you answer Yes, in the "
             "folder a disk is mounted on while the disk is not mounted), or first works in one an "
             "earlier version made.")
             .arg(file, timeInWords(idFile.written));
}

// Whether the work folder held at `work` (where `real` is), with the id file `idFile` found in it, is the
// one used last from this start on; decided before anything of it is changed. One other than the one
// used last is asked about: a folder holding none of Quillmate's files as a new work folder, for
// this start only, unless the user let this start make one; any other as the work folder to use
// from now on. Where none was used last from this documents folder, the first start after the update
// asks about a folder holding none of Quillmate's files as a new one, which is used from then on.
bool judgeWorkFolder(const HeldFolder& work, const WorkFolderIdFile& idFile, const QString& real,
                     const Before& before) {
  const std::optional<QByteArray>& id = idFile.id;
  if (!before.asksBeforeNew() || (before.usedLast && id == before.usedLast->id)) return true;
  struct stat st {};
  if (::fstat(work.fd(), &st) != 0)
    wayFailure(QStringLiteral("%1: %2").arg(shown(work.path()), systemMessage(errno)));
  if (letThisStart().workFolder == keyOf(st)) return true;
  const QString place = placeOf(work.path(), real);
  if (!id && !holdsQuillmatesFiles(work, false)) {
    if (before.newAllowed) return !before.usedLast;
    throw newWorkFolderQuestion(
        QStringLiteral("The folder %1 %2: no work folder of an earlier start is there.")
            .arg(place, standsEmpty(work) ? QStringLiteral("is empty")
                                          : QStringLiteral("holds none of Quillmate's files")),
        work.path(), before, {}, lettingThisStartMakeOne(before.documents));
  }
  // The first start after the update takes what an earlier version left, as that version did.
  if (!before.usedLast) return true;
  const WorkFolderUsedLast& used = *before.usedLast;
  const bool samePath = QDir::cleanPath(used.where) == QDir::cleanPath(real.isEmpty() ? work.path() : real);
  throw WorkFolderRefusal(
      foundInsteadWords(place, idFile, used, samePath) +
          QStringLiteral(" Quillmate has used nothing there. ") + usedLastWords(used) + u' ' +
          useFromNowOnQuestion(work.path()),
      [key = keyOf(st)] {
        letThisStart().workFolder = key;
        return QString();
      },
      WorkFolderRefusal::Default::No);
}

// What `step` of the way gives; a refusal it throws says first what the way did before it.
template <class Step>
auto tellingWhatWasDone(const WorkFolderWay& way, Step&& step) {
  try {
    return step();
  } catch (const WorkFolderRefusal& refusal) {
    QStringList told = way.copiesLeft;
    if (!way.closed.isEmpty()) told.prepend(closedAboveWorkFolder(way.closed));
    if (told.isEmpty()) throw;
    throw WorkFolderRefusal(
        told.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + QString::fromUtf8(refusal.what()),
        refusal.offer, refusal.defaultAnswer);
  }
}

}  // namespace

void forgetWhatTheUserLetTheStartDo() { letThisStart() = {}; }

QString closedAboveWorkFolder(const QStringList& closed) {
  return QStringLiteral(
             "Other users of this computer could change %1, which holds Quillmate's work folder. Quillmate "
             "has made %2 private: only your user account can open %2 now.")
      .arg(closed.join(QStringLiteral(" and ")),
           closed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

WorkFolderWay reachWorkFolder(const QString& documentsFolder) {
  WorkFolderWay way;
  // Before anything is made: where the work folder used last cannot be told, nothing is made or used.
  const KeptWorkFolders kept = keptWorkFolders(documentsFolder);
  if (kept.unreadable) throw WorkFolderRefusal(*kept.unreadable);
  // The desktop names the documents folder, which may be a link to a folder elsewhere; it is made
  // when missing, as the desktop would.
  struct stat given {};
  const bool documentsThere = ::lstat(QFile::encodeName(documentsFolder).constData(), &given) == 0;
  if (!documentsThere) (void)base::makeOwnerOnlyPath(documentsFolder);
  way.documents =
      HeldFolder(::open(QFile::encodeName(documentsFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC),
                 documentsFolder);
  if (way.documents.fd() < 0) {
    wayFailure(QStringLiteral("Your documents folder %1 could not be opened: %2.")
                   .arg(shown(documentsFolder), systemMessage(errno)));
  }
  Before before;
  before.usedLast = kept.usedLast;
  if (struct stat st{}; ::fstat(way.documents.fd(), &st) == 0) before.documents = keyOf(st);
  if (!documentsThere) letThisStart().documentsMade = before.documents;
  // The first start after the update from a version that kept no work folder used last, where the
  // clerk had used Quillmate before, asks as a later start would; not in a documents folder this start
  // made (a scripted session's, given on purpose), nor once one is kept for any documents folder.
  if (!kept.usedLast && !kept.anyKept && letThisStart().documentsMade != before.documents) {
    if (kept.earlierVersionUsed) {
      before.firstSinceUpdate = QStringLiteral(
          "your program settings show that an earlier version of Quillmate was used under your user account");
    } else if (S_ISLNK(given.st_mode) && standsEmpty(way.documents)) {
      before.firstSinceUpdate =
          QStringLiteral("your documents folder is a link, and the folder it leads to stands empty");
    }
  }
  before.newAllowed = letThisStart().newUnder == before.documents;
  const QString work = QDir(documentsFolder).filePath(QStringLiteral("NVK Software/Quillmate"));
  const auto clearCopiesLeft = [&way](const HeldFolder& holder, const QString& linkName) {
    CopiesLeft left = copiesLeftCleared(holder, linkName);
    way.copiesLeft << left.told;
    way.theirsAtCopyNames << left.theirs;
    way.theirsAtCopyNamesStanding << left.theirsStanding;
  };
  clearCopiesLeft(way.documents, QStringLiteral("NVK Software"));
  way.maker = tellingWhatWasDone(way, [&] {
    return enter(way.documents, QStringLiteral("NVK Software"), true, before,
                 [&] { askBeforeMaking(before, way.documents, QStringLiteral("NVK Software"), work); });
  });
  // Each folder is judged as it was found, before anything of it is changed: taking its access list
  // off first would hide who could change it until now.
  const bool makerWasOpen = othersCouldChange(way.maker);
  // Before anything is made in it, so that nothing made there gets the list.
  takeAclsOff(way.maker, makerWasOpen, way);
  // Before what it holds is judged: what stands there stays what the start finds, whatever it makes,
  // renames or removes there (a copy in place of a link). A folder of the user's on the way, which
  // the start makes his alone as it finds it, whatever it asks about the work folder in it.
  closeToOthers(way.maker, S_IWGRP | S_IWOTH);
  if (makerWasOpen) way.closed << shown(way.maker.path());
  clearCopiesLeft(way.maker, QStringLiteral("Quillmate"));
  way.workFolder = tellingWhatWasDone(way, [&] {
    return enter(way.maker, QStringLiteral("Quillmate"), false, before,
                 [&] { askBeforeMaking(before, way.maker, QStringLiteral("Quillmate"), work); });
  });
  way.workFolderWasOpen = othersCouldChange(way.workFolder);
  const WorkFolderIdFile idFile = workFolderIdFileIn(way.workFolder.fd());
  way.id = idFile.id;
  way.real = realPathOf(way.workFolder);
  way.usedFromNowOn =
      tellingWhatWasDone(way, [&] { return judgeWorkFolder(way.workFolder, idFile, way.real, before); });
  way.chosen = way.usedFromNowOn && before.usedLast && way.id != before.usedLast->id;
  takeAclsOff(way.workFolder, way.workFolderWasOpen, way);
  closeToOthers(way.workFolder, S_IRWXG | S_IRWXO);
  if (way.workFolderWasOpen) way.closed << shown(way.workFolder.path());
  forgetWhatTheUserLetTheStartDo();
  return way;
}

QString closingCure(const QString& folder) {
  struct stat st {};
  (void)::stat(QFile::encodeName(folder).constData(), &st);
  return closingWords(folder, st);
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
