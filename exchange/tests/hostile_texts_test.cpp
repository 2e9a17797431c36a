// A drawing of texts no drawing program writes (tests/data/
// write_texts_fixture.py, mtext_hostile_ac1015.dxf): an MTEXT of 40,014
// bytes with a font code across its 32,768th byte, 20 nested braces and
// codes left open at its end, short MTEXTs and TEXTs of cut codes. Its
// import ends as any other does: no box, the long text cut once and named
// once in the message window, every symbol string within the length a
// symbol keeps.
#include <gtest/gtest.h>

#include <string>

#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "exchange/tests/exchange_fixture.h"
#include "shell/text_slots.h"

namespace {

// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
// The characters of one piece of text handed to the engine.
constexpr std::size_t kLongestPiece = 255;

class HostileTexts : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    Clear_Drawing(yv::clear::kFull);
  }
};

TEST_F(HostileTexts, TheImportEndsWithTheLongTextCutAndNamedOnce) {
  Dxf_Import_Names.dxfName = std::string(YV_TEST_DATA) + "/mtext_hostile_ac1015.dxf";
  int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
  YVRDXF(format, picker, options, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  int cuts = 0;
  for (const std::string& line : lines())
    if (line.rfind("A text of 40014 characters is cut to ", 0) == 0) ++cuts;
  EXPECT_EQ(cuts, 1) << said();
  int texts = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    ++texts;
    EXPECT_LE(yv::symbolText(n).size(), kLongestPiece) << "symbol " << n;
  }
  // The long MTEXT's words at the least.
  EXPECT_GT(texts, 10);
}

}  // namespace
