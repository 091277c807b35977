// The "Working....." window of the payroll readers is drawn from the moment it shows, although the
// reader never returns to the event loop, and a window already on the screen is not waited for.

#include "payroll/progress.h"

#include "base/forms.h"
#include "base/wait.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtWidgets/QProgressBar>

namespace {

QImage onScreen(QWidget& w) {
  return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage drawn(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(ReadingProgress, TheWindowIsDrawnWhenItShowsAndAsTheBarMoves) {
  test::ScriptedPort port;
  std::vector<int> pauses;
  base::setPauser([&pauses](int ms) { pauses.push_back(ms); });
  {
    payroll::ReadingProgress<payroll::Form2BWR> progress(1000000);
    payroll::Form2BWR& f = base::Form<payroll::Form2BWR>::get();
    ASSERT_TRUE(f.isVisible());
    const QImage shown = onScreen(f);
    EXPECT_EQ(shown, drawn(f));
    // The offscreen window system puts a window on the screen as it shows.
    EXPECT_TRUE(pauses.empty());

    progress.at(500000);
    const QImage half = onScreen(f);
    EXPECT_EQ(half, drawn(f));
    EXPECT_NE(half, shown);  // the bar has moved on the screen
  }
  base::setPauser({});
  EXPECT_FALSE(base::Form<payroll::Form2BWR>::loaded());
}

}  // namespace
