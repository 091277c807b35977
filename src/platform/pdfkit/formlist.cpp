/*
 * Turns the text of a field list into a checked form description, narrows it to one template, and
 * words the caption of a row of fields. The reader loads the file and hands it to the parser,
 * which splits each line into columns, takes the first column as a directive or a page number, and
 * stops at the first error with a message and no list. Rules that need the whole list, such as a
 * title being present, are tested after the last line. A parsed list may serve several templates
 * of different years, so narrowing it picks one by index and drops the fields outside its year.
 * Caption wording compares captions by their words, ignoring case and punctuation.
 */
#include "platform/pdfkit/formlist.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <algorithm>
#include <tuple>
#include <utility>

namespace platform::pdfkit {

namespace {

// More pages than any form has: a page number above it is a typo.
constexpr int kMaxPage = 99;

// Splits at "|" outside double quotes; a quoted column keeps its text as written.
std::optional<QStringList> splitColumns(const QString& line, QString* why) {
  // The result has at least one column, so the parser may take the first without a test. For
  // example, 1 | "a|b" | x gives the columns 1, a|b and x.
  QStringList columns;
  QString current;
  bool quoted = false;  // inside quotes
  bool wasQuoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      // A doubled quote inside quotes stands for one quote character. This case must come before
      // the closing one, or the first of the pair would end the column.
      if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
        current += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == u'"' && current.trimmed().isEmpty() && !wasQuoted) {
      // A quote opens a quoted column only where nothing but blanks stands before it; further on,
      // as in: say "hi", it is plain text. Those blanks are cleared because a quoted column is not
      // trimmed later.
      quoted = true;
      wasQuoted = true;
      current.clear();
    } else if (c == u'|') {
      columns.append(wasQuoted ? current : current.trimmed());
      current.clear();
      wasQuoted = false;
    } else if (wasQuoted) {
      // Between a closing quote and the next bar only blanks may stand; they are dropped.
      if (!c.isSpace()) {
        *why = QStringLiteral("text after a closing quote");
        return std::nullopt;
      }
    } else {
      current += c;
    }
  }
  if (quoted) {
    *why = QStringLiteral("a quote is not closed");
    return std::nullopt;
  }
  // The last column has no bar after it, so it is added here; a line ending in a bar thus ends
  // with an empty column.
  columns.append(wasQuoted ? current : current.trimmed());
  return columns;
}

// Pages count from 1, so callers subtract 1 to index the headings.
std::optional<int> pageNumber(const QString& text) {
  bool ok = false;
  const int page = text.toInt(&ok);
  if (!ok || page < 1 || page > kMaxPage) return std::nullopt;
  return page;
}

// A form's year: four digits.
std::optional<int> yearOf(const QString& text) {
  // The pattern is tested first because toInt alone would also take "7" or "-200".
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  if (!fourDigits.match(text).hasMatch()) return std::nullopt;
  return text.toInt();
}

// "2011", "2009-2010", "2025-" or "-2008".
std::optional<std::pair<int, int>> yearsOf(const QString& text) {
  const qsizetype dash = text.indexOf(u'-');
  if (dash < 0) {
    const auto year = yearOf(text);
    if (!year) return std::nullopt;
    return std::pair{*year, *year};
  }
  const QString from = text.left(dash).trimmed(), to = text.mid(dash + 1).trimmed();
  // An open end becomes 0 or 9999, so "2025-" gives 2025 to 9999 and "-2008" gives 0 to 2008. A
  // lone dash, a reversed range and a second dash are refused.
  const auto first = from.isEmpty() ? std::optional(0) : yearOf(from);
  const auto last = to.isEmpty() ? std::optional(9999) : yearOf(to);
  if (!first || !last || *first > *last || (from.isEmpty() && to.isEmpty())) return std::nullopt;
  return std::pair{*first, *last};
}

// "45+": room for at least that many letters.
std::optional<int> atLeast(const QString& text) {
  if (!text.endsWith(u'+')) return std::nullopt;
  bool ok = false;
  const int letters = text.chopped(1).toInt(&ok);
  if (!ok || letters < 1 || letters > 80) return std::nullopt;
  return letters;
}

}  // namespace

// A field joins the list only after its own checks pass, so the last field of the list is the
// accepted one before the current line; the "+" and keep rules rely on this. The error pointer may
// be null.
std::optional<FormList> parseFormList(const QString& text, const QString& source, QString* error) {
  FormList list;
  QSet<QString> titles;
  int lineNumber = 0;
  // The line is a parameter because the checks after the loop report a field's own line, not the
  // last one read.
  auto failAt = [&](int line, const QString& what) {
    if (error) *error = QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(what);
    return std::nullopt;
  };
  auto failList = [&](const QString& what) {
    if (error) *error = QStringLiteral("%1: %2").arg(source, what);
    return std::nullopt;
  };
  // Keeps one heading for each page up to the highest named so far. Pages may come in any order:
  // naming page 3 first makes three entries, the first two empty.
  auto growTo = [&](int page) {
    while (list.pageHeadings.size() < page) list.pageHeadings.append(QString());
  };
  static const QRegularExpression templateName(QStringLiteral("^[A-Za-z0-9_.-]+\\.pdf$"));
  int blocks = 0;      // the "keep" blocks opened so far
  int openBlock = 0;   // the block the next fields join, 0 outside one
  int blockStart = 0;  // the line of its first field

  for (const QString& raw : text.split(u'\n')) {
    ++lineNumber;
    // Trimming also takes off the carriage return of a file with Windows line ends. Blank and "#"
    // lines are still counted, so error messages give the true line.
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    QString why;
    const auto columns = splitColumns(line, &why);
    if (!columns) return failAt(lineNumber, why);
    const QString& head = columns->first();

    if (head == u"template") {
      if (columns->size() != 2 && columns->size() != 3)
        return failAt(lineNumber, QStringLiteral("a template line is: template | <file name> [| <year>]"));
      const QString name = columns->at(1);
      if (!templateName.match(name).hasMatch()) {
        return failAt(lineNumber, QStringLiteral("\"%1\" is not a plain PDF file name").arg(name));
      }
      if (list.templates.contains(name))
        return failAt(lineNumber, QStringLiteral("template \"%1\" is named twice").arg(name));
      list.templates.append(name);
      // Year 0 stands for a template without a year. Names and years grow together, because
      // templateList reads both at the same index.
      const auto year = columns->size() == 3 ? yearOf(columns->at(2)) : std::optional(0);
      if (!year) return failAt(lineNumber, QStringLiteral("\"%1\" is not a year").arg(columns->at(2)));
      list.templateYears.append(*year);
    } else if (head == u"keep") {
      if (columns->size() == 1) {
        // Block numbers start at 1, since 0 means no block. A second "keep" without an end between
        // them closes the first block and opens the next.
        openBlock = ++blocks;
        blockStart = 0;
      } else if (columns->size() == 2 && columns->at(1) == u"end" && openBlock != 0) {
        openBlock = 0;
      } else {
        return failAt(lineNumber, QStringLiteral("a keep line is: keep, or keep | end after one"));
      }
    } else if (head == u"title") {
      if (columns->size() != 2 || columns->at(1).isEmpty())
        return failAt(lineNumber, QStringLiteral("a title line is: title | <text>"));
      if (!list.title.isEmpty()) return failAt(lineNumber, QStringLiteral("the title is given twice"));
      list.title = columns->at(1);
    } else if (head == u"page") {
      if (columns->size() != 3)
        return failAt(lineNumber, QStringLiteral("a page line is: page | <number> | <heading>"));
      const auto page = pageNumber(columns->at(1));
      if (!page)
        return failAt(
            lineNumber,
            QStringLiteral("\"%1\" is not a page number from 1 to %2").arg(columns->at(1)).arg(kMaxPage));
      growTo(*page);
      // An empty entry means no heading yet, which is also what growTo fills in, so only a heading
      // with text counts as a duplicate.
      if (!list.pageHeadings[*page - 1].isEmpty())
        return failAt(lineNumber, QStringLiteral("page %1 has two headings").arg(*page));
      list.pageHeadings[*page - 1] = columns->at(2);
    } else {
      if (columns->size() != 5 && columns->size() != 6) {
        return failAt(lineNumber, QStringLiteral("a field line is: <page> | <title> | <kind> | <on-states> | "
                                                 "<caption> [| <years>]"));
      }
      ListedField field;
      field.line = lineNumber;
      const auto page = pageNumber(head);
      if (!page)
        return failAt(lineNumber,
                      QStringLiteral("\"%1\" is neither a directive nor a page number from 1 to %2")
                          .arg(head)
                          .arg(kMaxPage));
      field.page = *page;
      field.title = columns->at(1);
      if (field.title.isEmpty()) return failAt(lineNumber, QStringLiteral("the field has no title"));
      // Titles are unique over the whole list, even between fields whose years never overlap.
      if (titles.contains(field.title))
        return failAt(lineNumber, QStringLiteral("the title \"%1\" is used twice").arg(field.title));
      QString kind = columns->at(2);
      const QString states = columns->at(3);
      field.caption = columns->at(4);
      if (columns->size() == 6) {
        const auto years = yearsOf(columns->at(5));
        if (!years)
          return failAt(lineNumber,
                        QStringLiteral("\"%1\" is not a year or a range of years").arg(columns->at(5)));
        std::tie(field.fromYear, field.toYear) = *years;
      }
      if (kind.startsWith(u'+')) {
        // The "+" is cut off before the kind is looked at, so "+amount" goes on as "amount" and
        // the radio test below also catches "+radio".
        kind = kind.mid(1);
        field.sameRow = true;
        if (list.fields.isEmpty() || list.fields.last().page != field.page ||
            list.fields.last().kind == FieldKind::Radio || kind == u"radio") {
          return failAt(lineNumber,
                        QStringLiteral("a \"+\" field follows a text field or check box of its page"));
        }
      }
      if (kind == u"lines") {
        field.kind = FieldKind::Text;
        // "3 45+" gives 3 lines and at least 45 letters; "3" alone leaves the letters to the
        // layout's default of 0.
        const QStringList parts = states.split(u' ', Qt::SkipEmptyParts);
        bool ok = parts.size() == 1 || parts.size() == 2;
        field.lines = ok ? parts.first().toInt(&ok) : 0;
        if (ok && parts.size() == 2) {
          const auto letters = atLeast(parts.last());
          ok = letters.has_value();
          field.minLetters = letters.value_or(0);
        }
        if (!ok || field.lines < 2 || field.lines > 10 || field.sameRow)
          return failAt(lineNumber, QStringLiteral("a lines field gives its number of lines, 2 to 10, and "
                                                   "perhaps the letters it holds (\"3 45+\"), and is no "
                                                   "\"+\" field"));
      } else if (kind == u"text" || kind == u"amount" || kind == u"boxes") {
        field.kind = FieldKind::Text;
        field.layout = kind == u"text"     ? TextLayout::Left
                       : kind == u"amount" ? TextLayout::Right
                                           : TextLayout::Boxes;
        bool ok = true;
        // Only left-aligned text may give a minimum; for the other two kinds "12+" goes on to
        // toInt and fails there.
        if (field.layout == TextLayout::Left && states.endsWith(u'+')) {
          const auto letters = atLeast(states);
          if (!letters)
            return failAt(
                lineNumber,
                QStringLiteral("\"%1\" is not a number of letters, 1 to 80, and \"+\"").arg(states));
          field.minLetters = *letters;
        }
        // Zero means no fixed width. An empty column gives 0, "12" gives 12, and "45+" gives 0
        // with the minimum set to 45.
        field.chars = states.isEmpty() || field.minLetters > 0 ? 0 : states.toInt(&ok);
        // Boxes are tested before the general range because they need a count: the 0 of an empty
        // column is fine for text but refused here.
        if (field.layout == TextLayout::Boxes && (!ok || field.chars < 1 || field.chars > 40))
          return failAt(lineNumber, QStringLiteral("a boxes field gives its number of boxes, 1 to 40"));
        if (!ok || field.chars < 0 || field.chars > 80)
          return failAt(lineNumber, QStringLiteral("a text field's width is a number of characters"));
      } else if (kind == u"checkbox") {
        field.kind = FieldKind::CheckBox;
        const QString name = states.isEmpty() ? QStringLiteral("Yes") : states;
        // These two marks separate the states and labels of a radio field, so finding one here
        // means several states were written.
        if (name.contains(u';') || name.contains(u'='))
          return failAt(lineNumber, QStringLiteral("a check box has one on-state"));
        field.onStates.append({name, name});
      } else if (kind == u"radio") {
        field.kind = FieldKind::Radio;
        QSet<QString> seen;
        for (const QString& part : states.split(u';')) {
          const qsizetype eq = part.indexOf(u'=');
          // "1=Single;2=Married" gives state 1 labelled Single and state 2 labelled Married.
          // Without "=", eq is -1 and left(-1) returns the whole part, which then serves as its
          // own label. Only the first "=" splits, so a label may hold more.
          OnState state{part.left(eq).trimmed(), eq < 0 ? QString() : part.mid(eq + 1).trimmed()};
          if (state.label.isEmpty()) state.label = state.name;
          // An empty column or a stray ";" also ends here, since split keeps empty parts.
          if (state.name.isEmpty())
            return failAt(lineNumber, QStringLiteral("a radio button needs an on-state name"));
          if (seen.contains(state.name))
            return failAt(lineNumber, QStringLiteral("on-state \"%1\" is given twice").arg(state.name));
          seen.insert(state.name);
          field.onStates.append(state);
        }
      } else {
        return failAt(
            lineNumber,
            QStringLiteral("kind \"%1\" is not text, lines, amount, boxes, checkbox or radio").arg(kind));
      }
      for (const OnState& state : field.onStates) {
        // PDF names the cleared state of a button Off, so an on-state of that name could not be
        // told from it.
        if (state.name == u"Off")
          return failAt(lineNumber, QStringLiteral("\"Off\" is the off state, not an on-state"));
        if (state.name.contains(u' ') || state.name.contains(u'/')) {
          return failAt(lineNumber,
                        QStringLiteral("on-state \"%1\" may not hold blanks or \"/\"").arg(state.name));
        }
      }
      // The "+" check above has made sure that a previous field exists. Equal years make
      // templateList keep or drop a row as a whole; otherwise a "+" field could lose the field it
      // follows and join another row.
      if (field.sameRow &&
          (list.fields.last().fromYear != field.fromYear || list.fields.last().toYear != field.toYear))
        return failAt(lineNumber, QStringLiteral("a \"+\" field has the years of the field before it"));
      if (field.caption.isEmpty()) return failAt(lineNumber, QStringLiteral("the field has no caption"));
      if (openBlock != 0) {
        // A "+" field belongs to the row before it, so starting a block with one would leave half
        // the row outside.
        if (blockStart == 0 && field.sameRow)
          return failAt(lineNumber, QStringLiteral("a kept block starts with a row, not a \"+\" field"));
        // Once the block has a first field, the last field of the list belongs to the same block,
        // so comparing with it holds the block to one page.
        if (blockStart != 0 && list.fields.last().page != field.page)
          return failAt(lineNumber, QStringLiteral("a kept block goes on to another page"));
        if (blockStart == 0) blockStart = lineNumber;
        field.keep = openBlock;
      }
      titles.insert(field.title);
      // A page with fields but no page line still gets an entry, with an empty heading.
      growTo(field.page);
      list.fields.append(field);
    }
  }
  // Directives may stand anywhere in the text, so what is missing is known only now.
  if (list.templates.isEmpty()) return failList(QStringLiteral("the list names no template"));
  if (list.title.isEmpty()) return failList(QStringLiteral("the list has no title line"));
  if (list.fields.isEmpty()) return failList(QStringLiteral("the list has no fields"));
  // One template without a year is enough to bar both the year in the title, which would print as
  // 0, and fields of some years only, for which there would be nothing to compare.
  const bool yearless = list.templateYears.contains(0);
  if (yearless && list.title.contains(u"{year}"))
    return failList(QStringLiteral("the title shows the year, but a template has none"));
  for (const ListedField& field : list.fields) {
    if (yearless && (field.fromYear != 0 || field.toYear != 9999))
      return failAt(field.line, QStringLiteral("a field of some years only, but a template has no year"));
  }
  return list;
}

// With templates for 2010 and 2011, a field of 2009-2010 is kept at index 0 and dropped at index
// 1.
FormList templateList(const FormList& list, qsizetype index) {
  const int year = list.templateYears.value(index);
  FormList out;
  out.templates = QStringList{list.templates.value(index)};
  out.templateYears = {year};
  out.title = QString(list.title).replace(QStringLiteral("{year}"), QString::number(year));
  // All headings are copied, even of pages that lose their fields, so page numbers still match
  // their entries.
  out.pageHeadings = list.pageHeadings;
  for (const ListedField& field : list.fields) {
    if (year == 0 || (year >= field.fromYear && year <= field.toYear)) out.fields.append(field);
  }
  return out;
}

namespace {

// A caption's words (runs of letters and digits), by which captions are compared whatever their case.
QList<QRegularExpressionMatch> wordMatches(const QString& text) {
  // The matches are returned rather than their text because afterSharedWords needs the position
  // where a word ends.
  static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
  QList<QRegularExpressionMatch> words;
  for (auto match = word.globalMatch(text); match.hasNext();) words.append(match.next());
  return words;
}

QSet<QString> wordsOf(const QString& text) {
  QSet<QString> words;
  for (const QRegularExpressionMatch& match : wordMatches(text)) words.insert(match.captured().toLower());
  return words;
}

bool saysEveryWordOf(const QSet<QString>& said, const QString& text) {
  const QSet<QString> words = wordsOf(text);
  // A text without words counts as said, so a caption that adds nothing new is left out of the
  // row's caption.
  return std::all_of(words.begin(), words.end(), [&](const QString& w) { return said.contains(w); });
}

// What a caption says after the words it starts with in common with `first` ("last name" of
// "Line 1: last name" after "Line 1: SSN"), without the marks that joined them; all of it when it
// starts otherwise.
QString afterSharedWords(const QString& caption, const QString& first) {
  const QList<QRegularExpressionMatch> words = wordMatches(caption), firstWords = wordMatches(first);
  qsizetype shared = 0;
  while (shared < words.size() && shared < firstWords.size() &&
         words[shared].captured().compare(firstWords[shared].captured(), Qt::CaseInsensitive) == 0)
    ++shared;
  // Besides meeting the rule above, this return keeps the index below from becoming -1.
  if (shared == 0) return caption;
  // In the example, "Line" and "1" are shared, which leaves ": last name", and the marks are then
  // removed from its front. An opening parenthesis is kept so that its closing one does not stand
  // alone.
  QString rest = caption.mid(words[shared - 1].capturedEnd());
  while (!rest.isEmpty() && !rest.front().isLetterOrNumber() && rest.front() != u'(') rest.remove(0, 1);
  return rest;
}

}  // namespace

QString rowCaption(const QList<const ListedField*>& row) {
  const QString& first = row.first()->caption;
  QString printed = first;
  QSet<QString> said = wordsOf(first);
  for (qsizetype i = 1; i < row.size(); ++i) {
    const QString& caption = row[i]->caption;
    // "<value>, <part>": the part's name is a plain word or two ("cents", "digit 3"), never "x: y".
    const qsizetype comma = caption.lastIndexOf(QStringLiteral(", "));
    // For "Wages, cents" the value is "Wages"; if an earlier field of the row is captioned
    // "Wages", the part is not printed. A colon after the last comma means a full caption, not a
    // part's name.
    const bool namesAPart = comma > 0 && !caption.mid(comma).contains(QStringLiteral(": "));
    const QString value = namesAPart ? caption.left(comma) : QString();
    const bool partOfValue =
        !value.isEmpty() && std::any_of(row.begin(), row.begin() + i, [&](const ListedField* f) {
          // All the value's words must stand in a single earlier caption; words gathered from
          // several do not count.
          return saysEveryWordOf(wordsOf(f->caption), value);
        });
    if (partOfValue) continue;
    const QString holds = afterSharedWords(caption, first);
    if (saysEveryWordOf(said, holds)) continue;
    printed += QStringLiteral(", ") + holds;
    // Only printed words are added, so a skipped part cannot cause a later caption to be left out.
    said.unite(wordsOf(holds));
  }
  return printed;
}

std::optional<FormList> readFormList(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // The path doubles as the source name, so parse errors begin with it just as the error for a
  // file that does not open.
  return parseFormList(QString::fromUtf8(file.readAll()), path, error);
}

}  // namespace platform::pdfkit
