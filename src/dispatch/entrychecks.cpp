/*
 * Holds each report's entry checks and runs them over the box texts. Report modules register
 * groups of rows, entryChecksOf picks the rows that apply to a tax year and quarter, and
 * checkEntries walks them in order until one refuses. The registry is process-wide, so
 * registration must come before the lookup. Results travel back in an EntryOutcome and in the
 * caller's box maps; nothing here touches a widget.
 */
#include "dispatch/entrychecks.h"

#include "base/address.h"
#include "base/numeric.h"
#include "base/text.h"

#include <map>

namespace dispatch {
namespace {

using Group = EntryGroup;

std::map<shell::ReportCode, std::vector<Group>>& registeredChecks() {
  static std::map<shell::ReportCode, std::vector<Group>> checks;
  return checks;
}

// Both year limits are inclusive, and the quarter is compared as text, so "04" does not match a
// row set for "4".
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

// A null pointer becomes an empty string, which is how a row without a title or focus reaches
// EntryRefusal.
QString str(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }
QString str(const char* text) { return text ? QString::fromLatin1(text) : QString(); }

}  // namespace

void registerEntryChecks(shell::ReportCode code, std::initializer_list<EntryGroup> groups) {
  // Only the spans are copied, not the rows they view, so the registered arrays must outlive the
  // registry.
  registeredChecks()[code] = std::vector<EntryGroup>(groups);
}

std::vector<const EntryCheck*> entryChecksOf(shell::ReportCode code, int year, const QString& quarter) {
  std::vector<const EntryCheck*> out;
  const auto add = [&](Group group) {
    for (const EntryCheck& check : group) {
      if (applies(check, year, quarter)) out.push_back(&check);
    }
  };
  const auto registered = registeredChecks().find(code);
  // The company block is added only for an unregistered report; a registered one must list that
  // group itself to have it checked.
  if (registered == registeredChecks().end()) {
    add(kCompanyBlockChecks);
    return out;
  }
  for (Group g : registered->second) add(g);
  return out;
}

bool passesCountTest(const QString& text) {
  const QString trimmed = base::trim(text);
  const double count = base::leadingValue(trimmed);
  if (count < 0) return false;
  // The leading value is 0 both for a typed zero and for text without a number, so the text itself
  // tells "0" from "abc".
  return count != 0 || trimmed == u"0";
}

std::optional<base::Currency> rateOfBox(const QString& text) {
  const std::optional<QString> number = percentFree(base::trim(text));
  if (!number || base::leadingValue(*number) < 0) return std::nullopt;
  // The percent sign is dropped, not divided out: "5.4%" gives the rate 5.4, not 0.054.
  const std::optional<base::Currency> rate = base::Currency::parse(*number);
  if (!rate || *rate < base::Currency()) return std::nullopt;
  return rate;
}

EntryOutcome checkEntries(std::span<const EntryCheck* const> checks, EntryBoxes& boxes) {
  EntryOutcome outcome;
  for (const EntryCheck* check : checks) {
    // A reference, so a default written by one row is what later rows read from the same box.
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
        // Tested on the raw text, unlike NumericOrBlank: a box of blanks gets no default here.
        giveDefault = raw.isEmpty();
        break;
      case EntryRule::Phone:
        refused = !text.isEmpty() && !base::readPhone(text);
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
      const QString message =
          check->rule == EntryRule::Phone ? base::phoneRefusal(str(check->message)) : str(check->message);
      outcome.refusal = EntryRefusal{message, str(check->title), str(check->focus)};
      // Returning the same outcome keeps the rates and defaults gathered from earlier rows.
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
