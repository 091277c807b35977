#pragma once
// The ICESA wage-reporting records several states take their quarterly wage files in: fixed
// records of 275 characters, each followed by CR LF. A file holds one transmitter record (A), for
// some states an authorization record (B), one employer record (E), an employee wage record (S) per
// employee, the employer's totals (T) and the final record (F).
//
// The transmitter and employer records are the same for every state that takes the format; the
// fields a state leaves blank are given empty texts. The wage, totals and final records differ in
// which amounts a state fills, so each state lays out its own (states/<state>/).

#include "efile/layout.h"

#include <QtCore/QString>
#include <array>
#include <cstddef>

namespace efile::icesa {

inline constexpr int kRecordLength = 275;

// Record A. Values: "Payment year" (4 digits), "Transmitter EIN" (9 digits), "Transmitter name",
// "Transmitter street", "Transmitter city", "Transmitter state", "Transmitter ZIP",
// "Transmitter ZIP extension", "Contact name", "Contact phone" (10 digits), and the two a state
// may leave empty: "Authorization flag" (position 214), "Creation date" (243-250, MMDDYYYY).
extern const Layout kTransmitterRecord;
// Record E. Values: "Payment year", "Employer EIN" (the employer's own federal ID), "Employer
// name", "Employer street", "Employer city", "Employer state", "Employer ZIP extension",
// "Employer ZIP", "State code" (2 digits), "Reporting period" (the quarter's last month, 2
// digits), and the ones a state may leave empty: "Employer indicator" (17), "State account"
// (173-181) and "No wages indicator" (190).
extern const Layout kEmployerRecord;

// The beginnings every state's wage, totals and final records share; a state's layout is one of
// these joined to the fields it lays out after them.
//  * wage record S, positions 1-45: "SSN" (9 digits), "Last name" and "First name" (in capitals,
//    cut to 20 and 12), "Middle initial", "State code" (2 digits);
//  * totals record T, positions 1-12: "Employee count" (7 digits), the taxing entity code;
//  * final record F, positions 1-25: "Employee count" (10 digits), one employer, the taxing entity.
inline constexpr std::array<Field, 6> kWageRecordStart = {{
    {"Record identifier", 1, 1, Kind::Literal, "S"},
    {"SSN", 2, 9, Kind::Numeric},
    {"Last name", 11, 20, Kind::Alpha, "", Fit::Cut, true},
    {"First name", 31, 12, Kind::Alpha, "", Fit::Cut, true},
    {"Middle initial", 43, 1, Kind::Alpha, "", Fit::Refuse, true},
    {"State code", 44, 2, Kind::Numeric},
}};
inline constexpr std::array<Field, 3> kTotalsRecordStart = {{
    {"Record identifier", 1, 1, Kind::Literal, "T"},
    {"Employee count", 2, 7, Kind::Numeric},
    {"Taxing entity code", 9, 4, Kind::Literal, "UTAX"},
}};
inline constexpr std::array<Field, 4> kFinalRecordStart = {{
    {"Record identifier", 1, 1, Kind::Literal, "F"},
    {"Employee count", 2, 10, Kind::Numeric},
    {"Employer count", 12, 10, Kind::Literal, "0000000001"},
    {"Taxing entity code", 22, 4, Kind::Literal, "UTAX"},
}};

template <std::size_t N, std::size_t M>
constexpr std::array<Field, N + M> joined(const std::array<Field, N>& start,
                                          const std::array<Field, M>& rest) {
  std::array<Field, N + M> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = start[i];
  for (std::size_t i = 0; i < M; ++i) all[N + i] = rest[i];
  return all;
}

// The first five characters of a ZIP code box ("78701-1234" gives "78701").
QString zipCode(const QString& zipBox);
// The extension of a ten-character ZIP code box, hyphen included ("78701-1234" gives "-1234");
// empty for any other length.
QString zipExtension(const QString& zipBox);
// The last month of the quarter "1" to "4" as two digits ("03", "06", "09"; "12" for anything else).
QString quarterEndMonth(const QString& quarter);
// The middle initial: the first letter of the middle name as the file spells it (fileInitial), in
// capitals, or one blank when there is none (an empty or blank name).
QString middleInitial(const QString& middle);

}  // namespace efile::icesa
