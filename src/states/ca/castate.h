#pragma once
// What the California forms share: the company record (the one CompanyInfo row View Form writes) as
// the California builders read it, the formats their fields take, and the count of employee records
// the last California wage file held.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QString>
#include <cstdint>
#include <span>

namespace states::ca {

using base::Currency;

// The CompanyInfo columns the California returns read, as the row holds them: texts as stored
// (untrimmed; a null column reads as the empty text), amounts and percent rates as Currency.
struct CompanyRecord {
  QString companyName;
  QString address1, address2, address3, address4;
  QString empAcctNo;
  QString fedId1, fedId2, fedId3;
  QString quarterEnded, dueDate, delinquent;            // "mm/dd/yy" or " "
  QString de7Year;                                      // the tax year, four digits (annual reports)
  QString year, quarter;                                // "25" and "1" to "4" (quarterly reports)
  QString noPayroll, finalReport;                       // "X" or " "
  int firstMonth = 0, secondMonth = 0, thirdMonth = 0;  // employees paid in each month (quarterly)
  Currency totalWages;
  Currency uiRate, uiWages, uiAmount;
  Currency ettRate, ettAmount;
  Currency diRate, diWages, diAmount;
  Currency diWages2, diAmount2;  // the second SDI line of tax year 2000
  Currency pitWithheld;
  Currency subtotal, previousPayments, due;  // DE7Subtotal, DE7PreviousPayments, DE7Due
};

// The record the recordset stands on: the pending row while one is being added or edited. A money
// column or count without a value reads as zero.
CompanyRecord companyRecordOf(const platform::workdb::Recordset& rs);
// The row GetCompanyInfo is adding (shell::CompanyInfoRs); throws platform::workdb::Error when that
// recordset is not open.
CompanyRecord currentCompanyRecord();

// The name and the four address lines joined with one carriage return between each two, empty lines
// included, so the text may end in several carriage returns.
QString nameAndAddress(const CompanyRecord& r);

// The formats of the California forms' fields:
//   plainAmount  "############.00"     1234.5 -> "1234.50", 0 -> ".00", a leading "-" when negative
//   wideAmount   "###,###,###,###.00"  1234.5 -> "1,234.50"
//   ratePercent  plainAmount and "%"   3.4 -> "3.40%", 0 -> ".00%"
QString plainAmount(Currency amount);
QString wideAmount(Currency amount);
QString ratePercent(Currency rate);
// A stored date ("12/31/10") in the pattern ("mm/dd/yyyy" gives "12/31/2010"; a two-digit year is
// 2000-2029 for 00-29, else 19xx). A text that is no date (the record's " " for an empty box) is
// written as it stands.
QString recordDate(const QString& stored, const QString& pattern);

// A field of a California form written from the company record, and a table of them written in order.
struct RecordField {
  const char* title;
  QString (*value)(const CompanyRecord&);
};
void writeRecordFields(dispatch::FormFields& f, const CompanyRecord& r, std::span<const RecordField> rows);

// A one-page form built in the work folder: the earlier `resultName` removed first, the template
// loaded from the program folder, the fields set, the result saved. A failing step leaves no result
// and is either shown, leaving ContinueFlag "N" and a false result, or raised as a platform::RunError
// (the data-time builders, whose failure GetCompanyInfo reports and undoes the record for).
bool buildOnePageForm(const QString& resultName, const QString& templateName,
                      const dispatch::FormFields& fields, dispatch::BuildFailure onFailure);

// The number of employee records written by the last California wage-file writer (the DE 9C CSV
// file); 0 until one has written a file in this run. The DE 166 transmittal prints it.
extern std::int16_t WageRecordCount;

void resetCaliforniaState();

}  // namespace states::ca
