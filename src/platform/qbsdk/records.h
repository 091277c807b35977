#pragma once
// The records QuickBooks returns for the host, preferences, company, employee and vendor queries.
// Every field is a holder (holder.h): a field the answer did not carry is unset. An address the
// answer did not carry is an empty optional, as the SDK gives no address object then.

#include "platform/qbsdk/holder.h"

#include <optional>
#include <vector>

namespace platform::qbsdk {

struct AddressRet {
  TextHolder addr1;
  TextHolder addr2;
  TextHolder addr3;
  TextHolder city;
  TextHolder state;
  TextHolder postalCode;
};

struct HostRet {
  TextHolder productName;
  IntHolder majorVersion;
  IntHolder minorVersion;
  TextHolder country;
  std::vector<QString> supportedQbxmlVersions;
};

struct PreferencesRet {
  // Whether the current application may read personal data (social security numbers and the like).
  BoolHolder isPersonalDataAccessAllowed;
  BoolHolder isAutomaticLoginAllowed;
};

struct CompanyRet {
  TextHolder companyName;
  TextHolder legalCompanyName;
  std::optional<AddressRet> address;
  std::optional<AddressRet> legalAddress;
  TextHolder phone;
  TextHolder email;
  TextHolder ein;  // federal employer ID
};

struct EmployeeRet {
  TextHolder listId;
  TextHolder name;
  BoolHolder isActive;
  TextHolder firstName;
  TextHolder middleName;
  TextHolder lastName;
  std::optional<AddressRet> employeeAddress;
  TextHolder phone;
  TextHolder ssn;
  TextHolder gender;
  DateHolder birthDate;
  DateHolder hiredDate;
  DateHolder releasedDate;
  // The full name of the class in the employee's payroll information.
  TextHolder payrollClassFullName;
};

struct VendorRet {
  TextHolder listId;
  TextHolder name;
  BoolHolder isActive;
  TextHolder companyName;
  TextHolder firstName;
  TextHolder middleName;
  TextHolder lastName;
  std::optional<AddressRet> vendorAddress;
  TextHolder phone;
  TextHolder vendorTaxIdent;
  BoolHolder isVendorEligibleFor1099;
  BoolHolder isTaxAgency;
};

// A list of records read by position, counted from 0.
template <class T>
class RetList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  // Throws Error when out of range.
  const T& getAt(int index) const {
    if (index < 0 || index >= count()) {
      throw Error(kErrIndexOutOfRange, QStringLiteral("Index %1 is out of range.").arg(index));
    }
    return items_[static_cast<std::size_t>(index)];
  }
  void append(T item) { items_.push_back(std::move(item)); }

 private:
  std::vector<T> items_;
};

}  // namespace platform::qbsdk
