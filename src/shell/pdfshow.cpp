#include "shell/pdfshow.h"

#include "base/savefile.h"

#include "base/msgport.h"
#include "base/ownership.h"
#include "platform/desktop/pdfreader.h"
#include "shell/form1bwr.h"
#include "shell/handover.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/workfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <utility>

namespace shell {

QString AcrobatBusy = QStringLiteral("N");

namespace {

// The viewer setting last told as not started, so it is told once a run.
QString& viewerRefusalTold() {
  static QString told;
  return told;
}

std::function<void()>& beforeShowing() {
  static std::function<void()> step;
  return step;
}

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

  // Who is in which group is read again for each form shown, as for each start: a user added to the
  // user's group since then can change what its group may change.
  base::forgetGroupMembers();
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
    // What the start set aside there is not the program's to remove.
    if (stale.toUpper() != fileName.toUpper() && workFileRule(stale) == WorkFileRule::MadeAgain)
      QFile::remove(checkedDir.filePath(stale));
  }

  if (beforeShowing()) beforeShowing()();
  // The viewer opens the form by its path after this check: only a path nobody else can change on
  // the way to it is handed over.
  const Handover form = workFileForAnotherProgram(fileName);
  if (!form.refusal.isEmpty()) {
    base::msgBox(QStringLiteral("The form was saved as\n%1\nbut it is not shown: %2")
                     .arg(QDir::toNativeSeparators(document), form.refusal),
                 base::Buttons::Ok, QStringLiteral("Form Not Shown"), base::Icon::Exclamation);
    return;
  }
  auto& desktop = platform::desktop::readerDesktop();
  // The viewer of the settings is started only while nobody else could have put another program
  // in its place; else the desktop's shows the form. The desktop's own viewer, which the main
  // window takes for the setting while none is set, is the desktop's choice either way.
  const QString desktopReader = desktop.registeredPdfReader();
  QString reader;
  if (!AcrobatPath.isEmpty() && AcrobatPath == readerFromRegisteredProgram(desktopReader)) {
    reader = AcrobatPath;
  } else if (!AcrobatPath.isEmpty()) {
    const base::StartableProgram chosen = base::startableProgram(AcrobatPath);
    if (chosen.refusal.isEmpty()) {
      reader = chosen.path;
    } else if (std::exchange(viewerRefusalTold(), AcrobatPath) != AcrobatPath) {
      base::msgBox(QStringLiteral("The PDF viewer chosen in Options, %1, was not started, because %2. The "
                                  "form is shown with the desktop's PDF viewer instead.")
                       .arg(QDir::toNativeSeparators(AcrobatPath), chosen.refusal),
                   base::Buttons::Ok, QStringLiteral("PDF Viewer Not Used"), base::Icon::Exclamation);
    }
  }
  if (reader.isEmpty()) reader = desktopReader;
  if (reader.isEmpty()) {
    const QString picked = locateReader(document);
    if (picked.isEmpty()) return;
    const base::StartableProgram chosen = base::startableProgram(picked);
    if (!chosen.refusal.isEmpty()) {
      base::msgBox(
          QStringLiteral("The program %1 was not started, because %2. The form was saved as\n%3")
              .arg(QDir::toNativeSeparators(picked), chosen.refusal, QDir::toNativeSeparators(document)),
          base::Buttons::Ok, QStringLiteral("PDF Viewer Not Started"), base::Icon::Exclamation);
      return;
    }
    reader = chosen.path;
    // A key of the settings table; a failed write has told the user, and this run uses the reader.
    (void)StoreSetting(QStringLiteral("acroread"), picked);
    if (readerPathShown()) readerPathShown()(picked);
  }
  if (desktop.startProgram(reader, {form.path})) return;
  // The file is there; the folder that holds it is the next best thing to show, where it may be.
  const Handover folder = workFolderForAnotherProgram();
  const bool folderShown = folder.refusal.isEmpty() && desktop.openFolder(folder.path);
  base::msgBox(QStringLiteral("The PDF viewer ") + QDir::toNativeSeparators(reader) +
                   QStringLiteral(" could not be started. The form was saved as\n") +
                   QDir::toNativeSeparators(document) +
                   (folderShown ? QStringLiteral("\nIts folder is shown.") : QString()),
               base::Buttons::Ok, QStringLiteral("PDF Viewer Not Started"), base::Icon::Exclamation);
}

QString readerProgramFilter() { return QStringLiteral("All programs|*"); }

void setReaderPathShownHook(std::function<void(const QString&)> hook) { readerPathShown() = std::move(hook); }

void setBeforeShowingStep(std::function<void()> step) { beforeShowing() = std::move(step); }

void resetPdfShowState() {
  AcrobatBusy = QStringLiteral("N");
  readerPathShown() = nullptr;
  beforeShowing() = nullptr;
  viewerRefusalTold().clear();
}

}  // namespace shell
