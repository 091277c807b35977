#pragma once
// The Florida UCT-6 road through the scripted-session tool, taken as an ordinary clerk, with what the
// work-folder tests read back (every field of the return, its gross wages) and plant (another user's
// files and folders), and the fixtures of the work folder's roads and of the start's tables.

#include "platform/pdfkit/pdfkit.h"
#include "session_run.h"
#include "shell/hot_journal.h"
#include "support/qt_print.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <utility>

namespace sessiontest {

// The Florida UCT-6 of the first quarter of 2025 on the sample company, View Form at the end.
inline QStringList uct6Road(const QStringList& first = {}) {
  QStringList script = first;
  script << QStringLiteral("report Florida - UCT-6") << QStringLiteral("year 2025")
         << QStringLiteral("quarter 1") << QStringLiteral("get-payroll-data") << QStringLiteral("press OK")
         << QStringLiteral("answer OK The program has gathered all the data.") << QStringLiteral("view-form");
  return script;
}

// The road of a start that could not make the work folder safe: what it says answered, then Get
// Payroll Data of the UCT-6, refused for it.
inline QStringList unsafeStartRoad(const QString& startSays) {
  return {QStringLiteral("answer OK ") + startSays,
          QStringLiteral("report Florida - UCT-6"),
          QStringLiteral("year 2025"),
          QStringLiteral("quarter 1"),
          QStringLiteral("get-payroll-data"),
          QStringLiteral("answer OK When Quillmate started, it could not make its work folder safe")};
}

// Every field of a return as the tool left it, by title.
inline QMap<QString, QString> fieldsOf(const QString& pdfFile) {
  platform::pdfkit::PdfKit pdf;
  QMap<QString, QString> fields;
  if (!pdf.LoadFromFile(pdfFile)) return fields;
  for (int i = 1; i <= pdf.FormFieldCount(); ++i)
    fields.insert(pdf.GetFormFieldTitle(i), pdf.GetFormFieldValue(i));
  return fields;
}

// A box of the return's first page, by the title the built return gives it: the form's title and
// the page ("PName-1").
inline QString onFirstPage(const QMap<QString, QString>& fields, const QString& title) {
  return fields.value(title + QStringLiteral("-1"));
}

// The gross wages of line 2 of a UCT-6, its eleven boxes read in order: "50814708" for 508,147.08.
inline QString grossWages(const QMap<QString, QString>& uct6) {
  QString digits;
  for (int box = 1; box <= 11; ++box) digits += onFirstPage(uct6, QStringLiteral("2-%1").arg(box));
  return digits;
}

// The user whose files the clerk finds in the work folder.
inline constexpr uid_t kOtherUser = 4242;

// The file belongs to another user (when the tests may give it away, as root), or else any user may
// change it: either way it is not the user's alone.
inline void notTheUsers(const QString& path) {
  if (clerkIsAnotherUser()) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0) << path.toStdString();
  } else {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  }
}

class WorkFolderRoad : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    asClerk = true;
  }

  QString work() const { return documents() + QStringLiteral("/NVK Software/Quillmate"); }
  QString program(const char* name) const {
    return QDir(test::programDir()).filePath(QString::fromLatin1(name));
  }

  // The UCT-6 as the road gives it in a documents folder nobody touched.
  QMap<QString, QString> untouchedUct6() {
    const QString untouched = root.filePath(QStringLiteral("untouched"));
    const ToolRun r = run(uct6Road(), {}, untouched);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QMap<QString, QString> fields =
        fieldsOf(untouched + QStringLiteral("/NVK Software/Quillmate/FilledInUCT6.pdf"));
    EXPECT_FALSE(grossWages(fields).isEmpty()) << "the sample company pays wages in Florida";
    return fields;
  }

  // A journal that turns the program's BWK.mdb into one whose gatherings multiply wages by ten.
  QByteArray tenfoldJournal() {
    return test::hotJournalRestoring(
        test::databaseWithTenfoldWages(program("BWK.mdb"), root.filePath(QStringLiteral("tenfold.mdb"))));
  }
};

// The start's tables: each case in a documents folder of its own, some on a file system mounted for
// the case (unmounted when the test ends).
class WorkFolderStart : public WorkFolderRoad {
 protected:
  void TearDown() override {
    for (const QString& mounted : mounts_) {
      if (::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH) != 0)
        ADD_FAILURE() << "could not unmount " << mounted.toStdString();
    }
    for (const QString& device : loops_) {
      if (QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), device}) != 0)
        ADD_FAILURE() << "could not detach " << device.toStdString();
    }
  }

  // A documents folder of the case's own.
  static QString work(const QString& docs) { return docs + QStringLiteral("/NVK Software/Quillmate"); }

  // The clerk's folders, open to every user, and in them what the other user leaves.
  void plantTheirs(const QString& docs) {
    ASSERT_TRUE(QDir().mkpath(work(docs)));
    for (const QString& folder : QStringList{docs, docs + QStringLiteral("/NVK Software"), work(docs)})
      ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kClerk, kClerksGroup), 0);
    for (const QString& folder : QStringList{docs + QStringLiteral("/NVK Software"), work(docs)})
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QByteArray tenfold =
        test::databaseWithTenfoldWages(program("BWK.mdb"), root.filePath(QStringLiteral("tenfold.mdb")));
    const std::pair<const char*, QByteArray> theirs[] = {
        {"BWK.mdb", tenfold},
        {"BWK.mdb-journal", test::hotJournalRestoring(tenfold)},
        {"BWK.Ini", "[Options]\r\npname=Planted Preparer\r\npfirm=Planted Firm\r\n"},
    };
    for (const auto& [name, bytes] : theirs) {
      const QString path = work(docs) + u'/' + QString::fromLatin1(name);
      test::writeFile(path, bytes);
      ASSERT_NO_FATAL_FAILURE(notTheUsers(path));
    }
  }

  // A folder of the other user's at `path` that the clerk cannot empty: it holds a file of theirs.
  static void theirFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
    test::writeFile(path + QStringLiteral("/theirs.txt"), "theirs");
    for (const QString& entry : {QString(path + QStringLiteral("/theirs.txt")), path})
      ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
  }

 public:
  // Mounts a file system on `docs` for the case; false where none can be.
  bool mount(const QStringList& command, const QString& docs) {
    QDir().mkpath(docs);
    if (QProcess::execute(command.first(), command.mid(1)) != 0) return false;
    mounts_ << docs;
    return true;
  }

  // Unmounts what mount() mounted on `docs` before the test ends: a disk taken out.
  void unmount(const QString& docs) {
    ASSERT_TRUE(mounts_.removeOne(docs)) << docs.toStdString();
    ASSERT_EQ(::umount2(QFile::encodeName(docs).constData(), 0), 0) << docs.toStdString();
  }

  // Mounts on `docs` a view of a folder beside it through which every entry shows as `owner`'s and
  // `group`'s with the rights `mode`, whatever is done to it: a disk that keeps no owners or rights
  // (one formatted for Windows), as it is mounted.
  bool mountWithoutRights(const QString& docs, uid_t owner, gid_t group, const QString& mode) {
    const QString backing = docs + QStringLiteral("-backing");
    QDir().mkpath(backing);
    return mount({QStringLiteral("bindfs"), QStringLiteral("-u"), QString::number(owner),
                  QStringLiteral("-g"), QString::number(group), QStringLiteral("-p"), mode,
                  QStringLiteral("--chmod-ignore"), QStringLiteral("--chown-ignore"), QStringLiteral("-o"),
                  QStringLiteral("allow_other"), backing, docs},
                 docs);
  }

  // A disk image of `megabytes` (a sparse file) at `image`, formatted by `mkfs` (its program and
  // options, the image added).
  static bool makeDiskImage(const QString& image, const QStringList& mkfs, int megabytes) {
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) return false;
    file.close();
    return QProcess::execute(mkfs.first(), mkfs.mid(1) << image) == 0;
  }

  // A loop device over the image, detached when the test ends: its path ("/dev/loop3"); empty
  // where none can be attached.
  QString attachLoop(const QString& image) {
    QProcess losetup;
    losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image});
    if (!losetup.waitForFinished() || losetup.exitCode() != 0) return QString();
    const QString device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
    if (!device.isEmpty()) loops_ << device;
    return device;
  }

 private:
  QStringList mounts_;
  QStringList loops_;
};

}  // namespace sessiontest
