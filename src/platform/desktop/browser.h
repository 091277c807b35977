#pragma once
// The user's web browser, as the desktop knows it: whether a program is registered for web pages,
// and opening an address in it. Nothing here builds a command line: the address is handed to the
// desktop's own opener.
//
// Tests replace both calls with overrideBrowser(), so no real browser is ever started; test
// programs also name standing calls that find no browser, in use whenever no test has put its own.

#include <QtCore/QUrl>
#include <functional>
#include <optional>

namespace platform::desktop {

// True when the desktop has a program to open web pages with: on freedesktop systems, xdg-open and
// a program registered for web addresses (or named by the BROWSER variable) that is installed.
bool defaultBrowserAvailable();
// Opens the address in that program; false when it could not be started.
bool openInBrowser(const QUrl& url);

struct BrowserCalls {
  std::function<bool()> available;
  std::function<bool(const QUrl&)> open;
};
// Replaces both calls; std::nullopt restores the standing ones.
void overrideBrowser(std::optional<BrowserCalls> calls);
// The calls in use while none are overridden: the desktop's own, unless others are named here;
// std::nullopt makes them the desktop's again. Returns the standing calls it replaces.
std::optional<BrowserCalls> setStandingBrowser(std::optional<BrowserCalls> calls);

}  // namespace platform::desktop
