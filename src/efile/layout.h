#pragma once
// A wage-file record layout as data: the fields of one kind of record, each with its place, its
// length, its kind and, for a literal, its text. The writer (efile/writer.h) pads each value by its
// kind; a layout says nothing else, so a state's file is its layouts and the values it gives them.
//
// Two forms of record:
//  * fixed: every field has its first position (from 1) and its length, and the fields together
//    cover positions 1 to the record's length, each once;
//  * delimited (comma-separated lines): `start` is the field's place in the line (1, 2, ...) and
//    `length` the most characters its text may have.

#include <QtCore/QString>

#include <optional>
#include <span>
#include <vector>

namespace efile {

enum class Kind {
  Alpha,         // text, flush left, blank-filled; letters outside ASCII written as their base letters
  Numeric,       // digits only, flush right, zero-filled
  Amount,        // an amount in cents, flush right, zero-filled; a negative amount is refused
  SignedAmount,  // an amount in cents; a negative one starts with "-" (the zeros follow the sign)
  Literal,       // the layout's own text (`literal`), padded like Alpha
  Filler,        // blanks; an empty field of a delimited line
};

// What happens to a text longer than its field.
enum class Fit {
  Refuse,  // the record is refused, naming the field
  Cut,     // the agency asks for the first `length` characters (names); the writer reports the cut
};

struct Field {
  const char* name;
  int start;
  int length;
  Kind kind;
  const char* literal = "";
  Fit fit = Fit::Refuse;
  bool upper = false;  // written in capitals
  // The caption of the dialog box whose text the field carries, where the user typed it: a value
  // refused is then told by that box, which the user sees, and not by a record and field they
  // never see. Nothing for the values that come from elsewhere.
  const char* box = nullptr;
};

enum class Form { Fixed, Delimited };

struct Layout {
  const char* record;  // the record's name in messages ("RE", "DE 9C wage line")
  Form form;
  int length;  // fixed: the record's length; delimited: unused (0)
  std::span<const Field> fields;
};

// Every layout a file is written with is defined through `registered`, which keeps a copy of it,
// so that one check can go over all of them with no list to keep by hand and forget one in.
// Define layouts at namespace scope (`const Layout kWage = registered({...});`); registration
// happens as the program starts.
Layout registered(const Layout& layout);
// The layouts registered so far, in the order of registration.
const std::vector<Layout>& registeredLayouts();

// What is wrong with a layout's positions: a gap, an overlap, a field past the record's end, a field
// of no length (fixed); a place missing, repeated or out of order (delimited); nullopt when sound.
std::optional<QString> coverageFault(const Layout& layout);

}  // namespace efile
