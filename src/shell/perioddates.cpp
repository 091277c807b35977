#include "shell/perioddates.h"

#include "base/dates.h"
#include "base/format.h"
#include "base/text.h"

#include <QtCore/QLocale>
#include <array>

namespace shell {
namespace {

const QString kDatePattern = QStringLiteral("mm/dd/yyyy");

struct QuarterRow {
  const char16_t* from;
  const char16_t* to;
  const char16_t* due;
  const char16_t* delinquent;
  bool filingNextYear;  // due and delinquent fall in the following year
};

constexpr std::array<QuarterRow, 4> kQuarters = {{
    {u"01/01/", u"03/31/", u"04/01/", u"04/30/", false},
    {u"04/01/", u"06/30/", u"07/01/", u"07/31/", false},
    {u"07/01/", u"09/30/", u"10/01/", u"10/31/", false},
    {u"10/01/", u"12/31/", u"01/01/", u"01/31/", true},
}};

QString at(const char16_t* monthDay, int year) { return QString::fromUtf16(monthDay) + yearText(year); }

}  // namespace

QString yearText(int year) { return QString::number(year).rightJustified(4, u'0'); }

QString yearBoxText(int year) { return base::right(QString::number(year), 4); }

std::optional<int> yearFromBox(const QString& text) {
  if (text.size() != 4) return std::nullopt;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  return text.toInt();
}

QString yearStart(int year) { return at(u"01/01/", year); }

QString annualDelinquentDate(int year) { return at(u"01/31/", year + 1); }

QString movedOffWeekend(const QString& date) {
  const std::optional<QDate> d = base::parseUsDate(date);
  if (!d) return date;
  switch (d->dayOfWeek()) {
    case Qt::Sunday:
      return base::formatDate(d->addDays(1), kDatePattern);
    case Qt::Saturday:
      return base::formatDate(d->addDays(2), kDatePattern);
    default:
      return date;
  }
}

std::optional<PeriodDates> quarterDates(int quarter, int year) {
  if (quarter < 1 || quarter > 4) return std::nullopt;
  const QuarterRow& row = kQuarters[static_cast<std::size_t>(quarter - 1)];
  const int filingYear = row.filingNextYear ? year + 1 : year;
  PeriodDates d;
  d.from = at(row.from, year);
  d.to = at(row.to, year);
  d.due = at(row.due, filingYear);
  d.delinquent = at(row.delinquent, filingYear);
  d.delinquentShown = movedOffWeekend(d.delinquent);
  return d;
}

PeriodDates wholeYearDates(int year) {
  PeriodDates d;
  d.from = at(u"01/01/", year);
  d.to = at(u"12/31/", year);
  d.due = at(u"01/01/", year + 1);
  d.delinquent = annualDelinquentDate(year);
  d.delinquentShown = movedOffWeekend(d.delinquent);
  return d;
}

int quarterOf(const QDate& date) { return (date.month() - 1) / 3 + 1; }

std::optional<QString> periodDateRefusal(const QString& text, const QString& boxName) {
  if (base::parseUsDate(text)) return std::nullopt;
  const QString t = base::trim(text);
  bool digits = t.size() == 10 && t[2] == u'/' && t[5] == u'/';
  for (qsizetype i = 0; digits && i < t.size(); ++i) {
    if (i != 2 && i != 5 && !t[i].isDigit()) digits = false;
  }
  if (digits)
    return QStringLiteral("Invalid ") + boxName + QStringLiteral(" Date. ") + t +
           QStringLiteral(" does not exist");
  return QStringLiteral("Invalid ") + boxName + QStringLiteral(" Date. Format is MM/DD/YYYY");
}

namespace {
// "Second Quarter of 2025".
QString quarterNameOf(const PeriodFields& f) {
  return quarterNames().value(f.quarterIndex) + QStringLiteral(" of ") + yearText(f.year);
}
}  // namespace

std::optional<FieldRefusal> checkPeriodFields(const PeriodFields& f) {
  const QString invalidDate = QStringLiteral("Invalid Date");
  const std::optional<QDate> from = base::parseUsDate(f.from);
  const std::optional<QDate> to = base::parseUsDate(f.to);
  const Report& report = reportOf(f.code);
  // DE-542 picks its vendors by its own options.
  if (report.road != GatheringRoad::Vendors1099) {
    if (!from) {
      return FieldRefusal{*periodDateRefusal(f.from, QStringLiteral("From")), invalidDate,
                          QStringLiteral("MaskedEdit1")};
    }
    if (!to) {
      return FieldRefusal{*periodDateRefusal(f.to, QStringLiteral("To")), invalidDate,
                          QStringLiteral("MaskedEdit2")};
    }
  }
  // A reversed period would gather nothing, or the wrong payroll, without a word.
  if (from && to && *from > *to) {
    return FieldRefusal{QStringLiteral("To Date Can Not Be Earlier Than The From Date"), invalidDate,
                        QStringLiteral("MaskedEdit2")};
  }
  // A monthly return printed for a quarter would file three months as one.
  if (report.has(kMonthPeriod) && from && to &&
      (from->day() != 1 || to->year() != from->year() || to->month() != from->month() ||
       to->day() != to->daysInMonth())) {
    return FieldRefusal{
        report.titleText() +
            QStringLiteral(" is made for one month: From must be the first day of a month and To "
                           "its last day (as 01/01/2025 and 01/31/2025)."),
        invalidDate, QStringLiteral("MaskedEdit1")};
  }
  if (!report.has(kFilingDatesChecked) && !report.has(kQuarterPeriod)) return std::nullopt;
  if (!report.has(kWholeYear) && f.quarterIndex < 0) {
    return FieldRefusal{QStringLiteral("Please select Quarter"), QStringLiteral("Quarter Missing"),
                        QStringLiteral("Combo1")};
  }
  const struct {
    const QString& text;
    const char16_t* message;
    const char16_t* box;
  } filing[] = {
      {f.quarterEnded, u"Invalid Quarter Ended Date. Format is MM/DD/YYYY", u"MaskEdBox3"},
      {f.due, u"Invalid Due Date. Format is MM/DD/YYYY", u"MaskEdBox4"},
      {f.delinquent, u"Invalid Delinquent Date. Format is MM/DD/YYYY", u"MaskEdBox5"},
  };
  // The quarter list, the year and the dates can each be changed on their own; a report of one
  // quarter goes on only while all of them name the same quarter.
  const std::optional<PeriodDates> quarter =
      report.has(kQuarterPeriod) ? quarterDates(f.quarterIndex + 1, f.year) : std::nullopt;
  if (quarter && (base::trim(f.from) != quarter->from || base::trim(f.to) != quarter->to)) {
    return FieldRefusal{report.titleText() + QStringLiteral(" is made for one quarter: From must be ") +
                            quarter->from + QStringLiteral(" and To ") + quarter->to +
                            QStringLiteral(" for the ") + quarterNameOf(f) +
                            QStringLiteral(". Correct the dates, or choose the quarter again."),
                        invalidDate, QStringLiteral("MaskedEdit1")};
  }
  for (const auto& box : filing) {
    if (report.has(kFilingDatesChecked) && !base::isDate(box.text)) {
      return FieldRefusal{QString::fromUtf16(box.message), invalidDate, QString::fromUtf16(box.box)};
    }
  }
  // The frame's Quarter Ended is the date the form prints.
  if (quarter && base::trim(f.quarterEnded) != quarter->to) {
    return FieldRefusal{QStringLiteral("The Quarter Ended date must be ") + quarter->to +
                            QStringLiteral(", the last day of the ") + quarterNameOf(f) + u'.',
                        invalidDate, QStringLiteral("MaskEdBox3")};
  }
  return std::nullopt;
}

namespace {

// Where a part of the probe date stands: 0 not found, 1 first, 3 last, 2 in between. `endSlack`
// lists how far beyond the match's first character the text may end for the part to count as
// last (a two-letter match ending the text, or a longer one).
int placeOf(const QString& probe, qsizetype position, std::initializer_list<qsizetype> endSlack) {
  if (position == 0) return 0;
  if (position == 1) return 1;
  for (qsizetype slack : endSlack) {
    if (probe.size() == position + slack) return 3;
  }
  return 2;
}

qsizetype firstOf(const QString& probe, const QString& first, const QString& fallback = QString()) {
  const qsizetype p = base::instr(probe, first);
  if (p > 0 || fallback.isEmpty()) return p;
  return base::instr(probe, fallback);
}

}  // namespace

QString FixingDate(const QString& date, const QString& probe) {
  const int month = placeOf(probe, firstOf(probe, QStringLiteral("01"), QStringLiteral("Jan")), {1, 2});
  const int day = placeOf(probe, firstOf(probe, QStringLiteral("31")), {1});
  const int year = placeOf(probe, firstOf(probe, QStringLiteral("1999"), QStringLiteral("99")), {1, 3});
  if (month == 0 || day == 0 || year == 0) return date;
  if (month == 1 && day == 2 && year == 3) return date;

  QString out = QStringLiteral("  /  /  ");
  auto put = [&](int place, qsizetype argStart) {
    const QString pair = base::mid(date, argStart, 2);
    const qsizetype at = (place - 1) * 3;  // character 1, 4 or 7
    for (qsizetype i = 0; i < pair.size(); ++i) out[at + i] = pair[i];
  };
  put(month, 1);
  put(day, 4);
  put(year, 7);
  return out;
}

QString FixingDate(const QString& date) {
  const QLocale system = QLocale::system();
  return FixingDate(date, system.toString(QDate(1999, 1, 31), QLocale::ShortFormat));
}

}  // namespace shell
