#pragma once
// The masked date box: mask "AA/AA/AAAA" (two, two and four letters or digits) with the prompt
// character "_". text() reports the picture exactly as shown, so an empty box reads "__/__/____"
// and a half-typed one "12/3_/____". Only digits can be typed (a letter or a slash typed is
// dropped and the text stays as it was); Escape empties the box. Every change of the text, typed
// or set, emits changed().

#include <QtWidgets/QWidget>

class QLineEdit;

namespace base {

class MaskedDateBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char16_t* kEmptyPicture = u"__/__/____";

  explicit MaskedDateBox(QWidget* parent = nullptr);

  QString text() const;
  // Sets the picture; an empty text or the empty picture empties the box.
  void setText(const QString& text);
  bool isEmptyPicture() const;

  // The line edit inside, for focus handling and key simulation.
  QLineEdit* editor() const { return edit_; }

 Q_SIGNALS:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* edit_;
};

}  // namespace base
