#pragma once
// Form6, "Accessing company file": the notice a gathering shows, while ShowAccessNotice is "Y",
// before it connects to QuickBooks, which will ask the user to let this program into the company
// file. Shown modal through the message port:
//
//   base::port().showModal(&base::Form<shell::Form6>::get());
//   base::Form<shell::Form6>::unload();
//
// "OK" (Command1) lets the gathering go on; with "Don't show this screen again." (Check1) ticked it
// also sets ShowAccessNotice to "N" and writes "N" under the settings key "Message", so the notice
// is not shown again in this run or later ones. "Cancel" (Command2) sets ContinueFlag to "N", and
// writes nothing whatever the check box says. The close box only unloads the notice: ContinueFlag
// stays as it was (the gathering goes on) and nothing is written. Return answers as the focused
// button does, OK when the focus is on no button; Esc answers as Cancel. Each way closes the
// notice; the caller unloads it then, so the next showing starts with the box unticked.

#include <QtWidgets/QWidget>

namespace shell {

class Form6 : public QWidget {
 public:
  Form6();

  void Command1_Click();  // OK
  void Command2_Click();  // Cancel

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
