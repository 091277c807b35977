#pragma once
// Showing a filled PDF: the check for an open Acrobat Reader window that every PDF builder makes
// before it writes anything, and OpenFilledPDF, which clears the work folder of the other filled
// returns and opens one file in the user's PDF reader. Windows, the registered reader, starting
// the reader and opening a folder go through platform/desktop/pdfreader.h.
//
// A builder that shows its result:
//   shell::AcrobatBusy = QStringLiteral("N");
//   shell::CheckAcrobat();
//   if (shell::AcrobatBusy == u"Y") return;          // nothing built, nothing written
//   ... build, save WorkDir + "FilledIn941.pdf"; on a failed load or save say so and stop ...
//   shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));

#include <QtCore/QString>
#include <functional>

namespace shell {

// "Y" when CheckAcrobat found a reader window in its last run. CheckAcrobat only ever sets "Y",
// so every caller sets "N" first. "N" at the start of the run.
extern QString AcrobatBusy;

// Walks the top-level windows (hidden ones too); the first whose title begins with exactly
// "Acrobat Reader" (case counts; the text may not merely contain it) sets AcrobatBusy to "Y".
// When AcrobatBusy is then "Y" it shows "Acrobat Reader is running. Please exit Acrobat Reader
// so Quillmate for QuickBooks can display your form. " (OK, no icon, the program's title).
// When the windows cannot be listed it shows "Unexpected Error has occured in CheckAcrobat.
// Try Again." and that the windows could not be listed, titled "Error", sets ContinueFlag to "N"
// and leaves AcrobatBusy as it was.
void CheckAcrobat();

// Shows `fileName` (a bare name, such as "FilledIn941.pdf" or "de8300.pdf") of the work folder:
//  1. AcrobatBusy = "N" and CheckAcrobat; a reader window open: return, nothing deleted.
//  2. Every other file of the work folder matching "FilledIn*.pdf" is deleted (names compared
//     without regard to case, so the page files of a multi-page return go too; a file that
//     cannot be deleted stays). A name that is not a filled return deletes them all.
//  3. What the form's making has to tell (the before-showing step below) is told.
//  4. The reader is AcrobatPath (setting "acroread") when nobody else could have put another
//     program in its place (base::startableProgram; the desktop's own viewer, which the main window
//     takes for the setting, either way), else the desktop's PDF viewer (the xdg default), the user
//     told why once a run. With neither, the user is told that the desktop has no PDF viewer and where the
//     form was saved, and may pick a program in an open-file dialog titled "Select the PDF
//     viewer"; Cancel (of the message or the dialog) ends the call (the setting stays empty and
//     the next call asks again); a choice is stored at once in AcrobatPath and "acroread", and
//     shown in the Report Options dialog through the hook below.
//  5. The reader is started with the document's full path as its own argument (a path with
//     blanks arrives whole): the work folder's, or a copy's only the user can reach while other
//     users can change a folder on the way to the work folder, or none, the user told why
//     (shell/handover.h). When it cannot be started, the work folder is opened instead (where that
//     may be) and the user is told that the viewer did not start and where the form was saved.
void OpenFilledPDF(const QString& fileName);

// The Report Options dialog (frmQBOpt) shows the reader path in its box Text16 and installs this
// hook: OpenFilledPDF calls it with a reader the user has just located, so that the dialog
// (loaded, hidden or open) shows and repaints the new path. Empty: no dialog.
void setReaderPathShownHook(std::function<void(const QString& path)> hook);

// What OpenFilledPDF tells before it starts the viewer, so that no message opens behind it: View
// Form installs the notes of the values its forms show otherwise than typed. Empty: nothing.
void setBeforeShowingStep(std::function<void()> step);

// The choices of the open-file dialog that locates the reader: any program.
QString readerProgramFilter();

// AcrobatBusy back to "N" and no hooks; tests call it.
void resetPdfShowState();

}  // namespace shell
