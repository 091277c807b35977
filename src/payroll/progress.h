#pragma once
// The progress windows of the payroll readers, both captioned "Working....." with one progress bar
// ProgressBar1: Form2 for the tax-item import, Form2BWR for the readers of the transaction layout.
// Neither has code of its own: a reader shows one through ReadingProgress while it reads a file.
//
// Nothing runs on another thread and the readers never return to the event loop, so no user input
// can reach the program meanwhile; the windows stay drawn because each move of the bar repaints it
// and lets the windows take their drawing events, never user input (base::keepWindowsPainted).

#include "base/forms.h"

#include <QtWidgets/QWidget>
#include <limits>

class QProgressBar;

namespace payroll {

class ProgressForm : public QWidget {
 public:
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  ProgressForm(const char* name, int heightTwips);
};

class Form2 : public ProgressForm {
 public:
  Form2();
};

class Form2BWR : public ProgressForm {
 public:
  Form2BWR();
};

// What a reader does with its progress window: show it modeless with the hourglass already on,
// wait until the window system has it on the screen (500 milliseconds at most), repaint it, and let
// the bar run from 0 to the file's length in bytes.
// After each line the bar takes 128 times the number of whole 128-byte blocks before the read
// position, while that is below the length (so it never quite reaches the end); it moves once the
// position has gone on by a thousandth of the file.
class ReadingProgressBar {
 public:
  ReadingProgressBar(ProgressForm& form, qint64 fileLength);
  void at(qint64 position);

 private:
  QProgressBar* bar_;
  qint64 length_;
  qint64 shown_ = -1;
  qint64 step_ = 128;
  int shift_ = 0;  // a file longer than the bar's range is shown in larger units
};

// Loads and shows F for the reading; unloads it at finish() or, at the latest, when destroyed, so
// no path out of a reader leaves it on the screen.
template <class F>
class ReadingProgress {
 public:
  explicit ReadingProgress(qint64 fileLength) : bar_(base::Form<F>::get(), fileLength) {}
  ~ReadingProgress() { finish(); }
  ReadingProgress(const ReadingProgress&) = delete;
  ReadingProgress& operator=(const ReadingProgress&) = delete;

  void at(qint64 position) { bar_.at(position); }
  void finish() { base::Form<F>::unload(); }

 private:
  ReadingProgressBar bar_;
};

}  // namespace payroll
