/*
 * Shows the single CompanyInfo row in thirteen text boxes, recalculates five of them from the
 * others and writes all thirteen back. The box texts are the working state: RecalcDE7 passes them
 * through recalcDE7, which touches no widget, and readValues turns them into amounts only when the
 * user updates or closes. One index ties together the column names, the controls "txtFields(n)"
 * and "lblLabels(n)" and the TotalsBox values, so all of them must keep the same order. The
 * recordset stays open from construction until the dialog is unloaded, and hasRecord() decides
 * whether anything may be written.
 */
#include "states/ca/catotals.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/rate.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "shell/catalogue.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/fieldformats.h"
#include "states/entryrows.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <initializer_list>

namespace states::ca {

namespace {

using base::Kind;

// The position of a name must match its TotalsBox value. Two swapped names would load and save
// amounts in each other's column without any error.
const char16_t* const kColumns[kTotalsBoxCount] = {
    u"TotalWages", u"UIRate",  u"UIWages",  u"UIAmount",    u"ETTRate",     u"ETTAmount",
    u"DIRate",     u"DIWages", u"DIAmount", u"PITWithheld", u"DE7Subtotal", u"DE7PreviousPayments",
    u"DE7Due"};

// Locked for every report, because the next recalculation would overwrite whatever was typed
// there.
constexpr int kComputed[] = {kUiAmount, kEttAmount, kDiAmount, kSubtotal, kDue};
// Locked for the DE 9, whose wage list gives them.
constexpr int kWageListBoxes[] = {kTotalWages, kUiWages, kDiWages, kPitWithheld};

constexpr int kLabelLeft = 120, kLabelWidth = 1815, kBoxLeft = 2040, kBoxWidth = 3375;
// Rows start at 100 and lie 340 apart, so row(2) is 780. The row after the last box places the
// buttons: row(13) is 4520, plus 60 gives 4580, and another box would push the buttons and the
// record line down by itself.
constexpr int row(int n) { return 100 + 340 * n; }
constexpr int kButtonsTop = row(kTotalsBoxCount) + 60;
constexpr int kDataTop = kButtonsTop + 420;

// findChild looks these names up at run time, so they must stay exactly in this form. The box
// labels need their closing colon, since readValues cuts one character off before naming the box
// in a message.
const base::Control kControls[] = {
    {"lblLabels(0)", Kind::Label, "TotalWages:", kLabelLeft, row(0) + 30, kLabelWidth, 255},
    {"txtFields(0)", Kind::TextBox, "", kBoxLeft, row(0), kBoxWidth, 285},
    {"lblLabels(1)", Kind::Label, "UIRate:", kLabelLeft, row(1) + 30, kLabelWidth, 255},
    {"txtFields(1)", Kind::TextBox, "", kBoxLeft, row(1), kBoxWidth, 285},
    {"lblLabels(2)", Kind::Label, "UIWages:", kLabelLeft, row(2) + 30, kLabelWidth, 255},
    {"txtFields(2)", Kind::TextBox, "", kBoxLeft, row(2), kBoxWidth, 285},
    {"lblLabels(3)", Kind::Label, "UIAmount:", kLabelLeft, row(3) + 30, kLabelWidth, 255},
    {"txtFields(3)", Kind::TextBox, "", kBoxLeft, row(3), kBoxWidth, 285},
    {"lblLabels(4)", Kind::Label, "ETTRate:", kLabelLeft, row(4) + 30, kLabelWidth, 255},
    {"txtFields(4)", Kind::TextBox, "", kBoxLeft, row(4), kBoxWidth, 285},
    {"lblLabels(5)", Kind::Label, "ETTAmount:", kLabelLeft, row(5) + 30, kLabelWidth, 255},
    {"txtFields(5)", Kind::TextBox, "", kBoxLeft, row(5), kBoxWidth, 285},
    {"lblLabels(6)", Kind::Label, "DIRate:", kLabelLeft, row(6) + 30, kLabelWidth, 255},
    {"txtFields(6)", Kind::TextBox, "", kBoxLeft, row(6), kBoxWidth, 285},
    {"lblLabels(7)", Kind::Label, "DIWages:", kLabelLeft, row(7) + 30, kLabelWidth, 255},
    {"txtFields(7)", Kind::TextBox, "", kBoxLeft, row(7), kBoxWidth, 285},
    {"lblLabels(8)", Kind::Label, "DIAmount:", kLabelLeft, row(8) + 30, kLabelWidth, 255},
    {"txtFields(8)", Kind::TextBox, "", kBoxLeft, row(8), kBoxWidth, 285},
    {"lblLabels(9)", Kind::Label, "PITWithheld:", kLabelLeft, row(9) + 30, kLabelWidth, 255},
    {"txtFields(9)", Kind::TextBox, "", kBoxLeft, row(9), kBoxWidth, 285},
    {"lblLabels(10)", Kind::Label, "Subtotal:", kLabelLeft, row(10) + 30, kLabelWidth, 255},
    {"txtFields(10)", Kind::TextBox, "", kBoxLeft, row(10), kBoxWidth, 285},
    {"lblLabels(11)", Kind::Label, "PreviousPayments:", kLabelLeft, row(11) + 30, kLabelWidth, 255},
    {"txtFields(11)", Kind::TextBox, "", kBoxLeft, row(11), kBoxWidth, 285},
    {"lblLabels(12)", Kind::Label, "Due:", kLabelLeft, row(12) + 30, kLabelWidth, 255},
    {"txtFields(12)", Kind::TextBox, "", kBoxLeft, row(12), kBoxWidth, 285},
    {"cmdUpdate", Kind::Button, "&Update", kLabelLeft, kButtonsTop, 975, 300},
    {"cmdClose", Kind::Button, "&Close", kLabelLeft + 1096, kButtonsTop, 975, 300},
    {"datPrimaryRS", Kind::Label, "", kLabelLeft, kDataTop, kBoxLeft + kBoxWidth - kLabelLeft, 345},
};

// The rate is in percent: 3.40 on 7,000.00 gives "238.00".
QString percentOf(Currency rate, Currency amount) {
  return base::formatPattern(base::atRate(amount, base::Rate::percent(rate), base::RoundTo::Cent),
                             QStringLiteral("###,###,###.00"));
}

frmDE7Details& dialog() { return base::Form<frmDE7Details>::get(); }

}  // namespace

QString totalsColumn(int box) { return QString::fromUtf16(kColumns[box]); }

QString totalsText(Currency amount) { return base::formatPattern(amount, QStringLiteral("###,###,###.00")); }

// The steps run in order of dependence, on a copy of the texts: Subtotal reads the three amounts
// just written and Due reads Subtotal. With UIRate 3.40 and ETTRate 0.10 on 7,000.00 (238.00 and
// 7.00), DIRate 1.20 on 10,000.00 (120.00), PITWithheld 300.00 and PreviousPayments 500.00,
// Subtotal becomes 665.00 and Due 165.00.
TotalsTexts recalcDE7(TotalsTexts t) {
  // A result is written only from amounts, and a result left as it was is not built on.
  std::array<bool, kTotalsBoxCount> usable{};
  for (int i = 0; i < kTotalsBoxCount; ++i)
    usable[static_cast<std::size_t>(i)] = common::boxAmount(t[static_cast<std::size_t>(i)]).has_value();
  // Dereferences without a check, so it may be called only for boxes marked usable. It also reads
  // results back from their formatted text, so boxAmount has to accept thousands commas and a bare
  // ".00".
  const auto at = [&](int box) { return *common::boxAmount(t[static_cast<std::size_t>(box)]); };
  const auto compute = [&](int box, std::initializer_list<int> from, auto value) {
    for (int f : from) {
      // A result is given up even when its old text is a valid amount. With "x" in UIRate,
      // UIAmount, Subtotal and Due keep their texts, while ETTAmount and DIAmount are still
      // computed.
      if (!usable[static_cast<std::size_t>(f)]) {
        usable[static_cast<std::size_t>(box)] = false;
        return;
      }
    }
    t[static_cast<std::size_t>(box)] = value();
    usable[static_cast<std::size_t>(box)] = true;
  };
  compute(kUiAmount, {kUiRate, kUiWages}, [&] { return percentOf(at(kUiRate), at(kUiWages)); });
  compute(kEttAmount, {kEttRate, kUiWages}, [&] { return percentOf(at(kEttRate), at(kUiWages)); });
  compute(kDiAmount, {kDiRate, kDiWages}, [&] { return percentOf(at(kDiRate), at(kDiWages)); });
  compute(kSubtotal, {kUiAmount, kEttAmount, kDiAmount, kPitWithheld},
          [&] { return totalsText(at(kUiAmount) + at(kEttAmount) + at(kDiAmount) + at(kPitWithheld)); });
  compute(kDue, {kSubtotal, kPreviousPayments},
          [&] { return totalsText(at(kSubtotal) - at(kPreviousPayments)); });
  return t;
}

// buildForm must come first, since the lines after it find the controls by name and use them
// unchecked. open() comes last, so a load error is told when the boxes have their rules and the
// buttons are connected.
frmDE7Details::frmDE7Details() {
  base::buildForm(this, {"frmDE7Details", "DE-7 Details", kBoxLeft + kBoxWidth + 165, kDataTop + 345},
                  kControls);
  // A fixed dialog frame without minimize, maximize or close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  for (int i = 0; i < kTotalsBoxCount; ++i) {
    base::EntryRule rule = rows::de7Details();
    // Any box recalculates the whole dialog, because a change in one input can reach Subtotal and
    // Due.
    rule.recompute = [this] { RecalcDE7(); };
    base::attachEntryRule(txtFields(i), std::move(rule));
  }
  for (int box : kComputed) txtFields(box)->setEnabled(false);
  // Looked at only during construction, so a dialog kept for another report would carry the wrong
  // locks. The rates and previous payments stay open to entry for the DE 9.
  if (shell::ChosenReport == shell::ReportCode::CaDe9) {
    for (int box : kWageListBoxes) txtFields(box)->setEnabled(false);
  }
  connect(findChild<QPushButton*>(QStringLiteral("cmdUpdate")), &QPushButton::clicked, this,
          [this] { cmdUpdate_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("cmdClose")), &QPushButton::clicked, this,
          [this] { cmdClose_Click(); });
  // move() takes the top left corner, hence the subtraction of half the dialog's size: a screen
  // centre of (960, 520) and a dialog centre of (200, 180) give (760, 340).
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  open();
}

// The recordset was opened from the database, so it is closed first.
frmDE7Details::~frmDE7Details() {
  rs_.close();
  db_.close();
}

// Null for an index outside 0 to 12; callers use the result unchecked.
QLineEdit* frmDE7Details::txtFields(int index) const {
  return findChild<QLineEdit*>(QStringLiteral("txtFields(%1)").arg(index));
}

QLabel* frmDE7Details::lblLabels(int index) const {
  return findChild<QLabel*>(QStringLiteral("lblLabels(%1)").arg(index));
}

TotalsTexts frmDE7Details::texts() const {
  TotalsTexts t;
  for (int i = 0; i < kTotalsBoxCount; ++i) t[static_cast<std::size_t>(i)] = txtFields(i)->text();
  return t;
}

void frmDE7Details::setTexts(const TotalsTexts& t) {
  for (int i = 0; i < kTotalsBoxCount; ++i) {
    QLineEdit* box = txtFields(i);
    // setText moves the cursor to the end and drops the selection, so a box whose text is already
    // right is left alone.
    if (box->text() != t[static_cast<std::size_t>(i)]) box->setText(t[static_cast<std::size_t>(i)]);
  }
}

void frmDE7Details::dataError(const QString& text) {
  base::msgBox(QStringLiteral("Data error event hit err:") + text);
}

void frmDE7Details::open() {
  auto* record = findChild<QLabel*>(QStringLiteral("datPrimaryRS"));
  try {
    db_ = platform::workdb::Workspace().openDatabase(shell::WorkDbPath(), platform::workdb::Access::Shared);
    rs_ = db_.openTable(QStringLiteral("CompanyInfo"));
    // The table stays open here, but eof() keeps hasRecord() false, so Update does nothing and
    // Close only hides the dialog.
    if (rs_.eof()) {
      record->setText(QStringLiteral("Record: 0"));
      dataError(QStringLiteral("No current record."));
      return;
    }
    for (int i = 0; i < kTotalsBoxCount; ++i) {
      const platform::workdb::Field field = rs_[totalsColumn(i)];
      // A null column shows as a blank box. A blank box counts as zero, so the next write stores 0
      // in that column.
      txtFields(i)->setText(field.isNull() ? QString() : base::currencyText(field.toCurrency()));
    }
    record->setText(QStringLiteral("Record: 1"));
  } catch (const platform::workdb::Error& error) {
    // With the recordset closed, hasRecord() is false, so a row that failed halfway through
    // loading cannot be written back from partly filled boxes.
    rs_.close();
    db_.close();
    dataError(error.message());
  }
}

void frmDE7Details::RecalcDE7() { setTexts(recalcDE7(texts())); }

std::optional<TotalsValues> frmDE7Details::readValues() {
  // The title is taken at each call because showDE7Details may change the caption after
  // construction, and refusals quote it.
  const dispatch::FrameReader frame(windowTitle());
  TotalsValues values;
  for (int i = 0; i < kTotalsBoxCount; ++i) {
    // The box as its label names it, without the colon.
    QString title = lblLabels(i)->text();
    title.chop(1);
    try {
      values[static_cast<std::size_t>(i)] = frame.amount(title, txtFields(i)->text());
    } catch (const platform::RunError& e) {
      base::msgBox(e.description());
      txtFields(i)->setFocus(Qt::OtherFocusReason);
      return std::nullopt;
    }
  }
  return values;
}

bool frmDE7Details::writeRow(const TotalsValues& values) {
  try {
    // The thirteen columns form one edit. If any of them or the update is refused, cancelUpdate()
    // drops the pending edit and the user can try again.
    rs_.edit();
    for (int i = 0; i < kTotalsBoxCount; ++i) rs_[totalsColumn(i)] = values[static_cast<std::size_t>(i)];
    rs_.update();
    return true;
  } catch (const platform::workdb::Error& error) {
    rs_.cancelUpdate();
    dataError(error.message());
    return false;
  }
}

// Writes the row only; the main window and the payroll totals are not touched until Close.
void frmDE7Details::cmdUpdate_Click() {
  if (!hasRecord()) return;
  // A refusal or a failed write has been told, and the dialog stays open with the entries either way.
  const std::optional<TotalsValues> values = readValues();
  if (!values || !writeRow(*values)) return;
}

void frmDE7Details::cmdClose_Click() {
  if (hasRecord()) {
    const std::optional<TotalsValues> values = readValues();
    // Returning before hide() keeps the dialog open, and nothing has been handed back yet at this
    // point.
    if (!values || !writeRow(*values)) return;
    const auto amount = [&](int box) { return (*values)[static_cast<std::size_t>(box)]; };
    shell::showUiRate(txtFields(kUiRate)->text());
    shell::showEttRate(txtFields(kEttRate)->text());
    shell::showPreviousPayments(txtFields(kPreviousPayments)->text());
    payroll::PeriodTotalWages = amount(kTotalWages);
    payroll::CaUiRate = amount(kUiRate);
    payroll::CaUiWages = amount(kUiWages);
    // The ETT wages have no box of their own and follow the UI wages, the same base recalcDE7 uses
    // for ETTAmount.
    payroll::CaEttWages = amount(kUiWages);
    payroll::CaEttRate = amount(kEttRate);
    payroll::CaDiRate = amount(kDiRate);
    payroll::CaDiWages = amount(kDiWages);
    payroll::CaPitWithheld = amount(kPitWithheld);
  }
  hide();
}

void showDE7Details(const QString& caption) {
  frmDE7Details& d = dialog();
  if (!caption.isEmpty()) d.setWindowTitle(caption);
  base::port().showModal(&d);
  // Unloading lets go of the shared connection before the program opens the file again.
  base::Form<frmDE7Details>::unload();
}

}  // namespace states::ca
