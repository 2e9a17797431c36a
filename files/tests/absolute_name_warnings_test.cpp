// A save warns of every file name that stays absolute after it was made
// relative to the store's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "files/tests/drawing_fixture.h"
#include "links/current_drawing.h"
#include "symbols/symbol_file_settings.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

constexpr int kBitmapCode = 994, kReferenceCode = 998;

class AbsoluteNames : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::setCurrentDrawingFolder("C:\\WORK\\JOB\\");
    yv::resetPromptLine();
  }
  void TearDown() override {
    yv::setCurrentDrawingFolder("");
    Session_Flags.absolutePathsAccepted = 0;
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // Texts in a symbol file outside the store's folders and in one below it,
  // a bitmap and a reference symbol with absolute file names, and a symbol
  // file attribute on the first text.
  static void drawingWithAbsoluteNames() {
    Symbol_File_Table.count = 3;
    Symbol_File_Table.names[2] = yv::fixedField("D:\\FONTS\\ISO", 256);
    Symbol_File_Table.names[3] = yv::fixedField("C:\\WORK\\JOB\\FONTS\\LOCAL", 256);
    symbolWith((2 << 16) | 65, "IN ISO");
    symbolWith((3 << 16) | 65, "IN LOCAL");
    symbolWith(kBitmapCode, "D:\\PICS\\LOGO.BMP");
    symbolWith(kReferenceCode, "D:\\REFS\\PLAN.DTA");
    symbolWith(kBitmapCode, "C:\\WORK\\JOB\\PICS\\ROOF.BMP");
    Put_NGA(kSymbolClass, 1, 119, "D:\\ATT\\DOOR.SYM", 15);
    ASSERT_EQ(attributeText(119, 1, kSymbolClass), "D:\\ATT\\DOOR.SYM");
  }
  // Lines of the message windows the save showed.
  static int linesWith(const std::string& a, const std::string& b = "") {
    const auto& lines = yv::shownMessageLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    }));
  }
  static int warnings() { return linesWith("The drawing refers to files by absolute paths"); }
  // The user reads each of n warnings and goes on with OK.
  static void readWarnings(int n) {
    for (int i = 0; i < n; ++i) yv::test::clickInDialog(yv::prompt_form::kOk);
  }
  static std::string textOfSymbol(int n) {
    Load_Symbol(n);
    return textOf(Current.symbol.rec.w[symbol::kText]);
  }
};

TEST_F(AbsoluteNames, EachAbsoluteNameIsReportedOnceAndTheDrawingIsSaved) {
  drawingWithAbsoluteNames();
  readWarnings(4);
  save("DRW", true);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(linesWith("Symbol file:", "D:\\FONTS\\ISO.SYM"), 1);
  EXPECT_EQ(linesWith("in a bitmap symbol:", "D:\\PICS\\LOGO.BMP"), 1);
  EXPECT_EQ(linesWith("in a reference symbol:", "D:\\REFS\\PLAN.DTA"), 1);
  EXPECT_EQ(linesWith("Attribute file:", "D:\\ATT\\DOOR.SYM"), 1);
  EXPECT_EQ(warnings(), 4);
  EXPECT_EQ(linesWith("Those folders may not exist on this computer"), 4);
  // Names below the store's folder are written relative to it, silently.
  EXPECT_EQ(linesWith("LOCAL"), 0);
  EXPECT_EQ(linesWith("ROOF"), 0);
  freshDrawing();
  ASSERT_EQ(readFull("DRW"), 0);
  EXPECT_EQ(textOfSymbol(3), "D:\\PICS\\LOGO.BMP");
  EXPECT_EQ(textOfSymbol(5), "PICS\\ROOF.BMP");
  EXPECT_NE(yv::findSymbolFile("FONTS\\LOCAL"), 0);
  EXPECT_NE(yv::findSymbolFile("D:\\FONTS\\ISO"), 0);
}

TEST_F(AbsoluteNames, NoWarningWhereTheSaveMustNotAsk) {
  struct Case {
    const char* what;
    bool full;
    int accepted, playing;
  } cases[] = {
      {"compact layout", false, 0, 0},
      {"absolute names accepted", true, 1, 0},
      {"macro playing", true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    drawingWithAbsoluteNames();
    yv::resetPromptLine();
    Session_Flags.absolutePathsAccepted = c.accepted;
    yv::macroWord(yv::kMacroPlaying) = c.playing;
    save("DRW", c.full);
    yv::macroWord(yv::kMacroPlaying) = 0;
    Session_Flags.absolutePathsAccepted = 0;
    EXPECT_EQ(warnings(), 0);
    // The names are made relative all the same.
    freshDrawing();
    ASSERT_EQ(c.full ? readFull("DRW") : readCompact("DRW"), 0);
    EXPECT_EQ(textOfSymbol(5), "PICS\\ROOF.BMP");
  }
}

TEST_F(AbsoluteNames, EscapeAtTheFirstWarningEndsTheWarningsOfThatSave) {
  drawingWithAbsoluteNames();
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  save("DRW", true);
  EXPECT_EQ(warnings(), 1);
  EXPECT_EQ(linesWith("Symbol file:", "D:\\FONTS\\ISO.SYM"), 1);
  // The next save warns again.
  yv::resetPromptLine();
  readWarnings(4);
  save("DRW", true);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(warnings(), 4);
}

}  // namespace
