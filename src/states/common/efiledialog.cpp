/*
 * Holds the steps e-file dialogs have in common, from laying out the window to announcing the
 * written file. The employer's address goes from the main window's block into Text1 to Text5, and
 * employerBoxes reads it back in a shape that employerAddressRefusal can check. saveAndWrite
 * checks none of these values, so a caller has to refuse bad ones before it. Boxes are found by
 * name, so the layout table and the names used here must agree.
 */
#include "states/common/efiledialog.h"

#include "base/address.h"
#include "base/cutnotes.h"
#include "base/msgport.h"
#include "shell/ownfiles.h"
#include "shell/settings.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QScreen>
#include <QtWidgets/QLineEdit>
#include <utility>
#include <vector>

namespace states::common {

EmployerAddress employerAddress(const shell::EmployerBlock& block, const QString& join) {
  // A second street line is no city, state and ZIP code, but part of the street address ("Suite 300").
  const QString second = block.secondStreet();
  // Address "12 Oak St" with second line "Suite 300" and join ", " gives "12 Oak St, Suite 300";
  // the first line is trimmed so that no blanks end up before the join.
  const QString street = second.isEmpty() ? block.address1 : block.address1.trimmed() + join + second;
  const base::CityLine split = base::splitCityLine(block.cityLine());
  return {block.name, street, split.city, split.state, split.zip};
}

// The state is tested for being empty before its length, so an empty box is called missing and not
// told to be 2 characters.
std::optional<QString> employerAddressRefusal(const EmployerAddress& a) {
  if (a.name.trimmed().isEmpty()) return QStringLiteral("Company Name Missing");
  if (a.street.trimmed().isEmpty()) return QStringLiteral("Address Missing");
  if (a.city.trimmed().isEmpty()) return QStringLiteral("City Missing");
  if (a.state.trimmed().isEmpty()) return QStringLiteral("2 character State Missing");
  if (a.state.trimmed().size() != 2) return QStringLiteral("State must be 2 characters");
  if (a.zip.trimmed().isEmpty()) return QStringLiteral("Zip Code Missing");
  return zipRefusal(QStringLiteral("The employer's ZIP code box (under \"Employer Name and Address\")"),
                    a.zip);
}

std::optional<QString> zipRefusal(const QString& box, const QString& typed) {
  if (!base::zipCode(typed).isEmpty()) return std::nullopt;
  return QStringLiteral("%1 holds \"%2\": a ZIP code is 5 or 9 digits (12345, 123456789 or 12345-6789).")
      .arg(box, typed.trimmed());
}

void buildEfileDialog(QWidget* dialog, const base::FormSpec& form, std::span<const base::Control> controls) {
  base::buildForm(dialog, form, controls);
  // These flags replace the default ones: CustomizeWindowHint drops the standard title bar
  // buttons, and WindowTitleHint brings back the title alone.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // A 400 by 300 dialog has its centre at 199, 149; on a free area of 1920 by 1040 from 0, 0,
  // centred at 959, 519, it moves to 760, 370.
  if (const QScreen* s = dialog->screen())
    dialog->move(s->availableGeometry().center() - dialog->rect().center());
}

bool saveAndWrite(const SaveChoice& choice,
                  const std::function<bool(const QString& path, QString* note)>& write) {
  // Each way out returns through this, so relative paths used later start from the program folder
  // again, wherever the save dialog or the writer left the current one.
  const auto backToProgramFolder = [](bool made) {
    QDir::setCurrent(shell::AppFolder);
    return made;
  };
  const std::optional<QString> chosen =
      base::port().saveFileName({choice.title, choice.proposedName, choice.filter, shell::WorkDir});
  if (!chosen) {
    base::msgBox(QStringLiteral("File creation cancelled"));
    return backToProgramFolder(false);
  }
  // Only the file name is compared, so the user may pick another folder.
  if (!choice.requiredName.isEmpty() && QFileInfo(*chosen).fileName() != choice.requiredName) {
    base::msgBox(QStringLiteral("File name must be %1").arg(choice.requiredName));
    return backToProgramFolder(false);
  }
  if (const std::optional<QString> own = shell::ownFileRefusal(*chosen)) {
    base::msgBox(*own);
    return backToProgramFolder(false);
  }
  bool made = false;
  QString note;
  {
    // The inner block ends the hourglass before a message box appears.
    const WaitCursor hourglass;
    made = write(*chosen, &note);
  }
  if (made) {
    base::msgBox(QStringLiteral("File Successfully Created.\n\n") + QDir::toNativeSeparators(*chosen));
    if (!note.isEmpty()) base::msgBox(note, base::Buttons::Ok, QStringLiteral("Names in the File"));
  }
  return backToProgramFolder(made);
}

void showEmployerBoxes(const QWidget* dialog, const EmployerAddress& a) {
  dialogBox(dialog, "Text1")->setText(a.name);
  dialogBox(dialog, "Text2")->setText(a.street);
  dialogBox(dialog, "Text3")->setText(a.city);
  dialogBox(dialog, "Text4")->setText(a.state);
  dialogBox(dialog, "Text5")->setText(a.zip);
}

EmployerAddress employerBoxes(const QWidget* dialog) {
  const auto text = [dialog](const char* name) { return dialogBox(dialog, name)->text().trimmed(); };
  // "123456789" comes back as "12345-6789", while "1234" stays as typed.
  const QString zip = base::zipCode(text("Text5"));
  return {text("Text1"), text("Text2"), text("Text3"), text("Text4"), zip.isEmpty() ? text("Text5") : zip};
}

// Null when the dialog has no line edit of that name; the functions here use the result at once,
// so each name must be in the layout.
QLineEdit* dialogBox(const QWidget* dialog, const char* name) {
  return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

void showStoredBoxes(const QWidget* dialog, std::span<const StoredBox> boxes) {
  for (const StoredBox& s : boxes) dialogBox(dialog, s.box)->setText(*s.variable);
}

void storeBoxes(const QWidget* dialog, std::span<const StoredBox> boxes,
                std::span<const std::pair<QString, QString>> more) {
  std::vector<std::pair<QString, QString>> entries;
  // The variables are set in this loop, before anything is written, so they hold the new texts
  // whatever the writing does.
  for (const StoredBox& s : boxes) {
    *s.variable = dialogBox(dialog, s.box)->text().trimmed();
    entries.emplace_back(QString::fromLatin1(s.key), *s.variable);
  }
  entries.insert(entries.end(), more.begin(), more.end());
  // A failure has been told by the writer, and nothing here depends on it.
  if (!shell::WriteSettings(entries)) return;
}

QString writtenNamesNote(const QStringList& respelled, const QStringList& shortened) {
  QStringList parts;
  if (!respelled.isEmpty()) {
    parts << QStringLiteral("Written in plain letters, as the state's files take them: ") +
                 base::listedNotes(respelled);
  }
  if (!shortened.isEmpty()) {
    parts << QStringLiteral("Cut to the length of their fields: ") + base::listedNotes(shortened);
  }
  // With one part there is no blank line, and with none the join is empty, which saveAndWrite
  // takes as no note.
  return parts.join(QStringLiteral("\n\n"));
}

}  // namespace states::common
