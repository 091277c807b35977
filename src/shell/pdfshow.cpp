#include "shell/pdfshow.h"

#include "base/savefile.h"

#include "base/msgport.h"
#include "platform/desktop/pdfreader.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace shell {

QString AcrobatBusy = QStringLiteral("N");

namespace {

std::function<void(const QString&)>& readerPathShown() {
  static std::function<void(const QString&)> hook;
  return hook;
}

// The desktop has no PDF viewer: tells the user where the form was saved and asks for the program
// that shows PDF files; the empty text when they cancel or choose nothing.
QString locateReader(const QString& document) {
  if (base::msgBox(QStringLiteral("No PDF viewer is set up on this desktop, so the form cannot be shown. It "
                                  "was saved as\n") +
                       QDir::toNativeSeparators(document) +
                       QStringLiteral("\n\nClick OK to choose the program that shows PDF files (Debian: "
                                      "\"sudo apt install evince\" installs one), or Cancel to open the "
                                      "file yourself."),
                   base::Buttons::OkCancel, QStringLiteral("PDF Viewer Not Found")) != base::Answer::Ok) {
    return QString();
  }
  base::FileDialogRequest request;
  request.title = QStringLiteral("Select the PDF viewer");
  request.filter = readerProgramFilter();
  const auto chosen = base::port().openFileName(request);
  return chosen ? chosen->trimmed() : QString();
}

}  // namespace

void CheckAcrobat() {
  const auto titles = platform::desktop::readerDesktop().topLevelWindowTitles();
  if (!titles) {
    stopOnUnexpectedError(u"CheckAcrobat", QStringLiteral("The desktop's open windows could not be listed."));
    return;
  }
  for (const QString& title : *titles) {
    if (title.startsWith(u"Acrobat Reader", Qt::CaseSensitive)) {
      AcrobatBusy = QStringLiteral("Y");
      break;
    }
  }
  if (AcrobatBusy == u"Y") {
    base::msgBox(
        QStringLiteral("Acrobat Reader is running. Please exit Acrobat Reader so Quillmate for QuickBooks "
                       "can display your form. "));
  }
}

void OpenFilledPDF(const QString& fileName) {
  AcrobatBusy = QStringLiteral("N");
  CheckAcrobat();
  if (AcrobatBusy == u"Y") return;

  const QDir workDir(WorkDir);
  const QString document = workDir.filePath(fileName);
  // The form is shown only from the folder checked at the start: its older forms are removed
  // through the handle kept on it, and a folder swapped in under its path is told, not shown.
  QString replaced;
  const std::optional<QString> checked = base::readablePath(document, &replaced);
  if (!checked) {
    base::msgBox(replaced, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    return;
  }
  const QDir checkedDir = QFileInfo(*checked).dir();
  for (const QString& stale : checkedDir.entryList({QStringLiteral("FilledIn*.pdf")}, QDir::Files)) {
    if (stale.toUpper() != fileName.toUpper()) QFile::remove(checkedDir.filePath(stale));
  }

  auto& desktop = platform::desktop::readerDesktop();
  QString reader = AcrobatPath;
  if (reader.isEmpty()) reader = desktop.registeredPdfReader();
  if (reader.isEmpty()) {
    reader = locateReader(document);
    if (reader.isEmpty()) return;
    // A key of the settings table; a failed write has told the user, and this run uses the reader.
    (void)StoreSetting(QStringLiteral("acroread"), reader);
    if (readerPathShown()) readerPathShown()(reader);
  }
  if (desktop.startProgram(reader, {document})) return;
  // The file is there; the folder that holds it is the next best thing to show.
  const bool folderShown = desktop.openFolder(workDir.path());
  base::msgBox(QStringLiteral("The PDF viewer ") + QDir::toNativeSeparators(reader) +
                   QStringLiteral(" could not be started. The form was saved as\n") +
                   QDir::toNativeSeparators(document) +
                   (folderShown ? QStringLiteral("\nIts folder is shown.") : QString()),
               base::Buttons::Ok, QStringLiteral("PDF Viewer Not Started"), base::Icon::Exclamation);
}

QString readerProgramFilter() { return QStringLiteral("All programs|*"); }

void setReaderPathShownHook(std::function<void(const QString&)> hook) { readerPathShown() = std::move(hook); }

void resetPdfShowState() {
  AcrobatBusy = QStringLiteral("N");
  readerPathShown() = nullptr;
}

}  // namespace shell
