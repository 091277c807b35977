#include "base/maskeddatebox.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace base {

MaskedDateBox::MaskedDateBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
  edit_->setObjectName(QStringLiteral("editor"));
  // Qt's "N" is the platform's "A": a letter or digit is required at that place.
  edit_->setInputMask(QStringLiteral("NN/NN/NNNN;_"));
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this, &MaskedDateBox::changed);
}

QString MaskedDateBox::text() const {
  // QLineEdit::text() drops the prompt characters; the picture is what the box shows.
  return edit_->displayText();
}

void MaskedDateBox::setText(const QString& text) {
  if (text == QStringView(kEmptyPicture)) {
    edit_->setText(QString());
  } else {
    edit_->setText(text);
  }
}

bool MaskedDateBox::isEmptyPicture() const { return text() == QStringView(kEmptyPicture); }

bool MaskedDateBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      setText(QString::fromUtf16(kEmptyPicture));
      return true;
    }
    // A date is typed as digits (the slashes are the mask's): any other character typed is dropped
    // before it reaches the box, which would otherwise put it, or a blank, in place of the
    // selected date.
    const QString typed = key->text();
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !typed.isEmpty() && typed[0].isPrint() && !typed[0].isDigit()) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MaskedDateBox::resizeEvent(QResizeEvent*) { edit_->setGeometry(rect()); }

}  // namespace base
