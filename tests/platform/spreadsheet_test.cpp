#include "platform/spreadsheet/spreadsheet.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/programsettings.h"
#include "platform/sheet/workbook.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>

namespace {

namespace ss = platform::spreadsheet;

TEST(SpreadsheetProgram, OpensAWorkbookAndSavesItsChangesOnClose) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("PayItems.xlsx"));
  ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("PayItems.xlsx")), path));

  auto program = ss::createSpreadsheetProgram();
  EXPECT_EQ(program->version(), QStringLiteral("16.0"));
  EXPECT_THROW(program->activeSheet(), ss::SpreadsheetError);
  program->openWorkbook(path);
  ss::Sheet& sheet = program->activeSheet();
  EXPECT_EQ(sheet.usedRowCount(), 0);
  sheet.setCell(1, 2, QStringLiteral("Name"));
  sheet.setCell(3, 2, 0.062);
  EXPECT_EQ(sheet.usedRowCount(), 3);
  EXPECT_EQ(sheet.usedColumnCount(), 1);  // counted from the first used column
  EXPECT_THROW(sheet.cell(0, 1), ss::SpreadsheetError);
  program->closeActiveWorkbook(true);
  program->quit();

  const auto book = platform::sheet::readXlsx(path);
  ASSERT_TRUE(book.has_value());
  EXPECT_EQ(book->sheets.at(0).cell(1, 2), QVariant(QStringLiteral("Name")));
  EXPECT_EQ(book->sheets.at(0).cell(3, 2), QVariant(0.062));
}

TEST(SpreadsheetProgram, RefusesTheOlderBinaryWorkbookAndMissingFiles) {
  auto program = ss::createSpreadsheetProgram();
  EXPECT_THROW(program->openWorkbook(QDir(test::programDir()).filePath(QStringLiteral("PayItems.xls"))),
               ss::SpreadsheetError);
  EXPECT_THROW(program->openWorkbook(QStringLiteral("/nonexistent/PayItems.xlsx")), ss::SpreadsheetError);
  EXPECT_THROW(program->closeActiveWorkbook(true), ss::SpreadsheetError);
}

TEST(ProgramSettings, AreKeptPerApplicationInsideTheirFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("settings"));
  platform::desktop::overrideProgramSettingsFolder(folder);

  EXPECT_EQ(platform::desktop::programSetting(QStringLiteral("QBXLADIN"), QStringLiteral("Options"),
                                              QStringLiteral("qbQueryType"), QStringLiteral("none")),
            QStringLiteral("none"));
  EXPECT_TRUE(platform::desktop::saveProgramSetting(QStringLiteral("QBXLADIN"), QStringLiteral("Options"),
                                                    QStringLiteral("qbQueryType"),
                                                    QStringLiteral("qbPayrollItems")));
  EXPECT_EQ(platform::desktop::programSetting(QStringLiteral("QBXLADIN"), QStringLiteral("Options"),
                                              QStringLiteral("qbQueryType")),
            QStringLiteral("qbPayrollItems"));
  // An application name cannot lead outside the folder.
  EXPECT_TRUE(platform::desktop::saveProgramSetting(QStringLiteral("../escape"), QStringLiteral("Options"),
                                                    QStringLiteral("k"), QStringLiteral("v")));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape.ini"))));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

  platform::desktop::resetDesktop();
  EXPECT_NE(platform::desktop::programSettingsFolder(), folder);
}

// A settings file that is there but cannot be read (a link to a file on a disk not mounted now; one
// closed to its owner's reading, where the tests do not run as root, who may read any) is never
// written: the whole file would be written again with the value in it, and all it held lost.
TEST(ProgramSettings, OnesThatCannotBeReadAreNeverWrittenOver) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("settings"));
  const QString file = folder + QStringLiteral("/QBXLADIN.ini");
  platform::desktop::overrideProgramSettingsFolder(folder);
  ASSERT_TRUE(QDir().mkpath(folder));
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<bool()> asItWas;
  };
  const QString gone = dir.filePath(QStringLiteral("disk/QBXLADIN.ini"));
  std::vector<Case> cases = {
      {"a link to a file that is not there", [&] { ASSERT_TRUE(QFile::link(gone, file)); },
       [&] { return QFileInfo(file).symLinkTarget() == gone && !QFileInfo::exists(gone); }}};
  if (::geteuid() != 0) {
    cases.push_back({"closed to its owner's reading",
                     [&] {
                       test::writeFile(file, "[Options]\r\nkept=yes\r\n");
                       ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
                     },
                     [&] {
                       ::chmod(QFile::encodeName(file).constData(), 0600);
                       return test::readFile(file) == "[Options]\r\nkept=yes\r\n";
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(c.make());
    QString error;
    EXPECT_FALSE(platform::desktop::saveProgramSetting(QStringLiteral("QBXLADIN"), QStringLiteral("Options"),
                                                       QStringLiteral("qbQueryType"),
                                                       QStringLiteral("qbPayrollItems"), &error));
    EXPECT_TRUE(error.startsWith(file + QStringLiteral(" could not be read ("))) << error.toStdString();
    EXPECT_TRUE(c.asItWas());
    ASSERT_TRUE(QFile::remove(file));
  }
  platform::desktop::resetDesktop();
}

}  // namespace
