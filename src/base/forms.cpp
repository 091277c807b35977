#include "base/forms.h"

#include <vector>

namespace base {
namespace {
std::vector<void (*)()>& unloaders() {
  static std::vector<void (*)()> list;
  return list;
}
}  // namespace

namespace detail {
void registerUnloader(void (*unload)()) { unloaders().push_back(unload); }
}  // namespace detail

void unloadAllForms() {
  // Unload in reverse order of first use, so a form created by another goes first.
  auto& list = unloaders();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace base
