#include "base/savefile.h"
#include "support/own_group.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class WholeFile : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  QTemporaryDir dir;
};

TEST_F(WholeFile, ReplacesTheOldContentAndLeavesNothingElse) {
  ASSERT_TRUE(writeRaw(path("BWK.Ini"), "[Options]\nold=1\n"));
  QString error;
  ASSERT_TRUE(base::writeWholeFile(path("BWK.Ini"), QByteArray("[Options]\nnew=2\n"),
                                   base::FileMode::Ordinary, &error))
      << error.toStdString();
  EXPECT_EQ(contentOf(path("BWK.Ini")), QByteArray("[Options]\nnew=2\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("BWK.Ini")});
}

// A full disk after no byte, after some and after all but the flush: the old file stays whole and
// the reason reaches the caller with the file's name.
TEST_F(WholeFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const QByteArray old("[Options]\nkeep=me\n");
  const QByteArray fresh(100000, 'x');
  for (const qint64 accepted : {qint64(0), qint64(5), qint64(99999)}) {
    ASSERT_TRUE(writeRaw(path("BWK.Ini"), old));
    QString error;
    {
      const base::ScopedWriteFault full(accepted);
      EXPECT_FALSE(base::writeWholeFile(path("BWK.Ini"), fresh, base::FileMode::Ordinary, &error));
    }
    EXPECT_EQ(contentOf(path("BWK.Ini")), old) << accepted;
    EXPECT_TRUE(error.contains(QStringLiteral("BWK.Ini"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("BWK.Ini")}) << accepted;
  }
  // And the next write, with room again, goes through.
  EXPECT_TRUE(base::writeWholeFile(path("BWK.Ini"), fresh));
  EXPECT_EQ(contentOf(path("BWK.Ini")), fresh);
}

// Written in parts: the file takes its name only at commit(); a failure part way (counted over the
// whole file) or a writer dropped before commit() leaves the old file and nothing beside it.
TEST_F(WholeFile, WrittenInPartsItIsStillWholeOrNothing) {
  const QByteArray old("[Options]\nkeep=me\n");
  for (const int ending : {0, 1, 2}) {  // committed, a full disk in the second part, dropped
    ASSERT_TRUE(writeRaw(path("QMPayroll.txt"), old));
    QString error;
    bool ok = true;
    {
      base::WholeFileWriter file;
      const base::ScopedWriteFault fullDisk(ending == 1 ? 15 : 1 << 30);
      ok = file.open(path("QMPayroll.txt"), base::FileMode::OwnerOnly, &error) &&
           file.append(QByteArray(10, 'a'), &error) && file.append(QByteArray(10, 'b'), &error);
      if (ok && ending == 0) ok = file.commit(base::Sync::ToDisk, &error);
      EXPECT_EQ(file.isOpen(), ok && ending == 2);
    }
    EXPECT_EQ(ok, ending != 1) << ending;
    EXPECT_EQ(contentOf(path("QMPayroll.txt")), ending == 0 ? QByteArray(10, 'a') + QByteArray(10, 'b') : old)
        << ending;
    EXPECT_EQ(entries(), QStringList{QStringLiteral("QMPayroll.txt")}) << ending;
    if (ending == 1) {
      EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(path("QMPayroll.txt")))) << error.toStdString();
    }
  }
}

TEST_F(WholeFile, OwnerOnlyWhateverTheUmask) {
  const mode_t before = ::umask(0);
  const bool owner =
      base::writeWholeFile(path("wages.csv"), QByteArray("123-45-6789"), base::FileMode::OwnerOnly);
  const bool ordinary = base::writeWholeFile(path("form.pdf"), QByteArray("%PDF"), base::FileMode::Ordinary);
  ::umask(022);
  const bool masked = base::writeWholeFile(path("masked.pdf"), QByteArray("%PDF"), base::FileMode::Ordinary);
  ::umask(before);
  ASSERT_TRUE(owner && ordinary && masked);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("wages.csv")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(QFile::encodeName(path("form.pdf")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  ASSERT_EQ(::stat(QFile::encodeName(path("masked.pdf")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(WholeFile, ALinkIsReplacedNotFollowed) {
  ASSERT_TRUE(writeRaw(path("BWK.Ini"), "[Options]\n"));
  ASSERT_TRUE(QFile::link(path("BWK.Ini"), path("wages.csv")));
  ASSERT_TRUE(base::writeWholeFile(path("wages.csv"), QByteArray("a,b\n"), base::FileMode::OwnerOnly));
  EXPECT_EQ(contentOf(path("BWK.Ini")), QByteArray("[Options]\n"));
  EXPECT_FALSE(QFileInfo(path("wages.csv")).isSymLink());
  EXPECT_EQ(contentOf(path("wages.csv")), QByteArray("a,b\n"));
}

TEST_F(WholeFile, AFolderThatIsNotThereIsAFailure) {
  QString error;
  EXPECT_FALSE(
      base::writeWholeFile(path("missing/out.txt"), QByteArray("x"), base::FileMode::Ordinary, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("No such file or directory"))) << error.toStdString();
  EXPECT_FALSE(base::writeWholeFile(QString(), QByteArray("x")));
}

}  // namespace

// The work folder once checked: a folder swapped in under its path (someone who can write to the
// folder above moved it away and put their own there) is refused and gets nothing, the moved
// folder gets nothing either, and a folder that is not pinned is written as before.
TEST_F(WholeFile, APinnedFolderSwappedForAnotherIsRefused) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work));
  ASSERT_TRUE(base::pinFolder(work));
  const QString file = work + QStringLiteral("/FilledInUCT6.pdf");
  ASSERT_TRUE(base::writeWholeFile(file, QByteArray("while it is the checked folder")));

  ASSERT_TRUE(QDir().rename(work, path("moved")));
  ASSERT_TRUE(QDir().mkpath(work));
  QString error;
  EXPECT_FALSE(base::writeWholeFile(file, QByteArray("SSNs"), base::FileMode::OwnerOnly, &error));
  EXPECT_EQ(error, QDir::toNativeSeparators(file) +
                       QStringLiteral(": the folder was replaced by another since Quillmate checked it; "
                                      "nothing was written. Start Quillmate again."));
  EXPECT_TRUE(QDir(work).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(QDir(path("moved")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("FilledInUCT6.pdf")});
  EXPECT_EQ(contentOf(path("moved") + QStringLiteral("/FilledInUCT6.pdf")),
            QByteArray("while it is the checked folder"));

  base::unpinFolder();
  EXPECT_TRUE(base::writeWholeFile(file, QByteArray("let go")));
  EXPECT_EQ(contentOf(file), QByteArray("let go"));
}

namespace {

// The uid of a user other than the one running the tests, when the tests may give a file away
// (as root); nothing otherwise.
std::optional<uid_t> anotherUser() {
  if (::geteuid() != 0) return std::nullopt;
  return uid_t(65534);  // "nobody"
}

// Gives the user `uid` (or, with `group`, the group of that number) the rights `rights` (4 read, 2
// write) to `file` through its access list, as "setfacl -m u:<uid>:rw" does, with the mask `mask`:
// the list as the system keeps it, a version and 8 bytes an entry. A file made under a folder's
// default access list gets its named entries so, with the mask of the mode it is made with (none for
// a file made 0600).
bool grantThroughAccessList(const QString& file, uid_t uid, std::uint16_t rights = 6, std::uint16_t mask = 6,
                            bool group = false) {
  struct Entry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
  };
  constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  // The system takes the entries in the order of their kinds: owner, users, owning group, groups.
  const Entry named = {std::uint16_t(group ? 0x08 : 0x02), rights, std::uint32_t(uid)};
  const Entry owningGroup = {0x04, 0, kNoId};
  const Entry entries[] = {{0x01, 6, kNoId},
                           group ? owningGroup : named,
                           group ? named : owningGroup,
                           {0x10, mask, kNoId},
                           {0x20, 0, kNoId}};
  QByteArray list;
  const std::uint32_t version = 2;
  list.append(reinterpret_cast<const char*>(&version), sizeof version);
  list.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return ::setxattr(QFile::encodeName(file).constData(), "system.posix_acl_access", list.constData(),
                    size_t(list.size()), 0) == 0;
}

}  // namespace

// What another user could have left in, or can still change in, the work folder is not read from it:
// their file, a file others may write (all users, a group with another user in it, an access list
// entry as its mask leaves it), a link, a FIFO. The user's own file is, whoever may read it, and so
// is one its own group may write when no other user is in that group, or whose access list names
// another user with no right left by its mask; one not there is left to the reader to tell of.
TEST_F(WholeFile, OnlyTheUsersOwnFilesAreReadFromThePinnedFolder) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work));
  ASSERT_TRUE(base::pinFolder(work));
  const auto at = [&work](const char* name) -> QString { return work + u'/' + QString::fromLatin1(name); };
  const auto mode = [](const QString& file, mode_t m) {
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), m), 0);
  };
  ASSERT_TRUE(writeRaw(at("own.txt"), "mine"));
  mode(at("own.txt"), 0600);
  ASSERT_TRUE(writeRaw(at("readable.txt"), "mine too"));
  mode(at("readable.txt"), 0644);
  ASSERT_TRUE(writeRaw(at("open.txt"), "anyone's"));
  mode(at("open.txt"), 0666);
  ASSERT_EQ(
      ::symlink(QFile::encodeName(at("own.txt")).constData(), QFile::encodeName(at("link.txt")).constData()),
      0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.txt")).constData(), 0600), 0);
  struct Listed {
    const char* name;
    std::uint16_t rights;
    std::uint16_t mask;
    bool group;
  };
  // "nobody", and its group "nogroup", which other users of the system have as their own too.
  for (const Listed& l :
       {Listed{"listed.txt", 6, 6, false}, Listed{"listed-masked.txt", 6, 0, false},
        Listed{"listed-to-read.txt", 4, 4, false}, Listed{"listed-group.txt", 6, 6, true}}) {
    ASSERT_TRUE(writeRaw(at(l.name), "mine, but listed for another"));
    mode(at(l.name), 0600);
    ASSERT_TRUE(grantThroughAccessList(at(l.name), 65534, l.rights, l.mask, l.group)) << l.name;
  }
  ASSERT_TRUE(QDir().mkpath(at("folder.txt")));

  struct Case {
    const char* name;
    const char* refusedBecause;  // nullptr: read
  };
  std::vector<Case> cases = {{"own.txt", nullptr},
                             {"readable.txt", nullptr},
                             {"missing.txt", nullptr},
                             {"open.txt", "other users can change it"},
                             {"listed.txt", "an access control list lets another user change it"},
                             {"listed-group.txt", "an access control list lets another user change it"},
                             {"listed-masked.txt", nullptr},
                             {"listed-to-read.txt", nullptr},
                             {"link.txt", "it is a link to another file"},
                             {"folder.txt", "it is a folder"},
                             {"fifo.txt", "it is not a plain file"}};
  if (const std::optional<uid_t> other = anotherUser()) {
    ASSERT_TRUE(writeRaw(at("theirs.txt"), "theirs"));
    mode(at("theirs.txt"), 0600);
    ASSERT_EQ(::chown(QFile::encodeName(at("theirs.txt")).constData(), *other, gid_t(-1)), 0);
    cases.push_back({"theirs.txt", "it belongs to another user"});
    // A group with another user in it, and one of the user's own.
    const std::optional<gid_t> own = test::groupOfNoOtherUser();
    ASSERT_TRUE(own);
    for (const auto& [name, gid] : {std::pair{"group.txt", gid_t(65534)}, std::pair{"own-group.txt", *own}}) {
      ASSERT_TRUE(writeRaw(at(name), "its group's too"));
      ASSERT_EQ(::chown(QFile::encodeName(at(name)).constData(), uid_t(-1), gid), 0);
      mode(at(name), 0664);
    }
    cases.push_back({"group.txt", "the users of its group can change it"});
    cases.push_back({"own-group.txt", nullptr});
  }
  for (const Case& c : cases) {
    QString error;
    const std::optional<QString> readable = base::readablePath(at(c.name), &error);
    if (!c.refusedBecause) {
      ASSERT_TRUE(readable) << c.name << ": " << error.toStdString();
      EXPECT_TRUE(readable->startsWith(u"/proc/self/fd/")) << c.name;
      continue;
    }
    EXPECT_FALSE(readable) << c.name;
    EXPECT_EQ(error,
              QDir::toNativeSeparators(at(c.name)) + QStringLiteral(" was not read, because ") +
                  QString::fromLatin1(c.refusedBecause) +
                  QStringLiteral(": Quillmate reads only the files of its work folder that are yours "
                                 "alone. Delete it (Quillmate makes its own files again) and try again."));
  }
  base::unpinFolder();
  EXPECT_TRUE(base::readablePath(at("open.txt"))) << "a folder not pinned is read as before";
}

// Pinned with the work folder's list, a file is read only when this run wrote it or the list keeps
// it from run to run: whatever else was there before is not taken, whatever its name.
TEST_F(WholeFile, OnlyFilesOfThisRunOrKeptFromRunToRunAreRead) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work));
  const auto at = [&work](const char* name) -> QString { return work + u'/' + QString::fromLatin1(name); };
  for (const char* name : {"kept.txt", "before.txt", "again.txt"}) {
    ASSERT_TRUE(writeRaw(at(name), "from an earlier run"));
    ASSERT_EQ(::chmod(QFile::encodeName(at(name)).constData(), 0600), 0);
  }
  ASSERT_TRUE(base::pinFolder(work, nullptr, [](const QString& name) { return name == u"kept.txt"; }));
  ASSERT_TRUE(base::writeWholeFile(at("again.txt"), QByteArray("this run's"), base::FileMode::OwnerOnly));

  EXPECT_TRUE(base::readablePath(at("kept.txt")));
  EXPECT_TRUE(base::readablePath(at("again.txt"))) << "written in this run";
  EXPECT_TRUE(base::readablePath(at("missing.txt"))) << "left to the reader to tell of";
  QString error;
  EXPECT_FALSE(base::readablePath(at("before.txt"), &error));
  EXPECT_EQ(error, QDir::toNativeSeparators(at("before.txt")) +
                       QStringLiteral(" was not read: Quillmate reads from its work folder only the files it "
                                      "made there in this run and those it keeps from run to run."));
  base::unpinFolder();
}

// A folder the start could not make safe gives nothing and takes nothing for the rest of the run:
// every read, write, removal and renaming into it is refused with the start's reason, and its files
// stay as they were. Letting go of it (the next run) forgets the refusal.
TEST_F(WholeFile, ARefusedFolderIsNeitherReadNorChanged) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work));
  const QString file = work + QStringLiteral("/BWK.Ini");
  ASSERT_TRUE(writeRaw(file, "theirs"));
  ASSERT_TRUE(base::pinFolder(work));
  base::refuseFolder(work, QStringLiteral("not made safe"));
  const QString refusal = QDir::toNativeSeparators(file) + QStringLiteral(": not made safe");

  QString error;
  EXPECT_FALSE(base::readablePath(file, &error));
  EXPECT_EQ(error, refusal);
  EXPECT_FALSE(base::pathInPinnedFolder(file, &error));
  EXPECT_EQ(error, refusal);
  EXPECT_FALSE(base::writeWholeFile(file, QByteArray("mine"), base::FileMode::OwnerOnly, &error));
  EXPECT_EQ(error, refusal);
  EXPECT_FALSE(base::removeEntry(file, &error));
  EXPECT_EQ(error, refusal);
  EXPECT_FALSE(base::setAsideEntry(
      file, [](int) { return QStringLiteral("aside"); }, &error));
  EXPECT_EQ(error, refusal);
  EXPECT_FALSE(base::entryStatus(file));
  EXPECT_EQ(contentOf(file), QByteArray("theirs"));
  EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"BWK.Ini"});

  base::unpinFolder();
  EXPECT_TRUE(base::writeWholeFile(file, QByteArray("mine")));
}

// An entry is set aside under the first free name: a file or a folder already at a name is never
// replaced, and what was set aside keeps what it held.
TEST_F(WholeFile, SettingAsideNeverReplacesAnything) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/aside 2/inner")));
  ASSERT_TRUE(base::pinFolder(work));
  const auto at = [&work](const QString& name) -> QString { return work + u'/' + name; };
  ASSERT_TRUE(writeRaw(at(QStringLiteral("aside 1")), "set aside before"));
  ASSERT_TRUE(writeRaw(at(QStringLiteral("entry")), "the entry"));
  const auto nameFor = [](int n) { return QStringLiteral("aside %1").arg(n); };

  QString error;
  EXPECT_EQ(base::setAsideEntry(at(QStringLiteral("entry")), nameFor, &error), QStringLiteral("aside 3"))
      << error.toStdString();
  EXPECT_EQ(contentOf(at(QStringLiteral("aside 1"))), QByteArray("set aside before"));
  EXPECT_TRUE(QFileInfo(at(QStringLiteral("aside 2/inner"))).isDir());
  EXPECT_EQ(contentOf(at(QStringLiteral("aside 3"))), QByteArray("the entry"));
  EXPECT_FALSE(base::entryStatus(at(QStringLiteral("entry"))));

  EXPECT_FALSE(base::setAsideEntry(at(QStringLiteral("gone")), nameFor, &error));
  EXPECT_EQ(error, QDir::toNativeSeparators(at(QStringLiteral("gone"))) + QStringLiteral(": ") +
                       QString::fromLocal8Bit(std::strerror(ENOENT)));
  base::unpinFolder();
}

// An entry is removed never opened and never followed: a FIFO (which would hold an opening for ever),
// a link (whose target stays), another user's file; one not there is no failure. A folder is not
// removed, nor anything in it: it is said to be a folder.
TEST_F(WholeFile, AnEntryIsRemovedWithoutBeingOpenedOrFollowed) {
  const QString work = path("work");
  ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/folder/inner")));
  ASSERT_TRUE(base::pinFolder(work));
  const auto at = [&work](const char* name) -> QString { return work + u'/' + QString::fromLatin1(name); };
  ASSERT_TRUE(writeRaw(path("target.txt"), "kept"));
  ASSERT_TRUE(writeRaw(at("folder/inner/file.txt"), "inside"));
  ASSERT_EQ(
      ::symlink(QFile::encodeName(path("target.txt")).constData(), QFile::encodeName(at("link")).constData()),
      0);
  ASSERT_EQ(
      ::symlink(QFile::encodeName(dir.path()).constData(), QFile::encodeName(at("folder/up")).constData()),
      0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(writeRaw(at("plain"), "plain"));
  std::vector<const char*> names = {"fifo", "link", "plain", "missing"};
  if (const std::optional<uid_t> other = anotherUser()) {
    ASSERT_TRUE(writeRaw(at("theirs"), "theirs"));
    ASSERT_EQ(::chown(QFile::encodeName(at("theirs")).constData(), *other, gid_t(-1)), 0);
    names.push_back("theirs");
  }
  for (const char* name : names) {
    QString error;
    EXPECT_TRUE(base::removeEntry(at(name), &error)) << name << ": " << error.toStdString();
    EXPECT_FALSE(base::entryStatus(at(name))) << name << " is still there";
  }
  // A folder is never removed by its name, nor anything in it.
  QString error;
  EXPECT_FALSE(base::removeEntry(at("folder"), &error));
  EXPECT_EQ(error, QStringLiteral("%1: Is a directory").arg(at("folder")));
  EXPECT_EQ(contentOf(at("folder/inner/file.txt")), QByteArray("inside"));
  EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("folder")});
  EXPECT_EQ(contentOf(path("target.txt")), QByteArray("kept")) << "what a link led to stays";
  base::unpinFolder();
}
