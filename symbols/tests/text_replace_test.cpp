// Search and replace inside one text (case, whole words, every occurrence,
// the empty search, the 511-character limit) and the opaque-background marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/text_marker.h"
#include "symbols/text_replace.h"

namespace {

// One row of the table. The flags go to Replace_In_Text as they stand; the expected length and the
// changed flag are worked out from expected and text, so a row can't contradict itself.
struct Replace_Case {
  const char* name;
  std::string text, search, replacement;
  int matchCase, wholeWords, all;
  std::string expected;  // the same as the text when nothing changes
};

class ReplaceInText : public ::testing::TestWithParam<Replace_Case> {};

TEST_P(ReplaceInText, GivesTheNewTextAndWhetherItChanged) {
  const Replace_Case& c = GetParam();
  // -1 is neither a valid flag nor a valid length, so an output the call leaves unset fails the
  // checks below.
  int changed = -1, newLength = -1;
  std::string newText;
  Replace_In_Text(changed, c.text, static_cast<int>(c.text.size()), newText, newLength, c.search,
                  static_cast<int>(c.search.size()), c.replacement,
                  static_cast<int>(c.replacement.size()), c.matchCase, c.wholeWords, c.all);
  EXPECT_EQ(newText, c.expected);
  EXPECT_EQ(newLength, static_cast<int>(c.expected.size()));
  // Changed means that the text differs, not that a match was found: StopsBefore511Characters
  // contains its search word and still expects 0.
  EXPECT_EQ(changed, c.expected != c.text ? 1 : 0);
}

// 506 and 508 characters before the words to replace.
const std::string kLong(506, 'x'), kLonger(508, 'x');

// The last two rows stand on either side of the limit. 506 + 4 characters make 510, and putting
// BBB for one A would give 512, so nothing is replaced; 508 + 1 make 509, and the same step gives
// 511, which is allowed. "A A" becoming "AA AA" shows that the scan goes on behind the text it put
// in; searching that again would find new matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceInText,
    ::testing::Values(
        Replace_Case{"FirstOnly", "AB AB AB", "AB", "C", 1, 0, 0, "C AB AB"},
        Replace_Case{"AllOccurrences", "AB AB AB", "AB", "C", 1, 0, 1, "C C C"},
        Replace_Case{"CaseIgnoredOnAnUpperCopy", "pump Pump", "PUMP", "VALVE", 0, 1, 1,
                     "VALVE VALVE"},
        Replace_Case{"CaseMatters", "pump Pump", "Pump", "X", 1, 1, 1, "pump X"},
        Replace_Case{"WholeWordsSkipPartOfAWord", "PUMPS PUMP", "PUMP", "FAN", 1, 1, 0,
                     "PUMPS FAN"},
        Replace_Case{"WordsEndAtSlashAndBackslash", "A/B\\A", "A", "Z", 1, 1, 1, "Z/B\\Z"},
        Replace_Case{"PartsOfWordsWithoutWholeWords", "PUMPS", "PUMP", "FAN", 1, 0, 0, "FANS"},
        Replace_Case{"TheWholeTextAsOneWord", "X", "X", "YY", 1, 1, 0, "YY"},
        Replace_Case{"EmptySearchPutsInFront", "TEXT", "", "PRE-", 1, 0, 0, "PRE-TEXT"},
        Replace_Case{"EmptySearchAndReplacementNothing", "TEXT", "", "", 1, 0, 0, "TEXT"},
        Replace_Case{"ReplacementContainingTheSearch", "A A", "A", "AA", 1, 0, 1, "AA AA"},
        Replace_Case{"NotFound", "ABC", "Q", "R", 1, 0, 1, "ABC"},
        Replace_Case{"StopsBefore511Characters", kLong + " A A", "A", "BBB", 1, 1, 1,
                     kLong + " A A"},
        Replace_Case{"ReachesExactly511", kLonger + "A", "A", "BBB", 1, 0, 1, kLonger + "BBB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(TextMarker, ToggledTwiceGivesTheTextBack) {
  for (const std::string& text :
       std::vector<std::string>{"PUMP", "", "[[!", "[[!x", std::string(511, 'W')}) {
    const std::string once = Toggled_Text_Marker(text);
    EXPECT_NE(once, text);
    EXPECT_LE(once.size(), 511u);
    // The marker takes three characters, so a text of up to 508 fits with it into 511. The row of
    // 511 letters has no room for it and is left out of the way back.
    if (text.size() < 509) { EXPECT_EQ(Toggled_Text_Marker(once), text) << text; }
  }
  EXPECT_EQ(Toggled_Text_Marker("A"), "[[!A");
  EXPECT_EQ(Toggled_Text_Marker("[[!A"), "A");
}

}  // namespace
