#pragma once
// The two ways a state's return is built as a result its caller must look at.
//
// View Form's one-page return read from a dialog: nothing while a PDF reader window is open (the
// user has been told); the result an earlier run left goes before the return is read; a refusal of
// what the dialog holds is shown under its title and stops the build; otherwise the template is
// filled, saved as the result and shown in the reader. Anything but a return shown also sets
// ContinueFlag "N".
//
// The return built while View Form writes the company record (common::runRecordBuild): a failing
// step, or a value that cannot be read, is the failed result, and the partial result is removed.

#include "base/buildresult.h"
#include "base/msgport.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <utility>

namespace states::common {

// What reading a return's dialog came to: the values to fill, or a refusal (shown in a message
// titled refusalTitle; an empty refusal when the user has been told already).
struct FormRead {
  std::optional<dispatch::FormFields> fields;
  QString refusal;
  QString refusalTitle = QStringLiteral("Invalid data");
  base::Icon refusalIcon = base::Icon::None;

  static FormRead of(dispatch::FormFields fields) { return {std::move(fields), {}, {}, base::Icon::None}; }
  static FormRead refused(QString refusal, QString title = QStringLiteral("Invalid data"),
                          base::Icon icon = base::Icon::None) {
    return {std::nullopt, std::move(refusal), std::move(title), icon};
  }
};

base::BuildResult fillAndShow(const QString& result, const QString& templateName,
                              const std::function<FormRead()>& read);

base::BuildResult recordBuild(const dispatch::FormBuild& build, const std::function<bool()>& steps);

}  // namespace states::common
