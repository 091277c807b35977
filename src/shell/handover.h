#pragma once
// Handing a file of the work folder to another program (the PDF viewer, which shows and prints it)
// or the work folder itself (the file manager). The other program opens what it is handed by its
// path, after Quillmate has checked the file; were a folder on that path one another user can
// change, they could put a file or folder of their own in its place in between, and the viewer would
// show and print their form as the user's. So a path is handed only where nobody but the user and
// the system (root) can change any folder on the way to it (base::folderOthersCanChange):
//   - the work folder's own path, every link resolved, while that holds for it;
//   - else, for a file, a copy of the file checked, read through the handle the start holds on the
//     work folder, in a folder of the runtime folder that only the user can reach;
//   - else nothing, and why, with what to do.
//
//   const shell::Handover form = shell::workFileForAnotherProgram(QStringLiteral("FilledIn941.pdf"));
//   if (!form.refusal.isEmpty()) { ...say "... is not shown: " + form.refusal... }
//   desktop.startProgram(viewer, {form.path});

#include <QtCore/QString>

namespace shell {

struct Handover {
  QString path;     // what to hand the other program; empty when nothing may be
  QString refusal;  // why not and what to do, a sentence of its own; empty when `path` may be handed
};

// The path to hand another program for the file `name` of the work folder.
Handover workFileForAnotherProgram(const QString& name);

// The path to hand the file manager for the work folder itself.
Handover workFolderForAnotherProgram();

}  // namespace shell
