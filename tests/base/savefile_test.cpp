#include "base/savefile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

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
