// Fonts whose file cannot be loaded, and the text drawing while the export
// runs: it measures, hands texts to the text hook, or draws strokes into
// the hooks, as the export's flags ask.
#include <gtest/gtest.h>

#include "exchange/dxf_export.h"
#include "exchange/tests/export_texts_fixture.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

using FontsTest = ExportTextsTest;

// A missing file and a file that is no font: a line names each font once,
// their texts are not written, and every other text is.
TEST_F(FontsTest, AFontThatCannotBeLoadedIsNamedAndTheRestWritten) {
  for (const bool styled : {false, true}) {
    newDrawing();
    clearDrawingForFiles();
    yv::clearTextWindowLines();
    setFont(1, "ROMAN");
    setFont(2, "MISSING");
    writeHostileFont("BROKEN.SYM");
    setFont(3, "BROKEN");
    if (styled)
      settings("[MapSymbolsOut]\nROMAN=R\nMISSING=M\nBROKEN=B\n");
    else
      Export_Settings.settingsFound = 0;
    text({"AB", 0, 0, 1});
    text({"A", 0, 5, 2});
    text({"B", 0, 10, 3});
    text({"BA", 0, 15, 2});
    text({"A", 0, 20, 1});
    exportTexts();
    EXPECT_EQ(lines("Font MISSING cannot be loaded"), 1) << styled;
    EXPECT_EQ(lines("Font BROKEN cannot be loaded"), 1) << styled;
    if (styled) {
      ASSERT_EQ(count("TEXT"), 2);
      EXPECT_EQ(all("TEXT")[1].point()[1], 20.0);
    } else {
      ASSERT_EQ(count("INSERT"), 3);
      EXPECT_EQ(all("INSERT")[2].point()[1], 20.0);
    }
    savedAndRefereed();
  }
}

// What the text drawing gives the export in each of its modes.
TEST_F(FontsTest, TheTextDrawingFollowsTheExportsModes) {
  int failed = 0, number = 0;
  Load_Symbol_File("ROMAN", 99, failed, number);
  ASSERT_EQ(failed, 0);
  Text_Settings.fontNumber = 1;
  Set_Text_Params(1, 0, 0, 0, 0.0, 1.0, 2.0, 1.0, 0.0, 0.0);
  double W = 0, H = 0;
  Text_Extent("AB", 2, W, H);
  auto draw = [&] {
    int status = -99;
    Draw_Text_String("AB", 2, 5, 6, 0, W, H, 0, status);
  };
  Dxf_Exchange_State.textDirection[0] = 1;
  Dxf_Exchange_State.textDirection[1] = 0;
  Dxf_Output_State.textMeasure = 1;
  Dxf_Output_State.running = 0;
  draw();
  Dxf_Output_State.textMeasure = 0;
  Dxf_Output_State.running = 1;
  EXPECT_TRUE(written().empty()) << "measuring draws nothing";
  EXPECT_NEAR(Dxf_Exchange_State.textDirection[0], 0.0, 1e-12);
  EXPECT_NEAR(Dxf_Exchange_State.textDirection[1], 1.0, 1e-12);
  // Any other text while the export runs: a TEXT, turned as the text is.
  Dxf_Output_State.styled = 1;
  draw();
  Dxf_Output_State.styled = 0;
  ASSERT_EQ(names(), (std::vector<std::string>{"TEXT"}));
  EXPECT_EQ(first("TEXT")[0].record.text[1], "AB");
  EXPECT_NEAR(first("TEXT")[0].record.angle[0], 90.0, 1e-9);
  EXPECT_EQ(first("TEXT")[0].point(), (std::vector<double>{5, 6, 0}));
  forgetWritten();
  // Strokes: three lines of "AB" into the block being defined.
  beginBlock();
  Dxf_Output_State.characterBlock = 1;
  draw();
  Dxf_Output_State.characterBlock = 0;
  const std::vector<Written> strokes = all("LINE");
  EXPECT_EQ(strokes.size(), 3U);
  for (const Written& w : strokes) EXPECT_EQ(w.slot, yv::dxf_slot::kBlock);
  EXPECT_EQ(count("TEXT"), 0);
}

}  // namespace
}  // namespace yv::test
