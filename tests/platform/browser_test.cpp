// Whether the desktop has a web browser: xdg-open alone is not enough, a program registered for web
// addresses (or named by BROWSER) must be installed.

#include "platform/desktop/browser.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

namespace {

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The desktop's own answer, from the folders made here, in place of the test program's.
    standing = platform::desktop::setStandingBrowser(std::nullopt);
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
      GTEST_SKIP() << "no xdg-utils on this machine";
    ASSERT_TRUE(home.isValid());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS",
                             "BROWSER", "XDG_CURRENT_DESKTOP", "DE"}) {
      saved.emplace_back(name, qgetenv(name));
    }
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("data/applications"));
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", home.filePath(QStringLiteral("none")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("none")).toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DE");
  }
  void TearDown() override {
    platform::desktop::setStandingBrowser(standing);
    for (const auto& [name, value] : saved) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }
  QTemporaryDir home;
  std::vector<std::pair<const char*, QByteArray>> saved;
  std::optional<platform::desktop::BrowserCalls> standing;
};

TEST_F(Browser, NoneWithoutARegisteredOrNamedProgram) {
  EXPECT_FALSE(platform::desktop::defaultBrowserAvailable());
  qputenv("BROWSER", "no-such-browser-here");
  EXPECT_FALSE(platform::desktop::defaultBrowserAvailable());
}

TEST_F(Browser, ARegisteredProgramForWebAddresses) {
  test::writeFile(home.filePath(QStringLiteral("data/applications/testbrowser.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Test\nExec=sh %u\n");
  test::writeFile(home.filePath(QStringLiteral("config/mimeapps.list")),
                  "[Default Applications]\nx-scheme-handler/https=testbrowser.desktop\n");
  EXPECT_TRUE(platform::desktop::defaultBrowserAvailable());
}

TEST_F(Browser, AProgramNamedByTheBrowserVariable) {
  qputenv("BROWSER", "sh");
  EXPECT_TRUE(platform::desktop::defaultBrowserAvailable());
}

}  // namespace
