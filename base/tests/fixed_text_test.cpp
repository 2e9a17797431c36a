/*
 * Checks that text fields keep their width, with short texts padded with blanks and long ones cut.
 */
#include "base/fixed_text.h"

#include <gtest/gtest.h>

TEST(FixedText, FieldsKeepTheirWidth) {
  EXPECT_EQ(yv::fixedField("ABC", 5), "ABC  ");
  EXPECT_EQ(yv::fixedField("ABCDEFG", 4), "ABCD");
  std::string field(6, 'x');
  yv::assignPadded(field, "ab");
  EXPECT_EQ(field, "ab    ");
  yv::assignPadded(field, "abcdefghij");
  EXPECT_EQ(field, "abcdef");
  EXPECT_EQ(yv::trimmedRight("  a b  "), "  a b");
  EXPECT_EQ(yv::trimmedRight("    "), "");
  yv::FixedChars<4> four;
  four.set("LAYERNAME");
  EXPECT_EQ(four.view(), "LAYE");
  four.set("A");
  // The rest of LAYE is overwritten with blanks.
  EXPECT_EQ(four.str(), "A   ");
}
