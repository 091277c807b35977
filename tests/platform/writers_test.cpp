// The platform's file writers on a full disk: each one fails, says the file and the system's reason,
// and leaves the file that was there before exactly as it was.

#include "base/savefile.h"
#include "platform/qbsdk/company.h"
#include "platform/sheet/workbook.h"
#include "platform/zip/zipfolder.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <functional>

namespace {

// Lets one loop drive three writers that report failure differently: the workbook fills an error
// string, the company file throws, and the zip archive shows a message box. write reduces these to
// one text, empty on success, so the checks in the loop are the same for each.
struct Writer {
  const char* name;
  const char* file;
  // Writes `path`; the failure's text, or "" when it reports success. `fullDisk`: a failure is due.
  std::function<QString(const QString& path, const QString& folder, bool fullDisk)> write;
};

QString noSpace() { return QStringLiteral("No space left on device"); }

TEST(FileWriters, AFullDiskLeavesTheEarlierFileAndSaysWhy) {
  const Writer writers[] = {
      {"workbook", "PayItems.xlsx",
       [](const QString& path, const QString&, bool) {
         platform::sheet::Workbook book;
         book.sheets.emplace_back();
         book.sheets.back().setCell(1, 1, QStringLiteral("Item"));
         QString error;
         return platform::sheet::writeXlsx(path, book, &error) ? QString() : error;
       }},
      {"company file", "Company.xml",
       [](const QString& path, const QString&, bool) {
         try {
           platform::qbsdk::Company().save(path);
         } catch (const std::exception& e) {
           return QString::fromUtf8(e.what());
         }
         return QString();
       }},
      {"zip archive", "Wages.zip",
       [](const QString& path, const QString& folder, bool fullDisk) {
         const QString source = QDir(folder).filePath(QStringLiteral("Wages.xml"));
         test::writeFile(source, "<Wages/>");
         test::ScriptedPort port;
         // The box is scripted only for the run on the full disk; the second run has no fault and
         // expects no message.
         if (fullDisk) {
           port.expectMessage(QStringLiteral("The archive cannot be written: %1: %2").arg(path, noSpace()),
                              base::Answer::Ok, QStringLiteral("Error"));
         }
         const bool made = platform::zip::ZipWithShell(QStringLiteral("ZIPFILE"), source, path);
         // ZipWithShell returns only a bool, so the text comes from the first message the port
         // recorded. A false return without any message gives "" here: the full-disk run then
         // fails its text check, and the normal run fails its content check if the file still
         // reads "earlier".
         return made || port.messages().empty() ? QString() : port.messages().front().text;
       }},
  };
  for (const Writer& w : writers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(w.file));
    test::writeFile(path, "earlier");
    {
      const base::ScopedWriteFault fullDisk(10);
      const QString failure = w.write(path, dir.path(), true);
      // The path and reason are searched for inside the text, because a writer may put its own
      // words in front, as in "The archive cannot be written: ".
      EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path) + u": " + noSpace()))
          << w.name << ": " << failure.toStdString();
    }
    EXPECT_EQ(test::readFile(path), QByteArray("earlier")) << w.name;
    // entryList omits dot files unless QDir::Hidden is given, and without it the second filter
    // below could not find any.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.filter(QStringLiteral(".part")).isEmpty() &&
                left.filter(QRegularExpression(QStringLiteral("^\\."))).isEmpty())
        << w.name << ": no partial file beside it";
    EXPECT_EQ(w.write(path, dir.path(), false), QString()) << w.name;
    EXPECT_NE(test::readFile(path), QByteArray("earlier")) << w.name;
  }
}

// The archives carry social security numbers: owner-only whatever the umask.
TEST(FileWriters, ZipArchivesAreTheOwnersOnlyWhateverTheUmask) {
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("Wages.xml"));
  test::writeFile(source, "<Wages/>");
  // A umask of 0 clears no bits, so the mode seen below is the one the writer asked for. Under 077
  // a file created as 0666 would also end up 0600 and prove nothing. The old value returns before
  // the ASSERT, which could leave the test early.
  const mode_t previous = ::umask(0);
  const bool made =
      platform::zip::ZipWithShell(QStringLiteral("ZIPFILE"), source, dir.filePath(QStringLiteral("Wages")));
  ::umask(previous);
  ASSERT_TRUE(made);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("Wages.ZIP"))).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  // So is the file an unzip makes of its entry, which takes the entry's Unix attributes.
  int error = 0;
  zip_t* z =
      zip_open(QFile::encodeName(dir.filePath(QStringLiteral("Wages.ZIP"))).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(z, nullptr) << error;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  ASSERT_EQ(zip_file_get_external_attributes(z, 0, 0, &system, &attributes), 0);
  zip_discard(z);
  EXPECT_EQ(system, ZIP_OPSYS_UNIX);
  // The upper 16 bits hold the Unix mode. A regular file with mode 0600 is 0100600, or 0x8180,
  // stored as 0x81800000; the two masks split it into permissions and file type.
  EXPECT_EQ((attributes >> 16) & 07777, 0600U);
  EXPECT_EQ((attributes >> 16) & 0170000, 0100000U) << "a regular file";
}

}  // namespace
