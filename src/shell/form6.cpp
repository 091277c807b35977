#include "shell/form6.h"

#include "base/formkit.h"
#include "shell/selection.h"
#include "shell/settings.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace shell {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// The blanks push "Click OK to continue." onto a line of its own when the label wraps.
const QString kNotice =
    QStringLiteral(
        "The Program is about to access your company file. A QuickBooks screen will appear "
        "asking you to grant access. Please grant the application access.") +
    QString(74, u' ') + QStringLiteral("Click OK to continue.");

const base::Control kControls[] = {
    {"Label1", Kind::Label, "", 120, 240, 3015, 2055, nullptr, kBold},
    {"Command1", Kind::Button, "OK", 3720, 240, 1095, 495, nullptr, kBold},
    {"Command2", Kind::Button, "Cancel", 3720, 960, 1095, 495, nullptr, kBold},
    {"Check1", Kind::CheckBox, "Don't show this screen again.", 120, 2640, 3135, 375, nullptr, kBold},
};

}  // namespace

Form6::Form6() {
  // Client area of the design's 4965 x 3720 window with a sizable border and a title bar.
  base::buildForm(this, {"Form6", "Accessing company file", 4845, 3315}, kControls);
  auto* label = findChild<QLabel*>(QStringLiteral("Label1"));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(kNotice);
  auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
  // Return where the focus is on no button answers OK.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { Command2_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Form6::Command1_Click() {
  if (findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked()) {
    ShowAccessNotice = QStringLiteral("N");
    // The key is matched without regard to case: this is the "message" setting.
    // A failed write has told the user; this run no longer shows the notice either way.
    (void)WriteSetting(QStringLiteral("Message"), QStringLiteral("N"));
  }
  close();
}

void Form6::Command2_Click() {
  ContinueFlag = QStringLiteral("N");
  close();
}

void Form6::keyPressEvent(QKeyEvent* event) {
  // A notice that is not a dialog has no cancel button of its own.
  if (event->key() == Qt::Key_Escape) {
    Command2_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace shell
