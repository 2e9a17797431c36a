// The output panel's page arithmetic: page rectangles from margins, the
// memory messages for print qualities, the large-page notice and the size
// used when it is declined, and the pages a range prints.
#include "panel/page_layout.h"

#include <gtest/gtest.h>

namespace {

using panelos::PageMargins;
using panelos::PageMetrics;
using panelos::PageRect;

// An A4 sheet at 300 dots per inch, the whole sheet printable.
constexpr PageMetrics kA4At300{2480, 3508, 210, 297};

TEST(PageLayout, PageRectangleFromMargins) {
  struct Case {
    PageMetrics page;
    PageMargins margins;
    PageRect expected;
  };
  const Case cases[] = {
      {kA4At300, {0, 0, 0, 0}, {0, 0, 2480, 3508}},
      // 10 mm is 2480 / 210 x 10 = 118.1 pixels across, 3508 / 297 x 10 =
      // 118.1 down: 118 each.
      {kA4At300, {1000, 1000, 1000, 1000}, {118, 118, 2362, 3390}},
      // Each side on its own axis: 25.4 mm is 300 pixels (rounded).
      {kA4At300, {2540, 0, 0, 0}, {300, 0, 2480, 3508}},
      {kA4At300, {0, 0, 0, 2540}, {0, 0, 2480, 3208}},
      {kA4At300, {0, 500, 1500, 0}, {0, 59, 2303, 3508}},
      // A page that reports no size in millimetres keeps its whole area.
      {{1000, 800, 0, 0}, {1000, 1000, 1000, 1000}, {0, 0, 1000, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.margins.left << "," << c.margins.top << ","
                                    << c.margins.right << "," << c.margins.bottom);
    EXPECT_EQ(panelos::pageRectFromMargins(c.page, c.margins), c.expected);
  }
}

TEST(PageLayout, MessagesForPrintQualities) {
  struct Case {
    int quality, width, height;
    const char* opening;
    const char* page;
  };
  const Case cases[] = {
      {9, 2480, 3508, "Default output is full size A4 paper on 300DPI, which need 36M memory",
       "Default output is full size A4 paper on 300DPI, which need 36M memory,\ncurrent page "
       "setup need at least 34.80M memory"},
      {1, 1000, 1000, "Default output is full size A4 paper on 300DPI, which need 4M memory",
       "Default output is full size A4 paper on 300DPI, which need 4M memory,\ncurrent page "
       "setup need at least 4.00M memory"},
      {0, 0, 0, "Default output is full size A4 paper on 300DPI, which need 0M memory",
       "Default output is full size A4 paper on 300DPI, which need 0M memory,\ncurrent page "
       "setup need at least 0.00M memory"},
      // 10000 x 10000 pixels overflow 32 bits once multiplied by 4.
      {25, 10000, 10000, "Default output is full size A4 paper on 300DPI, which need 100M memory",
       "Default output is full size A4 paper on 300DPI, which need 100M memory,\ncurrent page "
       "setup need at least 400.00M memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    EXPECT_EQ(panelos::openingMessage(c.quality), c.opening);
    EXPECT_EQ(panelos::pageMessage(c.quality, c.width, c.height), c.page);
  }
}

TEST(PageLayout, LargePageNotice) {
  struct Case {
    int width, height;
    bool asks;
  };
  const Case cases[] = {
      {2480, 3508, false},   // A4 at 300 dpi: 8 whole millions
      {0, 0, false},         //
      {10000, 5099, false},  // 50.99 million: 50 whole millions
      {10000, 5100, true},   // 51 million
      {46341, 46341, true},  // beyond 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(panelos::needsLargePageNotice(c.width, c.height), c.asks);
  }
}

TEST(PageLayout, SizeWhenTheNoticeIsDeclined) {
  struct Case {
    int quality;
    vz::IntPair size;
  };
  const Case cases[] = {
      {9, {3463, 2597}},  // about 9 megapixels at 4:3
      {1, {1154, 865}},   //
      {0, {0, 0}},        //
      {-4, {0, 0}},       // a negative quality asks for nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    EXPECT_EQ(panelos::declinedSize(c.quality), c.size);
  }
}

TEST(PageLayout, PageRangesPrintOnePageOrMore) {
  struct Case {
    int from, to;
    panelos::PageRange range;
  };
  const Case cases[] = {
      {1, 1, {0, 0}},   // the preset: one page
      {0, 0, {0, 0}},   // 0 counts as 1: one page, never an endless run
      {0, 1, {0, 0}},   //
      {-3, 2, {0, 1}},  //
      {2, 1, {1, 1}},   // a last page before the first prints the first
      {1, 3, {0, 2}},   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(panelos::pageRange(c.from, c.to), c.range);
  }
}

}  // namespace
