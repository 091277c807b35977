#include "platform/desktop/browser.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QDesktopServices>

namespace platform::desktop {
namespace {

std::optional<BrowserCalls>& browserOverride() {
  static std::optional<BrowserCalls> calls;
  return calls;
}

}  // namespace

bool defaultBrowserAvailable() {
  if (browserOverride()) return browserOverride()->available();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return true;  // the system always has a handler for web addresses
#else
  // Freedesktop systems open documents and addresses through xdg-open.
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#endif
}

bool openInBrowser(const QUrl& url) {
  if (browserOverride()) return browserOverride()->open(url);
  return QDesktopServices::openUrl(url);
}

void overrideBrowser(std::optional<BrowserCalls> calls) { browserOverride() = std::move(calls); }

}  // namespace platform::desktop
