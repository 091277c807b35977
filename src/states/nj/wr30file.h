#pragma once
// The New Jersey quarterly WR-30 wage file WR<authorization number>.TXT: the employer record (M)
// from the WR-30 dialog's boxes, then one employee record (B) for each employee with wages in the
// quarter, in last-name order; every record 160 characters followed by CR LF, in plain ASCII.
// Made by the WR-30 dialog (frmnjwr30.h).

#include "efile/writer.h"
#include "states/common/efiledialog.h"
#include "states/common/quarterwages.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace states::nj {

extern const efile::Layout kWr30Employer;  // M
extern const efile::Layout kWr30Employee;  // B

// What the employer record takes from the dialog, as typed.
struct Wr30Employer {
  common::EmployerAddress address;
  QString federalId;      // "12-3456789"
  QString suffix;         // the 3-digit New Jersey suffix
  QString authorization;  // the 4-digit number the state assigned for the upload
};

// The file name the state takes: "WR" & the authorization number & ".TXT" (blanks around dropped).
QString wr30FileName(const QString& authorization);

// The ZIP code as the employer record holds it: a ZIP+4 typed "08608-1234" as its nine digits, a
// five-digit code as typed.
QString wr30Zip(const QString& zip);
// The employee's name before capitals and the cut to 30: last name, first name and, when there is
// one, the middle initial, each trimmed, one blank between.
efile::WholeName wr30EmployeeName(const common::QuarterWageRow& row);

// The whole file for the tax year and quarter ("1" to "4"). The employer record's count and total
// are those of the employee records that follow it. Throws efile::RecordError for a value the
// records cannot hold: an EIN, suffix or authorization number that is not its digits, a negative
// amount, wages of 10 billion or more, weeks that are not 0 to 99.
efile::FileWriter wr30File(const Wr30Employer& employer, int year, const QString& quarter,
                           const QList<common::QuarterWageRow>& rows);

// The writer the dialog runs for the selected year and quarter: reads the quarter's employees from
// the working database and writes the whole file at `path`. Failures as common::runWageFileWriter
// tells them (the file is then not written); `note` receives what the user should know of the names
// written.
[[nodiscard]] bool CreateNJWR30Diskette(const QString& path, const Wr30Employer& employer, QString* note);

}  // namespace states::nj
