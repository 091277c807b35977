// The desktop every test program runs against (support/own_desktop.h): folders of its own, and
// stand-ins that survive a reset of the program state, so no test reaches the machine's desktop.

#include "base/msgport.h"
#include "platform/desktop/browser.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "platform/reset.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace {

namespace desktop = platform::desktop;

TEST(OwnDesktop, EveryFolderTheProgramAsksForLiesInTheTestProgramsOwnFolder) {
  // The temporary folder is one of the run's own folders; their common parent is the run's.
  const QString own = QFileInfo(QDir::tempPath()).absolutePath();
  ASSERT_TRUE(QFileInfo(own).fileName().startsWith(u"quillmate-test-")) << own.toStdString();
  for (const QString& folder : {QDir::homePath(), desktop::documentsFolder(), desktop::runtimeFolder(),
                                desktop::programSettingsFolder(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)}) {
    EXPECT_TRUE(folder.startsWith(own + u'/')) << folder.toStdString();
  }
  EXPECT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
  EXPECT_TRUE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
}

TEST(OwnDesktop, AfterAResetNothingReachesTheMachinesDesktop) {
  {
    test::FakeReaderDesktop fake;
    fake.registeredReader = QStringLiteral("/usr/bin/evince");
  }
  platform::resetProgramState();
  desktop::ReaderDesktop& d = desktop::readerDesktop();
  EXPECT_EQ(d.registeredPdfReader(), QString());
  EXPECT_EQ(d.topLevelWindowTitles(), QStringList());
  EXPECT_NONFATAL_FAILURE(
      EXPECT_FALSE(d.startProgram(QStringLiteral("/usr/bin/evince"), {QStringLiteral("a.pdf")})),
      "a test started /usr/bin/evince a.pdf");
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(d.openFolder(QDir::tempPath())), "a test opened the folder");
  EXPECT_FALSE(desktop::defaultBrowserAvailable());
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(desktop::openInBrowser(QUrl(QStringLiteral("https://example.com/")))),
                          "in the browser");
}

TEST(OwnDesktop, AMessageNoTestScriptedFailsTheTestInsteadOfWaiting) {
  { test::ScriptedPort scripted; }
  EXPECT_NONFATAL_FAILURE(
      EXPECT_EQ(base::msgBox(QStringLiteral("Error writing BWK.Ini"), base::Buttons::OkCancel),
                base::Answer::Cancel),
      "unexpected message: Error writing BWK.Ini");
}

}  // namespace
