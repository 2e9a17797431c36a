// The special fonts by name, the Unicode escapes of texts and blank texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_text_styles.h"

namespace {

// One font name with the answers expected of the three name tests. No row has more than one answer
// of 1, so a name taken for two special fonts at once would fail.
struct Name_Case {
  const char* name;
  int asSym, spec, extfont;
};

TEST(BigFontNames, NamesAreKnownInAnyCase) {
  // The whole name is compared, with or without .shx, not just its beginning: "as_sym2.shx" is no
  // match. "special" is the exception, as it counts with its extension and not without it.
  const std::vector<Name_Case> cases = {
      {"as_sym", 1, 0, 0},       {"AS_SYM.SHX", 1, 0, 0},  {"asd_bkap", 1, 0, 0},
      {"Asd_Bkap.shx", 1, 0, 0}, {"spec", 0, 1, 0},        {"SPEC.shx", 0, 1, 0},
      {"special.shx", 0, 1, 0},  {"special", 0, 0, 0},     {"extfont", 0, 0, 1},
      {"EXTFONT.SHX", 0, 0, 1},  {"as_sym2.shx", 0, 0, 0}, {"", 0, 0, 0},
  };
  for (const Name_Case& c : cases) {
    EXPECT_EQ(rdwg_is_as_sym(c.name), c.asSym) << c.name;
    EXPECT_EQ(rdwg_is_spec(c.name), c.spec) << c.name;
    EXPECT_EQ(rdwg_is_extfont(c.name), c.extfont) << c.name;
  }
}

TEST(BigFontNames, GreekIsAStyleOrFontBeginningGreek) {
  struct Case {
    const char* style;
    const char* font;
    int greek;
  };
  // Either the style or the font is enough, and text may follow the five letters, as in "GREEKC".
  // "GREE" with "gree.shx" stops one letter short in both.
  for (const Case& c : std::vector<Case>{{"GREEKC", "txt", 1},
                                         {"Standard", "greeks.shx", 1},
                                         {"greek", "", 1},
                                         {"GREE", "gree.shx", 0},
                                         {"STANDARD", "txt", 0}})
    EXPECT_EQ(rdwg_is_greek(c.style, c.font), c.greek) << c.style << " " << c.font;
}

TEST(BigFontNames, UnicodeEscapesAtTheStart) {
  struct Case {
    const char* text;
    int value;
  };
  // An escape is a backslash, U or u, a plus sign and four hexadecimal digits, so \U+00B0 gives
  // 176. What follows the fourth digit is ignored, and 0 stands for no escape.
  for (const Case& c : std::vector<Case>{{"\\U+00B0", 0xB0},
                                         {"\\u+03a9rest", 0x3A9},
                                         {"\\U+FFFF", 0xFFFF},
                                         {"\\U+00G0", 0},   // not hexadecimal
                                         {"\\U+00B", 0},    // six characters only
                                         {"\\X+00B0", 0},   // not an escape
                                         {"x\\U+00B0", 0},  // not at the start
                                         {"", 0}})
    EXPECT_EQ(rdwg_unicode_escape(c.text), c.value) << c.text;
  // A null text is allowed and counts as having no escape.
  EXPECT_EQ(rdwg_unicode_escape(nullptr), 0);
}

TEST(BigFontNames, TheFirstCyrillicEscapeOfAText) {
  struct Case {
    const char* text;
    int code;
  };
  // The search runs through the whole text and passes over escapes outside 0x0400 to 0x045F: in
  // the second row \U+00B0 is skipped and 0x0400, which is 1024, is returned. With two matches the
  // first one wins, 1119 before 1040. A lone backslash or a cut escape at the end must not be read
  // beyond the text.
  for (const Case& c : std::vector<Case>{{"\\U+0410", 1040},
                                         {"ab \\U+00B0 \\u+0400", 1024},
                                         {"\\U+045F\\U+0410", 1119},
                                         {"\\U+0460", 0},  // past the block
                                         {"\\U+03FF", 0},  // before it
                                         {"no escape \\", 0},
                                         {"\\U+04", 0}})
    EXPECT_EQ(rdwg_cyrillic_code(c.text), c.code) << c.text;
}

TEST(BigFontNames, BlankTexts) {
  struct Case {
    std::string text;
    int blank;
  };
  // Spaces, tabs and line ends are blank, and so is the empty text. A single zero character is
  // not, so the length of the string counts and not the first zero in it.
  for (const Case& c : std::vector<Case>{
           {"", 1}, {"   ", 1}, {" \t\r\n", 1}, {" a ", 0}, {"%%d", 0}, {std::string(1, '\0'), 0}})
    EXPECT_EQ(rdwg_text_blank(c.text), c.blank) << "[" << c.text << "]";
}

}  // namespace
