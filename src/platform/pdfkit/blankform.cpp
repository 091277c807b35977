#include "platform/pdfkit/blankform.h"

#include "platform/pdfkit/pdftext.h"
#include "platform/pdfkit/pdfwrite.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace platform::pdfkit {

namespace {

// Page geometry in points: US Letter with half-inch-plus margins.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kMargin = 40;
constexpr double kBodyTop = 700;
constexpr double kBodyBottom = 52;
constexpr double kColumnGap = 18;
constexpr int kMaxColumns = 3;
// Rows are 16 points high, or 14 when the columns do not hold a page's fields at 16, or 13 (still
// room for a 9-point caption and a value in its box) for the longest lists.
constexpr double kRowHeights[] = {16, 14, 13};
constexpr double kCaptionSize = 9;
constexpr double kButtonSize = 10;
constexpr int kCombFlag = 1 << 24;       // a text field's /Ff bit: one character in each of /MaxLen boxes
constexpr int kMultilineFlag = 1 << 12;  // a text field's /Ff bit: the value may hold line breaks
constexpr int kReadOnlyFlag = 1;         // a field's /Ff bit: not changed in a viewer
// The field right of a page's heading that says its number: room for "Page 999 of 999".
constexpr double kPageNumberWidth = 78;
constexpr double kPageNumberHeight = 12;

// Breaks text into lines no wider than `width`, at blanks where it can; a word wider than the
// width on its own is broken between letters, so nothing of a caption is ever left out.
QList<QByteArray> wrapped(const QString& text, Face face, double size, double width) {
  QList<QByteArray> lines;
  QByteArray line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    QByteArray bytes = winAnsi(word);
    const QByteArray joined = line.isEmpty() ? bytes : line + ' ' + bytes;
    if (textWidth(joined, face, size) <= width) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines.append(line);
    line.clear();
    while (textWidth(bytes, face, size) > width && bytes.size() > 1) {
      qsizetype cut = 1;
      while (cut < bytes.size() && textWidth(bytes.left(cut + 1), face, size) <= width) ++cut;
      lines.append(bytes.left(cut));
      bytes = bytes.mid(cut);
    }
    line = bytes;
  }
  if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
  return lines;
}

// The size, from `size` down to `least`, at which text fits `width` on one line; nothing when it
// does not fit even at the least (a title or heading too long for a page).
std::optional<double> fittingSize(const QString& text, Face face, double size, double least, double width) {
  const QByteArray bytes = winAnsi(text);
  for (double s = size; s >= least; s -= 0.5) {
    if (textWidth(bytes, face, s) <= width) return s;
  }
  return std::nullopt;
}

QByteArray num(double value) { return QByteArray::number(std::round(value * 100) / 100, 'f', 2); }

QByteArray showText(Face face, double size, double x, double y, const QByteArray& bytes) {
  return "BT /" + QByteArray(face == Face::Bold ? "F2 " : "F1 ") + num(size) + " Tf " + num(x) + ' ' +
         num(y) + " Td " + pdfString(bytes) + " Tj ET\n";
}

// Four Bezier arcs approximating a circle.
QByteArray circlePath(double cx, double cy, double r) {
  const double k = 0.5523 * r;
  return num(cx + r) + ' ' + num(cy) + " m " + num(cx + r) + ' ' + num(cy + k) + ' ' + num(cx + k) + ' ' +
         num(cy + r) + ' ' + num(cx) + ' ' + num(cy + r) + " c " + num(cx - k) + ' ' + num(cy + r) + ' ' +
         num(cx - r) + ' ' + num(cy + k) + ' ' + num(cx - r) + ' ' + num(cy) + " c " + num(cx - r) + ' ' +
         num(cy - k) + ' ' + num(cx - k) + ' ' + num(cy - r) + ' ' + num(cx) + ' ' + num(cy - r) + " c " +
         num(cx + k) + ' ' + num(cy - r) + ' ' + num(cx + r) + ' ' + num(cy - k) + ' ' + num(cx + r) + ' ' +
         num(cy) + " c ";
}

QPDFObjectHandle rect(double x, double y, double w, double h) {
  auto r = QPDFObjectHandle::newArray();
  for (double v : {x, y, x + w, y + h}) r.appendItem(QPDFObjectHandle::newReal(num(v).toStdString()));
  return r;
}

QPDFObjectHandle formXObject(QPDF& pdf, const QByteArray& content, double w, double h,
                             QPDFObjectHandle resources = QPDFObjectHandle::newNull()) {
  auto stream = QPDFObjectHandle::newStream(&pdf, content.toStdString());
  auto dict = stream.getDict();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
  dict.replaceKey("/BBox", rect(0, 0, w, h));
  if (!resources.isNull()) dict.replaceKey("/Resources", resources);
  return stream;
}

QPDFObjectHandle unicode(const QString& text) {
  return QPDFObjectHandle::newUnicodeString(text.toUtf8().toStdString());
}

constexpr double kCellWidth = 11;  // one box of a "boxes" field
constexpr double kFieldGap = 4;    // between the fields of one row
constexpr double kMinFlexible = 40;
// An ordinary letter of a name or an address at the fields' 9 points of Helvetica, by which a field
// asks for room for so many letters ("45+").
constexpr double kLetterWidth = 4.5;
// A figure of an ID, a date or an amount at 9 points, by which a field of a fixed width is sized,
// and the widest capital ("W"), which a box of one to three characters holds anywhere in it.
constexpr double kFigureWidth = 5.5;
constexpr double kCapitalWidth = 8.5;
// The blank the PDF kit leaves on either side of a value it writes into a box.
constexpr double kValueMargin = 2;
// What a row that asks for room keeps for its caption beside its fields before it is laid across
// the page instead.
constexpr double kCaptionRoom = 80;
// The narrowest room beside the fields in which a caption is wrapped; narrower, it goes above them.
constexpr double kLeastCaptionRoom = 50;
constexpr double kRadioIndent = 12;

// The fields of one row: a field and those written "+" after it; or a radio group alone.
using RowGroup = QList<const ListedField*>;

// The blank after a field of a row: none between boxes, so the one-character boxes a builder fills
// one by one stand as one row of boxes, as on the paper form.
double gapAfter(const RowGroup& cells, qsizetype i) {
  if (i + 1 >= cells.size()) return 0;
  const bool boxes = cells[i]->layout == TextLayout::Boxes && cells[i]->kind == FieldKind::Text;
  const bool nextBoxes = cells[i + 1]->layout == TextLayout::Boxes && cells[i + 1]->kind == FieldKind::Text;
  return boxes && nextBoxes ? 0 : kFieldGap;
}

double gaps(const RowGroup& cells) {
  double total = 0;
  for (qsizetype i = 0; i < cells.size(); ++i) total += gapAfter(cells, i);
  return total;
}

// The width a field asks for on its row; 0 for a text field that takes what the row leaves.
double fixedWidth(const ListedField& field) {
  if (field.kind == FieldKind::CheckBox) return kButtonSize;
  if (field.layout == TextLayout::Boxes) return field.chars * kCellWidth;
  if (field.chars <= 0) return 0;
  if (field.layout == TextLayout::Right) return field.chars * kFigureWidth + 6;
  // An initial, a state's code or a suffix may be any capitals, "W" as well.
  const double capitals = std::min(field.chars, 3) * kCapitalWidth + 2 * kValueMargin;
  return std::max(field.chars * kFigureWidth + 6, capitals);
}

// The least a text field that takes what the row leaves is given: room for its letters, if it asks.
double leastFlexible(const ListedField& field) {
  return std::max(kMinFlexible, field.minLetters * kLetterWidth + 6);
}

// What a row group's fields ask for: the fixed widths and the gaps between the fields, the room
// the text fields without a width ask for beyond the least each is given, and how many they are.
struct RowWidths {
  double fixed = 0;
  double asked = 0;
  int flexible = 0;
};

RowWidths widthsOf(const RowGroup& cells) {
  RowWidths widths{.fixed = gaps(cells)};
  for (const ListedField* f : cells) {
    const double w = fixedWidth(*f);
    widths.fixed += w;
    if (w == 0) {
      ++widths.flexible;
      widths.asked += leastFlexible(*f) - kMinFlexible;
    }
  }
  return widths;
}

// How a row group is drawn in a row of some width: its caption beside its fields (wrapped onto
// more rows when the room beside them is short) or on rows above them, and how many rows it takes.
struct GroupLook {
  int rows = 1;
  int fieldRow = 0;                 // the row of the fields' top (below a caption set above them)
  double area = 0;                  // the fields' width, flush with the row's right edge
  QList<QByteArray> captionLines;   // one a row, from the group's first row
  QList<QList<QByteArray>> labels;  // a radio group: each button's label, one line a row
};

// Nothing when the group's fields are wider than the row. `caption` is the one printed for the
// group (rowCaption).
std::optional<GroupLook> lookOf(const RowGroup& cells, const QString& caption, double rowWidth) {
  const ListedField& field = *cells.first();
  GroupLook look;
  if (field.kind == FieldKind::Radio) {
    const double boxWidth = std::min(220.0, rowWidth * 0.46);
    look.captionLines = wrapped(caption, Face::Regular, kCaptionSize, rowWidth);
    look.rows = int(look.captionLines.size());
    for (const OnState& state : field.onStates) {
      look.labels.append(
          wrapped(state.label, Face::Regular, kCaptionSize, rowWidth - boxWidth - kRadioIndent - 6));
      look.rows += int(look.labels.last().size());
    }
    return look;
  }
  // The fixed widths first, the rest shared by the text fields that gave none; the caption takes
  // what is left. A text field that asks for room for its letters has that much more than the others.
  const auto [fixed, asked, flexible] = widthsOf(cells);
  const double least = fixed + flexible * kMinFlexible + asked;
  if (least > rowWidth + 0.01) return std::nullopt;
  const double boxWidth = std::min(220.0, rowWidth * 0.46);
  double area = flexible > 0 ? std::max(boxWidth, least) : fixed;
  // A text written from the left (a name, an address) takes the room its caption leaves, so a
  // long name shows whole, also beside amounts of a fixed width (an employee's line of a wage
  // list); amounts that take the row's room keep one width, so their columns line up.
  const bool growsWithRow =
      flexible > 0 && std::none_of(cells.begin(), cells.end(), [](const ListedField* f) {
        return f->kind == FieldKind::Text && f->layout == TextLayout::Right && f->chars == 0;
      });
  const double captionWidth = textWidth(winAnsi(caption), Face::Regular, kCaptionSize);
  if (growsWithRow) area = std::max(area, std::min(rowWidth * 0.75, rowWidth - captionWidth - 10));
  area = std::min(area, rowWidth);
  const double room = rowWidth - area - 6;
  if (room >= kLeastCaptionRoom || captionWidth <= room) {
    look.captionLines = wrapped(caption, Face::Regular, kCaptionSize, room);
    // Beside the fields on as many rows as the fields take, or on one more.
    if (look.captionLines.size() <= std::max(2, field.lines)) {
      look.area = area;
      look.rows = std::max(field.lines, int(look.captionLines.size()));
      return look;
    }
  }
  // Too long to stand beside the fields: on its own rows above them, the text fields below it
  // given the whole row.
  look.captionLines = wrapped(caption, Face::Regular, kCaptionSize, rowWidth);
  look.fieldRow = int(look.captionLines.size());
  look.area = growsWithRow ? rowWidth : area;
  look.rows = look.fieldRow + field.lines;
  return look;
}

// Rows of a list one under another (the lines of a wage list): the same fields, and captions that
// differ only in their numbers ("Line 9: SSN, ..." and "Line 10: SSN, ...").
bool sameListRow(const RowGroup& a, const QString& captionA, const RowGroup& b, const QString& captionB) {
  static const QRegularExpression digits(QStringLiteral("[0-9]+"));
  return a.size() == b.size() && QString(captionA).remove(digits) == QString(captionB).remove(digits) &&
         std::equal(a.begin(), a.end(), b.begin(), [](const ListedField* x, const ListedField* y) {
           return x->kind == y->kind && x->layout == y->layout && fixedWidth(*x) == fixedWidth(*y) &&
                  leastFlexible(*x) == leastFlexible(*y);
         });
}

// A row whose field asks for room for its letters, and that a column of that width cannot hold
// beside its caption, is laid across the page; so is a row whose fields are wider than a column.
bool laidAcross(const RowGroup& group, const QString& caption, double columnWidth) {
  if (group.first()->kind == FieldKind::Radio) return false;
  double width = gaps(group) + kCaptionRoom;
  bool asks = false;
  for (const ListedField* f : group) {
    const double w = fixedWidth(*f);
    width += w > 0 ? w : leastFlexible(*f);
    asks = asks || f->minLetters > 0;
  }
  return (asks && width > columnWidth) || !lookOf(group, caption, columnWidth);
}

// A row group as the packer sees it.
struct Item {
  int rows = 1;        // in a column
  int acrossRows = 1;  // laid across the page
  bool across = false;
  int block = 0;  // the rows kept together in one column ("keep" in the list), 0 for none
};

struct Placement {
  int column = 0;
  int row = 0;
  bool across = false;  // the row spans every column
};

// Fills columns top to bottom from row `top`, never past `bottom` and never splitting a group or
// a block of rows kept together; nothing when they do not fit. `tallest` receives the rows of the
// fullest column.
std::optional<QList<Placement>> fill(const QList<Item>& items, qsizetype from, qsizetype to, int columns,
                                     int top, int bottom, int* tallest) {
  QList<Placement> placed;
  int column = 0;
  int row = top;
  *tallest = 0;
  for (qsizetype i = from; i < to; ++i) {
    const Item& item = items[i];
    // A block's rows are measured at its first row, which starts a column when they do not fit below.
    int together = item.rows;
    if (item.block != 0 && (i == from || items[i - 1].block != item.block)) {
      together = 0;
      for (qsizetype j = i; j < to && items[j].block == item.block; ++j) together += items[j].rows;
    }
    if (together > bottom - top) return std::nullopt;
    if (row + together > bottom) {
      ++column;
      row = top;
    }
    if (column >= columns) return std::nullopt;
    placed.append({column, row});
    row += item.rows;
    *tallest = std::max(*tallest, row - top);
  }
  return placed;
}

// Places the page's rows in columns; a row laid across the page ends the columns above it at their
// tallest (those shared out evenly, so the row follows them closely) and the columns start again
// below it. Nothing when they do not fit.
std::optional<QList<Placement>> pack(const QList<Item>& items, int columns, int rowsPerColumn) {
  QList<Placement> placed;
  qsizetype from = 0;
  int top = 0;
  while (true) {
    qsizetype to = from;
    while (to < items.size() && !items[to].across) ++to;
    int tallest = 0;
    std::optional<QList<Placement>> runPlaced;
    if (to == items.size()) {
      runPlaced = fill(items, from, to, columns, top, rowsPerColumn, &tallest);
    } else {
      for (int bottom = top; bottom <= rowsPerColumn && !runPlaced; ++bottom)
        runPlaced = fill(items, from, to, columns, top, bottom, &tallest);
    }
    if (!runPlaced) return std::nullopt;
    placed.append(*runPlaced);
    if (to == items.size()) return placed;
    top += tallest;
    const int rows = items[to].acrossRows;
    if (top + rows > rowsPerColumn) return std::nullopt;
    placed.append({0, top, true});
    top += rows;
    from = to + 1;
  }
}

}  // namespace

bool writeBlankForm(const FormList& list, const QString& path, QString* error) {
  QPDF pdf;
  pdf.emptyPDF();
  auto helvetica = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
  auto helveticaBold = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"));
  auto pageFonts = QPDFObjectHandle::newDictionary();
  pageFonts.replaceKey("/F1", helvetica);
  pageFonts.replaceKey("/F2", helveticaBold);
  auto pageResources = QPDFObjectHandle::newDictionary();
  pageResources.replaceKey("/Font", pageFonts);
  auto formFonts = QPDFObjectHandle::newDictionary();
  formFonts.replaceKey("/Helv", helvetica);
  auto formResources = QPDFObjectHandle::newDictionary();
  formResources.replaceKey("/Font", formFonts);

  auto fieldArray = QPDFObjectHandle::newArray();
  QPDFPageDocumentHelper pages(pdf);
  const int pageCount = list.pageCount();
  const double usableWidth = kPageWidth - 2 * kMargin;

  // Check and radio marks, drawn inside the box the page draws around each button.
  const QByteArray checkMark = "q 0 G 1.3 w 1 J 2.5 2.5 m 7.5 7.5 l S 2.5 7.5 m 7.5 2.5 l S Q\n";
  const QByteArray radioMark = "q 0 g " + circlePath(kButtonSize / 2, kButtonSize / 2, 2.6) + "f Q\n";

  // Every widget gets appearance streams of its own, even where many look the same: a tool that
  // redraws a field's look in place (a viewer saving an edited value, qpdf generating appearances)
  // would otherwise show that field's value in every field sharing the stream. The looks share
  // their resources instead, one dictionary for the form.
  formResources = pdf.makeIndirectObject(formResources);
  auto look = [&](const QByteArray& content, double w, double h, bool withResources) {
    return formXObject(pdf, content, w, h, withResources ? formResources : QPDFObjectHandle::newNull());
  };

  for (int page = 1; page <= pageCount; ++page) {
    QList<RowGroup> fields;
    for (const ListedField& field : list.fields) {
      if (field.page != page) continue;
      if (field.sameRow && !fields.isEmpty()) {
        fields.last().append(&field);
      } else {
        fields.append({&field});
      }
    }
    QStringList captions;  // by group: the caption printed for it, naming each of its fields
    for (const RowGroup& group : fields) captions.append(rowCaption(group));
    // The fewest columns that hold the page's fields, at the tallest rows that do: a column more
    // narrows every box of the page, tighter rows only the room between them.
    std::optional<QList<Placement>> placed;
    QList<GroupLook> looks;  // by group, as placed
    double columnWidth = 0;
    double rowHeight = 0;
    for (int tried = 1; tried <= kMaxColumns && !placed; ++tried) {
      columnWidth = (usableWidth - (tried - 1) * kColumnGap) / tried;
      QList<Item> items;
      for (qsizetype i = 0; i < fields.size(); ++i)
        items.append(
            {.across = laidAcross(fields[i], captions[i], columnWidth), .block = fields[i].first()->keep});
      // A block with a row laid across is laid across whole, its rows one under another.
      for (const Item& item : items) {
        if (!item.across || item.block == 0) continue;
        for (Item& other : items)
          if (other.block == item.block) other.across = true;
      }
      looks.clear();
      bool drawable = true;
      for (qsizetype i = 0; i < fields.size() && drawable; ++i) {
        const auto shape = lookOf(fields[i], captions[i], items[i].across ? usableWidth : columnWidth);
        drawable = shape.has_value();
        if (!shape) break;
        (items[i].across ? items[i].acrossRows : items[i].rows) = shape->rows;
        looks.append(*shape);
      }
      // The lines of a list beside their captions keep their boxes in columns: each takes the room
      // the longest caption of the run leaves ("Line 10" under "Line 9").
      for (qsizetype i = 0; drawable && i < fields.size();) {
        qsizetype end = i + 1;
        double area = looks[i].area;
        while (end < fields.size() && items[end].across == items[i].across && looks[end].fieldRow == 0 &&
               looks[i].fieldRow == 0 && sameListRow(fields[i], captions[i], fields[end], captions[end])) {
          area = std::min(area, looks[end].area);
          ++end;
        }
        for (qsizetype j = i; j < end; ++j) looks[j].area = area;
        i = end;
      }
      for (const double height : kRowHeights) {
        if (!drawable || placed) break;
        placed = pack(items, tried, int((kBodyTop - kBodyBottom) / height));
        rowHeight = height;
      }
    }
    if (!placed) {
      if (error) *error = QStringLiteral("page %1 holds more fields than fit on one page").arg(page);
      return false;
    }

    QByteArray content;
    // Heading, rule and footer.
    const QString heading = list.pageHeadings.value(page - 1).isEmpty() ? QStringLiteral("Page %1").arg(page)
                                                                        : list.pageHeadings.value(page - 1);
    // The title and the heading are set smaller when long, never cut.
    const auto titleSize = fittingSize(list.title, Face::Bold, 14, 9, usableWidth);
    const auto headingSize = fittingSize(heading, Face::Bold, 11, 8, usableWidth - 80);
    const auto footSize = fittingSize(list.title, Face::Regular, 8, 6, usableWidth - 80);
    if (!titleSize || !headingSize || !footSize) {
      if (error)
        *error = QStringLiteral("page %1: the title or the heading is too long for the page").arg(page);
      return false;
    }
    content += "0 g\n";
    content += showText(Face::Bold, *titleSize, kMargin, kPageHeight - kMargin - 14, winAnsi(list.title));
    content += showText(Face::Bold, *headingSize, kMargin, kPageHeight - kMargin - 34, winAnsi(heading));
    content += "0.5 w " + num(kMargin) + ' ' + num(kBodyTop + 8) + " m " + num(kPageWidth - kMargin) + ' ' +
               num(kBodyTop + 8) + " l S\n";
    content += "0.4 g\n";
    content += showText(Face::Regular, *footSize, kMargin, kMargin - 12, winAnsi(list.title));
    content += "0 g\n";

    auto pageObject = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    pageObject.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    pageObject.replaceKey("/MediaBox", rect(0, 0, kPageWidth, kPageHeight));
    pageObject.replaceKey("/Resources", pageResources);
    auto annots = QPDFObjectHandle::newArray();

    auto widget = [&](double x, double y, double w, double h) {
      auto annot = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
      annot.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
      annot.replaceKey("/F", QPDFObjectHandle::newInteger(4));  // printed
      annot.replaceKey("/Rect", rect(x, y, w, h));
      annot.replaceKey("/P", pageObject);
      annots.appendItem(annot);
      return annot;
    };
    auto buttonAppearances = [&](const QString& onState, const QByteArray& mark) {
      auto normal = QPDFObjectHandle::newDictionary();
      normal.replaceKey(QByteArray("/" + onState.toLatin1()).toStdString(),
                        look(mark, kButtonSize, kButtonSize, false));
      normal.replaceKey("/Off", look(QByteArray(), kButtonSize, kButtonSize, false));
      auto appearances = QPDFObjectHandle::newDictionary();
      appearances.replaceKey("/N", normal);
      return appearances;
    };

    for (qsizetype i = 0; i < fields.size(); ++i) {
      const RowGroup& cells = fields[i];
      const ListedField& field = *cells.first();
      const Placement& at = (*placed)[i];
      const double x = kMargin + at.column * (columnWidth + kColumnGap);
      // A row laid across the page has the page's width for its column.
      const double rowWidth = at.across ? usableWidth : columnWidth;
      const GroupLook& shape = looks[i];
      const double boxWidth = std::min(220.0, rowWidth * 0.46);
      const double boxX = x + rowWidth - boxWidth;
      auto rowBottom = [&](int row) { return kBodyTop - (at.row + row + 1) * rowHeight; };
      auto captionAt = [&](int row, double indent, const QByteArray& line) {
        content += showText(Face::Regular, kCaptionSize, x + indent,
                            rowBottom(row) + (rowHeight - kCaptionSize) / 2 + 1.5, line);
      };
      for (qsizetype line = 0; line < shape.captionLines.size(); ++line)
        captionAt(int(line), 0, shape.captionLines[line]);

      if (field.kind != FieldKind::Radio) {
        // The row's fields side by side, flush with the column's right edge (lookOf).
        const auto [fixed, asked, flexible] = widthsOf(cells);
        const double area = shape.area;
        const double flexWidth = flexible > 0 ? (area - fixed - asked) / flexible : 0;
        // The fields' rows, below a caption set above them.
        auto fieldBottom = [&](int row) { return rowBottom(shape.fieldRow + row); };
        double fx = x + rowWidth - area;
        for (qsizetype c = 0; c < cells.size(); ++c) {
          const ListedField* f = cells[c];
          const double w = fixedWidth(*f) > 0  ? fixedWidth(*f)
                           : f->minLetters > 0 ? flexWidth + leastFlexible(*f) - kMinFlexible
                                               : flexWidth;
          if (f->kind == FieldKind::CheckBox) {
            const double by = fieldBottom(0) + (rowHeight - kButtonSize) / 2;
            content += "1 g 0.3 G 0.7 w " + num(fx) + ' ' + num(by) + ' ' + num(kButtonSize) + ' ' +
                       num(kButtonSize) + " re B 0 g\n";
            auto annot = widget(fx, by, kButtonSize, kButtonSize);
            annot.replaceKey("/FT", QPDFObjectHandle::newName("/Btn"));
            annot.replaceKey("/T", unicode(f->title));
            annot.replaceKey("/TU", unicode(f->caption));
            annot.replaceKey("/V", QPDFObjectHandle::newName("/Off"));
            annot.replaceKey("/AS", QPDFObjectHandle::newName("/Off"));
            annot.replaceKey("/AP", buttonAppearances(f->onStates.first().name, checkMark));
            fieldArray.appendItem(annot);
            fx += w + gapAfter(cells, c);
            continue;
          }
          const double h = rowHeight * f->lines - 3;
          const double y = fieldBottom(f->lines - 1) + 1.5;
          content += "0.94 g 0.6 G 0.5 w " + num(fx) + ' ' + num(y) + ' ' + num(w) + ' ' + num(h) + " re B\n";
          if (f->layout == TextLayout::Boxes) {
            // The dividers between the boxes, as on a paper form.
            for (int cell = 1; cell < f->chars; ++cell) {
              const double cx = fx + cell * kCellWidth;
              content += num(cx) + ' ' + num(y) + " m " + num(cx) + ' ' + num(y + h) + " l S\n";
            }
          }
          content += "0 g\n";
          auto annot = widget(fx, y, w, h);
          annot.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
          annot.replaceKey("/T", unicode(f->title));
          annot.replaceKey("/TU", unicode(f->caption));
          if (f->layout == TextLayout::Right) annot.replaceKey("/Q", QPDFObjectHandle::newInteger(2));
          if (f->lines > 1) annot.replaceKey("/Ff", QPDFObjectHandle::newInteger(kMultilineFlag));
          if (f->layout == TextLayout::Boxes) {
            annot.replaceKey("/Ff", QPDFObjectHandle::newInteger(kCombFlag));
            annot.replaceKey("/MaxLen", QPDFObjectHandle::newInteger(f->chars));
          } else if (f->layout == TextLayout::Left && f->chars > 0) {
            // The most the box holds: a longer ID, date or count is refused by the fill rather than cut.
            annot.replaceKey("/MaxLen", QPDFObjectHandle::newInteger(f->chars));
          }
          // A name or an address, the only values the fill may shorten (at a word's end) to its box.
          if (f->minLetters > 0) annot.replaceKey(kWordsBoxKey, QPDFObjectHandle::newInteger(f->minLetters));
          auto appearances = QPDFObjectHandle::newDictionary();
          appearances.replaceKey("/N", look("/Tx BMC\nEMC\n", w, h, true));
          annot.replaceKey("/AP", appearances);
          fieldArray.appendItem(annot);
          fx += w + gapAfter(cells, c);
        }
      } else {
        auto group = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        group.replaceKey("/FT", QPDFObjectHandle::newName("/Btn"));
        group.replaceKey("/Ff", QPDFObjectHandle::newInteger(49152));  // radio, no toggling to off
        group.replaceKey("/T", unicode(field.title));
        group.replaceKey("/TU", unicode(field.caption));
        group.replaceKey("/V", QPDFObjectHandle::newName("/Off"));
        auto kids = QPDFObjectHandle::newArray();
        // Each button on the first row of its label, the label wrapped onto the rows below it.
        int row = int(shape.captionLines.size());
        for (qsizetype s = 0; s < field.onStates.size(); ++s) {
          const OnState& state = field.onStates[s];
          const QList<QByteArray>& label = shape.labels[s];
          for (qsizetype line = 0; line < label.size(); ++line)
            captionAt(row + int(line), kRadioIndent, label[line]);
          const double bx = boxX;
          const double by = rowBottom(row) + (rowHeight - kButtonSize) / 2;
          row += int(label.size());
          content += "1 g 0.3 G 0.7 w " +
                     circlePath(bx + kButtonSize / 2, by + kButtonSize / 2, kButtonSize / 2) + "B 0 g\n";
          auto annot = widget(bx, by, kButtonSize, kButtonSize);
          annot.replaceKey("/Parent", group);
          annot.replaceKey("/AS", QPDFObjectHandle::newName("/Off"));
          annot.replaceKey("/AP", buttonAppearances(state.name, radioMark));
          kids.appendItem(annot);
        }
        group.replaceKey("/Kids", kids);
        fieldArray.appendItem(group);
      }
    }
    // The page's number, right of the heading, in a field of its own (pageNumberTitle), after the
    // page's other fields.
    {
      const QByteArray shown = winAnsi(pageNumberText(page, pageCount));
      const double baseline = (kPageNumberHeight - kCaptionSize * 0.72) / 2;
      auto annot = widget(kPageWidth - kMargin - kPageNumberWidth, kPageHeight - kMargin - 34 - baseline,
                          kPageNumberWidth, kPageNumberHeight);
      annot.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
      annot.replaceKey("/T", unicode(pageNumberTitle(page)));
      annot.replaceKey("/TU", unicode(QStringLiteral("Page number")));
      annot.replaceKey("/Ff", QPDFObjectHandle::newInteger(kReadOnlyFlag));
      annot.replaceKey("/Q", QPDFObjectHandle::newInteger(2));
      annot.replaceKey("/V", unicode(pageNumberText(page, pageCount)));
      auto appearances = QPDFObjectHandle::newDictionary();
      const double x = kPageNumberWidth - kValueMargin - textWidth(shown, Face::Regular, kCaptionSize);
      appearances.replaceKey("/N", look("/Tx BMC\nq BT /Helv 9 Tf 0 g\n1 0 0 1 " + num(x) + ' ' +
                                            num(baseline) + " Tm " + pdfString(shown) + " Tj\nET Q\nEMC\n",
                                        kPageNumberWidth, kPageNumberHeight, true));
      annot.replaceKey("/AP", appearances);
      fieldArray.appendItem(annot);
    }

    pageObject.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.toStdString()));
    pageObject.replaceKey("/Annots", annots);
    pages.addPage(QPDFPageObjectHelper(pageObject), false);
  }

  auto acroForm = QPDFObjectHandle::newDictionary();
  acroForm.replaceKey("/Fields", fieldArray);
  acroForm.replaceKey("/DR", formResources);
  // Every text field's look, given once for the form rather than in each field. Widgets carry no
  // /Type either (it is optional): a fill copies and writes every widget, and each key costs.
  acroForm.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 9 Tf 0 g"));
  pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroForm));
  auto info = QPDFObjectHandle::newDictionary();
  info.replaceKey("/Title", unicode(list.title));
  info.replaceKey("/Producer", QPDFObjectHandle::newString("Quillmate blank-form generator"));
  pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

  return writePdfAtomically(pdf, path, error,
                            WriteOptions{.deterministic = true, .compress = true, .published = true});
}

}  // namespace platform::pdfkit
