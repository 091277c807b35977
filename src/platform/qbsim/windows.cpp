#include "platform/qbsim/windows.h"

#include "base/savefile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <limits>
#include <map>

namespace platform::qbsim {

using winauto::KeyStroke;
using winauto::WindowId;

namespace {

bool is(const KeyStroke& k, const char16_t* key, bool ctrl = false, bool alt = false) {
  return k.key == QStringView(key) && k.ctrl == ctrl && k.alt == alt && !k.shift;
}
bool isChar(const KeyStroke& k, QChar c) { return k.key.size() == 1 && k.key[0] == c && k.plain(); }

std::int64_t now() { return winauto::clock().milliseconds(); }

}  // namespace

PackageWindows::PackageWindows(std::weak_ptr<qbsdk::SimulatedQuickBooks> quickBooks)
    : qb_(std::move(quickBooks)) {
  windows_.push_back({kMain, QStringLiteral("MauiFrame"), QString(), 0, 0});
  windows_.push_back({kIconBar, QStringLiteral("MauiIconBar"), QString(), kMain, 0});
  windows_.push_back({kMdi, QStringLiteral("MDIClient"), QString(), kMain, 0});
  for (const ListingColumn& c : listingColumns()) shownColumns_.push_back(c.shownAtFirst);
}

bool PackageWindows::running() const {
  const auto qb = qb_.lock();
  return qb && qb->state() != qbsdk::SimulatedQuickBooks::State::NotRunning;
}

void PackageWindows::advance() {
  const std::int64_t t = now();
  for (;;) {
    auto due = std::min_element(events_.begin(), events_.end(),
                                [](const Event& a, const Event& b) { return a.due < b.due; });
    if (due == events_.end() || due->due > t) return;
    const std::function<void()> action = std::move(due->action);
    events_.erase(due);
    action();
  }
}

void PackageWindows::at(int delay, std::function<void()> action) {
  if (delay < 0) return;  // never
  events_.push_back({now() + delay, std::move(action)});
}

const PackageWindows::Win* PackageWindows::find(WindowId id) const {
  if (id == 0) return nullptr;
  for (const Win& w : windows_) {
    if (w.id == id) return (w.foreign || running()) ? &w : nullptr;
  }
  return nullptr;
}

WindowId PackageWindows::addWindow(Win w) {
  w.id = nextId_++;
  windows_.push_back(w);
  return w.id;
}

void PackageWindows::removeWindow(WindowId id) {
  std::erase_if(windows_, [id](const Win& w) { return w.id == id; });
  if (foreground_ == id) {
    const Win* top = topDialog();
    foreground_ = top ? top->id : kMain;
  }
}

WindowId PackageWindows::openDialog(DialogKind kind, const QString& cls, const QString& title) {
  Win w;
  w.cls = cls;
  w.title = title;
  w.owner = kMain;
  w.kind = kind;
  const WindowId id = addWindow(w);
  foreground_ = id;
  return id;
}

void PackageWindows::closeDialog(WindowId id) { removeWindow(id); }

const PackageWindows::Win* PackageWindows::topDialog() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!it->foreign && it->owner == kMain) return &*it;
  }
  return nullptr;
}

void PackageWindows::openUserDialog(const QString& title, const QString& className) {
  openDialog(DialogKind::User, className, title);
}

WindowId PackageWindows::openForeignWindow(const QString& className, const QString& title, bool inFront) {
  Win w;
  w.cls = className;
  w.title = title;
  w.foreign = true;
  const WindowId id = addWindow(w);
  if (inFront) foreground_ = id;
  return id;
}

void PackageWindows::stealFrontAfter(int keystrokeStrings, const QString& title) {
  stealAfter_ = keystrokeStrings;
  stealTitle_ = title;
}

WindowId PackageWindows::findWindow(const QString& className) {
  advance();
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (it->parent == 0 && it->cls == className && find(it->id)) return it->id;
  }
  return 0;
}

QString PackageWindows::title(WindowId window) {
  advance();
  const Win* w = find(window);
  if (!w) return QString();
  if (w->id != kMain) return w->title;
  const auto qb = qb_.lock();
  if (qb->state() != qbsdk::SimulatedQuickBooks::State::Running) return productName_;
  try {
    return qb->company()->info.name + u" - " + productName_;
  } catch (const qbsdk::CompanyFileError&) {
    return productName_;  // the company file could not be opened: no company is open
  }
}

QString PackageWindows::className(WindowId window) {
  const Win* w = find(window);
  return w ? w->cls : QString();
}

WindowId PackageWindows::firstChild(WindowId window) {
  advance();
  if (!find(window)) return 0;
  for (const Win& w : windows_) {
    if (w.parent == window) return w.id;
  }
  return 0;
}

WindowId PackageWindows::nextSibling(WindowId window) {
  advance();
  const Win* self = find(window);
  if (!self) return 0;
  const WindowId parent = self->parent;
  bool after = false;
  for (const Win& w : windows_) {
    if (after && w.parent == parent && find(w.id)) return w.id;
    if (w.id == window) after = true;
  }
  return 0;
}

WindowId PackageWindows::owner(WindowId window) {
  const Win* w = find(window);
  return w ? w->owner : 0;
}

void PackageWindows::showMaximized(WindowId window) {
  if (window == kMain && running()) maximized_ = true;
}

void PackageWindows::bringToFront(WindowId window) {
  advance();
  if (!find(window)) return;
  // A window with a modal dialog open above it gives the front to that dialog.
  const Win* top = window == kMain ? topDialog() : nullptr;
  foreground_ = top ? top->id : window;
}

WindowId PackageWindows::foreground() {
  advance();
  return find(foreground_) ? foreground_ : 0;
}

bool PackageWindows::isEnabled(WindowId window) {
  advance();
  const Win* w = find(window);
  if (!w) return false;
  if (w->foreign) return true;
  if (window == kMain) return !topDialog() && !printing_ && now() >= enabledAt_;
  if (w->owner == kMain) return topDialog() == w;
  return true;
}

void PackageWindows::sendKeys(WindowId target, const QString& keys) {
  advance();
  const Win* w = find(target);
  if (!w || w->foreign) throw winauto::KeysNotDelivered("The keys have no window of the package to go to.");
  const std::optional<std::vector<KeyStroke>> strokes = winauto::parseSendKeys(keys);
  if (!strokes) throw winauto::KeysNotDelivered("The keys are not in the send-keys notation.");
  keys_ << keys;
  for (const KeyStroke& k : *strokes) key(k);
  if (stealAfter_ > 0 && --stealAfter_ == 0) openForeignWindow(QStringLiteral("#32770"), stealTitle_, true);
}

void PackageWindows::key(const KeyStroke& k) {
  const Win* top = topDialog();
  if (!top) {
    if (!printing_ && now() >= enabledAt_) mainKey(k);
    return;
  }
  const WindowId id = top->id;
  switch (top->kind) {
    case DialogKind::Modify:
      modifyKey(k, id);
      break;
    case DialogKind::Print:
      printKey(k, id);
      break;
    case DialogKind::File:
      fileKey(k, id);
      break;
    case DialogKind::Memorize:
      if (is(k, u"N", false, true) || is(k, u"ESC")) closeDialog(id);
      break;
    case DialogKind::Popup:
      if (is(k, u"ESC")) closeDialog(id);
      break;
    case DialogKind::User:
      break;  // the user's dialog waits for the user
  }
}

void PackageWindows::mainKey(const KeyStroke& k) {
  if (menuOpen_) {
    if (k.plain() && k.key.size() == 1 && k.key != u" ") {
      menuPath_ << k.key.toUpper();
      return;
    }
    const bool open = is(k, u"ENTER") && menuPath_ == QStringList{QStringLiteral("R"), QStringLiteral("L"),
                                                                  QStringLiteral("I"), QStringLiteral("I")};
    menuOpen_ = false;
    menuPath_.clear();
    if (open) at(timings_.reportOpensAfter, [this] { openReport(); });
    return;
  }
  if (k.key.isEmpty() && k.alt && !k.ctrl && !k.shift) {
    menuOpen_ = true;
    return;
  }
  if (printMenuOpen_) {
    if (is(k, u"DOWN")) {
      printMenuChoice_ = std::min(printMenuChoice_ + 1, 2);
      return;
    }
    printMenuOpen_ = false;
    // The menu's entries: (none), Report, Save As PDF.
    if ((is(k, u"ENTER", true) || is(k, u"ENTER")) && printMenuChoice_ == 1) {
      printToFile_ = false;
      printField_ = 0;
      printFormat_ = PrintFormat::AsciiText;
      openDialog(DialogKind::Print, QStringLiteral("MauiForm"), QStringLiteral("Print Reports"));
    }
    return;
  }
  if (!find(report_)) return;
  if (is(k, u"M", false, true)) {
    modifyTab_ = 0;
    columnCursor_ = 0;
    filterField_ = 0;
    pendingColumns_ = shownColumns_;
    pendingStatus_ = statusFilter_;
    openDialog(DialogKind::Modify, QStringLiteral("MauiForm"), modifyTitle_);
  } else if (is(k, u"T", false, true)) {
    printMenuOpen_ = true;
    printMenuChoice_ = 0;
  } else if (is(k, u"ESC")) {
    removeWindow(report_);
    report_ = 0;
    if (reportModified_)
      openDialog(DialogKind::Memorize, QStringLiteral("MauiForm"), QStringLiteral("Memorize Report"));
    reportModified_ = false;
  }
}

void PackageWindows::openReport() {
  if (!running()) return;
  if (find(report_)) return;
  Win w;
  w.cls = QStringLiteral("MauiReport");
  w.title = QStringLiteral("Payroll Item Listing");
  w.parent = kMdi;
  report_ = addWindow(w);
  reportModified_ = false;
  for (std::size_t i = 0; i < shownColumns_.size(); ++i) shownColumns_[i] = listingColumns()[i].shownAtFirst;
  statusFilter_ = 1;
  if (!popupTitle_.isEmpty()) openDialog(DialogKind::Popup, QStringLiteral("MauiForm"), popupTitle_);
}

void PackageWindows::modifyKey(const KeyStroke& k, WindowId dialog) {
  const int last = static_cast<int>(pendingColumns_.size()) - 1;
  if (is(k, u"D", false, true)) {
    modifyTab_ = 1;
    columnCursor_ = 0;
  } else if (is(k, u"F", false, true)) {
    modifyTab_ = 2;
    filterField_ = 0;
  } else if (is(k, u"ENTER", true) || is(k, u"ENTER")) {
    shownColumns_ = pendingColumns_;
    statusFilter_ = pendingStatus_;
    reportModified_ = true;
    closeDialog(dialog);
    enabledAt_ = timings_.dialogClosesAfter < 0 ? std::numeric_limits<std::int64_t>::max()
                                                : now() + timings_.dialogClosesAfter;
  } else if (is(k, u"ESC")) {
    closeDialog(dialog);
  } else if (modifyTab_ == 1) {
    if (is(k, u"DOWN"))
      columnCursor_ = std::min(columnCursor_ + 1, last);
    else if (is(k, u"UP"))
      columnCursor_ = std::max(columnCursor_ - 1, 0);
    else if (isChar(k, u' '))
      pendingColumns_[static_cast<std::size_t>(columnCursor_)] =
          !pendingColumns_[static_cast<std::size_t>(columnCursor_)];
  } else if (modifyTab_ == 2) {
    if (is(k, u"TAB"))
      ++filterField_;
    else if (filterField_ == 1 && is(k, u"UP"))
      pendingStatus_ = std::max(pendingStatus_ - 1, 0);
    else if (filterField_ == 1 && is(k, u"DOWN"))
      pendingStatus_ = std::min(pendingStatus_ + 1, 2);
  }
}

void PackageWindows::printKey(const KeyStroke& k, WindowId dialog) {
  if (is(k, u"E", false, true)) {
    printToFile_ = true;
  } else if (is(k, u"TAB")) {
    ++printField_;
  } else if (printField_ == 2 && (is(k, u"DOWN") || is(k, u"DOWN", false, true))) {
    if (!k.alt)
      printFormat_ =
          printFormat_ == PrintFormat::AsciiText ? PrintFormat::CommaDelimited : PrintFormat::TabDelimited;
  } else if (is(k, u"ENTER", true) || is(k, u"ENTER")) {
    if (!printToFile_) {
      closeDialog(dialog);  // printed on paper
      return;
    }
    at(timings_.fileDialogOpensAfter, [this, dialog] {
      if (!find(dialog)) return;
      fileName_ = QStringLiteral("Payroll Item Listing.txt");
      openDialog(DialogKind::File, QStringLiteral("#32770"), QStringLiteral("Create Disk File"));
    });
  } else if (is(k, u"ESC")) {
    closeDialog(dialog);
  }
}

void PackageWindows::fileKey(const KeyStroke& k, WindowId dialog) {
  if (is(k, u"DELETE", true)) {
    fileName_.clear();
  } else if (k.key.size() == 1 && !k.ctrl && !k.alt) {
    fileName_ += k.key;
  } else if (is(k, u"ENTER")) {
    const QString path = fileName_;
    closeDialog(dialog);
    const auto printDialog = std::find_if(windows_.begin(), windows_.end(), [](const Win& w) {
      return !w.foreign && w.owner == kMain && w.kind == DialogKind::Print;
    });
    if (printDialog != windows_.end()) closeDialog(printDialog->id);
    printing_ = true;
    at(timings_.printingTakes, [this, path] {
      print(path);
      printing_ = false;
    });
  } else if (is(k, u"ESC")) {
    closeDialog(dialog);
  }
}

void PackageWindows::print(const QString& path) {
  const auto qb = qb_.lock();
  if (!qb || !running() || !QFileInfo(path).isAbsolute() ||
      !QFileInfo(QFileInfo(path).absolutePath()).isDir())
    return;
  QByteArray text;
  try {
    text = printedListing(*qb->company(), shownColumns_, statusFilter_ == 0, printFormat_);
  } catch (const qbsdk::CompanyFileError&) {
    return;
  }
  // A listing that cannot be written is simply not there: the caller looks for the file.
  // The program reads the listing back only while it is the user's alone.
  if (!base::writeWholeFile(path, text, base::FileMode::OwnerOnly)) return;
}

winauto::Windows& runningPackageWindows() {
  auto qb = std::dynamic_pointer_cast<qbsdk::SimulatedQuickBooks>(qbsdk::runningQuickBooks());
  return qb ? packageWindowsOf(qb) : winauto::noWindows();
}

PackageWindows& packageWindowsOf(const std::shared_ptr<qbsdk::SimulatedQuickBooks>& quickBooks) {
  // One set of windows per package, dropped with the package.
  static std::vector<std::pair<std::weak_ptr<qbsdk::SimulatedQuickBooks>, std::unique_ptr<PackageWindows>>>
      known;
  std::erase_if(known, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [qb, windows] : known) {
    if (qb.lock() == quickBooks) return *windows;
  }
  known.emplace_back(quickBooks, std::make_unique<PackageWindows>(quickBooks));
  return *known.back().second;
}

}  // namespace platform::qbsim
