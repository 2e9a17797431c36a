/*
 * Runs multi-line text contents through the two stages that turn formatting codes into drawable
 * text. rdwg_mtext_format_pass comes first and rewrites a string in place, turning underline codes
 * and special signs into %% codes. rdwg_build_paragraph then takes a paragraph of Rdwg_Layout,
 * resolves the remaining codes and leaves the text with lists of the positions where height and
 * font change. The stages share global records: Rdwg_Format_State holds the stack of open groups,
 * which outlives a single text, Rdwg_Text_State the flags that decide how characters are read, and
 * Rdwg_Text_Buffers the length of a text that had to be cut. Tests therefore set or reset these
 * records before the calls that depend on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/text_window.h"
#include "exchange/tests/text_codes_fixture.h"
#include "exchange/tests/trace_capture.h"

namespace {

using yv::test::bytes;
using MtextFormat = yv::test::TextCodesTest;

struct PassCase {
  const char* name;
  std::string in, out;
};

// Works on a copy, because the pass rewrites its argument, and checks on every call that the
// returned length is that of the rewritten text. The final 0 asks for no report of a group left
// open.
std::string passed(std::string text, int raw = 0) {
  const int length = rdwg_mtext_format_pass(text, raw, 0);
  EXPECT_EQ(length, static_cast<int>(text.size()));
  return text;
}

TEST_F(MtextFormat, PassTurnsLineCodesIntoToggles) {
  // %%U is a toggle, so it may be written only when the state really changes: a second \L must add
  // nothing, or it would switch the underline off. Around braces the toggle is closed and set
  // again, so "\Lx{y}z" becomes "%%Ux%%U{%%Uy}z", and the z is still underlined.
  const PassCase cases[] = {
      {"group closes the underline", "{\\L ab} c", "{%%U ab%%U} c"},
      {"underline on and off", "\\Lab\\l", "%%Uab%%U"},
      {"underline twice", "\\L\\La", "%%Ua"},
      {"off while off", "\\la", "a"},
      {"a group inside underline", "\\Lx{y}z", "%%Ux%%U{%%Uy}z"},
      {"overline", "\\O x\\o", "%%O x%%O"},
      {"escaped backslash", "\\\\L", "\\\\L"},
      {"escaped brace is no group", "\\{\\L", "\\{%%U"},
      {"other codes copied", "\\H2x;\\P\\S1#2;", "\\H2x;\\P\\S1#2;"},
      {"line feeds dropped", "a\nb\n", "ab"},
      {"raw signs", bytes({'9', '0', 176, ' ', 177}), "90%%d %%p"},
      {"font family as written", "\\fA" + bytes({176}) + ";" + bytes({176}),
       "\\fA" + bytes({176}) + ";%%d"},
      {"lone backslash", "a\\", "a\\"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // Some cases end with the underline on, such as "\L\La". A fresh record keeps that from
    // reaching the next case.
    Rdwg_Format_State = Rdwg_Format_State_Record{};
    EXPECT_EQ(passed(c.in), c.out) << c.name;
  }
}

TEST_F(MtextFormat, OverlineSetsTheFitFlag) {
  // The underline has to go first: nothing here sets fit back to 0, so after the overline the
  // first check could not tell the two apart.
  passed("\\Lab");
  EXPECT_EQ(Rdwg_Text_State.fit, 0);
  passed("\\Oab");
  EXPECT_EQ(Rdwg_Text_State.fit, 1);
}

TEST_F(MtextFormat, RawTextKeepsSignsAndCyrillicKeepsThem) {
  EXPECT_EQ(passed(bytes({176, 177}), 1), bytes({176, 177}));
  Rdwg_Text_State.cyrillic = 1;
  EXPECT_EQ(passed(bytes({176, 177})), bytes({176, 177}));
  Rdwg_Text_State.cyrillic = 0;
  EXPECT_EQ(passed(bytes({241})), bytes({241}));
  // Byte 241 is read as the plus-minus sign only with this input kind and release code set; the
  // same byte came through unchanged just above.
  Dwg_Input = 1;
  Dwg_Header_State.releaseCode = 5;
  EXPECT_EQ(passed(bytes({241})), "%%p");
}

TEST_F(MtextFormat, PassConvertsUnicodeEscapes) {
  if (!escapesRead()) GTEST_SKIP() << "the escape reader of the text styles is not built";
  // An escape is replaced only where the drawing text has a code or byte for the character. The
  // others stay as written, so nothing is lost.
  const PassCase cases[] = {
      {"degree", "90\\U+00B0", "90%%d"},
      {"diameter", "\\U+2205", "%%c"},
      {"Greek", "\\U+03a9", "W"},
      {"Cyrillic", "\\U+0416", bytes({182})},
      {"position code kept", "\\U+2316", "\\U+2316"},
      {"no character kept", "\\U+4E2D", "\\U+4E2D"},
  };
  for (const auto& c : cases) EXPECT_EQ(passed(c.in), c.out) << c.name;
  // The omega came out as a plain "W", which only this flag tells from the Latin letter.
  EXPECT_EQ(Rdwg_Text_State.greek, 1);
  EXPECT_EQ(passed("\\U+00B0", 1), "\\U+00B0");
}

TEST_F(MtextFormat, GroupLeftOpenIsReportedAtTheNextText) {
  yv::test::TraceCapture trace("yv_mtext_trace");
  std::string open = "{\\L ab", closed = "{a}";
  rdwg_mtext_format_pass(closed, 0, 1);
  rdwg_mtext_format_pass(open, 0, 1);
  std::string next = "c";
  rdwg_mtext_format_pass(next, 0, 0);  // not asked to report
  EXPECT_EQ(trace.text().find("WHY?"), std::string::npos);
  yv::test::TraceCapture again("yv_mtext_trace2");
  rdwg_mtext_format_pass(open, 0, 1);
  rdwg_mtext_format_pass(next, 0, 1);
  // Exactly one report. The call with open adds none, because the pass before it had already
  // dropped the earlier open group although it was not asked to report it.
  EXPECT_EQ(again.text(), "WHY? this should not happen:RSC0:\n");
  EXPECT_EQ(Rdwg_Format_State.depth, 0);
}

TEST_F(MtextFormat, PassStopsAtTheBufferOnACodeBoundary) {
  const int limit = yv::mtext::kBufferBytes - 1;
  // The input itself fits the buffer; it overflows only because each sign grows from one byte to
  // the three of "%%d".
  std::string text(static_cast<std::size_t>(limit - 10), static_cast<char>(176));
  const std::size_t grown = text.size() * 3;
  rdwg_mtext_format_pass(text, 0, 0);
  EXPECT_LE(static_cast<int>(text.size()), limit);
  // A length divisible by 3 shows that no code was cut in half.
  EXPECT_EQ(text.size() % 3, 0u);
  EXPECT_EQ(text.substr(text.size() - 3), "%%d");
  // cut holds the length the text would have needed, not the number of bytes lost.
  EXPECT_EQ(Rdwg_Text_Buffers.cut, static_cast<int>(grown));
  // Named once: a second cut of the same text says nothing more.
  const std::string line = "A text of " + std::to_string(grown) + " characters is cut to " +
                           std::to_string(text.size()) + ": longer than its buffer";
  EXPECT_EQ(std::count(yv::textWindowLines().begin(), yv::textWindowLines().end(), line), 1);
  std::string again(static_cast<std::size_t>(limit), static_cast<char>(176));
  rdwg_mtext_format_pass(again, 0, 0);
  // Compares only the beginning of the line: a message for this text would name a different
  // length, 30 characters more, and an exact comparison would miss it.
  EXPECT_EQ(std::count_if(yv::textWindowLines().begin(), yv::textWindowLines().end(),
                          [](const std::string& l) { return l.rfind("A text of", 0) == 0; }),
            1);
  // A text that fits sets cut back to 0, so the value speaks for the latest text only.
  std::string small = "ab";
  rdwg_mtext_format_pass(small, 0, 0);
  EXPECT_EQ(Rdwg_Text_Buffers.cut, 0);
}

// ---- paragraphs ---------------------------------------------------------

struct Built {
  std::string text;
  // Each pair is a position in the built text and the value that holds from there on. Positions do
  // not count the removed codes: "ab\H2x;cd" gives {2, 2}, the height 2 from the c.
  std::vector<std::pair<int, double>> heights;
  std::vector<std::pair<int, int>> fonts;
};

class MtextParagraph : public yv::test::TextCodesTest {
 protected:
  void SetUp() override {
    TextCodesTest::SetUp();
    Rdwg_Layout.height = 1.0;
    // Takes index 0 as the base font, so fonts registered by codes are numbered from 1.
    Rdwg_Layout.fonts.push_back(Rdwg_Layout_Font{0, 0, -1, "STANDARD", "txt", ""});
  }
  static Built build(const std::string& text, int paragraph = 0) {
    // Growing keeps the earlier paragraphs, so a test can build paragraph 0 and then 1. The
    // reference is taken after the resize, which may move the elements.
    Rdwg_Layout.paragraphs.resize(static_cast<std::size_t>(paragraph) + 1);
    auto& p = Rdwg_Layout.paragraphs[static_cast<std::size_t>(paragraph)];
    // The text of the paragraph is both input and output: rdwg_build_paragraph replaces the codes
    // with their result.
    p.text = text;
    p.fonts = {{0, 0}};
    rdwg_build_paragraph(paragraph);
    Built b{p.text, {}, {}};
    for (const auto& h : p.heights) b.heights.emplace_back(h.position, h.height);
    for (const auto& f : p.fonts) b.fonts.emplace_back(f.position, f.font);
    return b;
  }
};

using Heights = std::vector<std::pair<int, double>>;
using Fonts = std::vector<std::pair<int, int>>;
const std::string kEsc(1, static_cast<char>(27));
// Takes the place of blanks at the start of a text and next to braces.
const std::string kKeep(1, yv::text_codes::kKeepBlank);
const std::string kNoBreak(1, yv::text_codes::kNoBreakBlank);

struct ParagraphCase {
  const char* name;
  std::string in, out;
  Heights heights;
};

TEST_F(MtextParagraph, CodesBecomeTextAndHeightChanges) {
  // A height followed by x multiplies the height in force, otherwise it replaces it; zero,
  // negative, overflowing or unreadable heights change nothing. A fraction is rewritten as escape
  // byte, \S, alignment, colon and content, so "\A1;\S3^ 4;" carries a 1. In the last case group k
  // saves height k, up to 8. The ninth group would save 9 but finds the stack full, so its brace
  // brings back 8 for the y.
  const ParagraphCase cases[] = {
      {"plain", "abc", "abc", {{0, 1}}},
      {"height times", "ab\\H2x;cd", "abcd", {{0, 1}, {2, 2}}},
      {"height set", "a\\H0.5x;b\\H3;c", "abc", {{0, 1}, {1, 0.5}, {2, 3}}},
      {"height at the start", "\\H2;ab", "ab", {{0, 2}}},
      {"height in a group", "{\\H2x;a}b", "ab", {{0, 2}, {1, 1}}},
      {"same height no change", "a\\H1;b", "ab", {{0, 1}}},
      {"height not a number", "a\\Hx;b\\H0;c\\H-2;d\\H1e999;e", "abcde", {{0, 1}}},
      {"stacked fraction", "1\\S1#2;", "1" + kEsc + "\\S0:1/2;", {{0, 1}}},
      {"stack alignment", "\\A1;\\S3^ 4;", kEsc + "\\S1:3^4;", {{0, 1}}},
      {"fraction without its end", "\\S1#2", kEsc + "\\S0:1/2;", {{0, 1}}},
      {"fraction stops at a brace", "{\\S1/2}x", kEsc + "\\S0:1/2;x", {{0, 1}}},
      {"non-breaking blank", "a\\~b", "a" + kNoBreak + "b", {{0, 1}}},
      {"tab", "a\tb", "a b", {{0, 1}}},
      {"leading blanks", "  ab", kKeep + kKeep + "ab", {{0, 1}}},
      {"blanks at braces", "a {b} c", "a" + kKeep + "b" + kKeep + "c", {{0, 1}}},
      {"escaped braces", "\\{x\\}", "{x}", {{0, 1}}},
      {"doubled backslash stays", "a\\\\Pb", "a\\\\Pb", {{0, 1}}},
      {"passed-over codes", "\\Tx;\\Q15;\\W0.8;\\O\\oab", "ab", {{0, 1}}},
      {"underline codes kept", "\\Lab\\l", "\\Lab\\l", {{0, 1}}},
      {"underline closed by the group", "{\\Lab}c", "\\Lab\\lc", {{0, 1}}},
      {"unknown code is text", "a\\Kb", "a\\Kb", {{0, 1}}},
      {"caret blank", "x^ y", "x^y", {{0, 1}}},
      {"lone backslash", "a\\", "a\\", {{0, 1}}},
      {"unterminated code", "a\\H2", "a", {{0, 1}, {1, 2}}},
      // The ninth group is not saved: its end brings back the eighth's state.
      {"ninth nested group",
       "{\\H2;{\\H3;{\\H4;{\\H5;{\\H6;{\\H7;{\\H8;{\\H9;{\\H10;x}y",
       "xy",
       {{0, 10}, {1, 8}}},
  };
  for (const auto& c : cases) {
    // An open group lasts beyond its paragraph, so without this one case could pass its formatting
    // on to the next.
    Rdwg_Format_State = Rdwg_Format_State_Record{};
    const Built b = build(c.in);
    EXPECT_EQ(b.text, c.out) << c.name;
    EXPECT_EQ(b.heights, c.heights) << c.name;
  }
}

TEST_F(MtextParagraph, CaretBlankStaysInDwgFiles) {
  // DXF writes a caret as caret and blank, so the blank is dropped there. In DWG input it is part
  // of the content.
  Dwg_Input = 1;
  EXPECT_EQ(build("x^ y").text, "x^ y");
}

TEST_F(MtextParagraph, FontCodesRegisterFontsWithTheirFaces) {
  // \f names a font family: the part before the first bar becomes style and font, and face keeps
  // the whole argument. \F names a font file: the style in force stays and face is empty.
  const Built b = build("x\\fArial|b1|i0;y\\Fromans.shx;z");
  EXPECT_EQ(b.text, "xyz");
  ASSERT_EQ(Rdwg_Layout.fonts.size(), 3u);
  const auto& arial = Rdwg_Layout.fonts[1];
  EXPECT_EQ(arial.style, "Arial");
  EXPECT_EQ(arial.font, "Arial");
  EXPECT_EQ(arial.face, "Arial|b1|i0");
  const auto& file = Rdwg_Layout.fonts[2];
  EXPECT_EQ(file.style, "STANDARD");
  EXPECT_EQ(file.font.substr(0, 6), "romans");  // the layout may keep the base name
  EXPECT_EQ(file.face, "");
  EXPECT_EQ(b.fonts, (Fonts{{0, 0}, {1, 1}, {2, 2}}));
}

TEST_F(MtextParagraph, FamilyNameIsCutAtABlankOrItsField) {
  build("\\fTimes New Roman|b0;a");
  EXPECT_EQ(Rdwg_Layout.fonts.back().font, "Times");
  EXPECT_EQ(Rdwg_Layout.fonts.back().face, "Times New Roman|b0");
  const std::string longName(40, 'F');
  build("\\f" + longName + ";a");
  // The font field holds 31 characters, while face keeps all 40.
  EXPECT_EQ(Rdwg_Layout.fonts.back().font, longName.substr(0, 31));
  EXPECT_EQ(Rdwg_Layout.fonts.back().face, longName);
}

TEST_F(MtextParagraph, GroupBringsTheFontBack) {
  const Built b = build("a{\\fArial;b}c");
  EXPECT_EQ(b.text, "abc");
  // The closing brace returns to entry 0 by adding a change at position 2.
  EXPECT_EQ(b.fonts, (Fonts{{0, 0}, {1, 1}, {2, 0}}));
}

TEST_F(MtextParagraph, BaseFontComesFromTheParagraph) {
  // Filled by hand, because build() would overwrite the font list under test.
  Rdwg_Layout.paragraphs.resize(1);
  Rdwg_Layout.paragraphs[0].text = "ab";
  Rdwg_Layout.paragraphs[0].fonts = {{0, 4}};
  rdwg_build_paragraph(0);
  ASSERT_EQ(Rdwg_Layout.paragraphs[0].fonts.size(), 1u);
  EXPECT_EQ(Rdwg_Layout.paragraphs[0].fonts[0].font, 4);
  Rdwg_Layout.paragraphs[0].fonts.clear();
  rdwg_build_paragraph(0);
  EXPECT_EQ(Rdwg_Layout.paragraphs[0].fonts[0].font, 0);
  rdwg_build_paragraph(5);  // no such paragraph: nothing happens
}

TEST_F(MtextParagraph, GroupRunsOnIntoTheNextParagraph) {
  // The group stays open at height 2, so the next paragraph starts at 2 and its brace brings back
  // 1.
  build("{\\H2;a", 0);
  const Built b = build("b}c", 1);
  EXPECT_EQ(b.text, "bc");
  EXPECT_EQ(b.heights, (Heights{{0, 2}, {1, 1}}));
}

TEST_F(MtextParagraph, ColourCodeSetsTheEntityColour) {
  build("\\C300;a");
  // 300 is held to 256. The 0 further down is taken as a colour of its own, not as a missing one.
  EXPECT_EQ(Rdwg_Entity_Words.colour, 256);
  build("\\C3;a");
  EXPECT_EQ(Rdwg_Entity_Words.colour, 3);
  build("\\C0;a");
  EXPECT_EQ(Rdwg_Entity_Words.colour, 0);
}

TEST_F(MtextParagraph, UnderlineGroupAfterThePass) {
  std::string text = "{\\L ab} c";
  rdwg_mtext_format_pass(text, 0, 0);
  // The pass has already written the toggles, so here the braces just fall away. The blank after
  // the closing brace becomes a kept one, but the blank after %%U stays plain.
  EXPECT_EQ(build(text).text, "%%U ab%%U" + kKeep + "c");
}

TEST_F(MtextParagraph, SpecialFontCharacters) {
  Rdwg_Text_State.asSym = 1;
  EXPECT_EQ(build("~1a").text, bytes({222, 'a'}));
  Rdwg_Text_State.asSym = 0;
  Rdwg_Text_State.spec = 1;
  EXPECT_EQ(build("`*").text, "(1-N.S.&1-F.S.)");
  Rdwg_Text_State.spec = 0;
  Rdwg_Text_State.greek = 1;
  EXPECT_EQ(build(bytes({181})).text, "m");
  Rdwg_Text_State.greek = 0;
  // This mapping depends on the font entry in force, unlike the ones above, which follow flags of
  // the text state. Those flags are cleared in between so that only one mapping acts at a time.
  Rdwg_Layout.fonts[0].rightToLeft = 1;
  EXPECT_EQ(build(bytes({224})).text, "t");
}

TEST_F(MtextParagraph, UnicodeEscapes) {
  if (!escapesRead()) GTEST_SKIP() << "the escape reader of the text styles is not built";
  EXPECT_EQ(build("\\U+00B0\\U+00B1\\U+2205").text, "%%d%%p%%c");
  EXPECT_EQ(build("\\U+2316x").text, "\\U+2316x");
  EXPECT_EQ(build("a\\U+200Fb").text, "a\\U+200Fb");
  // The direction mark is dropped only with this flag set; otherwise it stays visible as its
  // escape.
  Rdwg_Text_State.rightToLeft = 1;
  EXPECT_EQ(build("a\\U+200Fb").text, "ab");
}

TEST_F(MtextParagraph, ParagraphStopsAtTheBufferOnAWholeFraction) {
  std::string text;
  while (text.size() < static_cast<std::size_t>(yv::mtext::kBufferBytes - 8)) text += "\\S1#2;";
  const Built b = build(text);
  EXPECT_LE(static_cast<int>(b.text.size()), yv::mtext::kBufferBytes - 1);
  // Each fraction grows from 6 to 9 characters, so a remainder would mean one was cut in the
  // middle.
  EXPECT_EQ(b.text.size() % 9, 0u);
  EXPECT_EQ(b.text.back(), ';');
  EXPECT_GT(Rdwg_Text_Buffers.cut, yv::mtext::kBufferBytes - 1);
}

// ---- the format stack ----------------------------------------------------

TEST_F(MtextFormat, NinthGroupIsNotSaved) {
  for (int level = 1; level <= 9; ++level) {
    Rdwg_Format_State.current.font = level;
    rdwg_format_push();
  }
  EXPECT_EQ(Rdwg_Format_State.depth, 8);
  std::vector<int> restored;
  for (int pops = 0; pops < 10; ++pops) {
    rdwg_format_pop();
    restored.push_back(Rdwg_Format_State.current.font);
  }
  // The first pop already gives 8, because level 9 was never stored. Once the stack is empty,
  // further pops leave the current state at 1.
  EXPECT_EQ(restored, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
  EXPECT_EQ(Rdwg_Format_State.depth, 0);
}

TEST_F(MtextFormat, BlankFills) {
  std::string text = "a \t\r\n b";
  // Fills from the given position up to the first other character, passing over line ends without
  // changing them.
  rdwg_blank_fill_forward(text, 1);
  EXPECT_EQ(text, "a" + kKeep + kKeep + "\r\n" + kKeep + "b");
  text = "a  b  ";
  // A position beyond the end counts as the end, so the trailing blanks are filled. The 2 below
  // starts inside the first gap and fills back to the a.
  rdwg_blank_fill_back(text, 99);
  EXPECT_EQ(text, "a  b" + kKeep + kKeep);
  rdwg_blank_fill_back(text, 2);
  EXPECT_EQ(text, "a" + kKeep + kKeep + "b" + kKeep + kKeep);
  std::string empty;
  rdwg_blank_fill_back(empty, 0);
  rdwg_blank_fill_forward(empty, 3);
  rdwg_append_blank(empty);
  EXPECT_EQ(empty, " ");
}

TEST_F(MtextFormat, GdtCodesAndNumbers) {
  if (escapesRead()) {
    std::string text = "\\U+2316a|b\\Xc";
    // The result is the new length: 13 for the font group around the j, then 5 more characters.
    // The bar becomes byte 173 and the backslash before the X is dropped.
    EXPECT_EQ(rdwg_gdt_codes(text), 18);
    EXPECT_EQ(text, "{\\fgdt.shx;j}a" + bytes({173}) + "bXc");
  }
  std::string plain = "a|\\b";
  EXPECT_EQ(rdwg_gdt_codes(plain), 3);
  EXPECT_EQ(plain, "a" + bytes({173}) + "b");
  // The number covers indexes 0 to 6, so the result is not its character count, which is 7.
  EXPECT_EQ(rdwg_number_check("+1.5e-3 mm"), 6);
  EXPECT_EQ(rdwg_true(), 1);
}

TEST_F(MtextFormat, CodeArguments) {
  const std::string text = "\\A12;x\\Hbig{y";
  int at = 0;
  // Leaves at just behind the semicolon, on the x.
  EXPECT_EQ(rdwg_read_number_code(text, at, static_cast<int>(text.size())), 12);
  EXPECT_EQ(at, 5);
  at = 6;
  std::string argument;
  rdwg_skip_code(text, at, static_cast<int>(text.size()), argument);
  EXPECT_EQ(argument, "big");
  EXPECT_EQ(text[static_cast<std::size_t>(at)], '{');  // the brace stays for its group
  const std::string huge = "\\C99999999999999999999;";
  at = 0;
  // Too many digits give the largest int, with no wrap-around.
  EXPECT_EQ(rdwg_read_number_code(huge, at, static_cast<int>(huge.size())), INT_MAX);
  const std::string longArgument = "\\f" + std::string(300, 'a') + ";b";
  at = 0;
  rdwg_skip_code(longArgument, at, static_cast<int>(longArgument.size()), argument);
  // Only the stored argument is limited to 127 characters; the position still moves past the whole
  // code.
  EXPECT_EQ(argument.size(), 127u);
  EXPECT_EQ(longArgument[static_cast<std::size_t>(at)], 'b');
}

// Every byte and every code cut short goes through the pass and the
// paragraph building without fault and within the buffer.
TEST_F(MtextParagraph, HostileTextsBuild) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const char* codes[] = {"\\",   "\\S", "\\H", "\\f", "\\F", "\\A", "\\C",
                         "\\U+", "{",   "}",   "%%",  "~",   "`"};
  for (const char* code : codes) {
    std::string text = all + code;
    rdwg_mtext_format_pass(text, 0, 0);
    const Built b = build(text);
    EXPECT_LE(b.text.size(), static_cast<std::size_t>(yv::mtext::kBufferBytes - 1));
    // A position may equal the text length, when a height changes after the last character.
    for (const auto& h : b.heights) EXPECT_LE(h.first, static_cast<int>(b.text.size()));
  }
  // More groups than the stack can save, then more closing braces than groups: depth must neither
  // go below 0 nor stay above it.
  std::string braces(100, '{');
  braces += std::string(200, '}');
  build(braces);
  EXPECT_EQ(Rdwg_Format_State.depth, 0);
  // Blanks between many braces are filled once each, not again at every brace.
  std::string spaced;
  while (spaced.size() < static_cast<std::size_t>(yv::mtext::kBufferBytes - 2)) spaced += " {";
  // Each pair of blank and brace leaves one kept blank, hence half the size.
  EXPECT_EQ(build(spaced).text, std::string(spaced.size() / 2, yv::text_codes::kKeepBlank));
  // A text of backslashes and escapes goes through in one sweep.
  std::string slashes(static_cast<std::size_t>(yv::mtext::kBufferBytes - 1), '\\');
  for (std::size_t i = 0; i + 7 < slashes.size(); i += 14) slashes.replace(i, 7, "\\U+4E2D");
  rdwg_mtext_format_pass(slashes, 0, 0);
  EXPECT_EQ(build(slashes).text.substr(0, 7), "\\U+4E2D");
}

}  // namespace
