#include "payroll/taxitemimport.h"

#include "base/ansi.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/wait.h"
#include "payroll/employeerows.h"
#include "payroll/filenames.h"
#include "payroll/itemclass.h"
#include "payroll/progress.h"
#include "payroll/runerror.h"
#include "payroll/sweptnames.h"
#include "payroll/textfile.h"
#include "payroll/totals.h"
#include "payroll/wagetotals.h"
#include "shell/qbstate.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace payroll {

namespace {

// An amount cell: nearly always ASCII, which reads alike as bytes; anything else as its text
// (failing, saying which text, when it is no amount).
base::Currency amountOfCell(QByteArrayView bytes) {
  if (bytes.isEmpty()) return base::Currency();
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii) {
    if (const auto value = base::Currency::parse(bytes)) return *value;
  }
  return amountOf(base::fromAnsi(bytes));
}

}  // namespace

TaxItemLine splitTaxItemLine(QByteArrayView line, TaxItemLayout layout) {
  const bool form943 = layout == TaxItemLayout::Form943;
  const int last = form943 ? 9 : 8;  // the Amount
  std::array<QByteArrayView, 10> cell;
  const char* const bytes = line.data();
  const auto size = static_cast<std::size_t>(line.size());
  std::size_t start = 0;
  for (int k = 0; k <= last; ++k) {
    // The cells are short: a plain walk finds each TAB sooner than a library search a cell.
    std::size_t at = start;
    while (at < size && bytes[at] != '\t') ++at;
    if (at >= size) {
      throw RunError(
          errnum::kInvalidCall,
          QStringLiteral("Invalid procedure call or argument: cell %1 of \"%2\" has no TAB after it")
              .arg(k)
              .arg(base::fromAnsi(line)));
    }
    cell[static_cast<std::size_t>(k)] = QByteArrayView(bytes + start, static_cast<qsizetype>(at - start));
    start = at + 1;
  }
  const auto amount = [&](int k) { return amountOfCell(cell[static_cast<std::size_t>(k)]); };
  const int first = form943 ? 6 : 5;  // Income Subject To Tax
  // An empty cell converts to an empty string without a call.
  const auto text = [](QByteArrayView b) { return b.isEmpty() ? QString() : base::fromAnsi(b); };
  return TaxItemLine{text(cell[0]), cell[1],           cell[2],           text(cell[form943 ? 5 : 4]),
                     amount(first), amount(first + 1), amount(first + 2), amount(first + 3)};
}

LineBlock lineBlockFor(const shell::Report& report, const QString& w2Tracking) {
  using shell::ImportBlock;
  switch (report.block) {
    case ImportBlock::StateWithholding:
      return LineBlock::StateWithholding;
    case ImportBlock::Nys1:
      return LineBlock::Nys1;
    case ImportBlock::MonthlyWages:
      return LineBlock::MonthlyWages;
    case ImportBlock::Nys45:
      return LineBlock::Nys45;
    case ImportBlock::FederalQuarter:
    case ImportBlock::FederalYear:
      return LineBlock::Federal;
    case ImportBlock::De88:
      return LineBlock::De88;
    case ImportBlock::Futa:
      return w2Tracking == u"FUTA" ? LineBlock::Futa : LineBlock::EmployeeRow;
    case ImportBlock::EmployeeRow:
      return LineBlock::EmployeeRow;
  }
  return LineBlock::EmployeeRow;
}

base::Currency roundedToDollar(base::Currency amount) {
  const std::int64_t raw = amount.raw();
  const std::int64_t magnitude = (raw < 0 ? -raw : raw) + base::Currency::kScale / 2;
  const std::int64_t dollars = magnitude / base::Currency::kScale;
  return base::Currency::fromDollars(raw < 0 ? -dollars : dollars);
}

namespace {

using base::Currency;

// The report's page builder or figure step, registered by the module that owns the report; the
// table says which reports have one, and a report whose module is not there says so. A step that
// fails ends the import as any other failure of it does; one that stopped has told the user why.
void runImportEndStep(const shell::Report& report) {
  if (!report.has(shell::kImportEndStep)) return;
  const base::BuildResult step = shell::runReportBuild(report.code, shell::ReportHook::ImportEnd);
  if (step.isFailure()) throw RunError(step.number(), step.sentence());
}

// "To Nearest Dollar": the employees' wage columns in whole dollars; the payroll totals keep cents.
void roundWagesToDollars() {
  platform::workdb::Recordset& rows = shell::HoursWagesRs;
  rows.setIndex(QStringLiteral("EmpName"));  // on the first row, or at the end of an empty table
  while (!rows.eof()) {
    rows.edit();
    for (const char* column : {"EmpYTDWages", "EmpTotalWages", "EmpTaxable"}) {
      platform::workdb::Field field = rows[QString::fromLatin1(column)];
      const Currency value = field.toCurrency();
      if (!value.isZero()) field = roundedToDollar(value);
    }
    rows.update();
    rows.moveNext();
  }
}

// EmployeeMonthWages as one import fills it: the names already entered (a merged gathering keeps
// the earlier company file's), found by a hash instead of a walk over the table, and the first free
// entry. Entries are filled without gaps, so the first free one ends every search.
class MonthWagesEntries {
 public:
  MonthWagesEntries() {
    for (next_ = 1; next_ < static_cast<int>(EmployeeMonthWages.size()); ++next_) {
      const QString& name = EmployeeMonthWages[static_cast<std::size_t>(next_)].Name;
      if (name.isEmpty()) break;
      byName_.insert(name, next_);  // a name entered twice: the first entry answers, as a search would
    }
  }

  // Adds the wages to the employee's month (exact name comparison); returns true for a new entry.
  bool enter(const QString& name, int month, Currency wages) {
    if (const auto it = byName_.constFind(name); it != byName_.cend()) {
      entry(it.value()).Wages[month] += wages;
      return false;
    }
    if (next_ > kMaxEmployees) throw EmployeeLimitExceeded();
    EmployeeMonthEntry& e = entry(next_);
    if (name.isEmpty()) {
      // A line without a name finds the first free entry as its own (its Name equals the empty
      // text) and adds to it without taking it.
      e.Wages[month] += wages;
      return false;
    }
    e.Name = name;
    e.Wages[month] = wages;
    byName_.insert(name, next_++);
    return true;
  }

 private:
  static EmployeeMonthEntry& entry(int index) { return EmployeeMonthWages[static_cast<std::size_t>(index)]; }
  QHash<QString, int> byName_;
  int next_ = 1;
};

class TaxItemImport {
 public:
  explicit TaxItemImport(const shell::Report& report)
      : report_(report),
        layout_(taxItemLayoutFor(report)),
        periodText_(base::formatDate(shell::FromDateShort, QStringLiteral("mm/dd/yy")) + u'-' +
                    base::formatDate(shell::ToDateShort, QStringLiteral("mm/dd/yy"))) {
    if (keepsMonthWages(report)) monthWages_.emplace();
  }

  // Stores the rows' changes of the lines taken so far.
  void storeRows() { rows_.store(); }

  void take(QByteArrayView text) {
    TaxItemLine line = splitTaxItemLine(text, layout_);
    if (!line.itemName.isEmpty()) {
      heading(PayrollFileNames.items.original(line.itemName));
      return;
    }
    if (skipLines_) return;
    line.name = PayrollFileNames.employees.original(line.name);
    switch (lineBlockFor(report_, item_.w2Tracking)) {
      case LineBlock::Nys1:
        nys1Line(line);
        break;
      case LineBlock::StateWithholding:
        stateWithholdingLine(line);
        break;
      case LineBlock::MonthlyWages:
        monthWages_->enter(line.name, dayOf(line.date).month, line.subjectWages);
        break;
      case LineBlock::Nys45:
        nys45Line(line);
        break;
      case LineBlock::Futa:
        futaLine(line);
        break;
      case LineBlock::EmployeeRow:
        if (report_.block == shell::ImportBlock::Futa) noteUnemploymentState(line);
        employeeRowLine(line);
        break;
      case LineBlock::Federal:
        federalLine(line);
        break;
      case LineBlock::De88:
        de88Line(line);
        break;
    }
  }

 private:
  void heading(const QString& name) {
    platform::workdb::Recordset& items = shell::PayItemsRs;
    items.seek(name);
    if (items.noMatch()) {
      skipLines_ = true;
      return;
    }
    item_ = {items[QStringLiteral("W2Tracking")].toString(), items[QStringLiteral("State")].toString(),
             items[QStringLiteral("Locality")].toString()};
    const HeadingClass c = classifyHeading(item_);
    skipLines_ = c.skipLines;
    if (!c.skipLines) negateAmount_ = c.negateAmount;
    // Only one state's credit reduction is kept: the last employer unemployment item decides.
    if (c.creditReduction) CreditReductionState = item_.state;
  }

  // ---- The employees' HoursWages rows -------------------------------------------------------------
  // A line's changes to a row are made on a copy that replaces the row's pending changes only when
  // the line is complete, so a line that fails leaves its row as the lines before it left it.
  using Row = EmployeeRows::Row;
  static void setMonthFlag(Row& row, int monthOfQuarter) {
    // Month1 and Month2 for the first two months of the quarter, Month3 for any other month number.
    row.setOn(monthOfQuarter == 1   ? QStringLiteral("Month1")
              : monthOfQuarter == 2 ? QStringLiteral("Month2")
                                    : QStringLiteral("Month3"));
  }

  bool ofStateOrNewYork() const { return item_.state == u"NY" || item_.state == shell::SelectedReportState; }

  // ---- NYS-1: New York State withholding with the employee's row, city and Yonkers tax -------------
  void nys1Line(const TaxItemLine& line) {
    const Currency withheld = -line.amount;
    if (item_.w2Tracking == u"SWH" && ofStateOrNewYork()) {
      // The return's totals count every withholding line; only the row needs the employee.
      Row* row = rows_.find(line.name);
      if (row) {
        Row next = *row;
        next.add(QStringLiteral("GrossWages"), line.subjectWages);
        next.add(QStringLiteral("PITWithheld"), withheld);
        *row = std::move(next);
      }
      NysWithheld += withheld;
      StateTaxWithheld += withheld;
    } else if (isNewYorkCityLocality(item_.locality)) {
      NycWithheld += withheld;
    } else if (isYonkersLocality(item_.locality)) {
      YonkersWithheld += withheld;
    }
  }

  // ---- State withholding returns: by month, by day of the quarter and by employee ------------------
  void stateWithholdingLine(const TaxItemLine& line) {
    const Currency withheld = -line.amount;
    const QDate date = dayOf(line.date).date;
    const bool quarterly = report_.has(shell::kDailyLiabilities);
    // A line of a quarterly return dated outside the quarter fails here, before it adds anything.
    if (quarterly) quarterLiabilitySlot(date, shell::QuarterNumber);
    StateTaxWithheld += withheld;
    PeriodTotalWages += line.subjectWages;
    LiabilityGrid(date.month(), 1) += withheld;
    if (monthWages_->enter(line.name, date.month(), line.subjectWages)) ++W2Count;
    if (quarterly) addQuarterLiability(date, shell::QuarterNumber, withheld);
  }

  // ---- NYS-45: the employee's New York rows --------------------------------------------------------
  // The file may cover the year to date: UI wages, the month flags and the quarter's withholding come
  // from the selected quarter's lines only, the withholding wages and the year's tax from every line.
  void nys45Line(const TaxItemLine& line) {
    const Currency withheld = -line.amount;
    const QDate date = dayOf(line.date).date;
    const bool ofQuarter = quarterOf(date) == shell::QuarterNumber.toInt();
    const bool suiWagesForSwh = shell::UseSuiWagesForSwh == u"Y";
    const QString& tracking = item_.w2Tracking;
    Row* row = rows_.find(line.name);
    if (!row) return;
    Row next = *row;

    if (tracking == u"Comp. SUI" && ofStateOrNewYork()) {
      if (ofQuarter) {
        next.add(QStringLiteral("EmpTotalWages"), line.subjectWages);
        next.add(QStringLiteral("EmpTaxable"), line.wageBase);
        setMonthFlag(next, monthOfQuarter(date, shell::QuarterNumber));
      }
      if (suiWagesForSwh) next.add(QStringLiteral("GrossWages"), line.subjectWages);
    }
    if (tracking == u"SWH" && ofStateOrNewYork()) {
      if (!suiWagesForSwh) next.add(QStringLiteral("GrossWages"), line.subjectWages);
      next.add(QStringLiteral("PITWithheld"), withheld);
      if (ofQuarter) next.add(QStringLiteral("EmpYTDWages"), withheld);  // "QTR State Withheld"
    }
    if (isNewYorkLocality(item_.locality)) {
      next.add(QStringLiteral("PITWithheld"), withheld);
      if (ofQuarter && isNewYorkCityLocality(item_.locality)) {
        next.add(QStringLiteral("AdjGrossWages"), withheld);  // "QTR NYC Withheld"
      } else if (ofQuarter) {
        // "QTR Yonkers Withheld" is kept as text in Date; a Date that is no number fails the line.
        next.setDate(base::formatPattern(amountOf(next.date()) + withheld, QStringLiteral("#########.00")));
      }
    }
    *row = std::move(next);
  }

  // ---- Forms 940 and 940-EZ: the FUTA item's wages and liability by quarter ------------------------
  void futaLine(const TaxItemLine& line) {
    // Liability adjustments and payments are not wages; the deposits come from the payment readers.
    if (!paysWages(line.type)) return;
    const int quarter = quarterOf(dayOf(line.date).date);
    const Currency liability = -line.amount;
    futaWages_.push_back({line.name, base::fromAnsi(line.date), line.wageBase});
    FutaTotalPayments += line.subjectWages;
    FutaTaxableWages += line.wageBase;
    switch (quarter) {
      case 1:
        FutaLiabilityQ1 += liability;
        FutaWagesFirstHalf += line.wageBase;
        break;
      case 2:
        FutaLiabilityQ2 += liability;
        FutaWagesFirstHalf += line.wageBase;
        break;
      case 3:
        FutaLiabilityQ3 += liability;
        FutaWagesSecondHalf += line.wageBase;
        break;
      default:
        FutaLiabilityQ4 += liability;
        FutaWagesSecondHalf += line.wageBase;
        break;
    }
  }

  // The state of an employee's employer unemployment line, by day and over the period, for the state
  // of the FUTA lines. Whether the employee has a row does not matter here.
  void noteUnemploymentState(const TaxItemLine& line) {
    if (item_.w2Tracking != u"Comp. SUI") return;
    suiByDay_[line.name + u'\t' + base::fromAnsi(line.date)][item_.state] += line.subjectWages;
    suiStates_[line.name].insert(item_.state);
  }

 public:
  // Adds each FUTA line's taxable wages to the state of the employee's unemployment line of the same
  // day (in proportion to their wages when that day has lines of several states), else to the one
  // state of the employee's unemployment lines of the period, else to the unknown state. The lines
  // of a file come item by item, so the pairing waits for the end of the file.
  void allotFutaWages() {
    for (const FutaWages& f : futaWages_) {
      if (const auto day = suiByDay_.constFind(f.name + u'\t' + f.date); day != suiByDay_.cend()) {
        if (splitByState(f.wageBase, day.value())) continue;
      }
      const auto states = suiStates_.constFind(f.name);
      if (states != suiStates_.cend() && states->size() == 1) {
        FutaWagesByState[*states->cbegin()] += f.wageBase;
      } else {
        FutaWagesByState[QString()] += f.wageBase;
      }
    }
    futaWages_.clear();
  }

 private:
  // Shares the wages among the states in proportion to their unemployment wages, to the cent, the
  // last state taking what is left; false when there are none to go by.
  static bool splitByState(Currency wages, const QMap<QString, Currency>& subjectByState) {
    if (subjectByState.size() == 1) {
      FutaWagesByState[subjectByState.firstKey()] += wages;
      return true;
    }
    Currency total;
    for (const Currency subject : subjectByState) total += subject;
    if (total.isZero()) return false;
    Currency left = wages;
    for (auto it = subjectByState.cbegin(); it != subjectByState.cend(); ++it) {
      const bool last = std::next(it) == subjectByState.cend();
      const double exact = wages.toDouble() * it.value().toDouble() / total.toDouble();
      const Currency share =
          last ? left : Currency::parse(base::formatPattern(exact, QStringLiteral("0.00"))).value();
      FutaWagesByState[it.key()] += share;
      left -= share;
    }
    return true;
  }

  // ---- Unemployment and other wage reports: the employee's row -------------------------------------
  // A line whose name has no row adds nothing at all, to the row or to the totals.
  void employeeRowLine(const TaxItemLine& line) {
    Row* row = rows_.find(line.name);
    if (!row) return;
    Row next = *row;
    next.add(QStringLiteral("EmpYTDWages"), line.subjectWages);
    next.add(QStringLiteral("EmpTotalWages"), line.subjectWages);
    next.add(QStringLiteral("EmpTaxable"), line.wageBase);
    next.setDate(periodText_);
    setMonthFlag(next, monthOfQuarter(dayOf(line.date).date, shell::QuarterNumber));
    const bool californiaUi = item_.w2Tracking == u"Comp. SUI" && item_.state == u"CA";
    if (californiaUi) {
      next.setOn(QStringLiteral("SUI"));
      next.setOn(QStringLiteral("SWH"));
      next.add(QStringLiteral("GrossWages"), line.subjectWages);
    }
    AmountPaidToState += -line.amount;
    if (californiaUi) CaUiWages += line.wageBase;
    *row = std::move(next);
  }

  // ---- California DE-88: the quarter's California withholding, SDI, UI and training tax -----------
  void de88Line(const TaxItemLine& line) {
    const Currency liability = negateAmount_ ? -line.amount : line.amount;
    // A DE-88 line needs a readable date like a federal return's line, though no total is by date.
    static_cast<void>(dayOf(line.date));
    const QString& tracking = item_.w2Tracking;
    const bool california = item_.state == u"CA";
    if (tracking == u"SWH" && california) {
      De88PitWithheld += liability;
    } else if (tracking == u"SDI" && california) {
      De88SdiWithheld += liability;
    } else if (tracking == u"Comp. SUI" && california) {
      De88UiAmount += liability;
      De88UiWages += line.wageBase;
    } else if (isTrainingTaxLocality(item_.locality)) {
      De88EttAmount += liability;
    }
  }

  void federalLine(const TaxItemLine& line) {
    const Currency liability = negateAmount_ ? -line.amount : line.amount;
    const LineDay& day = dayOf(line.date);
    const QString& t = item_.w2Tracking;

    if (report_.block == shell::ImportBlock::FederalQuarter) {
      const int slot = quarterSlotOfDay();
      addQuarterLiabilityAt(slot, liability);
      noteKind(QuarterLiabilityKinds, line, liability);
      if (t == u"Federal") {
        IncomeTaxWithheld += liability;
        FedTotalWages += line.subjectWages;
      } else if (t == u"SS Tax") {
        SsWages += line.wageBase;
        SsTips += line.tips;
        SsWages -= line.tips;
      } else if (t == u"Medicare") {
        MedicareWages += line.wageBase;
      } else if (t == u"Advance EIC Payment") {
        AdvanceEic += -liability;
      }
      if (slot > 62) countEmployee(line.name);
      return;
    }

    // Forms 943 and 944: a line that names no employee is a payment to the agency, dated when it was
    // paid, not for the period it paid; the payments step counts it by its paid-through date.
    if (!rows_.find(line.name)) return;
    const int month = day.month;
    if (month == 3) countEmployee(line.name);
    MonthlyLiability[month] += liability;
    MonthlyLiability[13] += liability;
    if (t == u"Federal") {
      IncomeTaxWithheld += liability;
      FedTotalWages += line.subjectWages;
    } else if (t == u"SS Tax") {
      SsWages += line.wageBase;
      SsTips += line.tips;
      SsWages -= line.tips;
    } else if (t == u"Medicare") {
      MedicareWages += line.wageBase;
    } else if (t == u"Advance EIC Payment") {
      AdvanceEic += -liability;
    }
    LiabilityGrid(month, day.day) += liability;
    LiabilityGrid(month, 32) += liability;
    YearLiabilityTotal += liability;
    noteKind(LiabilityGridKinds, line, liability);
  }

  // What kind of line of the day last read the record's amount came from. Of a liability adjustment,
  // whether the return holds it through its own lines: the withholding and advance EIC lines, which
  // the return totals as they are, and a social security or Medicare line that carries a wage base,
  // which the return reports in its wages and works its taxes out from, whatever tax the line
  // records. A tax correction without a wage base is on no line of the return.
  void noteKind(LiabilityKinds& kinds, const TaxItemLine& line, Currency liability) {
    if (isLiabilityAdjustment(line.type)) {
      const QString& t = item_.w2Tracking;
      AdjustmentDay& day = kinds.adjustments[day_.date];
      day.amount += liability;
      const bool taxedOnWages = t == u"SS Tax" || t == u"Comp. SS Tax" || t == u"Medicare" ||
                                t == u"Comp. Medicare" || isAdditionalMedicare(t);
      if (t == u"Federal" || t == u"Advance EIC Payment" || (taxedOnWages && !line.wageBase.isZero()))
        day.onLines += liability;
    } else if (!day_.payday && paysWages(line.type)) {
      kinds.paydays.insert(day_.date);
      day_.payday = true;
    }
  }

  // The date of a line. The lines of an item come in date order, a day's lines one after the other,
  // so the day before nearly always answers: its text is read as a date once, not on every line.
  struct LineDay {
    QByteArray text;  // the date cell as the file has it
    QDate date;
    int month = 0;
    int day = 0;
    std::optional<int> quarterSlot;  // QuarterLiability's slot, once asked for
    bool payday = false;             // noted among the paydays
  };
  const LineDay& dayOf(QByteArrayView text) {
    if (dayRead_ && text == QByteArrayView(day_.text)) return day_;
    dayRead_ = false;  // a text that is no date fails here and leaves no day behind
    const QDate date = dateOf(base::fromAnsi(text));
    day_.text = text.toByteArray();
    day_.date = date;
    day_.month = date.month();
    day_.day = date.day();
    day_.quarterSlot.reset();
    day_.payday = false;
    dayRead_ = true;
    return day_;
  }
  // The slot of the day last read; a day outside the selected quarter fails on each of its lines.
  int quarterSlotOfDay() {
    if (!day_.quarterSlot) day_.quarterSlot = quarterLiabilitySlot(day_.date, shell::QuarterNumber);
    return *day_.quarterSlot;
  }

  // Each name once per import; a merged gathering goes on counting from the earlier count.
  void countEmployee(const QString& name) {
    if (month3Names_.find(name)) return;
    if (EmployeeCount941 >= kMaxEmployees) throw EmployeeLimitExceeded();
    ++EmployeeCount941;
    month3Names_.insert(name, true);
  }

  const shell::Report& report_;
  TaxItemLayout layout_;
  QString periodText_;  // the period as the rows of the wage reports show it: "01/01/25-03/31/25"
  bool skipLines_ = true;
  bool negateAmount_ = true;
  ItemClass item_;
  SweptNames<bool> month3Names_;
  struct FutaWages {
    QString name, date;
    Currency wageBase;
  };
  std::vector<FutaWages> futaWages_;                  // the FUTA lines, waiting for their state
  QHash<QString, QMap<QString, Currency>> suiByDay_;  // name TAB date: state -> unemployment wages
  QHash<QString, QSet<QString>> suiStates_;           // name: the states of the period
  std::optional<MonthWagesEntries> monthWages_;       // the state withholding returns and Form 1700-HI
  EmployeeRows rows_;
  LineDay day_;
  bool dayRead_ = false;
};

void errorExit(const ErrorReport& error) {
  const QString number =
      error.number >= 0 ? u' ' + QString::number(error.number) : QString::number(error.number);
  base::msgBox(QStringLiteral("Unexpected Error has occured in GetPayrollDataTaxItemBWR. Error Number ") +
                   number + QStringLiteral(". Try again."),
               base::Buttons::Ok, QStringLiteral("Error"));
  base::setDefaultCursor();
  shell::ContinueFlag = QStringLiteral("N");
}

}  // namespace

void GetPayrollDataTaxItemBWR() {
  // The end line alone; a heading of an item named "TOTAL" goes on with its TABs.
  constexpr QByteArrayView kEndLine = "TOTAL\t";
  AnsiLineReader in;
  std::optional<ReadingProgress<Form2>> progress;
  std::optional<platform::workdb::Transaction> writes;
  std::optional<TaxItemImport> import;
  try {
    shell::HoursWagesRs.setIndex(QStringLiteral("EmpName"));
    shell::PayItemsRs.setIndex(QStringLiteral("ItemName"));
    in.open(payrollFilePath());
    const shell::Report& report = shell::chosenReport();
    if (shell::MergeFlag == u"N") ResetPayrollTotals(report);
    in.readLineBytes();  // the column titles
    shell::ContinueFlag = QStringLiteral("Y");
    base::setWaitCursor();
    progress.emplace(in.size());
    // The rows' changes are stored together, and kept whether or not the import ends normally.
    writes.emplace(shell::WorkDb);

    import.emplace(report);
    for (;;) {
      const QByteArrayView line = in.readLineBytes();
      progress->at(in.position());
      if (line == kEndLine) break;
      import->take(line);
    }
    import->allotFutaWages();

    import->storeRows();
    if (shell::RoundToDollar == u"Y") roundWagesToDollars();
    writes->commit();
    writes.reset();
    in.close();
    shell::RoundToDollar = QStringLiteral("N");
    runImportEndStep(report);
    progress->finish();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    if (writes) {
      // The rows keep what the lines before the failure added. The failure being reported is the
      // one the user needs to see, so a further one while storing is passed over.
      try {
        if (import) import->storeRows();
      } catch (...) {
        // Passed over: the first failure is the one reported.
      }
      try {
        writes->commit();
      } catch (...) {
        // Passed over: the first failure is the one reported.
      }
      writes.reset();
    }
    in.close();
    progress.reset();
    try {
      std::rethrow_exception(failure);
    } catch (const EmployeeLimitExceeded& full) {
      // The limit is the whole story: no error number follows it.
      base::msgBox(full.description());
      base::setDefaultCursor();
      shell::ContinueFlag = QStringLiteral("N");
    } catch (...) {
      if (shell::tellKnownFailure(failure)) {
        base::setDefaultCursor();
        shell::ContinueFlag = QStringLiteral("N");
      } else {
        errorExit(errorOf(failure));
      }
    }
  }
}

}  // namespace payroll
