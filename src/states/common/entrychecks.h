#pragma once
// The entry checks of the main window's frames that several states' reports share, for their
// modules to register (dispatch/entrychecks.h).

#include "dispatch/entrychecks.h"

namespace states::common {

// The "UCT-6 Details" frame of the Florida, Illinois UI-3/40 and Arizona reports: the four wage and
// tax boxes must hold amounts; penalty and interest may be left empty; the signer's phone, when
// given, must be a telephone number.
inline constexpr dispatch::EntryCheck kUct6FrameChecks[] = {
    dispatch::kAccountChecks[0],
    dispatch::monthCountCheck("Text43", 1),
    dispatch::monthCountCheck("Text47", 2),
    dispatch::monthCountCheck("Text42", 3),
    {.box = "Text11",
     .message = u"Federal ID # not filled in",
     .title = dispatch::kFederalIdTitle,
     .focus = "Text11"},
    {.box = "Text39",
     .rule = dispatch::EntryRule::Rate,
     .message = dispatch::kUiRateMessage,
     .title = u"Tax Rate",
     .focus = "Text39",
     .rate = dispatch::RateTarget::StateUi},
    {.box = "Text38",
     .rule = dispatch::EntryRule::Numeric,
     .message = u"Gross Wages Not Numeric",
     .title = u"Invalid Gross Wages",
     .focus = "Text38"},
    {.box = "Text37",
     .rule = dispatch::EntryRule::Numeric,
     .message = u"Excess Wages",
     .title = u"Invalid Excess Wages",
     .focus = "Text37"},
    {.box = "Text35",
     .rule = dispatch::EntryRule::Numeric,
     .message = u"Taxable Wages Not Numeric",
     .title = u"Invalid Taxable Wages",
     .focus = "Text35"},
    {.box = "Text41",
     .rule = dispatch::EntryRule::Numeric,
     .message = u"Tax Due Not Numeric",
     .title = u"Invalid Tax Due",
     .focus = "Text41"},
    {.box = "Text40",
     .rule = dispatch::EntryRule::NumericOrEmpty,
     .message = u"Penalty Due Not Numeric",
     .title = u"Invalid Penalty Due",
     .focus = "Text40",
     .defaultText = u"0"},
    {.box = "Text36",
     .rule = dispatch::EntryRule::NumericOrBlank,
     .message = u"Interest Due Not Numeric",
     .title = u"Invalid Interest Due",
     .focus = "Text36",
     .defaultText = u"0"},
    {.box = "Text45",
     .rule = dispatch::EntryRule::NumericOrBlank,
     .message = u"Total Due Not Numeric",
     .title = u"Invalid Total Due",
     .focus = "Text45"},
    dispatch::phoneCheck(dispatch::BoxPlace::MainWindow, "Text46", u"Phone"),
};

}  // namespace states::common
