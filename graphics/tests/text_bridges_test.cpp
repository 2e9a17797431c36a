/*
 * Checks text trimming, the dialog text bridge and small numeric services by calling them directly
 * and comparing the results with literal values. No fixture is needed; the import mode is the one
 * setting changed through a call here, and it ends at 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/small_services.h"
#include "graphics/text_bridges.h"

namespace {

using yv::bridge::Trim;
using yv::bridge::trimmedText;

TEST(TextBridges, TrimAtTheUsedLengthOrBeforeCarets) {
  // Blank and empty text both come back as a single blank, so neither result is an empty string.
  // Carets end the text only under Trim::Caret; Trim::Plain keeps them.
  const struct {
    const char* text;
    Trim rule;
    const char* handed;
  } cases[] = {{"Label   ", Trim::Plain, "Label"},
               {"Label\r", Trim::Plain, "Label"},
               {"Two words  ", Trim::Plain, "Two words"},
               {"List entry^^   ", Trim::Caret, "List entry"},
               {"List entry^^", Trim::Plain, "List entry^^"},
               {"   ", Trim::Plain, " "},
               {"", Trim::Caret, " "}};
  for (const auto& c : cases)
    EXPECT_EQ(trimmedText(c.text, c.rule), c.handed) << '"' << c.text << '"';
  // Longer texts are cut to the buffer.
  EXPECT_EQ(trimmedText(std::string(300, 'x'), Trim::Plain).size(), 257u);
}

TEST(TextBridges, GetTextFillsTheCallersField) {
  // The # filling shows that the whole field is overwritten, not just its start.
  std::string field(10, '#');
  yvDlgGetTextStr(0, 5, field);
  EXPECT_EQ(field, std::string(10, ' '));  // no control holds a text here
}

TEST(SmallServices, PenCodeOfALineWidth) {
  const struct {
    double width;
    int code;
  } cases[] = {{0.25, 0}, {0.2, 0}, {0.1, 10}, {0.13, 10}, {0.131, 10}, {0.15, 11},
               {0.36, 2}, {1.0, 4}, {3.5, 9},  {4.0, 9},   {4.0009, 9}, {5.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(width_to_pen_code(c.width), c.code) << c.width;
}

TEST(SmallServices, ShiftsAndByteSwap) {
  int out = 0;
  shift_right(out, -8, 1);
  EXPECT_EQ(out, -4);
  // Only the low five bits of the count act: 33 shifts by 1, so 3 becomes 6.
  shift_left(out, 3, 33);
  EXPECT_EQ(out, 6);
  shift_left(out, 1, 31);
  EXPECT_EQ(out, static_cast<int>(0x80000000u));
  shift_right(out, static_cast<int>(0x80000000u), 31);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(swap_word(0x11223344), 0x44332211);
  set_import_mode(2);
  EXPECT_EQ(get_import_mode(), 2);
  set_import_mode(0);
  EXPECT_EQ(display_capability_word(), 3);
}

}  // namespace
