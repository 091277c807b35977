#pragma once
// The Payroll Item Listing printed through the accounting package's own window: the program drives
// the package by keystrokes, as a user at the keyboard would, to open the listing report, add the
// columns it needs (State, Locality, Account ID, Gross or Net), widen it to items of every status,
// print it as a tab-delimited file named "BWKPayItem.txt" in the work folder, read it
// (GetPayItemBWR) and keep it as the company's cached listing.
//
// Keystrokes go only to the package's main window found at the start, which hands them to its own
// window in front (platform/winauto); the text typed into the file dialog is escaped so that every
// character of the work folder's path arrives as it is. Every pause and wait runs on
// platform::winauto::clock(). The waits and their limits:
//   the report window to appear: 30 s, then the sequence goes on (the checks that follow decide);
//   the package's main window to be enabled again after the modify dialog: 30 s, then Failure;
//   the file dialog to come up: 30 s, then Failure;
//   the package to finish writing the file: 25 s, then the sequence goes on.
//
// Failure: the program's main window is shown and brought to the front, Form4 is shown modally, and
// once it is closed shell::ContinueFlag is "N".

#include "platform/winauto/winauto.h"

#include <QtCore/QString>
#include <cstdint>

namespace quickbooks {

enum class WindowRoadResult {
  PackageNotRunning,  // no package main window: nothing shown, nothing sent, ContinueFlag unchanged
  Refused,            // no company open, or a package dialog open: its message, ContinueFlag "N"
  Failed,             // a check or a wait failed: Form4, ContinueFlag "N"
  ListingRejected,    // printed (or not), but the reader refused the file: its message, "N"
  ListingRead,        // read; kept as the cached listing when the employer ID is well-formed
};

// The package's main window found at the start of the sequence.
extern platform::winauto::WindowId QbMainWindow;
// Report windows of the package, as CountReports last counted them.
extern std::int16_t ReportWindowCount;

// The whole sequence, from the checks before any keystroke to keeping the file. After a read, an
// older cached listing under the (possibly new) employer ID is replaced; a rejected listing never
// becomes the cached one, and an employer ID that is not well-formed keeps nothing.
WindowRoadResult ExportPayItemListing();

// Closes a known pop-up of the package ("New Printing Features", "List Reports", "Printing
// Features", "Have you tried Intuit Business Analysis?") with "{ESC}"; any other window stays.
void Checkformessage();
// Counts the "MauiReport" windows in the main window's document area into ReportWindowCount.
void CountReports();

void resetPayItemWindowState();

}  // namespace quickbooks
