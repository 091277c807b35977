#include "quickbooks/vendors.h"

#include "quickbooks/skipfailures.h"
#include "shell/qbstate.h"
#include "shell/workdatabase.h"

#include <QtCore/QStringList>

namespace quickbooks {

namespace {

namespace qb = platform::qbsdk;

// A line the answer carries with some text in it.
std::optional<QString> present(const qb::TextHolder& holder) {
  if (!holder.isSet() || holder.getValue().isEmpty()) return std::nullopt;
  return holder.getValue();
}

// The three address columns: Address2 to Address4, each set or not.
struct AddressColumns {
  std::optional<QString> lines[3];
};

AddressColumns addressColumnsOf(const qb::AddressRet& a) {
  const std::optional<QString> city = cityLineOf(a);
  if (const auto line3 = present(a.addr3)) return {{present(a.addr2), line3, city}};
  if (const auto line2 = present(a.addr2)) return {{line2, city, std::nullopt}};
  return {{present(a.addr1), city, std::nullopt}};
}

void addVendorRow(const qb::VendorRet& v) {
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  const auto set = [&](const QString& column, const std::optional<QString>& value) {
    skipFailure([&] {
      if (value) rs[column] = *value;
    });
  };
  addRowOrNote(
      rs,
      {QStringLiteral("vendor record could not be read"), QStringLiteral("vendor records could not be read")},
      v.name.valueOr(QString()), [&] {
        set(QStringLiteral("EmployeeName"), present(v.name));
        set(QStringLiteral("SS#"), present(v.vendorTaxIdent));
        set(QStringLiteral("FirstName"), present(v.firstName));
        set(QStringLiteral("MI"), present(v.middleName));
        set(QStringLiteral("LastName"), present(v.lastName));
        if (v.vendorAddress) {
          const AddressColumns address = addressColumnsOf(*v.vendorAddress);
          set(QStringLiteral("Address2"), address.lines[0]);
          set(QStringLiteral("Address3"), address.lines[1]);
          set(QStringLiteral("Address4"), address.lines[2]);
        }
        skipFailure([&] { rs[QStringLiteral("Prior Period")] = base::Currency(); });
        skipFailure([&] { rs[QStringLiteral("This Period")] = base::Currency(); });
        skipFailure([&] { rs[QStringLiteral("Amount Of Contract")] = base::Currency(); });
        skipFailure([&] { rs[QStringLiteral("On Going")] = QStringLiteral("N"); });
        if (!present(v.firstName) && !present(v.lastName)) {
          set(QStringLiteral("FirstName"), present(v.companyName) ? present(v.companyName) : present(v.name));
        }
      });
}

}  // namespace

std::optional<QString> cityLineOf(const qb::AddressRet& address) {
  QStringList stateZip;
  for (const qb::TextHolder* part : {&address.state, &address.postalCode}) {
    if (const auto text = present(*part)) stateZip << *text;
  }
  QStringList parts;
  if (const auto city = present(address.city)) parts << *city;
  if (!stateZip.isEmpty()) parts << stateZip.join(u' ');
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QStringLiteral(", "));
}

void GetvendorList() {
  readListAnswer(shell::QbResponseList.getAt(1), QStringLiteral("vendors"), [](const qb::Response& response) {
    const qb::RetList<qb::VendorRet>* list = response.vendorRetList();
    if (!list) return;
    for (int i = 0; i < list->count(); ++i) {
      const qb::VendorRet& v = list->getAt(i);
      if (v.isVendorEligibleFor1099.valueOr(false)) addVendorRow(v);
    }
  });
}

}  // namespace quickbooks
