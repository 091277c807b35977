#include "federal/registration.h"

#include "dispatch/entrychecks.h"

namespace federal {
namespace {

using dispatch::BoxPlace;
using dispatch::EntryCheck;
using dispatch::EntryRule;
using shell::ReportCode;

// Form 941: the deposit schedule ticked in the 941 Details dialog (before 2005 the dialog has no
// "less than 2,500" box).
constexpr EntryCheck kDepositSchedule[] = {
    {.place = BoxPlace::DetailDialog,
     .box = "Check5",
     .rule = EntryRule::AnyTicked,
     .message =
         u"941 Deposit schedule not checked. Please click the View Details and choose a deposit schedule",
     .moreBoxes = {"Check6", nullptr},
     .toYear = 2004},
    {.place = BoxPlace::DetailDialog,
     .box = "Check5",
     .rule = EntryRule::AnyTicked,
     .message =
         u"941 Deposit schedule not checked. Please click the View Details and choose a deposit schedule",
     .moreBoxes = {"Check6", "Check7"},
     .fromYear = 2005},
};

// "943 Details": blank boxes become zero.
constexpr EntryCheck k943[] = {
    {.box = "Text70",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text70",
     .defaultText = u"0"},
    {.box = "Text71",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text71",
     .defaultText = u"0.00"},
    {.box = "Text74",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text74",
     .defaultText = u"0.00"},
    // The COBRA amount (the research credit from 2017) is taken off the taxes like the others.
    {.box = "Text33",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .focus = "Text33",
     .defaultText = u"0.00"},
};

// FUTA Details (Forms 940 and 940-EZ), a hidden dialog: the focus stays where it is.
constexpr EntryCheck kFuta[] = {
    {.place = BoxPlace::DetailDialog,
     .box = "Text75",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = BoxPlace::DetailDialog,
     .box = "Text72",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = BoxPlace::DetailDialog,
     .box = "Text73",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = BoxPlace::DetailDialog,
     .box = "Text77",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = BoxPlace::DetailDialog,
     .box = "Text66",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
    {.place = BoxPlace::DetailDialog,
     .box = "Text69",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Non Numeric Data",
     .defaultText = u"0.00"},
};

}  // namespace

void registerFederalReportSupport() {
  dispatch::registerEntryChecks(ReportCode::Federal941, {kDepositSchedule, dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(ReportCode::Federal943, {dispatch::kCompanyBlockChecks, k943});
  for (const ReportCode code : {ReportCode::Federal940EZ, ReportCode::Federal940})
    dispatch::registerEntryChecks(code, {dispatch::kCompanyBlockChecks, kFuta});
}

}  // namespace federal
