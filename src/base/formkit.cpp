#include "base/formkit.h"

#include "base/maskeddatebox.h"
#include "base/updown.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>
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

QWidget* create(const Control& c, QWidget* parent) {
  const QString caption = QString::fromLatin1(c.caption ? c.caption : "");
  switch (c.kind) {
    case Kind::Frame: return new QGroupBox(caption, parent);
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
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::CheckBox: return new QCheckBox(caption, parent);
    case Kind::Option: return new QRadioButton(caption, parent);
    case Kind::DropDownList: return new QComboBox(parent);
    case Kind::ComboBox: {
      auto* cb = new QComboBox(parent);
      cb->setEditable(true);
      if (!caption.isEmpty()) cb->setEditText(caption);
      return cb;
    }
    case Kind::ListBox: return new QListWidget(parent);
    case Kind::DateBox: return new MaskedDateBox(parent);
    case Kind::UpDown: return new UpDown(parent);
    case Kind::ProgressBar: return new QProgressBar(parent);
    case Kind::Line: {
      auto* f = new QFrame(parent);
      f->setFrameShape(c.width >= c.height ? QFrame::HLine : QFrame::VLine);
      f->setFrameShadow(QFrame::Sunken);
      return f;
    }
  }
  return nullptr;
}

}  // namespace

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
        throw std::invalid_argument(std::string("layout table: ") + c.name + " names the parent " +
                                    c.parent + ", which is not an earlier frame");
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
