#pragma once
// The New York quarterly combined return (NYS-45) filled as "FilledInNYS45.pdf" in the work folder:
// the return page with the employer heading, Part A and Part B as the details dialog shows them, the
// signer and the paid preparer; up to five employees on the return page itself with their totals,
// more on attachment pages of sixteen lines each (each with its page totals, the first also with the
// grand totals), merged behind the return page. Built while View Form writes the company row; View
// Form then shows the file.
//
// The return is data: Nys45Return holds what the run reads, the field functions turn it into field
// title -> value, and CreateNYS45ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/ny/nys45figures.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <span>
#include <vector>

namespace states::ny {

using base::Currency;

struct Nys45Employee {
  QString ss;  // as stored
  // "Smith, Ann B", the middle name written as its initial; no last name leaves the line empty.
  dispatch::PersonName name;
  Currency uiWages, grossWages, taxWithheld;  // EmpTotalWages, GrossWages, PITWithheld
};

struct Nys45Preparer {
  QString name, addressLine, ein, phone, ssn;
  QString serviceName, serviceEin;
  bool selfEmployed = false;
};

// Everything one run reads, as it stands when the run starts.
struct Nys45Return {
  int year = 0;
  QString quarter;      // "1" to "4"
  bool annual = false;  // a fourth quarter or the last return of the year: gross wages and tax listed
  bool original = true;
  QString stateId, federalId, employerName;  // trimmed
  QString windowTitle, windowPhone;          // the main window's signer boxes, trimmed
  Nys45Values lines;                         // the details dialog, read once
  bool seasonal = false, applyUiOverpayment = false;
  QString overpaymentDisposition;  // "20a", "20b" or empty
  QString signer, title, phone;    // phone as typed
  Nys45Preparer preparer;
  QDate today;
  // The employees listed, in last-name order: every row on an annual return, else every row whose
  // UI wages are not zero (below zero included).
  std::vector<Nys45Employee> employees;
};

// The main window, the details dialog, the preparer settings and HoursWagesRs. Throws
// platform::RunError for a dialog box that holds no amount (nys45Values).
Nys45Return currentNys45Return();

inline const QString kNys45Template = QStringLiteral("BlankNYS45.pdf");
inline const QString kNys45AttachmentTemplate = QStringLiteral("BlankNYS45Att.pdf");
inline constexpr int kNys45ReturnLines = 5;
inline constexpr int kNys45AttachmentLines = 16;

// The amount as the form's dollars and cents take it: "1234" and "50", "0" and "00", "-12" and "34".
dispatch::SplitAmount dollarsAndCents(Currency amount);
// Line 4's rate in its two fields: the whole percent and three decimals ("4" and "100" for 4.1,
// "0" and "525" for 0.525, "12" and "500" for 12.5).
std::pair<QString, QString> rateFields(Currency ratePercent);
// The attachment line's label: 1 to 7, then 8a, then 8 to 15 for lines 9 to 16.
QString attachmentLabel(int line);

// The pages of a return listing that many employees: the return page lists them all when they are
// five or fewer; else it lists none, and each attachment page after it sixteen.
constexpr common::RowsPerPage nys45Pages(qsizetype employees) {
  return {employees <= kNys45ReturnLines ? kNys45ReturnLines : 0, kNys45AttachmentLines};
}

// The return page's heading, lines, signer and preparer.
dispatch::FormFields nys45ReturnFields(const Nys45Return& r);
// The up to five employee lines of the return page and their totals.
dispatch::FormFields nys45ReturnLines(const Nys45Return& r);
// Attachment page `page` (from 1) of `pages`, holding `employees`.
dispatch::FormFields nys45AttachmentFields(const Nys45Return& r, int page, int pages,
                                           std::span<const Nys45Employee> employees);

// Builds FilledInNYS45.pdf: the return page alone for five employees or fewer; else the return page
// and the attachment pages written into it one after another, every field retitled "-<n>".
// An earlier result is removed first; a missing template, a failing step or a row that cannot be read
// is the failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateNYS45ViaAcrobat();

}  // namespace states::ny
