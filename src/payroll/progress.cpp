#include "payroll/progress.h"

#include "base/formkit.h"
#include "base/msgport.h"
#include "base/wait.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QProgressBar>
#include <algorithm>

namespace payroll {
namespace {

bool onScreen(const QWidget& form) {
  const QWindow* window = form.windowHandle();
  return window && window->isExposed();
}

}  // namespace

ProgressForm::ProgressForm(const char* name, int heightTwips) {
  // A fixed dialog border without minimise and maximise buttons, kept out of the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const base::Control controls[] = {{"ProgressBar1", base::Kind::ProgressBar, "", 120, 120, 3615, 255}};
  base::buildForm(this, {name, "Working.....", 3900, heightTwips}, controls);
  ProgressBar1 = findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  setFixedSize(size());
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

Form2::Form2() : ProgressForm("Form2", 540) {}

Form2BWR::Form2BWR() : ProgressForm("Form2BWR", 615) {}

ReadingProgressBar::ReadingProgressBar(ProgressForm& form, qint64 fileLength)
    : bar_(form.ProgressBar1), length_(fileLength) {
  base::port().showModeless(&form);
  // The reader never returns to the event loop, so the window is drawn here, once the window
  // system has put it on the screen: a window exposed at once, or one not shown at all, is not
  // waited for; one the window system is slow to map, half a second at most.
  base::pauseUntil(500, [&form] { return !form.isVisible() || onScreen(form); });
  form.repaint();
  while ((length_ >> shift_) > std::numeric_limits<int>::max()) ++shift_;
  bar_->setMinimum(0);
  bar_->setMaximum(static_cast<int>(length_ >> shift_));
  step_ = std::max<qint64>(128, length_ / 1000);
}

void ReadingProgressBar::at(qint64 position) {
  const qint64 p = position / 128 * 128;
  // The bar is a few hundred pixels wide: a move of less than a thousandth of the file shows
  // nothing, and each move repaints it.
  if (p < length_ && (shown_ < 0 || p - shown_ >= step_)) {
    shown_ = p;
    bar_->setValue(static_cast<int>(p >> shift_));
    base::keepWindowsPainted();
  }
}

}  // namespace payroll
