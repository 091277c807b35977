#pragma once
// The reports that list people a fixed number to a page of a one-page form (new employees,
// contractors): the form's header on every page, each person in the next slot of consecutively
// numbered fields, and the pages joined into one file.

#include "dispatch/formfill.h"
#include "states/common/pagerows.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <variant>

namespace states::common {

struct SlotForm {
  QString templateName;  // "BlankDE34.pdf", in the program folder
  QString resultName;    // "FilledInDE34.pdf", in the work folder
  int slotsPerPage = 0;
  int lastHeaderTitle = 0;  // the slots' fields are titled from this number plus one
  QString titlePrefix;      // written before each slot field's number ("F" gives "F11")

  // The same number of people on every page; a report with no one on it is still one page, with
  // the header.
  RowsPerPage pages() const { return {slotsPerPage, slotsPerPage}; }
};

// One value of a slot: a text, or a person's whole name in one box (dispatch::FormFields::personName,
// which tells a respelt name as typed, its middle name whole).
using SlotValue = std::variant<QString, dispatch::PersonName>;
// One person's values, one for each field title of a slot in order; nothing leaves that title
// unwritten (it is used up all the same).
using SlotValues = QList<std::optional<SlotValue>>;

// The field titles' positions of the person in `index` (from 0) of a page.
int firstTitleOfSlot(const SlotForm& form, int slotSize, int index);

// Builds the report: each page the template with the header and the next slotsPerPage people, every
// field retitled "<title>-<page>" so the pages keep their fields apart; a single page (also the one
// page with no one on it) is saved as the result, more are written into it one after another.
// `firstPageOnly` is written on page 1 besides the header. Runs while View Form writes the company
// record: a failing step raises a platform::RunError and leaves no result (runRecordBuild).
void buildSlotPages(const SlotForm& form, const dispatch::FormFields& header, const QList<SlotValues>& people,
                    const dispatch::FormFields& firstPageOnly = {});

}  // namespace states::common
