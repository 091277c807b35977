#pragma once
// What showing a filled PDF needs of the desktop: the titles of the open top-level windows (to
// see whether a reader is running), the program registered for PDF files, starting a program
// with its own argument list, and opening a folder in the file manager.
//
// The system implementation is in use by default; tests install a fake with setReaderDesktop()
// and put the standing one back with nullptr.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace platform::desktop {

class ReaderDesktop {
 public:
  virtual ~ReaderDesktop() = default;
  // Titles of the top-level windows in the window manager's order, hidden ones included where
  // the desktop shows them. On X11 these are every window of the display (the children of the
  // root window and the window manager's client list); where windows cannot be listed (Wayland
  // without XWayland, no display) the list is empty. Nothing when listing them failed.
  virtual std::optional<QStringList> topLevelWindowTitles() = 0;
  // Full path of the program the desktop opens PDF files with (on Linux the xdg default for
  // application/pdf, read with "xdg-mime query default application/pdf" and its desktop entry's
  // Exec line); the empty text when none is registered or it cannot be found.
  virtual QString registeredPdfReader() = 0;
  // Starts the program as a process of its own, each argument passed as it is (no shell, no
  // quoting). False when it could not be started (missing, not executable).
  virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
  // Shows the folder in the desktop's file manager. False when the desktop could not, or has no
  // file manager (no program registered for folders).
  virtual bool openFolder(const QString& folder) = 0;
};

// The installed desktop; the standing one while none is installed.
ReaderDesktop& readerDesktop();
// Installs a desktop (not owned); nullptr puts the standing one back.
void setReaderDesktop(ReaderDesktop* desktop);
// The desktop in use while none is installed (not owned): the system's, unless another is named
// here; nullptr makes it the system's again. Test programs name one without a reader that starts
// nothing, so that no reset or fixture ever reaches the machine's desktop.
void setStandingReaderDesktop(ReaderDesktop* desktop);

// Full path of the program the desktop opens files of the MIME type with (the xdg default, read
// with "xdg-mime query default <type>", and its desktop entry's Exec line); the empty text when
// none is registered, its entry is gone or its program is not installed.
QString registeredProgramFor(const QString& mimeType);

// The program an XDG desktop entry's Exec line starts: the first word, quotes removed, after an
// "env" with its VAR=value words; field codes such as %U are not part of it. Relative names are
// looked up on the PATH. The empty text when the entry has no usable Exec line.
QString programFromDesktopEntry(const QString& entryText);

}  // namespace platform::desktop
