#pragma once
// Field lists: the text files in resources/forms/ from which the blank-form templates are made
// (resources/forms/README.md shows the format with an example).
//
// One list per template, or per family of templates that share their fields (one year's form
// and the next). A line is a directive or a field; columns are separated by "|", blanks around a
// column are dropped, and a column in double quotes keeps its blanks and may hold "|" ("" for a
// quote). "#" starts a comment line; blank lines are skipped.
//
//   template | Blank941.pdf             a template file this list makes (one line each, at least one)
//   template | Blank94125.pdf | 2025    ... with the year of the form it stands for
//   title    | Form 941 worksheet       printed at the top of every page (required, once); "{year}"
//                                       in it is the template's year (every template then has one)
//   page     | 2 | Schedule B           heading of page 2 (optional; a page without one is "Page 2")
//   keep                                the rows after it, to "keep | end" or the next "keep", stay
//   keep     | end                      together in one column (an employee's boxes on a wage list);
//                                       one page's fields, starting with a row, not a "+" field
//   1 | f1-1 | text     |                    | Employer identification number (EIN)
//   1 | f1-2 | amount   |                    | Line 2: wages, dollars
//   1 | f1-3 | +amount  | 2                  | Line 2: wages, cents
//   1 | f1-4 | boxes    | 2                  | Final wages paid: month
//   1 | c1-1 | checkbox | Yes                | Final return
//   2 | c2-1 | radio    | A=Monthly; B=Semiweekly | Deposit schedule
//
// A field line: page (from 1), title exactly as the builder writes it, kind, options, caption, and
// optionally the years of the forms that have it ("2011", "2009-2010", "2025-", "-2008"): a template
// of another year leaves the field out (every template of such a list has a year).
// - text: a text field, written from the left. Options: empty, or its width in characters, or "N+":
//   what the row leaves but room for at least N letters of a name or an address, laid across the
//   page when a column is too narrow for that. "N+" is the mark of a name or an address box, the
//   only boxes the fill may shorten to fit (written /QmNameRoom N in the template), and of every box
//   a person types words into: 30+ for an employee's name, 45+ for the employer's, a preparer's, a
//   firm's or a signer's name and a signer's title, 40+ for an address line, 20+ for a state's name.
//   Every other text box (an ID, a phone, a date, a count, an initial) gives its width, room for its
//   longest value, written /MaxLen (the fill refuses a longer value).
// - amount: a text field written flush right, as amounts stand on a paper form. Options as text.
// - lines: a text field of several lines written from the left (a name and address block), as tall
//   as that many rows. Options: the number of lines, 2 to 10, optionally followed by "N+" as for
//   text ("3 45+"). Not a "+" field.
// - boxes: a text field shown as a row of boxes, one character in each (an employer ID digit, the
//   month of a date). Options: the number of boxes, 1 to 40.
// - A kind written with a leading "+" (not a radio group) puts the field on the row of the field
//   before it, to its right: the cents beside the dollars, the digits of an ID side by side. The row
//   prints one caption naming each of its fields (rowCaption); each field's own caption is its
//   tooltip.
// - checkbox: one on-state, "Yes" when the column is empty.
// - radio: at least one on-state, separated by ";", each optionally "=label" (the label printed
//   beside its button; the state name when there is none).
// Titles are unique in a list. The pages run from 1 to the highest page a field or heading names.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace platform::pdfkit {

enum class FieldKind { Text, CheckBox, Radio };
enum class TextLayout { Left, Right, Boxes };

struct OnState {
  QString name;   // the on-state a builder sets, e.g. "Yes", "A"
  QString label;  // what the worksheet prints beside the button
};

struct ListedField {
  int page = 1;
  QString title;
  FieldKind kind = FieldKind::Text;
  QList<OnState> onStates;               // empty for text fields
  TextLayout layout = TextLayout::Left;  // text fields: "text", "amount" or "boxes"
  int chars = 0;         // text fields: the width in characters (0: what the row leaves), or the boxes
  int lines = 1;         // text fields: the lines it holds (a "lines" field: 2 to 10; one row each)
  int minLetters = 0;    // text fields of no fixed width: the letters of a name it must hold at least
  bool sameRow = false;  // on the row of the field before it
  int keep = 0;          // the block of rows kept together in one column it is in ("keep"), 0 for none
  QString caption;
  int fromYear = 0, toYear = 9999;  // the years of the forms that have the field
  int line = 0;                     // where it stands in the list, for messages
};

struct FormList {
  QStringList templates;     // file names, e.g. "Blank941.pdf"
  QList<int> templateYears;  // by template: the year of its form, 0 when the list gives none
  QString title;
  QList<QString> pageHeadings;  // index page - 1; empty: "Page n"
  QList<ListedField> fields;    // in list order
  int pageCount() const { return int(pageHeadings.size()); }
};

// Nothing, with "<source>:<line>: <what is wrong>" in `error`, when the text breaks a rule above.
std::optional<FormList> parseFormList(const QString& text, const QString& source, QString* error);
[[nodiscard]] std::optional<FormList> readFormList(const QString& path, QString* error);

// The list as the template at `index` is made from it: the title with its year, and only the fields
// of its year (the pages stay, so every template of a list has the same pages).
FormList templateList(const FormList& list, qsizetype index);

// The caption a worksheet prints for a row: a field and the "+" fields after it (a radio group's
// own caption). It is the first field's caption followed, each after a comma, by what every "+"
// field holds that the text does not say yet, so one caption names every box of the row:
// - a "+" field whose caption is, before its last ", ", words a field before it on the row all says,
//   and after it the name of a part ("Line 2: wages, cents" after "Line 2: wages", "EIN, digit 3" after
//   "Employer identification number (EIN)"; not "x: y") is a part of that field's value, named with
//   it, and adds nothing;
// - any other adds its caption, less the words it starts with in common with the first caption
//   ("Line 1: last name" adds "last name" to "Line 1: SSN", "Jan 2" adds "2" to "Jan 1"), unless
//   every word of that is said already ("Employees paid in month 2" after "Employees paid in month
//   1, 2 and 3").
// Words are compared as runs of letters and digits, whatever their case.
QString rowCaption(const QList<const ListedField*>& row);

}  // namespace platform::pdfkit
