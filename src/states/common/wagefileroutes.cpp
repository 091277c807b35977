#include "states/common/wagefileroutes.h"

#include "base/address.h"

#include <map>

namespace states::common {

namespace {

std::map<shell::ReportCode, WageFileRoute>& routes() {
  static std::map<shell::ReportCode, WageFileRoute> table;
  return table;
}

}  // namespace

std::optional<QString> transmitterRefusal(const WageFileEntries& e, bool stateIdRequired) {
  struct Check {
    const QString* value;
    const char* message;
  };
  const Check checks[] = {
      {&e.transmitterName, "Transmitter Name Missing"},
      {&e.transmitterStreet, "Transmitter Address Missing"},
      {&e.transmitterCity, "Transmitter City Missing"},
      {&e.transmitterState, "Transmitter State Missing"},
      {&e.transmitterZip, "Transmitter Zip Code Missing"},
      {&e.transmitterEin, "Transmitter Federal EIN Missing"},
      {stateIdRequired ? &e.transmitterStateId : nullptr, "Transmitter State ID Missing"},
      {&e.contactName, "Transmitter Contact Name Missing"},
      {&e.contactPhone, "Transmitter Contact Phone Missing"},
  };
  for (const Check& c : checks) {
    if (c.value && c.value->trimmed().isEmpty()) return QString::fromLatin1(c.message);
  }
  if (std::optional<QString> zip =
          zipRefusal(QStringLiteral("The box \"Zip\" of the transmitting firm"), e.transmitterZip))
    return zip;
  // Every file and transmittal takes the phone by its digits (base::readPhone).
  if (!base::readPhone(e.contactPhone)) {
    return QStringLiteral(
        "Transmitter Contact Phone must be 10 digits with the area code (as 512-555-0142), "
        "and an extension after them if there is one (as x12)");
  }
  return std::nullopt;
}

void registerWageFileRoute(shell::ReportCode code, WageFileRoute route) { routes()[code] = std::move(route); }

const WageFileRoute* wageFileRoute(shell::ReportCode code) {
  const auto it = routes().find(code);
  return it == routes().end() ? nullptr : &it->second;
}

void resetWageFileRoutes() { routes().clear(); }

}  // namespace states::common
