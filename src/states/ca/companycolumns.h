#pragma once
// The California columns of the company record, written for every report (dispatch's
// registerCompanyColumns), and the SDI rate they use:
//
//     UIWages, UIRate, UIAmount       CaUiWages, CaUiRate, wages x rate to the cent
//     ETTRate, ETTAmount              CaEttRate, CaEttWages x rate to the cent
//     DIWages, DIRate, DIAmount       CaDiWages, the SDI rate (below), wages x that rate to the cent
//     DIWages2, DIRate2, DIAmount2    tax year 2000 only: the second SDI rate 0.7 (quarters 2-4)
//     PITWithheld          CaPitWithheld
//     DE7Subtotal          UIAmount + ETTAmount + DIAmount + DIAmount2 + PITWithheld
//     DE7PreviousPayments  "Previous Payments" (Text14) as an amount; 0 when empty or no amount
//     DE7Due               DE7Subtotal - DE7PreviousPayments
//
// The SDI rate: the override setting (sdirate) when it holds a rate that is not negative; else the
// published rate of the tax year (sdiRateOfYear); else the rate gathered from the payroll items
// (CaDiRate). It gives both DIRate and DIAmount, and a cleared override no longer applies.

#include "base/currency.h"

#include <QtCore/QString>
#include <optional>

namespace states::ca {

// The published SDI withholding rate of the tax year in percent; nothing for a year the table does
// not know. For 2000 the rate of its first quarter (the second rate is kSdiSecondRate2000).
std::optional<base::Currency> sdiRateOfYear(int year);
inline constexpr base::Currency kSdiSecondRate2000 = base::Currency::fromRaw(7000);  // 0.7

// The override setting as a rate: nothing when it is empty, no amount, or negative.
std::optional<base::Currency> sdiOverrideOf(const QString& setting);
// The SDI rate the record uses (see above).
base::Currency sdiRateFor(int year, const QString& overrideSetting, base::Currency gatheredRate);

// wages x (rate / 100), rounded to the cent as the amount is shown (a half away from zero).
base::Currency amountAtRate(base::Currency wages, base::Currency rate);

// Registers the columns for every report of the table.
void registerCompanyColumns();

}  // namespace states::ca
