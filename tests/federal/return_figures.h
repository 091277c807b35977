#pragma once
// A return made up by a test holds its detail dialog's boxes as texts; the builders take the figures
// read from them, as the run reads them (currentReturn941, currentReturn944) when View Form runs.

#include "federal/f941/form941pdf.h"
#include "federal/f944/form944pdf.h"

namespace federaltest {

// The return with its figures read from its boxes (a box that holds no amount throws).
inline federal::f941::Return941 withFigures(federal::f941::Return941 r) {
  r.figures = federal::f941::figures941(r.year, r.boxes);
  return r;
}
inline federal::f944::Return944 withFigures(federal::f944::Return944 r) {
  r.figures = federal::f944::figures944(r.year, r.boxes);
  return r;
}

// A builder's fields function over a return whose figures are read first.
template <class FieldsOf>
auto readingFigures(FieldsOf fieldsOf) {
  return [fieldsOf](const auto& r) { return fieldsOf(withFigures(r)); };
}

}  // namespace federaltest
