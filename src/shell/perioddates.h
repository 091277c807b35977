#pragma once
// The period-date rules of the main window, free of widgets: the dates of a quarter and of a
// whole tax year, the weekend move of the delinquent date, the year box's test, the date check
// run before a gathering or a report, and the rewriting of a short date into the system's date
// order for the QuickBooks queries.
//
// Dates are texts "mm/dd/yyyy" and are read as US dates (base::parseUsDate). A year is written
// with four digits. Nothing here knows holidays.

#include "shell/catalogue.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace shell {

// The year as the dates carry it: four digits ("0999" for 999).
QString yearText(int year);
// The year as the year box shows it: the last four characters of its decimal text.
QString yearBoxText(int year);
// The year box's test: exactly four digits. Anything else (a sign, a point, an exponent, blanks)
// is not a year the dates can carry.
std::optional<int> yearFromBox(const QString& text);

// "01/01/" and the year.
QString yearStart(int year);
// "01/31/" and the following year: the delinquent date of an annual report, unmoved.
QString annualDelinquentDate(int year);

// A delinquent date as the Delinquent box shows it: moved on one day from a Sunday and two days
// from a Saturday. A text that is not a date comes back unchanged.
QString movedOffWeekend(const QString& date);

struct PeriodDates {
  QString from;
  QString to;               // also the Quarter Ended (Year Ended) date
  QString due;              // the first day after the period
  QString delinquent;       // the last day of the month after the period, unmoved
  QString delinquentShown;  // the same, moved off a weekend
};

// Quarter 1 to 4 of the year; nothing for any other quarter.
std::optional<PeriodDates> quarterDates(int quarter, int year);
// 01/01 to 12/31 of the year, due 01/01 and delinquent 01/31 of the following year.
PeriodDates wholeYearDates(int year);

// Quarter (1 to 4) of a date.
int quarterOf(const QDate& date);

struct YearQuarter {
  int quarter = 0;  // 1 to 4
  int year = 0;
};
// The calendar quarter the period is, from its first to its last day; nothing for any other period.
std::optional<YearQuarter> quarterOfPeriod(const QDate& from, const QDate& to);

// The boxes the date check reads, and the report it runs for.
struct PeriodFields {
  ReportCode code = ReportCode::None;
  QString from;
  QString to;
  int quarterIndex = -1;  // the quarter list's index, -1 when none is chosen
  QString quarterEnded;
  QString due;
  QString delinquent;
  int year = 0;  // the tax year
};

// A refused check: the message, its title and the objectName of the box that gets the focus.
struct FieldRefusal {
  QString message;
  QString title;
  QString box;
};

// The date check before a gathering, View Form and a wage file. From and To must hold dates (not
// for the California DE-542, which picks vendors by its own options), and From must not be later
// than To. Then the dates must be the period the report is made for (Report::period):
//   Month          the first to the last day of one month of the tax year;
//   WithinQuarter  a period inside one quarter of the tax year;
//   Quarter        the first to the last day of one quarter of the tax year, the one chosen in the
//                  quarter list when one is chosen there (a quarter typed with none chosen is taken);
//   Year           01/01 to 12/31 of the tax year;
// each refusal says what the report takes ("The Texas C-3 is made for one quarter: choose the
// quarter, or type its first and last day."). The reports with kFilingDatesChecked also need the
// Quarter Ended, Due and Delinquent dates, and those whose dates follow the quarter list
// (kQuarterListDates) a Quarter Ended that is the quarter's last day. Nothing when the fields pass.
std::optional<FieldRefusal> checkPeriodFields(const PeriodFields& fields);

// The refusal of a From or To text that is not a date, for the box called `boxName` ("From",
// "To"): a text in the form MM/DD/YYYY whose day the calendar does not have is told so ("Invalid
// From Date. 02/30/2025 does not exist"); any other text gets the format message ("Invalid From
// Date. Format is MM/DD/YYYY"). Nothing for a date.
std::optional<QString> periodDateRefusal(const QString& text, const QString& boxName);

// Rewrites "MM/DD/YY" into the order of the probe text, which is January 31, 1999 as the system's
// short date format writes it; the separators become slashes. The argument comes back unchanged
// when the probe is in month/day/year order or when its month, day or year cannot be found in
// it (a probe such as "1/31/1999").
QString FixingDate(const QString& date, const QString& probe);
// The same with the probe written in the system's short date format.
QString FixingDate(const QString& date);

}  // namespace shell
