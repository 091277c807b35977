#pragma once
// A printed-report definition: the small text format of the report files in the program folder
// ("USPay2.rpt", "PayJDL.rpt", ...). One statement a line, fields separated by "|", blanks around
// a field ignored, "#" starting a comment line:
//
//   title    | Quarterly Unemployment Wage Report     the report's heading
//   subtitle | With Taxable Wages                      a second heading line (optional)
//   paper    | portrait                                or landscape
//   source   | HoursWages                              the table or saved select query walked
//   order    | EmpLastName                             the default order (a sort field replaces it)
//   group    | Name | Employee                         optional: a heading and subtotal per value
//   summary  | yes                                     optional: one line per group, no detail lines
//   count    | Employees                               optional: the grand total counts the lines
//   layout   | form                                    optional: a record per row (below)
//   layout   | pages 20                                optional: a page per row (below)
//   column   | caption | value | width | kind [pattern] | total
//   footer   | caption | value | kind [pattern] | last  pages only: a captioned value under the lines
//
// A column's value is a field of the source, or for text a template of fields in braces
// ("{EmpLastName}, {EmpFirstName} {EmpMiddle:initial}"), or for amounts fields joined by "+" and "-"
// ("EmpTotalWages - EmpTaxable"). A place written "{Field:initial}" shows the initial of the field's
// text, taken from it whole. The width is in inches. The kind is "text", "money", "number"
// or "rate", the last three with a display pattern ("###,###,##0.00"); a rate is a money value
// held in percent and shown with "%" after it (3.4 with "##0.00" gives "3.40%"). "text ssn" shows a
// social security number as the agencies' forms print it (base::printedSsn). "text name" shows a
// person's name as the returns print it: each field spelt whole in the forms' letters
// (base::spelling, Windows-1252), an initial the first letter of that spelling (base::initialOf);
// the run tells each name so written otherwise than typed. A plain text column shows the fields as
// they are, an initial as its first letter typed. "total" adds the column up into page, group and
// grand totals.
//
// The form layout prints each row of the source as a record of its own, one line a column: the
// caption at the left, the value at the right in a box of the column's width. It suits a source of
// one row, a return's company record; it has no totals, groups or count.
//
// The pages layout prints a page table: each row of the source is a page of its own, holding up to
// N lines whose fields are columns of the row, "@" in a field name standing for the line's number
// ("SS@" reads SS1 on line 1, SS2 on line 2). A line whose text columns are all empty is past the
// last entry and is not printed. Under the lines each footer prints its caption and value (the
// page's and the report's totals as the table carries them); one marked "last" only on the last
// page. It has no totals of its own, groups or count.
//
// Field names must be plain names (letters, digits, blanks, "#", "_", "-"); the walk checks them
// against the source's columns before it reads a row.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <stdexcept>
#include <vector>

namespace platform::reports {

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

enum class ColumnKind { Text, Money, Number, Rate };

struct Term {
  QString field;
  bool negative = false;
};

// A piece of a text column's template: the text before a place, and the place's field (empty after
// the last place), written whole or as its initial.
struct Piece {
  QString text;
  QString field;
  bool initial = false;
};

struct Column {
  QString caption;
  ColumnKind kind = ColumnKind::Text;
  QString pattern;  // display pattern of money and number columns
  double widthInches = 1;
  bool total = false;
  bool lastPageOnly = false;  // a footer printed on the last page only
  QString textTemplate;       // text: the template with {Field} places (a bare field becomes "{Field}")
  std::vector<Piece> pieces;  // text: the template read
  std::vector<Term> terms;    // money and number: the fields added or taken away
  // Every field the column reads, in order of appearance.
  QStringList fields() const;
};

struct Definition {
  QString title;
  QString subtitle;
  bool landscape = false;
  QString source;
  QString order;
  QString groupField;
  QString groupCaption;
  bool summary = false;
  QString countCaption;
  bool form = false;
  int linesPerPage = 0;  // the pages layout: the lines of a row; 0 for the other layouts
  std::vector<Column> columns;
  std::vector<Column> footers;

  // Every field the report reads from its source (columns with "@" for each line, footers, order
  // and group), without repeats.
  QStringList fields() const;
};

// A field name of a pages layout for line `line`: every "@" replaced by the number.
QString lineField(const QString& field, int line);

// Reads a definition from its text; throws Error naming the line of a malformed statement.
Definition parseDefinition(const QString& text, const QString& fileName);
// Reads the report file; throws Error when it cannot be read or is malformed.
Definition loadDefinition(const QString& path);

}  // namespace platform::reports
