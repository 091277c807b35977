// The federal module tells the shared steps about its returns at start-up (the entry checks View
// Form runs); this program's tests run with those registrations made as the program makes them,
// before any test runs. The report hooks are left to each test.

#include "federal/registration.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  federal::registerFederalReportSupport();
  return true;
}();

}  // namespace
