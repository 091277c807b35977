#include "states/wagefiles.h"

#include "states/ca/de9cfiles.h"

namespace states {

std::span<const efile::Layout* const> wageFileLayouts() {
  static const efile::Layout* const kLayouts[] = {&ca::kDe9cCsvLine};
  return kLayouts;
}

}  // namespace states
