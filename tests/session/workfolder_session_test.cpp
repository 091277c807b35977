// The work folder at the start, taken the whole road a user takes through the scripted-session tool,
// as an ordinary clerk: what another user left in a work folder they could reach (a database and a
// journal that rewrite a saved query, a settings file with a paid preparer and a viewer program of
// theirs), what the start cannot remove or cannot do (another user's folders, a lock that is no
// plain file, a full disk, a disk that keeps no rights), the user's own journal left by a crash, and
// a gathering of a large company killed inside its import. Each return is read back against the
// same road taken in a work folder that nobody touched; where the start could not make the folder
// safe, no return is made at all.

#include "platform/pdfkit/pdfkit.h"
#include "samplecompany/generator.h"
#include "workfolder_road.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <functional>
#include <optional>
#include <utility>

namespace {

using sessiontest::fieldsOf;
using sessiontest::grossWages;
using sessiontest::kOtherUser;
using sessiontest::notTheUsers;
using sessiontest::onFirstPage;
using sessiontest::ToolRun;
using sessiontest::uct6Road;
using sessiontest::WorkFolderRoad;
using sessiontest::WorkFolderStart;

// A work folder open to every user before the start, holding another user's hot journal and
// settings file (a paid preparer, and a viewer program of theirs): the return has the gathered
// figures, nothing of theirs is printed or started, and the start says what it did, once.
TEST_F(WorkFolderRoad, AnOpenWorkFolderGivesNothingOfAnotherUsersToTheFloridaReturn) {
  const QMap<QString, QString> expected = untouchedUct6();

  ASSERT_TRUE(QDir().mkpath(work()));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(documents()));
  for (const QString& folder : {QString(documents() + QStringLiteral("/NVK Software")), work()})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
  const QString theirViewer = root.filePath(QStringLiteral("theirs/viewer"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(theirViewer).path()));
  test::writeFile(theirViewer, "#!/bin/sh\nexit 0\n");
  ASSERT_EQ(::chmod(QFile::encodeName(theirViewer).constData(), 0755), 0);
  ASSERT_NO_FATAL_FAILURE(notTheUsers(theirViewer));
  const QString journal = work() + QStringLiteral("/BWK.mdb-journal");
  test::writeFile(journal, tenfoldJournal());
  ASSERT_NO_FATAL_FAILURE(notTheUsers(journal));
  const QString settings = work() + QStringLiteral("/BWK.Ini");
  test::writeFile(settings, "[Options]\r\npname=Planted Preparer\r\npfirm=Planted Firm\r\nacroread=" +
                                QFile::encodeName(theirViewer) + "\r\n");
  ASSERT_NO_FATAL_FAILURE(notTheUsers(settings));

  const ToolRun r = run(uct6Road({QStringLiteral("answer OK Quillmate takes nothing from it")}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_EQ(r.out.count(QStringLiteral("Quillmate takes nothing from it")), 1) << r.out.toStdString();
  EXPECT_TRUE(
      r.out.contains(QStringLiteral("none of its settings were taken: the paid preparer (Options), "
                                    "the PDF viewer (Options)")))
      << r.out.toStdString();
  const QMap<QString, QString> filed = fieldsOf(workFile("FilledInUCT6.pdf"));
  EXPECT_EQ(grossWages(filed), grossWages(expected)) << "the gathered wages, not ten times them";
  EXPECT_EQ(filed, expected) << "every box as in a folder nobody touched";
  EXPECT_TRUE(onFirstPage(filed, QStringLiteral("PName")).isEmpty());
  EXPECT_FALSE(r.out.contains(u"Planted"));
  EXPECT_TRUE(r.out.contains(QStringLiteral("viewer: /usr/bin/qmsession-viewer"))) << r.out.toStdString();
  EXPECT_FALSE(r.out.contains(theirViewer)) << "their program is never started";
  EXPECT_TRUE(QFile::exists(work() + QStringLiteral("/BWK (not yours alone).Ini")));
}

// The user's own hot journal, left by a crash, in a work folder nobody else could reach: the same
// true figures, and nothing said.
TEST_F(WorkFolderRoad, TheUsersOwnHotJournalIsNotPlayedBackOntoTheFreshDatabase) {
  const QMap<QString, QString> expected = untouchedUct6();
  ASSERT_TRUE(QDir().mkpath(work()));
  for (const QString& folder : {QString(documents() + QStringLiteral("/NVK Software")), work()})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
  const QString journal = work() + QStringLiteral("/BWK.mdb-journal");
  test::writeFile(journal, tenfoldJournal());
  ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), 0600), 0);
  ASSERT_NO_FATAL_FAILURE(giveToClerk(documents()));

  const ToolRun r = run(uct6Road());  // a message the script does not answer fails the road
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_EQ(fieldsOf(workFile("FilledInUCT6.pdf")), expected);
}

// A gathering of a company of 2,000 employees ended with SIGKILL inside its import leaves the
// working database's journal behind; the next start is an ordinary one, and so is its gathering.
TEST_F(WorkFolderRoad, AGatheringKilledInsideItsImportLeavesNothingForTheNextStart) {
  const QString company = root.filePath(QStringLiteral("large.xml"));
  samplecompany::makeLargeCompany(2000, 2025).save(company);
  const QStringList road = {QStringLiteral("report Federal 941"),
                            QStringLiteral("year 2025"),
                            QStringLiteral("quarter 1"),
                            QStringLiteral("get-payroll-data"),
                            QStringLiteral("press OK"),
                            QStringLiteral("answer No Do you need a 941 Schedule B?"),
                            QStringLiteral("answer OK The program has gathered all the data."),
                            QStringLiteral("view-form"),
                            QStringLiteral("answer Yes Make the form?")};
  const QStringList onLarge = {QStringLiteral("--company"), company};
  const QString journal = work() + QStringLiteral("/BWK.mdb-journal");

  // The road started as a process of its own, killed in the middle of a transaction of the import:
  // once the payroll file is written, the first time the journal is there.
  const QString scriptFile = root.filePath(QStringLiteral("killed.txt"));
  test::writeFile(scriptFile, road.join(u'\n').toUtf8());
  QProcess tool;
  start(tool, onLarge + QStringList{QStringLiteral("--documents"), documents(), scriptFile});
  ASSERT_TRUE(tool.waitForStarted());
  bool killed = false;
  const QDeadlineTimer deadline(600'000);
  while (tool.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    if (QFileInfo::exists(work() + QStringLiteral("/payroll.txt")) && QFileInfo(journal).size() > 0) {
      ::kill(pid_t(tool.processId()), SIGKILL);
      killed = true;
      break;
    }
    QThread::msleep(2);
    tool.waitForFinished(0);
  }
  tool.waitForFinished(60'000);
  ASSERT_TRUE(killed) << "no transaction of the import was caught; the tool said:\n"
                      << tool.readAllStandardOutput().toStdString()
                      << tool.readAllStandardError().toStdString();
  ASSERT_TRUE(QFileInfo::exists(journal)) << "the killed gathering left its journal";

  const ToolRun again = run(road, onLarge);
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString() << again.out.toStdString();
  EXPECT_FALSE(QFileInfo::exists(journal));
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(workFile("FilledIn941.pdf")));
  EXPECT_FALSE(pdf.GetFormFieldValueByTitle(QStringLiteral("f1_16(0)")).isEmpty())
      << "line 1: employees paid";
}

// What the start meets in a work folder that other users could reach, and what it cannot do there:
// each case plants another user's database and journal that make every gathering multiply the
// wages by ten, and their settings file with a paid preparer, in a folder open to every user; the
// clerk then takes the road of the Florida UCT-6. Either the start makes the folder safe and the
// return has the true figures, or the start says what it could not do and nothing is gathered in
// that run: no return is made from anything of theirs.
TEST_F(WorkFolderStart, NoReturnIsMadeFromAnythingOfAnotherUsers) {
  if (!sessiontest::clerkIsAnotherUser())
    GTEST_SKIP() << "planting another user's files and running the program as a clerk needs root";
  const QMap<QString, QString> expected = untouchedUct6();

  struct Case {
    const char* name;
    std::function<bool(WorkFolderStart& t, const QString& docs)> before;  // false: cannot be made here
    std::function<void(WorkFolderStart& t, const QString& docs)> plant;
    QString startSays;  // in the start's message
    bool safe;          // the start makes the folder safe and the road makes the return
    std::function<void(const QString& docs)> check;
  };
  const auto none = [](WorkFolderStart&, const QString&) { return true; };
  const auto nothing = [](WorkFolderStart&, const QString&) {};
  const auto noCheck = [](const QString&) {};
  const Case cases[] = {
      {"another user's folder the clerk cannot empty, at the name of a filled return", none,
       [](WorkFolderStart&, const QString& docs) {
         theirFolder(work(docs) + QStringLiteral("/FilledInZZ.pdf"));
       },
       QStringLiteral("It was set aside as \"FilledInZZ (not yours alone).pdf\" in the same folder"), true,
       [](const QString& docs) {
         EXPECT_TRUE(
             QFileInfo(work(docs) + QStringLiteral("/FilledInZZ (not yours alone).pdf/theirs.txt")).isFile());
       }},
      {"another user's folder the clerk cannot empty, at the payroll file's name", none,
       [](WorkFolderStart&, const QString& docs) {
         theirFolder(work(docs) + QStringLiteral("/payroll.txt"));
       },
       QStringLiteral("It was set aside as \"payroll (not yours alone).txt\" in the same folder"), true,
       noCheck},
      {"the lock failing on a full disk",
       [](WorkFolderStart& t, const QString& docs) {
         return t.mount(
             {QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
              QStringLiteral("size=4m,mode=0755,uid=%1,gid=%2")
                  .arg(sessiontest::kClerk)
                  .arg(sessiontest::kClerksGroup),
              QStringLiteral("tmpfs"), docs},
             docs);
       },
       [](WorkFolderStart&, const QString& docs) {
         // Whatever room is left is taken, so the lock's first line cannot be written.
         QFile filler(docs + QStringLiteral("/filler"));
         ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
         const QByteArray block(4096, 'x');
         while (filler.write(block) == block.size() && filler.flush()) {
         }
         filler.close();
       },
       QStringLiteral("Quillmate.lock: No space left on device. The disk that holds it is full."), false,
       noCheck},
      {"a FIFO at the lock's name", none,
       [](WorkFolderStart&, const QString& docs) {
         const QString lock = work(docs) + QStringLiteral("/Quillmate.lock");
         ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
         ASSERT_NO_FATAL_FAILURE(notTheUsers(lock));
       },
       QStringLiteral("Quillmate takes nothing from it"), true, noCheck},
      {"another user's folder at the lock's name", none,
       [](WorkFolderStart&, const QString& docs) {
         theirFolder(work(docs) + QStringLiteral("/Quillmate.lock"));
       },
       QStringLiteral("It was set aside as \"Quillmate (not yours alone).lock\" in the same folder"), true,
       noCheck},
      {"the set-aside name taken by the clerk's own earlier settings", none,
       [](WorkFolderStart&, const QString& docs) {
         const QString earlier = work(docs) + QStringLiteral("/BWK (not yours alone).Ini");
         test::writeFile(earlier, "[Options]\r\npname=The Clerk's Own\r\n");
         ASSERT_EQ(
             ::chown(QFile::encodeName(earlier).constData(), sessiontest::kClerk, sessiontest::kClerksGroup),
             0);
         ASSERT_EQ(::chmod(QFile::encodeName(earlier).constData(), 0600), 0);
       },
       QStringLiteral(
           "It was set aside as \"BWK (not yours alone) 2.Ini\" in the same folder, and none of its "
           "settings were taken: the paid preparer (Options)."),
       true,
       [](const QString& docs) {
         EXPECT_EQ(test::readFile(work(docs) + QStringLiteral("/BWK (not yours alone).Ini")),
                   QByteArray("[Options]\r\npname=The Clerk's Own\r\n"));
         EXPECT_TRUE(
             test::readFile(work(docs) + QStringLiteral("/BWK (not yours alone) 2.Ini")).contains("Planted"));
       }},
      {"the set-aside name taken by another user's folder", none,
       [](WorkFolderStart&, const QString& docs) {
         theirFolder(work(docs) + QStringLiteral("/BWK (not yours alone).Ini"));
       },
       QStringLiteral("It was set aside as \"BWK (not yours alone) 2.Ini\""), true,
       [](const QString& docs) {
         EXPECT_TRUE(
             QFileInfo(work(docs) + QStringLiteral("/BWK (not yours alone).Ini/theirs.txt")).isFile());
       }},
      {"the clerk's own settings with an access list that lets the other user write them", none,
       [](WorkFolderStart&, const QString& docs) {
         const QString settings = work(docs) + QStringLiteral("/BWK.Ini");
         ASSERT_EQ(
             ::chown(QFile::encodeName(settings).constData(), sessiontest::kClerk, sessiontest::kClerksGroup),
             0);
         ASSERT_EQ(::chmod(QFile::encodeName(settings).constData(), 0600), 0);
         ASSERT_EQ(
             QProcess::execute(QStringLiteral("setfacl"),
                               {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(kOtherUser), settings}),
             0);
       },
       QStringLiteral("was not used, because an access control list lets another user change it"), true,
       noCheck},
      {"a disk that keeps no rights: every folder shows 0777 whatever is done to it",
       [](WorkFolderStart& t, const QString& docs) {
         return t.mountWithoutRights(docs, sessiontest::kClerk, sessiontest::kClerksGroup,
                                     QStringLiteral("0777"));
       },
       nothing, QStringLiteral("but it could not make that folder private"), false, noCheck},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = root.filePath(QStringLiteral("case%1").arg(++made));
    if (!c.before(*this, docs)) {
      ADD_FAILURE() << "cannot be set up here (a mount as root)";
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(plantTheirs(docs));
    ASSERT_NO_FATAL_FAILURE(c.plant(*this, docs));
    const QString filed = work(docs) + QStringLiteral("/FilledInUCT6.pdf");
    ToolRun r;
    if (c.safe) {
      r = run(uct6Road({QStringLiteral("answer OK ") + c.startSays}), {}, docs, 300'000);
      EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      const QMap<QString, QString> fields = fieldsOf(filed);
      EXPECT_EQ(grossWages(fields), grossWages(expected)) << "the gathered wages, not ten times them";
      EXPECT_EQ(fields, expected) << "every box as in a folder nobody touched";
    } else {
      r = run(sessiontest::unsafeStartRoad(c.startSays), {}, docs, 300'000);
      EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(QStringLiteral("Quillmate takes nothing from its work folder in this run")))
          << r.out.toStdString();
      EXPECT_FALSE(QFileInfo::exists(filed)) << "no return is made";
      EXPECT_FALSE(QFileInfo::exists(work(docs) + QStringLiteral("/payroll.txt"))) << "nothing is gathered";
    }
    EXPECT_FALSE(r.out.contains(u"Planted")) << r.out.toStdString();
    c.check(docs);
  }
}

}  // namespace
