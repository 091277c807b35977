/*
 * Copies the company row out of the work database into a plain struct and writes form fields from
 * it. The small readers at the top turn a column into text, money or a count; companyRecordOf
 * calls them once per column, and writeRecordFields runs a table of functions over the result. The
 * record is a snapshot: a later change to the row does not reach it, so it must be taken once the
 * needed columns are filled.
 */
#include "states/common/companyrecord.h"

#include "shell/workdatabase.h"

#include <QtCore/QStringList>

namespace states::common {

namespace {

QString text(const platform::workdb::Recordset& rs, const char* column) {
  return rs[QString::fromLatin1(column)].toString();
}

// The null test comes before the conversion, so toCurrency is never called on a field without a
// value.
Currency money(const platform::workdb::Recordset& rs, const char* column) {
  const platform::workdb::Field field = rs[QString::fromLatin1(column)];
  return field.isNull() ? Currency() : field.toCurrency();
}

int count(const platform::workdb::Recordset& rs, const char* column) {
  const platform::workdb::Field field = rs[QString::fromLatin1(column)];
  return field.isNull() ? 0 : field.toInt();
}

}  // namespace

CompanyRecord companyRecordOf(const platform::workdb::Recordset& rs) {
  CompanyRecord r;
  r.companyName = text(rs, "CompanyName");
  r.address1 = text(rs, "Address1");
  r.address2 = text(rs, "Address2");
  r.address3 = text(rs, "Address3");
  r.address4 = text(rs, "Address4");
  r.empAcctNo = text(rs, "EmpAcctNo");
  r.fedId1 = text(rs, "FedID1");
  r.fedId2 = text(rs, "FedID2");
  r.fedId3 = text(rs, "FedID3");
  r.quarterEnded = text(rs, "QuarterEnded");
  r.dueDate = text(rs, "DueDate");
  r.delinquent = text(rs, "Delinquent");
  r.de7Year = text(rs, "DE7Year");
  r.year = text(rs, "Year");
  r.quarter = text(rs, "Quarter");
  r.noPayroll = text(rs, "NoPayroll");
  r.finalReport = text(rs, "FinalReport");
  r.firstMonth = count(rs, "FirstMonth");
  r.secondMonth = count(rs, "SecondMonth");
  r.thirdMonth = count(rs, "ThirdMonth");
  r.totalWages = money(rs, "TotalWages");
  r.uiRate = money(rs, "UIRate");
  r.uiWages = money(rs, "UIWages");
  r.uiAmount = money(rs, "UIAmount");
  r.ettRate = money(rs, "ETTRate");
  r.ettAmount = money(rs, "ETTAmount");
  r.diRate = money(rs, "DIRate");
  r.diWages = money(rs, "DIWages");
  r.diAmount = money(rs, "DIAmount");
  r.diWages2 = money(rs, "DIWages2");
  r.diAmount2 = money(rs, "DIAmount2");
  r.pitWithheld = money(rs, "PITWithheld");
  r.subtotal = money(rs, "DE7Subtotal");
  r.previousPayments = money(rs, "DE7PreviousPayments");
  r.due = money(rs, "DE7Due");
  return r;
}

CompanyRecord currentCompanyRecord() { return companyRecordOf(shell::CompanyInfoRs); }

// With a name and Address2 only, the result is the name, two carriage returns, Address2 and two
// more, so each line keeps its place.
QString nameAndAddress(const CompanyRecord& r) {
  return QStringList{r.companyName, r.address1, r.address2, r.address3, r.address4}.join(u'\r');
}

// Each row's function gets the whole record, so one field can combine or reformat several members.
void writeRecordFields(dispatch::FormFields& f, const CompanyRecord& r, std::span<const RecordField> rows) {
  for (const RecordField& row : rows) f.text(QString::fromLatin1(row.title), row.value(r));
}

}  // namespace states::common
