/*
 * Checks how dwg_release_code turns a drawing's release text into a code and writes the matching
 * message to the text window. The table pairs texts with both results, and the two tests after it
 * cover the message for AC1032 and what follows the sixth character.
 */
#include <gtest/gtest.h>

#include "exchange/dwg_kit_frame.h"
#include "exchange/tests/exchange_fixture.h"

namespace {

using ReleaseCode = yv::test::ExchangeTest;

TEST_F(ReleaseCode, ReleaseTextsGiveTheirCodeAndTheirMessage) {
  const struct {
    const char* text;
    int code;
    int message;
  } cases[] = {{"AC1002", 0, 3209},
               {"AC1003", 1, 3210},
               {"AC1004", 2, 3211},
               {"AC1006", 3, 3212},
               {"AC1009", 4, 3165},
               {"AC1012", 5, 3166},
               {"AC1014", 6, 3167},
               {"AC1015", 7, 3168},
               {"AC1016", 7, 3168},
               {"AC1017", 7, 3168},
               {"AC1018", 8, 3169},
               {"AC1021", 9, 3170},
               {"AC1024", 10, 3271},
               {"AC1027", 11, 3272},
               {"AC1032", 12, 3273},
               // No release name: taken as the newest release before AC1032.
               {"AC9999", 11, 3272},
               {"", 11, 3272},
               {"AC10", 11, 3272},
               {"ac1015", 11, 3272}};
  for (const auto& c : cases) {
    // Emptied for each case, so that a count of one below proves that this call alone wrote
    // exactly one line.
    yv::clearTextWindowLines();
    EXPECT_EQ(dwg_release_code(c.text), c.code) << c.text;
    ASSERT_EQ(lines().size(), 1u) << c.text;
    EXPECT_EQ(lastLine(), yv::messageUsed(c.message)) << c.text;
  }
}

TEST_F(ReleaseCode, AC1032HasAMessageOfItsOwn) {
  EXPECT_NE(yv::messageUsed(3273), yv::messageUsed(3272));
  EXPECT_NE(yv::messageUsed(3273).find("AC1032"), std::string::npos);
}

TEST_F(ReleaseCode, OnlyTheFirstSixCharactersCount) {
  // The explicit length 11 carries the zero byte and "junk" into the string; a plain literal would
  // end after AC1018.
  EXPECT_EQ(dwg_release_code(std::string("AC1018\0junk", 11)), 8);
  EXPECT_EQ(dwg_release_code("AC1021  "), 9);
}

}  // namespace
