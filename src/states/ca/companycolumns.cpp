#include "states/ca/companycolumns.h"

#include "base/rate.h"
#include "base/text.h"
#include "dispatch/companyinfo.h"
#include "payroll/totals.h"
#include "platform/workdb/workdb.h"
#include "shell/catalogue.h"
#include "shell/settings.h"

namespace states::ca {
namespace {

using base::Currency;

constexpr Currency rate(std::int64_t hundredths) { return Currency::fromRaw(hundredths * 100); }

// The SDI withholding rates the Employment Development Department published, by tax year. Years
// not listed use the rate gathered from the payroll items.
struct SdiYear {
  int year;
  Currency rate;
};
constexpr SdiYear kSdiRates[] = {
    {2000, rate(50)},  {2003, rate(90)},  {2004, rate(118)}, {2005, rate(108)}, {2006, rate(80)},
    {2007, rate(60)},  {2008, rate(80)},  {2009, rate(110)}, {2010, rate(110)}, {2011, rate(120)},
    {2012, rate(100)}, {2013, rate(100)}, {2014, rate(100)}, {2015, rate(90)},  {2016, rate(90)},
    {2017, rate(90)},  {2018, rate(100)}, {2019, rate(100)}, {2020, rate(100)}, {2021, rate(120)},
    {2022, rate(110)}, {2023, rate(90)},  {2024, rate(110)}, {2025, rate(120)},
};

constexpr int kSecondSdiRateYear = 2000;

void writeColumns(platform::workdb::Recordset& rs, const dispatch::CompanyScreen& s, int year) {
  rs["UIWages"] = payroll::CaUiWages;
  rs["UIAmount"] = amountAtRate(payroll::CaUiWages, payroll::CaUiRate);
  rs["ETTAmount"] = amountAtRate(payroll::CaEttWages, payroll::CaEttRate);
  rs["DIWages"] = payroll::CaDiWages;
  const Currency sdiRate = sdiRateFor(year, shell::SdiRateOverride, payroll::CaDiRate);
  rs["DIAmount"] = amountAtRate(payroll::CaDiWages, sdiRate);
  if (year == kSecondSdiRateYear) {
    rs["DIWages2"] = payroll::CaDiWages2;
    rs["DIAmount2"] = amountAtRate(payroll::CaDiWages2, kSdiSecondRate2000);
  }
  rs["PITWithheld"] = payroll::CaPitWithheld;
  const Currency subtotal = rs["UIAmount"].toCurrency() + rs["ETTAmount"].toCurrency() +
                            rs["DIAmount"].toCurrency() + rs["DIAmount2"].toCurrency() +
                            payroll::CaPitWithheld;
  rs["DE7Subtotal"] = subtotal;
  rs["UIRate"] = payroll::CaUiRate;
  rs["ETTRate"] = payroll::CaEttRate;
  rs["DIRate"] = sdiRate;
  if (year == kSecondSdiRateYear && !sdiOverrideOf(shell::SdiRateOverride)) {
    rs["DIRate2"] = kSdiSecondRate2000;
  }
  // Only the DE-7, DE-3 annual and DE 9 use the box, and View Form checks it for them; elsewhere a
  // text that is no amount is not used.
  const Currency previous = Currency::parse(base::trim(s.text("Text14"))).value_or(Currency());
  rs["DE7PreviousPayments"] = previous;
  rs["DE7Due"] = subtotal - previous;
}

}  // namespace

std::optional<Currency> sdiRateOfYear(int year) {
  for (const SdiYear& y : kSdiRates) {
    if (y.year == year) return y.rate;
  }
  return std::nullopt;
}

std::optional<Currency> sdiOverrideOf(const QString& setting) {
  const std::optional<Currency> value = Currency::parse(base::trim(setting));
  if (!value || *value < Currency()) return std::nullopt;
  return value;
}

Currency sdiRateFor(int year, const QString& overrideSetting, Currency gatheredRate) {
  if (const std::optional<Currency> overridden = sdiOverrideOf(overrideSetting)) return *overridden;
  return sdiRateOfYear(year).value_or(gatheredRate);
}

Currency amountAtRate(Currency wages, Currency ratePercent) {
  return base::atRate(wages, base::Rate::percent(ratePercent), base::RoundTo::Cent);
}

void registerCompanyColumns() {
  // Every report's record carries them, as the printed reports and journals read the row alike.
  for (const shell::Report& report : shell::reportCatalogue())
    dispatch::registerCompanyColumns(report.code, &writeColumns);
}

}  // namespace states::ca
