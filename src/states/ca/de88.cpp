/*
 * Works out a payroll tax deposit and later prints it on a coupon, with the main window's frame
 * between the two halves. CalcDE88 gathers the totals and options, de88Figures computes from them
 * and the texts go to the frame, where the user may change them. View Form then reads the frame
 * back through currentDe88Coupon, and de88Fields spreads the values over single-character boxes or
 * returns a refusal. The coupon therefore follows what the frame holds, not the totals.
 * registerDe88Reports ties both halves to the report.
 */
#include "states/ca/de88.h"

#include "base/format.h"
#include "base/msgport.h"
#include "base/rate.h"
#include "base/wait.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "shell/catalogue.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "states/common/formshow.h"

#include <array>

namespace states::ca {

namespace {

// The frame's amounts: rounded to cents, no thousands separator, zero as ".00".
const QString kFramePattern = QStringLiteral("############.00");

// The coupon's rows of digit boxes, in the order UI, ETT, SDI, PIT, Penalty, Interest, Total Paid,
// and the box the cents end in.
struct DigitRow {
  const char* prefix;
  const char* caption;
  // Boxes count from 0, so a last box of 9 means ten boxes: eight for dollars and two for cents.
  // The total has one more.
  int lastBox;
};
// The order must match De88Amount, because the same index picks the row here and the amount there.
// The captions also name the box in messages to the user.
constexpr std::array<DigitRow, 7> kDigitRows = {{{"ui", "UI", 9},
                                                 {"ett", "ETT", 9},
                                                 {"sdi", "SDI", 9},
                                                 {"cp", "PIT", 9},
                                                 {"p", "Penalty", 9},
                                                 {"i", "Interest", 9},
                                                 {"tp", "Total Paid", 10}}};

constexpr int kAccountDigits = 8;

}  // namespace

// The exemption is applied after the calculation and so overrides it. With wages of 7000.00 and a
// rate of 3.4 the calculated UI is 238.00, and the total uses this final figure, not the one
// passed in.
De88Frame de88Figures(const De88Totals& t) {
  Currency ui = t.ui;
  if (t.calcSui) ui = base::atRate(t.uiWages, base::Rate::percent(t.uiRate), base::RoundTo::Cent);
  if (t.suiExempt) ui = Currency();
  De88Frame f;
  f.amounts = {ui, t.ett, t.sdi, t.pit, Currency(), Currency(), t.ett + ui + t.pit + t.sdi};
  // Cut by position, so the date needs two-digit months and days and a four-digit year:
  // "03/31/2010" gives "033110", and with quarter "1" the payment quarter is "101".
  f.payrollDate = t.toDate.mid(0, 2) + t.toDate.mid(3, 2) + t.toDate.mid(8, 2);
  f.paymentQuarter = t.toDate.mid(8, 2) + t.quarter;
  return f;
}

std::array<QString, 7> de88FrameTexts(const De88Amounts& amounts) {
  std::array<QString, 7> texts;
  for (std::size_t r = 0; r < amounts.size(); ++r) texts[r] = base::formatPattern(amounts[r], kFramePattern);
  // The frame pattern would show a zero as ".00"; these two boxes are for the user to fill and get
  // a leading zero instead.
  for (const De88Amount entered : {kDe88Penalty, kDe88Interest}) {
    if (amounts[entered] == Currency()) texts[entered] = QStringLiteral("0.00");
  }
  return texts;
}

// The import has to supply fresh totals before each run, because the UI total is both read and
// overwritten here.
void CalcDE88() {
  using namespace payroll;
  De88Totals t;
  t.ui = De88UiAmount;
  t.ett = De88EttAmount;
  t.sdi = De88SdiWithheld;
  t.pit = De88PitWithheld;
  t.uiWages = De88UiWages;
  t.uiRate = CaUiRate;
  t.calcSui = shell::CalcSuiOption == u"Y";
  t.suiExempt = shell::SuiExemptOption == u"Y";
  t.quarter = shell::QuarterNumber;
  t.toDate = shell::periodBoxes().to;
  const De88Frame f = de88Figures(t);
  // Stores the figure after calculation and exemption, so the shared total agrees with the frame.
  De88UiAmount = f.amounts[kDe88Ui];
  shell::showDe88Figures(de88FrameTexts(f.amounts), f.payrollDate, f.paymentQuarter);
  // The figures stay in view a moment before the gathering goes on to its closing message.
  base::pause(2000);
}

// A box and its caption are paired by index, so the boxes must come in the order of De88Amount.
De88Amounts readDe88Amounts(const std::array<QString, 7>& boxes) {
  const dispatch::FrameReader frame(QStringLiteral("DE-88 Details"));
  De88Amounts amounts;
  for (std::size_t r = 0; r < kDigitRows.size(); ++r)
    amounts[r] = frame.amount(QString::fromLatin1(kDigitRows[r].caption), boxes[r]);
  return amounts;
}

De88Coupon currentDe88Coupon() {
  const shell::De88Boxes frame = shell::de88Boxes();
  De88Coupon c;
  c.payrollDate = frame.payrollDate.trimmed();
  // These strings are the titles of the coupon's check boxes; de88Fields marks the one chosen
  // here.
  switch (frame.payment) {
    case shell::De88Payment::NextBankingDay:
      c.paymentType = QStringLiteral("nbd");
      break;
    case shell::De88Payment::Semiweekly:
      c.paymentType = QStringLiteral("sw");
      break;
    case shell::De88Payment::Monthly:
      c.paymentType = QStringLiteral("m");
      break;
    case shell::De88Payment::Quarterly:
      c.paymentType = QStringLiteral("q");
      break;
  }
  c.amounts = readDe88Amounts(frame.amounts);
  const shell::EmployerBlock employer = shell::employerBlock();
  c.employerName = employer.name;
  c.account = employer.stateId;
  c.paymentQuarter = frame.paymentQuarter.trimmed();
  c.preparerPhone = frame.preparerPhone;
  return c;
}

// Amounts are tested before the account number, so with both wrong the amount is the one reported.
// On a refusal the fields collected so far are dropped.
std::variant<dispatch::FormFields, CouponRefusal> de88Fields(const De88Coupon& c) {
  dispatch::FormFields f;
  const auto numbered = [](const QString& prefix, int n) -> QString { return prefix + QString::number(n); };
  // One character for each box; a date shorter than six characters leaves empty strings in the
  // remaining boxes.
  for (int i = 0; i < 6; ++i) f.text(QStringLiteral("s-") + QString::number(i + 1), c.payrollDate.mid(i, 1));
  f.mark(c.paymentType);

  for (std::size_t r = 0; r < kDigitRows.size(); ++r) {
    const DigitRow& row = kDigitRows[r];
    const Currency amount = c.amounts[r];
    const QString shown = base::formatPattern(amount, QStringLiteral("########.00"));
    // Drops the decimal point: "1234.56" becomes "123456". With a last box of 9 the first digit
    // then goes to box 4, so the cents end in box 9 and boxes 0 to 3 are not written. A zero,
    // shown as ".00", fills just the two cents boxes.
    const QString digits = shown.left(shown.size() - 3) + shown.right(2);
    // Negative when the digits outnumber the boxes: 123456789.00 has eleven digits, which gives -1
    // in the UI row but 0 in the longer total row, where it fits.
    const int first = row.lastBox + 1 - static_cast<int>(digits.size());
    // Cutting the leading digits would print a smaller deposit than the one made.
    if (first < 0) {
      return CouponRefusal{
          QStringLiteral("The %1 amount %2 does not fit the DE-88 coupon, which holds at most "
                         "%3 dollar digits.")
              .arg(QString::fromLatin1(row.caption),
                   base::formatPattern(amount, QStringLiteral("###,###,###,###.00")))
              .arg(row.lastBox - 1),
          QStringLiteral("Invalid Amount")};
    }
    for (int i = 0; i < digits.size(); ++i) {
      f.text(numbered(QString::fromLatin1(row.prefix), first + i), digits.mid(i, 1));
    }
  }

  f.text(QStringLiteral("Employername"), c.employerName.trimmed().toUpper());
  // Punctuation is taken out, so "123-4567-8" fills the boxes with 12345678; an empty result means
  // there were not eight digits.
  const QString account = dispatch::numberDigits(c.account, kAccountDigits);
  if (account.isEmpty()) {
    return CouponRefusal{
        QStringLiteral("The State Employer Account Number must have eight digits, such as 123-4567-8."),
        QStringLiteral("Invalid Account Number")};
  }
  for (int i = 0; i < kAccountDigits; ++i)
    f.text(QStringLiteral("a-") + QString::number(i + 1), account.mid(i, 1));
  // Year digits first, then the quarter: "101" puts 1, 0 and 1 into pq1 to pq3.
  for (int i = 0; i < 3; ++i)
    f.text(QStringLiteral("pq") + QString::number(i + 1), c.paymentQuarter.mid(i, 1));
  f.phone(QStringLiteral("tn1"), QStringLiteral("tn2"), c.preparerPhone);
  return f;
}

base::BuildResult CreateDE88ViaAcrobat() {
  // The coupon goes whatever stops the run, so an older one is never taken for this one.
  return common::fillAndShow(QStringLiteral("FilledInDE88.pdf"), QStringLiteral("BlankDE88All.pdf"), [] {
    De88Coupon coupon;
    // Reading the frame raises on a box that holds no amount; catching it here turns the error
    // into a refusal with its own title.
    try {
      coupon = currentDe88Coupon();
    } catch (const platform::RunError& e) {
      return common::FormRead::refused(e.description(), QStringLiteral("Invalid Amount"),
                                       base::Icon::Exclamation);
    }
    auto fields = de88Fields(coupon);
    if (const auto* refusal = std::get_if<CouponRefusal>(&fields))
      return common::FormRead::refused(refusal->message, refusal->title, base::Icon::Exclamation);
    // Reached only when the variant holds the fields, so std::get cannot throw, and they can be
    // moved out because the variant is not used again.
    return common::FormRead::of(std::move(std::get<dispatch::FormFields>(fields)));
  });
}

// The calculation returns nothing and is registered as a hook; the coupon returns a BuildResult
// and is registered as a build.
void registerDe88Reports() {
  shell::registerReportHook(shell::ReportCode::CaDe88, shell::ReportHook::ImportEnd, &CalcDE88);
  shell::registerReportBuild(shell::ReportCode::CaDe88, shell::ReportHook::FormOutput, &CreateDE88ViaAcrobat);
}

}  // namespace states::ca
