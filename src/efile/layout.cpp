#include "efile/layout.h"

#include <algorithm>
#include <vector>

namespace efile {

namespace {

QString named(const Layout& layout, const Field& f) {
  return QStringLiteral("Record \"%1\", field \"%2\"")
      .arg(QString::fromLatin1(layout.record), QString::fromLatin1(f.name));
}

}  // namespace

std::optional<QString> coverageFault(const Layout& layout) {
  std::vector<const Field*> fields;
  for (const Field& f : layout.fields) fields.push_back(&f);
  std::stable_sort(fields.begin(), fields.end(),
                   [](const Field* a, const Field* b) { return a->start < b->start; });
  if (fields.empty())
    return QStringLiteral("Record \"%1\" has no fields").arg(QString::fromLatin1(layout.record));
  int next = 1;
  for (const Field* f : fields) {
    if (f->length <= 0) return named(layout, *f) + QStringLiteral(" has no length");
    if (layout.form == Form::Delimited) {
      if (f->start != next) {
        return named(layout, *f) +
               QStringLiteral(" is in place %1 where place %2 is due").arg(f->start).arg(next);
      }
      ++next;
      continue;
    }
    if (f->start < next) return named(layout, *f) + QStringLiteral(" overlaps position %1").arg(f->start);
    if (f->start > next) {
      return named(layout, *f) +
             QStringLiteral(" leaves positions %1-%2 uncovered").arg(next).arg(f->start - 1);
    }
    next = f->start + f->length;
  }
  if (layout.form == Form::Fixed && next - 1 != layout.length) {
    return QStringLiteral("Record \"%1\" is %2 long but its fields end at %3")
        .arg(QString::fromLatin1(layout.record))
        .arg(layout.length)
        .arg(next - 1);
  }
  return std::nullopt;
}

}  // namespace efile
