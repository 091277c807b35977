#include "platform/pdfkit/blankform.h"

#include "platform/pdfkit/pdftext.h"
#include "platform/pdfkit/pdfwrite.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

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
// Rows are 16 points high, or 14 when three columns of 16 do not hold a page's fields.
constexpr double kRowHeights[] = {16, 14};
constexpr double kCaptionSize = 9;
constexpr double kButtonSize = 10;
constexpr int kCombFlag = 1 << 24;       // a text field's /Ff bit: one character in each of /MaxLen boxes
constexpr int kMultilineFlag = 1 << 12;  // a text field's /Ff bit: the value may hold line breaks

// Shortens text that would run past `width`, ending it with an ellipsis.
QByteArray fitted(const QString& text, Face face, double size, double width) {
  QByteArray bytes = winAnsi(text);
  if (textWidth(bytes, face, size) <= width) return bytes;
  const QByteArray ellipsis(1, char(0x85));
  while (!bytes.isEmpty() && textWidth(bytes + ellipsis, face, size) > width) bytes.chop(1);
  return bytes.trimmed() + ellipsis;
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
// What a row that asks for room keeps for its caption beside its fields before it is laid across
// the page instead.
constexpr double kCaptionRoom = 80;

// The fields of one row: a field and those written "+" after it; or a radio group alone.
using RowGroup = QList<const ListedField*>;

// How many rows a group takes: one, a field of several lines one for each, or a radio group's
// caption row and one row per button.
int rowsOf(const RowGroup& group) {
  const ListedField& field = *group.first();
  return field.kind == FieldKind::Radio ? 1 + int(field.onStates.size()) : field.lines;
}

// The width a field asks for on its row; 0 for a text field that takes what the row leaves.
double fixedWidth(const ListedField& field) {
  if (field.kind == FieldKind::CheckBox) return kButtonSize;
  if (field.layout == TextLayout::Boxes) return field.chars * kCellWidth;
  return field.chars > 0 ? field.chars * 5.5 + 6 : 0;
}

// The least a text field that takes what the row leaves is given: room for its letters, if it asks.
double leastFlexible(const ListedField& field) {
  return std::max(kMinFlexible, field.minLetters * kLetterWidth + 6);
}

// A row whose field asks for room for its letters, and that a column of that width cannot hold
// beside its caption, is laid across the page.
bool laidAcross(const RowGroup& group, double columnWidth) {
  double width = kFieldGap * double(group.size() - 1) + kCaptionRoom;
  bool asks = false;
  for (const ListedField* f : group) {
    const double w = fixedWidth(*f);
    width += w > 0 ? w : leastFlexible(*f);
    asks = asks || f->minLetters > 0;
  }
  return asks && group.first()->kind != FieldKind::Radio && width > columnWidth;
}

struct Placement {
  int column = 0;
  int row = 0;
  bool across = false;  // the row spans every column
};

// Fills columns top to bottom from row `top`, never past `bottom` and never splitting a radio
// group; nothing when they do not fit. `tallest` receives the rows of the fullest column.
std::optional<QList<Placement>> fill(std::span<const RowGroup> groups, int columns, int top, int bottom,
                                     int* tallest) {
  QList<Placement> placed;
  int column = 0;
  int row = top;
  *tallest = 0;
  for (const RowGroup& group : groups) {
    const int rows = rowsOf(group);
    if (rows > bottom - top) return std::nullopt;
    if (row + rows > bottom) {
      ++column;
      row = top;
    }
    if (column >= columns) return std::nullopt;
    placed.append({column, row});
    row += rows;
    *tallest = std::max(*tallest, row - top);
  }
  return placed;
}

// Places the page's rows in columns; a row laid across the page ends the columns above it at their
// tallest (those shared out evenly, so the row follows them closely) and the columns start again
// below it. Nothing when they do not fit.
std::optional<QList<Placement>> pack(const QList<RowGroup>& groups, int columns, int rowsPerColumn,
                                     double columnWidth) {
  QList<Placement> placed;
  const std::span<const RowGroup> all(groups.constData(), std::size_t(groups.size()));
  std::size_t from = 0;
  int top = 0;
  while (true) {
    std::size_t to = from;
    while (to < all.size() && !laidAcross(all[to], columnWidth)) ++to;
    const auto run = all.subspan(from, to - from);
    int tallest = 0;
    std::optional<QList<Placement>> runPlaced;
    if (to == all.size()) {
      runPlaced = fill(run, columns, top, rowsPerColumn, &tallest);
    } else {
      for (int bottom = top; bottom <= rowsPerColumn && !runPlaced; ++bottom)
        runPlaced = fill(run, columns, top, bottom, &tallest);
    }
    if (!runPlaced) return std::nullopt;
    placed.append(*runPlaced);
    if (to == all.size()) return placed;
    top += tallest;
    const int rows = rowsOf(all[to]);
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
    // The fewest columns, at the tallest rows, that hold the page's fields.
    std::optional<QList<Placement>> placed;
    double columnWidth = 0;
    double rowHeight = 0;
    for (const double height : kRowHeights) {
      for (int tried = 1; tried <= kMaxColumns && !placed; ++tried) {
        columnWidth = (usableWidth - (tried - 1) * kColumnGap) / tried;
        placed = pack(fields, tried, int((kBodyTop - kBodyBottom) / height), columnWidth);
        rowHeight = height;
      }
      if (placed) break;
    }
    if (!placed) {
      if (error) *error = QStringLiteral("page %1 holds more fields than fit on one page").arg(page);
      return false;
    }

    QByteArray content;
    // Heading, rule and footer.
    const QString heading = list.pageHeadings.value(page - 1).isEmpty() ? QStringLiteral("Page %1").arg(page)
                                                                        : list.pageHeadings.value(page - 1);
    const QByteArray pageOf = winAnsi(QStringLiteral("Page %1 of %2").arg(page).arg(pageCount));
    content += "0 g\n";
    content += showText(Face::Bold, 14, kMargin, kPageHeight - kMargin - 14,
                        fitted(list.title, Face::Bold, 14, usableWidth));
    content += showText(Face::Bold, 11, kMargin, kPageHeight - kMargin - 34,
                        fitted(heading, Face::Bold, 11, usableWidth - 80));
    content += showText(Face::Regular, 9, kPageWidth - kMargin - textWidth(pageOf, Face::Regular, 9),
                        kPageHeight - kMargin - 34, pageOf);
    content += "0.5 w " + num(kMargin) + ' ' + num(kBodyTop + 8) + " m " + num(kPageWidth - kMargin) + ' ' +
               num(kBodyTop + 8) + " l S\n";
    content += "0.4 g\n";
    content += showText(Face::Regular, 8, kMargin, kMargin - 12,
                        fitted(list.title, Face::Regular, 8, usableWidth - 80));
    content += showText(Face::Regular, 8, kPageWidth - kMargin - textWidth(pageOf, Face::Regular, 8),
                        kMargin - 12, pageOf);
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
      const double boxWidth = std::min(220.0, rowWidth * 0.46);
      const double boxX = x + rowWidth - boxWidth;
      auto rowBottom = [&](int row) { return kBodyTop - (at.row + row + 1) * rowHeight; };
      auto captionAt = [&](int row, double indent, const QString& text, double width) {
        content += showText(Face::Regular, kCaptionSize, x + indent,
                            rowBottom(row) + (rowHeight - kCaptionSize) / 2 + 1.5,
                            fitted(text, Face::Regular, kCaptionSize, width));
      };
      auto buttonBox = [&](int row) {
        const double bx = boxX;
        const double by = rowBottom(row) + (rowHeight - kButtonSize) / 2;
        return std::pair{bx, by};
      };

      if (field.kind != FieldKind::Radio) {
        // The row's fields side by side, flush with the column's right edge: the fixed widths
        // first, the rest shared by the text fields that gave none; the caption takes what is left.
        // A text field that asks for room for its letters has that much more than the others.
        double fixed = kFieldGap * double(cells.size() - 1);
        double asked = 0;
        int flexible = 0;
        for (const ListedField* f : cells) {
          const double w = fixedWidth(*f);
          fixed += w;
          if (w == 0) {
            ++flexible;
            asked += leastFlexible(*f) - kMinFlexible;
          }
        }
        double area = flexible > 0 ? std::max(boxWidth, fixed + flexible * kMinFlexible + asked) : fixed;
        // A text written from the left (a name, an address) takes the room its caption leaves, so a
        // long name shows whole; amounts keep one width, so their columns line up.
        const bool onlyText = std::all_of(cells.begin(), cells.end(), [](const ListedField* f) {
          return f->kind != FieldKind::Text || f->layout != TextLayout::Right;
        });
        if (flexible > 0 && onlyText) {
          const double caption = textWidth(winAnsi(field.caption), Face::Regular, kCaptionSize);
          area = std::max(area, std::min(rowWidth * 0.75, rowWidth - caption - 10));
        }
        const double flexWidth = flexible > 0 ? (area - fixed - asked) / flexible : 0;
        captionAt(0, 0, field.caption, rowWidth - area - 6);
        double fx = x + rowWidth - area;
        for (const ListedField* f : cells) {
          const double w = fixedWidth(*f) > 0  ? fixedWidth(*f)
                           : f->minLetters > 0 ? flexWidth + leastFlexible(*f) - kMinFlexible
                                               : flexWidth;
          if (f->kind == FieldKind::CheckBox) {
            const double by = rowBottom(0) + (rowHeight - kButtonSize) / 2;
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
            fx += w + kFieldGap;
            continue;
          }
          const double h = rowHeight * f->lines - 3;
          const double y = rowBottom(f->lines - 1) + 1.5;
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
          }
          auto appearances = QPDFObjectHandle::newDictionary();
          appearances.replaceKey("/N", look("/Tx BMC\nEMC\n", w, h, true));
          annot.replaceKey("/AP", appearances);
          fieldArray.appendItem(annot);
          fx += w + kFieldGap;
        }
      } else {
        captionAt(0, 0, field.caption, rowWidth);
        auto group = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        group.replaceKey("/FT", QPDFObjectHandle::newName("/Btn"));
        group.replaceKey("/Ff", QPDFObjectHandle::newInteger(49152));  // radio, no toggling to off
        group.replaceKey("/T", unicode(field.title));
        group.replaceKey("/TU", unicode(field.caption));
        group.replaceKey("/V", QPDFObjectHandle::newName("/Off"));
        auto kids = QPDFObjectHandle::newArray();
        for (qsizetype s = 0; s < field.onStates.size(); ++s) {
          const OnState& state = field.onStates[s];
          const int row = int(s) + 1;
          captionAt(row, 12, state.label, rowWidth - boxWidth - 18);
          const auto [bx, by] = buttonBox(row);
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
