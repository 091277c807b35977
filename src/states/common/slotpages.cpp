/*
 * Lays a list of people out over the pages of a form: slotPageFields gathers one page's values,
 * and buildSlotPages has writeNumberedPages ask for them page by page. Both take the split from
 * form.pages(), so the page count and each page's rows agree.
 */
#include "states/common/slotpages.h"

#include "states/common/pageforms.h"

namespace states::common {

int firstTitleOfSlot(const SlotForm& form, int slotSize, int index) {
  // The index may run through the whole list, as the remainder restarts it on each page: with
  // lastHeaderTitle 10, slotsPerPage 8 and slotSize 7, index 9 gives 10 + 1 + 7 * 1 = 18. A
  // slotsPerPage of 0 would divide by zero.
  return form.lastHeaderTitle + 1 + slotSize * (index % form.slotsPerPage);
}

namespace {

dispatch::FormFields slotPageFields(const SlotForm& form, const dispatch::FormFields& header,
                                    const QList<SlotValues>& people,
                                    const dispatch::FormFields& firstPageOnly, int page) {
  dispatch::FormFields fields = header;
  if (page == 1) {
    fields.add(firstPageOnly);
  }
  const PageSlice onPage = rowsOfPage(form.pages(), people.size(), page);
  for (qsizetype i = onPage.first; i < onPage.first + onPage.count; ++i) {
    const SlotValues& person = people[i];
    // The slot size is this person's own count of values, so everyone needs the same count, empty
    // ones included, or slots would overlap or shift.
    int title = firstTitleOfSlot(form, static_cast<int>(person.size()), static_cast<int>(i));
    for (const std::optional<SlotValue>& value : person) {
      const QString field = form.titlePrefix + QString::number(title++);
      if (!value) continue;
      if (const auto* name = std::get_if<dispatch::PersonName>(&*value)) {
        fields.personName(field, *name);
      } else {
        fields.text(field, std::get<QString>(*value));
      }
    }
  }
  return fields;
}

}  // namespace

void buildSlotPages(const SlotForm& form, const dispatch::FormFields& header, const QList<SlotValues>& people,
                    const dispatch::FormFields& firstPageOnly) {
  dispatch::FormBuild build(form.resultName, {}, dispatch::BuildFailure::Raised);
  runRecordBuild(build, [&] {
    return writeNumberedPages(
        build, pageCount(form.pages(), people.size()),
        [&](int page) {
          return NumberedPage{form.templateName, slotPageFields(form, header, people, firstPageOnly, page)};
        },
        SinglePage::Saved);
  });
}

}  // namespace states::common
