// The symbol files that the text styles map to, entered in the drawing's
// symbol-font list as the engine is handed them: each once, its font number
// kept for the texts after it, and font 1 with the list full.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "bridge/bridge.h"
#include "database/file_name_forms.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_styles.h"
#include "exchange/tests/reader_fixture.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kAddedMessage = 1024, kFullMessage = 2384, kFolderMessage = 2385;

class DxfSymbolFile : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    rdwg_reset_text_styles();
  }
  void TearDown() override {
    rdwg_reset_text_styles();
    ReaderTest::TearDown();
  }
  static int linesWith(const std::string& text) {
    int n = 0;
    for (const std::string& line : yv::textWindowLines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  // The font number of the symbol file the styles map to now.
  static int fontOf(const std::string& file, int mode = 0) {
    rdwg_register_symbol_file(file);
    int font = -1;
    EXPECT_EQ(Dxf_Symbol_File(mode, font), font);
    return font;
  }
  static std::string fontName(int n) { return yv::usedText(Symbol_File_Table.names[n]); }
};

TEST_F(DxfSymbolFile, EachFileEntersTheListOnce) {
  const int simplex = fontOf("SIMPLEXQ");
  EXPECT_EQ(simplex, 2);
  EXPECT_NE(fontName(2).find("SIMPLEXQ"), std::string::npos) << fontName(2);
  EXPECT_EQ(linesWith(yv::messageUsed(kAddedMessage)), 1);
  const int iso = fontOf("ISOCT");
  EXPECT_EQ(iso, 3);
  EXPECT_EQ(fontOf("simplexq"), simplex) << "the conversion side's number again";
  EXPECT_EQ(fontOf("ISOCT"), iso);
  EXPECT_EQ(Symbol_File_Table.count, 3);
  EXPECT_EQ(linesWith(yv::messageUsed(kAddedMessage)), 2);
  EXPECT_EQ(Text_Settings.wanted.font, iso);
}

TEST_F(DxfSymbolFile, AFileTheDrawingHasKeepsItsNumber) {
  EXPECT_EQ(fontOf("ASCIISYM"), 1);
  EXPECT_EQ(Symbol_File_Table.count, 1);
  EXPECT_EQ(linesWith(yv::messageUsed(kAddedMessage)), 0);
}

TEST_F(DxfSymbolFile, AFullListGivesFontOneAndSaysSo) {
  for (int i = 2; i <= yv::names::kMaxSymbolFiles; ++i)
    Symbol_File_Table.names[i] = yv::fixedField("TAKEN" + std::to_string(i), 256);
  Symbol_File_Table.count = yv::names::kMaxSymbolFiles;
  EXPECT_EQ(fontOf("SIMPLEXQ"), 1);
  EXPECT_EQ(Symbol_File_Table.count, yv::names::kMaxSymbolFiles);
  EXPECT_EQ(linesWith(yv::messageUsed(kFullMessage)), 1);
  EXPECT_EQ(linesWith(yv::messageUsed(kFolderMessage)), 1);
  EXPECT_EQ(fontOf("SIMPLEXQ"), 1) << "told once";
  EXPECT_EQ(linesWith(yv::messageUsed(kFullMessage)), 1);
}

// Nothing mapped yet: the list's first name, "ASTAND".
TEST_F(DxfSymbolFile, BeforeAnyMappingTheFirstNameIsHandedOver) {
  int font = 0;
  Dxf_Symbol_File(0, font);
  EXPECT_EQ(font, 2);
  EXPECT_NE(fontName(2).find("ASTAND"), std::string::npos) << fontName(2);
}

// A new import hands its files over from number 1 again.
TEST_F(DxfSymbolFile, ANewImportStartsTheNumbersAfresh) {
  EXPECT_EQ(fontOf("SIMPLEXQ"), 2);
  rdwg_reset_text_styles();
  EXPECT_EQ(fontOf("ISOCT"), 3);
  EXPECT_EQ(fontOf("SIMPLEXQ"), 2);
}

TEST_F(DxfSymbolFile, ModeMinusOneLoadsTheFile) {
  const int font = fontOf("MONOTXT", -1);
  EXPECT_EQ(font, 2);
  EXPECT_EQ(Text_Settings.fontNumber, font);
}

}  // namespace

namespace {

// The bridge hands the name over blank-padded to 256 characters, once.
TEST_F(DxfSymbolFile, TheBridgeHandsTheNameOverOnce) {
  rdwg_register_symbol_file("ISOCT");
  std::string name = "short";
  int number = 0;
  Get_Dwg_Symbol_File(name, number);
  EXPECT_EQ(name, yv::fixedField("ISOCT", 256));
  EXPECT_EQ(number, 1);
  Get_Dwg_Symbol_File(name, number);
  EXPECT_EQ(name, std::string(256, ' '));
  EXPECT_EQ(number, 1);
  rdwg_register_symbol_file(std::string(300, 'L'));
  Get_Dwg_Symbol_File(name, number);
  EXPECT_EQ(name, std::string(256, 'L'));
  EXPECT_EQ(number, 2);
}

}  // namespace
