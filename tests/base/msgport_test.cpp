// The Qt message port as the user meets it: Return and Esc press the buttons a question names for
// them, so a question whose safe answer is No is not answered Yes by a hurried key.

#include "base/msgport.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// The Qt port in place of the test program's own, for the test's length; the test program's port
// answers again afterwards.
class QtPortInUse {
 public:
  QtPortInUse() : standing_(base::port()) {
    base::setPort(nullptr);
    base::setStandingPort(nullptr);
  }
  ~QtPortInUse() { base::setStandingPort(&standing_); }
  QtPortInUse(const QtPortInUse&) = delete;
  QtPortInUse& operator=(const QtPortInUse&) = delete;

 private:
  base::MessagePort& standing_;
};

// Presses `key` in the box once it is shown; records which button it named its default.
void pressOnceShown(Qt::Key key, QString* defaultButton = nullptr) {
  QTimer::singleShot(0, [key, defaultButton] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box was shown";
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    if (defaultButton && box->defaultButton()) *defaultButton = box->defaultButton()->text().remove(u'&');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  });
}

base::Message question() {
  return {QStringLiteral("Make the file all the same?"), QString(), base::Buttons::YesNo,
          base::Icon::Question};
}

TEST(MessagePort, ReturnAnswersTheQuestionsDefaultButton) {
  const QtPortInUse qt;
  for (const base::Answer answer : {base::Answer::No, base::Answer::Yes}) {
    QString shownDefault;
    pressOnceShown(Qt::Key_Return, &shownDefault);
    base::Message asked = question();
    asked.defaultAnswer = answer;
    const base::Answer given = base::msgBox(asked);
    EXPECT_EQ(given, answer);
    EXPECT_EQ(shownDefault, answer == base::Answer::No ? QStringLiteral("No") : QStringLiteral("Yes"));
  }
}

// Esc presses the button the question names for it, whatever the box would choose itself; with
// Return's default Yes, Esc still answers No where the question says so.
TEST(MessagePort, EscAnswersTheButtonTheQuestionNamesForIt) {
  const QtPortInUse qt;
  for (const base::Answer answer : {base::Answer::No, base::Answer::Yes}) {
    pressOnceShown(Qt::Key_Escape);
    base::Message asked = question();
    asked.defaultAnswer = answer == base::Answer::No ? base::Answer::Yes : base::Answer::No;
    asked.escapeAnswer = answer;
    EXPECT_EQ(base::msgBox(asked), answer);
  }
}

}  // namespace
