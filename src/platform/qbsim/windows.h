#pragma once
// The simulated package's windows, driven by keystrokes as a user at the keyboard drives the real
// one (platform/winauto/winauto.h is the interface the program uses).
//
// Window classes and titles: the main window "MauiFrame" ("<company> - QuickBooks Pro 2003", or the
// product name alone while no company file is open), its first child "MauiIconBar" and its second
// "MDIClient", which holds one "MauiReport" child per open report; dialogs are top-level "MauiForm"
// windows owned by the main window ("Modify Report: Payroll Item Listing", "Print Reports",
// "Memorize Report"), and the file dialog is a standard dialog "#32770" titled "Create Disk File".
//
// Keys go to the package's own window in front: its topmost open dialog, else the main window with
// its active report. What they do:
//   main window: "%" then "R", "L", "I", "I", "{ENTER}" opens the Payroll Item Listing after
//     reportOpensAfter; with the report open, "%(M)" opens its modify dialog, "%(T)" its print menu
//     ("{DOWN}" picks "Report", "^({ENTER})" opens "Print Reports"), "{ESC}" closes the report, and
//     after a modification asks "Memorize Report", which "%(N)" answers No;
//   modify dialog: "%(D)" the Display tab with its column list (listingColumns(): "{DOWN}"/"{UP}"
//     move, " " shows or hides a column), "%(F)" the Filters tab ("{TAB}" to the status choice,
//     "{UP}"/"{DOWN}" among All, Active, Inactive), "^({ENTER})" OK (the main window is enabled again
//     dialogClosesAfter later), "{ESC}" Cancel;
//   print dialog: "%(E)" print to a file, "{TAB}" to the next field (the second is the file type),
//     "%({DOWN})" opens the file types (ASCII text, comma delimited, tab delimited), "{DOWN}" picks
//     the next, "^({ENTER})" prints: to a file, the file dialog comes up fileDialogOpensAfter later;
//   file dialog: "^({DELETE})" clears the name, typed text is the full path, "{ENTER}" prints; the
//     main window stays disabled while printing, and the file is there printingTakes later.
// A delay of -1 means never. Pauses and waits are measured on platform::winauto::clock().
//
// Scenario hooks let tests set up what a user may have left on the screen (a dialog of the package,
// another program's window in front, a pop-up) and what goes wrong in the package.

#include "platform/qbsdk/simulator.h"
#include "platform/qbsim/itemlist.h"
#include "platform/winauto/sendkeys.h"
#include "platform/winauto/winauto.h"

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform::qbsim {

class PackageWindows : public winauto::Windows {
 public:
  struct Timings {
    int reportOpensAfter = 2000;
    int dialogClosesAfter = 500;
    int fileDialogOpensAfter = 800;
    int printingTakes = 3000;
  };

  explicit PackageWindows(std::weak_ptr<qbsdk::SimulatedQuickBooks> quickBooks);

  Timings& timings() { return timings_; }
  void setProductName(const QString& name) { productName_ = name; }
  // The modify dialog's title ("Modify Report: Payroll Item Listing").
  void setModifyDialogTitle(const QString& title) { modifyTitle_ = title; }
  // A pop-up of the package that comes up, in front, when a report opens.
  void setPopupOnReportOpen(const QString& title) { popupTitle_ = title; }
  // A dialog of the package the user left open, owned by its main window and in front.
  void openUserDialog(const QString& title, const QString& className = QStringLiteral("MauiForm"));
  // Another program's top-level window, optionally brought in front.
  winauto::WindowId openForeignWindow(const QString& className, const QString& title, bool inFront);
  // After that many more keystroke strings, another program's window comes to the front.
  void stealFrontAfter(int keystrokeStrings, const QString& title);

  // Every keystroke string received, in order.
  const QStringList& keysReceived() const { return keys_; }
  bool maximized() const { return maximized_; }

  winauto::WindowId findWindow(const QString& className) override;
  QString title(winauto::WindowId window) override;
  QString className(winauto::WindowId window) override;
  winauto::WindowId firstChild(winauto::WindowId window) override;
  winauto::WindowId nextSibling(winauto::WindowId window) override;
  winauto::WindowId owner(winauto::WindowId window) override;
  void showMaximized(winauto::WindowId window) override;
  void bringToFront(winauto::WindowId window) override;
  winauto::WindowId foreground() override;
  bool isEnabled(winauto::WindowId window) override;
  void sendKeys(winauto::WindowId target, const QString& keys) override;

 private:
  enum class DialogKind { Modify, Print, File, Memorize, Popup, User };
  struct Win {
    winauto::WindowId id = 0;
    QString cls;
    QString title;
    winauto::WindowId parent = 0;
    winauto::WindowId owner = 0;
    bool foreign = false;
    DialogKind kind = DialogKind::User;  // for package dialogs
  };
  struct Event {
    std::int64_t due;
    std::function<void()> action;
  };

  bool running() const;
  void advance();
  void at(int delay, std::function<void()> action);
  const Win* find(winauto::WindowId id) const;
  winauto::WindowId addWindow(Win w);
  void removeWindow(winauto::WindowId id);
  winauto::WindowId openDialog(DialogKind kind, const QString& cls, const QString& title);
  void closeDialog(winauto::WindowId id);
  const Win* topDialog() const;
  winauto::WindowId mainWindow() const { return running() ? kMain : 0; }
  void key(const winauto::KeyStroke& k);
  void mainKey(const winauto::KeyStroke& k);
  void modifyKey(const winauto::KeyStroke& k, winauto::WindowId dialog);
  void printKey(const winauto::KeyStroke& k, winauto::WindowId dialog);
  void fileKey(const winauto::KeyStroke& k, winauto::WindowId dialog);
  void openReport();
  void print(const QString& path);

  static constexpr winauto::WindowId kMain = 1;
  static constexpr winauto::WindowId kIconBar = 2;
  static constexpr winauto::WindowId kMdi = 3;

  std::weak_ptr<qbsdk::SimulatedQuickBooks> qb_;
  Timings timings_;
  QString productName_ = QStringLiteral("QuickBooks Pro 2003");
  QString modifyTitle_ = QStringLiteral("Modify Report: Payroll Item Listing");
  QString popupTitle_;
  std::vector<Win> windows_;  // in creation order
  winauto::WindowId nextId_ = 4;
  winauto::WindowId foreground_ = kMain;
  std::vector<Event> events_;
  QStringList keys_;
  int stealAfter_ = -1;
  QString stealTitle_;
  bool maximized_ = false;

  // The main window's menus and its report.
  bool menuOpen_ = false;
  QStringList menuPath_;
  bool printMenuOpen_ = false;
  int printMenuChoice_ = 0;
  winauto::WindowId report_ = 0;
  bool reportModified_ = false;
  std::vector<bool> shownColumns_;
  int statusFilter_ = 1;  // 0 All, 1 Active, 2 Inactive
  std::int64_t enabledAt_ = 0;
  bool printing_ = false;

  // The open modify dialog's pending choices.
  int modifyTab_ = 0;  // 0 none, 1 Display, 2 Filters
  int columnCursor_ = 0;
  std::vector<bool> pendingColumns_;
  int filterField_ = 0;
  int pendingStatus_ = 1;
  // The print and file dialogs.
  bool printToFile_ = false;
  int printField_ = 0;
  PrintFormat printFormat_ = PrintFormat::AsciiText;
  QString fileName_;
};

// The windows of the running simulated package (qbsdk::runningQuickBooks()), made on first use and
// kept while that package runs; a package that is not simulated has no windows here.
winauto::Windows& runningPackageWindows();
// The windows of this simulated package (made on first use), for tests to set up scenarios.
PackageWindows& packageWindowsOf(const std::shared_ptr<qbsdk::SimulatedQuickBooks>& quickBooks);

}  // namespace platform::qbsim
