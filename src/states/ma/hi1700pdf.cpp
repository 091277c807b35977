/*
 * Fills the blank 1700-HI form from the details dialog and the selected period.
 * currentHi1700Return copies the boxes and the shell's selection into a plain Hi1700Return,
 * fields1700Hi turns that into named form fields without touching the dialog, and
 * Create1700HIViaAcrobat runs both and writes the result. Edits made in the dialog therefore reach
 * the form, since nothing is calculated again here.
 */
#include "states/ma/hi1700pdf.h"

#include "base/format.h"
#include "base/forms.h"
#include "shell/selection.h"
#include "states/common/formshow.h"
#include "states/common/pageforms.h"
#include "states/ma/det1pdf.h"
#include "states/ma/frm1700hi.h"

#include <QtWidgets/QLineEdit>

namespace states::ma {

namespace {

QString wholeDollarText(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###,###,###,###"));
}

// The number the average box starts with; an empty box reads 0.
int leadingCount(const QString& text) {
  // Reading stops at the first character that is no digit: "12 avg" gives 12, while "-3" or plain
  // words give 0.
  const QString t = text.trimmed();
  int end = 0;
  while (end < t.size() && t[end].isDigit()) ++end;
  return t.left(end).toInt();
}

}  // namespace

Hi1700Return currentHi1700Return() {
  const frm1700HI& d = base::Form<frm1700HI>::get();
  Hi1700Return r;
  r.employer = shell::employerBlock();
  r.year = shell::SelectedYear;
  r.quarter = shell::QuarterNumber;
  r.quarterEnded = shell::periodBoxes().to;  // the quarter's end, as "Quarter Ended" shows it
  r.dueDate = shell::QuarterDelinquentDate;
  // The order of these boxes has to match the field names in fields1700Hi, which pairs them by
  // index.
  const char* const counts[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
  for (int i = 0; i < 5; ++i) r.counts[i] = d.box(counts[i])->text();
  r.grossWages = d.amount("Text6");
  r.excessWages = d.amount("Text7");
  r.subjectWages = d.amount("Text8");
  r.due = d.amount("Text9");
  r.rate = d.box("Text10")->text();
  r.answeredYes = d.answeredYes();
  r.today = QDate::currentDate();
  return r;
}

dispatch::FormFields fields1700Hi(const Hi1700Return& r) {
  dispatch::FormFields f;
  const shell::EmployerBlock& e = r.employer;
  f.text(QStringLiteral("NameAddress"), employerLines(e));
  f.text(QStringLiteral("Det#"), e.stateId.trimmed());
  f.text(QStringLiteral("FEDID"), e.federalId.trimmed());
  f.text(QStringLiteral("QtrEnding"), r.quarterEnded);
  // The last two digits of the year, then the quarter: 2005 and "3" give "053".
  f.text(QStringLiteral("QTR"), QString::number(r.year).right(2) + r.quarter);
  f.text(QStringLiteral("DueDate"), r.dueDate);
  const char* const counts[] = {"M1", "M2", "M3", "Tot", "Avg"};
  for (int i = 0; i < 5; ++i) f.text(QString::fromLatin1(counts[i]), r.counts[i]);
  f.text(QStringLiteral("GrossWages"), wholeDollarText(r.grossWages));
  f.text(QStringLiteral("ExcessWages"), wholeDollarText(r.excessWages));
  f.text(QStringLiteral("Subject"), wholeDollarText(r.subjectWages));
  f.text(QStringLiteral("Due"), wholeDollarText(r.due));
  f.text(QStringLiteral("Rate"), r.rate.trimmed());
  f.text(QStringLiteral("Date"), base::formatDate(r.today, QStringLiteral("mm-dd-yyyy")));
  // An unanswered question reads "No", as the paper form is filed.
  if (leadingCount(r.counts[4]) < 6)
    f.mark(r.answeredYes ? QStringLiteral("Check1") : QStringLiteral("Check2"));
  return f;
}

base::BuildResult Create1700HIViaAcrobat() {
  const QString result = QStringLiteral("FilledIn1700HI.pdf");
  dispatch::FormBuild build(result, {}, dispatch::BuildFailure::Raised);
  return common::recordBuild(build, [&] {
    // The dialog is read before the blank form is loaded, so an amount box that is refused stops
    // the run first. The chain then ends at the first step that fails, and a form that did not
    // load or fill is not saved.
    const dispatch::FormFields fields = fields1700Hi(currentHi1700Return());
    return build.load(QStringLiteral("Blank1700HI.pdf")) && build.fill(fields) && build.save();
  });
}

}  // namespace states::ma
