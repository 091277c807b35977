#include "efile/layout.h"

#include <vector>

namespace efile {

namespace {

QString named(const Layout& layout, const Field& f) {
  return QStringLiteral("Record \"%1\", field \"%2\"")
      .arg(QString::fromLatin1(layout.record), QString::fromLatin1(f.name));
}

std::vector<Layout>& layouts() {
  static std::vector<Layout> all;
  return all;
}

}  // namespace

Layout registered(const Layout& layout) {
  layouts().push_back(layout);
  return layout;
}

const std::vector<Layout>& registeredLayouts() { return layouts(); }

std::optional<QString> coverageFault(const Layout& layout) {
  // In the order of the table: the writer writes the fields in that order, so a table whose
  // positions are right but listed out of order would put values in the wrong places.
  std::vector<const Field*> fields;
  for (const Field& f : layout.fields) fields.push_back(&f);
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
    if (f->start < next) {
      return named(layout, *f) +
             QStringLiteral(
                 " starts at position %1, before %2 where it is due (an overlap or a field out "
                 "of order)")
                 .arg(f->start)
                 .arg(next);
    }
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
