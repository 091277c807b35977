#pragma once
// The program's own main window (Form1BWR) as the gathering's readers reach it: the boxes they fill
// (the State Employer ID, the rate boxes, the previous payments).
//
// The window is found among the application's top-level windows by its objectName, so these steps
// work whether or not a given box has been built yet: a box that does not exist is neither read nor
// written.

#include "shell/windowvalues.h"  // bringMainWindowToFront

#include <QtCore/QString>

class QLineEdit;
class QWidget;

namespace shell {

// The top-level window named "Form1BWR", or nullptr.
QWidget* programMainWindow();
// A box of the main window by its name; nullptr when the window or the box is missing.
QLineEdit* mainWindowBox(const QString& boxName);
// Text of a box of the main window; empty when the window or the box is missing.
QString mainWindowBoxText(const QString& boxName);
// Writes a box's text by code (no focus or leave step runs); nothing when it is missing.
void setMainWindowBoxText(const QString& boxName, const QString& text);

}  // namespace shell
