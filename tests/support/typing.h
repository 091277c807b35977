#pragma once
// Typing into a dialog's box as a user does: enter it, replace its text key by key, leave it for
// `next`, so the box's own leave handling runs.

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

namespace test {

inline void typeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  next->setFocus(Qt::TabFocusReason);
}

}  // namespace test
