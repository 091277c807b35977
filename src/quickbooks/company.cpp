#include "quickbooks/company.h"

#include "shell/gatheringwarnings.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/stateid.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

namespace quickbooks {

std::optional<platform::qbsdk::CompanyRet> QbCompanyRet;
QString CompanyCity;
QString CompanyState;
QString CompanyZip;
QString CompanyPhone;
QString CompanyEIN;

namespace {

// A value the record has, or nothing.
template <class T>
const T* has(const platform::qbsdk::Holder<T>& h) {
  return h.isSet() ? &h.getValue() : nullptr;
}

// The state employer ID remembered for the federal ID: shown when there is one, else a row is
// started for it. A failure leaves the box as it is (the user can type the ID) and is named among
// the gathering's warnings.
void lookUpStateId() {
  try {
    platform::workdb::Recordset& rs = shell::StateIDTableRs;
    const QString ein = shell::employerBlock().federalId;
    if (!shell::seekStateIdRow(rs, ein, shell::SelectedReportState)) {
      rs.addNew();
      rs[QStringLiteral("EIN")] = ein;
      rs[QStringLiteral("State")] = shell::SelectedReportState;
      rs.update();
    } else {
      shell::showStateEmployerId(rs[QStringLiteral("StateID")].toString());
    }
  } catch (const std::exception& e) {
    shell::noteGatheringWarning(
        QStringLiteral("The state employer ID kept for this federal ID could not be looked up or kept (%1); "
                       "type it in the main window.")
            .arg(QString::fromUtf8(e.what())));
  }
}

}  // namespace

CompanyBlock companyBlockOf(const platform::qbsdk::CompanyRet& r) {
  CompanyBlock b;
  if (const QString* name = has(r.companyName)) b.text3 = *name;
  if (const QString* legal = has(r.legalCompanyName); legal && !legal->trimmed().isEmpty()) b.text3 = *legal;
  if (r.legalAddress) {
    const platform::qbsdk::AddressRet& a = *r.legalAddress;
    if (const QString* line = has(a.addr1)) b.text6 = *line;
    if (const QString* line = has(a.addr2)) b.text7 = *line;
    if (a.city.isSet() && a.state.isSet() && a.postalCode.isSet()) {
      b.text8 =
          a.city.getValue() + QStringLiteral(", ") + a.state.getValue() + u' ' + a.postalCode.getValue();
    }
  }
  if (b.text7.trimmed().isEmpty()) {
    b.text7 = b.text8;
    b.text8 = QStringLiteral(" ");
  }
  if (const QString* ein = has(r.ein)) b.text11 = *ein;
  return b;
}

void ShowCompanyInfo() {
  try {
    const platform::qbsdk::CompanyRet* record = shell::QbResponseList.getAt(0).companyRet();
    // An answer without a company record leaves nothing of the previous company behind.
    QbCompanyRet = record ? std::optional(*record) : std::nullopt;
  } catch (const std::exception&) {
    QbCompanyRet.reset();
  }
  shell::showEmployerAddress({});
  // A record without a federal employer ID must not leave the previous company's in CompanyEIN.
  CompanyEIN.clear();
  if (!QbCompanyRet) return;

  const CompanyBlock b = companyBlockOf(*QbCompanyRet);
  shell::EmployerBlock shown;
  shown.name = b.text3;
  shown.address1 = b.text6;
  shown.address2 = b.text7;
  shown.address3 = b.text8;
  shell::showEmployerAddress(shown);
  if (const auto& a = QbCompanyRet->legalAddress) {
    if (const QString* v = has(a->city)) CompanyCity = *v;
    if (const QString* v = has(a->state)) CompanyState = *v;
    if (const QString* v = has(a->postalCode)) CompanyZip = *v;
  }
  if (const QString* v = has(QbCompanyRet->phone)) CompanyPhone = *v;
  if (b.text11) {
    shell::showFederalEmployerId(*b.text11);
    CompanyEIN = *b.text11;
  }
  lookUpStateId();
}

void resetCompanyRecord() {
  QbCompanyRet.reset();
  CompanyCity.clear();
  CompanyState.clear();
  CompanyZip.clear();
  CompanyPhone.clear();
  CompanyEIN.clear();
}

}  // namespace quickbooks
