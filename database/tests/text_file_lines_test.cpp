// The measures of a text file's lines and of the dialog that lists them.
#include <gtest/gtest.h>

#include <string>

#include "database/text_file_display.h"

namespace {

using namespace yv::text_file;

TEST(TextFileLines, TabsMoveToTheNextMultipleOfEightAndTrailingBlanksDoNotCount) {
  const struct {
    const char* line;
    int columns;
    const char* shown;
  } rows[] = {
      {"", 0, ""},
      {"   ", 0, ""},
      {"abc   ", 3, "abc"},
      {"\tx", 9, "        x"},
      {"ab\tc", 9, "ab      c"},
      {"12345678\t|", 17, "12345678        |"},
      {"\t\t", 16, ""},
      {"\fPage two", 9, " Page two"},
      {"  indented", 10, "  indented"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(lineColumns(r.line), r.columns);
    EXPECT_EQ(shownLine(r.line), r.shown);
  }
}

TEST(TextFileLines, TheDialogKeepsFortyLinesFromAWindowOf610Pixels) {
  EXPECT_EQ(dialogLineLimit(0), 32);
  EXPECT_EQ(dialogLineLimit(609), 32);
  EXPECT_EQ(dialogLineLimit(610), 40);
  EXPECT_EQ(dialogLineLimit(1200), 40);
}

TEST(TextFileLines, ShortTextsGetALabelALineLongOrWideOnesAListBox) {
  constexpr int kLimit = 32, kText = 100;
  const struct {
    int lines, columns;
    bool listBox;
    int height, firstLabelY;
  } rows[] = {
      {0, 20, false, 25 + 5 + 14, 14},  // an empty file
      {1, 20, false, 2 * 9 + 16 + 5 + 14, 14},
      {2, 70, false, 3 * 9 + 16 + 5 + 14, 14},
      {3, 80, false, 4 * 9 + 16 + 5, 5},
      {32, 20, false, 33 * 9 + 16 + 5, 5},
      {33, 20, true, 188, 0},  // more lines than the dialog keeps
      {10, 81, true, 115, 0},  // a line wider than 80 columns
      {500, 200, true, 188, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.lines) + " lines of " + std::to_string(r.columns));
    const Listing_Layout l = listingLayout(r.lines, r.columns, kText, kLimit);
    EXPECT_EQ(l.listBox, r.listBox);
    EXPECT_EQ(l.width, kText + 24);
    EXPECT_EQ(l.height, r.height);
    if (!r.listBox) { EXPECT_EQ(l.firstLabelY, r.firstLabelY); }
  }
}

}  // namespace
