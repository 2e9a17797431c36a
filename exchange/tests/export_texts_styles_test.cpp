// Which fonts of the export become text styles: by [MapSymbolsOut] with
// one, two or three fields, by their TrueType face, or none ("0"), when
// their texts are exploded; and fonts that share a style.
#include <gtest/gtest.h>
#include <strings.h>

#include <filesystem>
#include <fstream>

#include "attributes/truetype_mapping.h"
#include "exchange/tests/export_texts_fixture.h"
#include "output/font_matching.h"

namespace yv::test {
namespace {

using StylesTest = ExportTextsTest;

TEST_F(StylesTest, MapValuesGiveTheStyleTheFontFileAndTheWay) {
  struct Case {
    const char* entry;  // ROMAN's value, nullptr for none
    bool withSettings;
    const char* style;  // "" exploded
    const char* fontFile;
  };
  // With one field the font file comes out as "txt"; a second field replaces it, and a third
  // changes neither style nor file. "0", a missing entry and missing settings all end in exploded
  // texts.
  const Case cases[] = {
      {"ROMANS", true, "ROMANS", "txt"},
      {"ROMANS,romans.shx", true, "ROMANS", "romans.shx"},
      {"ROMANS,romans.shx,2", true, "ROMANS", "romans.shx"},
      {"0", true, "", ""},
      {nullptr, true, "", ""},
      {nullptr, false, "", ""},
  };
  for (const Case& c : cases) {
    // The two cases without an entry need labels of their own, as a null entry can't be made into
    // a string.
    const std::string what = c.entry ? c.entry : c.withSettings ? "no entry" : "no dxf.ini";
    newDrawing();
    if (c.withSettings)
      settings(std::string("[MapSymbolsOut]\n") + (c.entry ? "ROMAN=" + std::string(c.entry) : ""));
    else
      Export_Settings.settingsFound = 0;
    clearDrawingForFiles();
    setFont(1, "ROMAN");
    text({"AB", 10, 20});
    exportTexts();
    EXPECT_EQ(Export_Font_State.fontExploded[1], *c.style ? 0 : 1) << what;
    if (*c.style) {
      // An assertion that ends the test, since first("TEXT")[0] below would index an empty vector
      // if no text was written.
      ASSERT_EQ(count("TEXT"), 1) << what;
      EXPECT_EQ(count("INSERT"), 0) << what;
      EXPECT_EQ(styleOf(first("TEXT")[0]), c.style) << what;
      EXPECT_EQ(fontFileOf(c.style), c.fontFile) << what;
      EXPECT_EQ(first("TEXT")[0].record.text[1], "AB") << what;
    } else {
      EXPECT_EQ(count("TEXT"), 0) << what;
      // An exploded text gives one INSERT per character, so "AB" gives two.
      EXPECT_EQ(count("INSERT"), 2) << what;
    }
    savedAndRefereed();
  }
}

TEST_F(StylesTest, TheFlagFieldIsKeptWithTheStyle) {
  settings("[MapSymbolsOut]\nROMAN=ROMANS,romans.shx,2\n");
  text({"A", 0, 0});
  exportTexts();
  EXPECT_EQ(Text_Style_Slots.slot[1].flag, 2);
  savedAndRefereed();
}

TEST_F(StylesTest, FontsThatShareAStyleShareItsRecord) {
  writeFont("ITALIC.SYM");
  setFont(2, "ITALIC");
  // The two style names differ in case only and must still meet in one record.
  settings("[MapSymbolsOut]\nROMAN=SHARED,romans.shx\nITALIC=shared,italic.shx\n");
  text({"A", 0, 0, 1});
  text({"B", 0, 5, 2});
  exportTexts();
  const std::vector<Written> texts = all("TEXT");
  ASSERT_EQ(texts.size(), 2U);
  // Both fonts keep their own slot, but the slots hold the same handle.
  EXPECT_EQ(Text_Style_Slots.slot[1].handle, Text_Style_Slots.slot[2].handle);
  EXPECT_EQ(styleOf(texts[0]), styleOf(texts[1]));
  adTstyle style;
  int styles = 0;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adTstyleRewind(dwg);
  while (adTstyleNext(dwg, &style)) styles += strcasecmp(style.name.c_str(), "SHARED") == 0;
  EXPECT_EQ(styles, 1);
  savedAndRefereed();
}

// A font drawn in a TrueType face is a style of that face, also without a
// [MapSymbolsOut] entry; one the map names takes the map's style.
TEST_F(StylesTest, TrueTypeFacesAreStylesOfTheirFace) {
  const std::string mapping = folder_.path("TTF.INI");
  // The stream is a temporary, closed at the end of this statement, so the mapping is fully on
  // disk before it is set below.
  std::ofstream(mapping) << "[TTF]\nMode=1\n[TrueTypeMappings]\nROMAN=DejaVu Sans\nITALIC=DejaVu "
                            "Serif\n";
  Set_TrueType_Map_File(mapping);
  Reset_TrueType_Font(0);
  writeFont("ITALIC.SYM");
  setFont(2, "ITALIC");
  // The key is the face, not the font: ITALIC is mapped to DejaVu Serif, and that entry leads to
  // SERIF.
  settings("[MapSymbolsOut]\nDejaVu Serif=SERIF,serif.ttf\n");
  text({"A", 0, 0, 1});
  text({"B", 0, 5, 2});
  exportTexts();
  // The mapping is let go before the first assertion, because a failing ASSERT leaves the test at
  // once and would carry the mapping into later tests.
  Set_TrueType_Map_File("");
  Reset_TrueType_Font(0);
  const std::vector<Written> texts = all("TEXT");
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(count("INSERT"), 0);
  EXPECT_EQ(styleOf(texts[0]), "DejaVu Sans");
  // Without a map entry the face name serves as both style name and font file.
  EXPECT_EQ(fontFileOf("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(styleOf(texts[1]), "SERIF");
  EXPECT_EQ(fontFileOf("SERIF"), "serif.ttf");
  savedAndRefereed();
}

TEST_F(StylesTest, FontNameToSlotGivesTheFileNamePart) {
  setFont(3, "C:\\FONTS\\GOTHIC.SYM");
  Font_Name_To_Slot(3);
  // Font 3's name arrives in text slot 1 without its folder and extension.
  EXPECT_EQ(yv::textSlot(1), "GOTHIC");
}

}  // namespace
}  // namespace yv::test
