// The state wage-file writers: any employees (numbers with or without separators, letters, shared
// or missing; any names; any amounts) and any dialog entries. Each file is refused with a message
// as the program's writer run refuses it, or it reads back through the tests' own readers of the
// states' published layouts without a fault, one record an employee and its totals those of the
// employees given. Anything else stops the run.

#include "base/buildresult.h"
#include "base/currency.h"
#include "efile/writer.h"
#include "fuzz_support.h"
#include "icesa_reader.h"
#include "states/al/alwagefile.h"
#include "states/common/efiledialog.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"
#include "states/fl/uct6file.h"
#include "states/ma/wr1file.h"
#include "states/nj/wr30file.h"
#include "states/ny/nys45file.h"
#include "states/tx/c3file.h"
#include "wagefile_reader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QtCore/QDate>
#include <cstdio>
#include <functional>

namespace {

using base::Currency;
using states::common::QuarterWageRow;

// A text of the kinds the entries and the payroll hold: mostly the shape a user types, now and then
// nothing or anything at all.
QString text(FuzzedDataProvider& in, const char* usual) {
  // An input that has run out reads 0: the usual text.
  switch (in.ConsumeIntegralInRange(0, 15)) {
    case 14:
      return QString();
    case 15:
      return QString::fromUtf8(in.ConsumeRandomLengthString(40));
    default:
      return QString::fromLatin1(usual);
  }
}

QString ssn(FuzzedDataProvider& in, const QList<QuarterWageRow>& before) {
  switch (in.ConsumeIntegralInRange(0, 39)) {
    case 38:
      return before.isEmpty() ? QString()
                              : before[in.ConsumeIntegralInRange<int>(0, int(before.size()) - 1)].ssn;
    case 39:
      return QString::fromUtf8(in.ConsumeRandomLengthString(14));
    default: {
      const QString digits =
          QString::number(in.ConsumeIntegralInRange<qint64>(0, 999999999)).rightJustified(9, u'0');
      return in.ConsumeBool() ? digits : digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
    }
  }
}

// Whole cents, as the payroll holds them: mostly a wage, sometimes far beyond what a field holds or
// below zero.
Currency amount(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 19)) {
    case 18:
      return Currency::fromCents(in.ConsumeIntegralInRange<qint64>(-100000, 0));
    case 19:
      return Currency::fromCents(in.ConsumeIntegralInRange<qint64>(0, 900000000000000LL));
    default:
      return Currency::fromCents(in.ConsumeIntegralInRange<qint64>(1, 5000000));
  }
}

void fail(const char* state, const QString& what) {
  std::fprintf(stderr, "%s: %s\n", state, what.toLocal8Bit().constData());
  std::abort();
}

// A file that was made must read back whole: one record an employee, the wages those given.
template <typename File>
void checkReadBack(const char* state, const File& file, const QList<QuarterWageRow>& rows) {
  if (!file.faults.isEmpty()) fail(state, file.faults.join(u"; "));
  if (file.employees.size() != rows.size()) {
    fail(state,
         QStringLiteral("%1 employee records for %2 employees").arg(file.employees.size()).arg(rows.size()));
  }
  Currency given, read;
  for (const QuarterWageRow& r : rows) given += r.totalWages;
  for (const auto& e : file.employees) {
    if constexpr (requires { e.totalWages; }) {
      read += e.totalWages;
    } else {
      read += e.wages;
    }
  }
  if (given != read)
    fail(state, QStringLiteral("wages %1 read back as %2").arg(given.toPlainString(), read.toPlainString()));
}

// Runs one state's writer as the program's run does: the rows refused first, then the file built;
// a refusal (a message for the user) ends it, a file is read back.
void writeAndRead(const char* state, const QList<QuarterWageRow>& rows,
                  const std::function<efile::FileWriter()>& build,
                  const std::function<void(const QByteArray&)>& readBack) {
  if (states::common::ssnRefusal(states::common::ssnHolders(rows))) return;
  QByteArray bytes;
  try {
    bytes = build().bytes();
  } catch (const efile::RecordError& e) {
    if (e.text.isEmpty()) fail(state, QStringLiteral("a refusal without a message"));
    return;
  } catch (const base::Refusal& r) {
    // The rule on the names each file's layout carries (a last name where the surname goes).
    if (r.text().isEmpty()) fail(state, QStringLiteral("a refusal without a message"));
    return;
  }
  readBack(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);

  states::common::WageFileEntries e;
  e.employer = {text(in, "Harbor & Pine Outfitters, Inc."), text(in, "1450 Mission Street, Suite 300"),
                text(in, "San Francisco"), text(in, "CA"), text(in, "94103")};
  e.employerFederalId = text(in, "94-3176582");
  e.employerStateId = text(in, "12-345678-9");
  e.transmitterName = text(in, "Ledger Partners");
  e.transmitterStreet = text(in, "12 Front St");
  e.transmitterCity = text(in, "Austin");
  e.transmitterState = text(in, "TX");
  e.transmitterZip = text(in, "78701");
  e.transmitterEin = text(in, "98-7654321");
  e.transmitterStateId = text(in, "7654321");
  e.contactName = text(in, "Dana Lee");
  e.contactPhone = text(in, "(512) 555-0100");
  e.email = text(in, "dana@example.com");
  const int year = in.ConsumeIntegralInRange(1990, 2099);
  const QString quarter = QString::number(in.ConsumeIntegralInRange(1, 4));

  QList<QuarterWageRow> rows;
  const int count = in.ConsumeIntegralInRange(0, 40);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    QuarterWageRow r;
    r.ssn = ssn(in, rows);
    r.lastName = text(in, "Okafor");
    r.firstName = text(in, "Adaeze");
    r.middle = text(in, "N");
    r.totalWages = amount(in);
    r.taxableWages = in.ConsumeBool() ? r.totalWages : amount(in);
    r.month1 = in.ConsumeBool();
    r.month2 = in.ConsumeBool();
    r.month3 = in.ConsumeBool();
    r.totalHours = in.ConsumeIntegralInRange(0, 200);
    // The run leaves out the rows without wages before any file is built.
    if (!r.totalWages.isZero()) rows.append(r);
  }
  const QDate today(2026, 1, 15);
  // The frame's counts, past the records' digits too: the writers must refuse those.
  const auto frameCount = [&in] { return in.ConsumeIntegralInRange<int>(0, 99'999'999); };

  // The dialog's own checks come first (the employer's address, the transmitter and contact), then
  // each state's, as the dialog runs them.
  if (states::common::employerAddressRefusal(e.employer)) return 0;
  const bool transmitter = !states::common::transmitterRefusal(e, true);
  if (transmitter && !states::tx::c3EntryRefusal(e)) {
    const states::tx::C3Figures f{QStringLiteral("03/31/%1").arg(year),
                                  quarter,
                                  Currency::fromCents(in.ConsumeIntegralInRange<qint64>(-100, 12000)),
                                  {{frameCount(), frameCount(), frameCount()}, frameCount(), frameCount()},
                                  today};
    writeAndRead(
        "Texas", rows, [&] { return states::tx::c3File(e, f, rows); },
        [&](const QByteArray& b) { checkReadBack("Texas", statestest::readTexasC3(b), rows); });
  }
  if (transmitter && !states::common::icesaEntryRefusal(e)) {
    writeAndRead(
        "Massachusetts", rows, [&] { return states::ma::wr1File(e, year, quarter, rows); },
        [&](const QByteArray& b) {
          checkReadBack("Massachusetts", statestest::readMassachusettsWr1(b), rows);
        });
  }
  // Each state's account number has its own shape.
  states::common::WageFileEntries al = e;
  al.employerStateId = text(in, "603184");
  if (transmitter && !states::al::alEntryRefusal(al)) {
    writeAndRead(
        "Alabama", rows, [&] { return states::al::alWageFile(al, year, quarter, rows); },
        [&](const QByteArray& b) { checkReadBack("Alabama", statestest::readAlabama(b), rows); });
  }
  states::common::WageFileEntries fl = e;
  fl.employerStateId = text(in, "2718436");
  if (transmitter && !states::fl::uct6EntryRefusal(fl)) {
    const Currency taxDue = amount(in);
    const Currency penalty = amount(in);
    const Currency interest = amount(in);
    // The frame keeps Total Due the sum of its parts; now and then one is typed over it.
    const Currency totalDue = in.ConsumeIntegralInRange(0, 7) == 7 ? amount(in) : taxDue + penalty + interest;
    const states::fl::Uct6Figures f{.year = year,
                                    .quarter = quarter,
                                    .taxDue = taxDue,
                                    .penalty = penalty,
                                    .interest = interest,
                                    .totalDue = totalDue,
                                    .paidInMonth = {frameCount(), frameCount(), frameCount()},
                                    .today = today};
    writeAndRead(
        "Florida", rows, [&] { return states::fl::uct6File(fl, f, rows); },
        [&](const QByteArray& b) { checkReadBack("Florida", statestest::readFlorida(b), rows); });
  }
  if (transmitter && !states::common::federalIdRefusal(e)) {
    QList<QuarterWageRow> nyRows = rows;
    for (QuarterWageRow& r : nyRows) {
      r.grossWages = amount(in);
      r.taxWithheld = amount(in);
    }
    const bool annual = in.ConsumeBool();
    writeAndRead(
        "New York", rows, [&] { return states::ny::nys45File(e, year, quarter, annual, today, nyRows); },
        [&](const QByteArray& b) { checkReadBack("New York", statestest::readNewYork(b), rows); });
  }
  const states::nj::Wr30Employer nj{e.employer, e.employerFederalId, text(in, "001"), text(in, "1234")};
  writeAndRead(
      "New Jersey", rows, [&] { return states::nj::wr30File(nj, year, quarter, rows); },
      [&](const QByteArray& b) { checkReadBack("New Jersey", statestest::readNewJersey(b), rows); });
  return 0;
}
