#include "shell/windowvalues.h"

#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "shell/form1bwr.h"
#include "shell/programwindow.h"
#include "shell/selection.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <utility>

namespace shell {

namespace {

QString box(const char* name) { return mainWindowBoxText(QString::fromLatin1(name)); }
void setBox(const char* name, const QString& text) { setMainWindowBoxText(QString::fromLatin1(name), text); }

}  // namespace

QString EmployerBlock::cityLine() const {
  const QString third = address3.trimmed();
  return third.isEmpty() ? address2.trimmed() : third;
}

QString EmployerBlock::secondStreet() const {
  return address3.trimmed().isEmpty() ? QString() : address2.trimmed();
}

EmployerBlock employerBlock() {
  return {box("Text3"), box("Text6"), box("Text7"), box("Text8"), box("Text9"), box("Text11"), box("Text1")};
}

void showEmployerAddress(const EmployerBlock& block) {
  setBox("Text3", block.name);
  setBox("Text6", block.address1);
  setBox("Text7", block.address2);
  setBox("Text8", block.address3);
  setBox("Text9", block.address4);
}

void showFederalEmployerId(const QString& id) { setBox("Text11", id); }
void showStateEmployerId(const QString& id) { setBox("Text1", id); }

PeriodBoxes periodBoxes() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return {};
  return {window->MaskedEdit1->text(), window->MaskedEdit2->text()};
}

QString quarterEndedBox() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  return window ? window->MaskEdBox3->text() : QString();
}

DetailsCounts detailsCounts() {
  return {box("Text23"), box("Text18"), box("Text24"), box("Text20"), box("Text19")};
}

bool originalReturnChosen() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  const auto* original = window ? window->findChild<QRadioButton*>(QStringLiteral("Option13")) : nullptr;
  return original && original->isChecked();
}

SignerBoxes signerBoxes() { return {box("MaskEdBox2"), box("Text46")}; }

void showC3Details(const C3Details& d) {
  Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return;
  for (const auto& [name, text] : {std::pair{"Text23", d.month1},
                                   {"Text18", d.month2},
                                   {"Text24", d.month3},
                                   {"Text22", d.grossWages},
                                   {"Text28", d.taxableWages},
                                   {"Text30", d.taxDue},
                                   {"Text29", d.taxDue}}) {
    setBox(name, text);
  }
  for (const char* name : {"Text62", "Text25", "Text26"}) setBox(name, QStringLiteral("0.00"));
  window->frameDetails->setEnabled(true);
  window->control<QPushButton>("Command4")->setEnabled(true);
}

void showMonthCounts() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->showDe6MonthCounts();
}

UiDetails uiDetails() {
  return {{box("Text43"), box("Text47"), box("Text42")},
          box("Text44"),
          box("Text39"),
          box("Text38"),
          box("Text37"),
          box("Text35"),
          box("Text50"),
          box("Text41"),
          box("Text40"),
          box("Text36"),
          box("Text45"),
          box("MaskEdBox2"),
          box("Text46")};
}

void showUiFigures(const UiFigures& f) {
  setBox("Text43", f.paidInMonth[0]);
  setBox("Text47", f.paidInMonth[1]);
  setBox("Text42", f.paidInMonth[2]);
  setBox("Text38", f.grossWages);
  setBox("Text37", f.excessWages);
  setBox("Text35", f.taxableWages);
  if (f.jobTraining) setBox("Text50", *f.jobTraining);
  setBox("Text41", f.taxDue);
  setBox("Text45", f.totalDue);
  // A gathering (its stamp cleared until it ends) starts the quarter's entries afresh; Edit Employee
  // Details reworks the wages only, so the SIC, penalty and interest the user typed stay, and the
  // total follows them.
  if (GatheredFrom.isEmpty()) {
    for (const char* cleared : {"Text36", "Text40", "Text44"}) setBox(cleared, QString());
  } else if (Form1BWR* window = base::Form<Form1BWR>::peek()) {
    window->recomputeUiTotalDue();
  }
}

bool refusedForUngatheredPeriod() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window || window->gatheredDataMatches()) return false;
  if (GatheredFrom.isEmpty()) {
    base::msgBox(
        QStringLiteral("No payroll data has been gathered for the report and period shown. Press "
                       "Get Payroll Data first."));
  } else {
    base::msgBox(QStringLiteral("The payroll data was gathered for \"%1\" from %2 to %3, not for the report "
                                "and period shown. Press Get Payroll Data for them before making the file.")
                     .arg(GatheredReport, GatheredFrom, GatheredTo));
  }
  return true;
}

void enableUploadFileButton() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek())
    window->control<QPushButton>("Command15")->setEnabled(true);
}

}  // namespace shell
