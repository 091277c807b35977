#pragma once
// The Texas C-3 quarterly wage file in ICESA records (efile/icesa.h): A, B, E, one S per employee,
// T and F, made by the wage-file dialog (states/common/frmalmag.h) for the "Texas - C-3 Quarterly
// Report".

#include "base/currency.h"
#include "efile/writer.h"
#include "shell/windowvalues.h"
#include "states/common/icesafiles.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::tx {

// The main window's frame of the C-3's details, as its refusals name it.
inline const QString kC3Frame = QStringLiteral("TX C-3 Details");

// The frame's numbers the file and the company record take: the employees paid in each month, the
// county code and the employees out of the county.
struct C3Counts {
  std::array<int, 3> paidInMonth{};
  int county = 0;
  int outOfCounty = 0;
};
// The boxes read once (a blank box is zero; anything but a whole number raises platform::RunError
// 13 naming the box, e.g. The TX C-3 Details box "M2" holds "2.5", which is no count.).
C3Counts readC3Counts(const shell::DetailsCounts& boxes);

// What the file takes besides the dialog's entries: the period, the rate the payroll carried and
// the frame's numbers as the user left them.
struct C3Figures {
  QString toDate;              // the period's To date, "MM/DD/YYYY"
  QString quarter;             // "1" to "4"
  base::Currency ratePercent;  // 2.7 for 2.7 %
  C3Counts counts;
  QDate today;  // the day the file is written
};
// The figures of now: the main window's period and frame, the payroll's rate, today's date. Raises
// platform::RunError as readC3Counts does.
C3Figures c3Figures();

extern const efile::Layout kC3Authorization;  // B
extern const efile::Layout kC3Wage;           // S
extern const efile::Layout kC3Totals;         // T
extern const efile::Layout kC3Final;          // F

// The nine digits of the Texas account number the main window's State Employer ID holds
// (12-345678-9); empty when it holds anything else.
QString accountDigits(const QString& stateId);
// The dialog's entries checked for the numbers the file carries, the Texas account among them.
std::optional<QString> c3EntryRefusal(const common::WageFileEntries& entries);

// The rate as the T record gives it: a point and five decimals of the fraction (2.7 % gives
// ".02700"). Throws efile::RecordError for a rate that is negative or not below 100 %.
QString rateField(base::Currency percent);
// The contributions: the taxable wages times the rate in percent, divided by 100, in whole cents
// (a half cent away from zero), computed exactly.
base::Currency contributions(base::Currency taxable, base::Currency percent);

// The whole file. Throws efile::RecordError for a value the records cannot hold.
efile::FileWriter c3File(const common::WageFileEntries& entries, const C3Figures& figures,
                         const QList<common::QuarterWageRow>& rows);

// The writer the dialog runs: the quarter's employees from the working database, the file written
// whole at `path`. Failures as common::runWageFileWriter tells them.
[[nodiscard]] bool CreateTWCFile(const QString& path, const common::WageFileEntries& entries, QString* note);

// Registers the file with the wage-file dialog for the "Texas - C-3 Quarterly Report".
void registerC3File();

}  // namespace states::tx
