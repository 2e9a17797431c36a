// The font-name table of the line styles: shared entries, its limits and
// the trace line of a missing entry.
#include <cstdlib>
#include <string>

#include "base/tests/base_fixture.h"
#include "base/tracing.h"
#include "gui/line_type_fonts.h"

namespace {

// The font-name table outlives a single test, so it is emptied before and after each one; a
// leftover name would shift the indices the tests expect.
class LineTypeFonts : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    yv::freeLineTypeFontNames();
  }
  void TearDown() override {
    yv::freeLineTypeFontNames();
    trcClose();
    ::unsetenv("_YVDEB");
    TempFolder::TearDown();
  }
  static std::string name(int index, int& length) {
    // The text and the length start as wrong values, so a lookup that leaves them untouched fails
    // the checks. The 300 bytes leave room for the longest name, 256 characters and its end.
    char buffer[300] = "junk";
    length = -1;
    lineTypeFontName(buffer, length, index);
    return buffer;
  }
};

}  // namespace

TEST_F(LineTypeFonts, NamesAreKeptUpperCaseAndShareTheirEntry) {
  EXPECT_EQ(yv::addLineTypeFontName("Romans"), 0);
  EXPECT_EQ(yv::addLineTypeFontName("txt"), 1);
  EXPECT_EQ(yv::addLineTypeFontName("ROMANS"), 0);
  EXPECT_EQ(yv::addLineTypeFontName(""), -1);
  EXPECT_EQ(yv::lineTypeFontNameCount(), 2);
  int length = 0;
  EXPECT_EQ(name(1, length), "TXT");
  EXPECT_EQ(length, 3);
  EXPECT_EQ(name(0, length), "ROMANS");
}

TEST_F(LineTypeFonts, TheTableHoldsAtMost256NamesOf256Characters) {
  for (int i = 0; i < yv::kLineTypeFontNames; ++i)
    ASSERT_EQ(yv::addLineTypeFontName("F" + std::to_string(i)), i);
  EXPECT_EQ(yv::addLineTypeFontName("ONE MORE"), -1);
  yv::freeLineTypeFontNames();
  // The stored name is cut, not refused: 300 letters go in at index 0 and 256 come out.
  EXPECT_EQ(yv::addLineTypeFontName(std::string(300, 'a')), 0);
  int length = 0;
  EXPECT_EQ(name(0, length), std::string(256, 'A'));
  EXPECT_EQ(length, 256);
}

TEST_F(LineTypeFonts, AMissingEntryIsTracedAndGivesNothing) {
  ::setenv("_YVDEB", "1", 1);
  trcInit("_YVDEB");
  yv::addLineTypeFontName("ROMANS");
  // With one name stored, 1 is just past the last entry, -1 lies below the table and 300 beyond
  // its 256 places.
  for (int index : {1, -1, 300}) {
    int length = -1;
    EXPECT_EQ(name(index, length), "") << index;
    EXPECT_EQ(length, 0) << index;
  }
  yv::freeLineTypeFontNames();
  int length = -1;
  name(0, length);
  // The trace is closed before it is read back. Its fourth error line comes from index 0, which
  // held ROMANS until the table was freed.
  trcClose();
  EXPECT_EQ(
      read("trace"),
      "Starting Trace>...\nERROR szLtypeFontNames[1]==NULL\nERROR szLtypeFontNames[-1]==NULL\n"
      "ERROR szLtypeFontNames[300]==NULL\nERROR szLtypeFontNames[0]==NULL\n");
}
