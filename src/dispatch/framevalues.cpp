#include "dispatch/framevalues.h"

#include "platform/runerror.h"

#include <limits>

namespace dispatch {

base::Currency FrameReader::amount(const QString& box, const QString& text) const {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return base::Currency();
  if (const std::optional<base::Currency> value = base::Currency::parse(trimmed)) return *value;
  refuse(box, trimmed, "no amount");
}

std::optional<base::Currency> FrameReader::amountUnlessBlank(const QString& box, const QString& text) const {
  if (text.trimmed().isEmpty()) return std::nullopt;
  return amount(box, text);
}

int FrameReader::count(const QString& box, const QString& text) const {
  const base::Currency value = amount(box, text);
  const base::Currency whole = base::Currency::fromDollars(value.raw() / base::Currency::kScale);
  if (value != whole || value < base::Currency() ||
      value > base::Currency::fromDollars(std::numeric_limits<int>::max())) {
    refuse(box, text.trimmed(), "no count");
  }
  return static_cast<int>(value.raw() / base::Currency::kScale);
}

void FrameReader::refuse(const QString& box, const QString& text, const char* what) const {
  throw platform::RunError(platform::errnum::kTypeMismatch,
                           QStringLiteral("The %1 box \"%2\" holds \"%3\", which is %4.")
                               .arg(frame_, box, text, QString::fromLatin1(what)));
}

}  // namespace dispatch
