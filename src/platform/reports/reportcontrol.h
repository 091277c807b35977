#pragma once
// The printed-report engine: the report control View Form sets up and runs. It offers the
// operations the program uses (report file, data file, sort field, top and left margins, run) and
// renders the report to a PDF with Qt's PDF writer.
//
//   platform::reports::ReportControl control;
//   control.MarginTop = 300;                                   // 1/1200 inch
//   control.DataFiles = {workDir + "BWK.mdb"};
//   control.SortFields = {"+{HoursWages.EmpSS}"};
//   control.ReportFileName = appFolder + "USPay2.rpt";
//   control.run(workDir + "USPay2.pdf");
//
// A run reads the report file (definition.h), opens the data file (exclusively, as code does;
// an opening this process already holds is shared), reads the one CompanyInfo row for the company
// block of every page's header, and walks the report's source once, in order, drawing each line as
// it comes: page totals at the foot of each page, group subtotals, and the grand totals (with the
// line count where the report asks for it) on the last page. An empty source gives one page that
// says so, with zero totals. A report in the form layout prints each row as a record of captioned
// lines, without totals.
//
// Failures throw Error (a missing or malformed report file, a data file that cannot be opened, a
// source or field the database does not have, a malformed sort field, a PDF that cannot be
// written); the old output file is removed before anything is written, so a failed run leaves no
// file that could be mistaken for its result.

#include "platform/reports/definition.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform::reports {

// A name a "text name" column shows otherwise than typed: the page it is on, the column's caption,
// the name as typed (an initial's name whole) and as shown.
struct Respelt {
  int page = 0;
  QString caption, typed, shown;
};

// What a run produced.
struct RunSummary {
  int pages = 0;
  int lines = 0;  // rows read from the source
  QList<Respelt> respelt{};
};

class ReportControl {
 public:
  // Offsets of the printed report from its normal place, in 1/1200 inch (negative moves up/left).
  int MarginTop = 0;
  int MarginLeft = 0;
  // Index 0: the working database the report reads.
  QStringList DataFiles;
  // Full path of the report file.
  QString ReportFileName;
  // Index 0, when set: "+{Table.Field}" (ascending) or "-{Table.Field}"; replaces the report's
  // own order when the table is the report's source. One of another table (left by an earlier run
  // of another report) does not apply.
  QStringList SortFields;

  // Runs the report into a PDF at pdfPath.
  RunSummary run(const QString& pdfPath) const;
};

}  // namespace platform::reports
