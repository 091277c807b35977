/*
 * Builds the year's detail dialog from a control table, fills it from the monthly withholding, and
 * later prints what its boxes hold. The dialog is the only link between the two halves: the
 * gathering writes texts into it and the return reads them back, so the user's corrections reach
 * the form. Boxes are found by object name, which ties the table, the filling and the reading to
 * the same names.
 */
#include "states/il/ilw3.h"

#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "payroll/totals.h"
#include "quickbooks/company.h"
#include "shell/selection.h"
#include "states/common/formshow.h"
#include "states/il/il941pdf.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::il {
namespace {

using base::Kind;
using dispatch::FormFields;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr int kCaption = 240, kCaptionW = 2535, kBox = 2895, kBoxW = 1695, kBoxH = 285;
// Top of row n: row 0 is at 240 and row 1 at 615.
constexpr int row(int n) { return 240 + 375 * n; }
// Derived from left to right: the button starts at 2895 + 1695 + 360 = 4950, and the form is 4950
// + 1095 + 240 = 6285 wide. Widening the boxes moves both.
constexpr int kOk = kBox + kBoxW + 360, kFormW = kOk + 1095 + 240;

// Expands to two table entries, a caption and its box. The outer braces are complete but the comma
// between rows is left to the table. The caption sits 30 lower than its box.
#define ILW3_ROW(n, label, caption, text)                                                 \
  {label, Kind::Label, caption, kCaption, row(n) + 30, kCaptionW, 255, nullptr, kBold}, { \
    text, Kind::TextBox, "", kBox, row(n), kBoxW, kBoxH                                   \
  }

// The title is laid out apart from the macro rows: its label stands in row 7 and its box fills row
// 8 from the caption column to the right edge of the boxes, 4350 wide.
const base::Control kControls[] = {
    ILW3_ROW(0, "Label1", "Number of W-2's", "Text1"),
    ILW3_ROW(1, "Label2", "Total Tax Withheld", "Text2"),
    ILW3_ROW(2, "Label3", "1st quarterTotal withheld", "Text3"),
    ILW3_ROW(3, "Label4", "2nd quarterTotal withheld", "Text4"),
    ILW3_ROW(4, "Label5", "3rd quarterTotal withheld", "Text5"),
    ILW3_ROW(5, "Label6", "4th quarterTotal withheld", "Text6"),
    ILW3_ROW(6, "Label7", "Total", "Text7"),
    {"Label8", Kind::Label, "Title", kBox, row(7) + 30, kBoxW, 255, nullptr, kBold},
    {"Text8", Kind::TextBox, "", kCaption, row(8), kBox + kBoxW - kCaption, kBoxH},
    {"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold},
};

#undef ILW3_ROW

QString amount(Currency value) { return base::formatPattern(value, QStringLiteral("###,###,###.00")); }

// In quarter order, since position q here is paired with quarters[q] both when filling and when
// reading.
const char* const kQuarterBoxes[] = {"Text3", "Text4", "Text5", "Text6"};

}  // namespace

// Position 0 is January, so q = 1 adds positions 3 to 5, April to June. The year is the sum of the
// unformatted quarters, which keeps the total equal to its parts.
IlW3Figures ilW3Figures(int w2Count, const std::array<Currency, 12>& withheldByMonth) {
  IlW3Figures f;
  f.w2s = QString::number(w2Count);
  Currency year;
  for (std::size_t q = 0; q < 4; ++q) {
    Currency quarter;
    for (std::size_t m = 3 * q; m < 3 * q + 3; ++m) quarter += withheldByMonth[m];
    f.quarters[q] = amount(quarter);
    year += quarter;
  }
  f.total = amount(year);
  return f;
}

frmILW3::frmILW3() {
  // Must come first, as the lookups below find only controls that already exist.
  base::buildForm(this, {"frmILW3", "IL-W-3 Details", kFormW, row(9) + 120}, kControls);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    // Figures are aligned right; the title box is text and keeps its default alignment.
    if (e->objectName() != u"Text8") e->setAlignment(Qt::AlignRight);
  }
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// An unknown name gives null, and the callers here use the result unchecked, so a name changed in
// the table must be changed at each call too.
QLineEdit* frmILW3::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
// Hiding instead of destroying keeps the texts for the return to read.
void frmILW3::Command1_Click() { hide(); }

void CalcILW3Details() {
  std::array<Currency, 12> months{};
  // The grid counts months from 1 and the array from 0, hence the shift by one.
  for (int m = 1; m <= 12; ++m) months[std::size_t(m - 1)] = payroll::LiabilityGrid(m, 1);
  const IlW3Figures f = ilW3Figures(payroll::W2Count, months);
  // "Text8" is not written below, which is why a typed title outlasts a new gathering.
  frmILW3& d = base::Form<frmILW3>::get();
  d.box("Text1")->setText(f.w2s);
  d.box("Text2")->setText(f.total);
  for (std::size_t q = 0; q < 4; ++q) d.box(kQuarterBoxes[q])->setText(f.quarters[q]);
  d.box("Text7")->setText(f.total);
}

FormFields ilW3Fields(const IlW3Return& r) {
  FormFields f;
  f.text(QStringLiteral("Year"), QString::number(r.year));
  einParts(f, r.einDigits);
  f.text(QStringLiteral("Name"), r.company.name);
  f.text(QStringLiteral("Address"), dispatch::streetLines(r.company));
  // The city line, also for a company with a second street line.
  f.text(QStringLiteral("CityStateZip"), r.company.cityLine);
  f.phone(QStringLiteral("AreaCode"), QStringLiteral("Phone1"), QStringLiteral("Phone2"), r.phone);
  f.text(QStringLiteral("Amt1"), r.w2s);
  f.text(QStringLiteral("Amt2"), r.total);
  const char* const titles[] = {"Amt3a", "Amt3b", "Amt3c", "Amt3d"};
  // The fields "Amt3a" to "Amt3d" take the quarters in order, so the first quarter prints in
  // "Amt3a".
  for (std::size_t q = 0; q < 4; ++q) f.text(dispatch::latin(titles[q]), r.quarters[q]);
  f.text(QStringLiteral("Amt4"), r.total);
  f.text(QStringLiteral("Title"), r.title);
  return f;
}

base::BuildResult CreateILW3ViaAcrobat() {
  return common::fillAndShow(QStringLiteral("FilledInILW3.pdf"), QStringLiteral("BlankILW3.pdf"), [] {
    IlW3Return r;
    r.year = shell::SelectedYear;
    r.company = dispatch::companyBlock();
    // The message is said by the check.
    if (!dispatch::employerIdAccepted(r.company.ein)) return common::FormRead::refused(QString());
    r.einDigits = dispatch::einDigits(r.company.ein);
    r.phone = quickbooks::CompanyPhone;
    // Figures come from the boxes, not from the payroll totals, and no text is checked to be an
    // amount.
    const frmILW3& d = base::Form<frmILW3>::get();
    r.w2s = d.box("Text1")->text();
    // The total is taken from "Text2" alone, so a correction typed only into "Text7" is not
    // printed.
    r.total = d.box("Text2")->text();
    for (std::size_t q = 0; q < 4; ++q) r.quarters[q] = d.box(kQuarterBoxes[q])->text();
    r.title = d.box("Text8")->text().trimmed();
    return common::FormRead::of(ilW3Fields(r));
  });
}

}  // namespace states::il
