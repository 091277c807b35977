// How the state returns spread their rows over pages: each form's own numbers, read through the one
// page count, give the pages a list of that many rows takes and the rows of each page.

#include "states/common/pagerows.h"
#include "states/az/uc018pdf.h"
#include "states/common/slotpages.h"
#include "states/fl/uct6pdf.h"
#include "states/ia/continuationpdf.h"
#include "states/il/ui340pdf.h"
#include "states/ma/det1pdf.h"
#include "states/nc/ui101pdf.h"
#include "states/ny/nys45pdf.h"
#include "states/pa/uc2apdf.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using states::common::RowsPerPage;

struct Case {
  const char* form;
  RowsPerPage layout;
  int rows;
  std::vector<qsizetype> perPage;  // rows on page 1, 2, ...
};

TEST(PageRows, EachFormsPagesAndTheRowsOnEach) {
  const states::common::SlotForm de34{{}, {}, 6, 8, {}};
  const std::vector<Case> cases = {
      {"UC-2A", states::pa::kUc2aPages, 0, {0}},
      {"UC-2A", states::pa::kUc2aPages, 20, {20}},
      {"UC-2A", states::pa::kUc2aPages, 21, {20, 1}},
      {"Iowa", states::ia::kIowaSheets, 0, {0}},
      {"Iowa", states::ia::kIowaSheets, 17, {17}},
      {"Iowa", states::ia::kIowaSheets, 18, {17, 1}},
      {"Iowa", states::ia::kIowaSheets, 35, {17, 17, 1}},
      {"UCT-6", states::fl::kUct6Pages, 0, {0}},
      {"UCT-6", states::fl::kUct6Pages, 10, {10}},
      {"UCT-6", states::fl::kUct6Pages, 11, {10, 1}},
      {"UCT-6", states::fl::kUct6Pages, 32, {10, 22}},
      {"UCT-6", states::fl::kUct6Pages, 33, {10, 22, 1}},
      {"UI-101", states::nc::kUi101Pages, 0, {0}},
      {"UI-101", states::nc::kUi101Pages, 11, {10, 1}},
      {"UI-101", states::nc::kUi101Pages, 33, {10, 22, 1}},
      {"UI-3/40", states::il::kUi340Pages, 0, {0}},
      {"UI-3/40", states::il::kUi340Pages, 19, {19}},
      {"UI-3/40", states::il::kUi340Pages, 20, {19, 1}},
      {"UI-3/40", states::il::kUi340Pages, 37, {19, 18}},
      {"UI-3/40", states::il::kUi340Pages, 38, {19, 18, 1}},
      // The return page lists nobody: one employee already takes a second page.
      {"UC-018", states::az::kUc018Pages, 0, {0}},
      {"UC-018", states::az::kUc018Pages, 1, {0, 1}},
      {"UC-018", states::az::kUc018Pages, 19, {0, 19}},
      {"UC-018", states::az::kUc018Pages, 20, {0, 19, 1}},
      {"UC-018", states::az::kUc018Pages, 39, {0, 19, 19, 1}},
      {"WR-1/WR-2", states::ma::kWageListingPages, 0, {0}},
      {"WR-1/WR-2", states::ma::kWageListingPages, 21, {21}},
      {"WR-1/WR-2", states::ma::kWageListingPages, 22, {21, 1}},
      {"WR-1/WR-2", states::ma::kWageListingPages, 44, {21, 23}},
      {"WR-1/WR-2", states::ma::kWageListingPages, 45, {21, 23, 1}},
      // Five fit on the return page; a sixth moves every one of them to the attachments.
      {"NYS-45", states::ny::nys45Pages(0), 0, {0}},
      {"NYS-45", states::ny::nys45Pages(5), 5, {5}},
      {"NYS-45", states::ny::nys45Pages(6), 6, {0, 6}},
      {"NYS-45", states::ny::nys45Pages(16), 16, {0, 16}},
      {"NYS-45", states::ny::nys45Pages(17), 17, {0, 16, 1}},
      {"DE-34", de34.pages(), 0, {0}},
      {"DE-34", de34.pages(), 7, {6, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << ", " << c.rows << " rows");
    const int pages = states::common::pageCount(c.layout, c.rows);
    ASSERT_EQ(pages, int(c.perPage.size()));
    qsizetype next = 0;
    for (int page = 1; page <= pages; ++page) {
      const states::common::PageSlice s = states::common::rowsOfPage(c.layout, c.rows, page);
      EXPECT_EQ(s.first, next) << "page " << page << " goes on where the one before stopped";
      EXPECT_EQ(s.count, c.perPage[std::size_t(page - 1)]) << "page " << page;
      next = s.first + s.count;
    }
    EXPECT_EQ(next, c.rows) << "every row on a page";
    EXPECT_EQ(states::common::rowsOfPage(c.layout, c.rows, pages + 1).count, 0)
        << "nothing past the last page";
  }
}

TEST(PageRows, ThePagesOfAListAreItsOwnRowsInOrder) {
  std::vector<int> rows(33);
  std::iota(rows.begin(), rows.end(), 1);
  const std::span<const int> all(rows);
  const std::span<const int> second = states::common::rowsOfPage(states::fl::kUct6Pages, all, 2);
  EXPECT_EQ(std::vector<int>(second.begin(), second.end()).front(), 11);
  EXPECT_EQ(second.back(), 32);
  const std::span<const int> third = states::common::rowsOfPage(states::fl::kUct6Pages, all, 3);
  ASSERT_EQ(third.size(), 1U);
  EXPECT_EQ(third.front(), 33);
  EXPECT_TRUE(states::common::rowsOfPage(states::fl::kUct6Pages, all, 9).empty()) << "far past the list";
}

}  // namespace
