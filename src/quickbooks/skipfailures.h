#pragma once
// For the readers that go on past a failing step: a value QuickBooks does not supply, or a column
// the database refuses, leaves that one column as it is and the reader goes on with its next step.

#include <exception>

namespace quickbooks {

// Runs one step; an exception only ends that step.
template <class F>
void skipFailure(F&& step) noexcept {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace quickbooks
