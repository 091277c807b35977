#pragma once
// The California DE 9C quarterly wage detail as electronic files, from the gathered quarter in the
// working database: the DE 9C wage XML with the DE 9 return XML beside it, each zipped alone, and the
// DE 9C wage list as CSV. The "DE-9C Electronic File Creator" dialog (frmde6mag.h) calls the three
// writers with the name the user chose.
//
// Each writer reports its own failure (a message titled "Error"; an employee the files cannot
// carry, refused by the SSN rule or for a name too long, as common::tellFileRefused tells it) and
// returns false; true means its files were completely written. Each opens the working database
// itself and closes it on return.

#include "base/currency.h"
#include "efile/writer.h"
#include "states/common/efiledialog.h"
#include "states/common/quarterwages.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace states::ca {

using base::Currency;

// The employer block of the e-file dialog, as validated there.
using De9cEmployer = common::EmployerAddress;

// The quarter's figures of HoursWages.
struct WageTotals {
  Currency grossWages, pitWages, pitWithheld;
  int employees = 0;
  int month1 = 0, month2 = 0, month3 = 0;  // employees paid in each month of the quarter
};

// What one return's header says.
struct De9cHeader {
  QString quarter;  // "1" to "4"
  int year = 0;
  QString account;  // the state employer account number as typed
  De9cEmployer employer;
};

// The figures of CompanyInfo the DE 9 return reports (amounts; the three rates in percent).
struct De9Figures {
  Currency totalWages, pitWithheld, uiWages, uiRate, uiAmount, ettRate, ettAmount, diWages, diRate, diAmount;
  Currency subtotal, previousPayments, due;
};

// The two documents, as the bytes of their files (UTF-8, the declaration on a line of its own). The
// employees' names are written in capitals and plain ASCII letters ("JOVANOVIC" for "Jovanović");
// each name so respelt is added to `respelled` ("\"Jovanović\" as \"JOVANOVIC\"").
QByteArray de9cDocument(const De9cHeader& h, const WageTotals& t, const QList<common::QuarterWageRow>& rows,
                        QStringList* respelled = nullptr);
QByteArray de9Document(const De9cHeader& h, const De9Figures& f);
// The CSV file's line (efile/layout.h): SSN, the three names in capitals cut to 15, 15 and 20
// characters, the three amounts, the wage plan code.
extern const efile::Layout kDe9cCsvLine;
// The CSV file: one line per row, CR LF after each, plain ASCII; a field holding a comma or a quote
// is quoted. Throws efile::RecordError for a value the line cannot hold.
efile::FileWriter de9cCsv(const QList<common::QuarterWageRow>& rows);
// What to tell the user of the names the files wrote in plain letters; empty when there were none.
QString respelledNamesNote(const QStringList& respelled);

// The longest names the DE 9C takes (the agency's wage record: first name 15 characters, last name 20;
// the middle name is written as its initial), counted as the file writes them: control characters
// blanked, spelt in plain ASCII ("王" has four letters there) and trimmed. The XML is refused with the
// employee's name when a name is longer: it is never cut silently.
inline constexpr qsizetype kDe9cFirstNameLength = 15;
inline constexpr qsizetype kDe9cLastNameLength = 20;
// The message for the first row whose name is longer than the DE 9C takes; nothing when all fit.
std::optional<QString> nameLengthRefusal(const QList<common::QuarterWageRow>& rows);

// The zip beside a chosen file name: its extension (".xml" in any case) replaced by ".zip", or ".zip"
// added when it has none; the folders of the path are left as they are.
QString zipPathFor(const QString& chosenPath);

// The files a choice writes: the CSV at the chosen path; for the XML, the DE 9C zip (zipPathFor)
// and "TaxReturn-DE9.zip" beside it. Nothing is ever written under the chosen ".xml" name.
QStringList outputPathsFor(const QString& chosenPath, bool xml);

// Whether a choice would write over one of the program's own files (shell::ownFileRefusal, with
// the work-folder files the XML writers keep), through any of the files it writes, whatever path
// or link leads there; the message to show then.
std::optional<QString> protectedNameRefusal(const QString& chosenPath, bool xml);

// The XML choice: the DE 9C document zipped to zipPathFor(path) as an entry named `title`, then the
// DE 9 return zipped to "TaxReturn-DE9.zip" in the same folder. A file at `path` itself is neither
// written nor removed. The work folder keeps "TempDE-9C.xml", "TempDE-9.xml" and
// "TaxReturn-DE9.xml". An empty HoursWages is refused, saying to gather the quarter again; a
// missing company record is told as "Unexpected Error has occured in CreateXMLFile. Try Again." and
// the reason; a work folder that cannot be used or a file that cannot be written as what to do
// (shell::stopOnFailure, shell::fileNotWrittenMessage). ContinueFlag "N" then, and nothing is
// written.
// The names the document wrote in plain letters are added to `respelled`.
[[nodiscard]] bool CreateXMLFile(const QString& path, const QString& title, const De9cEmployer& employer,
                                 QStringList* respelled = nullptr);
// The DE 9 return alone (called by CreateXMLFile), into `path`'s folder as a zip.
[[nodiscard]] bool CreateDE9XMLFile(const QString& path, const De9cEmployer& employer);
// The CSV choice: the wage lines into `path` (replaced, owner-only); sets WageRecordCount (castate.h)
// and `respelled` (the names written in plain letters) and `shortened` (the names cut to their
// field, with what was left out). A value the line cannot hold is refused by the employee, a file
// that cannot be written told with what to do; only a failure the program does not expect shows
// "Unexpected Error has occured in CreateDE6MagFile. Try Again.". A failure sets ContinueFlag "N"
// and leaves no partial file.
[[nodiscard]] bool CreateDE6MagFile(const QString& path, QStringList* respelled = nullptr,
                                    QStringList* shortened = nullptr);

}  // namespace states::ca
