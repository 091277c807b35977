/*
 * Carries texts and states between the main window's controls and plain values, and decides
 * whether a file may be made from the payroll data last gathered. Reading functions copy box texts
 * into structs, and the show and enable functions write back or switch controls. Functions that
 * find the window with peek() do nothing, or give an empty or false result, while it is not
 * loaded; those that use get() need it loaded. The two refusal functions compare GatheredReport,
 * GatheredFrom and GatheredTo with the report and period on screen, and an empty GatheredFrom
 * stands for no finished gathering.
 */
#include "shell/windowvalues.h"

#include "base/boxes.h"
#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "base/text.h"
#include "shell/form1bwr.h"
#include "shell/form6.h"
#include "shell/programwindow.h"
#include "shell/selection.h"

#include <QtCore/QDate>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <utility>

namespace shell {

namespace {

QString box(const char* name) { return mainWindowBoxText(QString::fromLatin1(name)); }
void setBox(const char* name, const QString& text) { setMainWindowBoxText(QString::fromLatin1(name), text); }

}  // namespace

// The city is on the last filled line of address2 and address3. With address2 "Suite 4" and
// address3 "Fresno, CA" it is "Fresno, CA"; with address3 blank it is address2. A line of blanks
// counts as empty because both are trimmed first.
QString EmployerBlock::cityLine() const {
  const QString third = address3.trimmed();
  return third.isEmpty() ? address2.trimmed() : third;
}

// Counterpart of cityLine(): address2 is a street line only when address3 holds the city.
// Otherwise this is empty, so that address2 is not given out twice.
QString EmployerBlock::secondStreet() const {
  return address3.trimmed().isEmpty() ? QString() : address2.trimmed();
}

// The values are positional, so their order must stay that of EmployerBlock's members.
EmployerBlock employerBlock() {
  return {box("Text3"), box("Text6"), box("Text7"), box("Text8"), box("Text9"), box("Text11"), box("Text1")};
}

// Writes the name and address only. The employer IDs in the block are not shown by this call;
// showFederalEmployerId() and showStateEmployerId() write those boxes.
void showEmployerAddress(const EmployerBlock& block) {
  setBox("Text3", block.name);
  setBox("Text6", block.address1);
  setBox("Text7", block.address2);
  setBox("Text8", block.address3);
  setBox("Text9", block.address4);
}

void showFederalEmployerId(const QString& id) { setBox("Text11", id); }
void showStateEmployerId(const QString& id) { setBox("Text1", id); }

// The texts come back as they stand in the boxes, untrimmed; a caller that compares them trims
// them first, as refusedForAnotherGathering() does.
PeriodBoxes periodBoxes() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return {};
  return {window->MaskedEdit1->text(), window->MaskedEdit2->text()};
}

QString quarterEndedBox() {
  const QWidget* window = programMainWindow();
  const auto* box =
      window ? window->findChild<const base::MaskedDateBox*>(QStringLiteral("MaskEdBox3")) : nullptr;
  return box ? box->text() : QString();
}

DetailsCounts detailsCounts() {
  return {box("Text23"), box("Text18"), box("Text24"), box("Text20"), box("Text19")};
}

// False also when the window or the option cannot be found, so false does not prove that another
// option is chosen.
bool originalReturnChosen() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  const auto* original = window ? window->findChild<QRadioButton*>(QStringLiteral("Option13")) : nullptr;
  return original && original->isChecked();
}

SignerBoxes signerBoxes() { return {box("MaskEdBox2"), box("Text46")}; }

void showC3Details(const C3Details& d) {
  Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return;
  // The first entry spells out std::pair to give the list its element type, which the bare braces
  // after it could not do alone. The tax due is listed twice because two boxes show it.
  for (const auto& [name, text] : {std::pair{"Text23", d.month1},
                                   {"Text18", d.month2},
                                   {"Text24", d.month3},
                                   {"Text22", d.grossWages},
                                   {"Text28", d.taxableWages},
                                   {"Text30", d.taxDue},
                                   {"Text29", d.taxDue}}) {
    setBox(name, text);
  }
  // C3Details has no figures for these boxes, so they are reset to zero rather than keeping
  // amounts from an earlier showing.
  for (const char* name : {"Text62", "Text25", "Text26"}) setBox(name, QStringLiteral("0.00"));
  window->frameDetails->setEnabled(true);
  window->control<QPushButton>("Command4")->setEnabled(true);
}

void showMonthCounts() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->showDe6MonthCounts();
}

// Positional like employerBlock(). The inner braces hold the three months in the order
// showUiFigures() writes them: Text43, Text47, Text42.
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
  // Without a job training figure the box keeps the text it has; it is not cleared.
  if (f.jobTraining) setBox("Text50", *f.jobTraining);
  setBox("Text41", f.taxDue);
  setBox("Text45", f.totalDue);
  // A gathering (its stamp cleared until it ends) starts the quarter's entries afresh; Edit Employee
  // Details reworks the wages only, so the SIC, penalty and interest the user typed stay, and the
  // total follows them.
  if (GatheredFrom.isEmpty()) {
    for (const char* cleared : {"Text36", "Text40", "Text44"}) setBox(cleared, QString());
  } else if (Form1BWR* window = base::Form<Form1BWR>::peek()) {
    // Must come after the new figures are in their boxes, since the total is worked out again from
    // them and the entries kept.
    window->recomputeUiTotalDue();
  }
}

// True means the caller must stop. With no main window loaded there is nothing to compare, and
// nothing is refused.
bool refusedForUngatheredPeriod() {
  Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return false;
  // A period that does not pass refuses without a message from this function.
  if (!window->periodPasses()) return true;
  if (window->gatheredDataMatches()) return false;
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

// Empty as soon as the screen no longer matches the gathering. refusedForAnotherGathering()
// accepts such an empty value and then checks only the current screen.
GatheredData shownGatheredData() {
  const Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window || !window->gatheredDataMatches()) return {};
  return {GatheredReport, GatheredFrom, GatheredTo};
}

namespace {

// The period in words: "2025 first quarter", "2025" for a whole year, else "01/15/2025 to 03/31/2025".
QString periodWords(const QString& from, const QString& to) {
  // A text that is not a date in this form gives an invalid QDate, and the period is then put in
  // the raw texts at the end.
  const QDate first = QDate::fromString(from, QStringLiteral("MM/dd/yyyy"));
  const QDate last = QDate::fromString(to, QStringLiteral("MM/dd/yyyy"));
  // For 04/01/2025 to 06/30/2025, three months on is 07/01 and a day back 06/30, and (4 - 1) / 3 =
  // 1 picks "second". 02/01 to 04/30 also spans three months, but (2 - 1) % 3 is 1, so it is
  // written out as two dates.
  if (first.isValid() && first.day() == 1 && last == first.addMonths(3).addDays(-1) &&
      (first.month() - 1) % 3 == 0) {
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth"};
    return QStringLiteral("%1 %2 quarter")
        .arg(first.year())
        .arg(QString::fromLatin1(kOrdinals[(first.month() - 1) / 3]));
  }
  // The validity test is needed: an invalid date has year 0, QDate(0, 1, 1) is invalid too, and
  // two invalid dates compare equal, so unreadable texts would pass as the year "0".
  if (first.isValid() && first == QDate(first.year(), 1, 1) && last == QDate(first.year(), 12, 31)) {
    return QString::number(first.year());
  }
  return from + QStringLiteral(" to ") + to;
}

QString reportAndPeriod(const GatheredData& data) {
  return data.report + QStringLiteral(", ") + periodWords(data.from, data.to);
}

}  // namespace

// True means the file must not be made. openedFor is the data the dialog was opened with; both the
// screen and the last gathering must still agree with it.
bool refusedForAnotherGathering(const GatheredData& openedFor, const QString& fileName) {
  if (openedFor.isEmpty()) return refusedForUngatheredPeriod();
  const PeriodBoxes period = periodBoxes();
  // The dates are trimmed so that blanks around them do not count as another period.
  const GatheredData shown{SelectedReportText, base::trim(period.from), base::trim(period.to)};
  const GatheredData gathered{GatheredReport, GatheredFrom, GatheredTo};
  if (shown == openedFor && gathered == openedFor) return false;
  // The screen is unchanged but no gathering stands behind it, so there is no other data to name
  // and the general check answers.
  if (shown == openedFor && gathered.isEmpty()) return refusedForUngatheredPeriod();
  // What differs from the dialog's data: the report on screen, its period, or the data gathered
  // since for the same report and period on screen (which is then named as gathered: the screen
  // shows the dialog's own report).
  QString now;
  // When the report differs, only its name is told. The period is added only where the report is
  // the same and the period is what changed.
  if (shown.report != openedFor.report) {
    now = QStringLiteral("the data on screen is now ") + shown.report;
  } else if (shown != openedFor) {
    now = QStringLiteral("the data on screen is now ") + reportAndPeriod(shown);
  } else {
    now = QStringLiteral("the data gathered is now ") +
          (gathered.report == openedFor.report ? reportAndPeriod(gathered) : gathered.report);
  }
  // The three texts are filled in by one arg() call, so a percent sign inside a report name is not
  // taken for a placeholder.
  base::msgBox(QStringLiteral("This %1 file was opened for %2; %3. Gather %1 again.")
                   .arg(fileName, reportAndPeriod(openedFor), now));
  return true;
}

namespace {

// The position in this list is the index into the amounts, for reading in de88Boxes() and writing
// in showDe88Figures(); reordering it moves amounts to other boxes.
constexpr std::array<const char*, 7> kDe88AmountBoxes = {"Text51", "Text52", "Text53", "Text54",
                                                         "Text55", "Text56", "Text57"};

// An option that is not found counts as not chosen.
bool chosen(const QWidget& window, const char* option) {
  const auto* button = window.findChild<const QRadioButton*>(QString::fromLatin1(option));
  return button && button->isChecked();
}

}  // namespace

// Uses get(), as the next few functions do, so the call loads the window if it is not loaded yet
// instead of returning nothing.
QHash<QString, QString> mainWindowEntries() { return base::boxTextsOf(base::Form<Form1BWR>::get()); }

// -1 when no entry of the list is selected.
int eddRatingIndex() { return base::Form<Form1BWR>::get().Combo3->currentIndex(); }

void checkMainWindowFields() { base::Form<Form1BWR>::get().EditFields(); }

void setMainWindowEntry(const QString& box, const QString& text) {
  base::setBoxText(base::Form<Form1BWR>::get(), box, text);
}

// An unknown name leaves the focus where it is.
void focusMainWindowBox(const QString& box) {
  if (auto* widget = base::Form<Form1BWR>::get().findChild<QWidget*>(box))
    widget->setFocus(Qt::OtherFocusReason);
}

// Looks for QAbstractButton, so the name may be that of a radio button or a check box.
bool mainWindowOptionChosen(const QString& name) {
  const QWidget* window = programMainWindow();
  const auto* button = window ? window->findChild<const QAbstractButton*>(name) : nullptr;
  return button && button->isChecked();
}

void showMainWindowModeless() {
  if (QWidget* window = programMainWindow()) base::port().showModeless(window);
}

// repaint() draws before it returns, so new texts appear even while a long step keeps the event
// loop waiting.
void repaintMainWindow() {
  if (QWidget* window = programMainWindow()) window->repaint();
}

void hideMainWindow() {
  if (QWidget* window = programMainWindow()) window->hide();
}

void activateMainWindow() {
  if (QWidget* window = programMainWindow()) {
    window->raise();
    window->activateWindow();
  }
}

// The form is unloaded once the modal showing returns, so the next notice starts from a newly
// loaded one.
void showAccessNotice() {
  base::port().showModal(&base::Form<Form6>::get());
  base::Form<Form6>::unload();
}

void showCompanyBlockFrame() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) {
    window->Frame1->hide();
    window->Frame3->show();
  }
}

void enableViewFormButton(bool enabled) {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->Command1->setEnabled(enabled);
}

void enableEmployeeDetailsButton(bool enabled) {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->Command13->setEnabled(enabled);
}

void showCovidInfoButton(bool visible) {
  if (Form1BWR* window = base::Form<Form1BWR>::peek())
    window->control<QPushButton>("Command17")->setVisible(visible);
}

void clearNoPayrollOption() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->Check2->setChecked(false);
}

void enableDetailsAfterGathering() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->enableDetailsAfterGathering();
}

void enableDetailsAfterImport() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->enableDetailsAfterImport();
}

void showUnemploymentRate(base::Currency rate) {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->showUnemploymentRate(rate);
}

void show943Counts(int employeesPaidInMarch) {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->show943Counts(employeesPaidInMarch);
}

void showPayrollFound() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->showPayrollFound();
}

void enableDe6Frame() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek()) window->Frame6->setEnabled(true);
}

Form943Frame form943Frame() {
  Form943Frame frame;
  const QWidget* window = programMainWindow();
  if (!window) return frame;
  if (const auto* group = window->findChild<const QGroupBox*>(QStringLiteral("Frame13"))) {
    for (const QLineEdit* edit : group->findChildren<const QLineEdit*>()) {
      // The names are the keys, so unnamed edits would overwrite one another under the empty key.
      if (!edit->objectName().isEmpty()) frame.boxes.insert(edit->objectName(), edit->text());
    }
  }
  // Looked up in the whole window, so it is read even when Frame13 is not found.
  frame.semiweekly = chosen(*window, "Option11");
  return frame;
}

void showPreviousPayments(const QString& text) { setBox("Text14", text); }
void showUiRate(const QString& rate) { setBox("Text15", rate); }
void showEttRate(const QString& rate) { setBox("Text16", rate); }

De88Boxes de88Boxes() {
  De88Boxes boxes;
  for (std::size_t i = 0; i < kDe88AmountBoxes.size(); ++i) boxes.amounts[i] = box(kDe88AmountBoxes[i]);
  boxes.payrollDate = box("Text58");
  boxes.paymentQuarter = box("Text59");
  boxes.preparerPhone = box("MaskEdBox6");
  if (const Form1BWR* window = base::Form<Form1BWR>::peek()) {
    // The first chosen option wins, and Quarterly is the answer when none of the three is chosen.
    boxes.payment = chosen(*window, "Option1")   ? De88Payment::NextBankingDay
                    : chosen(*window, "Option2") ? De88Payment::Semiweekly
                    : chosen(*window, "Option3") ? De88Payment::Monthly
                                                 : De88Payment::Quarterly;
  }
  return boxes;
}

void showDe88Figures(const std::array<QString, 7>& amounts, const QString& payrollDate,
                     const QString& paymentQuarter) {
  Form1BWR* window = base::Form<Form1BWR>::peek();
  if (!window) return;
  for (std::size_t i = 0; i < kDe88AmountBoxes.size(); ++i) setBox(kDe88AmountBoxes[i], amounts[i]);
  setBox("Text58", payrollDate);
  setBox("Text59", paymentQuarter);
  // Enabled last, when the frame's figures are already in place.
  window->Frame9->setEnabled(true);
}

void enableUploadFileButton() {
  if (Form1BWR* window = base::Form<Form1BWR>::peek())
    window->control<QPushButton>("Command15")->setEnabled(true);
}

}  // namespace shell
