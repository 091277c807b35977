#pragma once
// The titles of the X11 display's top-level windows, for the PDF reader check.

#include <QtCore/QStringList>
#include <optional>

namespace platform::desktop {

// The children of the root window in stacking order (mapped or not), then the window manager's
// client windows (_NET_CLIENT_LIST) not among them; each window's _NET_WM_NAME, or WM_NAME. An
// empty list when there is no X display to connect to; nothing when the display stops answering.
std::optional<QStringList> x11WindowTitles();

}  // namespace platform::desktop
