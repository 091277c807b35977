// The way from the documents folder to the clerk's return, taken through the scripted-session tool as
// an ordinary clerk while another user of the computer does what the folders they can change let
// them: swap the folder above the work folder when the viewer is started, put their own folder or a
// link on the way; the clerk's own access lists and private group; the work folder he used last,
// whatever disk joins the way; and what the start says of each disk it meets.

#include "platform/ini/profile.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/qbsim/itemlist.h"
#include "quickbooks/sample_figures.h"
#include "samplecompany/generator.h"
#include "support/own_group.h"
#include "workfolder_road.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

using sessiontest::fieldsOf;
using sessiontest::grossWages;
using sessiontest::kClerk;
using sessiontest::kOtherUser;
using sessiontest::onFirstPage;
using sessiontest::ToolRun;
using sessiontest::uct6Road;
using sessiontest::WorkFolderStart;

namespace qb = platform::qbsdk;

// The clerk's payroll: the sample company with a Florida bonus in the first quarter of 2025 (wages
// subject to Florida's unemployment tax), which brings the UCT-6's gross wages to 508,147.08.
void writeClerksCompany(const QString& file) {
  const qb::Company sample = samplecompany::makeSampleCompany();
  const int florida = sample.itemIndex(QStringLiteral("FL - Unemployment Company"));
  bool paid = false;
  samplecompany::editedCompany(sample, [&](qb::Company&, qb::Transaction& t,
                                           std::vector<qb::TxnLine>& lines) {
    if (paid || t.kind != qb::TxnKind::Paycheck || t.date < QDate(2025, 1, 1) || t.date > QDate(2025, 3, 31))
      return;
    for (qb::TxnLine& line : lines) {
      if (line.item != florida || paid) continue;
      line.subject += base::Currency::fromCents(47'814'708);
      paid = true;
    }
  }).save(file);
  ASSERT_TRUE(paid) << "the sample company pays a Florida employee in the quarter";
}

// Line 2 of the clerk's UCT-6, 508,147.08, as its boxes hold it.
const QString kClerksGross = QStringLiteral("50814708");

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The folder is open to every user.
void openToAll(const QString& folder) { ASSERT_NO_FATAL_FAILURE(setMode(folder, 0777)); }

// An entry of the folder's access list lets the other user change it, its mask raised to let it.
void openToTheOtherUser(const QString& folder) {
  ASSERT_EQ(
      QProcess::execute(QStringLiteral("setfacl"),
                        {QStringLiteral("-m"), QStringLiteral("u:%1:rwx,m::rwx").arg(kOtherUser), folder}),
      0);
}

// The entry becomes the other user's.
void giveToOther(const QString& path) {
  ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0) << path.toStdString();
}

// The access list of a file as getfacl shows it.
QString accessListOf(const QString& path) {
  QProcess getfacl;
  getfacl.start(QStringLiteral("getfacl"), {QStringLiteral("--omit-header"), QStringLiteral("-p"), path});
  getfacl.waitForFinished();
  return QString::fromUtf8(getfacl.readAllStandardOutput());
}

// The rights the access list `list` (as getfacl shows it) gives the other user, as its mask leaves
// them: "---" for none, nothing when it does not name them.
std::optional<QString> otherUsersRights(const QString& list) {
  static const QRegularExpression entry(
      QStringLiteral("^user:%1:([rwx-]{3})(?:\\s+#effective:([rwx-]{3}))?$").arg(kOtherUser),
      QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = entry.match(list);
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(2).isEmpty() ? m.captured(1) : m.captured(2);
}

// A folder's entries and each file's bytes, its mode and when it last changed: all that the clerk
// would notice had anything of it been written, closed or removed.
QString stateOf(const QString& folder) {
  QString state = QStringLiteral("mode %1, changed %2\n")
                      .arg(QFile::permissions(folder), 0, 16)
                      .arg(QFileInfo(folder).lastModified().toMSecsSinceEpoch());
  for (const QString& name :
       QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const QString path = QDir(folder).filePath(name);
    state += QStringLiteral("%1: %2 %3\n")
                 .arg(name, QString::fromLatin1(test::readFile(path).toHex()))
                 .arg(QFileInfo(path).lastModified().toMSecsSinceEpoch());
  }
  return state;
}

// When the id file of the work folder `work` was written, as the questions say it: "on 03/14/2025 at
// 2:05 PM".
QString madeOn(const QString& work) {
  return QLocale::c().toString(QFileInfo(work + QStringLiteral("/Quillmate.id")).lastModified(),
                               QStringLiteral("'on' MM/dd/yyyy 'at' h:mm AP"));
}

// The settings file of the application `application` in the desktop's settings folder `config`.
QString programSettingsFile(const QString& config, const char* application) {
  return config + QStringLiteral("/VB and VBA Program Settings/%1.ini").arg(QString::fromLatin1(application));
}

// Where the work folder used last from the documents folder `docs` was, as the program settings in
// `config` keep it; empty where they keep none for it.
QString usedLastFrom(const QString& config, const QString& docs) {
  const QString key =
      QString::fromLatin1(QCryptographicHash::hash(docs.toUtf8(), QCryptographicHash::Sha256).toHex());
  return platform::ini::readProfileString(programSettingsFile(config, "Quillmate"),
                                          QStringLiteral("Work folders used last"),
                                          key + QStringLiteral(" Where"), QString(), 32768);
}

// A folder's entries as the system shows them, without reading any (one may be a named pipe): each
// one's kind and mode, size and when it last changed.
QString entriesOf(const QString& folder) {
  QString state;
  for (const QString& name : QDir(folder).entryList(
           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
    struct stat st {};
    ::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st);
    state += QStringLiteral("%1: %2 %3 %4.%5\n")
                 .arg(name)
                 .arg(st.st_mode, 0, 8)
                 .arg(st.st_size)
                 .arg(st.st_mtim.tv_sec)
                 .arg(st.st_mtim.tv_nsec);
  }
  return state;
}

class WorkFolderWay : public WorkFolderStart {
 protected:
  void SetUp() override {
    WorkFolderStart::SetUp();
    if (!sessiontest::clerkIsAnotherUser())
      GTEST_SKIP() << "another user's folders and a clerk who is not them need root";
  }

  // A documents folder of the case's own, the clerk's.
  QString caseDocuments(int n) const { return root.filePath(QStringLiteral("case%1/documents").arg(n)); }
  // A documents folder of the clerk's alone (0700) at `docs`.
  void makeClerksDocuments(const QString& docs) {
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs, 0700));
  }

  // The clerk's folder on a second disk, as Quillmate left it there at an earlier start: "NVK
  // Software/Quillmate" holding his settings (a paid preparer) and a note of his own; all his.
  void plantClerksFolder(const QString& disk) {
    const QString work = disk + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_TRUE(QDir().mkpath(work));
    test::writeFile(work + QStringLiteral("/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
    test::writeFile(work + QStringLiteral("/notes.txt"), "the clerk's own notes");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(disk));
    ASSERT_NO_FATAL_FAILURE(setMode(disk, 0755));
    ASSERT_NO_FATAL_FAILURE(setMode(disk + QStringLiteral("/NVK Software"), 0700));
    ASSERT_NO_FATAL_FAILURE(setMode(work, 0700));
  }

  // His second disk (a tmpfs) mounted at `at`, holding his work folder "Quillmate" as an earlier
  // start left it: his settings (a paid preparer) and a note of his own; all his.
  void mountHisDisk(const QString& at) {
    ASSERT_TRUE(
        mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
               QStringLiteral("size=16m,mode=0700"), QStringLiteral("tmpfs"), at},
              at));
    ASSERT_TRUE(QDir().mkpath(at + QStringLiteral("/Quillmate")));
    test::writeFile(at + QStringLiteral("/Quillmate/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
    test::writeFile(at + QStringLiteral("/Quillmate/notes.txt"), "the clerk's own notes");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(at));
    ASSERT_NO_FATAL_FAILURE(setMode(at + QStringLiteral("/Quillmate"), 0700));
  }

  // His folder as plantClerksFolder leaves it, in a 0777 folder of root's ("place") on a second disk
  // mounted at `disk`: a link to it is refused, and Quillmate offers to copy his files.
  void plantBehindAnOpenFolderOnASecondDisk(const QString& disk) {
    ASSERT_TRUE(
        mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
               QStringLiteral("size=16m,mode=0755"), QStringLiteral("tmpfs"), disk},
              disk));
    const QString place = disk + QStringLiteral("/place");
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(place));
    ASSERT_EQ(::lchown(QFile::encodeName(place).constData(), 0, 0), 0);
    ASSERT_NO_FATAL_FAILURE(setMode(place, 0777));
  }

  // A temporary folder of the case's own, shared by every user as the system's is, named in TMPDIR.
  QString caseTemporaryFolder(int n) {
    const QString tmp = root.filePath(QStringLiteral("case%1/tmp").arg(n));
    EXPECT_TRUE(QDir().mkpath(tmp));
    setMode(tmp, 01777);
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    return tmp;
  }

  // His work folder in the documents folder `docs`, holding his settings (a paid preparer); all his.
  void plantClerksSettings(const QString& docs) {
    ASSERT_TRUE(QDir().mkpath(work(docs)));
    test::writeFile(work(docs) + QStringLiteral("/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(work(docs), 0700));
  }

  // The smallest XFS disk, in the image file `image`, mounted at `at` for the case.
  void mountXfsDisk(const QString& image, const QString& at) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(image).path()));
    ASSERT_TRUE(makeDiskImage(image, {QStringLiteral("mkfs.xfs"), QStringLiteral("-q")}, 300));
    ASSERT_TRUE(
        mount({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("loop"), image, at}, at));
  }

  // A link at `at` to `to`, the clerk's (or, with `owner`, another user's).
  void linkTo(const QString& to, const QString& at, uid_t owner = kClerk) {
    ASSERT_TRUE(QFile::link(to, at)) << at.toStdString();
    if (owner == kClerk) {
      ASSERT_NO_FATAL_FAILURE(giveToClerk(at));
    } else {
      ASSERT_NO_FATAL_FAILURE(giveToOther(at));
    }
  }
};

// ---------------------------------------------------------------------------------------------------
// The viewer opens the file the program checked.

// A stand-in for the desktop's PDF viewer, in a folder only root may change: started with the path
// of the form, it writes that path into `drop` (a folder of the clerk's), waits while the other user
// swaps the folder above the work folder (until "swapped" is there), then reads what the path
// leads to, as a viewer opening its file some time after it starts does.
QString writeStandIn(const QString& folder, const QString& drop) {
  EXPECT_TRUE(QDir().mkpath(folder));
  const QString standIn = QDir(folder).filePath(QStringLiteral("viewer"));
  const QByteArray at = QFile::encodeName(drop);
  test::writeFile(
      standIn, "#!/bin/sh\nprintf '%s' \"$1\" > '" + at + "/handed'\nn=0\nwhile [ ! -e '" + at +
                   "/swapped' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done\ncat -- \"$1\" > '" + at +
                   "/read.pdf'\n");
  EXPECT_EQ(::chmod(QFile::encodeName(standIn).constData(), 0755), 0);
  EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
  return standIn;
}

// The documents folder is open to another user, who renames "NVK Software" aside when the viewer
// is started and puts a folder of their own in its place, holding their UCT-6 with ten times the
// clerk's gross wages. The viewer is handed a copy of the clerk's return in a folder only the clerk
// can reach, and reads the clerk's figures; where there is no such folder (the runtime folder lies
// in a folder others can change), no viewer is started and the clerk is told why and what to do.
TEST_F(WorkFolderWay, TheViewerOpensTheClerksReturnWhateverAnotherUserDoesToTheFolderAbove) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};

  // The clerk's return in a folder nobody touched, and the other user's forgery of it.
  const QString untouched = root.filePath(QStringLiteral("untouched"));
  const ToolRun plain = run(uct6Road(), onCompany, untouched);
  ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString() << plain.out.toStdString();
  const QString clerksReturn = work(untouched) + QStringLiteral("/FilledInUCT6.pdf");
  const QMap<QString, QString> expected = fieldsOf(clerksReturn);
  ASSERT_EQ(grossWages(expected), kClerksGross);
  const QString forgery = root.filePath(QStringLiteral("forgery.pdf"));
  {
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(clerksReturn));
    const QString tenfold = QStringLiteral("508147080").rightJustified(11, u' ');
    for (int box = 1; box <= 11; ++box)
      ASSERT_TRUE(
          pdf.SetFormFieldValueByTitle(QStringLiteral("2-%1-1").arg(box), tenfold.mid(box - 1, 1).trimmed()));
    ASSERT_TRUE(pdf.SaveToFile(forgery));
  }
  ASSERT_EQ(grossWages(fieldsOf(forgery)), QStringLiteral("508147080"));

  struct Case {
    const char* name;
    bool runtimeOthersCanChange;
  };
  const Case cases[] = {{"the runtime folder only the clerk can reach", false},
                        {"a runtime folder in a folder others can change", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString drop = root.filePath(QStringLiteral("case%1/viewer-drop").arg(n));
    ASSERT_TRUE(QDir().mkpath(drop));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(drop));
    const QString standIn = writeStandIn(root.filePath(QStringLiteral("case%1/viewer").arg(n)), drop);
    if (c.runtimeOthersCanChange) {
      const QString open = root.filePath(QStringLiteral("case%1/open").arg(n));
      const QString runtime = open + QStringLiteral("/run");
      ASSERT_TRUE(QDir().mkpath(runtime));
      ASSERT_NO_FATAL_FAILURE(setMode(open, 0777));
      ASSERT_NO_FATAL_FAILURE(setMode(runtime, 0700));
      ASSERT_NO_FATAL_FAILURE(giveToClerk(runtime));
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    } else {
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs, 0777));

    QStringList script = uct6Road({QStringLiteral("answer OK can change your documents folder")});
    if (c.runtimeOthersCanChange) {
      script.last() = QStringLiteral("press View Form");
      script << QStringLiteral(
          "answer OK but it is not shown: other users of this computer can change the folder");
    }
    const QString scriptFile = root.filePath(QStringLiteral("case%1/script.txt").arg(n));
    test::writeFile(scriptFile, script.join(u'\n').toUtf8());
    ::chmod(QFile::encodeName(scriptFile).constData(), 0644);
    QProcess tool;
    ASSERT_NO_FATAL_FAILURE(
        start(tool, onCompany + QStringList{QStringLiteral("--viewer"), standIn,
                                            QStringLiteral("--documents"), docs, scriptFile}));
    ASSERT_TRUE(tool.waitForStarted());
    // The other user, watching for the viewer: swaps "NVK Software" for a folder of theirs.
    bool swapped = false;
    while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(20)) {
      if (swapped || !QFileInfo::exists(drop + QStringLiteral("/handed"))) continue;
      const QString maker = docs + QStringLiteral("/NVK Software");
      ASSERT_EQ(::rename(QFile::encodeName(maker).constData(),
                         QFile::encodeName(docs + QStringLiteral("/NVK Software (moved away)")).constData()),
                0);
      ASSERT_TRUE(QDir().mkpath(work(docs)));
      ASSERT_TRUE(QFile::copy(forgery, work(docs) + QStringLiteral("/FilledInUCT6.pdf")));
      for (const QString& theirs :
           {maker, work(docs), QString(work(docs) + QStringLiteral("/FilledInUCT6.pdf"))})
        ASSERT_NO_FATAL_FAILURE(giveToOther(theirs));
      ASSERT_NO_FATAL_FAILURE(setMode(maker, 0755));
      ASSERT_NO_FATAL_FAILURE(setMode(work(docs), 0755));
      ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + QStringLiteral("/FilledInUCT6.pdf"), 0644));
      test::writeFile(drop + QStringLiteral("/swapped"), "");
      swapped = true;
    }
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 0) << out.toStdString() << tool.readAllStandardError().toStdString();
    if (c.runtimeOthersCanChange) {
      EXPECT_FALSE(swapped) << "no viewer was started";
      EXPECT_TRUE(out.contains(QStringLiteral("on the way to your runtime folder"))) << out.toStdString();
      EXPECT_EQ(grossWages(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf"))), kClerksGross)
          << "the return is made in the clerk's work folder";
      continue;
    }
    ASSERT_TRUE(swapped) << out.toStdString();
    const QString handed = QString::fromUtf8(test::readFile(drop + QStringLiteral("/handed")));
    EXPECT_FALSE(handed.startsWith(docs)) << handed.toStdString();
    const QMap<QString, QString> seen = fieldsOf(drop + QStringLiteral("/read.pdf"));
    EXPECT_EQ(grossWages(seen), kClerksGross) << "the viewer read the clerk's return, not the other user's";
    EXPECT_EQ(seen, expected) << "every box the clerk's";
  }
}

// ---------------------------------------------------------------------------------------------------
// The way to the work folder is the clerk's.

// What the start says first of the other user's "NVK Software" in the documents folder `docs`.
QString theirFolderSays(const QString& docs) {
  return QStringLiteral(
             "The folder %1/NVK Software belongs to the user number 4242, another user of this computer. "
             "Quillmate keeps payroll data only in folders of your own, so it has changed nothing there.")
      .arg(docs);
}

// Another user puts a folder or a link on the way to the work folder: the start refuses it, naming
// it and what the clerk can do, and ends; nothing of the clerk's is written or removed, least of all
// the folder of the clerk's a link leads to (his taxes, with his own payroll file and a signed return
// whose name a filled return's could be). His own "NVK Software" open to all is closed before what
// stands in it is judged, as at any start, and said so.
TEST_F(WorkFolderWay, ALinkOrAnotherUsersFolderOnTheWayIsRefusedAndNothingOfTheClerksChanged) {
  const QString taxes = root.filePath(QStringLiteral("taxes"));
  ASSERT_TRUE(QDir().mkpath(taxes));
  test::writeFile(taxes + QStringLiteral("/payroll.txt"), "the clerk's own payroll");
  test::writeFile(taxes + QStringLiteral("/FilledIn 2024 Q4 signed.pdf"), "%PDF the clerk's signed return");
  ASSERT_NO_FATAL_FAILURE(giveToClerk(taxes));
  ASSERT_NO_FATAL_FAILURE(setMode(taxes, 0755));
  const QString taxesBefore = stateOf(taxes);

  struct Case {
    const char* name;
    std::function<void(const QString& docs)> plant;
    std::function<QString(const QString& docs)> startSays;
    bool sharedDocuments = false;   // root's documents folder, shared by every user (1777)
    bool makerMadePrivate = false;  // his NVK Software, closed before what stands in it is judged
  };
  const Case cases[] = {
      {"another user's NVK Software holding Quillmate, a link to the clerk's folder",
       [&taxes](const QString& docs) {
         const QString maker = docs + QStringLiteral("/NVK Software");
         ASSERT_TRUE(QDir().mkpath(maker));
         ASSERT_TRUE(QFile::link(taxes, work(docs)));
         ASSERT_NO_FATAL_FAILURE(giveToOther(work(docs)));
         ASSERT_NO_FATAL_FAILURE(giveToOther(maker));
         ASSERT_NO_FATAL_FAILURE(setMode(maker, 0755));
       },
       [](const QString& docs) -> QString {
         const QString move = QStringLiteral(
             " Move it out of the way (in a terminal: mv '%1' '%1 (the user number 4242)'), then start "
             "Quillmate again.");
         return theirFolderSays(docs) + move.arg(docs + QStringLiteral("/NVK Software"));
       }},
      {"the clerk's NVK Software, open to all, holding another user's link to the clerk's folder",
       [this, &taxes](const QString& docs) {
         ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
         ASSERT_NO_FATAL_FAILURE(giveToClerk(docs + QStringLiteral("/NVK Software")));
         ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0777));
         ASSERT_TRUE(QFile::link(taxes, work(docs)));
         ASSERT_NO_FATAL_FAILURE(giveToOther(work(docs)));
       },
       [&taxes](const QString& docs) {
         return QStringLiteral(
                    "%1 is a link to %2, and the link is the user number 4242's, another user of this "
                    "computer. Quillmate follows only links of your own, since another user's link could "
                    "lead its files into any folder; it has changed nothing there or where the link "
                    "leads. Remove the link (in a terminal: rm '%1'; what it leads to stays as it is), "
                    "then start Quillmate again.")
             .arg(work(docs), taxes);
       },
       false, true},
      {"a documents folder shared by every user, where another user's NVK Software stands first",
       [](const QString& docs) {
         ASSERT_TRUE(QDir().mkpath(work(docs)));
         ASSERT_NO_FATAL_FAILURE(giveToOther(work(docs)));
         ASSERT_NO_FATAL_FAILURE(giveToOther(docs + QStringLiteral("/NVK Software")));
         ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
       },
       [](const QString& docs) -> QString {
         return theirFolderSays(docs) +
                QStringLiteral(
                    " The folder %2 that holds it is shared: each user may move only their own folders in "
                    "it. Ask the user number 4242 or the computer's administrator to move it (sudo mv '%1' "
                    "'%1 (the user number 4242)'), or keep your documents in a folder of your own (in a "
                    "terminal: mkdir -p ~/Documents && xdg-user-dirs-update --set DOCUMENTS ~/Documents), "
                    "then start Quillmate again.")
                    .arg(docs + QStringLiteral("/NVK Software"), docs);
       },
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    ASSERT_TRUE(QDir().mkpath(docs));
    if (c.sharedDocuments) {
      ASSERT_NO_FATAL_FAILURE(setMode(docs, 01777));
    } else {
      ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
      ASSERT_NO_FATAL_FAILURE(setMode(docs, 0777));  // open to the other user
    }
    ASSERT_NO_FATAL_FAILURE(c.plant(docs));
    const QString docsBefore = stateOf(docs);
    const QString theirsBefore = stateOf(docs + QStringLiteral("/NVK Software"));
    documentsAreTheClerks = !c.sharedDocuments;
    const ToolRun r = run({QStringLiteral("answer OK ") + c.startSays(docs)}, {}, docs);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("the program ended at its start"))) << r.out.toStdString();
    EXPECT_EQ(stateOf(taxes), taxesBefore) << "the clerk's folder as it was";
    EXPECT_EQ(stateOf(docs), docsBefore) << "nothing made in the documents folder";
    const QString maker = docs + QStringLiteral("/NVK Software");
    if (c.makerMadePrivate) {
      EXPECT_TRUE(r.out.contains(QStringLiteral("Other users of this computer could change %1, which holds "
                                                "Quillmate's work folder. Quillmate has made it private")
                                     .arg(maker)))
          << r.out.toStdString();
      EXPECT_EQ(QFile::permissions(maker) & (QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
      EXPECT_EQ(stateOf(maker).section(u'\n', 1), theirsBefore.section(u'\n', 1)) << "nothing in it changed";
    } else {
      EXPECT_EQ(stateOf(maker), theirsBefore);
    }
  }
  documentsAreTheClerks = true;
}

// ---------------------------------------------------------------------------------------------------
// The clerk's own link to his work folder, and what the start's refusals ask of him.

// The command a message gives to put it right, as the clerk would copy it into a terminal: what
// stands after "(in a terminal: " up to the parenthesis that ends it, or up to the "; " of a remark
// after it. Empty when there is none.
QString cureIn(const QString& said) {
  static const QRegularExpression command(
      QStringLiteral("\\(in a terminal: ([^;]+?)(?:; [^)]*)?\\)(?:, then start|\\.)"));
  const QRegularExpressionMatch m = command.match(said);
  return m.hasMatch() ? m.captured(1) : QString();
}

// What the clerk finds the road left in his work folder `work`: the UCT-6 with his figures and his
// paid preparer, his settings and his note as they were.
void expectHisReturnAndFiles(const QString& work) {
  const QMap<QString, QString> filed = fieldsOf(work + QStringLiteral("/FilledInUCT6.pdf"));
  EXPECT_EQ(grossWages(filed), kClerksGross) << work.toStdString();
  EXPECT_EQ(onFirstPage(filed, QStringLiteral("PName")), QStringLiteral("Pat Preparer")) << "his settings";
  EXPECT_TRUE(test::readFile(work + QStringLiteral("/BWK.Ini")).contains("pname=Pat Preparer"));
  EXPECT_EQ(test::readFile(work + QStringLiteral("/notes.txt")), QByteArray("the clerk's own notes"));
  EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/BWK (not yours alone).Ini")));
}

// The clerk keeps his payroll data on a second disk and reaches it through a link of his own in his
// own documents folder (0700): "NVK Software" a link, or "Quillmate" a link in a real "NVK
// Software". The start follows it: the UCT-6 carries his paid preparer, his files there are kept,
// and the viewer is handed the form where it lies (nobody else can change the way to it).
TEST_F(WorkFolderWay, TheClerksOwnLinkToHisFolderOnAnotherDiskIsFollowed) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  struct Case {
    const char* name;
    bool makerIsTheLink;  // else "Quillmate" is
  };
  const Case cases[] = {{"NVK Software a link to his folder", true},
                        {"Quillmate a link to his folder", false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/second disk").arg(n));
    const QString hisWork = disk + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(disk));
    if (c.makerIsTheLink) {
      ASSERT_NO_FATAL_FAILURE(
          linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));
    } else {
      ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
      ASSERT_NO_FATAL_FAILURE(giveToClerk(docs + QStringLiteral("/NVK Software")));
      ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
      ASSERT_NO_FATAL_FAILURE(linkTo(hisWork, work(docs)));
    }
    const QString drop = root.filePath(QStringLiteral("case%1/viewer-drop").arg(n));
    ASSERT_TRUE(QDir().mkpath(drop));
    test::writeFile(drop + QStringLiteral("/swapped"), "");  // nobody swaps anything here
    ASSERT_NO_FATAL_FAILURE(giveToClerk(drop));
    const QString standIn = writeStandIn(root.filePath(QStringLiteral("case%1/viewer").arg(n)), drop);

    const ToolRun r =
        run(uct6Road(), {QStringLiteral("--company"), company, QStringLiteral("--viewer"), standIn}, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    expectHisReturnAndFiles(hisWork);
    EXPECT_TRUE(QFileInfo(c.makerIsTheLink ? docs + QStringLiteral("/NVK Software") : work(docs)).isSymLink())
        << "his link as it was";
    EXPECT_EQ(QString::fromUtf8(test::readFile(drop + QStringLiteral("/handed"))),
              hisWork + QStringLiteral("/FilledInUCT6.pdf"))
        << "the viewer opens the form where it lies";
    EXPECT_EQ(grossWages(fieldsOf(drop + QStringLiteral("/read.pdf"))), kClerksGross);
  }
}

// A link on the way that another user could make lead elsewhere (the clerk's own in a folder others
// can change, or leading through one; another user's) is refused, and nothing is changed. Where it
// leads to the clerk's work folder, the message says Quillmate will not use what is there, names it,
// and gives one command; the clerk runs it as printed, starts again, and his UCT-6 carries his paid
// preparer, his settings and notes kept.
TEST_F(WorkFolderWay, ALinkOthersCouldChangeIsRefusedAndTheCureItGivesKeepsTheClerksSettings) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  struct Case {
    const char* name;
    std::function<void(const QString& docs, const QString& disk)> plant;
    QStringList says;      // parts of what the first start says
    QString cureStarts;    // how the command it gives begins
    bool workThereAfter;   // the cure leaves the work folder on the second disk, else in the documents
    QStringList nextSays;  // what the next start says first
  };
  const auto docsOf = [](const QString& disk) -> QString {
    return QFileInfo(disk).path() + QStringLiteral("/documents");
  };
  const Case cases[] = {
      {"his link in his documents folder, open to all",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(setMode(docs, 0777));
         ASSERT_NO_FATAL_FAILURE(
             linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));
       },
       {QStringLiteral("NVK Software is a link of yours to "),
        QStringLiteral("other users of this computer can change the folder "),
        QStringLiteral("So Quillmate will not use what is in ")},
       QStringLiteral("chmod go-w '"),
       true,
       {}},
      {"his link in another user's documents folder, open to all",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(giveToOther(docs));
         ASSERT_NO_FATAL_FAILURE(setMode(docs, 0777));
         ASSERT_NO_FATAL_FAILURE(
             linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));
       },
       {QStringLiteral("NVK Software is a link of yours to "),
        QStringLiteral("So Quillmate will not use what is in ")},
       QStringLiteral("rm '"),
       false,
       {QStringLiteral("answer OK can change your documents folder")}},
      {"his link leading through a folder of his open to all",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(setMode(disk, 0777));
         ASSERT_NO_FATAL_FAILURE(
             linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));
       },
       {QStringLiteral("on the way to it"), QStringLiteral("So Quillmate will not use what is in ")},
       QStringLiteral("chmod go-w '"),
       true,
       {}},
      {"his link in another user's documents folder, to his folder in a folder he may not change",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(giveToOther(docs));
         ASSERT_NO_FATAL_FAILURE(setMode(docs, 0777));
         ASSERT_EQ(::lchown(QFile::encodeName(disk).constData(), 0, 0), 0);
         ASSERT_NO_FATAL_FAILURE(
             linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));
       },
       {QStringLiteral("NVK Software is a link of yours to "), QStringLiteral("copy it where the link is")},
       QStringLiteral("rm '"),
       false,
       {QStringLiteral("answer OK can change your documents folder")}},
      {"another user's link to his work folder",
       [this](const QString& docs, const QString& disk) {
         ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
         ASSERT_NO_FATAL_FAILURE(giveToClerk(docs + QStringLiteral("/NVK Software")));
         ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
         ASSERT_NO_FATAL_FAILURE(
             linkTo(disk + QStringLiteral("/NVK Software/Quillmate"), work(docs), kOtherUser));
       },
       {QStringLiteral("and the link is the user number 4242's"),
        QStringLiteral(
            "where Quillmate kept your files: Quillmate will not use what is there through this link")},
       QStringLiteral("rm '"),
       false,
       {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString disk = root.filePath(QStringLiteral("case%1/second disk").arg(++n));
    const QString docs = docsOf(disk);
    const QString hisWork = disk + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(disk));
    ASSERT_NO_FATAL_FAILURE(c.plant(docs, disk));
    documentsAreTheClerks = false;  // each case's documents folder is whose the case makes it
    const QString docsBefore = stateOf(docs);
    const QString hisBefore = stateOf(hisWork);

    const ToolRun first = run({QStringLiteral("answer OK ") + c.says.first()}, {}, docs);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
        << first.out.toStdString();
    for (const QString& part : c.says)
      EXPECT_TRUE(first.out.contains(part)) << part.toStdString() << "\n" << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("/second disk/NVK Software"))) << "names his folder";
    EXPECT_EQ(stateOf(docs), docsBefore) << "nothing changed in the documents folder";
    EXPECT_EQ(stateOf(hisWork), hisBefore) << "nothing changed in his folder";

    const QString cure = cureIn(first.out);
    ASSERT_TRUE(cure.startsWith(c.cureStarts)) << cure.toStdString() << "\n" << first.out.toStdString();
    shellFirst = cure;
    const ToolRun next = run(uct6Road(c.nextSays), {QStringLiteral("--company"), company}, docs);
    shellFirst.clear();
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
    expectHisReturnAndFiles(c.workThereAfter ? hisWork : work(docs));
  }
  documentsAreTheClerks = true;
}

// His link "NVK Software" leads to his folder in a folder others can change: a 0777 folder of root's,
// or another user's 0711 folder, on a second disk or on the same one. The start refuses it; between
// the refusal and its cure the other user may rename his folder aside and put one of theirs, with
// their paid preparer, in its place. Across disks Quillmate asks, and copies his own files itself
// from the folder it checked; on the same disk the cure is a rename, which keeps each file's owner.
// Without the swap the cure gives his UCT-6 with his paid preparer; with it, the next start refuses
// the other user's folder, and once he removes his link as it then says, his UCT-6 carries no
// preparer of theirs.
TEST_F(WorkFolderWay, AnotherUsersSwapBetweenTheRefusalAndItsCureNeverBringsInTheirSettings) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  struct Case {
    const char* name;
    bool secondDisk;
    uid_t placeOwner;
    mode_t placeMode;
    bool swap;
  };
  const Case cases[] = {
      {"a 0777 folder of root's on a second disk", true, 0, 0777, false},
      {"a 0777 folder of root's on a second disk, swapped", true, 0, 0777, true},
      {"another user's 0711 folder on a second disk", true, kOtherUser, 0711, false},
      {"another user's 0711 folder on a second disk, swapped", true, kOtherUser, 0711, true},
      {"a 0777 folder of root's on the same disk", false, 0, 0777, false},
      {"a 0777 folder of root's on the same disk, swapped", false, 0, 0777, true},
  };
  const QString copyQuestion = QStringLiteral("Copy them now and go on?");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    ASSERT_TRUE(QDir().mkpath(disk));
    if (c.secondDisk) {
      ASSERT_TRUE(
          mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=16m,mode=0755"), QStringLiteral("tmpfs"), disk},
                disk));
    }
    const QString place = disk + QStringLiteral("/place");
    const QString his = place + QStringLiteral("/NVK Software");
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(place));
    ASSERT_EQ(::lchown(QFile::encodeName(place).constData(), c.placeOwner, c.placeOwner), 0);
    ASSERT_NO_FATAL_FAILURE(setMode(place, c.placeMode));
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(linkTo(his, docs + QStringLiteral("/NVK Software")));
    // A list of the other user's among his files, and a link: a copy takes neither.
    const QString theirList = his + QStringLiteral("/Quillmate/PI94-3176582.txt");
    test::writeFile(theirList, "their list");
    ASSERT_NO_FATAL_FAILURE(giveToOther(theirList));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), his + QStringLiteral("/Quillmate/payroll.txt")));
    const QString hisBefore = stateOf(his + QStringLiteral("/Quillmate"));

    // The refusal, left standing.
    const ToolRun first =
        run({c.secondDisk ? QStringLiteral("answer No ") + copyQuestion : QStringLiteral("answer OK mv -T ")},
            {}, docs);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
        << first.out.toStdString();
    EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink()) << "nothing changed yet";
    EXPECT_EQ(stateOf(his + QStringLiteral("/Quillmate")), hisBefore);

    if (c.swap) {
      // The other user, who may change `place`: his folder aside, theirs in its place.
      ASSERT_EQ(::rename(QFile::encodeName(his).constData(),
                         QFile::encodeName(his + QStringLiteral(" (aside)")).constData()),
                0);
      ASSERT_TRUE(QDir().mkpath(his + QStringLiteral("/Quillmate")));
      test::writeFile(his + QStringLiteral("/Quillmate/BWK.Ini"), "[Options]\r\npname=Their Preparer\r\n");
      for (const QString& theirs : {his, QString(his + QStringLiteral("/Quillmate")),
                                    QString(his + QStringLiteral("/Quillmate/BWK.Ini"))}) {
        ASSERT_NO_FATAL_FAILURE(giveToOther(theirs));
        ASSERT_NO_FATAL_FAILURE(setMode(theirs, QFileInfo(theirs).isDir() ? 0777 : 0666));
      }
    }

    // The cure: Yes to the copy, or the command as printed.
    QStringList firstSteps;
    if (c.secondDisk) {
      firstSteps << QStringLiteral("answer Yes ") + copyQuestion
                 << QStringLiteral("answer OK and copied into it your own files from %1").arg(his);
    } else {
      shellFirst = cureIn(first.out);
      ASSERT_TRUE(shellFirst.startsWith(QStringLiteral("mv -T '"))) << first.out.toStdString();
    }
    if (!c.swap) {
      const ToolRun next = run(uct6Road(firstSteps), onCompany, docs);
      shellFirst.clear();
      ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
      expectHisReturnAndFiles(work(docs));
      EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink());
      if (c.secondDisk) {
        EXPECT_EQ(stateOf(his + QStringLiteral("/Quillmate")), hisBefore) << "his folder stays";
        EXPECT_TRUE(next.out.contains(QStringLiteral("took nothing from them: payroll.txt (a link), "
                                                     "PI94-3176582.txt (it belongs to another user)")) ||
                    next.out.contains(QStringLiteral("took nothing from them: PI94-3176582.txt (it belongs "
                                                     "to another user), payroll.txt (a link)")))
            << next.out.toStdString();
        EXPECT_NE(test::readFile(work(docs) + QStringLiteral("/PI94-3176582.txt")), QByteArray("their list"));
      }
      continue;
    }
    // With the swap, the next start refuses the other user's folder, whatever the cure did.
    const ToolRun next = run({QStringLiteral("answer OK the user number 4242")}, onCompany, docs);
    shellFirst.clear();
    EXPECT_TRUE(next.out.contains(QStringLiteral("the program ended at its start")) || next.exitCode != 0)
        << next.out.toStdString();
    const ToolRun refused = run({QStringLiteral("answer OK the user number 4242")}, {}, docs);
    ASSERT_EQ(refused.exitCode, 0) << refused.err.toStdString() << refused.out.toStdString();
    EXPECT_TRUE(refused.out.contains(QStringLiteral("the program ended at its start")))
        << refused.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(docs) + QStringLiteral("/FilledInUCT6.pdf")));
    // He does what that refusal says, and starts again: nothing of theirs on his return.
    shellFirst = cureIn(refused.out);
    ASSERT_FALSE(shellFirst.isEmpty()) << refused.out.toStdString();
    const ToolRun after = run(uct6Road(), onCompany, docs);
    shellFirst.clear();
    ASSERT_EQ(after.exitCode, 0) << after.err.toStdString() << after.out.toStdString();
    const QMap<QString, QString> filed = fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf"));
    EXPECT_EQ(grossWages(filed), kClerksGross);
    EXPECT_NE(onFirstPage(filed, QStringLiteral("PName")), QStringLiteral("Their Preparer"));
    EXPECT_EQ(test::readFile(his + QStringLiteral(" (aside)/Quillmate/BWK.Ini")),
              QByteArray("[Options]\r\npname=Pat Preparer\r\n"))
        << "his folder, where the other user put it, as it was";
  }
}

// His "NVK Software" is a link to the top folder of his second disk, and the disk is not mounted: the
// link leads to the empty folder it is mounted on. The start says so, naming the link and the folder,
// before it makes anything there; answered No, nothing is made. Once the disk is mounted, the start
// follows the link without a word and his UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, ALinkToADiskNotMountedIsToldBeforeAnythingIsMadeThere) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QString docs = caseDocuments(1);
  const QString mountPoint = root.filePath(QStringLiteral("case1/disk"));
  ASSERT_TRUE(QDir().mkpath(mountPoint));
  ASSERT_TRUE(QDir().mkpath(docs));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(mountPoint));
  ASSERT_NO_FATAL_FAILURE(setMode(docs, 0700));
  ASSERT_NO_FATAL_FAILURE(setMode(mountPoint, 0700));
  ASSERT_NO_FATAL_FAILURE(linkTo(mountPoint, docs + QStringLiteral("/NVK Software")));

  const ToolRun first = run({QStringLiteral("answer No ") +
                             QStringLiteral("%1/NVK Software is a link of yours to %2, which holds none of "
                                            "Quillmate's files")
                                 .arg(docs, mountPoint)},
                            {QStringLiteral("--company"), company}, docs);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
  EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
      << first.out.toStdString();
  EXPECT_TRUE(
      first.out.contains(QStringLiteral("Make %1/Quillmate Quillmate's work folder now?").arg(mountPoint)))
      << first.out.toStdString();
  EXPECT_TRUE(QDir(mountPoint).isEmpty()) << "nothing made on the empty mount point";

  // The disk mounted, with his folder on it.
  ASSERT_NO_FATAL_FAILURE(mountHisDisk(mountPoint));
  const ToolRun next = run(uct6Road(), {QStringLiteral("--company"), company}, docs);
  ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
  expectHisReturnAndFiles(mountPoint + QStringLiteral("/Quillmate"));
}

// His "Quillmate" is a link of his own to his folder "taxes", which holds his own payroll file and a
// signed return, at names Quillmate writes and removes there. The question names them and Return
// answers it No; answered Yes, each is set aside under a name that says so, unchanged, and the
// UCT-6 is made there.
TEST_F(WorkFolderWay, YesForHisTaxesFolderKeepsHisOwnFiles) {
  const QString docs = caseDocuments(1);
  const QString taxes = root.filePath(QStringLiteral("case1/taxes"));
  ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
  ASSERT_TRUE(QDir().mkpath(taxes));
  test::writeFile(taxes + QStringLiteral("/payroll.txt"), "his own payroll");
  test::writeFile(taxes + QStringLiteral("/FilledIn 2023.pdf"), "signed 2023");
  for (const QString& folder : {docs, taxes}) {
    ASSERT_NO_FATAL_FAILURE(giveToClerk(folder));
    ASSERT_NO_FATAL_FAILURE(setMode(folder, 0700));
  }
  ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
  ASSERT_NO_FATAL_FAILURE(linkTo(taxes, work(docs)));

  const ToolRun r =
      run(uct6Road({QStringLiteral("answer Yes Make %1 Quillmate's work folder now?").arg(taxes),
                    QStringLiteral("answer OK It set aside your own files there")}),
          {}, docs);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_TRUE(
      r.out.contains(QStringLiteral("holds files of yours at names Quillmate writes or removes there: "
                                    "FilledIn 2023.pdf, payroll.txt.")))
      << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("work folder now?\" answered Yes (Return presses No)")))
      << r.out.toStdString();
  EXPECT_EQ(test::readFile(taxes + QStringLiteral("/payroll (yours, set aside by Quillmate).txt")),
            QByteArray("his own payroll"));
  EXPECT_EQ(test::readFile(taxes + QStringLiteral("/FilledIn 2023 (yours, set aside by Quillmate).pdf")),
            QByteArray("signed 2023"));
  EXPECT_FALSE(grossWages(fieldsOf(taxes + QStringLiteral("/FilledInUCT6.pdf"))).isEmpty());
}

// His "NVK Software" leads to the folder his second disk is mounted on, and starts have used his work
// folder there. One day the disk is not mounted, and he answers Yes to the question for a new work
// folder, which names the one he used last: a work folder is made on the empty mount point, for that
// start only. A later start without the disk finds it in place of the one used last and asks before it
// uses anything; answered No, no return is made. With his disk mounted again nothing is asked, and his
// UCT-6 carries his paid preparer. The same whether the disk is one the system tells by an id of its
// file system or a FUSE view, whose file system tells none.
TEST_F(WorkFolderWay, AfterAYesWithHisDiskNotMountedALaterStartWithoutItAsksFirst) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  struct Case {
    const char* name;
    // Plugs in the disk `store` holds at `at`.
    std::function<QStringList(const QString& store, const QString& at)> plugIn;
  };
  const Case cases[] = {
      {"the same file system each time",
       [](const QString& store, const QString& at) {
         return QStringList{QStringLiteral("mount"), QStringLiteral("--bind"), store, at};
       }},
      {"a FUSE view (bindfs), mounted over the stray folder as the system mounts a disk",
       [](const QString& store, const QString& at) {
         return QStringList{QStringLiteral("bindfs"), QStringLiteral("-o"),
                            QStringLiteral("allow_other,nonempty"), store, at};
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString store = root.filePath(QStringLiteral("case%1/the disk").arg(n));
    const QString mountPoint = root.filePath(QStringLiteral("case%1/mounted").arg(n));
    const QString work = mountPoint + QStringLiteral("/Quillmate");
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    for (const QString& folder : {docs, mountPoint}) {
      ASSERT_NO_FATAL_FAILURE(giveToClerk(folder));
      ASSERT_NO_FATAL_FAILURE(setMode(folder, 0700));
    }
    ASSERT_NO_FATAL_FAILURE(mountHisDisk(store));
    ASSERT_NO_FATAL_FAILURE(linkTo(mountPoint, docs + QStringLiteral("/NVK Software")));

    ASSERT_TRUE(mount(c.plugIn(store, mountPoint), mountPoint));
    const ToolRun used = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(used.exitCode, 0) << used.err.toStdString() << used.out.toStdString();
    expectHisReturnAndFiles(work);
    ASSERT_NO_FATAL_FAILURE(unmount(mountPoint));

    const ToolRun yes =
        run({QStringLiteral("answer Yes Make a new work folder at %1 now?").arg(work)}, onCompany, docs);
    ASSERT_EQ(yes.exitCode, 0) << yes.err.toStdString() << yes.out.toStdString();
    EXPECT_TRUE(yes.out.contains(
        QStringLiteral(
            "%1/NVK Software is a link of yours to %2, which holds none of Quillmate's files: no work "
            "folder of an earlier start is there. Quillmate has made nothing there. The work folder you "
            "used last is %3 (last used on ")
            .arg(docs, mountPoint, work)))
        << yes.out.toStdString();
    ASSERT_TRUE(QFileInfo::exists(work + QStringLiteral("/BWK.mdb"))) << "made on the mount point";

    const ToolRun later =
        run({QStringLiteral("answer No Quillmate found at %1/NVK Software/Quillmate (which leads to %2) a "
                            "work folder other than the one you used last, though that one was at this very "
                            "path: the folder there now carries an id of its own, written into its file "
                            "Quillmate.id %3. ")
                 .arg(docs, work, madeOn(work))},
            onCompany, docs);
    ASSERT_EQ(later.exitCode, 0) << later.err.toStdString() << later.out.toStdString();
    EXPECT_TRUE(
        later.out.contains(QStringLiteral("Quillmate has used nothing there. The work folder you used "
                                          "last is %1 (last used on ")
                               .arg(work)))
        << later.out.toStdString();
    EXPECT_TRUE(later.out.contains(QStringLiteral("the program ended at its start")))
        << later.out.toStdString();
    EXPECT_TRUE(later.out.contains(QStringLiteral("(Return presses No)"))) << later.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/FilledInUCT6.pdf")));

    ASSERT_TRUE(mount(c.plugIn(store, mountPoint), mountPoint));
    ASSERT_TRUE(QFile::remove(work + QStringLiteral("/FilledInUCT6.pdf")));
    const ToolRun again = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString() << again.out.toStdString();
    expectHisReturnAndFiles(work);
  }
}

// With no desktop session (XDG_RUNTIME_DIR unset), another user has made the fallback runtime
// folder "<tmp>/runtime-<clerk>" first: theirs alone, theirs open to all, or a link of theirs to a
// folder of the clerk's. The start says so, naming the folder and a command, before it touches
// anything; the clerk runs the command as printed and starts again from that terminal, and his
// UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, NoRuntimeFolderOfTheClerksOwnIsToldWithACureAndCostsNothing) {
  struct Case {
    const char* name;
    std::function<void(const QString& runtime)> plant;
    QString says;
  };
  const Case cases[] = {
      {"another user's, theirs alone",
       [](const QString& runtime) {
         ASSERT_TRUE(QDir().mkpath(runtime));
         ASSERT_NO_FATAL_FAILURE(giveToOther(runtime));
         ASSERT_NO_FATAL_FAILURE(setMode(runtime, 0700));
       },
       QStringLiteral("which belongs to the user number 4242, another user of this computer.")},
      {"another user's, open to all",
       [](const QString& runtime) {
         ASSERT_TRUE(QDir().mkpath(runtime));
         ASSERT_NO_FATAL_FAILURE(giveToOther(runtime));
         ASSERT_NO_FATAL_FAILURE(setMode(runtime, 0777));
       },
       QStringLiteral("which belongs to the user number 4242, another user of this computer.")},
      {"another user's link to a folder of the clerk's",
       [this](const QString& runtime) {
         const QString his = QFileInfo(runtime).path() + QStringLiteral("/../his-run");
         ASSERT_TRUE(QDir().mkpath(his));
         ASSERT_NO_FATAL_FAILURE(giveToClerk(his));
         ASSERT_NO_FATAL_FAILURE(setMode(his, 0700));
         ASSERT_NO_FATAL_FAILURE(linkTo(his, runtime, kOtherUser));
       },
       QStringLiteral("which is a link of the user number 4242's, not a folder of yours.")},
      {"TMPDIR names a folder that is not there",
       [](const QString& runtime) { ASSERT_TRUE(QDir(QFileInfo(runtime).path()).removeRecursively()); },
       QStringLiteral("that TMPDIR names is not there.")},
  };
  unsetEnvironment << QStringLiteral("XDG_RUNTIME_DIR");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString runtime = caseTemporaryFolder(n) + QStringLiteral("/runtime-nobody");
    ASSERT_NO_FATAL_FAILURE(c.plant(runtime));
    ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
    const QString before = stateOf(work(docs));

    const ToolRun first = run({QStringLiteral("answer OK ") + c.says}, {}, docs);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
        << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(
        QStringLiteral("in your runtime folder %1 (XDG_RUNTIME_DIR is not set").arg(runtime)))
        << first.out.toStdString();
    EXPECT_EQ(stateOf(work(docs)), before) << "nothing of his touched";

    const QString cure = cureIn(first.out);
    ASSERT_TRUE(cure.contains(QStringLiteral("XDG_RUNTIME_DIR="))) << first.out.toStdString();
    shellFirst = cure;
    const ToolRun next = run(uct6Road(), {}, docs);
    shellFirst.clear();
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
    EXPECT_EQ(
        onFirstPage(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf")), QStringLiteral("PName")),
        QStringLiteral("Pat Preparer"));
  }
  unsetEnvironment.clear();
  environment.remove(QStringLiteral("TMPDIR"));
}

// XDG_RUNTIME_DIR names his own folder open to all, and another user has made "<tmp>/runtime-<clerk>"
// first. The line the start gives for .bashrc, run in a new terminal, names a folder of his own
// there, and his UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, TheBashrcLineGivesHimAFolderOfHisOwnWhereHisNamedOneIsOpen) {
  const QString docs = caseDocuments(1);
  const QString runtime = caseTemporaryFolder(1) + QStringLiteral("/runtime-nobody");
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_NO_FATAL_FAILURE(giveToOther(runtime));
  ASSERT_NO_FATAL_FAILURE(setMode(runtime, 0700));
  const QString open = root.filePath(QStringLiteral("case1/his-run"));
  ASSERT_TRUE(QDir().mkpath(open));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(open));
  ASSERT_NO_FATAL_FAILURE(setMode(open, 0777));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), open);
  ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));

  const ToolRun first = run({QStringLiteral("answer OK XDG_RUNTIME_DIR names %1").arg(open)}, {}, docs);
  EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
      << first.out.toStdString();
  static const QRegularExpression bashrc(
      QStringLiteral("\\.bashrc in your home folder:\\n\\n    (.*?XDG_RUNTIME_DIR=~/\\.quillmate-runtime)"));
  const QRegularExpressionMatch line = bashrc.match(first.out);
  ASSERT_TRUE(line.hasMatch()) << first.out.toStdString();
  // A new terminal: the folder of his own made once, then the line as .bashrc runs it.
  shellFirst = QStringLiteral("mkdir -p -m 700 ~/.quillmate-runtime; ") + line.captured(1);
  const ToolRun next = run(uct6Road(), {}, docs);
  shellFirst.clear();
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  environment.remove(QStringLiteral("TMPDIR"));
  ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
  EXPECT_EQ(onFirstPage(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf")), QStringLiteral("PName")),
            QStringLiteral("Pat Preparer"));
}

// XDG_RUNTIME_DIR names a folder that cannot serve: his own open to all (as some desktops make it at
// every start), another user's (a terminal after su), a file, a link of his, a folder that is gone
// (a terminal multiplexer that outlived the session), a relative path. The start works as the toolkit
// does, with "<tmp>/runtime-<clerk>" made for him alone, and his UCT-6 carries his paid preparer at
// the first start. With his documents folder open to others and his runtime folder readable by all,
// View Form hands the viewer a copy in that same folder: the form is shown.
TEST_F(WorkFolderWay, ARuntimeFolderThatCannotServeGivesWayToTheTemporaryFoldersAtTheFirstStart) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  struct Case {
    const char* name;
    std::function<QString(const QString& at)> plant;  // what XDG_RUNTIME_DIR names
    bool documentsOpen = false;
  };
  const Case cases[] = {
      {"his own folder, open to all",
       [this](const QString& at) {
         EXPECT_TRUE(QDir().mkpath(at));
         giveToClerk(at);
         setMode(at, 0777);
         return at;
       }},
      {"another user's folder",
       [](const QString& at) {
         EXPECT_TRUE(QDir().mkpath(at));
         giveToOther(at);
         setMode(at, 0700);
         return at;
       }},
      {"a file of his",
       [this](const QString& at) {
         test::writeFile(at, "not a folder");
         giveToClerk(at);
         return at;
       }},
      {"a link of his to a folder of his",
       [this](const QString& at) {
         EXPECT_TRUE(QDir().mkpath(at + QStringLiteral("-real")));
         giveToClerk(at + QStringLiteral("-real"));
         setMode(at + QStringLiteral("-real"), 0700);
         linkTo(at + QStringLiteral("-real"), at);
         return at;
       }},
      {"a folder that is gone", [](const QString& at) { return at; }},
      {"a relative path", [](const QString&) { return QStringLiteral("run/user"); }},
      {"his own folder readable by all, his documents folder open",
       [this](const QString& at) {
         EXPECT_TRUE(QDir().mkpath(at));
         giveToClerk(at);
         setMode(at, 0755);
         return at;
       },
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString tmp = caseTemporaryFolder(n);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       c.plant(root.filePath(QStringLiteral("case%1/named-runtime").arg(n))));
    ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs, c.documentsOpen ? 0777 : 0700));

    const ToolRun r = run(
        uct6Road(c.documentsOpen ? QStringList{QStringLiteral("answer OK can change your documents folder")}
                                 : QStringList{}),
        {QStringLiteral("--company"), company}, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QMap<QString, QString> filed = fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf"));
    EXPECT_EQ(grossWages(filed), kClerksGross);
    EXPECT_EQ(onFirstPage(filed, QStringLiteral("PName")), QStringLiteral("Pat Preparer"));
    const QString fallback = tmp + QStringLiteral("/runtime-nobody");
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &st), 0)
        << "the temporary folder's runtime folder";
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, kClerk);
    EXPECT_EQ(st.st_mode & 07777, 0700U);
    if (c.documentsOpen) {
      EXPECT_TRUE(r.out.contains(QStringLiteral("shown: %1/Quillmate forms/FilledInUCT6.pdf").arg(fallback)))
          << "the form shown from a copy in the runtime folder\n"
          << r.out.toStdString();
    }
  }
  environment.remove(QStringLiteral("TMPDIR"));
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
}

// Another company's cached payroll-item list, as the program's own listing road prints it: the
// sample company's items with federal withholding tracked as no tax. Renamed to the sample company's
// list (PI94-3176582.txt), it brings a 941 of the sample company deposits of 93,609.99 against a
// liability of 132,483.24.
QByteArray anotherCompanysItemList() {
  std::vector<bool> shown;
  for (const auto& column : platform::qbsim::listingColumns()) {
    shown.push_back(column.shownAtFirst || column.title == u"State" || column.title == u"Locality" ||
                    column.title == u"Account ID" || column.title == u"Gross or Net");
  }
  const QByteArrayList lines = platform::qbsim::printedListing(*qbtest::sampleCompany(), shown, true,
                                                               platform::qbsim::PrintFormat::TabDelimited)
                                   .split('\n');
  const qsizetype tracking = lines.first().trimmed().split('\t').indexOf("Tax Tracking");
  EXPECT_GT(tracking, 0);
  QByteArray swapped;
  for (const QByteArray& line : lines) {
    QList<QByteArray> cells = line.split('\t');
    if (cells.size() > tracking && cells[1] == "Federal Withholding") cells[tracking] = "None";
    if (!line.isEmpty()) swapped += cells.join('\t') + '\n';
  }
  EXPECT_TRUE(swapped.contains("Federal Withholding")) << swapped.toStdString();
  return swapped;
}

// The 941 of the first quarter of 2025 on the sample company, View Form at the end.
QStringList f941Road(const QStringList& first = {}) {
  return first + QStringList{QStringLiteral("report Federal 941"),
                             QStringLiteral("year 2025"),
                             QStringLiteral("quarter 1"),
                             QStringLiteral("get-payroll-data"),
                             QStringLiteral("press OK"),
                             QStringLiteral("answer Yes Do you need a 941 Schedule B?"),
                             QStringLiteral("answer OK The program has gathered all the data."),
                             QStringLiteral("view-form")};
}

// Line 13 (deposits) and line 14 (balance due) of a filled 941.
std::pair<QString, QString> depositsAndBalanceDue(const QString& pdf) {
  const QMap<QString, QString> filed = fieldsOf(pdf);
  return {filed.value(QStringLiteral("f1_43(0)-1")) + u'.' + filed.value(QStringLiteral("f1_44(0)-1")),
          filed.value(QStringLiteral("f1_62(0)-1")) + u'.' + filed.value(QStringLiteral("f1_63(0)-1"))};
}

// His work folder carries an access list entry for another user whose mask lets them change it (an
// entry a default list gave it; a program of his raised the mask later). The other user has renamed
// another company's cached payroll-item list, his own file, to the name of the sample company's (the
// same items, federal withholding tracked as no tax). The start tells the folder as open, takes
// nothing from it (the list is gone before the gathering), and his 941 has the sample company's true
// figures: deposits of 132,483.27 and no balance due.
TEST_F(WorkFolderWay, AWorkFolderOpenThroughANamedEntryGivesNothingOfItToThe941) {
  QByteArray swapped;
  ASSERT_NO_FATAL_FAILURE(swapped = anotherCompanysItemList());
  const QString docs = caseDocuments(1);
  const QString list = work(docs) + QStringLiteral("/PI94-3176582.txt");
  ASSERT_TRUE(QDir().mkpath(work(docs)));
  test::writeFile(list, swapped);
  ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
  ASSERT_NO_FATAL_FAILURE(setMode(list, 0600));
  ASSERT_NO_FATAL_FAILURE(setMode(work(docs), 0700));
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("setfacl"),
                {QStringLiteral("-m"), QStringLiteral("u:%1:rwx,m::rwx").arg(kOtherUser), work(docs)}),
            0);

  const ToolRun r =
      run(f941Road({QStringLiteral("answer OK Other users of this computer could change %1, where Quillmate "
                                   "keeps payroll data. Quillmate has made it private")
                        .arg(work(docs))}),
          {}, docs);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_NE(test::readFile(list), swapped) << "the renamed list is not taken";
  EXPECT_EQ(depositsAndBalanceDue(work(docs) + QStringLiteral("/FilledIn941.pdf")),
            std::pair(QStringLiteral("132,483.27"), QStringLiteral(".00")))
      << "deposits and balance due";
  EXPECT_FALSE(otherUsersRights(accessListOf(work(docs)))) << "the entry taken off";
}

// His link "NVK Software" leads, through a 0777 folder of root's on a second disk, to his folder,
// whose work folder other users could change: open to all, or through an access list entry for the
// other user with the mask raised. The other user has renamed another company's item list, his own
// file, to the sample company's. Quillmate's copy takes nothing from that folder and says so, and
// the 941 of the first quarter has the sample company's true deposits and no balance due.
TEST_F(WorkFolderWay, TheCopyTakesNothingFromAWorkFolderOthersCouldChange) {
  QByteArray swapped;
  ASSERT_NO_FATAL_FAILURE(swapped = anotherCompanysItemList());
  struct Case {
    const char* name;
    std::function<void(const QString& work)> open;
  };
  const Case cases[] = {
      {"open to all", openToAll},
      {"an entry for the other user, the mask raised", openToTheOtherUser},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
    const QString his = disk + QStringLiteral("/place/NVK Software");
    const QString hisWork = his + QStringLiteral("/Quillmate");
    const QString list = hisWork + QStringLiteral("/PI94-3176582.txt");
    test::writeFile(list, swapped);
    ASSERT_NO_FATAL_FAILURE(giveToClerk(list));
    ASSERT_NO_FATAL_FAILURE(setMode(list, 0600));
    ASSERT_NO_FATAL_FAILURE(c.open(hisWork));
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(linkTo(his, docs + QStringLiteral("/NVK Software")));
    const QString hisBefore = stateOf(hisWork);

    const ToolRun r = run(
        f941Road({QStringLiteral("answer Yes Other users of this computer could change your work folder %1")
                      .arg(hisWork),
                  QStringLiteral("answer OK Quillmate took nothing from it")}),
        {}, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("chmod go-rwx '%1'").arg(hisWork))) << r.out.toStdString();
    EXPECT_EQ(depositsAndBalanceDue(work(docs) + QStringLiteral("/FilledIn941.pdf")),
              std::pair(QStringLiteral("132,483.27"), QStringLiteral(".00")))
        << "deposits and balance due";
    EXPECT_NE(test::readFile(work(docs) + QStringLiteral("/PI94-3176582.txt")), swapped);
    EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink());
    EXPECT_EQ(stateOf(hisWork), hisBefore) << "his folder stays as it is";
  }
}

// His documents folder lies on a small disk, and his folder on a second disk, reached through a 0777
// folder of root's, holds an archive larger than the room left: the copy Quillmate offers fails part
// way. His link stays as it was, nothing of the copy is left beside it, and the message says what
// failed and that nothing changed, naming his file and no path of the program's own. The next start
// asks again, and makes no return without his preparer.
TEST_F(WorkFolderWay, ACopyThatFailsLeavesHisLinkAsItWasAndNothingOfTheCopy) {
  const QString docs = caseDocuments(1);
  const QString disk = root.filePath(QStringLiteral("case1/disk"));
  ASSERT_TRUE(
      mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=1m,mode=0700,uid=%1,gid=%2").arg(kClerk).arg(sessiontest::kClerksGroup),
             QStringLiteral("tmpfs"), docs},
            docs));
  ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
  const QString his = disk + QStringLiteral("/place/NVK Software");
  const QString hisWork = his + QStringLiteral("/Quillmate");
  const QString archive = hisWork + QStringLiteral("/archive.pdf");
  test::writeFile(archive, QByteArray(2 << 20, 'a'));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(archive));
  ASSERT_NO_FATAL_FAILURE(setMode(archive, 0600));
  ASSERT_NO_FATAL_FAILURE(linkTo(his, docs + QStringLiteral("/NVK Software")));
  const QString hisBefore = stateOf(hisWork);
  const QString copyQuestion = QStringLiteral("Copy them now and go on?");

  const ToolRun first =
      run({QStringLiteral("answer Yes ") + copyQuestion,
           QStringLiteral("answer OK Quillmate could not copy your files from %1").arg(hisWork)},
          {}, docs);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
  EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
      << first.out.toStdString();
  for (const QString& part :
       {QStringLiteral("archive.pdf: No space left on device"),
        QStringLiteral("the link %1/NVK Software stays as it was: nothing was changed").arg(docs),
        QStringLiteral("The disk that holds %1 is full").arg(docs)})
    EXPECT_TRUE(first.out.contains(part)) << part.toStdString() << "\n" << first.out.toStdString();
  EXPECT_FALSE(first.out.contains(QStringLiteral("/proc/"))) << first.out.toStdString();
  EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink()) << "his link as it was";
  EXPECT_EQ(QDir(docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("NVK Software")})
      << "nothing of the copy left";
  EXPECT_EQ(stateOf(hisWork), hisBefore);

  const ToolRun next = run({QStringLiteral("answer No ") + copyQuestion}, {}, docs);
  ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
  EXPECT_TRUE(next.out.contains(QStringLiteral("the program ended at its start"))) << next.out.toStdString();
  EXPECT_EQ(stateOf(hisWork), hisBefore) << "no return made through the link";
  EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink());

  // Room made, and a file of his whose name is not UTF-8: the copy is whole, that name byte for byte.
  ASSERT_TRUE(QFile::remove(archive));
  const QByteArray latin1Name = "/FilledIn \xe9t\xe9.pdf";
  const int fd = ::open(QByteArray(QFile::encodeName(hisWork) + latin1Name).constData(),
                        O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "his summer return", 17), 17);
  ASSERT_EQ(::fchown(fd, kClerk, sessiontest::kClerksGroup), 0);
  ::close(fd);
  const ToolRun copied =
      run(uct6Road({QStringLiteral("answer Yes ") + copyQuestion,
                    QStringLiteral("answer OK and copied into it your own files from %1").arg(hisWork)}),
          {}, docs);
  ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString() << copied.out.toStdString();
  EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink());
  EXPECT_EQ(onFirstPage(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf")), QStringLiteral("PName")),
            QStringLiteral("Pat Preparer"));
  struct stat st {};
  ASSERT_EQ(::stat(QByteArray(QFile::encodeName(work(docs)) + latin1Name).constData(), &st), 0)
      << "the name kept byte for byte";
  EXPECT_EQ(st.st_size, 17);
}

// ---------------------------------------------------------------------------------------------------
// The copy in place of his link: made, renamed and removed only where nobody else can change a name.

// What the other user does, as that user (in their own group, or `group`), in a process of their own:
// each rename `from` -> `to` in turn, and what came of it (0, or the system's error number).
std::vector<int> renamedByTheOtherUser(const std::vector<std::pair<QString, QString>>& renames,
                                       gid_t group = kOtherUser) {
  std::vector<std::pair<QByteArray, QByteArray>> paths;
  for (const auto& [from, to] : renames) paths.emplace_back(QFile::encodeName(from), QFile::encodeName(to));
  int results[2] = {-1, -1};
  if (::pipe(results) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(results[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(kOtherUser) != 0) ::_exit(125);
    for (const auto& [from, to] : paths) {
      const int result = ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
      if (::write(results[1], &result, sizeof result) != sizeof result) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(results[1]);
  std::vector<int> done;
  int result = 0;
  while (pid > 0 && ::read(results[0], &result, sizeof result) == sizeof result) done.push_back(result);
  ::close(results[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return done;
}

// Every entry under `folder`, its path there and, for a file, its bytes: all that the clerk's archive
// holds.
QStringList contentsOf(const QString& folder) {
  QStringList contents;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString entry = it.next();
    contents << QDir(folder).relativeFilePath(entry) + u' ' +
                    (QFileInfo(entry).isDir() ? QStringLiteral("folder")
                                              : QString::fromLatin1(test::readFile(entry).toHex()));
  }
  contents.sort();
  return contents;
}

// The entries of `folder` whose names are those of a copy's folder beside `link`.
QStringList copyFoldersIn(const QString& folder, const QString& link) {
  return QDir(folder).entryList({QStringLiteral(".%1 (copy Quillmate is making *)").arg(link)},
                                QDir::AllEntries | QDir::Hidden | QDir::System);
}

class WorkFolderCopy : public WorkFolderWay {
 protected:
  // His archive at `at`: twenty filed returns and a folder of two private files only he may enter,
  // 23 entries in all, his.
  void plantArchive(const QString& at) {
    ASSERT_TRUE(QDir().mkpath(at + QStringLiteral("/private")));
    for (int i = 1; i <= 20; ++i)
      test::writeFile(at + QStringLiteral("/FilledIn941 2024 Q%1 filed %2.pdf").arg(i % 4 + 1).arg(i),
                      "%PDF his filed return " + QByteArray::number(i));
    test::writeFile(at + QStringLiteral("/private/ssn list.txt"), "his employees' numbers");
    test::writeFile(at + QStringLiteral("/private/letter.txt"), "his letter");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(at));
    ASSERT_NO_FATAL_FAILURE(setMode(at, 0700));
    ASSERT_NO_FATAL_FAILURE(setMode(at + QStringLiteral("/private"), 0700));
    ASSERT_EQ(contentsOf(at).size(), 23);
  }

  // The road of `script` in `docs`, paused once the start's copy is written whole: `atCopy` acts then,
  // and the run goes on; or, where `atCopy` says false, the run is killed there, as a computer turned
  // off stops it. `paused` says whether the copy got that far.
  ToolRun runPausingAtCopy(const QStringList& script, const QString& docs,
                           const std::function<bool()>& atCopy, bool* paused,
                           const QStringList& arguments = {}) {
    const QString pause = root.filePath(QStringLiteral("pause%1").arg(++pauses_));
    EXPECT_TRUE(QDir().mkpath(pause));
    giveToClerk(pause);
    const QString scriptFile = pause + QStringLiteral(".txt");
    test::writeFile(scriptFile, script.join(u'\n').toUtf8());
    ::chmod(QFile::encodeName(scriptFile).constData(), 0644);
    QProcess tool;
    start(tool, arguments + QStringList{QStringLiteral("--pause-at-copy"), pause,
                                        QStringLiteral("--documents"), docs, scriptFile});
    EXPECT_TRUE(tool.waitForStarted());
    *paused = false;
    QElapsedTimer clock;
    clock.start();
    while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(20) && clock.elapsed() < 600'000) {
      if (*paused || !QFileInfo::exists(pause + QStringLiteral("/copy-written"))) continue;
      *paused = true;
      if (!atCopy()) {
        tool.kill();
        tool.waitForFinished();
        break;
      }
      test::writeFile(pause + QStringLiteral("/go-on"), "");
    }
    if (tool.state() != QProcess::NotRunning) {
      tool.kill();
      tool.waitForFinished();
      ADD_FAILURE() << "the tool did not end";
    }
    return endedRun(tool);
  }

 private:
  int pauses_ = 0;
};

// The command a message gives in its own paragraph ("run this command in a terminal:\n\n    <it>").
QString commandIn(const QString& said) {
  static const QRegularExpression command(
      QStringLiteral("run this command in a terminal:\\n\\n    ([^\\n]+)"));
  const QRegularExpressionMatch m = command.match(said);
  return m.hasMatch() ? m.captured(1) : QString();
}

// His link to his folder on a second disk (through a 0777 folder of root's: Quillmate offers to copy
// his files in place of the link) stands in a folder the other user can change: his documents folder
// open to all (on the machine's disk, or on an XFS disk), or carrying an access-list entry for the
// other user, or his "NVK Software" open to all holding the link "Quillmate". Beside the link lies his
// archive, 23 entries. The start makes nothing in such a folder: the documents folder is his to close,
// and the message says how, offering no copy; his "NVK Software" the start closes first, and says so.
// Once the folder holding the link is his alone, Return and Esc answer No to the copy, and Yes makes
// it while the other user tries, at the moment the copy is written, to rename the copy's folder aside,
// his archive to its name and the link aside: they cannot, and the copy takes the link's place. Should
// the clerk open his documents folder again at that moment, the copy does not take the link's place,
// removes what it wrote through its own handle, and says what changed; whatever the start answers, his
// archive keeps all 23 entries.
TEST_F(WorkFolderCopy, TheCopyMakesNothingWhereOthersCanChangeANameAndHisArchiveStaysWhole) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  enum class Holder { Documents, Maker };
  enum class AtCopy { Nobody, TheOtherUser, OpenedAgain };
  struct Case {
    const char* name;
    Holder holder;
    std::function<void(const QString& folder)> open;
    AtCopy atCopy;
    bool xfs = false;  // his documents folder is the top of an XFS disk
  };
  const Case cases[] = {
      {"his documents folder open to all", Holder::Documents, openToAll, AtCopy::TheOtherUser},
      {"an access-list entry for the other user on his documents folder", Holder::Documents,
       openToTheOtherUser, AtCopy::TheOtherUser},
      {"his NVK Software open to all, holding the link Quillmate", Holder::Maker, openToAll,
       AtCopy::TheOtherUser},
      {"his documents folder opened again while the copy is written", Holder::Documents, openToAll,
       AtCopy::OpenedAgain},
      {"his documents folder on an XFS disk open to all, the clerk alone at the copy", Holder::Documents,
       openToAll, AtCopy::Nobody, true},
  };
  const QString copyQuestion = QStringLiteral("Copy them now and go on?");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
    const QString his = disk + QStringLiteral("/place/NVK Software");
    const QString maker = docs + QStringLiteral("/NVK Software");
    const QString holder = c.holder == Holder::Documents ? docs : maker;
    const QString linkName =
        c.holder == Holder::Documents ? QStringLiteral("NVK Software") : QStringLiteral("Quillmate");
    const QString link = holder + u'/' + linkName;
    const QString archive = holder + QStringLiteral("/Archive");
    if (c.xfs) {
      ASSERT_NO_FATAL_FAILURE(mountXfsDisk(root.filePath(QStringLiteral("case%1/xfs.img").arg(n)), docs));
    }
    ASSERT_TRUE(QDir().mkpath(holder));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs, 0700));
    ASSERT_NO_FATAL_FAILURE(
        linkTo(c.holder == Holder::Documents ? his : his + QStringLiteral("/Quillmate"), link));
    ASSERT_NO_FATAL_FAILURE(plantArchive(archive));
    const QStringList archiveBefore = contentsOf(archive);
    ASSERT_NO_FATAL_FAILURE(c.open(holder));
    const QString hisBefore = stateOf(his + QStringLiteral("/Quillmate"));

    if (c.holder == Holder::Documents) {
      // No copy is offered: the message gives the command that closes his documents folder.
      const ToolRun first =
          run({QStringLiteral("answer OK it makes nothing in %1, which holds the link").arg(docs)}, {}, docs);
      ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
      EXPECT_TRUE(first.out.contains(QStringLiteral("the program ended at its start")))
          << first.out.toStdString();
      EXPECT_FALSE(first.out.contains(copyQuestion)) << first.out.toStdString();
      EXPECT_TRUE(copyFoldersIn(docs, linkName).isEmpty()) << "nothing made in his documents folder";
      const QString cure = commandIn(first.out);
      ASSERT_EQ(cure, QStringLiteral("chmod go-w '%1'").arg(docs)) << first.out.toStdString();
      shellFirst = cure;  // as printed, before the next start
    }
    // Return and Esc answer No: nothing is copied.
    for (const char* key : {"Return", "Esc"}) {
      const ToolRun asked =
          run({QStringLiteral("answer %1 %2").arg(QString::fromLatin1(key), copyQuestion)}, {}, docs);
      ASSERT_EQ(asked.exitCode, 0) << asked.err.toStdString() << asked.out.toStdString();
      EXPECT_TRUE(asked.out.contains(QStringLiteral("answered No by %1 (Return presses No) (Esc presses No)")
                                         .arg(QString::fromLatin1(key))))
          << asked.out.toStdString();
      EXPECT_TRUE(QFileInfo(link).isSymLink()) << key;
      EXPECT_TRUE(copyFoldersIn(holder, linkName).isEmpty()) << key;
      if (c.holder == Holder::Maker) {
        // The first start closes it before it judges the link in it, and says so.
        if (key == std::string("Return")) {
          EXPECT_TRUE(asked.out.contains(
              QStringLiteral(
                  "Other users of this computer could change %1, which holds Quillmate's work folder. "
                  "Quillmate has made it private: only your user account can open it now.")
                  .arg(maker)))
              << asked.out.toStdString();
        }
        EXPECT_EQ(QFile::permissions(maker) & (QFileDevice::WriteGroup | QFileDevice::WriteOther), 0)
            << "closed before anything is judged there";
      }
    }
    EXPECT_EQ(contentsOf(archive), archiveBefore);

    // Yes: the copy is written, and at that moment someone acts.
    std::vector<int> renames;
    const auto act = [&] {
      const QStringList made = copyFoldersIn(holder, linkName);
      EXPECT_EQ(made.size(), 1) << made.join(u' ').toStdString();
      if (made.size() != 1) return true;
      const QString copy = holder + u'/' + made.first();
      if (c.atCopy == AtCopy::OpenedAgain) setMode(holder, 0777);  // the clerk, in another window
      if (c.atCopy != AtCopy::Nobody) {
        renames = renamedByTheOtherUser({{copy, holder + QStringLiteral("/theirs now")},
                                         {archive, copy},
                                         {link, link + QStringLiteral(" (moved)")}});
      }
      return true;
    };
    bool paused = false;
    const QString answered =
        c.atCopy == AtCopy::OpenedAgain
            ? QStringLiteral("answer OK Quillmate could not copy your files from %1").arg(his)
            : QStringLiteral("answer OK and copied into it your own files from %1").arg(his);
    const ToolRun yes = runPausingAtCopy(uct6Road({QStringLiteral("answer Yes ") + copyQuestion, answered}),
                                         docs, act, &paused, onCompany);
    shellFirst.clear();
    EXPECT_TRUE(paused) << yes.out.toStdString();
    if (c.atCopy == AtCopy::OpenedAgain) {
      EXPECT_EQ(renames, (std::vector<int>{0, 0, 0}))
          << "the other user could change his documents folder again";
      const QString said =
          QStringLiteral(
              "Quillmate could not copy your files from %1/Quillmate into a folder of its own where the link "
              "%2 "
              "is: other users of this computer can change %3 now, and Quillmate puts nothing in a folder "
              "others can change. It removed what it had copied, but not the empty folder it had made for "
              "it beside the link. Quillmate has not moved or removed the link %2, but it no longer stands "
              "there.")
              .arg(his, link, docs);
      EXPECT_TRUE(yes.out.contains(said)) << yes.out.toStdString();
      EXPECT_FALSE(yes.out.contains(QStringLiteral("nothing was changed"))) << yes.out.toStdString();
      const QStringList atCopyName = copyFoldersIn(docs, linkName);
      ASSERT_EQ(atCopyName.size(), 1);
      EXPECT_EQ(contentsOf(docs + u'/' + atCopyName.first()), archiveBefore)
          << "his archive, renamed to the copy's name, keeps all 23 entries";
      EXPECT_TRUE(QDir(docs + QStringLiteral("/theirs now")).isEmpty())
          << "what was copied is gone from the copy's folder";
      EXPECT_TRUE(QFileInfo(link + QStringLiteral(" (moved)")).isSymLink());
      EXPECT_EQ(stateOf(his + QStringLiteral("/Quillmate")), hisBefore);
      continue;
    }
    ASSERT_EQ(yes.exitCode, 0) << yes.err.toStdString() << yes.out.toStdString();
    if (c.atCopy == AtCopy::TheOtherUser) {
      EXPECT_EQ(renames, (std::vector<int>{EACCES, EACCES, EACCES})) << "none of the other user's renames";
    }
    EXPECT_EQ(contentsOf(archive), archiveBefore) << "his archive keeps all 23 entries";
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the copy in the link's place";
    EXPECT_TRUE(copyFoldersIn(holder, linkName).isEmpty());
    expectHisReturnAndFiles(work(docs));
    EXPECT_EQ(stateOf(his + QStringLiteral("/Quillmate")), hisBefore) << "his folder stays as it is";
  }
}

// His documents folder lies on a disk that cannot swap two entries in one rename nor refuse a taken
// name by itself (a FUSE view; NFS is the same): the copy still takes the place of his link "NVK
// Software", and his UCT-6 carries his paid preparer. There too, Yes for his folder "taxes", open to
// all, makes it private first, then sets aside what stands at Quillmate's names, each under a free
// name that says whose it is, never over another file: his payroll file beside one he set aside
// earlier, another user's return named as theirs. A name too long to take the words is refused as too
// long, and nothing is changed.
TEST_F(WorkFolderCopy, OnADiskThatCannotSwapTheCopyTakesTheLinksPlaceAndNothingIsSetAsideOverAnother) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  // A documents folder of his, seen through a FUSE view that keeps owners and rights.
  const auto fuseDocuments = [this](int n) {
    const QString docs = caseDocuments(n);
    const QString backing = docs + QStringLiteral("-backing");
    EXPECT_TRUE(QDir().mkpath(backing));
    giveToClerk(backing);
    setMode(backing, 0700);
    EXPECT_TRUE(
        mount({QStringLiteral("bindfs"), QStringLiteral("-o"), QStringLiteral("allow_other"), backing, docs},
              docs));
    return docs;
  };

  {
    SCOPED_TRACE("the copy");
    const QString docs = fuseDocuments(1);
    const QString disk = root.filePath(QStringLiteral("case1/disk"));
    ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
    const QString his = disk + QStringLiteral("/place/NVK Software");
    ASSERT_NO_FATAL_FAILURE(linkTo(his, docs + QStringLiteral("/NVK Software")));
    const ToolRun r =
        run(uct6Road({QStringLiteral("answer Yes Copy them now and go on?"),
                      QStringLiteral("answer OK and copied into it your own files from %1").arg(his)}),
            onCompany, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/NVK Software")).isSymLink());
    EXPECT_TRUE(copyFoldersIn(docs, QStringLiteral("NVK Software")).isEmpty());
    expectHisReturnAndFiles(work(docs));
    ASSERT_TRUE(QFile::remove(work(docs) + QStringLiteral("/FilledInUCT6.pdf")));
    const ToolRun next = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
    expectHisReturnAndFiles(work(docs));
  }
  {
    SCOPED_TRACE("the set-aside");
    const QString docs = fuseDocuments(2);
    const QString taxes = docs + QStringLiteral("/taxes");
    ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
    ASSERT_TRUE(QDir().mkpath(taxes));
    test::writeFile(taxes + QStringLiteral("/payroll.txt"), "his own payroll");
    test::writeFile(taxes + QStringLiteral("/payroll (yours, set aside by Quillmate).txt"),
                    "set aside earlier");
    test::writeFile(taxes + QStringLiteral("/FilledIn 2023.pdf"), "%PDF theirs");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
    ASSERT_NO_FATAL_FAILURE(setMode(taxes, 0777));  // open to all: made private before anything is renamed
    ASSERT_NO_FATAL_FAILURE(linkTo(taxes, work(docs)));
    ASSERT_NO_FATAL_FAILURE(giveToOther(taxes + QStringLiteral("/FilledIn 2023.pdf")));
    const ToolRun r =
        run(uct6Road({QStringLiteral("answer Yes Make %1 Quillmate's work folder now?").arg(taxes),
                      QStringLiteral("answer OK It set aside your own files there")}),
            onCompany, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    for (const QString& part :
         {QStringLiteral("holds files of yours at names Quillmate writes or removes there: payroll.txt."),
          QStringLiteral(
              "holds files of other users at names Quillmate writes or removes there: FilledIn 2023.pdf (the "
              "user number 4242's)."),
          QStringLiteral("Other users of this computer can change %1: answered Yes, Quillmate first makes it "
                         "private, as it makes its work folder.")
              .arg(taxes),
          QStringLiteral("Other users of this computer could change %1: Quillmate has made it private")
              .arg(taxes),
          QStringLiteral("payroll.txt as \"payroll (yours, set aside by Quillmate) 2.txt\""),
          QStringLiteral(
              "under names that say they are not yours: FilledIn 2023.pdf (the user number 4242's) as "
              "\"FilledIn 2023 (not yours alone).pdf\"")})
      EXPECT_TRUE(r.out.contains(part)) << part.toStdString() << "\n" << r.out.toStdString();
    EXPECT_EQ(test::readFile(taxes + QStringLiteral("/payroll (yours, set aside by Quillmate).txt")),
              QByteArray("set aside earlier"));
    EXPECT_EQ(test::readFile(taxes + QStringLiteral("/payroll (yours, set aside by Quillmate) 2.txt")),
              QByteArray("his own payroll"));
    EXPECT_EQ(test::readFile(taxes + QStringLiteral("/FilledIn 2023 (not yours alone).pdf")),
              QByteArray("%PDF theirs"));
    EXPECT_EQ(QFileInfo(taxes + QStringLiteral("/FilledIn 2023 (not yours alone).pdf")).ownerId(),
              kOtherUser);
    EXPECT_EQ(QFile::permissions(taxes) & 0077, 0) << "his alone";
    EXPECT_FALSE(grossWages(fieldsOf(taxes + QStringLiteral("/FilledInUCT6.pdf"))).isEmpty());
  }
  {
    SCOPED_TRACE("a name too long to set aside");
    const QString docs = fuseDocuments(3);
    const QString taxes = docs + QStringLiteral("/taxes");
    const QString longName = QStringLiteral("FilledIn %1.pdf").arg(QString(230, u'x'));
    ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
    ASSERT_TRUE(QDir().mkpath(taxes));
    test::writeFile(taxes + u'/' + longName, "%PDF his");
    test::writeFile(taxes + QStringLiteral("/payroll.txt"), "his own payroll");
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    for (const QString& folder : {QString(docs + QStringLiteral("/NVK Software")), taxes})
      ASSERT_NO_FATAL_FAILURE(setMode(folder, 0700));
    ASSERT_NO_FATAL_FAILURE(linkTo(taxes, work(docs)));
    const QString before = stateOf(taxes);
    const ToolRun r =
        run({QStringLiteral("answer Yes Make %1 Quillmate's work folder now?").arg(taxes),
             QStringLiteral("answer OK Quillmate could not set aside your file %1").arg(longName)},
            {}, docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(
        QStringLiteral(
            "so it has not made %1 its work folder. Nothing was changed. Its name is too long to take the "
            "words that say it was set aside: give it a shorter name, or move it out of %1, then start "
            "Quillmate again.")
            .arg(taxes)))
        << r.out.toStdString();
    EXPECT_EQ(stateOf(taxes), before);
    // As the message says: a shorter name, and the next Yes sets it aside.
    shellFirst = QStringLiteral("mv '%1/%2' '%1/FilledIn long.pdf'").arg(taxes, longName);
    const ToolRun again = run({QStringLiteral("answer Yes Make %1 Quillmate's work folder now?").arg(taxes),
                               QStringLiteral("answer OK It set aside your own files there")},
                              {}, docs);
    shellFirst.clear();
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString() << again.out.toStdString();
    EXPECT_EQ(test::readFile(taxes + QStringLiteral("/FilledIn long (yours, set aside by Quillmate).pdf")),
              QByteArray("%PDF his"));
  }
}

// A copy killed once it is written, before it takes the link's place (the computer turned off): its
// folder stays beside his link. The next start removes it through its handle, and the link its copy
// had taken the place of (left where the copy's folder was), saying so; what only bears such a name
// (his archive renamed there, another user's folder) it names and leaves whole. Answered No, nothing
// else is made; answered Yes, the copy is made and his UCT-6 carries his paid preparer.
TEST_F(WorkFolderCopy, ACopyKilledMidwayIsRemovedByTheNextStart) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QString docs = caseDocuments(1);
  const QString disk = root.filePath(QStringLiteral("case1/disk"));
  ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
  const QString his = disk + QStringLiteral("/place/NVK Software");
  const QString link = docs + QStringLiteral("/NVK Software");
  ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
  ASSERT_NO_FATAL_FAILURE(linkTo(his, link));
  const QString copyQuestion = QStringLiteral("Copy them now and go on?");

  bool paused = false;
  QString killed;
  const ToolRun stopped = runPausingAtCopy(
      {QStringLiteral("answer Yes ") + copyQuestion}, docs,
      [&] {
        const QStringList made = copyFoldersIn(docs, QStringLiteral("NVK Software"));
        if (made.size() == 1) killed = docs + u'/' + made.first();
        return false;
      },
      &paused);
  ASSERT_TRUE(paused) << stopped.out.toStdString() << stopped.err.toStdString();
  ASSERT_FALSE(killed.isEmpty());
  EXPECT_EQ(test::readFile(killed + QStringLiteral("/Quillmate/notes.txt")),
            QByteArray("the clerk's own notes"))
      << "the copy was written whole when it was stopped";
  EXPECT_TRUE(QFileInfo(link).isSymLink());

  // Beside it: the link a copy had taken the place of, his archive and another user's folder at such
  // names.
  const QString leftLink = docs + QStringLiteral("/.NVK Software (copy Quillmate is making LinkLf)");
  ASSERT_NO_FATAL_FAILURE(linkTo(his, leftLink));
  const QString archive = docs + QStringLiteral("/.NVK Software (copy Quillmate is making Archiv)");
  ASSERT_NO_FATAL_FAILURE(plantArchive(archive));
  const QStringList archiveBefore = contentsOf(archive);
  const QString theirs = docs + QStringLiteral("/.NVK Software (copy Quillmate is making Theirs)");
  ASSERT_NO_FATAL_FAILURE(theirFolder(theirs));

  const ToolRun next = run({QStringLiteral("answer No ") + copyQuestion}, {}, docs);
  ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
  for (const QString& part :
       {QStringLiteral(
            "Quillmate removed %1, what was left of a copy of your files it was making in place of the "
            "link %2 when it was stopped.")
            .arg(killed, link),
        QStringLiteral(
            "Quillmate removed %1, the link %2 as it was before a copy of your files took its place")
            .arg(leftLink, link),
        QStringLiteral(
            "%1 bears the name of a copy of your files Quillmate makes in place of the link %2, as one "
            "stopped before it was done leaves it, but Quillmate has not removed it, because it holds more "
            "than a copy of Quillmate's makes.")
            .arg(archive, link)})
    EXPECT_TRUE(next.out.contains(part)) << part.toStdString() << "\n" << next.out.toStdString();
  EXPECT_FALSE(next.out.contains(theirs)) << "not his copy, nor anything a start that ends at once tells";
  EXPECT_FALSE(QFileInfo::exists(killed));
  EXPECT_FALSE(QFileInfo(leftLink).isSymLink());
  EXPECT_EQ(contentsOf(archive), archiveBefore) << "his archive keeps all 23 entries";
  EXPECT_EQ(test::readFile(theirs + QStringLiteral("/theirs.txt")), QByteArray("theirs"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());

  // Another user's folder at such a name is named as theirs, once.
  const QString theirsTold =
      QStringLiteral(
          "The folder %1 is the user number %2's, another user of this computer, though its name is one "
          "Quillmate gives a copy of your files it makes in place of the link %3. It is not a copy of yours: "
          "Quillmate has left it as it is and takes nothing from it.")
          .arg(theirs)
          .arg(kOtherUser)
          .arg(link);
  const ToolRun copied =
      run(uct6Road({QStringLiteral("answer Yes ") + copyQuestion,
                    QStringLiteral("answer OK and copied into it your own files from %1").arg(his),
                    QStringLiteral("answer OK bears the name of a copy"),
                    QStringLiteral("answer OK ") + theirsTold}),
          {QStringLiteral("--company"), company}, docs);
  ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString() << copied.out.toStdString();
  EXPECT_EQ(copied.out.count(theirsTold), 1) << copied.out.toStdString();
  expectHisReturnAndFiles(work(docs));
  EXPECT_EQ(copyFoldersIn(docs, QStringLiteral("NVK Software")),
            (QStringList{QFileInfo(archive).fileName(), QFileInfo(theirs).fileName()}));
  const ToolRun again = run(uct6Road({QStringLiteral("answer OK bears the name of a copy")}),
                            {QStringLiteral("--company"), company}, docs);
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString() << again.out.toStdString();
  EXPECT_FALSE(again.out.contains(theirs)) << again.out.toStdString();
  EXPECT_EQ(test::readFile(theirs + QStringLiteral("/theirs.txt")), QByteArray("theirs"));
}

// Return and Esc answer No to each question of the start, and nothing is changed: the copy of his
// files, a new work folder in place of his link to a work folder others could change, and a folder of
// his holding none of Quillmate's files made its work folder.
TEST_F(WorkFolderCopy, ReturnAndEscAnswerNoToEachQuestionOfTheStart) {
  struct Case {
    const char* name;
    std::function<void(const QString& docs, const QString& disk)> plant;
    QString question;
  };
  const Case cases[] = {
      {"the copy of his files",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
         linkTo(disk + QStringLiteral("/place/NVK Software"), docs + QStringLiteral("/NVK Software"));
       },
       QStringLiteral("Copy them now and go on?")},
      {"a new work folder in place of his link to one others could change",
       [this](const QString& docs, const QString& disk) {
         ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
         setMode(disk + QStringLiteral("/place/NVK Software/Quillmate"), 0777);
         linkTo(disk + QStringLiteral("/place/NVK Software"), docs + QStringLiteral("/NVK Software"));
       },
       QStringLiteral("Make it now and go on?")},
      {"his folder holding none of Quillmate's files",
       [this](const QString& docs, const QString& disk) {
         ASSERT_TRUE(QDir().mkpath(disk));
         test::writeFile(disk + QStringLiteral("/payroll.txt"), "his own payroll");
         giveToClerk(disk);
         setMode(disk, 0700);
         ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/NVK Software")));
         giveToClerk(docs + QStringLiteral("/NVK Software"));
         setMode(docs + QStringLiteral("/NVK Software"), 0700);
         linkTo(disk, work(docs));
       },
       QStringLiteral("Quillmate's work folder now?")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(c.plant(docs, disk));
    const QString docsBefore = stateOf(docs);
    const QString diskBefore = contentsOf(disk).join(u'\n');
    for (const char* key : {"Return", "Esc"}) {
      SCOPED_TRACE(key);
      const ToolRun r =
          run({QStringLiteral("answer %1 %2").arg(QString::fromLatin1(key), c.question)}, {}, docs);
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(QStringLiteral("answered No by %1 (Return presses No) (Esc presses No)")
                                     .arg(QString::fromLatin1(key))))
          << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(QStringLiteral("the program ended at its start"))) << r.out.toStdString();
      EXPECT_EQ(stateOf(docs), docsBefore);
      EXPECT_EQ(contentsOf(disk).join(u'\n'), diskBefore);
    }
  }
}

// Two starts of the clerk at once, each under a login of its own (a runtime folder each): the second
// starts at the very moment the first has written its copy of his 300 files whole, before the copy
// takes the link's place. The second leaves the first's copy to it, and says so. Where it answers No
// to a copy of its own, the first puts its copy, whole, in the link's place; where it answers Yes, its
// own copy takes the place first, and the first finds the link gone and removes its copy through its
// handle. Either way one whole copy of his files stands where the link was, and nothing is left beside
// it.
TEST_F(WorkFolderCopy, ASecondStartLeavesTheCopyTheFirstIsMakingToIt) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QString copyQuestion = QStringLiteral("Copy them now and go on?");
  const QString copied = QStringLiteral("and copied into it your own files from");
  const QString leftToIt =
      QStringLiteral("Another start of Quillmate of yours is making a copy of your files");
  const struct {
    const char* name;
    bool secondCopiesToo;
    bool fuse = false;  // his documents folder seen through a FUSE view, a disk that cannot swap
  } cases[] = {{"the second answers No to its own copy", false},
               {"the second answers Yes to its own copy", true},
               {"the second answers No, on a disk that cannot swap two entries", false, true}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    if (c.fuse) {
      const QString backing = docs + QStringLiteral("-backing");
      ASSERT_TRUE(QDir().mkpath(backing));
      ASSERT_NO_FATAL_FAILURE(giveToClerk(backing));
      ASSERT_TRUE(mount(
          {QStringLiteral("bindfs"), QStringLiteral("-o"), QStringLiteral("allow_other"), backing, docs},
          docs));
    }
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    ASSERT_NO_FATAL_FAILURE(plantBehindAnOpenFolderOnASecondDisk(disk));
    const QString his = disk + QStringLiteral("/place/NVK Software");
    for (int i = 1; i <= 300; ++i) {
      const QString file = his + QStringLiteral("/Quillmate/Form 941 filed %1.pdf").arg(i);
      test::writeFile(file, "%PDF his filed return " + QByteArray::number(i));
      ASSERT_NO_FATAL_FAILURE(giveToClerk(file));
      ASSERT_NO_FATAL_FAILURE(setMode(file, 0600));
    }
    const QStringList hisFiles = contentsOf(his + QStringLiteral("/Quillmate"));
    ASSERT_EQ(hisFiles.size(), 302);
    const QString link = docs + QStringLiteral("/NVK Software");
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(linkTo(his, link));
    const QString secondLogin = root.filePath(QStringLiteral("case%1/second login runtime").arg(n));
    ASSERT_TRUE(QDir().mkpath(secondLogin));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(secondLogin));
    ASSERT_NO_FATAL_FAILURE(setMode(secondLogin, 0700));

    ToolRun second;
    QString firstsCopy;
    const auto theSecondStarts = [&] {
      const QStringList made = copyFoldersIn(docs, QStringLiteral("NVK Software"));
      EXPECT_EQ(made.size(), 1);
      if (made.size() != 1) return true;
      firstsCopy = docs + u'/' + made.first();
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), secondLogin);
      second = run(c.secondCopiesToo ? QStringList{QStringLiteral("answer Yes ") + copyQuestion,
                                                   QStringLiteral("answer OK ") + copied,
                                                   QStringLiteral("answer OK ") + leftToIt}
                                     : QStringList{QStringLiteral("answer No ") + copyQuestion},
                   {}, docs);
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
      EXPECT_EQ(contentsOf(firstsCopy + QStringLiteral("/Quillmate")), hisFiles)
          << "the second start took nothing of the first's copy";
      return true;
    };
    bool paused = false;
    const ToolRun first = runPausingAtCopy(
        c.secondCopiesToo
            ? QStringList{QStringLiteral("answer Yes ") + copyQuestion,
                          QStringLiteral(
                              "answer OK %1 changed since Quillmate looked at it, so it has not put its "
                              "copy there. It removed what it had copied.")
                              .arg(link)}
            : uct6Road({QStringLiteral("answer Yes ") + copyQuestion, QStringLiteral("answer OK ") + copied}),
        docs, theSecondStarts, &paused, {QStringLiteral("--company"), company});
    ASSERT_TRUE(paused) << first.out.toStdString() << first.err.toStdString();
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString() << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(
        QStringLiteral(
            "%1 in place of the link %2 at this very moment (%3): Quillmate has left it to that start.")
            .arg(leftToIt, link, firstsCopy)))
        << second.out.toStdString();
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "a copy in the link's place";
    const QStringList there = contentsOf(link + QStringLiteral("/Quillmate"));
    // His settings the start has written to since; every other file as it was.
    QStringList missing;
    for (const QString& file : hisFiles) {
      if (!file.startsWith(QStringLiteral("BWK.Ini ")) && !there.contains(file)) missing << file.left(60);
    }
    EXPECT_TRUE(missing.isEmpty()) << "all 300 of his returns and his note, whole: "
                                   << missing.join(u'\n').toStdString();
    EXPECT_TRUE(copyFoldersIn(docs, QStringLiteral("NVK Software")).isEmpty()) << "nothing left beside it";
    if (!c.secondCopiesToo) expectHisReturnAndFiles(work(docs));
  }
}

// ---------------------------------------------------------------------------------------------------
// The clerk's own access lists and group.

// A default access list on the documents folder or on the work folder (a backup account's, a shared
// disk's: it names another user), which the files made there inherit masked to nothing by their
// owner-only mode. The UCT-6 is made at two starts, and the settings written or saved there are
// kept: the paid preparer is printed both times. The first start takes the default list off
// Quillmate's folders and says so; the files it makes carry no list that lets the other user in.
TEST_F(WorkFolderWay, ADefaultAccessListNeverStopsTheReturnNorSetsTheSettingsAside) {
  const QString listed = QStringLiteral("u:%1:rwx").arg(kOtherUser);
  const auto setDefaultList = [&listed](const QString& folder) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"),
                                {QStringLiteral("-d"), QStringLiteral("-m"), listed, folder}),
              0);
  };
  struct Case {
    const char* name;
    std::function<void(const QString& docs)> before;
    QStringList firstSteps;  // before the road of the first start
    QString firstStartSays;
  };
  const QStringList typePreparer = {QStringLiteral("press Options"), QStringLiteral("set Text3 Pat Preparer"),
                                    QStringLiteral("press OK")};
  const Case cases[] = {
      {"on the documents folder", [&](const QString& docs) { setDefaultList(docs); }, typePreparer,
       QStringLiteral("Quillmate's folder %1/NVK Software carried a default access list")},
      {"an entry for another user that an earlier start left on NVK Software, masked to nothing",
       [&](const QString& docs) {
         ASSERT_TRUE(QDir().mkpath(work(docs)));
         ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"),
                                     {QStringLiteral("-m"), listed, docs + QStringLiteral("/NVK Software")}),
                   0);
         ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
         ASSERT_NO_FATAL_FAILURE(setMode(work(docs), 0700));
         test::writeFile(work(docs) + QStringLiteral("/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
         ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + QStringLiteral("/BWK.Ini"), 0600));
         ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
       },
       {},
       QStringLiteral("Quillmate's folder %1/NVK Software carried an access list naming other users")},
      {"on the work folder, whose settings file the clerk saved under it",
       [&](const QString& docs) {
         ASSERT_TRUE(QDir().mkpath(work(docs)));
         ASSERT_NO_FATAL_FAILURE(setMode(docs + QStringLiteral("/NVK Software"), 0700));
         ASSERT_NO_FATAL_FAILURE(setMode(work(docs), 0700));
         setDefaultList(work(docs));
         // Made owner-only under the list, as the program's earlier runs made it: the list's entry
         // for the other user is masked to nothing.
         QFile settings(work(docs) + QStringLiteral("/BWK.Ini"));
         ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
         ASSERT_TRUE(settings.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
         settings.write("[Options]\r\npname=Pat Preparer\r\n");
         settings.close();
         ASSERT_EQ(otherUsersRights(accessListOf(settings.fileName())), QStringLiteral("---"))
             << accessListOf(settings.fileName()).toStdString();
         ASSERT_NO_FATAL_FAILURE(giveToClerk(docs + QStringLiteral("/NVK Software")));
       },
       {},
       QStringLiteral("Quillmate's folder %1/NVK Software/Quillmate carried a default access list")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_NO_FATAL_FAILURE(c.before(docs));
    const QString startSays = c.firstStartSays.arg(docs);
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start == 1 ? "the first start" : "the second start");
      const QStringList script =
          start == 1 ? uct6Road(QStringList{QStringLiteral("answer OK ") + startSays} + c.firstSteps)
                     : uct6Road();
      const ToolRun r = run(script, {}, docs);
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      const QMap<QString, QString> filed = fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf"));
      EXPECT_FALSE(grossWages(filed).isEmpty()) << "the return is made";
      EXPECT_EQ(onFirstPage(filed, QStringLiteral("PName")), QStringLiteral("Pat Preparer"))
          << "the settings kept";
      EXPECT_FALSE(QFileInfo::exists(work(docs) + QStringLiteral("/BWK (not yours alone).Ini")));
      for (const char* name : {"BWK.Ini", "FilledInUCT6.pdf", "payroll.txt", "BWK.mdb"}) {
        const QString list = accessListOf(work(docs) + u'/' + QString::fromLatin1(name));
        EXPECT_EQ(otherUsersRights(list).value_or(QStringLiteral("---")), QStringLiteral("---"))
            << name << "\n"
            << list.toStdString();
      }
      // Nor do Quillmate's folders name them: no later change of their mode lets them in.
      for (const QString& folder : {QString(docs + QStringLiteral("/NVK Software")), work(docs)}) {
        const QString list = accessListOf(folder);
        EXPECT_FALSE(otherUsersRights(list)) << list.toStdString();
      }
    }
  }
}

// Under a umask of 002, where each user has a group of their own, the clerk copies back his settings
// file from a backup and saves a payroll-item list by hand, both 0664 in his own group: both are his
// alone, kept, and his paid preparer is printed. A list of his that every user can change is set
// aside and told, not removed without a word.
TEST_F(WorkFolderWay, TheClerksOwnGroupLeavesHisFilesHisUnderUmask002) {
  const std::optional<gid_t> ownGroup = test::groupOfNoOtherUser();
  ASSERT_TRUE(ownGroup);
  clerksGroup = *ownGroup;
  clerksUmask = 002;
  struct Case {
    const char* name;
    mode_t itemListMode;
    QString startSays;  // empty: nothing
  };
  const Case cases[] = {
      {"his own group may write them", 0664, QString()},
      {"every user may change his item list", 0666,
       QStringLiteral("PI12-3456789.txt was not used, because other users can change it")},
  };
  const QByteArray itemList = "\tPayroll Item\tType\n\tSalary\tYearly Salary\n";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    ASSERT_TRUE(QDir().mkpath(work(docs)));
    test::writeFile(work(docs) + QStringLiteral("/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
    test::writeFile(work(docs) + QStringLiteral("/PI12-3456789.txt"), itemList);
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    for (const QString& folder : {QString(docs + QStringLiteral("/NVK Software")), work(docs)})
      ASSERT_NO_FATAL_FAILURE(setMode(folder, 0775));
    ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + QStringLiteral("/BWK.Ini"), 0664));
    ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + QStringLiteral("/PI12-3456789.txt"), c.itemListMode));

    const ToolRun r =
        run(c.startSays.isEmpty() ? uct6Road() : uct6Road({QStringLiteral("answer OK ") + c.startSays}), {},
            docs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QMap<QString, QString> filed = fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf"));
    EXPECT_EQ(onFirstPage(filed, QStringLiteral("PName")), QStringLiteral("Pat Preparer"))
        << "his settings kept";
    EXPECT_TRUE(test::readFile(work(docs) + QStringLiteral("/BWK.Ini")).contains("pname=Pat Preparer"));
    EXPECT_FALSE(QFileInfo::exists(work(docs) + QStringLiteral("/BWK (not yours alone).Ini")));
    const QString keptAs = c.startSays.isEmpty() ? QStringLiteral("/PI12-3456789.txt")
                                                 : QStringLiteral("/PI12-3456789 (not yours alone).txt");
    EXPECT_EQ(test::readFile(work(docs) + keptAs), itemList) << "his item list kept, as it was";
  }
  clerksGroup = sessiontest::kClerksGroup;
  clerksUmask.reset();
}

// A group file of the test's own, in place of the machine's for this test program and the runs it
// starts only (a mount namespace of its own): what it holds is who is in which group for them.
class OwnGroupFile {
 public:
  explicit OwnGroupFile(const QString& file) : file_(file) {
    machine_ = test::readFile(QStringLiteral("/etc/group"));
    test::writeFile(file_, machine_);
    ::chmod(QFile::encodeName(file_).constData(), 0644);
    mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(QFile::encodeName(file_).constData(), "/etc/group", nullptr, MS_BIND, nullptr) == 0;
  }
  ~OwnGroupFile() {
    if (mounted_) ::umount2("/etc/group", MNT_DETACH);
  }
  OwnGroupFile(const OwnGroupFile&) = delete;
  OwnGroupFile& operator=(const OwnGroupFile&) = delete;

  bool mounted() const { return mounted_; }
  // The group `gid` gets the member `user`, written over the file in place (the mount holds it).
  void addMember(gid_t gid, const char* user) {
    QFile f(file_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(machine_ + "quillmate-clerks:x:" + QByteArray::number(gid) + ':' + user + '\n');
  }

 private:
  QString file_;
  QByteArray machine_;
  bool mounted_ = false;
};

// His documents folder is writable by his own group (a umask of 002), which nobody else is in when
// the start reads it: View Form hands the viewer the form where it lies. Another user is added to his
// group while the viewer has it open. The next View Form reads the group again and hands the viewer
// a copy in the runtime folder, which only he can reach; Open Work Dir reads it again too, and
// refuses to hand the file manager a folder another user can now change.
TEST_F(WorkFolderWay, ViewFormAndOpenWorkDirAskAgainWhoIsInTheClerksGroup) {
  const std::optional<gid_t> ownGroup = test::groupOfNoOtherUser();
  ASSERT_TRUE(ownGroup);
  clerksGroup = *ownGroup;
  clerksUmask = 002;
  const struct {
    const char* road;
    QStringList after;  // the steps once the group has changed (the road shows the form first)
    int handed;         // how many forms the viewer is handed in all
  } cases[] = {
      {"View Form again", {QStringLiteral("view-form")}, 2},
      {"Open Work Dir",
       {QStringLiteral("press Options"), QStringLiteral("press Open Work Dir"),
        QStringLiteral("answer OK other users of this computer can change the folder"),
        QStringLiteral("press OK")},
       1},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    OwnGroupFile groups(root.filePath(QStringLiteral("group%1").arg(++n)));
    ASSERT_TRUE(groups.mounted()) << "a mount namespace of the test's own (as root)";
    const QString docs = caseDocuments(n);
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
    ASSERT_NO_FATAL_FAILURE(setMode(docs, 0775));
    const QString drop = root.filePath(QStringLiteral("case%1/viewer-drop").arg(n));
    ASSERT_TRUE(QDir().mkpath(drop));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(drop));
    // A viewer that notes each path it is handed; the first one waits until the group has changed.
    const QString viewerFolder = root.filePath(QStringLiteral("case%1/viewer").arg(n));
    ASSERT_TRUE(QDir().mkpath(viewerFolder));
    const QString standIn = viewerFolder + QStringLiteral("/viewer");
    const QByteArray at = QFile::encodeName(drop);
    test::writeFile(standIn, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + at + "/handed'\nn=0\nwhile [ ! -e '" +
                                 at + "/swapped' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done\n");
    ASSERT_NO_FATAL_FAILURE(setMode(standIn, 0755));
    ASSERT_NO_FATAL_FAILURE(setMode(viewerFolder, 0755));

    const QString scriptFile = root.filePath(QStringLiteral("case%1/script.txt").arg(n));
    test::writeFile(scriptFile, (uct6Road() << c.after).join(u'\n').toUtf8());
    ASSERT_NO_FATAL_FAILURE(setMode(scriptFile, 0644));
    QProcess tool;
    ASSERT_NO_FATAL_FAILURE(
        start(tool, {QStringLiteral("--viewer"), standIn, QStringLiteral("--documents"), docs, scriptFile}));
    ASSERT_TRUE(tool.waitForStarted());
    bool added = false;
    while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(20)) {
      if (added || !QFileInfo::exists(drop + QStringLiteral("/handed"))) continue;
      groups.addMember(*ownGroup, "daemon");
      test::writeFile(drop + QStringLiteral("/swapped"), "");
      added = true;
    }
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 0) << out.toStdString() << tool.readAllStandardError().toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("folder shown:"))) << "no folder handed to the file manager";
    const QStringList handed =
        QString::fromUtf8(test::readFile(drop + QStringLiteral("/handed"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(handed.size(), c.handed) << handed.join(u'\n').toStdString();
    EXPECT_EQ(handed[0], work(docs) + QStringLiteral("/FilledInUCT6.pdf")) << "nobody else in his group yet";
    if (c.handed == 2) {
      EXPECT_EQ(handed[1], root.filePath(QStringLiteral("XDG_RUNTIME_DIR/Quillmate forms/FilledInUCT6.pdf")))
          << "a copy once another user is in his group";
    }
  }
  clerksGroup = sessiontest::kClerksGroup;
  clerksUmask.reset();
}

// His work folder is open to another user (0777; 0770 in a group the other user is in; an access-list
// entry user:<other>:rwx) and holds his own folder "Filed 2024": three filed returns and a private
// folder "signed" with one more, all his, 0700. The other user renames it to a name the start clears:
// a filled return's, a journal's, or the work folder's id file's (moving his id file aside first). The
// next start closes the work folder and sets "Filed 2024" aside in it under a name that says it is his
// folder, set aside by Quillmate, and says where it stood and where it is now: every file of it is as
// it was, and the UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, HisFolderAtANameTheStartClearsIsSetAsideWholeNeverRemoved) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  const std::optional<gid_t> shared = test::groupOfNoOtherUser();
  ASSERT_TRUE(shared);
  const struct {
    const char* name;
    std::function<void(const QString& work)> open;
    gid_t otherUsersGroup;  // the group the other user acts in
    bool inHisGroup;        // the other user is among the members of the folder's group
    bool xfs = false;       // his documents folder is the top of an XFS disk (one name only)
  } openings[] = {
      {"open to all", openToAll, kOtherUser, false},
      {"0770 in a group the other user is in",
       [&shared](const QString& work) {
         ASSERT_EQ(::chown(QFile::encodeName(work).constData(), kClerk, *shared), 0);
         setMode(work, 0770);
       },
       *shared, true},
      {"an access-list entry for the other user", openToTheOtherUser, kOtherUser, false},
      {"open to all, on an XFS disk", openToAll, kOtherUser, false, true},
  };
  const QString names[] = {QStringLiteral("FilledIn 2024 Q4.pdf"), QStringLiteral("BWK.mdb-journal"),
                           QStringLiteral("Quillmate.id")};
  int n = 0;
  for (const auto& opening : openings) {
    for (const QString& name : names) {
      if (opening.xfs && name != names[0]) continue;
      SCOPED_TRACE(std::string(opening.name) + ", renamed to " + name.toStdString());
      std::optional<OwnGroupFile> groups;
      if (opening.inHisGroup) {
        groups.emplace(root.filePath(QStringLiteral("group%1").arg(n + 1)));
        ASSERT_TRUE(groups->mounted()) << "a mount namespace of the test's own (as root)";
        groups->addMember(*shared, "daemon");
      }
      const QString docs = caseDocuments(++n);
      if (opening.xfs) {
        ASSERT_NO_FATAL_FAILURE(mountXfsDisk(root.filePath(QStringLiteral("case%1/xfs.img").arg(n)), docs));
      }
      ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
      test::writeFile(work(docs) + QStringLiteral("/notes.txt"), "the clerk's own notes");
      ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
      // A start that makes it his work folder, with its id.
      const ToolRun before = run({QStringLiteral("report Florida - UCT-6")}, onCompany, docs);
      ASSERT_EQ(before.exitCode, 0) << before.err.toStdString() << before.out.toStdString();
      ASSERT_TRUE(QFileInfo(work(docs) + QStringLiteral("/Quillmate.id")).isFile());

      const QString filed = work(docs) + QStringLiteral("/Filed 2024");
      ASSERT_TRUE(QDir().mkpath(filed + QStringLiteral("/signed")));
      for (int q = 2; q <= 4; ++q)
        test::writeFile(filed + QStringLiteral("/FilledIn941 2024 Q%1.pdf").arg(q),
                        "%PDF his Q" + QByteArray::number(q));
      test::writeFile(filed + QStringLiteral("/signed/FilledIn940 2024.pdf"), "%PDF his signed 940");
      ASSERT_NO_FATAL_FAILURE(giveToClerk(filed));
      ASSERT_NO_FATAL_FAILURE(setMode(filed, 0700));
      ASSERT_NO_FATAL_FAILURE(setMode(filed + QStringLiteral("/signed"), 0700));
      const QStringList filedBefore = contentsOf(filed);
      ASSERT_EQ(filedBefore.size(), 5);
      ASSERT_NO_FATAL_FAILURE(opening.open(work(docs)));

      const QString at = work(docs) + u'/' + name;
      std::vector<std::pair<QString, QString>> renames;
      if (name == u"Quillmate.id") renames.emplace_back(at, at + QStringLiteral(" (moved aside)"));
      renames.emplace_back(filed, at);
      EXPECT_EQ(renamedByTheOtherUser(renames, opening.otherUsersGroup), std::vector<int>(renames.size(), 0))
          << "the other user can rename in his open work folder";

      const QString aside = at + QStringLiteral(" (your folder, set aside by Quillmate)");
      const QString told =
          QStringLiteral(
              "Your folder %1 stood at a name where Quillmate keeps a file of its own. Quillmate set it "
              "aside as "
              "\"%2\" in the same folder (%3), as it was: nothing in it was used or changed.")
              .arg(at, QFileInfo(aside).fileName(), aside);
      QStringList script = {QStringLiteral("answer OK ") + told};
      if (name == u"Quillmate.id")
        script.prepend(QStringLiteral("answer Yes as your work folder from now on?"));
      const ToolRun r = run(uct6Road(script), onCompany, docs);
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(told)) << r.out.toStdString();
      EXPECT_EQ(contentsOf(aside), filedBefore) << "every file of it, byte for byte";
      EXPECT_EQ(QFile::permissions(aside) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
      expectHisReturnAndFiles(work(docs));
    }
  }
}

// A start over a work folder of 1,000 filled returns of the clerk's, 0664 in his own group (as a
// umask of 002 leaves them), reads who is in his group once, not once a file: it opens the user and
// group database a few times in all. The returns are his alone and kept.
TEST_F(WorkFolderWay, AStartReadsTheUserDatabaseAFewTimesNotOnceAFile) {
  const std::optional<gid_t> ownGroup = test::groupOfNoOtherUser();
  ASSERT_TRUE(ownGroup);
  clerksGroup = *ownGroup;
  clerksUmask = 002;
  const QString docs = caseDocuments(1);
  ASSERT_TRUE(QDir().mkpath(work(docs)));
  constexpr int kReturns = 1000;
  for (int i = 0; i < kReturns; ++i)
    test::writeFile(work(docs) + QStringLiteral("/FilledIn%1.pdf").arg(i, 4, 10, QChar(u'0')), "%PDF his");
  ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
  for (const QString& name : QDir(work(docs)).entryList(QDir::Files))
    ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + u'/' + name, 0664));
  const QString traced = root.filePath(QStringLiteral("trace"));
  ASSERT_TRUE(QDir().mkpath(traced));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(traced));
  runUnder = {QStringLiteral("strace"),
              QStringLiteral("-f"),
              QStringLiteral("-qq"),
              QStringLiteral("-e"),
              QStringLiteral("trace=open,openat"),
              QStringLiteral("-o"),
              traced + QStringLiteral("/opens")};
  // A traced program's threads cannot be looked at again by the leak check of a sanitized build.
  environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  const ToolRun r = run({QStringLiteral("report Florida - UCT-6")}, {}, docs);
  runUnder.clear();
  environment.remove(QStringLiteral("ASAN_OPTIONS"));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  int opens = 0;
  for (const QByteArray& line : test::readFile(traced + QStringLiteral("/opens")).split('\n'))
    opens += line.contains("\"/etc/passwd\"") || line.contains("\"/etc/group\"") ? 1 : 0;
  EXPECT_GT(opens, 0) << "the trace sees the database read";
  EXPECT_LT(opens, 50) << "read a few times, not for each of " << kReturns << " files";
  EXPECT_EQ(QDir(work(docs)).entryList({QStringLiteral("FilledIn*.pdf")}, QDir::Files).size(), kReturns)
      << "his returns are his alone, and kept";
  clerksGroup = sessiontest::kClerksGroup;
  clerksUmask.reset();
}

// ---------------------------------------------------------------------------------------------------
// The work folder used last, whatever disk joins the way.

// The file system id the system gives the disk mounted at `at`, as hexadecimal text.
QString fileSystemIdOf(const QString& at) {
  struct statfs fs {};
  EXPECT_EQ(::statfs(QFile::encodeName(at).constData(), &fs), 0) << at.toStdString();
  unsigned int id[2] = {};
  static_assert(sizeof id == sizeof fs.f_fsid);
  std::memcpy(id, &fs.f_fsid, sizeof id);
  return QStringLiteral("%1%2").arg(id[0], 8, 16, QLatin1Char('0')).arg(id[1], 8, 16, QLatin1Char('0'));
}

// His documents folder is on his second disk (ext4): a link of his to the folder the disk is mounted
// on, or the folder the disk is mounted on itself; Quillmate keeps "NVK Software/Quillmate" on the
// disk. With the disk, the UCT-6 carries his paid preparer. Without it, the start asks before it makes
// anything, naming his documents folder (and where it leads), the work folder he used last and when;
// answered No, as Return does, nothing is made and no return. With the disk again, nothing is asked,
// and his UCT-6 carries his preparer.
TEST_F(WorkFolderWay, HisDocumentsFolderOnHisDiskIsAskedAboutWithoutTheDisk) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  struct Case {
    const char* name;
    bool documentsALink;  // else the disk is mounted on the documents folder
  };
  const Case cases[] = {{"his documents folder a link to the folder his disk is mounted on", true},
                        {"his disk mounted on his documents folder", false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString image = root.filePath(QStringLiteral("case%1/disk.img").arg(n));
    const QString mountPoint = c.documentsALink ? root.filePath(QStringLiteral("case%1/disk").arg(n)) : docs;
    const QString hisWork = mountPoint + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(image).path()));
    ASSERT_TRUE(
        makeDiskImage(image, {QStringLiteral("mkfs.ext4"), QStringLiteral("-q"), QStringLiteral("-F")}, 16));
    const auto plugIn = [&] {
      return mount({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint},
                   mountPoint);
    };
    ASSERT_TRUE(plugIn());
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(mountPoint));
    ASSERT_NO_FATAL_FAILURE(setMode(mountPoint, 0700));
    if (c.documentsALink) {
      ASSERT_NO_FATAL_FAILURE(linkTo(mountPoint, docs));
    }

    const ToolRun used = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(used.exitCode, 0) << used.err.toStdString() << used.out.toStdString();
    expectHisReturnAndFiles(hisWork);
    ASSERT_NO_FATAL_FAILURE(unmount(mountPoint));

    const QString documentsSaid =
        c.documentsALink ? QStringLiteral("%1 (which leads to %2)").arg(docs, mountPoint) : docs;
    const ToolRun without =
        run({QStringLiteral("answer No Your documents folder %1 holds no folder \"NVK Software\"")
                 .arg(documentsSaid)},
            onCompany, docs);
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString() << without.out.toStdString();
    for (const QString& said :
         {QStringLiteral(
              "Your documents folder %1 holds no folder \"NVK Software\", where Quillmate keeps its work "
              "folder. Quillmate has made nothing there. The work folder you used last is %2 (last used "
              "on ")
              .arg(documentsSaid, hisWork),
          QStringLiteral(
              "If it is on a disk that is not mounted now (the folder where the disk is mounted stands "
              "empty without it), answer No, mount the disk, then start Quillmate again. Answered Yes, "
              "Quillmate makes a new work folder at %1/NVK Software/Quillmate for this start only")
              .arg(docs),
          QStringLiteral("(Return presses No)"), QStringLiteral("the program ended at its start")}) {
      EXPECT_TRUE(without.out.contains(said)) << said.toStdString() << "\n" << without.out.toStdString();
    }
    EXPECT_TRUE(QDir(mountPoint).isEmpty()) << "nothing made where the disk is not mounted";

    ASSERT_TRUE(plugIn());
    ASSERT_TRUE(QFile::remove(hisWork + QStringLiteral("/FilledInUCT6.pdf")));
    const ToolRun again = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(again.exitCode, 0) << "nothing asked\n" << again.err.toStdString() << again.out.toStdString();
    expectHisReturnAndFiles(hisWork);
  }
}

// The preparer's name on a filled 941.
QString preparerOn941(const QString& pdf) { return fieldsOf(pdf).value(QStringLiteral("f2_072(0)-1")); }

// His disk is formatted XFS, and his link "NVK Software" leads to his folder on it. Plugged into
// another port, the disk comes back through another device (here another loop device over the same
// image), and the system tells its file system by another id then: nothing is asked, and the 941
// carries his paid preparer.
TEST_F(WorkFolderWay, HisXfsDiskThroughAnotherDeviceIsNotAskedAbout) {
  const QString docs = caseDocuments(1);
  const QString image = root.filePath(QStringLiteral("case1/xfs.img"));
  const QString disk = root.filePath(QStringLiteral("case1/disk"));
  const QString hisWork = disk + QStringLiteral("/NVK Software/Quillmate");
  ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
  // XFS takes no less than 300 MB; the file is sparse.
  ASSERT_TRUE(makeDiskImage(image, {QStringLiteral("mkfs.xfs"), QStringLiteral("-q")}, 320));
  const QString first = attachLoop(image);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_TRUE(mount({QStringLiteral("mount"), first, disk}, disk));
  ASSERT_NO_FATAL_FAILURE(plantClerksFolder(disk));
  ASSERT_NO_FATAL_FAILURE(
      linkTo(disk + QStringLiteral("/NVK Software"), docs + QStringLiteral("/NVK Software")));

  const ToolRun used = run(f941Road(), {}, docs);
  ASSERT_EQ(used.exitCode, 0) << used.err.toStdString() << used.out.toStdString();
  EXPECT_EQ(preparerOn941(hisWork + QStringLiteral("/FilledIn941.pdf")), QStringLiteral("Pat Preparer"));
  const QString seenFirst = fileSystemIdOf(disk);
  ASSERT_NO_FATAL_FAILURE(unmount(disk));

  // The first device stays attached, so the second is another.
  const QString second = attachLoop(image);
  ASSERT_FALSE(second.isEmpty());
  ASSERT_NE(second, first);
  ASSERT_TRUE(mount({QStringLiteral("mount"), second, disk}, disk));
  EXPECT_NE(fileSystemIdOf(disk), seenFirst) << "the same XFS disk through another device, by another id";
  ASSERT_TRUE(QFile::remove(hisWork + QStringLiteral("/FilledIn941.pdf")));
  const ToolRun again = run(f941Road(), {}, docs);
  ASSERT_EQ(again.exitCode, 0) << "nothing asked\n" << again.err.toStdString() << again.out.toStdString();
  EXPECT_EQ(preparerOn941(hisWork + QStringLiteral("/FilledIn941.pdf")), QStringLiteral("Pat Preparer"));
}

// His disk is mounted on his work folder "NVK Software/Quillmate" itself. The first start ever finds
// the disk not mounted and makes its files on the empty mount point, as a first start does. With his
// disk, which holds his work folder of an earlier version (his settings, no id), the start asks
// whether to use that one from now on, and Yes gives the UCT-6 his paid preparer. The next start
// without the disk finds the stray work folder of the first start and asks before it uses anything
// there: answered No, no return is made, and nothing of that folder changes. With his disk again,
// nothing is asked.
TEST_F(WorkFolderWay, AStrayWorkFolderOnAnEmptyMountPointIsAskedAboutOnceHisOwnWasUsed) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  const QString docs = caseDocuments(1);
  const QString store = root.filePath(QStringLiteral("case1/the disk"));
  const QString mountPoint = work(docs);
  ASSERT_TRUE(QDir().mkpath(mountPoint));
  ASSERT_NO_FATAL_FAILURE(giveToClerk(docs));
  for (const QString& folder : {docs, QString(docs + QStringLiteral("/NVK Software")), mountPoint})
    ASSERT_NO_FATAL_FAILURE(setMode(folder, 0700));
  ASSERT_TRUE(
      mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=16m,mode=0700,uid=%1,gid=%2").arg(kClerk).arg(sessiontest::kClerksGroup),
             QStringLiteral("tmpfs"), store},
            store));
  test::writeFile(store + QStringLiteral("/BWK.Ini"), "[Options]\r\npname=Pat Preparer\r\n");
  test::writeFile(store + QStringLiteral("/notes.txt"), "the clerk's own notes");
  ASSERT_NO_FATAL_FAILURE(giveToClerk(store));
  const auto plugIn = [&] {
    return mount({QStringLiteral("mount"), QStringLiteral("--bind"), store, mountPoint}, mountPoint);
  };

  const ToolRun first = run({QStringLiteral("year 2025")}, onCompany, docs);
  ASSERT_EQ(first.exitCode, 0) << "the first start asks nothing\n"
                               << first.err.toStdString() << first.out.toStdString();
  ASSERT_TRUE(QFileInfo::exists(mountPoint + QStringLiteral("/BWK.mdb"))) << "the stray work folder";

  ASSERT_TRUE(plugIn());
  const ToolRun chosen =
      run(uct6Road({QStringLiteral("answer Yes Use %1 as your work folder from now on?").arg(mountPoint)}),
          onCompany, docs);
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString() << chosen.out.toStdString();
  EXPECT_TRUE(chosen.out.contains(
      QStringLiteral(
          "Quillmate found at %1 a work folder other than the one you used last, though that one was at this "
          "very path (one without the id Quillmate keeps in each work folder: an earlier version of "
          "Quillmate "
          "made it, or its file Quillmate.id was removed). Quillmate has used nothing there. The work folder "
          "you used last is %1 (last used on ")
          .arg(mountPoint)))
      << chosen.out.toStdString();
  expectHisReturnAndFiles(mountPoint);
  ASSERT_NO_FATAL_FAILURE(unmount(mountPoint));

  const QString strayBefore = stateOf(mountPoint);
  const ToolRun stray = run(
      {QStringLiteral("answer No Quillmate found at %1 a work folder other than the one you used last, "
                      "though that one was at this very path: the folder there now carries an id of its "
                      "own, written into its file Quillmate.id %2. Quillmate writes it when a start makes "
                      "a new work folder (as one does, once you answer Yes, in the folder a disk is "
                      "mounted on while the disk is not mounted), or first works in one an earlier version "
                      "made. Quillmate has used nothing there. The work folder you used last is %1 (last "
                      "used on ")
           .arg(mountPoint, madeOn(mountPoint))},
      onCompany, docs);
  ASSERT_EQ(stray.exitCode, 0) << stray.err.toStdString() << stray.out.toStdString();
  EXPECT_TRUE(stray.out.contains(QStringLiteral("(Return presses No)"))) << stray.out.toStdString();
  EXPECT_TRUE(stray.out.contains(QStringLiteral("the program ended at its start")))
      << stray.out.toStdString();
  EXPECT_EQ(stateOf(mountPoint), strayBefore) << "nothing of the stray folder used or changed";
  EXPECT_FALSE(QFileInfo::exists(mountPoint + QStringLiteral("/FilledInUCT6.pdf")));

  ASSERT_TRUE(plugIn());
  ASSERT_TRUE(QFile::remove(mountPoint + QStringLiteral("/FilledInUCT6.pdf")));
  const ToolRun again = run(uct6Road(), onCompany, docs);
  ASSERT_EQ(again.exitCode, 0) << "nothing asked\n" << again.err.toStdString() << again.out.toStdString();
  expectHisReturnAndFiles(mountPoint);
}

// The version before kept, for his link "NVK Software", the file system id of the disk it last found
// through it, and no work folder used last. The first start after the update finds his work folder
// there, says nothing, and keeps it as the one used last: his UCT-6 carries his paid preparer. Where
// the link leads to another disk than that version found (the stray folder it was once let make on
// the empty mount point), the start asks first, and No makes no return.
TEST_F(WorkFolderWay, TheFirstStartAfterTheUpdateTakesTheWorkFolderItFindsAndSaysNothing) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  struct Case {
    const char* name;
    bool sameDisk;
  };
  const Case cases[] = {{"the disk the version before found", true}, {"another disk than it found", false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString disk = root.filePath(QStringLiteral("case%1/disk").arg(n));
    const QString hisWork = disk + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_TRUE(
        mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
               QStringLiteral("size=16m,mode=0755"), QStringLiteral("tmpfs"), disk},
              disk));
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(disk));
    const QString link = docs + QStringLiteral("/NVK Software");
    ASSERT_NO_FATAL_FAILURE(linkTo(disk + QStringLiteral("/NVK Software"), link));
    // The program settings as the version before left them.
    const QString settings =
        configFolder(docs) + QStringLiteral("/VB and VBA Program Settings/Quillmate.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    test::writeFile(settings,
                    "[Work folder disks]\r\n" +
                        QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex() + '=' +
                        (c.sameDisk ? fileSystemIdOf(disk).toLatin1() : QByteArray("0123456789abcdef")) +
                        "\r\n");

    if (c.sameDisk) {
      const ToolRun r = run(uct6Road(), {QStringLiteral("--company"), company}, docs);
      ASSERT_EQ(r.exitCode, 0) << "nothing asked\n" << r.err.toStdString() << r.out.toStdString();
      expectHisReturnAndFiles(hisWork);
      const QByteArray id = test::readFile(hisWork + QStringLiteral("/Quillmate.id")).trimmed();
      EXPECT_EQ(id.size(), 32);
      EXPECT_TRUE(test::readFile(settings).contains(QByteArray("Id=" + id)))
          << "kept as the work folder used last";
      EXPECT_EQ(
          QFile::permissions(hisWork + QStringLiteral("/Quillmate.id")),
          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    } else {
      const ToolRun r = run(
          {QStringLiteral("answer No %1 is a link of yours to %2/NVK Software, your folder %2/NVK Software, "
                          "which holds a work folder of Quillmate's, but on another disk than the one the "
                          "version of Quillmate before this update found through this link.")
               .arg(link, disk)},
          {QStringLiteral("--company"), company}, docs);
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(QStringLiteral("(Return presses No)"))) << r.out.toStdString();
      EXPECT_FALSE(QFileInfo::exists(hisWork + QStringLiteral("/FilledInUCT6.pdf")));
      EXPECT_FALSE(QFileInfo::exists(hisWork + QStringLiteral("/Quillmate.id")));
    }
  }
}

// The README's scripted-session example, run as printed in a documents folder of its own that the start
// makes (~/qm-run), after and before his desktop start with ~/Documents, whose work folder holds his
// paid preparer; both read and keep the same program settings, a new user's, or as the version before
// this update left them (its one work folder used last, his in ~/Documents). Every run ends 0 with
// nothing asked, his 941 carries his paid preparer and the example's does not, and each documents
// folder keeps its own work folder used last.
TEST_F(WorkFolderWay, TheReadmesExampleAndHisDesktopStartEachKeepTheirOwnWorkFolderUsedLast) {
  const QStringList example = sessiontest::readmeExample();
  ASSERT_GE(example.size(), 10) << "the example is where the README has it";
  struct Case {
    const char* name;
    bool exampleFirst;
    bool settingsOfTheVersionBefore;
  };
  const Case cases[] = {
      {"his desktop start, the example, his desktop start", false, false},
      {"the example, then his desktop start", true, false},
      {"after the update from the version that kept one work folder used last: the example, then his "
       "desktop start",
       true, true},
  };
  documentsMadeByTheStart = true;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString home = root.filePath(QStringLiteral("case%1/home").arg(++n));
    const QString docs = home + QStringLiteral("/Documents");
    const QString qmRun = home + QStringLiteral("/qm-run");
    const QString config = home + QStringLiteral("/.config");
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(home));
    ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
    if (c.settingsOfTheVersionBefore) {
      const QByteArray his = "HisOwnWorkFolderFromVersionBefor";
      test::writeFile(work(docs) + QStringLiteral("/Quillmate.id"), his + '\n');
      ASSERT_NO_FATAL_FAILURE(setMode(work(docs) + QStringLiteral("/Quillmate.id"), 0600));
      const QString settings = programSettingsFile(config, "Quillmate");
      ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
      test::writeFile(settings, "[Work folder used last]\r\nWhere=" + work(docs).toUtf8() +
                                    "\r\nWhen=2025-03-14T19:05:00Z\r\nId=" + his + "\r\n");
    }
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(home));
    ASSERT_NO_FATAL_FAILURE(setMode(config, 0700));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);

    const auto desktopStart = [&] {
      const ToolRun r = run(f941Road(), {}, docs);
      ASSERT_EQ(r.exitCode, 0) << "nothing asked\n" << r.err.toStdString() << r.out.toStdString();
      EXPECT_EQ(preparerOn941(work(docs) + QStringLiteral("/FilledIn941.pdf")),
                QStringLiteral("Pat Preparer"));
      ASSERT_TRUE(QFile::remove(work(docs) + QStringLiteral("/FilledIn941.pdf")));
    };
    const auto readmeExample = [&] {
      const ToolRun r = run(example, {}, qmRun);
      ASSERT_EQ(r.exitCode, 0) << "nothing asked\n" << r.err.toStdString() << r.out.toStdString();
      EXPECT_TRUE(r.out.contains(QStringLiteral("all steps taken"))) << r.out.toStdString();
      const QString pdf = work(qmRun) + QStringLiteral("/FilledIn941.pdf");
      ASSERT_TRUE(QFileInfo::exists(pdf)) << "View Form left the 941 the README names";
      EXPECT_EQ(preparerOn941(pdf), QString()) << "his settings stay in his own work folder";
    };
    if (c.exampleFirst) {
      ASSERT_NO_FATAL_FAILURE(readmeExample());
      ASSERT_NO_FATAL_FAILURE(desktopStart());
    } else {
      ASSERT_NO_FATAL_FAILURE(desktopStart());
      ASSERT_NO_FATAL_FAILURE(readmeExample());
      ASSERT_NO_FATAL_FAILURE(desktopStart());
    }
    EXPECT_EQ(usedLastFrom(config, docs), work(docs));
    EXPECT_EQ(usedLastFrom(config, qmRun), work(qmRun));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
  }
  documentsMadeByTheStart = false;
}

// Under the version before this update, which kept no work folder used last, his documents folder was
// his link to the folder his disk is mounted on, or his disk was mounted on his documents folder; his
// work folder on the disk is that version's (no id), with his paid preparer. The first start of this
// version comes without the disk: it asks before it makes anything, saying why it asks (his program
// settings show that an earlier version was used, or his documents folder is a link to a folder that
// stands empty); answered No, as Return does, nothing is made and nothing is kept. With the disk,
// nothing is asked, and his UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, TheFirstStartAfterTheUpdateWithoutHisDiskAsksBeforeAnythingIsMade) {
  const QString company = root.filePath(QStringLiteral("clerks-company.xml"));
  ASSERT_NO_FATAL_FAILURE(writeClerksCompany(company));
  const QStringList onCompany = {QStringLiteral("--company"), company};
  struct Case {
    const char* name;
    bool documentsALink;    // else the disk is mounted on the documents folder
    bool payrollItemQuery;  // the program settings hold the query Get Payroll Data keeps
    const char* why;
  };
  const Case cases[] = {
      {"a link to the mount point; his settings hold the payroll-item query", true, true,
       "your program settings show that an earlier version of Quillmate was used under your user account"},
      {"a link to the mount point; his settings hold nothing", true, false,
       "your documents folder is a link, and the folder it leads to stands empty"},
      {"his disk mounted on his documents folder; his settings hold the payroll-item query", false, true,
       "your program settings show that an earlier version of Quillmate was used under your user account"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    const QString store = root.filePath(QStringLiteral("case%1/the disk").arg(n));
    const QString mountPoint = c.documentsALink ? root.filePath(QStringLiteral("case%1/disk").arg(n)) : docs;
    const QString hisWork = mountPoint + QStringLiteral("/NVK Software/Quillmate");
    ASSERT_TRUE(
        mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
               QStringLiteral("size=16m,mode=0700"), QStringLiteral("tmpfs"), store},
              store));
    ASSERT_NO_FATAL_FAILURE(plantClerksFolder(store));
    ASSERT_NO_FATAL_FAILURE(setMode(store, 0700));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    ASSERT_NO_FATAL_FAILURE(giveToClerk(mountPoint));
    ASSERT_NO_FATAL_FAILURE(setMode(mountPoint, 0700));
    if (c.documentsALink) {
      ASSERT_NO_FATAL_FAILURE(linkTo(mountPoint, docs));
    }
    const QString config = configFolder(docs);
    if (c.payrollItemQuery) {
      const QString query = programSettingsFile(config, "QBXLADIN");
      ASSERT_TRUE(QDir().mkpath(QFileInfo(query).path()));
      test::writeFile(query, "[Options]\r\nqbQueryType=qbPayrollItems\r\n");
    }

    const QString documentsSaid =
        c.documentsALink ? QStringLiteral("%1 (which leads to %2)").arg(docs, mountPoint) : docs;
    const ToolRun without =
        run({QStringLiteral("answer No Your documents folder %1 holds no folder \"NVK Software\"")
                 .arg(documentsSaid)},
            onCompany, docs);
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString() << without.out.toStdString();
    for (const QString& said :
         {QStringLiteral(
              "Your documents folder %1 holds no folder \"NVK Software\", where Quillmate keeps its work "
              "folder. Quillmate has made nothing there. This version of Quillmate notes the work folder you "
              "use, and has noted none yet, but %2. If your work folder is on a disk that is not mounted now "
              "(the folder where the disk is mounted stands empty without it), answer No, mount the disk, "
              "then "
              "start Quillmate again. Answered Yes, Quillmate makes a new work folder at %3/NVK "
              "Software/Quillmate, without your settings, and works in it from now on.")
              .arg(documentsSaid, QString::fromLatin1(c.why), docs),
          QStringLiteral("(Return presses No)"), QStringLiteral("the program ended at its start")}) {
      EXPECT_TRUE(without.out.contains(said)) << said.toStdString() << "\n" << without.out.toStdString();
    }
    EXPECT_TRUE(QDir(mountPoint).isEmpty()) << "nothing made where the disk is not mounted";
    EXPECT_EQ(usedLastFrom(config, docs), QString()) << "nothing kept";

    ASSERT_TRUE(mount({QStringLiteral("mount"), QStringLiteral("--bind"), store, mountPoint}, mountPoint));
    const ToolRun with = run(uct6Road(), onCompany, docs);
    ASSERT_EQ(with.exitCode, 0) << "nothing asked\n" << with.err.toStdString() << with.out.toStdString();
    expectHisReturnAndFiles(hisWork);
    EXPECT_EQ(usedLastFrom(config, docs), hisWork);
  }
}

// His work folder's id file, which a start wrote, is no longer one Quillmate takes an id from: damaged
// (garbage, or empty), closed to his own reading, a link, a named pipe, or open to every user after his
// own chmod -R 777 of the work folder. The start asks before it uses anything there, saying that it
// cannot tell whether this is the work folder he used last, and why (and, where the file open to others
// holds the id of the one used last, that it does); answered No, nothing of the folder changes. Yes to
// the damaged one makes it his work folder again, with his paid preparer and a sound id.
TEST_F(WorkFolderWay, AWorkFolderWhoseIdCannotBeTakenIsAskedAboutSayingWhy) {
  struct Case {
    const char* name;
    std::function<void(const QString& folder)> spoil;
    const char* why;
  };
  const auto idFile = [](const QString& folder) -> QString {
    return folder + QStringLiteral("/Quillmate.id");
  };
  const Case cases[] = {
      {"garbage", [&](const QString& folder) { test::writeFile(idFile(folder), "not an id, but garbage\n"); },
       "it is damaged: it holds no id"},
      {"empty", [&](const QString& folder) { test::writeFile(idFile(folder), ""); }, "it is empty"},
      {"closed to his own reading", [&](const QString& folder) { setMode(idFile(folder), 0); },
       "it could not be read (Permission denied)"},
      {"a link to a copy of it",
       [&](const QString& folder) {
         const QString copy = QFileInfo(folder).path() + QStringLiteral("/id copy");
         ASSERT_TRUE(QFile::rename(idFile(folder), copy));
         ASSERT_NO_FATAL_FAILURE(linkTo(copy, idFile(folder)));
       },
       "it is a link to another file"},
      {"a named pipe",
       [&](const QString& folder) {
         ASSERT_TRUE(QFile::remove(idFile(folder)));
         ASSERT_EQ(::mkfifo(QFile::encodeName(idFile(folder)).constData(), 0600), 0);
         ASSERT_NO_FATAL_FAILURE(giveToClerk(idFile(folder)));
       },
       "it is not a plain file"},
      {"his chmod -R 777 of the work folder",
       [&](const QString& folder) {
         ASSERT_EQ(QProcess::execute(QStringLiteral("chmod"),
                                     {QStringLiteral("-R"), QStringLiteral("777"), folder}),
                   0);
       },
       "other users can change it. It holds the id of the work folder you used last, but Quillmate takes an "
       "id only from a file that is yours alone"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
    const ToolRun first = run({QStringLiteral("year 2025")}, {}, docs);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    const QByteArray his = test::readFile(idFile(work(docs))).trimmed();
    ASSERT_EQ(his.size(), 32);
    ASSERT_NO_FATAL_FAILURE(c.spoil(work(docs)));

    const QString before = entriesOf(work(docs));
    const QString question =
        QStringLiteral(
            "Quillmate found at %1 a work folder, but cannot tell whether it is the one you used last: its "
            "file Quillmate.id, which holds a work folder's id, could not be taken as its id, because %2. "
            "Quillmate has used nothing there. The work folder you used last is %1 (last used on ")
            .arg(work(docs), QString::fromLatin1(c.why));
    const ToolRun no = run({QStringLiteral("answer No ") + question}, {}, docs);
    ASSERT_EQ(no.exitCode, 0) << no.err.toStdString() << no.out.toStdString();
    EXPECT_TRUE(no.out.contains(QStringLiteral("(Return presses No)"))) << no.out.toStdString();
    EXPECT_EQ(entriesOf(work(docs)), before) << "nothing of the folder used or changed";
  }

  // The damaged one, answered Yes.
  const QString docs = caseDocuments(1);
  const ToolRun yes =
      run(uct6Road({QStringLiteral("answer Yes Use %1 as your work folder from now on?").arg(work(docs))}),
          {}, docs);
  ASSERT_EQ(yes.exitCode, 0) << yes.err.toStdString() << yes.out.toStdString();
  EXPECT_EQ(onFirstPage(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf")), QStringLiteral("PName")),
            QStringLiteral("Pat Preparer"));
  EXPECT_EQ(test::readFile(idFile(work(docs))).trimmed().size(), 32) << "a sound id again";
}

// His "NVK Software" is a link to his folder on his second disk, which starts have used. The disk is gone
// for good: the link leads to nothing, and the start says so, with how to go on without it: remove the
// link, and the next start asks before it makes a new work folder in its place, Yes being the answer
// there. Followed as printed, the next start asks that, and Yes makes the new work folder.
TEST_F(WorkFolderWay, TheCureForALinkToAFolderThatIsGoneIsFollowedAsPrinted) {
  const QString docs = caseDocuments(1);
  const QString disk = root.filePath(QStringLiteral("case1/disk"));
  const QString link = docs + QStringLiteral("/NVK Software");
  ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
  ASSERT_TRUE(
      mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=16m,mode=0755"), QStringLiteral("tmpfs"), disk},
            disk));
  ASSERT_NO_FATAL_FAILURE(plantClerksFolder(disk));
  ASSERT_NO_FATAL_FAILURE(linkTo(disk + QStringLiteral("/NVK Software"), link));
  const ToolRun used = run({QStringLiteral("year 2025")}, {}, docs);
  ASSERT_EQ(used.exitCode, 0) << used.err.toStdString() << used.out.toStdString();
  ASSERT_NO_FATAL_FAILURE(unmount(disk));

  const ToolRun gone =
      run({QStringLiteral("answer OK %1 is a link of yours to %2/NVK Software, which is not there")
               .arg(link, disk)},
          {}, docs);
  ASSERT_EQ(gone.exitCode, 0) << gone.err.toStdString() << gone.out.toStdString();
  EXPECT_TRUE(gone.out.contains(
      QStringLiteral(
          "if you no longer use what the link led to, remove the link (in a terminal: rm '%1'), then start "
          "Quillmate again: it asks before it makes a new work folder in its place, and Yes is the answer "
          "there.")
          .arg(link)))
      << gone.out.toStdString();
  const QRegularExpressionMatch cure =
      QRegularExpression(QStringLiteral("in a terminal: (rm [^)]*)\\)")).match(gone.out);
  ASSERT_TRUE(cure.hasMatch()) << gone.out.toStdString();
  EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link left as it was";

  shellFirst = cure.captured(1);
  const ToolRun next =
      run({QStringLiteral("answer Yes Make a new work folder at %1 now?").arg(work(docs))}, {}, docs);
  shellFirst.clear();
  ASSERT_EQ(next.exitCode, 0) << next.err.toStdString() << next.out.toStdString();
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(test::readFile(work(docs) + QStringLiteral("/Quillmate.id")).trimmed().size(), 32)
      << "the new work folder";
}

// His program settings file cannot be read: closed to his own reading (chmod 000), a folder in its
// place, or the folder of his program settings closed to him. The start says so before it makes or uses
// anything, naming the command that lets it be read, and his work folder stays as it was. Followed as
// printed, the next start asks nothing, and his UCT-6 carries his paid preparer.
TEST_F(WorkFolderWay, UnreadableProgramSettingsStopTheStartWithTheCommandThatMendsThem) {
  struct Case {
    const char* name;
    std::function<void(const QString& file)> spoil;
    const char* why;
    const char* cure;
  };
  const Case cases[] = {
      {"closed to his own reading", [&](const QString& file) { setMode(file, 0); }, "Permission denied",
       "Let your user account read and write it (in a terminal: chmod u+rw "},
      {"a folder in its place",
       [&](const QString& file) {
         ASSERT_TRUE(QFile::remove(file));
         ASSERT_TRUE(QDir().mkpath(file));
         ASSERT_NO_FATAL_FAILURE(giveToClerk(file));
       },
       "it is a folder", "Move it aside (in a terminal: mv -T "},
      {"the folder of his program settings closed to him",
       [&](const QString& file) { setMode(QFileInfo(file).path(), 0); }, "Permission denied",
       "Let your user account into the folder that holds it (in a terminal: chmod u+rwx "},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = caseDocuments(++n);
    ASSERT_NO_FATAL_FAILURE(makeClerksDocuments(docs));
    ASSERT_NO_FATAL_FAILURE(plantClerksSettings(docs));
    const ToolRun first = run({QStringLiteral("year 2025")}, {}, docs);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString() << first.out.toStdString();
    const QString file = programSettingsFile(configFolder(docs), "Quillmate");
    ASSERT_TRUE(QFileInfo(file).isFile());
    ASSERT_NO_FATAL_FAILURE(c.spoil(file));

    const QString before = entriesOf(work(docs));
    const ToolRun refused =
        run({QStringLiteral("answer OK Quillmate could not read your program settings file %1 (%2)")
                 .arg(file, QString::fromLatin1(c.why))},
            {}, docs);
    ASSERT_EQ(refused.exitCode, 0) << refused.err.toStdString() << refused.out.toStdString();
    EXPECT_TRUE(refused.out.contains(
        QStringLiteral("where it notes the work folder you used last from each documents folder. Without it "
                       "Quillmate cannot tell whether a work folder it finds is the one you used, or whether "
                       "the disk that holds yours is not mounted, so it has made and used nothing. ") +
        QString::fromLatin1(c.cure)))
        << refused.out.toStdString();
    EXPECT_TRUE(refused.out.contains(QStringLiteral("the program ended at its start")))
        << refused.out.toStdString();
    EXPECT_EQ(entriesOf(work(docs)), before) << "nothing made or used";

    const QRegularExpressionMatch cure =
        QRegularExpression(QStringLiteral("\\(in a terminal: (.+?)\\), then start Quillmate again"))
            .match(refused.out);
    ASSERT_TRUE(cure.hasMatch()) << refused.out.toStdString();
    shellFirst = cure.captured(1);
    const ToolRun mended = run(uct6Road(), {}, docs);
    shellFirst.clear();
    ASSERT_EQ(mended.exitCode, 0) << "nothing asked\n"
                                  << mended.err.toStdString() << mended.out.toStdString();
    EXPECT_EQ(
        onFirstPage(fieldsOf(work(docs) + QStringLiteral("/FilledInUCT6.pdf")), QStringLiteral("PName")),
        QStringLiteral("Pat Preparer"));
  }
}

// ---------------------------------------------------------------------------------------------------
// Each disk told as it is.

// What the start says of each disk it meets, where it cannot make the work folder the clerk's alone:
// one that keeps owners but shows every file readable by all (an NTFS disk mounted uid=...,umask=022),
// one that keeps no owners (mounted without uid=: the folder the clerk makes shows as root's), and one
// mounted read-only whose work folder was left open. Each says what others can do there and what to
// do; nothing is gathered in that run.
TEST_F(WorkFolderStart, EachDiskIsToldAsItIs) {
  if (!sessiontest::clerkIsAnotherUser()) GTEST_SKIP() << "mounting a disk for the case needs root";
  struct Case {
    const char* name;
    std::function<bool(WorkFolderStart& t, const QString& docs)> mount;
    std::function<QString(const QString& docs)> startSays;
  };
  const QString mountedForYou = QStringLiteral("(for example with the options uid=%1,gid=%2,umask=077)")
                                    .arg(kClerk)
                                    .arg(sessiontest::kClerksGroup);
  const Case cases[] = {
      {"others may read: an NTFS disk mounted umask=022",
       [](WorkFolderStart& t, const QString& docs) {
         return t.mountWithoutRights(docs, kClerk, sessiontest::kClerksGroup, QStringLiteral("0755"));
       },
       [](const QString& docs) {
         return QStringLiteral(
                    "Quillmate keeps payroll data in %1, but it could not make that folder private (its "
                    "rights stayed as they were): every user of this computer can read the payroll Quillmate "
                    "keeps there, so Quillmate gathers nothing there.")
             .arg(work(docs));
       }},
      {"no owners: an NTFS disk mounted without uid=",
       [](WorkFolderStart& t, const QString& docs) {
         return t.mountWithoutRights(docs, 0, 0, QStringLiteral("0777"));
       },
       [&mountedForYou](const QString& docs) {
         return QStringLiteral(
                    "Quillmate made the folder %1/NVK Software for you, but the disk that holds it shows it "
                    "as root's: the disk keeps no owners for its files, as a disk formatted for Windows "
                    "(NTFS, FAT) does when it is mounted for every user. Every user of this computer can "
                    "read and change the payroll Quillmate would keep there, so Quillmate gathers nothing "
                    "there. Either use a documents folder on a disk that keeps owners and rights for its "
                    "files (such as your home folder on this computer's own disk), or have that disk mounted "
                    "for you alone %2, then start Quillmate again.")
             .arg(docs, mountedForYou);
       }},
      {"read-only, the work folder left open to all",
       [](WorkFolderStart& t, const QString& docs) {
         if (!t.mount({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                       QStringLiteral("-o"),
                       QStringLiteral("size=1m,mode=0755,uid=%1,gid=%2")
                           .arg(kClerk)
                           .arg(sessiontest::kClerksGroup),
                       QStringLiteral("tmpfs"), docs},
                      docs))
           return false;
         QDir().mkpath(work(docs));
         for (const QString& folder : {QString(docs + QStringLiteral("/NVK Software")), work(docs)}) {
           ::chown(QFile::encodeName(folder).constData(), kClerk, sessiontest::kClerksGroup);
           ::chmod(QFile::encodeName(folder).constData(), 0777);
         }
         return QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-o"), QStringLiteral("remount,ro"), docs}) == 0;
       },
       [](const QString& docs) {
         return QStringLiteral(
                    "Other users of this computer can read and change the folder %1/NVK Software, where "
                    "Quillmate keeps payroll data, and Quillmate could not make it private: the disk that "
                    "holds it is mounted read-only. Mount it for writing, then start Quillmate again (it "
                    "makes the folder private then).")
             .arg(docs);
       }},
  };
  // Each disk's documents folder is as its mount shows it, whoever the test gives it to.
  documentsAreTheClerks = false;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString docs = root.filePath(QStringLiteral("disk%1").arg(++n));
    if (!c.mount(*this, docs)) {
      ADD_FAILURE() << "cannot be set up here (a mount as root)";
      continue;
    }
    const ToolRun r = run(sessiontest::unsafeStartRoad(c.startSays(docs)), {}, docs, 300'000);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(docs) + QStringLiteral("/payroll.txt"))) << "nothing is gathered";
  }
  documentsAreTheClerks = true;
}

}  // namespace
