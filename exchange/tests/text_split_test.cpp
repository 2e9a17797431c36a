// A text split at the first occurrence of a character (the name=value
// texts of the program's own attribute data).
#include <gtest/gtest.h>

#include <string>

#include "exchange/attribute_readers.h"

namespace {

TEST(TextSplit, TheTextIsSplitAtTheFirstOccurrenceOnly) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
  };
  const Case cases[] = {{"MATERIAL=STEEL", "MATERIAL", "STEEL"},
                        {"A=B=C", "A", "B=C"},
                        {"=VALUE", "", "VALUE"},
                        {"NAME=", "NAME", ""},
                        {"NO SIGN", "NO SIGN", ""},
                        {"", "", ""}};
  for (const Case& c : cases) {
    std::string left = "old", right = "old";
    rdwg_split_at(c.text, left, right, '=');
    EXPECT_EQ(left, c.left) << c.text;
    EXPECT_EQ(right, c.right) << c.text;
  }
}

TEST(TextSplit, TheTextMayBeItsOwnLeftPart) {
  std::string text = "KEY=VALUE", right;
  rdwg_split_at(text, text, right, '=');
  EXPECT_EQ(text, "KEY");
  EXPECT_EQ(right, "VALUE");
}

}  // namespace
