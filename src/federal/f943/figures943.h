#pragma once
// The figures of Form 943, the agricultural employer's annual return, as pure functions over the
// year's payroll totals and what the user gave in the main window's "943 Details" frame, read once
// as values (Details943). The builder (form943pdf.h) writes them; nothing here knows a widget.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formsources.h"
#include "federal/common/liabilitycheck.h"
#include "federal/common/returnlines.h"
#include "federal/f943/form943apdf.h"

#include <QtCore/QString>
#include <array>

namespace federal::f943 {

using base::Currency;

enum class Schedule { Monthly, Semiweekly };

// The "943 Details" frame as values. An empty amount box is zero, one that holds no amount is
// refused naming the box (dispatch::FrameReader); a count is kept as typed (trimmed). The exempt-wage boxes
// of 2010 left empty read as 0.
struct Details943 {
  QString employees;          // "Number of Employees"
  Currency adjustments;       // " Line 8 Adjustments"
  Currency priorOverpayment;  // "Overpayment from Prior Year"
  Currency cobraAmount;       // "Cobra Amount" (from 2017 the research credit's line)
  QString cobraCount;         // "Cobra Count"
  // 2010: employees first paid exempt wages after March 31, their wages and the exemption (x .062);
  // employees paid exempt wages March 19 to 31, their wages and the credit (x .062).
  QString exemptCount = QStringLiteral("0");
  Currency exemptWages, exemptCut;
  QString exemptCountMar19 = QStringLiteral("0");
  Currency exemptWagesMar19, exemptCreditMar19;
  Schedule schedule = Schedule::Monthly;
};
// Takes one box of the frame, by its name ("Text71"), into the details; a name the frame does not
// have changes nothing.
void readDetailBox(Details943& d, const QString& box, const QString& text);
// The names of the frame's boxes readDetailBox takes.
QStringList detailBoxes();

// Everything one run reads, as it stands at the start of the run.
struct Return943 {
  int year = 0;
  dispatch::CompanyBlock company;
  Details943 details;
  Currency ssWages, medicareWages, addlMedicareWages, incomeTaxWithheld, advanceEic;
  Currency totalDeposits;                       // the year's deposits the gathering found
  std::array<Currency, 14> monthlyLiability{};  // months 1-12, the year at 13
  CovidBlock covid;
  Liability943A record;  // for Form 943-A
  RecordKinds kinds;     // what kind of lines the record's liabilities came from
};

// The amounts of the return, each to the cent.
struct Lines943 {
  Currency ssTax, medicareTax, addlMedicareTax;  // Additional Medicare from tax year 2013
  Currency exemptCredit;        // the 2010 exemption's "x .062" boxes; zero in every other year
  GatheredFractions fractions;  // between the monthly liabilities and the taxes less advance EIC
  Currency adjustments;         // the fractions of cents + the adjustment typed in the frame
  Currency beforeAdjustments;   // withheld + the taxes + COVID leave taxes - exempt credit
  Currency totalTax;            // beforeAdjustments + adjustments
  Currency nonrefundable;       // COBRA or research credit box + the nonrefundable COVID credits
  Currency netTax;              // totalTax - advance earned income credit - nonrefundable
  // The nonrefundable credits taken from the record of liability: those of `nonrefundable` that are
  // credits against the taxes. Up to 2016 the box is COBRA premium assistance, which the form counts
  // as a deposit made on the first day of the period: it never lowers the record of liability.
  Currency liabilityCredits;
  Currency liabilityTaxes;      // what the monthly summary totals: totalTax - advance EIC - liabilityCredits
  Currency deposits;            // prior year's overpayment + the deposits gathered
  Currency paymentsAndCredits;  // deposits + the refundable COVID credits of the year
  Currency netPayments;         // paymentsAndCredits - the advances received (Form 7200)
  Balance balance;
  // What decides the deposit schedule part: the taxes without the COVID-era amounts, less the
  // advance earned income credit.
  Currency scheduleBase;
};
Lines943 lines943(const Return943& r);

// The exemption of wages paid to qualified new hires applied in 2010 only.
bool exemptionYear(int year);

inline constexpr Currency kScheduleThreshold = Currency::fromDollars(2500);
// A semiweekly depositor whose taxes reach 2,500.00 files Form 943-A with the return.
bool needsForm943A(const Return943& r, const Lines943& l);

// Whether the frame's amount box ("Cobra Amount") is COBRA premium assistance, a payment, in the
// tax year; from 2017 it is the research credit.
bool cobraBoxIsPayment(int year);

// The year's record of liability as the payroll recorded it (the recorded total being the year's
// monthly liabilities).
RecordedPeriod recordedPeriodOf(const Return943& r);
// That record with the adjustment typed in the frame (for what the payroll's own liability
// adjustments do not hold, on the year's last payday; what it holds of them as advised apart,
// federal::withAdvice) and after the year's nonrefundable credits (Lines943::liabilityCredits, from
// its first payroll payment on; federal/common/liabilitycheck.h), made equal to the taxes its monthly
// summary totals (Lines943::liabilityTaxes, federal::balancedTo): what Form 943-A prints by day and
// the monthly summary by month, and the liability the taxes are set against.
CreditedYear creditedRecord(const Return943& r, const Lines943& l);

}  // namespace federal::f943
