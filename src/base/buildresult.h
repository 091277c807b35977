#pragma once
// What a build of a filled return or a file came to, which its caller must look at (the type is
// [[nodiscard]]): made; stopped, the user having been told why already (a refusal of what was typed,
// an open PDF reader, a question answered No), so nothing is left to show; or failed, with the
// failure's number (platform/runerror.h) and the sentence that says why, for the caller to show the
// way its command shows failures. A build never reports a failure any other way: anything it raises
// becomes its failed result (dispatch/buildstep.h).

#include <QtCore/QString>

#include <stdexcept>
#include <utility>

namespace base {

class [[nodiscard]] BuildResult {
 public:
  static BuildResult made() { return BuildResult(State::Made, 0, QString()); }
  static BuildResult stopped() { return BuildResult(State::Stopped, 0, QString()); }
  static BuildResult failed(int number, QString sentence) {
    return BuildResult(State::Failed, number, std::move(sentence));
  }

  bool isMade() const { return state_ == State::Made; }
  bool isFailure() const { return state_ == State::Failed; }
  // The failure's number and sentence; 0 and empty unless isFailure().
  int number() const { return number_; }
  const QString& sentence() const { return sentence_; }

 private:
  enum class State { Made, Stopped, Failed };
  BuildResult(State state, int number, QString sentence)
      : state_(state), number_(number), sentence_(std::move(sentence)) {}

  State state_;
  int number_;
  QString sentence_;
};

// A failed result's sentence in a message titled "Error" (the exclamation icon), as a build that
// fails while a return is shown says it; a result made or stopped shows nothing.
void showBuildFailure(const BuildResult& result);

// What the data a build was given stops (employees an agency cannot take), in words that say what
// to correct. Raised inside a build's steps, it is shown as it stands (title "Error") and the build
// comes back stopped: a refusal is the user's to put right, never a failure with a number.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

}  // namespace base
