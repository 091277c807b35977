/*
 * Fills the NYS-45 in two stages: currentNys45Return() copies the settings, the dialog's boxes and
 * the wage rows into one Nys45Return, and the field functions turn that value into field titles
 * and texts without reading the screen or database again. CreateNYS45ViaAcrobat() joins the stages
 * and picks the fields for each page. Up to five employees go on the return page; a longer list
 * moves entirely to attachment pages. The field titles and the number of lines per page are tied
 * to the two blank templates, so code and templates have to change together.
 */
#include "states/ny/nys45pdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/common/quarterwages.h"
#include "states/ny/frmnys45.h"
#include "states/ny/nys45tally.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace states::ny {

using dispatch::FormFields;

namespace {

// The UI employer registration number's boxes on the return, its check digit's box beside them.
constexpr int kRegistrationBoxes = 7;

dispatch::PersonName employeeName(const QString& last, const QString& first, const QString& middle) {
  return {first, middle, last, dispatch::PersonName::Order::LastCommaFirstMiddle};
}

// Gives the first month of the quarter in the spelling the period field gets. Whatever is not "1",
// "2" or "3" falls through to "Oct", an empty quarter included.
QString quarterMonth(const QString& quarter) {
  if (quarter == u"1") return QStringLiteral("Jan");
  if (quarter == u"2") return QStringLiteral("Apr");
  if (quarter == u"3") return QStringLiteral("July");
  return QStringLiteral("Oct");
}

// Padding keeps two digits for the early years of a century: 2005 % 100 is 5 and becomes "05".
QString shortYear(int year) { return QString::number(year % 100).rightJustified(2, u'0'); }

// The dollars part is optional in the split; when it is absent the dollars field gets an empty
// text while the cents are still written.
void money(FormFields& f, const QString& dollars, const QString& cents, Currency amount) {
  const dispatch::SplitAmount s = dollarsAndCents(amount);
  f.text(dollars, s.dollars.value_or(QString()));
  f.text(cents, s.cents);
}

// A line of the dialog: always written (a blank line as zero), or only when the box holds an amount
// (the user's entries and the one of each due/overpaid pair that applies).
void line(FormFields& f, int n, const std::optional<Currency>& amount, bool always) {
  // Only a missing amount is skipped. An amount of zero that is present is still written, as "0"
  // and "00", even when `always` is false.
  if (!always && !amount) return;
  money(f, QStringLiteral("line %1").arg(n), QStringLiteral("ling %1c").arg(n), amount.value_or(Currency()));
}

// Column totals for a group of employees, starting at zero. The return page, an attachment page
// and the grand total use the same add(), so they sum alike.
struct Sums {
  Currency ui, gross, tax;
  void add(const Nys45Employee& e) {
    ui += e.uiWages;
    gross += e.grossWages;
    tax += e.taxWithheld;
  }
};

}  // namespace

// The amount is formatted to two decimals first and split afterwards, so dollars and cents come
// from one rounded text. Stored wages can carry more than two decimals, for example 500.005 after
// a halving.
dispatch::SplitAmount dollarsAndCents(Currency amount) {
  return dispatch::splitAmount(base::formatPattern(amount, QStringLiteral("###########0.00")));
}

// The pattern has no obligatory digit before the point, so 0.525 formats as ".525": the point is
// at position 0, the whole part is empty and "0" takes its place. For 4.1 the text is "4.100",
// giving "4" and "100".
std::pair<QString, QString> rateFields(Currency ratePercent) {
  const QString text = base::formatPattern(ratePercent, QStringLiteral("#########.000"));
  const qsizetype point = text.indexOf(u'.');
  const QString whole = text.left(point);
  return {whole.isEmpty() ? QStringLiteral("0") : whole, text.mid(point + 1)};
}

QString attachmentLabel(int line) {
  if (line <= 7) return QString::number(line);
  if (line == 8) return QStringLiteral("8a");
  return QString::number(line - 1);
}

// Collects the input of one run before any field is filled, so the return page and the attachments
// work from the same figures. It has to run while HoursWagesRs can be read, and an error in a
// dialog amount or an employee number ends the run here.
Nys45Return currentNys45Return() {
  Nys45Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.annual = annualReturn(shell::QuarterNumber, shell::LastReturnOfYear);
  r.original = shell::originalReturnChosen();
  const shell::EmployerBlock employer = shell::employerBlock();
  r.stateId = employer.stateId.trimmed();
  r.federalId = employer.federalId.trimmed();
  r.employerName = employer.name.trimmed();
  const shell::SignerBoxes signer = shell::signerBoxes();
  r.windowTitle = signer.title.trimmed();
  r.windowPhone = signer.phone.trimmed();

  const frmNYS45& d = base::Form<frmNYS45>::get();
  // The return's lines come from the dialog's boxes, not from the tally's totals, so what the user
  // typed over a figure is what gets printed.
  r.lines = nys45Values(d.lines());
  r.seasonal = d.check("Check4")->isChecked();
  r.applyUiOverpayment = d.check("Check1")->isChecked();
  // With neither option chosen the text stays empty and nys45ReturnFields() leaves the 20a mark
  // out.
  if (d.option("Option1")->isChecked()) r.overpaymentDisposition = QStringLiteral("20a");
  if (d.option("Option2")->isChecked()) r.overpaymentDisposition = QStringLiteral("20b");
  r.signer = d.box("Text25")->text().trimmed();
  r.title = d.box("Text26")->text().trimmed();
  r.phone = d.box("MaskEdBox1")->text();

  r.preparer = {shell::PreparerName,      shell::PreparerAddressLine,
                shell::PreparerEin,       shell::PreparerPhone,
                shell::PreparerSsn,       shell::PayrollServiceName,
                shell::PayrollServiceEin, shell::PreparerSelfEmployed == u"Y"};
  r.today = QDate::currentDate();

  QList<common::QuarterWageRow> listed;
  for (const common::QuarterWageRow& row :
       common::readWageRows(shell::HoursWagesRs, QStringLiteral("EmpLastName"))) {
    // The test is for exactly zero, so a negative correction of -50.00 stays in the list. On an
    // annual return a row without UI wages stays too, because its gross wages and tax withheld are
    // still reported.
    if (!r.annual && row.totalWages.isZero()) continue;
    listed << row;
  }
  // Read for the return the agency receives: its employees must be fileable before any page is made.
  common::refuseUnfileableNumbers(shell::WorkDb, common::ssnHolders(listed), common::kPrintedLastName);
  // The conversion waits until the number check above has accepted the whole list. as_const keeps
  // the loop from detaching the Qt list, which would copy it.
  for (const common::QuarterWageRow& row : std::as_const(listed)) {
    r.employees.push_back({common::printedSsn(row.ssn), employeeName(row.lastName, row.firstName, row.middle),
                           row.totalWages, row.grossWages, row.taxWithheld});
  }
  return r;
}

// Fills the part of the return page that does not depend on the number of employees. The employee
// lines come from nys45ReturnLines() and are added by the caller.
FormFields nys45ReturnFields(const Nys45Return& r) {
  FormFields f;
  // The registration number's seven boxes, then its check digit's one.
  const std::optional<QString> registration =
      f.boxedId(QStringLiteral("ui emp reg number 1"), r.stateId, kRegistrationBoxes + 1);
  // The last character is the check digit, so "12345678" is written as "1234567" and "8". With no
  // result, or one of two characters or fewer, this step writes neither field.
  if (registration && registration->size() > 2) {
    f.text(QStringLiteral("ui emp reg number 1"), registration->left(registration->size() - 1));
    f.text(QStringLiteral("ui emp reg number 2"), registration->right(1));
  }
  f.text(QStringLiteral("period"), quarterMonth(r.quarter));
  if (r.seasonal) f.mark(QStringLiteral("if seasonal employer, check box"));
  if (r.applyUiOverpayment) f.mark(QStringLiteral("line 11"));
  // The field title is the same for both choices; the value, "20a" or "20b", tells which one is
  // marked.
  if (!r.overpaymentDisposition.isEmpty()) f.mark(QStringLiteral("20a"), r.overpaymentDisposition);
  f.text(QStringLiteral("signers name"), r.signer);
  f.text(QStringLiteral("title"), r.title);
  f.phone(QStringLiteral("telephone number 1"), QStringLiteral("telephone number 2"),
          QStringLiteral("telephone number 3"), r.phone);
  f.text(QStringLiteral("year"), shortYear(r.year));
  f.text(QStringLiteral("withholding id number 1"), r.federalId);
  f.text(QStringLiteral("employer legal name"), r.employerName);
  const Nys45Values& l = r.lines;
  // The array counts from zero, so index 0 is the first month of the quarter and belongs to box a.
  f.text(QStringLiteral("no of emp a"), QString::number(l.paidInMonth[0]));
  f.text(QStringLiteral("no of emp b"), QString::number(l.paidInMonth[1]));
  f.text(QStringLiteral("no of emp c"), QString::number(l.paidInMonth[2]));
  for (const auto& [n, amount] : {std::pair{1, l.totalWages}, {2, l.excessWages}, {3, l.taxableWages}})
    f.text(QStringLiteral("line %1").arg(n), base::formatPattern(amount, QStringLiteral("###########0")));
  const auto [ratePercent, rateThousandths] = rateFields(l.ratePercent);
  f.text(QStringLiteral("line 4 pct 1"), ratePercent);
  f.text(QStringLiteral("line 4 pct 2"), rateThousandths);
  line(f, 4, l.tax, true);
  line(f, 5, l.reemploymentFund, true);
  line(f, 6, l.uiUnderpaid, false);
  line(f, 7, l.uiTotal, true);
  line(f, 8, l.uiOverpaidBefore, false);
  line(f, 9, l.uiDue, false);
  line(f, 10, l.uiOverpaid, false);
  line(f, 12, l.stateWithheld, true);
  line(f, 13, l.cityWithheld, true);
  line(f, 14, l.yonkersWithheld, true);
  line(f, 15, l.totalWithheld, true);
  line(f, 16, l.creditFromPrevious, false);
  line(f, 17, l.payments, true);
  line(f, 18, l.totalPayments, true);
  line(f, 19, l.withholdingDue, false);
  line(f, 20, l.withholdingOverpaid, false);
  line(f, 21, l.totalDue, true);
  f.text(QStringLiteral("Title"), r.windowTitle);
  f.phone(QStringLiteral("Phn"), r.windowPhone, base::PhoneStyle::Dashed);
  f.text(QStringLiteral("SigDte"), base::formatDate(r.today, QStringLiteral("mm-dd-yyyy")));

  const Nys45Preparer& p = r.preparer;
  // The preparer's name decides for the whole block. If it is blank, the address, numbers, payroll
  // service and second date are left out as well, even when those settings are filled.
  if (!p.name.trimmed().isEmpty()) {
    f.text(QStringLiteral("preparers firm name"), p.name);
    f.text(QStringLiteral("preparers address"), p.addressLine);
    f.text(QStringLiteral("preparers ein"), p.ein);
    f.text(QStringLiteral("payroll service name"), p.serviceName);
    f.text(QStringLiteral("payroll services ein"), p.serviceEin);
    f.phone(QStringLiteral("area code"), QStringLiteral("telephone number"), p.phone);
    if (p.selfEmployed) f.mark(QStringLiteral("Mark and X if self-employed"));
    f.text(QStringLiteral("date2"), base::formatDate(r.today, QStringLiteral("mm/dd/yy")));
    if (!p.ssn.trimmed().isEmpty()) f.text(QStringLiteral("preparers ssn or ptin"), p.ssn.trimmed());
  }
  return f;
}

// Meant for a return whose employees fit on the return page; the loop stops after five, and the
// totals cover just the rows it visited.
FormFields nys45ReturnLines(const Nys45Return& r) {
  FormFields f;
  Sums sums;
  for (std::size_t i = 0; i < r.employees.size() && i < kNys45ReturnLines; ++i) {
    const Nys45Employee& e = r.employees[i];
    // Added before the name test, so a row without a last name still counts in the totals although
    // its line stays empty.
    sums.add(e);
    if (e.name.last.trimmed().isEmpty()) continue;
    const QString n = QString::number(i + 1);
    f.text(u"ssn" + n, e.ss);
    f.personName(u"name" + n, e.name);
    money(f, u'c' + n, u'c' + n + u'c', e.uiWages);
    // Outside an annual return, columns D and E stay empty on the lines, and the condition below
    // keeps their totals empty to match.
    if (!r.annual) continue;
    money(f, u'D' + n, u'd' + n + u'c', e.grossWages);
    money(f, u'E' + n, u'e' + n + u'c', e.taxWithheld);
  }
  money(f, QStringLiteral("totals"), QStringLiteral("c6c"), sums.ui);
  if (r.annual) {
    money(f, QStringLiteral("D6"), QStringLiteral("d6c"), sums.gross);
    money(f, QStringLiteral("E6"), QStringLiteral("e6c"), sums.tax);
  }
  return f;
}

// `employees` holds the rows of this page, while r.employees remains the full list needed for the
// grand total. The caller must pass no more than sixteen rows, since attachmentLabel() would
// otherwise run into the labels of the totals.
FormFields nys45AttachmentFields(const Nys45Return& r, int page, int pages,
                                 std::span<const Nys45Employee> employees) {
  FormFields f;
  f.text(QStringLiteral("months"), quarterMonth(r.quarter));
  f.text(QStringLiteral("tax year"), shortYear(r.year));
  f.text(QStringLiteral("check applicable box"),
         r.original ? QStringLiteral("Original") : QStringLiteral("Amended Return"));
  if (r.seasonal) f.mark(QStringLiteral("if seasonal employer"));
  f.text(QStringLiteral("employer legal name"), r.employerName);
  f.text(QStringLiteral("withholding ID number 1"), r.federalId);
  f.text(QStringLiteral("page no1"), QString::number(page));
  f.text(QStringLiteral("page no 2"), QString::number(pages));

  // Writes one line's amounts for employees and totals alike, the label completing each field
  // title. The annual test sits here so that a line and its total show the same columns.
  const auto amounts = [&f, &r](const QString& label, const Sums& s) {
    money(f, u"UI dollars " + label, u"UI cents " + label, s.ui);
    if (!r.annual) return;
    money(f, u"gross wages dollars " + label, u"gross wages cents " + label, s.gross);
    money(f, u"total tax dollars " + label, u"total tax cents " + label, s.tax);
  };
  Sums pageSums;
  int lineNumber = 0;
  for (const Nys45Employee& e : employees) {
    pageSums.add(e);
    // The label advances before the name test, so a row without a last name uses up its line and
    // later rows keep their places.
    const QString label = attachmentLabel(++lineNumber);
    if (e.name.last.trimmed().isEmpty()) continue;
    f.text(u"ssn " + label, e.ss);
    f.personName(u"name " + label, e.name);
    amounts(label, {e.uiWages, e.grossWages, e.taxWithheld});
  }
  // "16" is the label of the page total; the sixteenth employee line carries "15".
  amounts(QStringLiteral("16"), pageSums);
  if (page == 1) {
    Sums grand;
    for (const Nys45Employee& e : r.employees) grand.add(e);
    amounts(QStringLiteral("17"), grand);
  }
  return f;
}

base::BuildResult CreateNYS45ViaAcrobat() {
  return common::buildRecordReturn(QStringLiteral("FilledInNYS45.pdf"), [](dispatch::FormBuild& build) {
    // The span and the page callback below refer to this value's employees without copying them,
    // so it must stay alive and unchanged until the pages are written.
    const Nys45Return r = currentNys45Return();
    const std::span<const Nys45Employee> all(r.employees);
    const common::RowsPerPage layout = nys45Pages(qsizetype(all.size()));
    const int pages = common::pageCount(layout, qsizetype(all.size()));
    return common::writeNumberedPages(
        build, pages,
        [&](int n) {
          // Page 1 is the return itself, so attachments are numbered one lower: with 20 employees
          // there are three pages, and page 2 of 3 is printed as attachment 1 of 2.
          if (n > 1) {
            return common::NumberedPage{
                kNys45AttachmentTemplate,
                nys45AttachmentFields(r, n - 1, pages - 1, common::rowsOfPage(layout, all, n))};
          }
          FormFields returnPage = nys45ReturnFields(r);
          // With more than one page the return page carries neither employee lines nor their
          // totals; both are on the attachments.
          if (pages == 1) {
            returnPage.add(nys45ReturnLines(r));
          }
          return common::NumberedPage{kNys45Template, std::move(returnPage)};
        },
        common::SinglePage::Saved);
  });
}

}  // namespace states::ny
