// The text-style table read from a drawing that ezdxf writes: at most 100
// styles, the fixed height, the special big fonts, faces from extended data
// with their bold and italic suffix, and names longer than their fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/font_files.h"
#include "base/text_window.h"
#include "exchange/dwg_release.h"
#include "exchange/exchange_names.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/reader_small_services.h"
#include "exchange/tests/reader_fixture.h"

namespace {

namespace ts = yv::text_styles;

// The path is built from the YV_SOURCE_DIR macro, so the tests do not depend on the folder they
// are started in. A file that cannot be opened raises no error here; the text is then simply
// empty.
std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/text_styles_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The style table, the text state and the DirectTTF switch are globals that outlive a test, so
// they are reset on both sides of each one. Every test starts with the fixture's table already
// read.
class TextStyles : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // Both resets come before the read, so what a test finds in the table or the text state can
    // only stem from this fixture.
    rdwg_reset_text_styles();
    rdwg_reset_text_state();
    open(fixtureText());
    rdwg_read_text_styles();
  }
  void TearDown() override {
    rdwg_reset_text_styles();
    rdwg_reset_text_state();
    // One test switches DirectTTF on. Left on, it would make rdwg_style_font hand out faces in
    // tests that expect an empty one.
    rdwg_set_direct_ttf(0);
    ReaderTest::TearDown();
  }
  // The reference points into the global table, so it must not be used after the table is reset or
  // read again. A name not found records a failure and gives an empty record, which lets the test
  // go on without indexing by -1.
  static const Rdwg_Text_Style& style(const std::string& name) {
    static const Rdwg_Text_Style none;
    const int i = rdwg_find_text_style(name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? none : Rdwg_Text_Styles.styles[static_cast<std::size_t>(i)];
  }
  // A line counts once however often it holds the text, so the result is a number of messages, not
  // of matches.
  static int linesWith(const std::string& text) {
    int n = 0;
    for (const std::string& line : yv::textWindowLines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

// The two lookups differ on a name outside the table: rdwg_find_text_style answers -1, while
// rdwg_text_style_index falls back to 0, the first style. FILL087 is still held and FILL088 is
// not, which puts the limit of 100 between them.
TEST_F(TextStyles, TheTableHoldsTheFirstHundredStyles) {
  EXPECT_EQ(Rdwg_Text_Styles.styles.size(), 100u);
  EXPECT_EQ(Rdwg_Text_Styles.styles.front().name, "Standard");  // as ezdxf names it
  EXPECT_GE(rdwg_find_text_style("FILL087"), 0);
  EXPECT_EQ(rdwg_find_text_style("FILL088"), -1);
  EXPECT_EQ(rdwg_text_style_index("FILL088"), 0);
  // A text of a style past the table keeps the font its entity names.
  std::string font = "entity.shx", face;
  rdwg_style_font("FILL100", font, face);
  EXPECT_EQ(font, "entity.shx");
}

struct Style_Case {
  const char* name;
  const char* font;
  const char* bigFont;
  int special;
  double height, width, oblique;
};

// The lookup ignores case: "STANDARD" finds the entry stored as "Standard", and "romans" is the
// same style that other tests call "ROMANS".
TEST_F(TextStyles, EachStyleKeepsItsFontsHeightAndShape) {
  const std::vector<Style_Case> cases = {
      {"STANDARD", "txt", "", ts::kNone, 0.2, 1.0, 0.0},  // height 0: the fixed 0.2
      {"romans", "romans.shx", "", ts::kNone, 2.5, 0.8, 15.0},
      {"SYMBOLS", "txt.shx", "as_sym.shx", ts::kAsSym, 0.2, 1.0, 0.0},
      {"SPECIAL", "txt.shx", "spec.shx", ts::kSpec, 0.2, 1.0, 0.0},
      {"EXTRA", "txt.shx", "extfont.shx", ts::kExtfont, 0.2, 1.0, 0.0},
      {"CHINESE", "txt.shx", "chineset.shx", ts::kBigFont, 0.2, 1.0, 0.0},
      {"FOLDERED", "isocp.shx", "", ts::kNone, 0.2, 1.0, 0.0},  // the folder dropped
  };
  for (const Style_Case& c : cases) {
    const Rdwg_Text_Style& s = style(c.name);
    EXPECT_EQ(s.font, c.font) << c.name;
    EXPECT_EQ(s.bigFont, c.bigFont) << c.name;
    EXPECT_EQ(s.special, c.special) << c.name;
    EXPECT_DOUBLE_EQ(s.height, c.height) << c.name;
    EXPECT_DOUBLE_EQ(s.widthFactor, c.width) << c.name;
    EXPECT_DOUBLE_EQ(s.oblique, c.oblique) << c.name;
  }
  EXPECT_EQ(Rdwg_Text_Styles.asSymExists, 1);
  EXPECT_EQ(Rdwg_Text_Styles.specExists, 1);
  EXPECT_EQ(Rdwg_Text_Styles.extfontExists, 1);
  EXPECT_EQ(Rdwg_Text_Styles.defaultFont, "txt");
  EXPECT_EQ(Rdwg_Text_Styles.defaultFace, "");
}

// CHINESE does have a big font, but not one of the three special ones, so all three questions
// answer 0, just as they do for a style that is not in the table.
TEST_F(TextStyles, SpecialKindsAreTestedByStyle) {
  struct Case {
    const char* style;
    int asSym, spec, extfont;
  };
  for (const Case& c : std::vector<Case>{{"symbols", 1, 0, 0},
                                         {"SPECIAL", 0, 1, 0},
                                         {"Extra", 0, 0, 1},
                                         {"CHINESE", 0, 0, 0},
                                         {"NOSUCHSTYLE", 0, 0, 0}}) {
    EXPECT_EQ(rdwg_style_is_as_sym(c.style), c.asSym) << c.style;
    EXPECT_EQ(rdwg_style_is_spec(c.style), c.spec) << c.style;
    EXPECT_EQ(rdwg_style_is_extfont(c.style), c.extfont) << c.style;
  }
}

TEST_F(TextStyles, FacesComeFromExtendedDataWithTheirSuffix) {
  EXPECT_EQ(style("BOLDARIAL").face, "Arial|b1|i0|p34|");
  EXPECT_EQ(style("ITALICTIMES").face, "Times New Roman|b0|i1|p18|");
  EXPECT_EQ(style("ROMANS").face, "");
  // DirectTTF hands the face on with the font.
  std::string font, face;
  // With DirectTTF off the face comes back empty although the style has one; only the switch at 1
  // lets the same call hand it on.
  rdwg_style_font("BOLDARIAL", font, face);
  EXPECT_EQ(font, "arial.ttf");
  EXPECT_EQ(face, "");
  rdwg_set_direct_ttf(1);
  rdwg_style_font("BOLDARIAL", font, face);
  EXPECT_EQ(face, "Arial|b1|i0|p34|");
}

TEST_F(TextStyles, AFaceWithoutExtendedDataIsReadFromTheFontFile) {
  if (yv::systemFontFile("LiberationSans-Regular.ttf").empty())
    GTEST_SKIP() << "fonts-liberation2 is not installed";
  EXPECT_EQ(style("LIBERATION").face, "Liberation Sans");
}

// A font keeps 31 characters and a face 47. The total of two messages shows that each cut style is
// told once and that no other style of the fixture adds a line.
TEST_F(TextStyles, NamesAndFacesLongerThanTheirFieldsAreCutAndToldOnce) {
  EXPECT_EQ(style("LONGFONT").font, std::string(31, 'f'));
  EXPECT_EQ(style("LONGFACE").face, std::string(47, 'F'));
  EXPECT_EQ(linesWith("Style LONGFONT: a font name or face longer than its field is cut"), 1);
  EXPECT_EQ(linesWith("Style LONGFACE:"), 1);
  EXPECT_EQ(linesWith("longer than its field"), 2);
}

TEST_F(TextStyles, HandlesFindTheirStyleAndUnknownOnesTheFirst) {
  const Rdwg_Text_Style& romans = style("ROMANS");
  std::string name, font, face;
  EXPECT_EQ(rdwg_style_by_handle(romans.handle, name, font, face), rdwg_find_text_style("ROMANS"));
  EXPECT_EQ(name, "ROMANS");
  EXPECT_EQ(font, "romans.shx");
  // An unknown handle is no error: the answer is index 0 with the first style's values. Only an
  // empty table gives -1.
  for (adHandle h : {adHandle{0}, adHandle{0xFFFFFF}}) {
    EXPECT_EQ(rdwg_style_by_handle(h, name, font, face), 0);
    EXPECT_EQ(name, "Standard");
  }
}

TEST_F(TextStyles, ShapesOfStylesInAndOutOfTheTable) {
  double oblique = -1, width = -1;
  rdwg_style_shape("Romans", oblique, width);
  EXPECT_DOUBLE_EQ(oblique, 15.0);
  EXPECT_DOUBLE_EQ(width, 0.8);
  // FILL099 lies past the hundredth style. Both variables still hold 15.0 and 0.8 from the call
  // before, so 0 and 1 show that the defaults are really written.
  rdwg_style_shape("FILL099", oblique, width);
  EXPECT_DOUBLE_EQ(oblique, 0.0);
  EXPECT_DOUBLE_EQ(width, 1.0);
  EXPECT_DOUBLE_EQ(rdwg_style_oblique("ROMANS"), 15.0);
  EXPECT_DOUBLE_EQ(rdwg_style_oblique("NOSUCHSTYLE"), 0.0);
  // This call writes the factor into the global text state. Unlike rdwg_style_shape it has no
  // default: for an unknown style the 0.8 set by ROMANS stays.
  rdwg_style_width("ROMANS");
  EXPECT_DOUBLE_EQ(Rdwg_Text_State.widthFactor, 0.8);
  rdwg_style_width("NOSUCHSTYLE");
  EXPECT_DOUBLE_EQ(Rdwg_Text_State.widthFactor, 0.8);
}

// A drawing without text styles leaves the table empty and "txt" the
// default font; reading again starts afresh.
TEST_F(TextStyles, ADrawingWithoutStylesGivesAnEmptyTable) {
  // A value other than "txt" is planted first, so the check below passes only if the read itself
  // sets the default again.
  Rdwg_Text_Styles.defaultFont = "other";
  // The drawing opened by SetUp is closed and its global pointer cleared before the next one is
  // opened, so no closed handle stays behind in the table.
  adCloseFile(Dwg_Handle_Table.drawing);
  Dwg_Handle_Table.drawing = nullptr;
  open(yv::test::drawing(""));
  rdwg_read_text_styles();
  EXPECT_TRUE(Rdwg_Text_Styles.styles.empty());
  EXPECT_EQ(Rdwg_Text_Styles.asSymExists, 0);
  EXPECT_EQ(Rdwg_Text_Styles.defaultFont, "txt");
  std::string name, font, face;
  EXPECT_EQ(rdwg_style_by_handle(0, name, font, face), -1);
}

}  // namespace

namespace {

// The engine asks for the style of the text in hand by name.
TEST_F(TextStyles, TheStyleNameOfTheTextInHand) {
  struct Case {
    std::string style;
    std::string name;
    int values;
  };
  const std::vector<Case> cases = {
      {"ROMANS", "ROMANS", 1},
      {"NOSUCHSTYLE", "NOSUCHSTYLE", 0},
      {std::string(40, 'S'), std::string(32, 'S'), 0},  // cut to the buffer of 33
      {"", "", 0},
  };
  for (const Case& c : cases) {
    Rdwg_Text_State.style = c.style;
    char buffer[33];
    // The buffer is filled with x so that the comparison holds only if the callee writes the
    // closing zero itself, even for an empty name.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    int count = -1, values = -1;
    // The name is handed out whether or not the table holds it; values tells the two apart, 1 for
    // a known style and 0 otherwise. The count is the length after the cut, 32 for the name of 40.
    dxfStyleName(buffer, count, values);
    EXPECT_EQ(std::string(buffer), c.name);
    EXPECT_EQ(count, static_cast<int>(c.name.size()));
    EXPECT_EQ(values, c.values) << c.style;
  }
}

// At close-down the table and the symbol-file list are let go.
TEST_F(TextStyles, FreeingTheBuffersEmptiesTheTable) {
  rdwg_register_symbol_file("SIMPLEXQ");
  dwg_free_style_buffers();
  EXPECT_TRUE(Rdwg_Text_Styles.styles.empty());
  EXPECT_EQ(Rdwg_Text_Styles.files[1], "ASTAND");
  EXPECT_EQ(Rdwg_Text_Styles.current, 0);
}

}  // namespace

namespace {

// Hand-made style records: long names and odd extended data give a table
// entry with cut fields, never more than the fields hold.
TEST_F(TextStyles, OddRecordsGiveBoundedEntries) {
  using yv::test::groups;
  // Forty characters exceed the 31 that are kept of a style name and of a big font name. Both are
  // cut in one record, yet only one message is expected.
  const std::string longName(40, 'N'), longBig(40, 'b');
  std::string text =
      groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
              {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"},    {2, "APPID"},  {0, "APPID"},
              {5, "9"},       {2, "ACAD"},   {70, "0"},       {0, "APPID"},  {5, "A"},
              {2, "OTHER"},   {70, "0"},     {0, "ENDTAB"},   {0, "TABLE"},  {2, "STYLE"}});
  text += groups({{0, "STYLE"}, {5, "11"}, {2, longName}, {70, "0"}, {3, "txt"}, {4, longBig}});
  // A flag number without a face name still gives a face, one with nothing before the first bar.
  // -1 has all 32 bits set: the low 24 give p16777215, and b and i are both 1.
  text += groups({{0, "STYLE"},
                  {5, "12"},
                  {2, "FLAGSONLY"},
                  {70, "0"},
                  {3, "x.ttf"},
                  {1001, "ACAD"},
                  {1071, "-1"}});
  // Two faces and two flag numbers in one record: the entry keeps "First" with all flags zero, so
  // the second of each leaves no trace.
  text += groups({{0, "STYLE"},
                  {5, "13"},
                  {2, "TWOFACES"},
                  {70, "0"},
                  {3, "x.ttf"},
                  {1001, "ACAD"},
                  {1000, "First"},
                  {1000, "Second"},
                  {1071, "0"},
                  {1071, "33554432"}});
  // A height of -3 is treated like a height of 0 and becomes kDefaultHeight. An empty font name
  // stays empty and brings no face.
  text +=
      groups({{0, "STYLE"}, {5, "14"}, {2, "NEGATIVE"}, {70, "0"}, {3, ""}, {40, "-3"}, {41, "0"}});
  text += groups(
      {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}, {0, "EOF"}});
  adCloseFile(Dwg_Handle_Table.drawing);
  Dwg_Handle_Table.drawing = nullptr;
  // Reading the fixture in SetUp has already told of two cut styles. Without this the count of
  // messages below would be 3 instead of 1.
  yv::clearTextWindowLines();
  open(text);
  rdwg_read_text_styles();
  // Exactly the four records written above: no standard style is added when the drawing has none.
  ASSERT_EQ(Rdwg_Text_Styles.styles.size(), 4u);
  const Rdwg_Text_Style& cut = Rdwg_Text_Styles.styles[0];
  EXPECT_EQ(cut.name, std::string(31, 'N'));
  EXPECT_EQ(cut.bigFont, std::string(31, 'b'));
  EXPECT_EQ(cut.special, ts::kBigFont);
  EXPECT_EQ(linesWith("longer than its field"), 1);
  struct Case {
    const char* style;
    const char* face;
  };
  for (const Case& c : std::vector<Case>{
           {"FLAGSONLY", "|b1|i1|p16777215|"}, {"TWOFACES", "First|b0|i0|p0|"}, {"NEGATIVE", ""}})
    EXPECT_EQ(style(c.style).face, c.face) << c.style;
  EXPECT_DOUBLE_EQ(style("NEGATIVE").height, ts::kDefaultHeight);
  EXPECT_EQ(style("NEGATIVE").font, "");
}

}  // namespace
