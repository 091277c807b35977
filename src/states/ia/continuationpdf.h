#pragma once
// The Iowa quarterly wage listing on the state's continuation sheets, "FilledInIowa.pdf" in the
// work folder: seventeen employees a sheet in order of social security number, each with total and
// taxable wages, under the employer heading, the quarter and the year; every sheet carries the sums
// of its own two wage columns, its number and the number of sheets. Built while View Form writes the
// company row, from HoursWages as the wage totals left it; View Form then shows the file.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"

#include <QtCore/QString>
#include <span>
#include <vector>

namespace states::ia {

// Everything one run reads, as it stands when the run starts.
struct IowaReturn {
  QString companyBlock;  // name and the four address lines, trimmed, one to a line (five lines always)
  QString stateId;       // trimmed
  QString quarter;       // "1" to "4"
  int year = 0;
  // Every row of HoursWages with wages, by social security number; a row without a last name is
  // listed all the same.
  std::vector<common::QuarterWageRow> lines;
};

// The main window and the quarter's employees.
IowaReturn currentIowaReturn();

inline const QString kIowaTemplate = QStringLiteral("BlankIowa.pdf");
inline constexpr int kIowaLinesPerSheet = 17;
// Seventeen lines a sheet; one empty sheet when there is no one to list, so the quarter still gets
// its form with sums of zero.
inline constexpr common::RowsPerPage kIowaSheets{kIowaLinesPerSheet, kIowaLinesPerSheet};

// Sheet `sheet` (from 1) of `sheets`, holding `lines`: the heading, lines 1 to 17 in fields
// "<line>-1" to "<line>-6", the sheet's sums in "18-5" and "18-6", its number and the count.
dispatch::FormFields iowaSheetFields(const IowaReturn& r, int sheet, int sheets,
                                     std::span<const common::QuarterWageRow> lines);

// Builds FilledInIowa.pdf: a single sheet saved as the result, more written into it one after
// another; every field retitled "-<n>". An earlier result is removed first; a missing template or a
// failing step is the failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateIowaViaAcrobat();

}  // namespace states::ia
