#include "base/forms.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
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

void unloadForm(const QString& objectName) {
  // Guarded: deleting one window deletes the windows it owns, which may be later in the list.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
  for (const QPointer<QWidget>& w : windows) {
    if (w && w->objectName() == objectName) delete w.data();
  }
}

}  // namespace base
