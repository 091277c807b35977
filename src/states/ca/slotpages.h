#pragma once
// The California reports that list people a fixed number to a page of a one-page form (DE-34 new
// employees, DE-542 contractors): the form's header on every page, each person in the next slot of
// consecutively numbered fields, and the pages joined into one file.

#include "dispatch/formfill.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace states::ca {

struct SlotForm {
  QString templateName;  // "BlankDE34.pdf", in the program folder
  QString resultName;    // "FilledInDE34.pdf", in the work folder
  QString pageFileStem;  // "FilledInDE34": page n is saved as FilledInDE34<n>.pdf before the merge
  int slotsPerPage = 0;
  int lastHeaderTitle = 0;  // the slots' fields are titled from this number plus one
};

// One person's values, one for each field title of a slot in order; nothing leaves that title
// unwritten (it is used up all the same).
using SlotValues = QList<std::optional<QString>>;

// The field titles' positions of the person in `index` (from 0) of a page.
int firstTitleOfSlot(const SlotForm& form, int slotSize, int index);

// Builds the report: each page the template with the header and the next slotsPerPage people, every
// field retitled "<title>-<page>" so the pages keep their fields apart; a single page (also the one
// page with no one on it) is saved as the result, more are saved as page files and merged into it.
// Runs while View Form writes the company record: a failing step raises a platform::RunError.
void buildSlotPages(const SlotForm& form, const dispatch::FormFields& header,
                    const QList<SlotValues>& people);

// ---- What both reports print of a person's address --------------------------------------------

// The street line (Address2) as the forms ask for it: a line starting with a digit is the number up
// to the first blank and the street after it ("12 Oak St" gives 12 and Oak St); any other line is all
// street name and the number one blank ("PO Box 7"). An empty line gives one blank as the name.
struct StreetLine {
  QString number;
  QString name;
};
StreetLine splitStreetLine(const QString& address2);

// The second street line, city, state and ZIP code from Address3 and Address4: with two street lines
// the city line is in Address4 and Address3 is the second line; with one, the city line moved up to
// Address3 and Address4 holds a blank. The city line "City, ST 12345" is taken apart from its end, and
// the ZIP code is its first five characters. What is missing is one blank.
struct CityFields {
  QString secondLine;
  QString city;
  QString state;
  QString zip;
};
CityFields cityFields(const QString& address3, const QString& address4);

// A date column as the forms print it, "mmddyy"; empty for a column that holds no date.
QString shortDate(const QVariant& value);

}  // namespace states::ca
