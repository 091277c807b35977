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
//   title    | Form 941 worksheet       printed at the top of every page (required, once)
//   page     | 2 | Schedule B           heading of page 2 (optional; a page without one is "Page 2")
//   1 | f1-1 | text     |                    | Employer identification number (EIN)
//   1 | c1-1 | checkbox | Yes                | Final return
//   2 | c2-1 | radio    | A=Monthly; B=Semiweekly | Deposit schedule
//
// A field line: page (from 1), title exactly as the builder writes it, kind, on-states, caption.
// - text: no on-states.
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

struct OnState {
  QString name;   // the on-state a builder sets, e.g. "Yes", "A"
  QString label;  // what the worksheet prints beside the button
};

struct ListedField {
  int page = 1;
  QString title;
  FieldKind kind = FieldKind::Text;
  QList<OnState> onStates;  // empty for text fields
  QString caption;
  int line = 0;  // where it stands in the list, for messages
};

struct FormList {
  QStringList templates;  // file names, e.g. "Blank941.pdf"
  QString title;
  QList<QString> pageHeadings;  // index page - 1; empty: "Page n"
  QList<ListedField> fields;    // in list order
  int pageCount() const { return int(pageHeadings.size()); }
};

// Nothing, with "<source>:<line>: <what is wrong>" in `error`, when the text breaks a rule above.
std::optional<FormList> parseFormList(const QString& text, const QString& source, QString* error);
std::optional<FormList> readFormList(const QString& path, QString* error);

}  // namespace platform::pdfkit
