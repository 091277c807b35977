// The state modules tell the shared steps about their reports at start-up (entry checks, employee
// editors, builder tables, printed reports); this program's tests run with those registrations made
// as the program makes them, before any test runs. The report hooks are left to each test.

#include "states/registration.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  states::registerStateReportSupport();
  return true;
}();

}  // namespace
