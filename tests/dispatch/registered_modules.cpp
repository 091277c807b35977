// The report modules tell the shared steps about their reports at start-up (entry checks, employee
// editors, builder tables, printed reports); this program's steps are tested with those
// registrations made as the program makes them, before any test runs. The report hooks are left
// to each test.

#include "federal/registration.h"
#include "states/registration.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  federal::registerFederalReportSupport();
  states::registerStateReportSupport();
  return true;
}();

}  // namespace
