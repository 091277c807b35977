#include "base/boxes.h"

#include "base/maskeddatebox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace base {

QHash<QString, QString> boxTextsOf(const QWidget& form) {
  QHash<QString, QString> texts;
  for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
    // The editor inside a masked date box has no name of its own.
    if (!box->objectName().isEmpty()) texts.insert(box->objectName(), box->text());
  }
  for (const base::MaskedDateBox* box : form.findChildren<base::MaskedDateBox*>()) {
    texts.insert(box->objectName(), box->text());
  }
  for (const QCheckBox* box : form.findChildren<QCheckBox*>()) {
    texts.insert(box->objectName(),
                 box->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
  }
  return texts;
}

void setBoxText(QWidget& form, const QString& box, const QString& text) {
  if (auto* edit = form.findChild<QLineEdit*>(box)) edit->setText(text);
}

}  // namespace base
