#include "support/own_desktop.h"

#include "base/msgport.h"
#include "platform/desktop/browser.h"
#include "platform/desktop/pdfreader.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace test {

namespace {

class ClosedReaderDesktop final : public platform::desktop::ReaderDesktop {
 public:
  std::optional<QStringList> topLevelWindowTitles() override { return QStringList(); }
  QString registeredPdfReader() override { return QString(); }
  bool startProgram(const QString& program, const QStringList& arguments) override {
    ADD_FAILURE() << "a test started " << program.toStdString() << " " << arguments.join(u' ').toStdString()
                  << " on the desktop; install a test::FakeReaderDesktop to expect it";
    return false;
  }
  bool openFolder(const QString& folder) override {
    ADD_FAILURE() << "a test opened the folder " << folder.toStdString()
                  << " on the desktop; install a test::FakeReaderDesktop to expect it";
    return false;
  }
};

// The folder of this run, in the temporary folder the run was given.
QString rootTemplate() {
  QDir().mkpath(QDir::tempPath());
  return QDir(QDir::tempPath()).filePath(QStringLiteral("quillmate-test-XXXXXX"));
}

// A folder of the run, owner-only as the runtime folder must be, named by the variable.
void pointInto(const QTemporaryDir& root, const char* variable, const QString& name) {
  const QString folder = root.filePath(name);
  if (!QDir().mkpath(folder) ||
      !QFile::setPermissions(folder,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    qFatal("cannot make the test folder %s", qPrintable(folder));
  }
  qputenv(variable, QFile::encodeName(folder));
}

}  // namespace

OwnDesktop::OwnDesktop() : root_(rootTemplate()), reader_(std::make_unique<ClosedReaderDesktop>()) {
  if (!root_.isValid())
    qFatal("cannot make the test program's own folder: %s", qPrintable(root_.errorString()));
  pointInto(root_, "HOME", QStringLiteral("home"));
  pointInto(root_, "XDG_CONFIG_HOME", QStringLiteral("home/.config"));
  pointInto(root_, "XDG_DATA_HOME", QStringLiteral("home/.local/share"));
  pointInto(root_, "XDG_STATE_HOME", QStringLiteral("home/.local/state"));
  pointInto(root_, "XDG_CACHE_HOME", QStringLiteral("home/.cache"));
  pointInto(root_, "XDG_RUNTIME_DIR", QStringLiteral("run"));
  pointInto(root_, "TMPDIR", QStringLiteral("tmp"));
  for (const char* session : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) qunsetenv(session);

  base::setStandingPort(&unattended_);
  platform::desktop::setStandingReaderDesktop(reader_.get());
  platform::desktop::setStandingBrowser(platform::desktop::BrowserCalls{
      [] { return false; },
      [](const QUrl& url) {
        ADD_FAILURE() << "a test opened " << url.toString().toStdString()
                      << " in the browser; give it browser calls of its own to expect it";
        return false;
      }});
}

OwnDesktop::~OwnDesktop() {
  platform::desktop::setStandingBrowser(std::nullopt);
  platform::desktop::setStandingReaderDesktop(nullptr);
  base::setStandingPort(nullptr);
}

}  // namespace test
