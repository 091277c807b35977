/*
 * Fills the Alaska quarterly contribution report as a PDF from what the main window, the detail
 * dialog and two shared recordsets hold at that moment. Create1004ViaAcrobat() drives it: it
 * deletes the old result, takes one snapshot through currentAk1004Return(), checks the social
 * security numbers, then hands field values to the shared page builder. The functions between
 * snapshot and builder work only from their arguments, so screen and database state matter only
 * while the snapshot is taken.
 */
#include "states/ak/ak1004pdf.h"

#include "base/address.h"
#include "base/format.h"
#include "base/forms.h"
#include "base/text.h"
#include "dispatch/buildstep.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/ak/frm1004.h"
#include "states/common/pageforms.h"

#include <QtCore/QFile>
#include <QtWidgets/QLineEdit>

namespace states::ak {

using dispatch::FormFields;

namespace {

QString fieldText(const platform::workdb::Field& f) { return f.isNull() ? QString() : f.toString(); }

// Null and empty text both become nothing. The text is not trimmed, so a code of one space still
// counts as a value.
std::optional<QString> code(const platform::workdb::Field& f) {
  const QString text = fieldText(f);
  if (text.isEmpty()) return std::nullopt;
  return text;
}

struct QuarterDates {
  const char* due;
  const char* ended;
};
// Anything but "1", "2" or "3" gets the fourth quarter's dates. Both strings end in a dash because
// the callers append the year.
QuarterDates datesOf(const QString& quarter) {
  if (quarter == u"1") return {"04-01-", "03-31-"};
  if (quarter == u"2") return {"07-01-", "06-30-"};
  if (quarter == u"3") return {"10-01-", "09-30-"};
  return {"01-01-", "12-31-"};
}

}  // namespace

const common::SlotForm& ak1004Form() {
  // By the header's rule the first line fills F11 to F15 and the eleventh F61 to F65, between the
  // first page's F2 to F10 and the F66 and F67 of every page.
  static const common::SlotForm form{kAk1004Template, QStringLiteral("FilledIn1004.pdf"), 11, 10,
                                     QStringLiteral("F")};
  return form;
}

QString dueDate(int year, const QString& quarter) {
  // This must pick the same quarters as the fallback in datesOf(), or day and year disagree. For
  // 2025, quarter "1" gives 04-01-2025 and quarter "4" gives 01-01-2026.
  const bool fourth = quarter != u"1" && quarter != u"2" && quarter != u"3";
  return QString::fromLatin1(datesOf(quarter).due) + QString::number(fourth ? year + 1 : year);
}

// The year never moves on here: quarter "4" of 2025 ends 12-31-2025, though it is due in 2026.
QString quarterEnded(int year, const QString& quarter) {
  return QString::fromLatin1(datesOf(quarter).ended) + QString::number(year);
}

Ak1004Return currentAk1004Return() {
  Ak1004Return r;
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  const shell::EmployerBlock employer = shell::employerBlock();
  r.federalId = base::trim(employer.federalId);
  r.stateId = base::trim(employer.stateId);
  r.name = base::trim(employer.name);
  // The form's two address lines: the street (a second street line joined to it) and the city line.
  const dispatch::CompanyBlock company = dispatch::companyBlock();
  r.line2 = dispatch::streetLines(company);
  r.line3 = company.cityLine;

  const frm1004& f = base::Form<frm1004>::get();
  // Boxes are looked up by name at run time, so renaming one in the dialog is not caught by the
  // compiler.
  const auto text = [&f](const char* name) { return base::trim(f.box(name)->text()); };
  r.month1 = text("Text21");
  r.month2 = text("Text22");
  r.month3 = text("Text23");
  r.totalWages = text("Text1");
  r.excessWages = text("Text2");
  r.taxableWages = text("Text3");
  r.rate = text("Text24");
  r.employer = text("Text4");
  r.employee = text("Text5");
  r.total = text("Text6");
  r.priorBalance = text("Text7");
  r.remitted = text("Text8");
  r.title = text("Text13");
  r.phone = text("Text14");

  platform::workdb::Recordset& codes = shell::AlaskaInfoRs;
  // Chosen before the loop because each seek below looks its key up in the current index.
  codes.setIndex(QStringLiteral("EmpName"));
  for (const common::QuarterWageRow& row :
       common::readWageRows(shell::HoursWagesRs, QStringLiteral("EmpLastName"))) {
    Ak1004Employee e;
    e.wages = row;
    // Found by this employee's own name: an employee without a row of codes prints none.
    if (!row.key.isEmpty()) {
      codes.seek(row.key);
      if (!codes.noMatch()) {
        // The codes are taken by column position, so a change in the order of the recordset's
        // columns would change what is printed.
        e.occupation = code(codes[1]);
        e.geographic = code(codes[2]);
      }
    }
    // Added whether or not codes were found, so every wage row gets a line.
    r.employees.push_back(std::move(e));
  }
  return r;
}

FormFields ak1004Header(const Ak1004Return& r, int pageCount) {
  FormFields f;
  f.text(QStringLiteral("EIN"), r.federalId);
  f.text(QStringLiteral("DueDate"), dueDate(r.year, r.quarter));
  f.text(QStringLiteral("QE"), quarterEnded(r.year, r.quarter));
  f.text(QStringLiteral("acctid"), r.stateId);
  f.text(QStringLiteral("N1"), r.name);
  f.text(QStringLiteral("N2"), r.line2);
  f.text(QStringLiteral("N3"), r.line3);
  f.text(QStringLiteral("F66"), QString::number(pageCount));
  f.text(QStringLiteral("F67"), r.totalWages);
  return f;
}

FormFields ak1004FirstPage(const Ak1004Return& r) {
  FormFields f;
  f.text(QStringLiteral("M1"), r.month1);
  f.text(QStringLiteral("M2"), r.month2);
  f.text(QStringLiteral("M3"), r.month3);
  f.text(QStringLiteral("F2"), r.totalWages);
  f.text(QStringLiteral("F3"), r.excessWages);
  f.text(QStringLiteral("F5"), r.taxableWages);
  f.text(QStringLiteral("Rate"), r.rate);
  f.text(QStringLiteral("F6"), r.employer);
  f.text(QStringLiteral("F7"), r.employee);
  f.text(QStringLiteral("F8"), r.total);
  f.text(QStringLiteral("F9"), r.priorBalance);
  f.text(QStringLiteral("F10"), r.remitted);
  f.text(QStringLiteral("Title"), r.title);
  f.phone(QStringLiteral("Area"), QStringLiteral("Phone"), r.phone);
  return f;
}

common::SlotValues ak1004Line(const Ak1004Employee& e) {
  const common::QuarterWageRow& w = e.wages;
  // The order is the order of the line's five fields; on the first line the wages, third here,
  // land in F13.
  return {
      common::printedSsn(w.ssn),
      dispatch::PersonName{w.firstName, w.middle, w.lastName, dispatch::PersonName::Order::LastFirstMiddle},
      base::formatPattern(w.totalWages, QStringLiteral("###,###,###,##0.00")), e.occupation, e.geographic};
}

base::BuildResult Create1004ViaAcrobat() {
  return dispatch::guardedSteps([&] {
    const common::BuildCursor cursor;
    const common::SlotForm& form = ak1004Form();
    // The result goes before anything is read, so an older return is never taken for this one.
    QFile::remove(dispatch::workFile(form.resultName));
    const Ak1004Return r = currentAk1004Return();
    QList<common::SsnHolder> listed;
    for (const Ak1004Employee& e : r.employees) listed.append(common::ssnHolderOf(e.wages));
    // Checked for the whole list before a page is built, and after the old result is gone, so a
    // refusal leaves no file.
    common::refuseUnfileableNumbers(shell::WorkDb, listed, common::kPrintedLastName);
    QList<common::SlotValues> lines;
    for (const Ak1004Employee& e : r.employees) lines.append(ak1004Line(e));
    // The page count comes from the same list that fills the lines: 11 employees give 1 page, 12
    // give 2.
    common::buildSlotPages(form, ak1004Header(r, common::pageCount(form.pages(), lines.size())), lines,
                           ak1004FirstPage(r));
  });
}

}  // namespace states::ak
