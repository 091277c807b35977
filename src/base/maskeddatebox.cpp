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
  if (watched == edit_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    setText(QString::fromUtf16(kEmptyPicture));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MaskedDateBox::resizeEvent(QResizeEvent*) { edit_->setGeometry(rect()); }

}  // namespace base
