#include "states/common/slotpages.h"

#include "states/common/pageforms.h"

namespace states::common {

int firstTitleOfSlot(const SlotForm& form, int slotSize, int index) {
  return form.lastHeaderTitle + 1 + slotSize * (index % form.slotsPerPage);
}

namespace {

bool writeSlotPages(dispatch::FormBuild& build, const SlotForm& form, const dispatch::FormFields& header,
                    const QList<SlotValues>& people, const dispatch::FormFields& firstPageOnly) {
  const int pages = pageCount(form.pages(), people.size());
  for (int page = 1; page <= pages; ++page) {
    dispatch::FormFields fields = header;
    if (page == 1) {
      for (const auto& [title, value] : firstPageOnly.values()) fields.text(title, value);
    }
    const PageSlice onPage = rowsOfPage(form.pages(), people.size(), page);
    for (qsizetype i = onPage.first; i < onPage.first + onPage.count; ++i) {
      const SlotValues& person = people[i];
      int title = firstTitleOfSlot(form, static_cast<int>(person.size()), static_cast<int>(i));
      for (const std::optional<QString>& value : person) {
        if (value) fields.text(form.titlePrefix + QString::number(title), *value);
        ++title;
      }
    }
    const bool filled =
        build.load(form.templateName) && build.fill(fields) && build.retitleAll(u'-' + QString::number(page));
    if (!filled) return false;
    if (!(pages == 1 ? build.save() : build.addPage())) return false;
  }
  return pages == 1 || build.merge();
}

}  // namespace

void buildSlotPages(const SlotForm& form, const dispatch::FormFields& header, const QList<SlotValues>& people,
                    const dispatch::FormFields& firstPageOnly) {
  dispatch::FormBuild build(form.resultName, {}, dispatch::BuildFailure::Raised);
  runRecordBuild(build, [&] { return writeSlotPages(build, form, header, people, firstPageOnly); });
}

}  // namespace states::common
