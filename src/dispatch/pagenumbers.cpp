#include "dispatch/pagenumbers.h"

#include "platform/pdfkit/pdftext.h"

namespace dispatch {

using platform::pdfkit::pageNumberText;
using platform::pdfkit::pageNumberTitle;

FormFields pageNumber(int templatePage, int page, int pages) {
  FormFields number;
  number.text(pageNumberTitle(templatePage), pageNumberText(page, pages));
  return number;
}

bool deletePageAndRenumber(FormBuild& build, int page) {
  const int before = build.kit().PageCount();
  FormFields numbers;
  for (int templatePage = 1, shown = 0; templatePage <= before; ++templatePage) {
    if (templatePage != page)
      numbers.text(pageNumberTitle(templatePage), pageNumberText(++shown, before - 1));
  }
  return build.deletePages(page, 1) && build.fill(numbers);
}

}  // namespace dispatch
