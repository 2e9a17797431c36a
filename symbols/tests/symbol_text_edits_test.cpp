// A symbol's text set from the text work buffer, and characters mapped
// from one code range onto another and back.
#include <gtest/gtest.h>

#include <string>

#include "console/text_buffers.h"
#include "database/tests/symbol_makers.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_text_edits.h"
#include "symbols/tests/text_gap_fixture.h"

namespace {

class SymbolTextEdits : public yv::test::TextGapTest {
 protected:
  // The ranges are global, so they are reset here before the base class takes down the rest; a
  // later test would otherwise start with this mapping.
  void TearDown() override {
    Character_Ranges = Character_Range_Record{};
    TextGapTest::TearDown();
  }
};

// The buffer holds more than is wanted: the length of 8 decides where the text ends.
TEST_F(SymbolTextEdits, TheTextWorkBufferBecomesTheSymbolsText) {
  const int n = yv::test::symbolOver(0, 0, 10, 4);
  Text_Buffers.text.set("NEW TEXT AND MORE");
  Set_Symbol_Text(n, 8);
  EXPECT_EQ(yv::symbolText(n), "NEW TEXT");
}

// A character keeps its distance from the start of its range, so c, two after a, becomes C.
// Direction 1 swaps source and target. Characters outside the range stay and are not counted. The
// length limits the work, as abc with 2 gives ABc, and a length beyond the end stops at the last
// character.
TEST_F(SymbolTextEdits, CharactersOfTheSourceRangeMoveOntoTheTargetAndBack) {
  Character_Ranges = {'a', 'z', 'A', 'Z'};
  const struct {
    const char* text;
    int length, direction;
    const char* mapped;
    int count;
  } cases[] = {{"abc 12", 6, 0, "ABC 12", 3},
               {"abc", 2, 0, "ABc", 2},
               {"ABC x", 5, 1, "abc x", 3},
               {"", 0, 0, "", 0},
               {"xy", 10, 0, "XY", 2}};
  for (const auto& c : cases) {
    std::string text = c.text;
    int count = -1;
    Map_Character_Range(text, c.length, count, c.direction);
    EXPECT_EQ(text, c.mapped) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
  }
}

}  // namespace
