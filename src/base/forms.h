#pragma once
// Process-wide form instances. A form is created on first use (its constructor is its load step),
// kept while hidden so that later steps can read its boxes, and destroyed by unload(), after which
// the next use creates it afresh and its load step runs again.
//
//   auto& f = base::Form<frmNYS45>::get();   // loads it when needed
//   base::Form<frmNYS45>::unload();
//
// unloadAllForms() destroys every loaded instance; tests use it to start from a fresh run.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace base {

namespace detail {
void registerUnloader(void (*unload)());
}

template <class F>
class Form {
 public:
  static F& get() {
    if (instance().isNull()) {
      registerOnce();
      instance() = new F();
    }
    return *instance();
  }
  static bool loaded() { return !instance().isNull(); }
  // The instance when loaded, nullptr otherwise; never loads.
  static F* peek() { return instance().data(); }
  static void unload() {
    if (F* f = instance().data()) {
      instance().clear();
      delete f;
    }
  }

 private:
  static QPointer<F>& instance() {
    static QPointer<F> p;
    return p;
  }
  static void registerOnce() {
    static bool done = false;
    if (!done) {
      detail::registerUnloader(&Form<F>::unload);
      done = true;
    }
  }
};

void unloadAllForms();

}  // namespace base
