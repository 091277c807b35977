/*
 * Prints a report to a PDF: a text definition names the source and the layout, one SELECT brings
 * the rows, and a painter draws them page by page. run checks the definition's fields against the
 * source's real columns, binds each report column to positions in that SELECT, and feeds the rows
 * to a Renderer, in its own loop for lists, groups and forms or through walkPages for a page a
 * row. The Renderer's drawing methods share one vertical position, so their order matters:
 * startPage first, room asked for before drawing, finish last. The pages are built in memory and
 * go to disk only after the painter has ended.
 */
#include "platform/reports/reportcontrol.h"

#include "base/address.h"
#include "base/currency.h"
#include "base/format.h"
#include "base/savefile.h"
#include "base/spelling.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <limits>
#include <memory>
#include <optional>

namespace platform::reports {
namespace {

constexpr int kDpi = 1200;  // the writer's unit is 1/1200 inch, the unit of the margins
constexpr int kInch = kDpi;
constexpr double kMargin = 0.5;  // inches around the printed area

// Makes a name an SQL identifier, so blanks, "#" and "-" in field names do not break the
// statement. A quote inside is doubled: a"b becomes "a""b".
QString quoted(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

struct Sort {
  QString field;
  bool descending = false;
};

// "+{HoursWages.EmpSS}": the field of the report's source to sort by. The control keeps its sort
// field from run to run, so one left by a report of another table does not apply to this one.
std::optional<Sort> parseSortField(const QString& text, const QString& source) {
  // The sign, the table and the field are captured apart: "-{HoursWages.EmpSS}" gives EmpSS,
  // descending. Text of another shape throws, while a well-formed field of another table gives
  // nullopt and run falls back to the definition's own order.
  static const QRegularExpression pattern(QStringLiteral("^\\s*([+-])\\{([^.{}]+)\\.([^.{}]+)\\}\\s*$"));
  const auto match = pattern.match(text);
  if (!match.hasMatch())
    throw Error(QStringLiteral("The sort field \"%1\" is not of the form +{Table.Field}").arg(text));
  if (match.captured(2).compare(source, Qt::CaseInsensitive) != 0) return std::nullopt;
  return Sort{match.captured(3), match.captured(1) == u"-"};
}

// The source's columns as the database spells them, by lower-case name.
QHash<QString, QString> columnsOf(const QSqlDatabase& db, const QString& source, bool* isTable) {
  QSqlQuery query(db);
  // The name is matched without regard to case, and the stored spelling is what the column lookup
  // below uses. The type is kept as well, because run may sort by rowid only on a table.
  query.prepare(
      QStringLiteral("SELECT type, name FROM sqlite_master WHERE name = ? COLLATE NOCASE "
                     "AND type IN ('table', 'view')"));
  query.addBindValue(source);
  if (!query.exec() || !query.next()) {
    throw Error(QStringLiteral("The working database has no table or query %1").arg(source));
  }
  *isTable = query.value(0).toString() == u"table";
  const QString actual = query.value(1).toString();
  query.finish();
  // Keys are lower case so that a definition may spell a field in any case; the value is the
  // spelling to put into SQL.
  QHash<QString, QString> columns;
  query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
  query.addBindValue(actual);
  if (!query.exec()) throw Error(QStringLiteral("The columns of %1 cannot be read").arg(source));
  while (query.next()) columns.insert(query.value(0).toString().toLower(), query.value(0).toString());
  return columns;
}

struct CompanyBlock {
  QString name;
  QStringList address;
  QString fedId;
  QString stateId;
  QString period;
};

// Reads the first company row for the page headers. A query that fails and a table without rows
// are treated alike: the block comes back empty and the report is still printed.
CompanyBlock readCompany(const QSqlDatabase& db) {
  CompanyBlock block;
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("SELECT CompanyName, Address1, Address2, Address3, Address4, FedId, "
                                 "AccountNumber, FromDate, ToDate FROM CompanyInfo LIMIT 1")) ||
      !query.next()) {
    return block;  // no company row: the header shows the report's own lines only
  }
  auto text = [&query](int i) { return query.value(i).toString().trimmed(); };
  block.name = text(0);
  for (int i = 1; i <= 4; ++i) {
    if (!text(i).isEmpty()) block.address << text(i);
  }
  block.fedId = text(5);
  block.stateId = text(6);
  if (!text(7).isEmpty() || !text(8).isEmpty()) block.period = text(7) + QStringLiteral(" to ") + text(8);
  return block;
}

// One column as the walk reads it: the query positions of its fields.
struct BoundColumn {
  // Borrowed from the Definition, which has to outlive the binding.
  const Column* column = nullptr;
  QList<int> positions;  // of the fields, in Column::fields() order
  // Runs parallel to positions: amountOf uses one index for both, so an amount column needs a sign
  // for each field.
  QList<bool> negative;  // amount terms
};

// Draws the report from top to bottom. y_ is the top of the next line; the methods that print a
// line draw there and then move it down, while drawText leaves it alone. The definition, company
// block and writer are held by reference and must outlive the object.
class Renderer {
 public:
  // The painter starts on the writer here, so resolution, paper and orientation are set
  // beforehand. In portrait without offsets the printed area runs from 600 to 9600 units across.
  // An offset shifts both edges by the same amount, so the area moves and keeps its size.
  Renderer(const Definition& def, const CompanyBlock& company, QPdfWriter& writer, int offsetTop,
           int offsetLeft)
      : def_(def), company_(company), writer_(writer), painter_(&writer) {
    if (!painter_.isActive()) throw Error(QStringLiteral("The PDF cannot be written"));
    pageWidth_ = static_cast<int>((def.landscape ? 11.0 : 8.5) * kInch);
    pageHeight_ = static_cast<int>((def.landscape ? 8.5 : 11.0) * kInch);
    left_ = static_cast<int>(kMargin * kInch) + offsetLeft;
    top_ = static_cast<int>(kMargin * kInch) + offsetTop;
    right_ = pageWidth_ - static_cast<int>(kMargin * kInch) + offsetLeft;
    bottom_ = pageHeight_ - static_cast<int>(kMargin * kInch) + offsetTop;
    double total = 0;
    for (const Column& c : def.columns) total += c.widthInches;
    // Columns keep their proportions across the printed width.
    const double scale = (right_ - left_) / (total * kInch);
    // Widths of 2, 3 and 5 inches on 7.5 printed inches give a scale of 0.75 and columns of 1800,
    // 2700 and 4500 units. Fractions are cut off, so rounding cannot push the last column past the
    // right edge.
    int x = left_;
    for (const Column& c : def.columns) {
      const int w = static_cast<int>(c.widthInches * kInch * scale);
      columnX_.push_back(x);
      columnW_.push_back(w);
      x += w;
    }
    bodyFont_ = QFont(QStringLiteral("Arial"));
    bodyFont_.setPointSizeF(def.landscape ? 8.5 : 8);
    boldFont_ = bodyFont_;
    boldFont_.setBold(true);
    // Measured against the writer, so the results are in its 1/1200 inch units rather than screen
    // pixels. They are optional because QFontMetrics has no default constructor.
    bodyMetrics_.emplace(bodyFont_, &writer);
    boldMetrics_.emplace(boldFont_, &writer);
    lineHeight_ = static_cast<int>(bodyMetrics_->height() * 1.35);
  }

  // The painter already stands on a first page, so newPage is called only from the second on. The
  // count goes up before the header is drawn because the header prints it.
  void startPage() {
    if (pages_ > 0) writer_.newPage();
    ++pages_;
    footers_ = 0;
    y_ = top_;
    drawHeader();
  }

  // Room for n more lines above the page total (and the grand total, which may follow).
  void need(int lines) {
    // Four line heights stay free at the foot. The page total takes about 1.5 of them with its gap
    // and rule, and the grand total with its gap another 1.7, so both fit without asking for room
    // themselves.
    if (y_ + lines * lineHeight_ > bottom_ - 4 * lineHeight_) {
      // The totals belong to the page being left, so they are drawn before startPage moves on;
      // drawing them also clears the sums for the next page.
      if (!def_.form && def_.linesPerPage == 0) drawPageTotals();
      startPage();
    }
  }

  // A row in the form layout: a line a column, the caption at the left and the value in a box of
  // the column's width at the right; the record stays on one page when it fits on one.
  void record(const QStringList& texts) {
    // Asking for all the lines at once moves a record that would be split to a fresh page. One
    // longer than a page is still broken by the single-line request inside the loop.
    need(static_cast<int>(def_.columns.size()));
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      const Column& column = def_.columns[i];
      // The value box takes at most half the printed width, so the caption keeps the other half:
      // in portrait a 4 inch column gets 4500 units, not 4800.
      const int valueWidth = std::min(static_cast<int>(column.widthInches * kInch), (right_ - left_) / 2);
      need(1);
      painter_.setFont(bodyFont_);
      drawText(left_, right_ - left_ - valueWidth, column.caption, Qt::AlignLeft);
      drawText(right_ - valueWidth, valueWidth, texts[static_cast<qsizetype>(i)],
               column.kind == ColumnKind::Text ? Qt::AlignLeft : Qt::AlignRight);
      y_ += lineHeight_;
    }
    gap();
  }

  void groupHeading(const QString& value) {
    // Two lines are asked for so that a heading is not left alone at the foot of a page: the first
    // detail line after it still fits.
    need(2);
    painter_.setFont(boldFont_);
    drawText(left_, right_ - left_, def_.groupCaption + QStringLiteral(": ") + value, Qt::AlignLeft);
    y_ += lineHeight_;
  }

  void line(const QStringList& texts, bool bold = false) {
    // Room comes before the font, here and in the other drawing methods, because a page break
    // draws totals and a header and leaves another font set.
    need(1);
    painter_.setFont(bold ? boldFont_ : bodyFont_);
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      const bool amount = def_.columns[i].kind != ColumnKind::Text;
      drawText(columnX_[i], columnW_[i], texts[static_cast<qsizetype>(i)],
               amount ? Qt::AlignRight : Qt::AlignLeft);
    }
    y_ += lineHeight_;
  }

  // Takes sums with one entry a column and does not ask for room itself. Callers see to that: a
  // group total calls need first, and page and grand totals use the reserve need keeps free. A
  // call to need from here could come back here through drawPageTotals.
  void totalsLine(const QString& label, const std::vector<base::Currency>& sums, const QString& extra = {}) {
    // The rule over the amounts, then the label in the first column and the sums.
    painter_.setPen(QPen(Qt::black, 3));
    // The rule covers the right three quarters of an amount column and stops 20 units short of its
    // edge: a column 1200 wide at x = 0 gets a line from 300 to 1180.
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      if (def_.columns[i].total) {
        painter_.drawLine(columnX_[i] + columnW_[i] / 4, y_ + lineHeight_ / 8, columnX_[i] + columnW_[i] - 20,
                          y_ + lineHeight_ / 8);
      }
    }
    y_ += lineHeight_ / 5;
    painter_.setFont(boldFont_);
    QStringList texts;
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      const Column& c = def_.columns[i];
      texts << (c.total ? base::formatPattern(sums[i], c.pattern) : QString());
    }
    // The label takes the room of the text columns before the first total.
    int labelWidth = 0;
    // Stops at the first totalled column, so the label cannot run into a sum. With no totalled
    // column it has the whole row.
    for (std::size_t i = 0; i < def_.columns.size() && !def_.columns[i].total; ++i) labelWidth += columnW_[i];
    drawText(left_, labelWidth, extra.isEmpty() ? label : label + QStringLiteral("   ") + extra,
             Qt::AlignLeft);
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      if (def_.columns[i].total)
        drawText(columnX_[i], columnW_[i], texts[static_cast<qsizetype>(i)], Qt::AlignRight);
    }
    y_ += lineHeight_;
  }

  // A footer of the pages layout: the caption across the columns before the last, the value in the
  // last column.
  void footer(const QString& caption, const QString& value) {
    need(1);
    // Sets the first footer of a page off from the lines above. The test follows need because a
    // page break resets the counter.
    if (footers_++ == 0) y_ += lineHeight_ / 3;
    painter_.setFont(boldFont_);
    drawText(left_, columnX_.back() - left_, caption, Qt::AlignLeft);
    drawText(columnX_.back(), columnW_.back(), value, Qt::AlignRight);
    y_ += lineHeight_;
  }

  // A little room between one group and the next.
  void gap() { y_ += lineHeight_ / 2; }

  // Called after the line is drawn. If the line moves to a new page, the page total printed on the
  // way must not contain its amount.
  void addToPage(std::size_t column, base::Currency amount) {
    pageSums_.resize(def_.columns.size());
    pageSums_[column] += amount;
  }

  void drawPageTotals() {
    // A page that received no amounts may still have an empty vector here, while totalsLine reads
    // an entry for each totalled column.
    pageSums_.resize(def_.columns.size());
    y_ += lineHeight_ / 3;
    totalsLine(QStringLiteral("Page total"), pageSums_);
    pageSums_.assign(def_.columns.size(), base::Currency());
  }

  // Closes the drawing; nothing can be drawn after it. An empty list report still prints its page
  // and grand totals, at zero, under the message. Form and pages layouts end without totals.
  void finish(const std::vector<base::Currency>& grand, int count, bool empty) {
    if (pages_ == 0) startPage();
    if (empty) {
      painter_.setFont(bodyFont_);
      drawText(left_, right_ - left_, QStringLiteral("No rows to report for this period."), Qt::AlignLeft);
      y_ += lineHeight_;
    }
    if (def_.form || def_.linesPerPage > 0) {
      painter_.end();
      return;
    }
    drawPageTotals();
    y_ += lineHeight_ / 2;
    const QString counted = def_.countCaption.isEmpty()
                                ? QString()
                                : def_.countCaption + QStringLiteral(": ") + QString::number(count);
    totalsLine(QStringLiteral("Grand total"), grand, counted);
    painter_.end();
  }

  int pages() const { return pages_; }

 private:
  // Draws one line at y_ in the painter's current font, so callers set the font first. A pad of 60
  // units on each side keeps neighbouring columns apart: a column 1200 wide has 1080 for text, and
  // longer text is cut with an ellipsis.
  void drawText(int x, int width, const QString& text, Qt::Alignment align) {
    const int pad = kInch / 20;
    const int room = std::max(0, width - 2 * pad);
    const QFontMetrics& metrics = metricsOf(painter_.font());
    // Most texts fit; only a long one is measured for eliding.
    const QString shown =
        metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
    painter_.drawText(QRect(x + pad, y_, std::max(0, width - 2 * pad), lineHeight_), align | Qt::AlignVCenter,
                      shown);
  }

  // Reuses the two prepared metrics, since this runs for each cell drawn. The reference for
  // another font holds only until the next such font is asked for.
  const QFontMetrics& metricsOf(const QFont& font) {
    if (font == bodyFont_) return *bodyMetrics_;
    if (font == boldFont_) return *boldMetrics_;
    other_.emplace(font, painter_.device());
    return *other_;
  }

  void drawHeader() {
    painter_.setPen(Qt::black);
    QFont nameFont = boldFont_;
    nameFont.setPointSizeF(11);
    QFont titleFont = boldFont_;
    titleFont.setPointSizeF(13);
    // The company block and the title block both start at this height and are drawn one after the
    // other; the lower of their two ends decides where the column headings go.
    const int startY = y_;
    // The company block at the left. A name wider than its half of the page goes on as many lines
    // as it needs: a name is never clipped.
    painter_.setFont(nameFont);
    // The height is practically unlimited, so the bounding box shows what the wrapped name needs.
    // A quarter of the int range leaves headroom for adding y_ without overflow.
    const QRect nameRoom(left_, y_, (right_ - left_) / 2, std::numeric_limits<int>::max() / 4);
    const int nameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect nameRect =
        QFontMetrics(nameFont, painter_.device()).boundingRect(nameRoom, nameFlags, company_.name);
    painter_.drawText(QRect(left_, y_, nameRoom.width(), nameRect.height()), nameFlags, company_.name);
    y_ += nameRect.height();
    painter_.setFont(bodyFont_);
    QStringList lines = company_.address;
    if (!company_.fedId.isEmpty()) lines << QStringLiteral("Federal ID: ") + company_.fedId;
    if (!company_.stateId.isEmpty()) lines << QStringLiteral("State ID: ") + company_.stateId;
    for (const QString& text : lines) {
      drawText(left_, (right_ - left_) / 2, text, Qt::AlignLeft);
      y_ += lineHeight_;
    }
    const int companyBottom = y_;
    // The title, period and page number at the right.
    y_ = startY;
    painter_.setFont(titleFont);
    const int titleHeight = QFontMetrics(titleFont, painter_.device()).height();
    painter_.drawText(QRect(left_ + (right_ - left_) / 3, y_, (right_ - left_) * 2 / 3, titleHeight),
                      Qt::AlignRight | Qt::AlignVCenter, def_.title);
    y_ += titleHeight;
    painter_.setFont(boldFont_);
    const int halfX = left_ + (right_ - left_) / 2;
    if (!def_.subtitle.isEmpty()) {
      drawText(halfX, right_ - halfX, def_.subtitle, Qt::AlignRight);
      y_ += lineHeight_;
    }
    painter_.setFont(bodyFont_);
    if (!company_.period.isEmpty()) {
      drawText(halfX, right_ - halfX, QStringLiteral("Period: ") + company_.period, Qt::AlignRight);
      y_ += lineHeight_;
    }
    drawText(halfX, right_ - halfX, QStringLiteral("Page ") + QString::number(pages_), Qt::AlignRight);
    y_ += lineHeight_;
    y_ = std::max(y_, companyBottom) + lineHeight_ / 2;
    // The column headings between two rules; a form's captions stand on its lines.
    painter_.setPen(QPen(Qt::black, 6));
    painter_.drawLine(left_, y_, right_, y_);
    // A form has no heading row, so it leaves after the first rule; the thinner pen is set on this
    // path too.
    if (def_.form) {
      painter_.setPen(QPen(Qt::black, 3));
      y_ += lineHeight_ / 2;
      return;
    }
    y_ += lineHeight_ / 6;
    painter_.setFont(boldFont_);
    for (std::size_t i = 0; i < def_.columns.size(); ++i) {
      const bool amount = def_.columns[i].kind != ColumnKind::Text;
      drawText(columnX_[i], columnW_[i], def_.columns[i].caption, amount ? Qt::AlignRight : Qt::AlignLeft);
    }
    y_ += lineHeight_;
    painter_.drawLine(left_, y_, right_, y_);
    painter_.setPen(QPen(Qt::black, 3));
    y_ += lineHeight_ / 4;
  }

  const Definition& def_;
  const CompanyBlock& company_;
  QPdfWriter& writer_;
  QPainter painter_;
  QFont bodyFont_, boldFont_;
  std::optional<QFontMetrics> bodyMetrics_, boldMetrics_, other_;
  int pageWidth_ = 0, pageHeight_ = 0;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int lineHeight_ = 0;
  int y_ = 0;
  int pages_ = 0;
  int footers_ = 0;  // drawn on this page
  std::vector<int> columnX_, columnW_;
  std::vector<base::Currency> pageSums_;
};

// Adds up a column's fields with their signs. With stored values 5000000 and 4500000,
// "EmpTotalWages - EmpTaxable" gives 500000, which is 50.00. A null field counts as zero.
base::Currency amountOf(const QSqlRecord& row, const BoundColumn& bound) {
  base::Currency sum;
  for (qsizetype t = 0; t < bound.positions.size(); ++t) {
    const QVariant value = row.value(bound.positions[t]);
    base::Currency amount;
    // Rates take this branch as well as money: 34000 is 3.4 percent. Number fields hold plain
    // values and are converted from double.
    if (bound.column->kind != ColumnKind::Number) {
      amount = base::Currency::fromRaw(value.toLongLong());  // money columns hold ten-thousandths
    } else {
      amount = base::Currency::fromDouble(value.toDouble());
    }
    sum = bound.negative[t] ? sum - amount : sum + amount;
  }
  return sum;
}

// Empty parts (no middle name) leave no double blanks or a dangling comma.
QString tidied(QString text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  text = text.replace(blanks, QStringLiteral(" ")).trimmed();
  // The trim above has to come first: "Smith, " with no first name becomes "Smith," and only then
  // does the comma stand at the end to be dropped.
  if (text.endsWith(u',')) text.chop(1);
  return text;
}

// A text column's text, and for a name the name as typed where the text spells it otherwise.
struct ColumnText {
  QString text;
  std::optional<QString> typed;
};

// Builds two texts side by side, the printed one and the one as typed. The typed one holds each
// field whole, even where an initial is printed, and is returned only when a fully spelt field of
// a name column came out different.
ColumnText columnText(const QSqlRecord& row, const BoundColumn& bound) {
  const Column& column = *bound.column;
  const bool name = column.pattern == u"name";
  QString text, typed;
  bool respelt = false;
  // Counts fields, not pieces: a piece with only closing text has no field and must not use up a
  // position.
  qsizetype place = 0;
  for (const Piece& piece : column.pieces) {
    text += piece.text;
    typed += piece.text;
    if (piece.field.isEmpty()) continue;
    const QString value = row.value(bound.positions[place++]).toString().trimmed();
    typed += value;
    if (piece.initial) {
      // An initial alone is no spelling to tell: the name it stands for is told where it is spelt.
      text += name ? base::initialOf(value, base::Charset::Windows1252) : base::typedInitial(value);
    } else if (name) {
      const QString spelt = base::plainSpelling(value, base::Charset::Windows1252);
      respelt = respelt || base::respelt(value, spelt);
      text += spelt;
    } else {
      text += value;
    }
  }
  // The number is formatted after the pieces are joined and tidied, so it may come from a template
  // of several fields.
  if (column.pattern == u"ssn") return {base::printedSsn(tidied(text)), std::nullopt};
  return {tidied(text), respelt ? std::optional<QString>(tidied(typed)) : std::nullopt};
}

QString textOf(const QSqlRecord& row, const BoundColumn& bound) { return columnText(row, bound).text; }

// A column's text as the report shows it.
QString shownOf(const QSqlRecord& row, const BoundColumn& bound, base::Currency* amount) {
  // Text columns return before *amount is written, so the caller's value stays as it was.
  if (bound.column->kind == ColumnKind::Text) return textOf(row, bound);
  *amount = amountOf(row, bound);
  return base::formatPattern(*amount, bound.column->pattern) +
         (bound.column->kind == ColumnKind::Rate ? QStringLiteral("%") : QString());
}

// Turns field names into positions in the SELECT once, so no name is looked up per row. A name
// missing from the map would silently read position 0, so the map has to hold each field under its
// lower-case name, with "@" already replaced by the line number.
BoundColumn bind(const Column& column, const QHash<QString, int>& position, int line) {
  BoundColumn b;
  b.column = &column;
  for (const QString& field : column.fields())
    b.positions << position.value(lineField(field, line).toLower());
  for (const Term& term : column.terms) b.negative << term.negative;
  return b;
}

// The pages layout: each row a page, its lines and then its footers.
void walkPages(const Definition& def, QSqlQuery& query, const QHash<QString, int>& position, Renderer& page,
               RunSummary& summary) {
  std::vector<std::vector<BoundColumn>> lines(static_cast<std::size_t>(def.linesPerPage));
  for (int line = 1; line <= def.linesPerPage; ++line) {
    for (const Column& column : def.columns)
      lines[static_cast<std::size_t>(line - 1)].push_back(bind(column, position, line));
  }
  std::vector<BoundColumn> footers;
  for (const Column& footer : def.footers) footers.push_back(bind(footer, position, 0));
  // One row ahead, so the last page is known when it is drawn.
  bool more = query.next();
  while (more) {
    // The record is a copy, so its values stay good when the next statement moves the query on.
    const QSqlRecord row = query.record();
    more = query.next();
    // run has already opened page one, so only later rows start a page.
    if (summary.lines++ > 0) page.startPage();
    for (const std::vector<BoundColumn>& line : lines) {
      QStringList texts;
      // Only a text column can mark a line as used; an unused line's amounts still format to
      // something like "0.00" and would otherwise print.
      bool entry = false;
      for (const BoundColumn& bound : line) {
        base::Currency amount;
        if (bound.column->kind != ColumnKind::Text) {
          texts << shownOf(row, bound, &amount);
          continue;
        }
        ColumnText shown = columnText(row, bound);
        if (shown.typed)
          summary.respelt.append({summary.lines, bound.column->caption, *shown.typed, shown.text});
        texts << std::move(shown.text);
        if (!texts.last().isEmpty()) entry = true;
      }
      if (entry) page.line(texts);
    }
    for (const BoundColumn& footer : footers) {
      // A row still waiting means this is not the last page.
      if (footer.column->lastPageOnly && more) continue;
      base::Currency amount;
      page.footer(footer.column->caption, shownOf(row, footer, &amount));
    }
  }
}

}  // namespace

RunSummary ReportControl::run(const QString& pdfPath) const {
  // The old file goes first, so a run that fails later cannot leave an earlier report to be taken
  // for the new one.
  if (QFile::exists(pdfPath) && !QFile::remove(pdfPath)) {
    throw Error(QStringLiteral("The old report %1 cannot be replaced").arg(pdfPath));
  }
  const Definition def = loadDefinition(ReportFileName);
  if (DataFiles.isEmpty() || DataFiles.first().isEmpty()) throw Error(QStringLiteral("No data file is set"));

  std::optional<Sort> sort;
  if (!SortFields.isEmpty() && !SortFields.first().isEmpty())
    sort = parseSortField(SortFields.first(), def.source);

  workdb::Database database = workdb::Workspace().openDatabase(DataFiles.first());
  const QSqlDatabase db = database.qtDatabase();
  bool isTable = false;
  const QHash<QString, QString> columns = columnsOf(db, def.source, &isTable);
  // Gives the database's spelling of a field and throws for an unknown one. The check matters
  // because SQLite may read an unknown name in double quotes as a text literal, and the report
  // would then print the field's name on every row.
  auto actual = [&](const QString& field) {
    const auto it = columns.constFind(field.toLower());
    if (it == columns.cend()) throw Error(QStringLiteral("%1 has no field %2").arg(def.source, field));
    return *it;
  };

  // One query reads every field the report uses, in the report's order.
  QStringList fields = def.fields();
  if (sort && !fields.contains(sort->field, Qt::CaseInsensitive)) fields << sort->field;
  QStringList selected;
  QHash<QString, int> position;
  for (const QString& field : fields) {
    // The size before the append is the index the field will have in the result.
    position.insert(field.toLower(), static_cast<int>(selected.size()));
    selected << quoted(actual(field));
  }
  // Grouping by Name with the sort "-{HoursWages.EmpSS}" on a table gives ORDER BY "Name", "EmpSS"
  // DESC, rowid. The group must lead because the loop below closes a group as soon as its value
  // changes. A view has no rowid to break ties with.
  QStringList order;
  // A group keeps its lines together, whatever the sort.
  if (!def.groupField.isEmpty()) order << quoted(actual(def.groupField));
  if (sort) {
    order << quoted(actual(sort->field)) + (sort->descending ? QStringLiteral(" DESC") : QString());
  } else if (!def.order.isEmpty()) {
    order << quoted(actual(def.order));
  }
  if (isTable) order << QStringLiteral("rowid");  // equal keys keep the order they were written in
  QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                quoted(def.source);
  if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

  // Used by the row loop only; walkPages makes its own bindings, one set a line.
  std::vector<BoundColumn> bound;
  for (const Column& column : def.columns) bound.push_back(bind(column, position, 0));
  const int groupPosition = def.groupField.isEmpty() ? -1 : position.value(def.groupField.toLower());

  const CompanyBlock company = readCompany(db);
  // Drawn into memory and written whole through the checked writer: a full disk is told, never
  // left as a cut-off report.
  QBuffer drawn;
  drawn.open(QIODevice::WriteOnly);
  QPdfWriter writer(&drawn);
  writer.setResolution(kDpi);
  writer.setTitle(def.title);
  writer.setCreator(QStringLiteral("Quillmate"));
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageOrientation(def.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // No margins here, since the Renderer keeps its own half inch and measures from the corner of
  // the paper.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));

  QSqlQuery query(db);
  // The rows are read once, in order, so the driver need not keep those already passed.
  query.setForwardOnly(true);
  if (!query.exec(sql)) {
    throw Error(
        QStringLiteral("The rows of %1 cannot be read: %2").arg(def.source, query.lastError().text()));
  }

  RunSummary summary;
  const std::size_t n = def.columns.size();
  std::vector<base::Currency> grand(n), groupSums(n);
  // Unset until the first row, which tells "no group yet" from a group whose value is empty.
  std::optional<QString> group;
  QStringList groupFirstTexts;
  int count = 0;
  {
    // The inner block ends the Renderer, and its painter with it, before the buffer is read and
    // before the writer goes.
    Renderer page(def, company, writer, MarginTop, MarginLeft);
    page.startPage();
    // This reads the query to its end; the loop below is skipped for the pages layout.
    if (def.linesPerPage > 0) walkPages(def, query, position, page, summary);
    // Ends the open group, if there is one. A summary prints the first row's texts with the sums
    // in place of its amounts, and blanks for amounts that are not totalled. Otherwise a total
    // line follows the details. The sums then restart at zero.
    auto closeGroup = [&] {
      if (!group) return;
      if (def.summary) {
        QStringList texts = groupFirstTexts;
        for (std::size_t i = 0; i < n; ++i) {
          if (def.columns[i].kind != ColumnKind::Text) {
            texts[static_cast<qsizetype>(i)] =
                def.columns[i].total ? base::formatPattern(groupSums[i], def.columns[i].pattern) : QString();
          }
        }
        page.line(texts);
        // Follows the drawing of the line, so a page break caused by it leaves these sums to the
        // new page.
        for (std::size_t i = 0; i < n; ++i) {
          if (def.columns[i].total) page.addToPage(i, groupSums[i]);
        }
      } else {
        page.need(2);
        page.totalsLine(QStringLiteral("Total ") + *group, groupSums);
        page.gap();
      }
      groupSums.assign(n, base::Currency());
    };
    while (def.linesPerPage == 0 && query.next()) {
      const QSqlRecord row = query.record();
      ++summary.lines;
      QStringList texts;
      std::vector<base::Currency> amounts(n);
      QList<Respelt> respelt;  // the line's, told with the page it is drawn on
      for (std::size_t i = 0; i < n; ++i) {
        if (def.columns[i].kind == ColumnKind::Text) {
          ColumnText shown = columnText(row, bound[i]);
          if (shown.typed) respelt.append({0, def.columns[i].caption, *shown.typed, shown.text});
          texts << std::move(shown.text);
        } else {
          amounts[i] = amountOf(row, bound[i]);
          texts << base::formatPattern(amounts[i], def.columns[i].pattern) +
                       (def.columns[i].kind == ColumnKind::Rate ? QStringLiteral("%") : QString());
        }
      }
      if (groupPosition >= 0) {
        const QString value = row.value(groupPosition).toString().trimmed();
        if (!group || value.compare(*group, Qt::CaseInsensitive) != 0) {
          // Has to run before group and groupFirstTexts change, as it prints the old ones. For
          // rows A 10, A 5, B 7 the arrival of B prints A with 15, and count ends at 2.
          closeGroup();
          group = value;
          ++count;
          groupFirstTexts = texts;
          if (!def.summary) page.groupHeading(value);
        }
      } else {
        ++count;
      }
      if (def.form) {
        page.record(texts);
      } else if (!def.summary) {
        page.line(texts);
      }
      // The page is known only now, since drawing the line may have started a new one.
      for (Respelt& r : respelt) {
        r.page = page.pages();
        summary.respelt.append(std::move(r));
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (!def.columns[i].total) continue;
        grand[i] += amounts[i];
        groupSums[i] += amounts[i];
        // In a summary closeGroup adds the group's sum to the page; adding the rows here too would
        // count them twice.
        if (!def.summary) page.addToPage(i, amounts[i]);
      }
    }
    // No further row arrives to close the last group, and its total must stand above the page and
    // grand totals.
    closeGroup();
    page.finish(grand, count, summary.lines == 0);
    summary.pages = page.pages();
  }
  // Holds for an empty buffer, where the test below stops before the write that could set its own
  // message.
  QString error = QStringLiteral("nothing was drawn");
  if (drawn.data().isEmpty() ||
      !base::writeWholeFile(pdfPath, drawn.data(), base::FileMode::OwnerOnly, &error)) {
    throw Error(QStringLiteral("The report %1 was not written: %2").arg(pdfPath, error));
  }
  return summary;
}

}  // namespace platform::reports
