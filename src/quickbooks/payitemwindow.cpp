#include "quickbooks/payitemwindow.h"

#include "base/forms.h"
#include "base/lifecycle.h"
#include "base/msgport.h"
#include "platform/winauto/sendkeys.h"
#include "quickbooks/company.h"
#include "quickbooks/form4.h"
#include "quickbooks/payitemlisting.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"

namespace quickbooks {

platform::winauto::WindowId QbMainWindow = 0;
std::int16_t ReportWindowCount = 0;

namespace {

using platform::winauto::WindowId;

class SequenceFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int kReportWindowWaitMs = 30000;
constexpr int kEnabledAgainWaitMs = 30000;
constexpr int kFileDialogWaitMs = 30000;
constexpr int kWritingWaitMs = 25000;

// Titles the main window has while no company file is open.
bool noCompanyTitle(const QString& title) {
  static const QStringList kTitles = {QStringLiteral("QuickBooks"),
                                      QStringLiteral("QuickBooks Pro"),
                                      QStringLiteral("QuickPayroll"),
                                      QStringLiteral("QuickBooks Pro 2002"),
                                      QStringLiteral("QuickBooks Premier 2002: Accountant Edition"),
                                      QStringLiteral("QuickBooks Basic 2002"),
                                      QStringLiteral("QuickBooks Enterprise Solutions"),
                                      QStringLiteral("QuickBooks Pro 2003"),
                                      QStringLiteral("QuickBooks Premier 2003: Accountant Edition"),
                                      QStringLiteral("QuickBooks Basic 2003")};
  return kTitles.contains(title);
}

// Titles are read into a buffer of 128 characters.
QString titleOf(WindowId window) { return platform::winauto::windows().title(window).left(127); }

void pause(int ms) { platform::winauto::clock().sleep(ms); }
std::int64_t now() { return platform::winauto::clock().milliseconds(); }

void send(const QString& keys, int pauseMs) {
  platform::winauto::windows().sendKeys(QbMainWindow, keys);
  pause(pauseMs);
}

// The window in front, which must have one of these titles and still be in front when asked again.
WindowId frontWindowTitled(const QStringList& titles, const char* what) {
  auto& w = platform::winauto::windows();
  const WindowId front = w.foreground();
  if (!front || !titles.contains(titleOf(front)) || w.foreground() != front ||
      w.owner(front) != QbMainWindow) {
    throw SequenceFailed(std::string("The ") + what + " is not in front.");
  }
  return front;
}

void requireInFront(WindowId window, const char* what) {
  if (platform::winauto::windows().foreground() != window) {
    throw SequenceFailed(std::string("The ") + what + " is no longer in front.");
  }
}

void fail() {
  shell::showMainWindowModeless();
  shell::bringMainWindowToFront();
  base::port().showModal(&base::Form<Form4>::get());
  shell::ContinueFlag = QStringLiteral("N");
}

void endOnUnexpectedError(const char* step, const QString& reason) {
  shell::bringMainWindowToFront();
  shell::showUnexpectedError(QString::fromLatin1(step), reason);
  base::endProgram(0);
}

// From opening the report to the package's "Memorize Report" question; throws SequenceFailed or
// another error on failure.
void driveThePackage() {
  auto& w = platform::winauto::windows();

  // Opening the report.
  CountReports();
  const std::int16_t reportsBefore = ReportWindowCount;
  pause(3000);
  send(QStringLiteral("%"), 1000);
  send(QStringLiteral("R"), 3000);
  send(QStringLiteral("L"), 3000);
  send(QStringLiteral("I"), 3000);
  send(QStringLiteral("I"), 3000);
  send(QStringLiteral("{ENTER}"), 1600);
  for (const std::int64_t start = now(); ReportWindowCount == reportsBefore;) {
    pause(20);
    CountReports();
    if (now() - start > kReportWindowWaitMs) break;
  }
  pause(2000);
  Checkformessage();

  // The modify dialog: the columns of the display tab.
  send(QStringLiteral("%(M)"), 2000);
  Checkformessage();
  send(QStringLiteral("%(D)"), 2000);
  send(QStringLiteral("%(D)"), 1000);
  const QStringList modifyTitles = {QStringLiteral("Customize Report"),
                                    QStringLiteral("Modify Report: Payroll Item Listing")};
  const WindowId modify = frontWindowTitled(modifyTitles, "report's modify dialog");
  QStringList columnKeys;
  for (int i = 0; i < 10; ++i) columnKeys << QStringLiteral("{DOWN}");
  columnKeys << QStringLiteral(" ") << QStringLiteral("{DOWN}") << QStringLiteral(" ");
  for (int i = 0; i < 5; ++i) columnKeys << QStringLiteral("{DOWN}");
  for (const QString& keys : columnKeys) {
    send(keys, 1000);
    requireInFront(modify, "report's modify dialog");
  }
  send(QStringLiteral(" "), 1000);
  send(QStringLiteral("{DOWN}"), 1000);
  send(QStringLiteral("{DOWN}"), 1000);
  send(QStringLiteral(" "), 100);

  // The filters tab: items of every status.
  const QStringList filterTitles = {QStringLiteral("Report Filters"),
                                    QStringLiteral("Modify Report: Payroll Item Listing")};
  for (const char* keys : {"%(F)", "{TAB}", "{UP}", " "}) {
    send(QString::fromLatin1(keys), 1000);
    frontWindowTitled(filterTitles, "report's filters");
  }
  send(QStringLiteral("^({ENTER})"), 1000);
  send(QStringLiteral("^({ENTER})"), 1000);
  for (const std::int64_t start = now(); !w.isEnabled(QbMainWindow);) {
    if (now() - start > kEnabledAgainWaitMs)
      throw SequenceFailed("QuickBooks stayed busy after the modify dialog.");
    pause(100);
  }
  pause(1000);

  // Printing to a file.
  QFile::remove(shell::WorkDir + freshListingFileName());
  send(QStringLiteral("%(T)"), 1500);
  Checkformessage();
  send(QStringLiteral("{DOWN}"), 1000);
  send(QStringLiteral("^({ENTER})"), 1500);
  const WindowId printDialog = frontWindowTitled({QStringLiteral("Print Reports")}, "print dialog");
  for (const char* keys : {"%(E)", "%(E)", "{TAB}", "{TAB}", "%({DOWN})", "{DOWN}", "{DOWN}"}) {
    send(QString::fromLatin1(keys), 1000);
    requireInFront(printDialog, "print dialog");
  }
  w.sendKeys(QbMainWindow, QStringLiteral("^({ENTER})"));
  WindowId fileDialog = 0;
  for (const std::int64_t start = now();;) {
    const WindowId front = w.foreground();
    if (front && titleOf(front) == u"Create Disk File" && w.owner(front) == QbMainWindow) {
      fileDialog = front;
      break;
    }
    if (now() - start > kFileDialogWaitMs) throw SequenceFailed("The file dialog did not come up.");
    pause(100);
  }
  pause(1000);
  send(QStringLiteral("^({DELETE})"), 1000);
  requireInFront(fileDialog, "file dialog");
  send(platform::winauto::sendKeysLiteral(shell::ExportFolder + freshListingFileName()) + u"{ENTER}", 1000);
  for (const std::int64_t start = now(); !w.isEnabled(QbMainWindow);) {
    pause(1000);
    if (now() - start > kWritingWaitMs) break;
  }
  send(QStringLiteral("{ESC}"), 200);
  send(QStringLiteral("%(N)"), 100);
}

}  // namespace

WindowRoadResult ExportPayItemListing() {
  auto& w = platform::winauto::windows();
  try {
    // Checks before any keystroke.
    const WindowId main = w.findWindow(QStringLiteral("MauiFrame"));
    if (!main) return WindowRoadResult::PackageNotRunning;
    if (noCompanyTitle(titleOf(main))) {
      shell::bringMainWindowToFront();
      base::msgBox(QStringLiteral("Company file not open. Please open Company file."), base::Buttons::Ok,
                   QStringLiteral("Company not open"));
      shell::ContinueFlag = QStringLiteral("N");
      return WindowRoadResult::Refused;
    }
    w.showMaximized(main);
    w.bringToFront(main);
    WindowId open = w.findWindow(QStringLiteral("MauiForm"));
    if (!open) open = w.findWindow(QStringLiteral("#32770"));
    if (open && w.owner(open) == main) {
      shell::bringMainWindowToFront();
      const QString title = titleOf(open);
      shell::ContinueFlag = QStringLiteral("N");
      base::msgBox(QStringLiteral("Please close QuickBooks ") + title + QStringLiteral(" Window"),
                   base::Buttons::Ok, QStringLiteral("QuickBooks Window Open"));
      return WindowRoadResult::Refused;
    }
    QbMainWindow = w.findWindow(QStringLiteral("MauiFrame"));
    w.bringToFront(QbMainWindow);

    driveThePackage();
  } catch (const std::exception&) {
    fail();
    return WindowRoadResult::Failed;
  }

  // Loading and keeping the file.
  const bool read = GetPayItemBWR(freshListingFileName(), [](const QString& keys) {
    platform::winauto::windows().sendKeys(QbMainWindow, keys);
  });
  if (!read) return WindowRoadResult::ListingRejected;
  if (const std::optional<QString> cached = cachedListingFileName(CompanyEIN)) {
    QFile::remove(shell::WorkDir + *cached);
    QFile::rename(shell::WorkDir + freshListingFileName(), shell::WorkDir + *cached);
  }
  return WindowRoadResult::ListingRead;
}

void Checkformessage() {
  try {
    auto& w = platform::winauto::windows();
    const WindowId form = w.findWindow(QStringLiteral("MauiForm"));
    const QString title = form ? titleOf(form) : QString();
    static const QStringList kPopups = {QStringLiteral("New Printing Features"),
                                        QStringLiteral("List Reports"), QStringLiteral("Printing Features"),
                                        QStringLiteral("Have you tried Intuit Business Analysis?")};
    if (kPopups.contains(title)) w.sendKeys(QbMainWindow, QStringLiteral("{ESC}"));
  } catch (const std::exception&) {
    endOnUnexpectedError("Checkformessage", shell::currentFailureReason());
    throw;
  }
}

void CountReports() {
  try {
    auto& w = platform::winauto::windows();
    ReportWindowCount = 0;
    WindowId area = w.firstChild(QbMainWindow);
    if (w.className(area) != u"MDIClient") area = w.nextSibling(area);
    for (WindowId child = w.firstChild(area); child; child = w.nextSibling(child)) {
      if (w.className(child) == u"MauiReport") ++ReportWindowCount;
    }
  } catch (const std::exception&) {
    endOnUnexpectedError("CountReports", shell::currentFailureReason());
    throw;
  }
}

void resetPayItemWindowState() {
  QbMainWindow = 0;
  ReportWindowCount = 0;
}

}  // namespace quickbooks
