#include "dispatch/entrychecks.h"

#include "base/numeric.h"
#include "base/text.h"

#include <array>
#include <initializer_list>

namespace dispatch {
namespace {

using C = shell::ReportCode;
using P = BoxPlace;
using R = EntryRule;

constexpr const char16_t* kAccountTitle = u"Invalid Account Number";
constexpr const char16_t* kFederalIdTitle = u"Invalid Federal ID Number";
constexpr const char16_t* kUiRateMessage =
    u"Enter a valid Unemployment Insurance Rate for the appropriate period.";
constexpr const char16_t* kNameTitle = u"Invalid Name and Address";

// The state employer account number.
constexpr EntryCheck kAccount[] = {
    {.box = "Text1",
     .message = u"Employer Account # not filled in",
     .title = kAccountTitle,
     .focus = "Text1"},
};

// The employees paid in month 1, 2 or 3 of the quarter.
constexpr EntryCheck monthCount(const char* box, int month) {
  constexpr const char16_t* messages[] = {u"First Month Employees not valid",
                                          u"Second Month Employees not valid",
                                          u"Third Month Employees not valid"};
  constexpr const char16_t* titles[] = {u"Invalid First Month", u"Invalid Second Month",
                                        u"Invalid Third Month"};
  return {
      .box = box, .rule = R::Count, .message = messages[month - 1], .title = titles[month - 1], .focus = box};
}

// The DE-6 frame's month boxes.
constexpr EntryCheck kDe6Months[] = {
    monthCount("Text2", 1),
    monthCount("Text4", 2),
    monthCount("Text5", 3),
};

// The "TX C-3 Details" frame; a blank amount passes, and penalty, interest and balance become 0.00.
constexpr EntryCheck kTxC3[] = {
    kAccount[0],
    monthCount("Text23", 1),
    monthCount("Text18", 2),
    monthCount("Text24", 3),
    {.box = "Text11", .message = u"Federal ID # not filled in", .title = kFederalIdTitle, .focus = "Text11"},
    {.box = "Text27",
     .rule = R::Rate,
     .message = kUiRateMessage,
     .title = u"UI Rate",
     .focus = "Text27",
     .rate = RateTarget::StateUi},
    {.box = "Text22",
     .rule = R::NumericOrBlank,
     .message = u"Gross Wages Not Numeric",
     .title = u"Invalid Gross Wages",
     .focus = "Text22"},
    {.box = "Text28",
     .rule = R::NumericOrBlank,
     .message = u"Taxable Wages Not Numeric",
     .title = u"Invalid Taxable Wages",
     .focus = "Text28"},
    {.box = "Text25",
     .rule = R::NumericOrBlank,
     .message = u"Penalty Not Numeric",
     .title = u"Invalid Penalty",
     .focus = "Text25",
     .defaultText = u"0.00"},
    {.box = "Text62",
     .rule = R::NumericOrBlank,
     .message = u"Interest Not Numeric",
     .title = u"Invalid Interest",
     .focus = "Text62",
     .defaultText = u"0.00"},
    {.box = "Text26",
     .rule = R::NumericOrBlank,
     .message = u"Balance Not Numeric",
     .title = u"Invalid Balance",
     .focus = "Text26",
     .defaultText = u"0.00"},
    {.box = "Text30",
     .rule = R::NumericOrBlank,
     .message = u"Tax Due Not Numeric",
     .title = u"Invalid Tax Due",
     .focus = "Text30"},
    {.box = "Text29",
     .rule = R::NumericOrBlank,
     .message = u"Total Due Not Numeric",
     .title = u"Invalid Total Due",
     .focus = "Text29"},
};

// The "UCT-6 Details" frame of the Florida, Illinois UI-3/40 and Arizona reports: the four wage and
// tax boxes must hold amounts; penalty and interest may be left empty.
constexpr EntryCheck kUct6[] = {
    kAccount[0],
    monthCount("Text43", 1),
    monthCount("Text47", 2),
    monthCount("Text42", 3),
    {.box = "Text11", .message = u"Federal ID # not filled in", .title = kFederalIdTitle, .focus = "Text11"},
    {.box = "Text39",
     .rule = R::Rate,
     .message = kUiRateMessage,
     .title = u"Tax Rate",
     .focus = "Text39",
     .rate = RateTarget::StateUi},
    {.box = "Text38",
     .rule = R::Numeric,
     .message = u"Gross Wages Not Numeric",
     .title = u"Invalid Gross Wages",
     .focus = "Text38"},
    {.box = "Text37",
     .rule = R::Numeric,
     .message = u"Excess Wages",
     .title = u"Invalid Excess Wages",
     .focus = "Text37"},
    {.box = "Text35",
     .rule = R::Numeric,
     .message = u"Taxable Wages Not Numeric",
     .title = u"Invalid Taxable Wages",
     .focus = "Text35"},
    {.box = "Text41",
     .rule = R::Numeric,
     .message = u"Tax Due Not Numeric",
     .title = u"Invalid Tax Due",
     .focus = "Text41"},
    {.box = "Text40",
     .rule = R::NumericOrEmpty,
     .message = u"Penalty Due Not Numeric",
     .title = u"Invalid Penalty Due",
     .focus = "Text40",
     .defaultText = u"0"},
    {.box = "Text36",
     .rule = R::NumericOrBlank,
     .message = u"Interest Due Not Numeric",
     .title = u"Invalid Interest Due",
     .focus = "Text36",
     .defaultText = u"0"},
    {.box = "Text45",
     .rule = R::NumericOrBlank,
     .message = u"Total Due Not Numeric",
     .title = u"Invalid Total Due",
     .focus = "Text45"},
};

// The annual "DE-6 Details" layout (DE-7 and DE-3 annual household). The DE-7 also needs the federal
// employer ID.
constexpr EntryCheck kDe7FederalId[] = {
    {.box = "Text11", .message = u"Federal ID # not filled in", .title = kFederalIdTitle, .focus = "Text11"},
};
constexpr EntryCheck kPreviousPayments[] = {
    {.box = "Text14",
     .rule = R::NumericOrBlank,
     .message = u"Previous Payments Not Numeric",
     .title = u"Invalid Previous Payments",
     .focus = "Text14"},
};
constexpr EntryCheck kCaRates[] = {
    {.box = "Text15",
     .rule = R::Rate,
     .message = u"Enter a valid Unemployment Insurance Rate for the appropriate period. For your rate, see "
                u"DE-7 form sent to you by the Employment Development Department",
     .title = u"UI Rate",
     .focus = "Text15",
     .rate = RateTarget::CaUi},
    {.box = "Text16",
     .rule = R::Rate,
     .message = u"Enter a valid ETT Rate for the appropriate period.",
     .title = u"ETT Rate",
     .focus = "Text16",
     .rate = RateTarget::CaEtt},
};

// The federal employer ID of the Illinois IL-501 and IL-W-3.
constexpr EntryCheck kIllinoisFederalId[] = {
    {.box = "Text11", .message = u"Federal ID not filled in", .title = kAccountTitle, .focus = "Text11"},
};

// Form 941: the deposit schedule ticked in the 941 Details dialog (before 2005 the dialog has no
// "less than 2,500" box).
constexpr EntryCheck kDepositSchedule[] = {
    {.place = P::DetailDialog,
     .box = "Check5",
     .rule = R::AnyTicked,
     .message =
         u"941 Deposit schedule not checked. Please click the View Details and choose a deposit schedule",
     .moreBoxes = {"Check6", nullptr},
     .toYear = 2004},
    {.place = P::DetailDialog,
     .box = "Check5",
     .rule = R::AnyTicked,
     .message =
         u"941 Deposit schedule not checked. Please click the View Details and choose a deposit schedule",
     .moreBoxes = {"Check6", "Check7"},
     .fromYear = 2005},
};

// IL-941: a fourth-quarter return from 2014 on carries the year's number of W-2s.
constexpr EntryCheck kIl941W2s[] = {
    {.place = P::DetailDialog,
     .box = "Text10",
     .message =
         u"4th Quarter or Annual Filer requires total number of W-2's for the year. Click View Details "
         u"Button and enter total w2's",
     .title = u"W-2's",
     .fromYear = 2014,
     .quarter = u"4"},
};

// The company block, every report.
constexpr EntryCheck kCompanyBlock[] = {
    {.box = "Text3",
     .message = u"Name and Address line 1 not filled in",
     .title = kNameTitle,
     .focus = "Text3"},
    {.box = "Text6",
     .message = u"Name and Address line 2 not filled in",
     .title = kNameTitle,
     .focus = "Text6"},
    {.box = "Text7",
     .message = u"Name and Address line 3 not filled in",
     .title = kNameTitle,
     .focus = "Text7"},
};
// Forms with room for three lines of name and address only.
constexpr const char16_t* kThreeLinesMessage =
    u"Only 3 lines of Name and Address allowed. Please change on the Payroll Reports Screen on the right "
    u"hand "
    u"side under Company Information. This change will only affect this report. It will not affect your "
    u"QuickBooks Company Data.";
constexpr EntryCheck kThreeLines[] = {
    {.box = "Text8", .rule = R::Blank, .message = kThreeLinesMessage, .title = kNameTitle, .focus = "Text8"},
    {.box = "Text9", .rule = R::Blank, .message = kThreeLinesMessage, .title = kNameTitle, .focus = "Text8"},
};

// "943 Details": blank boxes become zero.
constexpr EntryCheck k943[] = {
    {.box = "Text70",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text70",
     .defaultText = u"0"},
    {.box = "Text71",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text71",
     .defaultText = u"0.00"},
    {.box = "Text74",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text74",
     .defaultText = u"0.00"},
    // The COBRA amount (the research credit from 2017) is taken off the taxes like the others.
    {.box = "Text33",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text33",
     .defaultText = u"0.00"},
};

// FUTA Details (Forms 940 and 940-EZ), a hidden dialog: the focus stays where it is.
constexpr EntryCheck kFuta[] = {
    {.place = P::DetailDialog,
     .box = "Text75",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = P::DetailDialog,
     .box = "Text72",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = P::DetailDialog,
     .box = "Text73",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = P::DetailDialog,
     .box = "Text77",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = P::DetailDialog,
     .box = "Text66",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = P::DetailDialog,
     .box = "Text69",
     .rule = R::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
};

using Group = std::span<const EntryCheck>;

struct ReportChecks {
  C code;
  std::array<Group, 5> groups;  // in the order they run
};

// Every report not listed here checks its company block only.
const ReportChecks kReportChecks[] = {
    {C::Federal941, {kDepositSchedule, kCompanyBlock}},
    {C::CaDe542, {kAccount, kCompanyBlock}},
    {C::IlIl941, {kIl941W2s, kCompanyBlock}},
    {C::CaDe6, {kAccount, kDe6Months, kCompanyBlock}},
    {C::CaDe3Quarterly, {kAccount, kDe6Months, kCompanyBlock}},
    // The DE 9 frame shows "Previous Payments" and the return uses it.
    {C::CaDe9, {kAccount, kDe6Months, kPreviousPayments, kCompanyBlock}},
    {C::TxC3, {kTxC3, kCompanyBlock}},
    {C::MaForm1, {kAccount, kCompanyBlock}},
    {C::Ma1700Hi, {kAccount, kCompanyBlock}},
    {C::AlA1, {kAccount, kCompanyBlock}},
    {C::AlA3, {kAccount, kCompanyBlock}},
    {C::AlA6, {kAccount, kCompanyBlock}},
    {C::AkContribution, {kAccount, kCompanyBlock}},
    {C::AzA1Wp, {kAccount, kCompanyBlock}},
    {C::AzA1Qrt, {kAccount, kCompanyBlock}},
    {C::NcNcui101, {kAccount, kCompanyBlock}},
    {C::IlIl501, {kIllinoisFederalId, kCompanyBlock}},
    {C::IlW3, {kIllinoisFederalId, kCompanyBlock}},
    {C::FlUct6, {kUct6, kCompanyBlock, kThreeLines}},
    {C::IlUi340, {kUct6, kCompanyBlock, kThreeLines}},
    {C::AzUc018, {kUct6, kCompanyBlock}},
    {C::CaDe7, {kAccount, kDe7FederalId, kPreviousPayments, kCaRates, kCompanyBlock}},
    {C::CaDe3Annual, {kAccount, kPreviousPayments, kCaRates, kCompanyBlock}},
    {C::Federal943, {kCompanyBlock, k943}},
    {C::Federal940EZ, {kCompanyBlock, kFuta}},
    {C::Federal940, {kCompanyBlock, kFuta}},
};

bool applies(const EntryCheck& check, int year, const QString& quarter) {
  if (year < check.fromYear || year > check.toYear) return false;
  return !check.quarter || quarter == QString::fromUtf16(check.quarter);
}

// The trimmed text and the rest of a numeric text ending in "%", or nothing.
std::optional<QString> percentFree(const QString& trimmed) {
  if (trimmed.isEmpty()) return QStringLiteral("0");
  if (base::isNumeric(trimmed)) return trimmed;
  if (!trimmed.endsWith(u'%')) return std::nullopt;
  const QString number = trimmed.chopped(1);
  if (!base::isNumeric(number)) return std::nullopt;
  return number;
}

QString str(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }
QString str(const char* text) { return text ? QString::fromLatin1(text) : QString(); }

}  // namespace

std::vector<const EntryCheck*> entryChecksOf(shell::ReportCode code, int year, const QString& quarter) {
  std::vector<const EntryCheck*> out;
  const auto add = [&](Group group) {
    for (const EntryCheck& check : group) {
      if (applies(check, year, quarter)) out.push_back(&check);
    }
  };
  for (const ReportChecks& r : kReportChecks) {
    if (r.code != code) continue;
    for (Group g : r.groups) add(g);
    return out;
  }
  add(kCompanyBlock);
  return out;
}

bool passesCountTest(const QString& text) {
  const QString trimmed = base::trim(text);
  const double count = base::leadingValue(trimmed);
  if (count < 0) return false;
  return count != 0 || trimmed == u"0";
}

std::optional<base::Currency> rateOfBox(const QString& text) {
  const std::optional<QString> number = percentFree(base::trim(text));
  if (!number || base::leadingValue(*number) < 0) return std::nullopt;
  const std::optional<base::Currency> rate = base::Currency::parse(*number);
  if (!rate || *rate < base::Currency()) return std::nullopt;
  return rate;
}

EntryOutcome checkEntries(std::span<const EntryCheck* const> checks, EntryBoxes& boxes) {
  EntryOutcome outcome;
  for (const EntryCheck* check : checks) {
    QHash<QString, QString>& place = boxes.of(check->place);
    const QString box = str(check->box);
    const QString raw = place.value(box);
    const QString text = base::trim(raw);
    bool refused = false;
    bool giveDefault = false;
    switch (check->rule) {
      case EntryRule::NotBlank:
        refused = text.isEmpty();
        break;
      case EntryRule::Blank:
        refused = !text.isEmpty();
        break;
      case EntryRule::Count:
        refused = !passesCountTest(raw);
        break;
      case EntryRule::Rate: {
        const std::optional<base::Currency> rate = rateOfBox(raw);
        refused = !rate;
        if (rate) {
          switch (check->rate) {
            case RateTarget::StateUi:
              outcome.stateUiRate = rate;
              break;
            case RateTarget::CaUi:
              outcome.caUiRate = rate;
              break;
            case RateTarget::CaEtt:
              outcome.caEttRate = rate;
              break;
            case RateTarget::None:
              break;
          }
        }
        break;
      }
      case EntryRule::NumericOrBlank:
        refused = !text.isEmpty() && !base::isNumeric(text);
        giveDefault = text.isEmpty();
        break;
      case EntryRule::Numeric:
        refused = !base::isNumeric(text);
        break;
      case EntryRule::NumericOrEmpty:
        refused = !raw.isEmpty() && !base::isNumeric(text);
        giveDefault = raw.isEmpty();
        break;
      case EntryRule::AnyTicked: {
        bool ticked = place.value(box) == u"1";
        for (const char* more : check->moreBoxes) {
          if (more) ticked = ticked || place.value(str(more)) == u"1";
        }
        refused = !ticked;
        break;
      }
    }
    if (refused) {
      outcome.refusal = EntryRefusal{str(check->message), str(check->title), str(check->focus)};
      return outcome;
    }
    if (giveDefault && check->defaultText) {
      place[box] = str(check->defaultText);
      outcome.defaults.push_back({check->place, box, str(check->defaultText)});
    }
  }
  return outcome;
}

}  // namespace dispatch
