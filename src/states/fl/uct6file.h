#pragma once
// The Florida UCT-6 quarterly upload file: records of fixed fields, each of its own length: the
// transmitter ("00", 18 characters), the employer with the quarter's totals ("01", 304), one
// record for each employee ("02", 104), the employees of each month ("03", 23), each followed by
// CR LF, and the closing record with the day the file is made ("99", 10) with no line end after it.
// Made by the wage-file dialog (states/common/frmalmag.h) for "Florida - UCT-6".
//
// Text is upper case (the contact's name and e-mail as typed), names cut to their fields, a comma
// or point in the employer's name a blank; amounts are whole cents, zero-filled, without sign.

#include "base/currency.h"
#include "efile/writer.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::fl {

extern const efile::Layout kUct6Transmitter;  // 00
extern const efile::Layout kUct6Employer;     // 01
extern const efile::Layout kUct6Employee;     // 02
extern const efile::Layout kUct6Months;       // 03
extern const efile::Layout kUct6Closing;      // 99

// What the file takes besides the dialog's entries and the employees: the period and, of the main
// window's "UCT-6 Details" frame as the user left it, the amounts the return prints (tax due,
// penalty and interest, zero when left empty, and the total due) and the employees of each month.
struct Uct6Figures {
  int year = 0;
  QString quarter;  // "1" to "4"
  base::Currency taxDue, penalty, interest, totalDue;
  std::array<int, 3> paidInMonth{};
  QDate today;  // the day the file is written
};
// The figures of now: the selected year and quarter, the main window's frame, today's date. Raises
// platform::RunError for a frame box that holds no amount or count.
Uct6Figures uct6Figures();

// The numbers the file carries: the transmitter's and the employer's federal EIN and the contact
// phone as their digits, and the 7-digit Florida account number (the main window's State Employer ID).
std::optional<QString> uct6EntryRefusal(const common::WageFileEntries& entries);

// The whole file. The employer's gross and taxable wages are the sums of the employee records, so
// they always agree with them; the excess wages are their difference. The tax due, penalty,
// interest and total due are the return's, so the file and the return of a quarter say the same.
// Throws efile::RecordError for a value the records cannot hold (a negative or too large amount),
// and for a total due that is not the tax due, penalty and interest together.
efile::FileWriter uct6File(const common::WageFileEntries& entries, const Uct6Figures& figures,
                           const QList<common::QuarterWageRow>& rows);

// The writer the dialog runs. Failures as common::runWageFileWriter tells them.
[[nodiscard]] bool CreateFLFile(const QString& path, const common::WageFileEntries& entries, QString* note);

// Registers the file with the wage-file dialog for "Florida - UCT-6".
void registerUct6File();

}  // namespace states::fl
