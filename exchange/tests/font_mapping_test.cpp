// Text styles mapped to symbol files through dxf.ini: [MapFontsIn] by the
// font's base name first, then [MapSymbolsIn] by style and font in the
// order MatchFontsFirst says, NO_MATCH last; the arial rule, the cache of
// the last style, and the list of symbol files handed to the engine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/import_ini.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"

namespace {

// Checks how rdwg_map_font turns a text style and font into a symbol file or TrueType name, and
// how symbol files are numbered and handed over. The import state is global, so SetUp and TearDown
// reset it around each test and put the saved Dxf_Ini_Found back. A test normally writes its
// dxf.ini through ini(), adds styles if it needs them, and then maps. Mapping passes through two
// stores, the values read from the file and the last style mapped, and ini() clears only the
// first.
class FontMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Dxf_Ini_Found;
    // The test name and process id keep test processes that run at the same time out of each
    // other's dxf.ini.
    folder_ = std::filesystem::temp_directory_path() /
              ("font_mapping_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    rdwg_reset_text_styles();
    rdwg_reset_text_state();
    Dxf_Import_Settings.matchFontsFirst = 0;
  }
  void TearDown() override {
    Dxf_Ini_Found = saved_;
    Dxf_Import_Settings.matchFontsFirst = 0;
    rdwg_reset_text_styles();
    rdwg_reset_text_state();
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // disturb the teardown.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // dxf.ini with the text given, as the import found it.
  void ini(const std::string& text) {
    const std::string path = (folder_ / "dxf.ini").string();
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // anything reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    Rdwg_Text_Styles.mapValues.clear();  // a new file: read afresh
    Dxf_Ini_Found.lookedFor = 1;
    Dxf_Ini_Found.dxfIni = 1;
    Dxf_Ini_Found.dxfIniPath = path;
  }
  // Maps style and font afresh (the cache cleared); the mapped name.
  static std::string mapped(const std::string& style, const std::string& fontFile,
                            int* arial = nullptr, int refresh = 0) {
    // Without this a style used twice running, as MYSTYLE is in the tables below, would return the
    // earlier result.
    Rdwg_Text_Styles.cachedStyle.clear();
    // rdwg_map_font replaces the font in place, so it works on a copy; the face is dropped.
    std::string font = fontFile, face;
    const int a = rdwg_map_font(style, font, refresh, face);
    if (arial) *arial = a;
    return font;
  }
  static void addStyle(const std::string& name, const std::string& font,
                       const std::string& bigFont = "", int special = 0) {
    Rdwg_Text_Style s;
    s.name = name;
    s.font = font;
    s.bigFont = bigFont;
    s.special = special;
    s.face = "Face|b0|i0|p34|";
    Rdwg_Text_Styles.styles.push_back(s);
    // The style is pushed straight into the table, so the flag that goes with it has to be set by
    // hand.
    if (special == yv::text_styles::kAsSym) Rdwg_Text_Styles.asSymExists = 1;
  }
  Dxf_Ini_Found_Record saved_;
  std::filesystem::path folder_;
};

// One row of a mapping table. The arial field is the expected return value of rdwg_map_font. A
// null ini means no dxf.ini in the first table; the table for the shipped file does not read that
// field, nor matchFontsFirst.
struct Map_Case {
  const char* what;
  const char* ini;
  int matchFontsFirst;
  const char* style;
  const char* font;
  const char* mapped;
  int arial;
};

TEST_F(FontMapping, SectionsAreReadInTheirOrder) {
  // With these entries MYSTYLE and romans.shx give BYSTYLE, or BYFONT when fonts go first. OTHER
  // has no entry, so its font decides, and with simplex.shx neither key matches and NO_MATCH gives
  // ASCIISYM.
  const char* both = "[MapSymbolsIn]\nMYSTYLE=BYSTYLE\nromans=BYFONT\nNO_MATCH=ASCIISYM\n";
  const std::vector<Map_Case> cases = {
      {"the font's base name in MapFontsIn wins",
       "[MapFontsIn]\nromans=ROMAN\n[MapSymbolsIn]\n"
       "MYSTYLE=BYSTYLE\n",
       0, "MYSTYLE", "C:\\f\\ROMANS.SHX", "ROMAN", 0},
      {"no entries: the style name", "[MapFontsIn]\n[MapSymbolsIn]\n", 0, "MYSTYLE", "romans.shx",
       "MYSTYLE", 0},
      {"no entries, fonts first: the font's base name", "", 1, "MYSTYLE", "romans.shx", "romans",
       0},
      {"style before font", both, 0, "MYSTYLE", "romans.shx", "BYSTYLE", 0},
      {"font before style", both, 1, "MYSTYLE", "romans.shx", "BYFONT", 0},
      {"the second key", both, 0, "OTHER", "romans.shx", "BYFONT", 0},
      {"a value 0 is no mapping", "[MapSymbolsIn]\nOTHER=0\nNO_MATCH=ASCIISYM\n", 0, "OTHER",
       "x.shx", "ASCIISYM", 0},
      {"NO_MATCH", both, 0, "OTHER", "simplex.shx", "ASCIISYM", 0},
      {"arial: the font first", "[MapSymbolsIn]\nBODY=BYSTYLE\narial=TTF=Liberation Sans\n", 0,
       "BODY", "arial.ttf", "TTF=Liberation Sans", 1},
      {"arial unmapped: its name", "", 0, "BODY", "Arial.TTF", "Arial", 1},
      {"arial in MapFontsIn: no arial rule", "[MapFontsIn]\narial=TTF=Liberation Sans\n", 0, "BODY",
       "arial.ttf", "TTF=Liberation Sans", 0},
      {"no dxf.ini", nullptr, 0, "MYSTYLE", "romans.shx", "MYSTYLE", 0},
  };
  for (const Map_Case& c : cases) {
    if (c.ini) {
      ini(c.ini);
    } else {
      Dxf_Ini_Found.lookedFor = 1;
      Dxf_Ini_Found.dxfIni = 0;
      // Values kept from the row before would otherwise still answer although no file is present.
      Rdwg_Text_Styles.mapValues.clear();
    }
    Dxf_Import_Settings.matchFontsFirst = c.matchFontsFirst;
    // Starts at -1, which no row expects, so a missing result shows up.
    int arial = -1;
    EXPECT_EQ(mapped(c.style, c.font, &arial), c.mapped) << c.what;
    EXPECT_EQ(arial, c.arial) << c.what;
  }
}

// The style is found whatever its case, and its font isocp.shx replaces the txt.shx passed in.
// That font maps to ISOCT, while currentFontName keeps the base name from before the mapping.
TEST_F(FontMapping, TheStyleInTheTableGivesItsFont) {
  ini("[MapFontsIn]\nisocp=ISOCT\n");
  addStyle("ISO", "isocp.shx");
  std::string font = "txt.shx", face = "stale";
  rdwg_map_font("iso", font, 0, face);
  EXPECT_EQ(font, "ISOCT");
  EXPECT_EQ(face, "");  // cleared: DirectTTF is off
  EXPECT_EQ(Rdwg_Text_Styles.currentFontName, "isocp");
}

// Only as_sym has an entry, so ASSYM can come only from the style's big font and not from txt.
TEST_F(FontMapping, SpecialStylesSetTheTextFlags) {
  ini("[MapFontsIn]\nas_sym=ASSYM\n");
  addStyle("SYMBOLS", "txt.shx", "as_sym.shx", yv::text_styles::kAsSym);
  std::string font = "txt.shx", face;
  rdwg_map_font("SYMBOLS", font, 0, face);
  EXPECT_EQ(font, "ASSYM");
  EXPECT_EQ(Rdwg_Text_State.asSym, 1);
  EXPECT_EQ(Rdwg_Text_State.greek, 0);
  // The font is set again because the first call overwrote it. PLAIN is not in the table, so the
  // greek flag comes from the font name alone, and asSym must drop back to 0.
  font = "greeks.shx";
  rdwg_map_font("PLAIN", font, 0, face);
  EXPECT_EQ(Rdwg_Text_State.asSym, 0);
  EXPECT_EQ(Rdwg_Text_State.greek, 1);
  EXPECT_EQ(Rdwg_Text_State.rightToLeft, 0);
}

// The second ini() clears the values read but not the cached style. So "body", in another case,
// still gives FIRST under the same number, although the file now says SECOND.
TEST_F(FontMapping, TheSameStyleAgainTakesTheCache) {
  ini("[MapSymbolsIn]\nBODY=FIRST\n");
  std::string font = "txt", face;
  rdwg_map_font("BODY", font, 0, face);
  EXPECT_EQ(font, "FIRST");
  const int number = Rdwg_Text_Styles.current;
  ini("[MapSymbolsIn]\nBODY=SECOND\n");
  font = "txt";
  rdwg_map_font("body", font, 0, face);
  EXPECT_EQ(font, "FIRST") << "the second text of the style maps once";
  EXPECT_EQ(Rdwg_Text_Styles.current, number);
  // Refreshing maps afresh (fonts first) and keeps the face given.
  font = "txt";
  face = "Arial|b1|i0|p34|";
  // A refresh goes past the cached style and leaves the cache empty. The font txt has no entry, so
  // the style's SECOND is found even with fonts first, and the next plain call has to map again.
  rdwg_map_font("BODY", font, 1, face);
  EXPECT_EQ(font, "SECOND");
  EXPECT_EQ(face, "Arial|b1|i0|p34|");
  EXPECT_TRUE(Rdwg_Text_Styles.cachedStyle.empty());
  font = "txt";
  rdwg_map_font("BODY", font, 0, face);
  EXPECT_EQ(font, "SECOND");
}

// The list starts with ASTAND at 1, yet the first name registered is also given number 1.
TEST_F(FontMapping, RegisteredNamesKeepTheirNumbers) {
  EXPECT_EQ(Rdwg_Text_Styles.files[1], "ASTAND");
  std::string name;
  int length = -1, number = -1;
  EXPECT_EQ(rdwg_register_symbol_file("SIMPLEXQ"), 1);
  // Hands over a name newly registered, with its length and number.
  rdwg_next_symbol_file(name, length, number);
  EXPECT_EQ(name, "SIMPLEXQ");
  EXPECT_EQ(length, 8);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(rdwg_register_symbol_file("ISOCT"), 2);
  rdwg_next_symbol_file(name, length, number);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(rdwg_register_symbol_file("simplexq"), 1);  // found, any case
  // SIMPLEXQ was already handed over, so the name is empty and the length 0, but the number still
  // tells which file to use. The count of names handed over stays at 2.
  rdwg_next_symbol_file(name, length, number);
  EXPECT_EQ(name, "");
  EXPECT_EQ(length, 0);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(Rdwg_Text_Styles.handedOver, 2);
}

TEST_F(FontMapping, AFullListGivesNumberOne) {
  std::string name;
  int length = 0, number = 0;
  // Each name is fetched straight after it is registered, so both numbers can be checked at every
  // step. FONT101 below must be a new name and FONT50 a known one, so the test needs a limit from
  // 50 to 100.
  for (int i = 1; i <= yv::text_styles::kMaxSymbolFiles; ++i) {
    ASSERT_EQ(rdwg_register_symbol_file("FONT" + std::to_string(i)), i);
    rdwg_next_symbol_file(name, length, number);
    ASSERT_EQ(number, i);
  }
  // A full list answers with number 1 instead of an error and has nothing to hand over; names
  // already in it are still found.
  EXPECT_EQ(rdwg_register_symbol_file("FONT101"), 1);
  rdwg_next_symbol_file(name, length, number);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(rdwg_register_symbol_file("FONT50"), 50);
}

}  // namespace

namespace {

// The shipped dxf.ini: the common fonts map to symbol files that are
// shipped too, or to TrueType faces.
TEST_F(FontMapping, TheShippedMapsNameShippedFonts) {
  const std::string shipped = std::string(YV_INSTALL_DIR) + "/INIFILES/dxf.ini";
  ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
  Dxf_Ini_Found.lookedFor = 1;
  Dxf_Ini_Found.dxfIni = 1;
  Dxf_Ini_Found.dxfIniPath = shipped;
  // Forgets the values read from another file, so that the shipped one is read.
  Rdwg_Text_Styles.mapValues.clear();
  const std::vector<Map_Case> cases = {
      {"txt", nullptr, 0, "STANDARD", "txt", "ASCIISYM", 0},
      {"romans", nullptr, 0, "NOTES", "romans.shx", "SIMPLEXQ", 0},
      {"isocp", nullptr, 0, "ISO", "isocp.shx", "ISOCT", 0},
      {"greek", nullptr, 0, "G", "greekc.shx", "GREEK", 0},
      {"arial", nullptr, 0, "BODY", "arial.ttf", "TTF=Liberation Sans", 1},
      {"unknown", nullptr, 0, "ODD", "unknown.shx", "ASCIISYM", 0},
  };
  for (const Map_Case& c : cases) {
    int arial = -1;
    EXPECT_EQ(mapped(c.style, c.font, &arial), c.mapped) << c.what;
    EXPECT_EQ(arial, c.arial) << c.what;
  }
  // Every symbol file the two sections name is installed.
  std::ifstream in(shipped);
  std::string line, section;
  int named = 0;
  while (std::getline(in, line)) {
    // With CRLF line ends the carriage return would become part of the value, and no such .SYM
    // file would exist.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A section holds until the next line that begins with a bracket. The heading itself has no
    // equals sign and is skipped below.
    if (line.rfind('[', 0) == 0) section = line;
    if (section != "[MapFontsIn]" && section != "[MapSymbolsIn]") continue;
    const std::size_t eq = line.find('=');
    if (line.empty() || line[0] == ';' || eq == std::string::npos) continue;
    const std::string value = line.substr(eq + 1);
    // A TrueType mapping names a face, not a symbol file, so there is no .SYM to look for.
    if (value.rfind("TTF=", 0) == 0) continue;
    ++named;
    EXPECT_TRUE(std::filesystem::exists(std::string(YV_INSTALL_DIR) + "/" + value + ".SYM"))
        << line;
  }
  // Keeps the loop from passing without checking anything, for instance if the section names
  // changed.
  EXPECT_GT(named, 10);
}

}  // namespace
