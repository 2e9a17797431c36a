// The appear definition of a symbol: its code packs the pen, the appear
// number and four flags (the pen "none" kept as 256), its text is read back
// as it was written, and the display shows the symbol from its number on.
#include <gtest/gtest.h>

#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/tests/symbol_makers.h"
#include "display/appear_symbols.h"
#include "symbols/symbol_options.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

TEST(AppearCode, PacksPenNumberAndFlagsAndUnpacksThem) {
  const struct {
    Appear_Definition d;
    int code;
  } cases[] = {
      {{1, -1, 0, 0, 0, 0, 1.0, 0}, 25601000},  // no pen: stored as 256
      {{3, 5, 0, 0, 1, 0, 1.0, 0}, 503002},
      {{40, 63, 1, 1, 1, 1, 1.0, 0}, 6340015},
      {{12, 0, 1, 0, 0, 1, 1.0, 0}, 12009},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode_Appear_Code(c.d), c.code);
    Appear_Definition back;
    Decode_Appear_Code(c.code, back);
    EXPECT_EQ(back, c.d) << c.code;
  }
}

class AppearDefinition : public TextGapTest {
 protected:
  static void putAppear(int n, const std::string& text) {
    Put_NGA(kSymbolClass, n, appear::kAttribute, text, static_cast<int>(text.size()));
  }
};

TEST_F(AppearDefinition, TheTextReadsBackAsWritten) {
  const Appear_Definition cases[] = {
      {1, -1, 0, 0, 0, 0, 1.0, 0}, {3, 5, 1, 0, 1, 0, 2.5, 9}, {40, 63, 0, 1, 0, 1, 0.25, 4}};
  for (const Appear_Definition& d : cases) {
    const int n = symbolAt(10, 20);
    const std::string text = Appear_Definition_Text(d);
    EXPECT_EQ(text.rfind("APPEAR:-", 0), 0U) << text;
    putAppear(n, text);
    Appear_Definition back;
    ASSERT_TRUE(Read_Appear_Definition(n, back)) << text;
    EXPECT_EQ(back, d) << text;
  }
  EXPECT_EQ(Appear_Definition_Text({3, 5, 0, 0, 1, 0, 1.0, 0}).substr(0, 15), "APPEAR:-503002,");
}

// The text is "APPEAR:-", the code, the real in its short form (its
// decimals without trailing zeros) and the effect, comma-separated.
TEST(AppearText, WritesTheRealWithItsDecimals) {
  const struct {
    double scale;
    int effect;
    const char* text;
  } cases[] = {
      {2.5, 9, "APPEAR:-503000,2.5,9"},
      {0.25, 0, "APPEAR:-503000,0.25,0"},
      {1.0, 0, "APPEAR:-503000,1,0"},
      {12.125, 1, "APPEAR:-503000,12.125,1"},
      {0.000001, 0, "APPEAR:-503000,0.000001,0"},
      {123.4567, 2, "APPEAR:-503000,123.457,2"},
      {-0.5, 0, "APPEAR:-503000,-0.5,0"},
      {0.0, 0, "APPEAR:-503000,0.0,0"},
  };
  for (const auto& c : cases) {
    const Appear_Definition d{3, 5, 0, 0, 0, 0, c.scale, c.effect};
    EXPECT_EQ(Appear_Definition_Text(d), c.text) << c.scale;
  }
}

TEST_F(AppearDefinition, NoneShortOrRemovedMeansNoDefinition) {
  const int n = symbolAt(10, 20);
  Appear_Definition d;
  EXPECT_FALSE(Read_Appear_Definition(n, d));
  for (const char* text : {"APPEAR:-1,1", "APPEARS 503000,1,0", "APPEAR:-x,y,z"}) {
    putAppear(n, text);
    EXPECT_FALSE(Read_Appear_Definition(n, d)) << text;
  }
  putAppear(n, Appear_Definition_Text({}));
  EXPECT_TRUE(Read_Appear_Definition(n, d));
  putAppear(n, "");
  EXPECT_FALSE(Read_Appear_Definition(n, d));
}

// The display takes the written text: hidden before its number, drawn with
// its pen at its number.
TEST_F(AppearDefinition, TheDisplayShowsItFromItsNumberOn) {
  const int n = symbolAt(10, 20);
  putAppear(n, Appear_Definition_Text({3, 5, 0, 0, 0, 0, 1.0, 0}));
  const struct {
    const char* layer;
    bool hidden, appearStyle;
  } cases[] = {{"APPEAR02", true, false}, {"APPEAR03", false, true}, {"APPEAR04", false, false}};
  for (const auto& c : cases) {
    Layer_Table.currentName.set(c.layer);
    Appear_State.pass = 0;
    Reset_Appear_Symbol();
    int hide = -1;
    Appear_Symbol_State(n, hide);
    EXPECT_EQ(hide != 0, c.hidden) << c.layer;
    EXPECT_EQ(Appear_State.styleWord != appear::kNoStyle, c.appearStyle) << c.layer;
  }
  Appear_State = Appear_State_Record{};
}

}  // namespace
