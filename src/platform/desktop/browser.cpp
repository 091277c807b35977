#include "platform/desktop/browser.h"

#include "platform/desktop/pdfreader.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QDesktopServices>
#include <utility>

namespace platform::desktop {
namespace {

std::optional<BrowserCalls>& browserOverride() {
  static std::optional<BrowserCalls> calls;
  return calls;
}

std::optional<BrowserCalls>& standingBrowser() {
  static std::optional<BrowserCalls> calls;
  return calls;
}

// The calls that stand in for the desktop's: the overriding ones, else the standing ones.
const BrowserCalls* replacedCalls() {
  if (browserOverride()) return &*browserOverride();
  return standingBrowser() ? &*standingBrowser() : nullptr;
}

}  // namespace

bool defaultBrowserAvailable() {
  if (const BrowserCalls* calls = replacedCalls()) return calls->available();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return true;  // the system always has a handler for web addresses
#else
  // Freedesktop systems open addresses through xdg-open, which hands them to the program
  // registered for web addresses, or to the one the BROWSER variable names; with neither it
  // starts and does nothing, so its presence alone says nothing.
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  for (const QString& browser : qEnvironmentVariable("BROWSER").split(u':', Qt::SkipEmptyParts)) {
    const QString program = browser.trimmed().section(u' ', 0, 0);
    if (!program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty()) return true;
  }
  for (const char* type : {"x-scheme-handler/https", "x-scheme-handler/http", "text/html"}) {
    if (!registeredProgramFor(QString::fromLatin1(type)).isEmpty()) return true;
  }
  return false;
#endif
}

bool openInBrowser(const QUrl& url) {
  if (const BrowserCalls* calls = replacedCalls()) return calls->open(url);
  return QDesktopServices::openUrl(url);
}

void overrideBrowser(std::optional<BrowserCalls> calls) { browserOverride() = std::move(calls); }

std::optional<BrowserCalls> setStandingBrowser(std::optional<BrowserCalls> calls) {
  return std::exchange(standingBrowser(), std::move(calls));
}

}  // namespace platform::desktop
