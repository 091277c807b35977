#include "quickbooks/payitems.h"

#include "base/format.h"
#include "base/msgport.h"
#include "base/text.h"
#include "payroll/totals.h"
#include "quickbooks/company.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

namespace quickbooks {

QString DirectDepositItem;
QString CaWithholdingItem;
QString CaSuiItem;
QString CaEttItem;
QString FederalItem;
QString AeicItem;
QString SsTaxItem;
QString MedicareItem;
QString MedicareAddlItem;
QString CaSdiItem;
std::array<QString, kStateItemLimit + 1> SwhItems;
std::int16_t SwhItemCount = 0;
std::array<QString, kStateItemLimit + 1> SdiItems;
std::int16_t SdiItemCount = 0;
std::array<QString, kPayItemLimit + 1> PayItemNames;
std::array<QString, kPayItemLimit + 1> PayItemTags;
std::int16_t PayItemCount = 0;
QString QbUiVersion;

namespace {

template <std::size_t N>
void append(std::array<QString, N>& list, std::int16_t& count, const QString& name, const char* what) {
  if (count + 1 >= static_cast<int>(N)) {
    throw PayItemLoadError(std::string("Too many ") + what + " payroll items: at most " +
                           std::to_string(N - 1) + " are kept.");
  }
  ++count;
  list[static_cast<std::size_t>(count)] = name;
}

void appendPayItem(const QString& name, const QString& tag) {
  if (PayItemCount + 1 > kPayItemLimit) {
    throw PayItemLoadError("Too many wage, addition and deduction payroll items: at most " +
                           std::to_string(kPayItemLimit) + " are kept.");
  }
  ++PayItemCount;
  PayItemNames[static_cast<std::size_t>(PayItemCount)] = name;
  PayItemTags[static_cast<std::size_t>(PayItemCount)] = tag;
}

// The training-tax rate from the item's amount. The listing writes a rate with a trailing "%",
// which is dropped; the workbook's amount is already a plain percent.
void takeEttRate(const PayItemRecord& r, PayItemSource source) {
  if (r.amount.isEmpty()) return;
  const QString text = source == PayItemSource::Listing ? r.amount.left(r.amount.size() - 1) : r.amount;
  const std::optional<base::Currency> rate = base::Currency::parse(text);
  if (!rate) {
    throw PayItemLoadError("The rate \"" + r.amount.toStdString() + "\" of payroll item \"" +
                           r.name.toStdString() + "\" is not a number.");
  }
  payroll::CaEttRate = *rate;
  if (shell::KeepMainRates == u"N") shell::showEttRate(base::invariantNumberText(payroll::CaEttRate));
}

bool isWageType(const QString& type) {
  static const QStringList kTypes = {QStringLiteral("Yearly Salary"), QStringLiteral("Hourly Wage"),
                                     QStringLiteral("Commission"),    QStringLiteral("Addition"),
                                     QStringLiteral("Deduction"),     QStringLiteral("Bonus")};
  return kTypes.contains(type);
}

// The first rule that matches applies.
void classify(const PayItemRecord& r, PayItemSource source) {
  const bool inCalifornia = r.jurisdiction == u"CA";
  if (r.type == u"Direct Deposit") {
    DirectDepositItem = r.name;
  } else if (inCalifornia && r.tracking == u"SWH") {
    CaWithholdingItem = r.name;
    append(SwhItems, SwhItemCount, r.name, "state withholding");
  } else if (r.tracking == u"SWH") {
    append(SwhItems, SwhItemCount, r.name, "state withholding");
  } else if (inCalifornia && r.tracking == u"Comp. SUI") {
    CaSuiItem = r.name;
  } else if (r.name == u"CA - Employee Training Tax") {
    CaEttItem = r.name;
    takeEttRate(r, source);
  } else if (r.locality.left(11) == u"CA - Employ") {
    if (CaEttItem.isEmpty()) {
      CaEttItem = r.name;
      takeEttRate(r, source);
    }
  } else if (r.tracking == u"Federal") {
    FederalItem = r.name;
    CompanyEIN = r.accountId;
  } else if (r.tracking == u"Advance EIC Payment") {
    AeicItem = r.name;
  } else if (r.tracking == u"SS Tax") {
    SsTaxItem = r.name;
  } else if (r.tracking == u"Medicare") {
    MedicareItem = r.name;
  } else if (r.tracking == u"Medicare Additional Tax" || r.tracking == u"Medicare Addl Tax") {
    MedicareAddlItem = r.name;
  } else if (r.tracking == u"SDI" && inCalifornia) {
    CaSdiItem = r.name;
    append(SdiItems, SdiItemCount, r.name, "SDI");
  } else if (r.tracking == u"SDI") {
    append(SdiItems, SdiItemCount, r.name, "SDI");
  } else if (r.tracking == u"SUI" ||
             (r.type == u"Other Tax" && (r.tracking == u"Other" || r.tracking == u"Local Income Tax"))) {
    appendPayItem(r.name, QStringLiteral("Deduction"));
  } else if (isWageType(r.type)) {
    appendPayItem(r.name, r.type + u" - NVK - " + r.grossOrNet);
  }
}

QString orBlank(const QString& value) { return value.isEmpty() ? QStringLiteral(" ") : value; }

// A withholding return's State Employer ID is the state's withholding account where the company has
// a withholding item for the state, every other report's the unemployment account: set once a
// withholding item's account is shown, so the unemployment item does not replace it.
bool stateIdFromWithholding = false;

void showStateIdOf(const QString& tracking, const QString& state, const QString& accountId) {
  const bool forReport = state == shell::SelectedReportState || state == shell::StateFilter ||
                         (shell::StateFilter.isEmpty() && shell::SelectedReportState == u"All");
  if (!forReport) return;
  const bool withholdingReturn = shell::chosenReport().group == shell::PayrollGroup::StateWithholding;
  if (withholdingReturn && tracking == u"SWH") {
    shell::showStateEmployerId(accountId);
    stateIdFromWithholding = true;
  } else if (tracking == u"Comp. SUI" && !stateIdFromWithholding) {
    shell::showStateEmployerId(accountId);
  }
}

void storeRow(const PayItemRecord& r) {
  platform::workdb::Recordset& rs = shell::PayItemsRs;
  rs.seek(r.name);
  if (rs.noMatch()) {
    rs.addNew();
    rs[QStringLiteral("ItemName")] = r.name;
  } else {
    rs.edit();
  }
  const QString state = orBlank(r.jurisdiction.left(4));
  const QString tracking = orBlank(r.tracking);
  const QString accountId = orBlank(r.accountId);
  rs[QStringLiteral("ItemType")] = r.type;
  rs[QStringLiteral("DefaultAmount")] = orBlank(r.amount);
  rs[QStringLiteral("Limit")] = orBlank(r.limit);
  rs[QStringLiteral("State")] = state;
  rs[QStringLiteral("W2Tracking")] = tracking;
  rs[QStringLiteral("AccountID")] = accountId;
  rs[QStringLiteral("Locality")] = orBlank(r.locality);

  showStateIdOf(tracking, state, accountId);
  rs.update();
}

}  // namespace

PayItemRecord normalizedWorkbookRecord(PayItemRecord r) {
  if (r.type == u"Salary")
    r.type = QStringLiteral("Yearly Salary");
  else if (r.type == u"Hourly salary")
    r.type = QStringLiteral("Hourly Wage");

  r.grossOrNet = (r.tracking == u"Compensation" || r.tracking == u"Reported Tips") ? QStringLiteral("Gross")
                                                                                   : QStringLiteral("Net");
  static const QHash<QString, QString> kTrackings = {
      {QStringLiteral("AEIC"), QStringLiteral("Advance EIC Payment")},
      {QStringLiteral("Federal Withholding"), QStringLiteral("Federal")},
      {QStringLiteral("Medicare Company"), QStringLiteral("Comp. Medicare")},
      {QStringLiteral("Medicare Employee"), QStringLiteral("Medicare")},
      {QStringLiteral("Social Security Company"), QStringLiteral("Comp. SS Tax")},
      {QStringLiteral("Social Security Employee"), QStringLiteral("SS Tax")},
      {QStringLiteral("State Withholding"), QStringLiteral("SWH")},
      {QStringLiteral("SDI Employee"), QStringLiteral("SDI")},
      {QStringLiteral("SUI Company"), QStringLiteral("Comp. SUI")},
  };
  r.tracking = kTrackings.value(r.tracking, r.tracking);

  if (r.jurisdiction == u"CA" && r.type == u"State Tax" && r.tracking == u"Company Paid Other Tax") {
    r.locality = QStringLiteral("CA - Employment Training Tax");
  }
  if (r.jurisdiction == u"NY" && r.tracking == u"Local Tax") {
    // A name that begins with "Yonkers" counts as a city resident item.
    r.locality = r.name.indexOf(u"Yonkers") >= 1 ? QStringLiteral("NY - Yonkers City Resident")
                                                 : QStringLiteral("NY - City Resident");
  }
  return r;
}

void BeginPayItemLoad() {
  for (int i = 1; i <= kStateItemLimit; ++i) {
    SwhItems[static_cast<std::size_t>(i)] = QStringLiteral(" ");
    SdiItems[static_cast<std::size_t>(i)] = QStringLiteral(" ");
  }
  SwhItemCount = 0;
  SdiItemCount = 0;
  for (QString* name : {&CaWithholdingItem, &FederalItem, &SsTaxItem, &MedicareItem, &MedicareAddlItem,
                        &DirectDepositItem, &CaSdiItem, &CaSuiItem, &CaEttItem}) {
    name->clear();
  }
  PayItemCount = 0;
  stateIdFromWithholding = false;
  if (shell::KeepMainRates == u"N") {
    shell::showUiRate(QString());
    shell::showEttRate(QString());
  }
  shell::PayItemsRs.setIndex(QStringLiteral("ItemName"));
}

void StorePayItem(const PayItemRecord& record, PayItemSource source) {
  if (source == PayItemSource::Workbook) {
    const PayItemRecord r = normalizedWorkbookRecord(record);
    // Inactive SDI and employer SUI items of the workbook keep their row but are not classified.
    const bool skipClasses = r.active == u"False" && (r.tracking == u"SDI" || r.tracking == u"Comp. SUI");
    if (!skipClasses) classify(r, source);
    storeRow(r);
  } else {
    classify(record, source);
    storeRow(record);
  }
}

void EndPayItemLoad(const std::function<void()>& beforeMessage) {
  if (!base::trim(CaWithholdingItem).isEmpty() || !shell::chosenReport().has(shell::kNeedsCaWithholdingItem))
    return;
  if (beforeMessage) beforeMessage();
  base::msgBox(QStringLiteral("Could not find California Withholding Payroll Item"));
  shell::ContinueFlag = QStringLiteral("N");
}

payroll::PayrollItemNames payrollItemNames() {
  payroll::PayrollItemNames n;
  n.federal = FederalItem;
  n.ssTax = SsTaxItem;
  n.medicare = MedicareItem;
  n.medicareAddl = MedicareAddlItem;
  n.aeic = AeicItem;
  n.directDeposit = DirectDepositItem;
  for (int i = 1; i <= SwhItemCount; ++i) n.swh << SwhItems[static_cast<std::size_t>(i)];
  for (int i = 1; i <= SdiItemCount; ++i) n.sdi << SdiItems[static_cast<std::size_t>(i)];
  for (int i = 1; i <= PayItemCount; ++i) {
    n.payItemNames << PayItemNames[static_cast<std::size_t>(i)];
    n.payItemTags << PayItemTags[static_cast<std::size_t>(i)];
  }
  n.caWithholding = CaWithholdingItem;
  n.caSui = CaSuiItem;
  n.caEtt = CaEttItem;
  n.caSdi = CaSdiItem;
  return n;
}

void resetPayItemState() {
  for (QString* name : {&DirectDepositItem, &CaWithholdingItem, &CaSuiItem, &CaEttItem, &FederalItem,
                        &AeicItem, &SsTaxItem, &MedicareItem, &MedicareAddlItem, &CaSdiItem, &QbUiVersion}) {
    name->clear();
  }
  SwhItems.fill(QString());
  SdiItems.fill(QString());
  PayItemNames.fill(QString());
  PayItemTags.fill(QString());
  SwhItemCount = SdiItemCount = PayItemCount = 0;
  stateIdFromWithholding = false;
}

}  // namespace quickbooks
