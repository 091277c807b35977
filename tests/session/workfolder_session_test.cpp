// The work folder at the start, taken the whole road a user takes through the scripted-session tool:
// what another user left in a work folder they could reach (a journal that rewrites a saved query,
// a settings file with a paid preparer and a viewer program of theirs), the user's own journal left
// by a crash, and a gathering of a large company killed inside its import. Each return is read back
// against the same road taken in a work folder that nobody touched.

#include "platform/pdfkit/pdfkit.h"
#include "samplecompany/generator.h"
#include "session_run.h"
#include "shell/hot_journal.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <optional>

namespace {

using sessiontest::Session;
using sessiontest::ToolRun;

// The Florida UCT-6 of the first quarter of 2025 on the sample company, View Form at the end.
QStringList uct6Road(const QStringList& first = {}) {
  QStringList script = first;
  script << QStringLiteral("report Florida - UCT-6") << QStringLiteral("year 2025")
         << QStringLiteral("quarter 1") << QStringLiteral("get-payroll-data") << QStringLiteral("press OK")
         << QStringLiteral("answer OK The program has gathered all the data.") << QStringLiteral("view-form");
  return script;
}

// Every field of a return as the tool left it, by title.
QMap<QString, QString> fieldsOf(const QString& pdfFile) {
  platform::pdfkit::PdfKit pdf;
  QMap<QString, QString> fields;
  if (!pdf.LoadFromFile(pdfFile)) return fields;
  for (int i = 1; i <= pdf.FormFieldCount(); ++i)
    fields.insert(pdf.GetFormFieldTitle(i), pdf.GetFormFieldValue(i));
  return fields;
}

QString grossWages(const QMap<QString, QString>& uct6) {
  QString digits;
  for (int box = 1; box <= 11; ++box) digits += uct6.value(QStringLiteral("2-%1").arg(box));
  return digits;
}

std::optional<uid_t> anotherUser() {
  if (::geteuid() != 0) return std::nullopt;
  return uid_t(65534);  // "nobody"
}

// The file belongs to another user (as root), or else any user may change it: either way it is not
// the user's alone.
void notTheUsers(const QString& path) {
  if (const std::optional<uid_t> other = anotherUser()) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), *other, gid_t(-1)), 0);
  } else {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  }
}

class WorkFolderRoad : public Session {
 protected:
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

// A work folder open to every user before the start, holding another user's hot journal and
// settings file (a paid preparer, and a viewer program of theirs): the return has the gathered
// figures, nothing of theirs is printed or started, and the start says what it did, once.
TEST_F(WorkFolderRoad, AnOpenWorkFolderGivesNothingOfAnotherUsersToTheFloridaReturn) {
  const QMap<QString, QString> expected = untouchedUct6();

  ASSERT_TRUE(QDir().mkpath(work()));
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
  EXPECT_TRUE(filed.value(QStringLiteral("PName")).isEmpty());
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
                            QStringLiteral("answer Yes Make the form as it stands?")};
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

}  // namespace
