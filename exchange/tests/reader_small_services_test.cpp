// The conversion side's small services: layout block names and copies.
#include "exchange/reader_small_services.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ReaderSmallServices, LayoutBlockNames) {
  struct Case {
    const char* name;
    int layout;
  };
  // The name must be the whole paper space prefix in either case, followed by nothing or by digits
  // only: the "a" after the 1 rules out the second name.
  const Case cases[] = {{"*Paper_Space12", 1},
                        {"*Paper_Space1a", 0},
                        {"*Paper_Space", 1},
                        {"*PAPER_SPACE0", 1},
                        {"*Model_Space", 0},
                        {"*Paper_Spac", 0},
                        {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(rdwg_is_layout_name(c.name), c.layout) << c.name;
}

TEST(ReaderSmallServices, CopiesAreCutAndTerminated) {
  char name[32];
  // 40 characters are cut to 31, leaving the last of the 32 bytes for the terminator.
  rdwg_copy_name(name, std::string(40, 'A').c_str());
  EXPECT_EQ(std::strlen(name), 31u);
  char text[256];
  rdwg_copy_text255(text, std::string(300, 'B').c_str());
  EXPECT_EQ(std::strlen(text), 255u);
  char some[8];
  // The limit leaves out the terminator: 3 gives "abc" with the null in the fourth byte.
  rdwg_copy_text(some, "abcdefg", 3);
  EXPECT_STREQ(some, "abc");
}

}  // namespace
