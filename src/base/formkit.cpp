#include "base/formkit.h"

#include "base/maskeddatebox.h"
#include "base/updown.h"

#include <QtWidgets/qdrawutil.h>
#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace base {
namespace {

QFont fontFor(const FontSpec& spec, const QFont& inherited) {
  QFont f = inherited;
  if (spec.family) f.setFamily(QString::fromLatin1(spec.family));
  if (spec.points > 0) f.setPointSize(spec.points);
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  return f;
}

// Labels show "&" literally unless it marks an access key; "&&" is one ampersand.
QString labelText(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// The layouts' buttons and check boxes wrap a caption that does not fit on one line, as the
// platform the layouts were drawn for does ("Edit Employee Details" on a button 1575 twips wide).
// The caption stays the button's text; only the drawing differs.
class CaptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    // A caption keeps clear of the button's edges; one that does not fit so wraps.
    const QRect r =
        style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(kMargin, 0, -kMargin, 0);
    p.drawItemText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                   caption, QPalette::ButtonText);
  }

 private:
  static constexpr int kMargin = 3;
};

// A frame drawn as the layouts were drawn for: its border runs through the middle of its caption,
// so that the controls placed just below the caption lie inside the border, not on it.
class CaptionFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    const QFontMetrics metrics(font());
    const int lineAt = metrics.height() / 2;
    // An etched line, drawn here: the styles' own group-box frames leave room for a caption above.
    qDrawShadeRect(&p, rect().adjusted(0, lineAt, 0, 0), palette(), true, 1, 0);
    if (title().isEmpty()) return;
    const QRect caption(kIndent, 0,
                        std::min(metrics.horizontalAdvance(title()) + 2 * kGap, width() - kIndent),
                        metrics.height());
    p.fillRect(caption, palette().brush(backgroundRole()));
    p.drawItemText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                   QPalette::WindowText);
  }

 private:
  static constexpr int kIndent = 6;
  static constexpr int kGap = 2;
};

template <class Box, QStyle::ControlElement kElement, QStyle::SubElement kContents>
class CaptionToggle : public Box {
 public:
  using Box::Box;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(kElement, opt);
    const QRect r = this->style()->subElementRect(kContents, &opt, this);
    p.drawItemText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   this->palette(), this->isEnabled(), caption, QPalette::WindowText);
  }
  // The whole box answers a click, the wrapped caption included.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using CaptionCheckBox = CaptionToggle<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;
using CaptionOption = CaptionToggle<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents>;

QWidget* create(const Control& c, QWidget* parent) {
  const QString caption = QString::fromLatin1(c.caption ? c.caption : "");
  switch (c.kind) {
    case Kind::Frame:
      return new CaptionFrame(caption, parent);
    case Kind::Label: {
      auto* l = new QLabel(labelText(caption), parent);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return l;
    }
    case Kind::TextBox: {
      auto* e = new QLineEdit(parent);
      e->setText(caption);
      return e;
    }
    case Kind::MultiLineBox: {
      auto* e = new QPlainTextEdit(parent);
      e->setPlainText(caption);
      return e;
    }
    case Kind::Button:
      return new CaptionButton(caption, parent);
    case Kind::CheckBox:
      return new CaptionCheckBox(caption, parent);
    case Kind::Option:
      return new CaptionOption(caption, parent);
    case Kind::DropDownList:
      return new QComboBox(parent);
    case Kind::ComboBox: {
      auto* cb = new QComboBox(parent);
      cb->setEditable(true);
      if (!caption.isEmpty()) cb->setEditText(caption);
      return cb;
    }
    case Kind::ListBox:
      return new QListWidget(parent);
    case Kind::DateBox:
      return new MaskedDateBox(parent);
    case Kind::UpDown:
      return new UpDown(parent);
    case Kind::ProgressBar:
      return new QProgressBar(parent);
    case Kind::Line: {
      auto* f = new QFrame(parent);
      f->setFrameShape(c.width >= c.height ? QFrame::HLine : QFrame::VLine);
      f->setFrameShadow(QFrame::Sunken);
      return f;
    }
  }
  return nullptr;
}

// Presses a button of the form on a Return or Enter that reached the form unanswered.
class ReturnPresser : public QObject {
 public:
  explicit ReturnPresser(QWidget* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("ReturnPresser"));
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != form_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    QPushButton* button = buttonFor(form_->focusWidget());
    if (!button) return false;
    button->click();
    return true;
  }

 private:
  QPushButton* buttonFor(QWidget* focused) const {
    if (auto* pushButton = qobject_cast<QPushButton*>(focused))
      return pushButton->isEnabled() && pushButton->isVisible() ? pushButton : nullptr;
    for (QWidget* w = focused; w && w != form_; w = w->parentWidget()) {
      if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
          qobject_cast<QTextEdit*>(w))
        return nullptr;
    }
    for (QPushButton* candidate : form_->findChildren<QPushButton*>()) {
      if (candidate->isDefault() && candidate->isEnabled() && candidate->isVisible()) return candidate;
    }
    return nullptr;
  }

  QWidget* form_;
};

}  // namespace

void pressButtonsOnReturn(QWidget* form) {
  if (qobject_cast<QDialog*>(form)) return;
  if (!form->findChild<QObject*>(QStringLiteral("ReturnPresser"), Qt::FindDirectChildrenOnly))
    new ReturnPresser(form);
}

int twipsToPixels(int twips, const QWidget* reference) {
  const int dpi = reference ? reference->logicalDpiX() : 96;
  return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

void buildForm(QWidget* form, const FormSpec& spec, std::span<const Control> controls) {
  form->setObjectName(QString::fromLatin1(spec.name));
  form->setWindowTitle(QString::fromLatin1(spec.caption));
  form->setFont(fontFor(spec.font, form->font()));
  form->resize(twipsToPixels(spec.width, form), twipsToPixels(spec.height, form));

  QHash<QString, QWidget*> frames;
  for (const Control& c : controls) {
    QWidget* parent = form;
    if (c.parent) {
      parent = frames.value(QString::fromLatin1(c.parent));
      if (!parent) {
        throw std::invalid_argument(std::string("layout table: ") + c.name + " names the parent " + c.parent +
                                    ", which is not an earlier frame");
      }
    }
    QWidget* w = create(c, parent);
    w->setObjectName(QString::fromLatin1(c.name));
    if (c.font.family || c.font.points || c.font.bold || c.font.italic || c.font.underline) {
      w->setFont(fontFor(c.font, parent->font()));
    }
    w->setGeometry(twipsToPixels(c.left, form), twipsToPixels(c.top, form), twipsToPixels(c.width, form),
                   twipsToPixels(c.height, form));
    if (c.kind == Kind::Frame) frames.insert(QString::fromLatin1(c.name), w);
  }
  pressButtonsOnReturn(form);
}

void installFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  for (const char* name : {"MS Sans Serif", "Arial", "Microsoft Sans Serif", "Tahoma"}) {
    QFont::insertSubstitution(QString::fromLatin1(name), sans);
  }
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace base
