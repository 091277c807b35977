// samplecompany: writes a company file for the simulated QuickBooks.
//
//   samplecompany <file.xml>                       the shipped sample company (tax years 2024 and 2025)
//   samplecompany --large <employees> <year> <file.xml>   a large company paid weekly, for benchmarks
//   samplecompany --large <employees> <year> --state XX <file.xml>   the same with every employee's
//                                                  unemployment lines on state XX's item
//
// The build target "sample_company" rewrites resources/SampleCompany.xml with the first form; the
// file is committed, and the build copies it into the program folder.
//
// The company file
// ----------------
// One UTF-8 XML document. Empty attributes are left out; dates are "yyyy-mm-dd"; amounts are
// decimal numbers with a point and no grouping ("-1234.56"); rates are percents ("6.2", "-1.45").
//
// <QuillmateCompany version="1">
//   <Company name legalName phone email ein>           the company record
//     <Address addr1 addr2 addr3 city state postalCode/>
//     <LegalAddress .../>
//   </Company>
//   <Accounts>
//     <Account name type="Bank|Expense|Liability" for1099="true"/>   for1099: a 1099-mapped account
//   </Accounts>
//   <PayrollItems>                                      in the order QuickBooks lists them
//     <Item name type tracking sheetTracking state locality agencyId agency
//           expenseAccount liabilityAccount rate limit active="false"/>
//       type: the listing's item type ("Yearly Salary", "Hourly Wage", "Federal Tax", "State Tax", ...);
//       tracking: the listing's tax tracking ("Federal", "SS Tax", "Comp. SUI", ...); sheetTracking:
//       the same in the spreadsheet data source's words; agencyId: the account number at the agency;
//       agency: the vendor the liability is paid to; rate and limit: the current rate and wage base.
//   </PayrollItems>
//   <Employees>
//     <Employee name first middle last ssn gender phone class birth hired released active="false">
//       <Address .../>
//     </Employee>
//   </Employees>
//   <Vendors>
//     <Vendor name company first middle last taxId phone for1099="true" taxAgency="true" active="false">
//       <Address .../>
//     </Vendor>
//   </Vendors>
//   <Transactions>                                     in date order; n is the transaction number
//     <Paycheck n date num employee net>               net: the net pay
//       <Line item subject base tips amount rate/>     subject/base: wages subject to the tax and
//     </Paycheck>                                      the part under its wage base (tax lines only)
//     <LiabilityCheck n date num vendor paidThrough amount><Line item amount/>...</LiabilityCheck>
//     <LiabilityAdjustment n date employee paidThrough memo><Line .../>...</LiabilityAdjustment>
//     <YtdAdjustment n date employee memo><Line .../>...</YtdAdjustment>
//     <Check n date num vendor account amount memo/>   a check to a vendor
//   </Transactions>
// </QuillmateCompany>
//
// Line amounts are signed as QuickBooks' payroll reports show them: wages positive; withheld taxes,
// employer taxes, deductions and direct deposits negative; liability check lines positive.

#include "samplecompany/generator.h"

#include <QtCore/QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  const char* usage =
      "usage: samplecompany <file.xml>\n"
      "       samplecompany --large <employees> <year 2024|2025> [--state XX] <file.xml>\n";
  if (args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h")) {
    std::fputs(usage, stdout);
    return 0;
  }
  try {
    // An option the tool does not know is no file name: nothing is written under it.
    if (args.size() == 1 && !args[0].startsWith(u'-')) {
      samplecompany::makeSampleCompany().save(args[0]);
      return 0;
    }
    // --state moves every employee's unemployment lines to that state's item, for the outputs of
    // one state at the company's whole size.
    const bool oneState = args.size() == 6 && args[3] == u"--state" && args[4].size() == 2;
    if ((args.size() == 4 || oneState) && args[0] == u"--large") {
      bool okCount = false;
      bool okYear = false;
      const int employees = args[1].toInt(&okCount);
      const int year = args[2].toInt(&okYear);
      if (okCount && okYear && employees > 0 && year >= 2024 && year <= 2025) {
        platform::qbsdk::Company company = samplecompany::makeLargeCompany(employees, year);
        if (oneState) company = samplecompany::withUnemploymentMoved(company, args[4].toUpper());
        company.save(args.last());
        return 0;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "samplecompany: %s\n", e.what());
    return 1;
  }
  std::fputs(usage, stderr);
  return 2;
}
