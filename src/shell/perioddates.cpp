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

std::optional<YearQuarter> quarterOfPeriod(const QDate& from, const QDate& to) {
  const YearQuarter q{quarterOf(from), from.year()};
  const std::optional<PeriodDates> dates = quarterDates(q.quarter, q.year);
  if (!dates || base::parseUsDate(dates->from) != from || base::parseUsDate(dates->to) != to)
    return std::nullopt;
  return q;
}

namespace {

const QString kInvalidDate = QStringLiteral("Invalid Date");

// "Second Quarter of 2025".
QString quarterName(int quarter, int year) {
  return quarterNames().value(quarter - 1) + QStringLiteral(" of ") + yearText(year);
}

FieldRefusal fromBoxRefusal(const QString& message) {
  return FieldRefusal{message, kInvalidDate, QStringLiteral("MaskedEdit1")};
}

// The refusal of a From and To that are not the period the report is made for; nothing when they
// are. Each says what the report takes and how to give it.
std::optional<FieldRefusal> periodRefusal(const Report& report, const PeriodFields& f, const QDate& from,
                                          const QDate& to) {
  const QString name = QStringLiteral("The ") + report.shortNameText();
  const std::optional<YearQuarter> quarter = quarterOfPeriod(from, to);
  switch (report.period) {
    case Period::Any:
      return std::nullopt;
    case Period::Month: {
      if (from.day() == 1 && from.year() == f.year && to.year() == from.year() &&
          to.month() == from.month() && to.day() == to.daysInMonth())
        return std::nullopt;
      // The example is the month From starts, in the tax year.
      const QDate first(f.year, from.month(), 1);
      return fromBoxRefusal(name +
                            (quarter ? QStringLiteral(" is made for one month, not a quarter: ")
                                     : QStringLiteral(" is made for one month: ")) +
                            QStringLiteral("type the first and last day of the month into From and To (as ") +
                            base::formatDate(first, kDatePattern) + QStringLiteral(" and ") +
                            base::formatDate(first.addDays(first.daysInMonth() - 1), kDatePattern) +
                            QStringLiteral(")."));
    }
    case Period::WithinQuarter:
      if (from.year() == f.year && to.year() == f.year && quarterOf(from) == quarterOf(to))
        return std::nullopt;
      return fromBoxRefusal(name +
                            QStringLiteral(" is made for a period within one quarter: From and To must "
                                           "lie in the same quarter of ") +
                            yearText(f.year) + u'.');
    case Period::Quarter: {
      if (!quarter) {
        return fromBoxRefusal(
            name +
            QStringLiteral(" is made for one quarter: choose the quarter, or type its first and last day."));
      }
      // The quarter list, the year and the dates can each be changed on their own; a quarter chosen
      // in the list must be the quarter of the dates and of the year.
      if (const std::optional<PeriodDates> chosen = quarterDates(f.quarterIndex + 1, f.year)) {
        if (quarter->quarter == f.quarterIndex + 1 && quarter->year == f.year) return std::nullopt;
        return fromBoxRefusal(name + QStringLiteral(" is made for one quarter: From must be ") +
                              chosen->from + QStringLiteral(" and To ") + chosen->to +
                              QStringLiteral(" for the ") + quarterName(f.quarterIndex + 1, f.year) +
                              QStringLiteral(". Correct the dates, or choose the quarter again."));
      }
      if (quarter->year == f.year) return std::nullopt;
      return fromBoxRefusal(name + QStringLiteral(" is made for one quarter of the tax year ") +
                            yearText(f.year) +
                            QStringLiteral(": choose the quarter, or type its first and last day."));
    }
    case Period::Year: {
      if (from == QDate(f.year, 1, 1) && to == QDate(f.year, 12, 31)) return std::nullopt;
      const PeriodDates year = wholeYearDates(f.year);
      return fromBoxRefusal(name + QStringLiteral(" is made for one year: From must be ") + year.from +
                            QStringLiteral(" and To ") + year.to +
                            QStringLiteral(", the tax year's first and last day."));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FieldRefusal> checkPeriodFields(const PeriodFields& f) {
  const std::optional<QDate> from = base::parseUsDate(f.from);
  const std::optional<QDate> to = base::parseUsDate(f.to);
  const Report& report = reportOf(f.code);
  // DE-542 picks its vendors by its own options.
  if (report.road != GatheringRoad::Vendors1099) {
    if (!from) {
      return FieldRefusal{*periodDateRefusal(f.from, QStringLiteral("From")), kInvalidDate,
                          QStringLiteral("MaskedEdit1")};
    }
    if (!to) {
      return FieldRefusal{*periodDateRefusal(f.to, QStringLiteral("To")), kInvalidDate,
                          QStringLiteral("MaskedEdit2")};
    }
  }
  // A reversed period would gather nothing, or the wrong payroll, without a word.
  if (from && to && *from > *to) {
    return FieldRefusal{QStringLiteral("To Date Can Not Be Earlier Than The From Date"), kInvalidDate,
                        QStringLiteral("MaskedEdit2")};
  }
  // A return filed for another period than its own would file too much or too little as its period.
  if (from && to) {
    if (std::optional<FieldRefusal> refusal = periodRefusal(report, f, *from, *to)) return refusal;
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
  for (const auto& box : filing) {
    if (report.has(kFilingDatesChecked) && !base::isDate(box.text)) {
      return FieldRefusal{QString::fromUtf16(box.message), kInvalidDate, QString::fromUtf16(box.box)};
    }
  }
  // The frame's Quarter Ended is the date these forms print.
  const std::optional<YearQuarter> q =
      from && to && report.has(kQuarterListDates) ? quarterOfPeriod(*from, *to) : std::nullopt;
  if (q) {
    const QString end = quarterDates(q->quarter, q->year)->to;
    if (base::trim(f.quarterEnded) != end) {
      return FieldRefusal{QStringLiteral("The Quarter Ended date must be ") + end +
                              QStringLiteral(", the last day of the ") + quarterName(q->quarter, q->year) +
                              u'.',
                          kInvalidDate, QStringLiteral("MaskEdBox3")};
    }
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
