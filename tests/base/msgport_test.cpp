// The Qt message port as the user meets it: Return presses the button a question names as its
// default, so a question whose safe answer is No is not answered Yes by a hurried Return.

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

// Presses Return in the box once it is shown; records which button it named its default.
void pressReturnOnceShown(QString* defaultButton) {
  QTimer::singleShot(0, [defaultButton] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box was shown";
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    if (box->defaultButton()) *defaultButton = box->defaultButton()->text().remove(u'&');
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  });
}

TEST(MessagePort, ReturnAnswersTheQuestionsDefaultButton) {
  const QtPortInUse qt;
  for (const base::Answer answer : {base::Answer::No, base::Answer::Yes}) {
    QString shownDefault;
    pressReturnOnceShown(&shownDefault);
    base::Message question{QStringLiteral("Make the file all the same?"), QString(), base::Buttons::YesNo,
                           base::Icon::Question};
    question.defaultAnswer = answer;
    const base::Answer given = base::msgBox(question);
    EXPECT_EQ(given, answer);
    EXPECT_EQ(shownDefault, answer == base::Answer::No ? QStringLiteral("No") : QStringLiteral("Yes"));
  }
}

}  // namespace
