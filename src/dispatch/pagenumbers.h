#pragma once
// The page numbers a worksheet prints right of each page's heading (platform::pdfkit::pageNumberTitle,
// "Page 2 of 5"). A template holds its own page and count; a return that is not the template's pages
// as they stand sets them to what each page is in the return: a page of a return assembled from
// several templates, or the pages left when one is taken out. A template without such fields (an
// agency's own PDF) is filled all the same: FormBuild::fill passes over a title it lacks.

#include "dispatch/formfill.h"

namespace dispatch {

// The values that make page `templatePage` of a template say it is page `page` of `pages`.
FormFields pageNumber(int templatePage, int page, int pages);

// Deletes page `page` of the loaded document and numbers the pages left in order, of their count, so
// a return without its voucher page says "Page 4 of 4" and not "of 5". False when a step failed (and
// the build told of it as it does).
[[nodiscard]] bool deletePageAndRenumber(FormBuild& build, int page);

}  // namespace dispatch
