#pragma once
// View Form's checks of the user's entries, free of widgets: for the chosen report, which boxes of
// the main window and of the report's detail dialog must hold what, in the order they are checked,
// with the message, its title and the box that takes the focus after a refusal. The glue
// (viewform.cpp) reads the boxes the checks name, runs them, writes back the defaults they give,
// stores the rates and shows the refusal.
//
// The terms the rows use:
//  - blank: empty once the blanks around the text are removed; every rule reads the trimmed text
//    unless it says otherwise;
//  - numeric: the trimmed text is a number (base::isNumeric: sign, "$", grouping, one point);
//  - count: refused when the leading number of the trimmed text is 0 and the text is not exactly
//    "0" (so "", "00", "0.0" and "abc" are refused), and when it is below zero: an employee count
//    is never negative;
//  - rate: an empty text counts as "0"; a numeric text, or a numeric text followed by "%", whose
//    leading number is not below zero passes, and its value (without the "%") is the rate. A rate is
//    never negative, so -0.5 is refused as -1 is.
//
// A check that passed keeps its effect when a later one refuses: the defaults it wrote stay in
// their boxes and the rates it read stay stored.

#include "base/address.h"
#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace dispatch {

// Where a checked box lives.
enum class BoxPlace {
  MainWindow,    // Form1BWR
  DetailDialog,  // the report's detail dialog, as its module hands it over (registerCheckedDialog)
};

enum class EntryRule {
  NotBlank,        // refused when blank
  Blank,           // refused when not blank (address lines a form has no room for)
  Count,           // the count test
  Rate,            // the rate rule; the rate is stored
  NumericOrBlank,  // refused when not blank and not numeric; a blank box gets the default
  Numeric,         // refused when not numeric, a blank box included
  NumericOrEmpty,  // refused when the untrimmed text is not empty and the trimmed text not numeric
                   // (a box of blanks is refused); an empty box gets the default
  AnyTicked,       // refused when none of the check boxes is ticked
  Phone,           // refused when not blank and not a telephone number (base::readPhone); the row's
                   // message is the box's caption, said in base::phoneRefusal (phoneCheck)
};

// The process-wide rate a passing rate row stores.
enum class RateTarget { None, StateUi, CaUi, CaEtt };

struct EntryCheck {
  BoxPlace place = BoxPlace::MainWindow;
  const char* box = "";  // the objectName; for AnyTicked the first of up to three check boxes
  EntryRule rule = EntryRule::NotBlank;
  const char16_t* message = u"";
  const char16_t* title = nullptr;  // nullptr: the application's title
  const char* focus = nullptr;      // the box that gets the focus; nullptr: the focus stays
  const char16_t* defaultText = nullptr;
  RateTarget rate = RateTarget::None;
  const char* moreBoxes[2] = {nullptr, nullptr};  // AnyTicked: the other check boxes
  int fromYear = 0;                               // the row applies to these tax years
  int toYear = 9999;
  const char16_t* quarter = nullptr;  // and, when set, only in this quarter ("4")
};

using EntryGroup = std::span<const EntryCheck>;

// The checks many reports share, for the report modules to list.
inline constexpr const char16_t* kAccountTitle = u"Invalid Account Number";
inline constexpr const char16_t* kFederalIdTitle = u"Invalid Federal ID Number";
inline constexpr const char16_t* kUiRateMessage =
    u"Enter a valid Unemployment Insurance Rate for the appropriate period.";
inline constexpr const char16_t* kNameTitle = u"Invalid Name and Address";

// The state employer account number.
inline constexpr EntryCheck kAccountChecks[] = {
    {.box = "Text1",
     .message = u"Employer Account # not filled in",
     .title = kAccountTitle,
     .focus = "Text1"},
};

// The employees paid in month 1, 2 or 3 of the quarter, counted in the box.
constexpr EntryCheck monthCountCheck(const char* box, int month) {
  constexpr const char16_t* messages[] = {u"First Month Employees not valid",
                                          u"Second Month Employees not valid",
                                          u"Third Month Employees not valid"};
  constexpr const char16_t* titles[] = {u"Invalid First Month", u"Invalid Second Month",
                                        u"Invalid Third Month"};
  return {.box = box,
          .rule = EntryRule::Count,
          .message = messages[month - 1],
          .title = titles[month - 1],
          .focus = box};
}

// A box that takes a telephone number, named by its caption; the focus goes back to it when it is
// the main window's.
constexpr EntryCheck phoneCheck(BoxPlace place, const char* box, const char16_t* caption) {
  return {.place = place,
          .box = box,
          .rule = EntryRule::Phone,
          .message = caption,
          .title = base::kPhoneRefusalTitle,
          .focus = place == BoxPlace::MainWindow ? box : nullptr};
}

// The company block, every report.
inline constexpr EntryCheck kCompanyBlockChecks[] = {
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

// Forms with room for three lines of name and address: the name, the street (a second street line
// is joined to it) and the city line. A block with a third street line cannot be made to fit.
inline constexpr const char16_t* kThreeLinesMessage =
    u"Only 3 lines of Name and Address fit on this form: the name, the street (a second street line is "
    u"joined to it) and the city line. Please shorten the address in the Company Information box of the "
    u"main window. This change will only affect this report. It will not affect your QuickBooks Company "
    u"Data.";
inline constexpr EntryCheck kThreeLineChecks[] = {
    {.box = "Text9",
     .rule = EntryRule::Blank,
     .message = kThreeLinesMessage,
     .title = kNameTitle,
     .focus = "Text9"},
};

// Registers (or replaces) the checks of the report: the groups in the order they run. The report's
// module calls it at start-up; a report nobody registers checks its company block only.
void registerEntryChecks(shell::ReportCode code, std::initializer_list<EntryGroup> groups);

// The checks of the report for the tax year and quarter, in the order they run.
std::vector<const EntryCheck*> entryChecksOf(shell::ReportCode code, int year, const QString& quarter);

// The texts of the boxes the checks read, by objectName, one map per place; a check box reads "1"
// when ticked. A box missing from its map reads as empty (a check box as not ticked).
struct EntryBoxes {
  QHash<QString, QString> mainWindow;
  QHash<QString, QString> detailDialog;
  QHash<QString, QString>& of(BoxPlace place) {
    return place == BoxPlace::MainWindow ? mainWindow : detailDialog;
  }
};

struct EntryRefusal {
  QString message;
  QString title;  // empty: the application's title
  QString focus;  // the main-window box that gets the focus; empty: none
};

struct BoxDefault {
  BoxPlace place;
  QString box;
  QString text;
};

struct EntryOutcome {
  std::optional<EntryRefusal> refusal;
  std::vector<BoxDefault> defaults;  // texts given to blank boxes by the checks that passed
  std::optional<base::Currency> stateUiRate;
  std::optional<base::Currency> caUiRate;
  std::optional<base::Currency> caEttRate;
};

// Runs the checks in order up to the first refusal. The boxes map is updated with the defaults.
EntryOutcome checkEntries(std::span<const EntryCheck* const> checks, EntryBoxes& boxes);

// The single rules, for the tests and for the company record.
bool passesCountTest(const QString& text);
// The rate of a rate box; nothing when the rate rule refuses it.
std::optional<base::Currency> rateOfBox(const QString& text);

}  // namespace dispatch
