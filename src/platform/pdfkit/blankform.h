#pragma once
// The blank-form templates the builders fill, made from their field lists (formlist.h) as
// readable worksheets: US Letter pages headed by the list's title, the page's heading and its
// number ("Page n of N", a field: pageNumberTitle), each row of fields with its caption to the left
// (wrapped, or on rows above the fields when long), laid out in one to three columns as the page's
// fields need, and the title again at the foot.
//
// A row holds one field, or several side by side (the list's "+" fields: cents beside dollars,
// the parts of an ID, an employee's boxes), and prints one caption naming each (rowCaption). A name
// or address box takes the room its row's caption leaves, at least the room its list asks for (a row
// that a column cannot give that is laid across the page); the lines of a list, rows of the same
// fields whose captions differ only in their numbers ("Line 9: ...", "Line 10: ..."), take the room
// the longest caption of the run leaves, so their boxes stand in columns. Amount
// fields are marked flush right (/Q 2) and boxed fields are comb fields with /MaxLen, drawn as a row
// of boxes. Text fields take the form's /DA "/Helv 9 Tf 0 g" and its /DR a Helvetica font with
// WinAnsiEncoding, so a filled value gets an appearance with accented letters intact. Check boxes and
// radio buttons have an appearance for each on-state and for /Off. Each field's own caption is its
// tooltip (/TU). The same list always gives the same bytes.

#include "platform/pdfkit/formlist.h"

#include <QtCore/QString>

namespace platform::pdfkit {

// Writes the worksheet for `list` to `path` (replacing a file there only when complete). False
// with the reason in `error` when a page holds more fields than fit on it, or on a write error.
[[nodiscard]] bool writeBlankForm(const FormList& list, const QString& path, QString* error);

}  // namespace platform::pdfkit
