#pragma once
// Reading and writing a form's boxes by their design names, for the steps that check and copy
// what the user entered: every named text box, masked date box and check box of the form.

#include <QtCore/QHash>
#include <QtCore/QString>

class QWidget;

namespace base {

// The texts of the form's named boxes by objectName: a text box its text, a masked date box its
// picture ("__/__/____" when empty), a check box "1" when ticked and "0" otherwise (a greyed box
// is not ticked).
QHash<QString, QString> boxTextsOf(const QWidget& form);

// Sets the text of the named text box of the form; nothing when it has none.
void setBoxText(QWidget& form, const QString& box, const QString& text);

}  // namespace base
