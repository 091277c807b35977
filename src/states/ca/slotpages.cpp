/*
 * Fills a one-page form as often as a list of people needs, and turns stored address lines and
 * dates into texts for such a form. In buildSlotPages the position in the list alone decides page
 * and slot, so the list's order is the printed order. The helpers at the end keep no state and can
 * be called in any order.
 */
#include "states/ca/slotpages.h"

#include "base/format.h"

#include <QtCore/QDateTime>
#include <QtCore/QVariant>

namespace states::ca {

namespace {
const QString kBlank = QStringLiteral(" ");
}

// With 10 as last header title, 7 titles a slot and 8 slots a page, index 9 is slot 1 of its page
// (9 % 8) and starts at 10 + 1 + 7 = 18. The page size must not be zero.
int firstTitleOfSlot(const SlotForm& form, int slotSize, int index) {
  return form.lastHeaderTitle + 1 + slotSize * (index % form.slotsPerPage);
}

void buildSlotPages(const SlotForm& form, const dispatch::FormFields& header,
                    const QList<SlotValues>& people) {
  dispatch::FormBuild build(form.resultName, {}, dispatch::BuildFailure::Raised);
  const qsizetype count = people.size();
  // A report with no one on it is still one page, with the header.
  const int pages = count == 0 ? 1 : static_cast<int>((count + form.slotsPerPage - 1) / form.slotsPerPage);
  for (int page = 1; page <= pages; ++page) {
    dispatch::FormFields fields = header;
    for (qsizetype i = qsizetype(page - 1) * form.slotsPerPage;
         i < count && i < qsizetype(page) * form.slotsPerPage; ++i) {
      const SlotValues& person = people[i];
      // The slot's width is the person's own list size, so all lists must be equally long, with
      // gaps as nullopt; a shorter one would land on the wrong titles.
      int title = firstTitleOfSlot(form, static_cast<int>(person.size()), static_cast<int>(i));
      for (const std::optional<QString>& value : person) {
        if (value) fields.text(QString::number(title), *value);
        ++title;
      }
    }
    build.load(form.templateName);
    build.fill(fields);
    // Renaming follows filling, since the values are keyed by the template's plain titles.
    build.retitleAll(u'-' + QString::number(page));
    if (pages == 1) {
      build.save();
    } else {
      build.savePage(form.pageFileStem + QString::number(page) + u".pdf");
    }
  }
  if (pages > 1) build.merge();
}

StreetLine splitStreetLine(const QString& address2) {
  const QString line = address2.trimmed();
  if (line.isEmpty()) return {kBlank, kBlank};
  if (!line.front().isDigit()) return {kBlank, line};
  const qsizetype blank = line.indexOf(u' ');
  if (blank < 0) return {line, QString()};
  return {line.left(blank).trimmed(), line.mid(blank + 1).trimmed()};
}

CityFields cityFields(const QString& address3, const QString& address4) {
  CityFields out{kBlank, kBlank, kBlank, kBlank};
  QString cityLine;
  // An empty text and a single blank both fail this comparison, so either marks Address4 as
  // unused.
  if (address4 > kBlank) {
    cityLine = address4.trimmed();
    out.secondLine = address3;
  } else if (address3 > kBlank) {
    cityLine = address3.trimmed();
  } else {
    return out;
  }
  const dispatch::CityLine parts = dispatch::splitCityLine(cityLine);
  out.city = parts.city;
  out.state = parts.state;
  out.zip = parts.zip.left(5);
  return out;
}

QString shortDate(const QVariant& value) {
  if (value.isNull()) return {};
  const QDate date = value.toDateTime().date();
  return date.isValid() ? base::formatDate(date, QStringLiteral("mmddyy")) : QString();
}

}  // namespace states::ca
