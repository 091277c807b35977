#pragma once
// The blank-form templates the builders fill, made from their field lists (formlist.h) as
// readable worksheets: US Letter pages headed by the list's title and the page's heading, each
// field in a row with its caption to the left, laid out in one to three columns as the page's
// fields need, and "Page n of N" at the foot.
//
// A row holds one field, or several side by side (the list's "+" fields: cents beside dollars,
// the parts of an ID, an employee's boxes), and prints one caption naming each (rowCaption). A name or
// address box takes the room its row's caption leaves, at least the room its list asks for. Amount fields are
// marked flush right (/Q 2) and boxed fields are comb fields with /MaxLen, drawn as a row of boxes. Text
// fields take the form's /DA "/Helv 9 Tf 0 g" and its /DR a Helvetica font with WinAnsiEncoding, so a filled
// value gets an appearance with accented letters intact. Check boxes and radio buttons have an appearance for
// each on-state and for /Off. Each field's own caption is its tooltip (/TU). The same list always gives the
// same bytes.

#include "platform/pdfkit/formlist.h"

#include <QtCore/QString>

namespace platform::pdfkit {

// Writes the worksheet for `list` to `path` (replacing a file there only when complete). False
// with the reason in `error` when a page holds more fields than fit on it, or on a write error.
[[nodiscard]] bool writeBlankForm(const FormList& list, const QString& path, QString* error);

}  // namespace platform::pdfkit
