#pragma once
// What a gathering had to leave out without stopping: a record that could not be read whole, a
// figure step that failed alone; and what it kept but changed (a name written in another spelling).
// Each step that goes on past such a failure or change notes it here, and Get Payroll Data shows the
// notes at its end, so nothing is dropped or changed without the user being told.
//
// Notes of one kind are counted together and name their items, the count taking its plural
// ("1 employee record could not be read: Ann Lee", "2 employee records could not be read: Ann Lee,
// Bo Park"); the list starts empty at each gathering.

#include <QtCore/QString>

namespace shell {

// A kind of note in its two numbers: "employee record could not be read", "employee records could
// not be read".
struct NoteKind {
  QString one;
  QString many;
};

// An item left out ("employee records could not be read"); the same item is named once.
void noteSkipped(const NoteKind& kind, const QString& item);
// An item kept with a change the user should know of (a name written in another spelling).
void noteChanged(const NoteKind& kind, const QString& item);
// A note of something left out that stands alone.
void noteGatheringWarning(const QString& text);

// The notes as one text, a line each in the order their kinds were first noted; empty when none.
QString gatheringWarningsText();
// Of them, those of what was left out (noteSkipped, noteGatheringWarning), or of what was kept but changed.
enum class NoteSort { LeftOut, Changed };
QString gatheringWarningsText(NoteSort sort);
void resetGatheringWarnings();

}  // namespace shell
