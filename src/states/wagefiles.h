#pragma once
// Every wage-file record layout of the state modules, so that one test checks each covers its
// record. A state adds its layouts here as it adds its files.

#include "efile/layout.h"

#include <span>

namespace states {

std::span<const efile::Layout* const> wageFileLayouts();

}  // namespace states
