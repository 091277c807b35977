#pragma once
// What the states' e-file dialogs share: the employer's address as the dialogs take it from the
// main window and check it, the boxes kept in the settings between runs, and what the user is told
// of the names a file wrote differently from how they were typed.

#include "base/formkit.h"
#include "shell/windowvalues.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>
#include <functional>
#include <optional>
#include <span>
#include <utility>

class QLineEdit;
class QWidget;

namespace states::common {

// The employer's name and address as an e-file dialog shows and checks it.
struct EmployerAddress {
  QString name, street, city, state, zip;
};

// The main window's company block as an address: the street with the second street line (a suite)
// joined to it by `join`, and the city line taken apart (base::splitCityLine).
EmployerAddress employerAddress(const shell::EmployerBlock& block, const QString& join);

// The one rule for a ZIP code box whose value reaches a file: a ZIP code is 5 or 9 digits, with or
// without a hyphen after the fifth (base::zipCode). The message naming the box as the user finds it
// (`box`: "The box \"Zip\" of the transmitting firm") and what it holds; nothing when it is one.
std::optional<QString> zipRefusal(const QString& box, const QString& typed);

// The first failing check of the employer's address, in the dialogs' order, as the message they
// show; nothing when it passes. Blanks around a value count for nothing. The ZIP code is refused by
// zipRefusal, naming the employer's ZIP code box.
std::optional<QString> employerAddressRefusal(const EmployerAddress& address);

// Builds an e-file dialog from its layout table, without a close box ("Exit" is the only way out),
// centred on the screen.
void buildEfileDialog(QWidget* dialog, const base::FormSpec& form, std::span<const base::Control> controls);
// Runs the dialog's handler when its button is clicked.
template <class Dialog>
void onClick(Dialog* dialog, const char* button, void (Dialog::*handler)()) {
  QObject::connect(dialog->template findChild<QPushButton*>(QString::fromLatin1(button)),
                   &QPushButton::clicked, dialog, [dialog, handler] { (dialog->*handler)(); });
}
// The hourglass while a writer runs.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// What an e-file dialog's save dialog asks.
struct SaveChoice {
  QString title;
  QString proposedName;
  QString filter;        // empty for none
  QString requiredName;  // the exact name the state takes ("QTRWAGE.TXT"); empty for any
};
// The save dialog (opening in the work folder), then the writer. Cancel says "File creation
// cancelled"; a name other than the required one (case counts) says "File name must be <name>"; a
// file of the program's own is refused; otherwise `write` runs under the hourglass at the chosen
// path, and a file it made is announced ("File Successfully Created." and the path), followed by
// what its note says of the names written. A writer that failed has said why itself. The current
// folder is the program folder afterwards, whatever the outcome. True when the file was made.
[[nodiscard]] bool saveAndWrite(const SaveChoice& choice,
                                const std::function<bool(const QString& path, QString* note)>& write);

// The employer boxes Text1 to Text5 (name, street, city, state, ZIP code): filled, and read with
// the blanks around each text dropped; a ZIP code read as the files take it ("12345" or
// "12345-6789", base::zipCode), any other text as typed, for the refusal to quote.
void showEmployerBoxes(const QWidget* dialog, const EmployerAddress& address);
EmployerAddress employerBoxes(const QWidget* dialog);

// A box of a dialog whose text is kept in the settings file (section "Options") between runs.
struct StoredBox {
  const char* box;
  const char* key;
  QString* variable;
};

// The dialog's box of that name.
QLineEdit* dialogBox(const QWidget* dialog, const char* name);
// Fills each box from its variable.
void showStoredBoxes(const QWidget* dialog, std::span<const StoredBox> boxes);
// Each variable := its box's trimmed text; then the keys are written in the table's order, and
// after them the `more` keys the caller keeps itself, all in one writing. A settings file that
// cannot be written is told of once (shell::WriteSettings); the values are kept for this run all
// the same.
void storeBoxes(const QWidget* dialog, std::span<const StoredBox> boxes,
                std::span<const std::pair<QString, QString>> more = {});

// What to tell the user of the values a file wrote in plain letters or cut to their fields; empty
// when there were none.
QString writtenNamesNote(const QStringList& respelled, const QStringList& shortened);

}  // namespace states::common
