#include "states/fl/uct6pdf.h"

#include "base/buildresult.h"
#include "base/format.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"
#include "states/fl/uct6.h"

#include <QtCore/QFile>

namespace states::fl {

using base::Currency;
using dispatch::FormFields;

namespace {

// The titles of a run of boxes: box numbers first..first+count-1, each followed by `suffix`
// (a continuation page's ".<line>").
QStringList boxTitles(int first, int count, const QString& suffix = {}) {
  QStringList titles;
  for (int b = first; b < first + count; ++b) titles.append(QString::number(b) + suffix);
  return titles;
}

// The characters of `text` at the given positions (from 1); a position past its end gives nothing.
QString picks(const QString& text, std::initializer_list<int> positions) {
  QString out;
  for (const int p : positions) out += p <= text.size() ? text.at(p - 1) : QChar(u' ');
  return out;
}

// Each character of `text` into its box; a blank is left unwritten, so a box stays empty.
void boxes(FormFields& f, const QStringList& titles, const QString& text) {
  for (qsizetype i = 0; i < titles.size() && i < text.size(); ++i) {
    if (text.at(i) != u' ') f.text(titles[i], text.mid(i, 1));
  }
}

// `text` right-aligned in the boxes, its last character in the last box. A text with more characters
// than boxes is refused, naming the box: its leading digits would be lost and the amount misread.
void rightAligned(FormFields& f, const QStringList& titles, const QString& text, const QString& what) {
  if (text.size() > titles.size()) {
    throw platform::RunError(platform::errnum::kOverflow,
                             QStringLiteral("The UCT-6 box \"%1\" has %2 places; %3 does not fit in them.")
                                 .arg(what)
                                 .arg(titles.size())
                                 .arg(text));
  }
  f.characters(titles.mid(titles.size() - text.size()), text);
}

// An amount as its digits with the cents in the last two boxes: 12345.6 gives 1234560; zero 000.
void amountRun(FormFields& f, const QStringList& titles, Currency amount, const QString& what) {
  const QString digits = base::formatPattern(amount, QStringLiteral("########0.00")).trimmed();
  if (digits.size() - 1 > titles.size()) {
    throw platform::RunError(
        platform::errnum::kOverflow,
        QStringLiteral("The UCT-6 box \"%1\" has %2 places; the amount %3 does not fit in them.")
            .arg(what)
            .arg(titles.size())
            .arg(base::formatPattern(amount, QStringLiteral("###,###,###,###,##0.00")).trimmed()));
  }
  rightAligned(f, titles, QString(digits).remove(u'.'), what);
}

// A count as a whole number, right-aligned.
void countRun(FormFields& f, const QStringList& titles, int count, const char* what) {
  rightAligned(f, titles, QString::number(count), QString::fromLatin1(what));
}

// The nine digits of the federal employer ID however they were typed; as typed, without its third
// character (the hyphen of 12-3456789), when they are not nine.
QString federalIdBoxes(const QString& typed) {
  const QString digits = dispatch::einDigits(typed);
  return digits.isEmpty() ? picks(typed, {1, 2, 4, 5, 6, 7, 8, 9, 10}) : digits;
}

// The eight boxes of the State ID: its seven characters and its check digit (FormFields::boxedId).
QString stateIdBoxes(FormFields& f, const QString& typed) {
  return f.boxedId(QStringLiteral("9"), typed, 8).value_or(QString());
}
QString quarterEndedBoxes(const QString& box) { return picks(box, {1, 2, 4, 5, 7, 8, 9, 10}); }

// An employee's boxes from `first` on: the SSN's characters, the first eleven letters of the last
// name as the form spells it (the form's room; a longer one is told), the first and middle initials,
// the wages with the cents in the last two of eleven boxes.
void employeeRow(FormFields& f, const common::QuarterWageRow& e, int first, const QString& suffix = {}) {
  f.setWhose(common::listedName(e));
  // By its nine digits, whatever separators it was stored with (the build has refused any other).
  boxes(f, boxTitles(first, 9, suffix), common::ssnDigits(e));
  f.characters(boxTitles(first + 9, 11, suffix), e.lastName.trimmed());
  f.initial(boxTitles(first + 20, 1, suffix).first(), e.firstName);
  f.initial(boxTitles(first + 21, 1, suffix).first(), e.middle);
  amountRun(f, boxTitles(first + 22, 11, suffix), e.totalWages,
            QStringLiteral("Wages of %1 %2").arg(e.firstName.trimmed(), e.lastName.trimmed()));
}

}  // namespace

Uct6Return currentUct6Return() {
  Uct6Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.quarterEnded = shell::quarterEndedBox().trimmed();
  r.dueDate = shell::QuarterDueDate;
  r.delinquentDate = shell::QuarterDelinquentDate;
  const shell::EmployerBlock employer = shell::employerBlock();
  r.stateId = employer.stateId;
  r.federalId = employer.federalId;
  const dispatch::CompanyBlock company = dispatch::companyBlock();
  r.name = company.name;
  // The form's three lines: a second street line joins the first, so the city line always stays.
  r.nameAddress = QStringList{company.name, dispatch::streetLines(company), company.cityLine}.join(
      QStringLiteral("\r\n"));
  r.frame = common::currentUiFrame();
  r.preparerName = shell::PreparerName;
  r.preparerAddress = shell::PreparerStreet + u' ' + shell::PreparerCity + u' ' + shell::PreparerState;
  r.preparerZip = shell::PreparerZip;
  r.preparerEin = shell::PreparerEin;
  r.preparerPhone = shell::PreparerPhone;

  const QList<common::QuarterWageRow> rows =
      common::readWageRows(shell::HoursWagesRs, QStringLiteral("EmpLastName"));
  r.employees.assign(rows.cbegin(), rows.cend());
  return r;
}

FormFields uct6Fields(const Uct6Return& r) {
  const common::UiFrame& d = r.frame;
  FormFields f;
  const QString quarterEnded = quarterEndedBoxes(r.quarterEnded);
  const QString stateId = stateIdBoxes(f, r.stateId);
  const QString federalId = federalIdBoxes(r.federalId);
  boxes(f, boxTitles(1, 8), quarterEnded);
  boxes(f, boxTitles(182, 8), quarterEnded);
  f.text(QStringLiteral("179"), r.quarter);
  boxes(f, boxTitles(180, 2), QString::number(r.year).mid(2, 2));
  f.text(QStringLiteral("DueDate"), r.dueDate);
  f.text(QStringLiteral("PenaltyDate"), r.delinquentDate);
  f.text(QStringLiteral("TaxRate"), d.rate.trimmed());
  for (const int first : {9, 151, 190}) boxes(f, boxTitles(first, 8), stateId);
  for (const int first : {17, 159}) boxes(f, boxTitles(first, 9), federalId);
  f.text(QStringLiteral("NameAddress"), r.nameAddress);
  f.text(QStringLiteral("NameAddress2"), r.nameAddress);
  f.text(QStringLiteral("EmpName"), r.name);
  countRun(f, boxTitles(45, 6), d.paidInMonth[0], "1 Month");
  countRun(f, boxTitles(51, 6), d.paidInMonth[1], "2 Month");
  countRun(f, boxTitles(57, 6), d.paidInMonth[2], "3 Month");
  const auto line = [&f](int n, Currency amount, const char* what) {
    QStringList titles;
    for (int b = 1; b <= 11; ++b) titles.append(QStringLiteral("%1-%2").arg(n).arg(b));
    amountRun(f, titles, amount, QString::fromLatin1(what));
  };
  line(2, d.grossWages, "Gross Wages");
  line(3, d.excessWages, "Excess Wages");
  line(4, d.taxableWages, "Taxable Wages");
  line(5, d.taxDue, "Tax Due");
  if (d.penalty) line(6, *d.penalty, "Penalty");
  if (d.interest) line(7, *d.interest, "Interest");
  line(8, d.totalDue, "Total Due");
  f.text(QStringLiteral("Title"), d.title.trimmed());
  f.text(QStringLiteral("PName"), r.preparerName);
  f.text(QStringLiteral("PAddress"), r.preparerAddress);
  f.text(QStringLiteral("PZip"), r.preparerZip);
  f.text(QStringLiteral("PEIN"), r.preparerEin);
  f.phone(QStringLiteral("PArea"), QStringLiteral("PPhone"), r.preparerPhone);
  amountRun(f, boxTitles(140, 11), d.grossWages, QStringLiteral("Gross Wages"));
  amountRun(f, boxTitles(168, 11), d.totalDue, QStringLiteral("Total Due"));

  // Two blocks of rows, each closed by its wage total: rows 1 and 2, then rows 3 to 10.
  struct Block {
    int firstRow, rows, firstBox, totalBox;
  };
  for (const Block b : {Block{0, 2, 63, 129}, Block{2, 8, 198, 462}}) {
    Currency total;
    int row = b.firstRow;
    for (; row < b.firstRow + b.rows && row < int(r.employees.size()); ++row) {
      const common::QuarterWageRow& e = r.employees[std::size_t(row)];
      employeeRow(f, e, b.firstBox + 33 * (row - b.firstRow));
      total += e.totalWages;
    }
    f.setWhose({});
    // The first block's total is printed also without employees; the second only with its rows.
    if (b.firstRow == 0 || row > b.firstRow)
      amountRun(f, boxTitles(b.totalBox, 11), total, QStringLiteral("Total of the employees listed"));
  }
  return f;
}

FormFields uct6aFields(const Uct6Return& r, std::span<const common::QuarterWageRow> lines) {
  FormFields f;
  boxes(f, boxTitles(1, 8), quarterEndedBoxes(r.quarterEnded));
  f.text(QStringLiteral("Name"), r.name);
  boxes(f, boxTitles(9, 8), stateIdBoxes(f, r.stateId));
  Currency total;
  int line = 0;
  for (const common::QuarterWageRow& e : lines) {
    employeeRow(f, e, 17, u'.' + QString::number(++line));
    total += e.totalWages;
  }
  f.setWhose({});
  amountRun(f, boxTitles(39, 11, QStringLiteral(".23")), total, QStringLiteral("Page total"));
  return f;
}

bool writeUct6Pages(dispatch::FormBuild& build, const Uct6Return& r) {
  const std::span<const common::QuarterWageRow> all(r.employees);
  return common::writeNumberedPages(
      build, common::pageCount(kUct6Pages, qsizetype(all.size())),
      [&](int page) {
        if (page == 1) return common::NumberedPage{QStringLiteral("BlankUCT6.pdf"), uct6Fields(r)};
        return common::NumberedPage{QStringLiteral("BlankUCT6A.pdf"),
                                    uct6aFields(r, common::rowsOfPage(kUct6Pages, all, page))};
      },
      common::SinglePage::Merged);
}

base::BuildResult CreateUCT6ViaAcrobat() {
  return common::buildRecordReturn(QStringLiteral("FilledInUCT6.pdf"), [](dispatch::FormBuild& build) {
    const Uct6Return r = currentUct6Return();
    const common::UiFrame& d = r.frame;
    if (const std::optional<QString> refusal = totalDueRefusal(d.taxDue, d.penalty.value_or(Currency()),
                                                               d.interest.value_or(Currency()), d.totalDue))
      throw base::Refusal(*refusal);
    common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(r.employees),
                                    common::kPrintedFirstAndLastNames);
    return writeUct6Pages(build, r);
  });
}

}  // namespace states::fl
