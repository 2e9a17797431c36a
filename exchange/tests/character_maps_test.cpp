/*
 * Checks the tables that turn character codes from drawing text into the characters of the symbol
 * files and into short text codes. Each test calls the look-up functions directly with codes
 * inside, at the ends of and just outside the mapped ranges. The Unicode look-up also reports
 * through Rdwg_Text_State whether a character was Greek or Cyrillic, so those flags are shared
 * state that must be reset between calls.
 */
#include <gtest/gtest.h>

#include "exchange/tests/text_codes_fixture.h"

namespace {

using CharacterMaps = yv::test::TextCodesTest;

struct CodeCase {
  int code;
  int character;
  int greek, cyrillic;  // the flags set afterwards
};

TEST_F(CharacterMaps, UnicodeCodesGiveSymbolFileCharactersAndFlags) {
  // Cyrillic codes shift by a constant: 1024 gives 160, 1046 gives 160 + 22 = 182, 1119 gives 255,
  // and 1120 is past the end. Unmapped codes, such as 930 and 962 within the Greek block, give 0
  // and set no flag.
  const CodeCase cases[] = {
      {65, 65, 0, 0},    {255, 255, 0, 0},  {0, 0, 0, 0},      {256, 0, 0, 0},  {937, 87, 1, 0},
      {913, 65, 1, 0},   {969, 119, 1, 0},  {8706, 106, 1, 0}, {930, 0, 0, 0},  {962, 0, 0, 0},
      {1046, 182, 0, 1}, {1024, 160, 0, 1}, {1119, 255, 0, 1}, {1120, 0, 0, 0}, {1488, 116, 0, 0},
      {1514, 44, 0, 0},  {1515, 0, 0, 0},   {8982, 0, 0, 0},   {-5, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A flag left from the previous code would hide whether this call set it.
    Rdwg_Text_State.greek = Rdwg_Text_State.cyrillic = 0;
    EXPECT_EQ(rdwg_unicode_char(c.code, 0), c.character);
    EXPECT_EQ(Rdwg_Text_State.greek, c.greek);
    EXPECT_EQ(Rdwg_Text_State.cyrillic, c.cyrillic);
  }
}

// With 1 as second argument the same characters come back, but the flags stay 0 where a 0 would
// have set them.
TEST_F(CharacterMaps, RawLookUpLeavesTheFlags) {
  EXPECT_EQ(rdwg_unicode_char(937, 1), 87);
  EXPECT_EQ(rdwg_unicode_char(1046, 1), 182);
  EXPECT_EQ(Rdwg_Text_State.greek, 0);
  EXPECT_EQ(Rdwg_Text_State.cyrillic, 0);
}

TEST_F(CharacterMaps, SpecialCodesAreTheProgramsOwn) {
  const std::pair<int, const char*> cases[] = {
      {176, "%%d"}, {177, "%%p"}, {8709, "%%c"}, {178, ""}, {0, ""}};
  for (const auto& [code, text] : cases) {
    // The old text shows that a code without an entry empties the output as well as returning 0.
    std::string out = "stale";
    EXPECT_EQ(rdwg_special_code(code, out), *text != 0 ? 1 : 0) << code;
    EXPECT_EQ(out, text) << code;
  }
  EXPECT_EQ(rdwg_is_position_code(8982), 1);
  EXPECT_EQ(rdwg_is_position_code(8983), 0);
}

TEST_F(CharacterMaps, AsSymPairs) {
  const std::pair<char, int> cases[] = {{'1', 222}, {'Y', 223}, {'P', 250}, {'B', 241},
                                        {'~', '~'}, {'a', 'a'}, {'9', '9'}};
  for (const auto& [c, mapped] : cases) EXPECT_EQ(rdwg_as_sym_char('~', c), mapped) << c;
  // Without the leading '~' the second character comes back unchanged.
  EXPECT_EQ(rdwg_as_sym_char('x', '1'), '1');
}

TEST_F(CharacterMaps, SpecPairs) {
  const std::pair<char, std::string> cases[] = {
      {'%', yv::test::bytes({165})},
      {'0', yv::test::bytes({176})},
      {'{', yv::test::bytes({251})},
      {'w', yv::test::bytes({247})},
      {'!', "(CTR'D.)"},
      {'(', "(N.S.)"},
      {')', "(F.S.)"},
      {'*', "(1-N.S.&1-F.S.)"},
      {'`', "`"},
      {'a', "a"},
  };
  for (const auto& [c, text] : cases) {
    std::string out;
    // The result is the length written, so '!' gives 8 for "(CTR'D.)".
    EXPECT_EQ(rdwg_spec_chars('`', c, out), static_cast<int>(text.size())) << c;
    EXPECT_EQ(out, text) << c;
  }
  std::string out;
  EXPECT_EQ(rdwg_spec_chars('~', '0', out), 0);
  EXPECT_EQ(out, "");
}

TEST_F(CharacterMaps, GreekLatin1AndRightToLeftCharacters) {
  EXPECT_EQ(rdwg_greek_latin1(181), 'm');
  EXPECT_EQ(rdwg_greek_latin1(223), 'b');
  EXPECT_EQ(rdwg_greek_latin1('a'), 0);
  // Two code ranges, 128 to 154 and 224 to 250, lead to the same characters: 128 and 224 both give
  // 116.
  const std::pair<int, int> rtl[] = {{128, 116}, {154, 44}, {224, 116}, {250, 44}, {141, 111},
                                     {',', 39},  {'.', 47}, {'/', 92},  {155, 0},  {'a', 0}};
  for (const auto& [c, mapped] : rtl)
    EXPECT_EQ(rdwg_rtl_char(static_cast<unsigned char>(c)), mapped) << c;
}

TEST_F(CharacterMaps, NoFontIsRightToLeft) {
  EXPECT_EQ(rdwg_right_to_left("hebrew.shx"), 0);
  EXPECT_EQ(rdwg_right_to_left(""), 0);
  rdwg_free_rtl_lists();
  rdwg_free_rtl_lists();  // a second release finds them empty
  EXPECT_EQ(rdwg_right_to_left("hebrew.shx"), 0);
}

}  // namespace
