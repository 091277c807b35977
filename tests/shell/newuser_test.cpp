// The main window as a new user meets it: the windows stay drawn during the gathering's pauses,
// the year arrows, the keyboard's way through the period, "Options" and "About", and the
// captions and frame labels as they are drawn. Pictures of the dialogs are left in the build
// folder for a person to look at.

#include "base/updown.h"
#include "base/wait.h"
#include "mainwindow_fixture.h"
#include "shell/frmabout.h"
#include "shell/frmqbopt.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QToolButton>

namespace {

using test::MainWindow;

// What the window system shows of a window: its backing store, as last drawn.
QImage onScreen(QWidget* w) {
  return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage asDrawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The gathering hides the main window while QuickBooks asks for access, shows it again and then
// pauses: a picture taken in the middle of the pause shows the window as it is, with the
// report just chosen, not what the screen held before (nor an empty window).
TEST_F(MainWindow, StaysDrawnDuringTheGatheringsPauses) {
  pickReport(20);
  w->hide();
  pickReport(51);  // changes the report list and the detail frame while the window is hidden
  w->show();
  w->repaint();
  QImage shot;
  bool waitCursor = false;
  base::setPauser([&](int) {
    shot = onScreen(w);
    waitCursor = base::waitCursorShown();
  });
  base::pause(1000);
  base::setPauser({});
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(waitCursor);
  EXPECT_FALSE(base::waitCursorShown());  // the pause puts back the pointer it found
  EXPECT_EQ(shot, asDrawn(w));
  EXPECT_GT(shot.pixelColor(shot.width() / 2, shot.height() / 2).lightness(), 100);  // not black
  EXPECT_TRUE(shot.save(test::keptFilePath(QStringLiteral("Form1BWR-in-a-pause.png"))));
}

TEST_F(MainWindow, TheYearArrowsMoveTheYearOf941AfterAnAnnualReport) {
  setYear(2025);
  pickReport(50);  // Federal 944 leaves 01/01/2025 - 12/31/2025 in From and To
  pickReport(20);  // Federal 941, no quarter chosen; the focus is in From
  ASSERT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());
  auto* up = w->VScroll1->findChild<QToolButton*>(QStringLiteral("up"));
  auto* down = w->VScroll1->findChild<QToolButton*>(QStringLiteral("down"));
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(shell::SelectedYear, 2026);
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2026"));
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2027"));
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(shell::SelectedYear, 2024);
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2024"));
  EXPECT_EQ(QApplication::focusWidget(), w->Combo2);
  // A quarter chosen now takes the year the arrows show.
  pick(w->Combo1, 2);
  EXPECT_EQ(dates(), list({"07/01/2024", "09/30/2024", "09/30/2024", "10/01/2024", "10/31/2024"}));
}

// From the report list a keyboard user reaches the year, the quarter and Get Payroll Data with a
// few presses of Tab; the spinner's arrows are no stops of their own.
TEST_F(MainWindow, TheKeyboardGoesFromTheReportToGetPayrollData) {
  int gatherings = 0;
  shell::mainWindowCommands().getPayrollData = [&] { ++gatherings; };
  pickReport(20);
  w->Combo2->setFocus(Qt::TabFocusReason);
  auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->Text10);
  QTest::keyClicks(w->Text10, QStringLiteral("2024"));
  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->Combo1);
  EXPECT_EQ(shell::SelectedYear, 2024);
  press(Qt::Key_Down);  // the first quarter
  EXPECT_EQ(w->Combo1->currentIndex(), 0);
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("01/01/2024"));
  EXPECT_TRUE(w->Command3->isEnabled());
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit2->editor());
  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->Command3);
  press(Qt::Key_Space);
  EXPECT_EQ(gatherings, 1);
  EXPECT_TRUE(port->allUsed());
}

TEST_F(MainWindow, OptionsAndAboutShowTheirDialogsAndUnloadThemAfterwards) {
  shell::installReportOptions();
  shell::installAbout();
  port->onModal(QStringLiteral("frmQBOpt"), [](QWidget* f) {
    f->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("Pat"));
    f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  QTest::mouseClick(find<QPushButton>("Command6"), Qt::LeftButton);
  EXPECT_EQ(setting("pname"), QStringLiteral("Pat"));
  EXPECT_FALSE(base::Form<shell::frmQBOpt>::loaded());

  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    bool closed = false;
    port->onModal(QStringLiteral("frmAbout"), [&](QWidget* f) {
      EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label13"))->text(),
                QStringLiteral("Version 2025.11.0"));
      QTest::keyClick(f, key);
      closed = !f->isVisible();
    });
    QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
    EXPECT_TRUE(closed) << key;
    EXPECT_FALSE(base::Form<shell::frmAbout>::loaded());
  }
}

TEST_F(MainWindow, TheAboutBoxSaysWhenThereIsNoBrowser) {
  std::vector<QUrl> opened;
  platform::desktop::overrideBrowser(platform::desktop::BrowserCalls{[] { return false; },
                                                                     [&](const QUrl& u) {
                                                                       opened.push_back(u);
                                                                       return true;
                                                                     }});
  shell::frmAbout& about = base::Form<shell::frmAbout>::get();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quillmate for QuickBooks"));
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label6"))->text(),
            QStringLiteral("www.nvksoftware.com"));
  port->expectMessage(QStringLiteral("Could not find a Default Browser"), base::Answer::Ok,
                      QStringLiteral("Browser Not Found"));
  about.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(port->messages().back().icon, base::Icon::Exclamation);
}

// Captions fit their controls and keep off the edges, no control sits on its frame's caption
// line, and the report list shows its longest title whole.
void expectTidy(QWidget* form) {
  for (QLabel* l : form->findChildren<QLabel*>()) {
    const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text());
    EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString();
    EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
  }
  for (QPushButton* b : form->findChildren<QPushButton*>()) {
    const QRect room = b->rect().adjusted(6, 3, -6, -3);
    const QRect need = b->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, b->text());
    EXPECT_LE(need.width(), room.width()) << b->objectName().toStdString();
    EXPECT_LE(need.height(), room.height()) << b->objectName().toStdString();
  }
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
    const int indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QRect room = b->rect().adjusted(indicator, 0, 0, 0);
    const QRect need = b->fontMetrics().boundingRect(room, Qt::TextWordWrap, b->text());
    EXPECT_LE(need.height(), room.height()) << b->objectName().toStdString();
  }
  for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
    const int captionBottom = QFontMetrics(frame->font()).height();
    for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GE(c->y(), captionBottom)
          << frame->objectName().toStdString() << " " << c->objectName().toStdString();
    }
  }
}

TEST_F(MainWindow, CaptionsAndFrameLabelsAreClearOfEdges) {
  for (int code : {52, 6, 12, 21, 23, 37}) {
    pickReport(code);
    expectTidy(w);
  }
  QStyleOptionComboBox opt;
  opt.initFrom(w->Combo2);
  const QRect field =
      w->Combo2->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w->Combo2);
  for (int i = 0; i < w->Combo2->count(); ++i) {
    EXPECT_LT(w->Combo2->fontMetrics().horizontalAdvance(w->Combo2->itemText(i)), field.width() - 2)
        << w->Combo2->itemText(i).toStdString();
  }

  shell::frmQBOpt& options = base::Form<shell::frmQBOpt>::get();
  options.show();
  expectTidy(&options);
  EXPECT_TRUE(options.grab().save(test::keptFilePath(QStringLiteral("frmQBOpt.png"))));
  shell::frmAbout& about = base::Form<shell::frmAbout>::get();
  about.show();
  expectTidy(&about);
  EXPECT_TRUE(about.grab().save(test::keptFilePath(QStringLiteral("frmAbout.png"))));
}

}  // namespace
