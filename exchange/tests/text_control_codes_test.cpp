/*
 * Runs the text conversion and its helpers on short byte strings and compares the results with
 * fixed strings. Most tests go through converted(), which passes a whole string to rdwg_text_codes
 * under the style STANDARD. What a byte turns into depends on global state: the font flags, the
 * kind of input file and its release. The tests set these before a call, and the fixture puts them
 * back around each test, though the table of text styles is reset by the one test that fills it.
 * Folding, code insertion and reversal are also called directly.
 */
#include <gtest/gtest.h>

#include "exchange/fullwidth_fold.h"
#include "exchange/tests/text_codes_fixture.h"

namespace {

using yv::test::bytes;
using TextControlCodes = yv::test::TextCodesTest;

struct Case {
  const char* name;
  std::string in, out;
};

// The text comes in by value, so callers may pass literals and keep their own string unchanged.
// The return value of the conversion is handed out through position only when a caller asks for
// it.
std::string converted(std::string in, int* position = nullptr) {
  std::string out;
  const int p = rdwg_text_codes(in, out, "STANDARD", static_cast<int>(in.size()));
  if (position != nullptr) *position = p;
  return out;
}

// A character number takes at most three digits, so "%%0650" reads 065 as "A" and leaves the 0 as
// text. Numbers below 32 or above 255 give "?", as does the escape character, raw or written "^[".
// A "%%" with nothing after it disappears.
TEST_F(TextControlCodes, PercentCodes) {
  const Case cases[] = {
      {"overline dropped", "a%%Ob%%oc", "abc"},
      {"percent", "100%%%", "100%"},
      {"number", "%%065", "A"},
      {"number of two digits", "%%65x", "Ax"},
      {"number with a fourth digit", "%%0650", "A0"},
      {"number out of range", "%%300", "?"},
      {"number below a blank", "%%031", "?"},
      {"number 255", "%%255", bytes({255})},
      {"program codes kept", "%%d %%p %%c %%U", "%%d %%p %%c %%U"},
      {"at the end", "ab%%", "ab"},
      {"single percent", "5% off", "5% off"},
      {"escape character", bytes({'a', 27, 'b'}), "a?b"},
      {"caret bracket", "x^[y", "x?y"},
      {"caret blank", "x^ y", "x^y"},
      {"raw degree", bytes({'9', '0', 176}), "90%%d"},
      {"raw plus-minus", bytes({177, '1'}), "%%p1"},
      {"raw 128 and 129", bytes({128, 129}), "%%d%%p"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(converted(c.in), c.out) << c.name;
}

// A length of 3 stops before the "%%d". A negative length converts nothing but still empties out,
// which held "abc" from the first call.
TEST_F(TextControlCodes, LengthBoundsTheConversion) {
  std::string in = "abc%%d", out;
  rdwg_text_codes(in, out, "STANDARD", 3);
  EXPECT_EQ(out, "abc");
  in = "abc";
  rdwg_text_codes(in, out, "STANDARD", -1);
  EXPECT_EQ(out, "");
}

// With the Cyrillic flag on, 176 and 177 stay as they are and do not become degree and plus-minus
// signs. Byte 241 turns into "%%p" for Dwg_Input 1 with release code 5; raising the code to 6 is
// enough to keep the byte.
TEST_F(TextControlCodes, RawSignsFollowTheFontsAndTheFile) {
  Rdwg_Text_State.cyrillic = 1;
  EXPECT_EQ(converted(bytes({176, 177})), bytes({176, 177}));
  Rdwg_Text_State.cyrillic = 0;
  EXPECT_EQ(converted(bytes({241})), bytes({241}));
  Dwg_Input = 1;
  Dwg_Header_State.releaseCode = 5;
  EXPECT_EQ(converted(bytes({241})), "%%p");
  Dwg_Header_State.releaseCode = 6;
  EXPECT_EQ(converted(bytes({241})), bytes({241}));
}

TEST_F(TextControlCodes, SpecialFontPairs) {
  // The input reads as the pairs "~1", "~~" and "~a": the first gives character 222, the second a
  // single "~", and the third just loses its mark.
  Rdwg_Text_State.asSym = 1;
  EXPECT_EQ(converted("~1~~~a"), bytes({222, '~', 'a'}));
  Rdwg_Text_State.asSym = 0;
  Rdwg_Text_State.spec = 1;
  EXPECT_EQ(converted("`*x``"), "(1-N.S.&1-F.S.)x`");
  // A spec pair keeps its meaning before the raw signs are converted.
  EXPECT_EQ(converted("`0"), bytes({176}));
  // With both flags off the same marks are ordinary text and pass through unchanged.
  Rdwg_Text_State.spec = 0;
  EXPECT_EQ(converted("~1`*"), "~1`*");
  Rdwg_Text_State.greek = 1;
  EXPECT_EQ(converted(bytes({181, 223, 'a'})), "mba");
  Rdwg_Text_State.greek = 0;
  Rdwg_Text_State.rightToLeft = 1;
  EXPECT_EQ(converted(bytes({224, ',', 'a'})), bytes({116, 39, 'a'}));
}

struct EscapeCase {
  const char* name;
  int release;
  int rightToLeft;
  std::string in, out;
  int position;
};

TEST_F(TextControlCodes, UnicodeEscapesByRelease) {
  if (!escapesRead()) GTEST_SKIP() << "the escape reader of the text styles is not built";
  // The Cyrillic case follows from the code point: U+0416 is 1046, and 1046 - 864 = 182.
  const EscapeCase cases[] = {
      {"release 0 copied", 0, 0, "\\U+00B0", "\\U+00B0", 0},
      {"degree", 1, 0, "\\U+00B0", "%%d", 0},
      {"plus-minus", 7, 0, "\\U+00b1", "%%p", 0},
      {"diameter", 7, 0, "a\\U+2205b", "a%%cb", 0},
      {"Greek omega", 7, 0, "\\U+03A9", "W", 0},
      {"Cyrillic", 7, 0, "\\U+0416", bytes({182}), 0},
      {"Hebrew", 7, 0, "\\U+05D0", "t", 0},
      {"no character", 7, 0, "\\U+4E2D", "\\U+4E2D", 0},
      {"position code", 7, 0, "x\\U+2316", "x\\U+2316", 1},
      {"right-to-left drops marks", 7, 1, "a\\U+200Fb", "ab", 0},
      {"marks kept otherwise", 7, 0, "a\\U+200Fb", "a\\U+200Fb", 0},
      {"short escape", 7, 0, "\\U+00B", "\\U+00B", 0},
  };
  // Release and direction are assigned for every case, so no setting carries over from the one
  // before. No case expects position -1, so a value left unset would show.
  for (const auto& c : cases) {
    Dwg_Header_State.releaseCode = c.release;
    Rdwg_Text_State.rightToLeft = c.rightToLeft;
    int position = -1;
    EXPECT_EQ(converted(c.in, &position), c.out) << c.name;
    EXPECT_EQ(position, c.position) << c.name;
  }
}

// foldFullwidth changes the text in place and returns its new length. Capitals and digits lie 31
// above their plain codes in the second byte (96 gives 65, "A"), small letters 32 above (129 gives
// 97, "a"). A sign can grow from two bytes to three, so the cases with several signs check that
// the text behind them survives.
TEST_F(TextControlCodes, FullWidthCharactersFold) {
  const Case cases[] = {
      {"capital", bytes({130, 96}), "A"},
      {"small letter", bytes({130, 129}), "a"},
      {"digit", bytes({130, 79}), "0"},
      {"marks", bytes({129, 64, 129, 73, 129, 151, 129, 200}), " !@?"},
      {"diameter grows the text", bytes({131, 211}), "%%c"},
      {"degree after text", bytes({'x', 129, 139, 'y'}), "x%%dy"},
      {"signs in a row", bytes({129, 125, 129, 75, 131, 211}), "%%p%%d%%c"},
      {"after a fold", bytes({130, 96, 129, 125, 'z'}), "A%%pz"},
      {"unknown letter pair stays", bytes({130, 200}), bytes({130, 200})},
      {"lead byte at the end", bytes({'a', 130}), bytes({'a', 130})},
      {"plain", "abc", "abc"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(yv::foldFullwidth(text), static_cast<int>(c.out.size())) << c.name;
    EXPECT_EQ(text, c.out) << c.name;
  }
}

TEST_F(TextControlCodes, FoldingOnlyForExtfontStyles) {
  rdwg_reset_text_styles();
  Rdwg_Text_Style style;
  style.name = "KANJI";
  style.font = "txt";
  style.bigFont = "extfont.shx";
  style.special = yv::text_styles::kExtfont;
  Rdwg_Text_Styles.styles.push_back(style);
  Rdwg_Text_Styles.extfontExists = 1;
  std::string text = bytes({130, 96});
  EXPECT_EQ(rdwg_fold_fullwidth(text, "STANDARD"), 0);
  EXPECT_EQ(text, bytes({130, 96}));
  EXPECT_EQ(rdwg_fold_fullwidth(text, "KANJI"), 1);
  EXPECT_EQ(text, "A");
  text = bytes({130, 96});
  EXPECT_EQ(rdwg_fold_fullwidth(text.erase(1), "KANJI"), 0);  // one byte: nothing to fold
  // The length passed is the 6 bytes before folding, yet the result has 8 characters: both signs
  // grow by one and the end must not be cut off.
  std::string in = bytes({131, 211, '1', '0', 129, 139}), out;
  rdwg_text_codes(in, out, "KANJI", static_cast<int>(in.size()));
  EXPECT_EQ(out, "%%c10%%d");
  // The fixture's reset does not call this, so the test clears the KANJI style itself.
  rdwg_reset_text_styles();
}

// The code replaces the two bytes at the input position but is written at output, which then moves
// on by 3. In the first case both are 0, so three characters meet two bytes and "ab" shifts by
// one. In the second, output 1 lies one behind input 2, the code fills places 1 to 3 exactly, and
// "b" stays at 4.
TEST_F(TextControlCodes, InsertCodeMovesTheRestWhenCaughtUp) {
  std::string text = bytes({131, 211, 'a', 'b'});
  int output = 0;
  rdwg_insert_code(text, 0, output, "%%c");
  EXPECT_EQ(text, "%%cab");
  EXPECT_EQ(output, 3);
  text = "xx" + bytes({131, 211}) + "b";
  output = 1;
  rdwg_insert_code(text, 2, output, "%%c");
  EXPECT_EQ(text, "x%%c" + std::string("b"));
  EXPECT_EQ(output, 4);
}

TEST_F(TextControlCodes, ReverseText) {
  std::string text = "abc";
  rdwg_reverse_text(text);
  EXPECT_EQ(text, "cba");
  text.clear();
  rdwg_reverse_text(text);
  EXPECT_EQ(text, "");
}

// Every byte value, in every position, converts without fault.
TEST_F(TextControlCodes, HostileBytesConvert) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  // The low four bits of flags switch the four font settings, so 16 rounds cover every
  // combination. Five of the six texts end in an unfinished code, where a reader could run past
  // the end.
  for (int flags = 0; flags < 16; ++flags) {
    Rdwg_Text_State.asSym = flags & 1;
    Rdwg_Text_State.spec = (flags >> 1) & 1;
    Rdwg_Text_State.greek = (flags >> 2) & 1;
    Rdwg_Text_State.rightToLeft = (flags >> 3) & 1;
    for (const std::string& t :
         {all, all + "%%", all + "%%9", all + "\\U+", all + "~", all + "`"}) {
      std::string folded = t;
      yv::foldFullwidth(folded);
      EXPECT_FALSE(converted(t).empty());
    }
  }
}

}  // namespace
