#pragma once
// The company record (the one CompanyInfo row View Form writes) as the state builders read it, and
// the field tables they write from it.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QString>
#include <span>

namespace states::common {

using base::Currency;

// The CompanyInfo columns the state returns read, as the row holds them: texts as stored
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

// A field of a state form written from the company record, and a table of them written in order.
struct RecordField {
  const char* title;
  QString (*value)(const CompanyRecord&);
};
void writeRecordFields(dispatch::FormFields& f, const CompanyRecord& r, std::span<const RecordField> rows);

}  // namespace states::common
