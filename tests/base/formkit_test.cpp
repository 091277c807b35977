#include "base/formkit.h"
#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "base/updown.h"
#include "support/case_name.h"
#include "support/scripted_port.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <stdexcept>

namespace {

const base::Control kLayout[] = {
    {"Frame3", base::Kind::Frame, "Report Details", 1440, 720, 4320, 2880},
    {"Label1", base::Kind::Label, "&Year", 120, 240, 960, 255, "Frame3"},
    {"Text1", base::Kind::TextBox, "2025", 1200, 240, 960, 285, "Frame3"},
    {"Command2", base::Kind::Button, "E&xit", 0, 0, 1440, 360, nullptr, {"Arial", 10, true}},
    {"MaskedEdit1", base::Kind::DateBox, "", 0, 3840, 1200, 285},
    {"UpDown1", base::Kind::UpDown, "", 1200, 3840, 255, 285},
};

TEST(FormKit, BuildsNamedControlsAtTheirPlaces) {
  QWidget form;
  base::buildForm(&form, {"Form9", "Caption", 7200, 4800}, kLayout);
  const int dpi = form.logicalDpiX();
  auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
  EXPECT_EQ(form.objectName(), QStringLiteral("Form9"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Caption"));
  EXPECT_EQ(form.width(), px(7200));

  auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame3"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), QStringLiteral("Report Details"));
  EXPECT_EQ(frame->geometry(), QRect(px(1440), px(720), px(4320), px(2880)));

  auto* text = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->parentWidget(), frame);  // placed inside its frame
  EXPECT_EQ(text->geometry().topLeft(), QPoint(px(1200), px(240)));
  EXPECT_EQ(text->text(), QStringLiteral("2025"));

  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Year"));
  auto* exit = form.findChild<QPushButton*>(QStringLiteral("Command2"));
  EXPECT_TRUE(exit->font().bold());
  EXPECT_EQ(exit->font().pointSize(), 10);
  EXPECT_NE(form.findChild<base::MaskedDateBox*>(QStringLiteral("MaskedEdit1")), nullptr);
  EXPECT_NE(form.findChild<base::UpDown*>(QStringLiteral("UpDown1")), nullptr);
}

TEST(FormKit, FifteenTwipsMakeAPixelAt96Dpi) {
  QWidget w;
  const int dpi = w.logicalDpiX();
  EXPECT_EQ(base::twipsToPixels(1440, &w), dpi);
  EXPECT_EQ(base::twipsToPixels(15 * 96, nullptr), 96);
  EXPECT_EQ(base::twipsToPixels(15, nullptr), 1);
}

TEST(FormKit, AParentThatIsNoEarlierFrameIsRefused) {
  const base::Control bad[] = {{"Text1", base::Kind::TextBox, "", 0, 0, 100, 100, "Frame9"}};
  QWidget form;
  EXPECT_THROW(base::buildForm(&form, {"f", "f", 100, 100}, bad), std::invalid_argument);
}

int gLoads = 0;
class frmCounted : public QWidget {
 public:
  frmCounted() {
    ++gLoads;  // the load step
    setObjectName(QStringLiteral("frmCounted"));
  }
  QString kept;
};

TEST(Forms, CreatedOnFirstUseKeptWhileHiddenFreshAfterUnload) {
  gLoads = 0;
  EXPECT_FALSE(base::Form<frmCounted>::loaded());
  auto& f = base::Form<frmCounted>::get();
  f.kept = QStringLiteral("value");
  f.hide();
  EXPECT_EQ(base::Form<frmCounted>::get().kept, QStringLiteral("value"));
  EXPECT_EQ(gLoads, 1);
  base::Form<frmCounted>::unload();
  EXPECT_FALSE(base::Form<frmCounted>::loaded());
  EXPECT_EQ(base::Form<frmCounted>::peek(), nullptr);
  EXPECT_EQ(base::Form<frmCounted>::get().kept, QString());
  EXPECT_EQ(gLoads, 2);
  base::unloadAllForms();
  EXPECT_FALSE(base::Form<frmCounted>::loaded());
}

TEST(Forms, UnloadedByNameLikeByType) {
  gLoads = 0;
  base::Form<frmCounted>::get().kept = QStringLiteral("value");
  base::unloadForm(QStringLiteral("frmOther"));
  EXPECT_TRUE(base::Form<frmCounted>::loaded());
  base::unloadForm(QStringLiteral("frmCounted"));
  EXPECT_FALSE(base::Form<frmCounted>::loaded());
  EXPECT_EQ(base::Form<frmCounted>::get().kept, QString());
  EXPECT_EQ(gLoads, 2);
  base::unloadForm(QStringLiteral("frmCounted"));
  base::unloadForm(QStringLiteral("frmCounted"));  // nothing loaded: nothing happens
  EXPECT_FALSE(base::Form<frmCounted>::loaded());
}

class frmLoadsItself : public QWidget {
 public:
  void Form_Load() {
    // A load step whose handlers ask for the form again must find this instance.
    nestedSawSelf = &base::Form<frmLoadsItself>::get() == this;
    ++loads;
  }
  bool nestedSawSelf = false;
  int loads = 0;
};

TEST(Forms, TheLoadStepRunsOnceTheInstanceIsReachable) {
  auto& f = base::Form<frmLoadsItself>::get();
  EXPECT_TRUE(f.nestedSawSelf);
  EXPECT_EQ(base::Form<frmLoadsItself>::get().loads, 1);
  base::Form<frmLoadsItself>::unload();
}

TEST(UpDown, ArrowsStepWithinTheRangeAndReportEveryChange) {
  base::UpDown spin;
  spin.setRange(0, 10000);
  int changes = 0;
  QObject::connect(&spin, &base::UpDown::changed, [&] { ++changes; });
  spin.setValue(5000);
  spin.stepUp();
  EXPECT_EQ(spin.value(), 5001);
  spin.stepDown();
  spin.stepDown();
  EXPECT_EQ(spin.value(), 4999);
  EXPECT_EQ(changes, 4);
  spin.setValue(20000);
  EXPECT_EQ(spin.value(), 10000);
}

// The layouts place a frame's first row just below its caption: the frame's border runs through
// the caption, so nothing of it is drawn across that row.
TEST(FormKit, AFramesBorderRunsThroughItsCaptionNotThroughItsFirstRow) {
  QWidget form;
  const base::Control controls[] = {
      {"Frame1",
       base::Kind::Frame,
       "DE-9 Details",
       120,
       120,
       4215,
       1335,
       nullptr,
       {"MS Sans Serif", 8, true}},
      {"Label1", base::Kind::Label, "", 120, 240, 1215, 255, "Frame1"},
  };
  base::buildForm(&form, {"Form", "Form", 4500, 1600}, controls);
  form.show();
  auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  const QWidget* row = form.findChild<QLabel*>(QStringLiteral("Label1"));
  const QImage shot = frame->grab().toImage();
  const QColor background = frame->palette().color(frame->backgroundRole());
  for (int y = row->y(); y < row->y() + row->height(); ++y) {
    for (int x = row->x(); x < row->x() + row->width(); ++x) {
      ASSERT_EQ(shot.pixelColor(x, y).rgb(), background.rgb()) << x << "," << y;
    }
  }
  // The border is there, above the row.
  bool lineAbove = false;
  for (int y = 0; y < row->y(); ++y)
    lineAbove |= shot.pixelColor(frame->width() - 1, y).rgb() != background.rgb();
  EXPECT_TRUE(lineAbove);
}

// The spinner is one stop for the focus, taken by a click, not by the Tab key; its keys step it.
TEST(UpDown, TakesTheFocusOnAClickAndStepsWithTheArrowKeys) {
  base::UpDown spin;
  EXPECT_EQ(spin.focusPolicy(), Qt::ClickFocus);
  for (QWidget* arrow : spin.findChildren<QWidget*>()) EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
  spin.setValue(10);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&spin, &up);
  EXPECT_EQ(spin.value(), 11);
}

TEST(ScriptedPort, AnUnexpectedMessageFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedPort port;
        base::msgBox(QStringLiteral("Surprise"));
      },
      "unexpected message: Surprise");
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedPort port;
        port.expectMessage(QStringLiteral("Never"));
      },
      "never came");
}

TEST(ScriptedPort, AnswersFromTheScriptAndResolvesTheTitle) {
  test::ScriptedPort port;
  port.expectMessage(QStringLiteral("Continue?"), base::Answer::Cancel);
  EXPECT_EQ(base::msgBox(QStringLiteral("Continue?"), base::Buttons::OkCancel), base::Answer::Cancel);
  EXPECT_EQ(port.messages().at(0).title, QStringLiteral("Quillmate for QuickBooks"));
}

// Return on a form of the kit: the focused push button, else the enabled default button, but never
// from a box that takes Return itself.
struct ReturnCase {
  const char* text;
  const char* focus;  // the control that has the focus
  Qt::Key key;
  bool okIsDefault;  // "OK" (Command1) is the form's default button
  bool okEnabled;
  const char* pressed;  // the button Return presses; nullptr: none
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.text; }

class ReturnKey : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnKey, PressesTheFocusedOrTheDefaultButton) {
  const ReturnCase& c = GetParam();
  const base::Control layout[] = {
      {"Text1", base::Kind::TextBox, "", 0, 0, 1440, 285},
      {"Text2", base::Kind::MultiLineBox, "one", 0, 360, 1440, 720},
      {"Command1", base::Kind::Button, "OK", 2880, 0, 1095, 375},
      {"Command2", base::Kind::Button, "Cancel", 2880, 480, 1095, 375},
  };
  QWidget form;
  base::buildForm(&form, {"Form9", "Return", 5760, 2880}, layout);
  auto* grid = new QTableWidget(2, 2, &form);
  grid->setObjectName(QStringLiteral("Grid1"));
  grid->setGeometry(0, 150, 150, 80);
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("Command1"));
  ok->setDefault(c.okIsDefault);
  ok->setEnabled(c.okEnabled);
  QStringList pressed;
  for (QPushButton* b : form.findChildren<QPushButton*>())
    QObject::connect(b, &QPushButton::clicked, [&pressed, b] { pressed << b->objectName(); });
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* focused = form.findChild<QWidget*>(QString::fromLatin1(c.focus));
  focused->setFocus(Qt::TabFocusReason);
  if (auto* table = qobject_cast<QTableWidget*>(focused)) table->setCurrentCell(0, 0);
  QTest::keyClick(focused, c.key);
  EXPECT_EQ(pressed, c.pressed ? QStringList{QString::fromLatin1(c.pressed)} : QStringList());
  if (focused->objectName() == u"Text2") {
    EXPECT_EQ(form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText(), u"\none")
        << "the multi-line box took its new line";
  }
}

INSTANTIATE_TEST_SUITE_P(
    FormKit, ReturnKey,
    ::testing::Values(
        ReturnCase{"Return on a button", "Command2", Qt::Key_Return, true, true, "Command2"},
        ReturnCase{"keypad Enter on a button", "Command2", Qt::Key_Enter, false, true, "Command2"},
        ReturnCase{"Return on the default button", "Command1", Qt::Key_Return, true, true, "Command1"},
        ReturnCase{"Return in a box presses the default", "Text1", Qt::Key_Return, true, true, "Command1"},
        ReturnCase{"Return in a box of a form without default", "Text1", Qt::Key_Return, false, true,
                   nullptr},
        ReturnCase{"a disabled default is not pressed", "Text1", Qt::Key_Return, true, false, nullptr},
        ReturnCase{"the multi-line box keeps its Return", "Text2", Qt::Key_Return, true, true, nullptr},
        ReturnCase{"the grid keeps its Return", "Grid1", Qt::Key_Return, true, true, nullptr},
        ReturnCase{"Space still presses the focused button", "Command2", Qt::Key_Space, true, true,
                   "Command2"}),
    test::NameByFirstField{});

TEST(PipeFilter, BecomesQtFilter) {
  EXPECT_EQ(base::qtFilterFromPipes(QStringLiteral("Adobe Reader|acrord32.exe|Adobe Acrobat|acrobat.exe")),
            QStringLiteral("Adobe Reader (acrord32.exe);;Adobe Acrobat (acrobat.exe)"));
}

}  // namespace
