// The text parameters of symbol records, their code words and the current
// text settings they set.
#include "symbols/text_settings.h"

#include <gtest/gtest.h>

#include "console/pen_settings.h"
#include "database/packed_pairs.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/symbol_makers.h"
#include "symbols/symbol_file_names.h"

namespace {

using namespace yv::test;
namespace sym = yv::symbol;

// Fixture for functions that work on two pieces of global state: the symbol record loaded in
// Current, and Text_Settings. The settings return to their defaults before each test, so a test
// can tell what a call changed.
class TextSettings : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    Text_Settings = Text_Settings_Record{};
  }
  // A text of the code with height, width ratio, spacing, slant, direction.
  int textWith(int code, double h, double w, double spacing, double slant, double c, double s) {
    const int n = symbolAt(0, 0, code);
    // Loads the new symbol into Current, changes it there and writes it back. Without Put_Symbol
    // the changes would stay in the loaded copy and be lost with the next load.
    Load_Symbol(n);
    Current.symbol.rec.setDbl(sym::kHeight, h);
    Current.symbol.rec.setDbl(sym::kWidthRatio, w);
    // Spacing and slant are packed together as thousandths, and the direction is packed too, so
    // the tests compare them with a tolerance, while height and width ratio are stored as doubles
    // and compare as such.
    Pack_Milli_Pair(Current.symbol.rec.w[sym::kSlantSpacing], spacing, slant);
    Pack_Scale_Pair(Current.symbol.rec.w[sym::kDirection], c, s);
    Put_Symbol(n);
    return n;
  }
};

TEST_F(TextSettings, SymbolParamsReadTheRecord) {
  struct Case {
    double h, w, spacing, slant, c, s, wantW;
  } cases[] = {
      {3.5, 0.8, 0.1, 0.2, 1.0, 0.0, 0.8},
      {10.0, 0.0, -0.05, 0.0, 0.0, 1.0, 1.0},  // no width ratio reads as 1
      {2.0, 1.5, 0.0, -0.3, 0.6, 0.8, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    const int n = textWith(kTextCode, c.h, c.w, c.spacing, c.slant, c.c, c.s);
    double h = 0, w = 0, spacing = 0, slant = 0, cs = 0, sn = 0;
    Symbol_Params(n, h, w, spacing, slant, cs, sn);
    EXPECT_DOUBLE_EQ(h, c.h);
    EXPECT_DOUBLE_EQ(w, c.wantW);
    EXPECT_NEAR(spacing, c.spacing, 1e-3);
    EXPECT_NEAR(slant, c.slant, 1e-3);
    EXPECT_NEAR(cs, c.c, 1e-4);
    EXPECT_NEAR(sn, c.s, 1e-4);
    // The call leaves the symbol loaded, and the width ratio of 1 that stands in for 0 is written
    // into the loaded record as well, not just into the output.
    EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(sym::kWidthRatio), c.wantW);
  }
}

TEST_F(TextSettings, AFreeOrMissingRecordGivesOnlyTheDirection) {
  const int freed = textWith(kTextCode, 3.0, 1.0, 0, 0, 0.0, 1.0);
  Load_Symbol(freed);
  Current.symbol.rec.w[sym::kCode] = 0;
  Put_Symbol(freed);
  // Four ways to have no record: a freed symbol, number 0, a number past the last one, and one far
  // beyond any table.
  for (int n : {freed, 0, freed + 50, 1 << 30}) {
    SCOPED_TRACE(n);
    // The direction starts as 0, 1, the opposite of the 1, 0 expected, so leaving it alone would
    // fail; the 7 in h has to survive.
    double h = 7, w = 7, spacing = 7, slant = 7, c = 0, s = 1;
    Symbol_Params(n, h, w, spacing, slant, c, s);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(h, 7.0);
  }
}

TEST_F(TextSettings, DecodeSymbolCodeSplitsTheWord) {
  // The word is font * 65536 + justification * 100 + flag1 * 10 + flag2: 3 * 65536 + 512 gives
  // font 3, justification 5, flags 1 and 2. The sign is ignored, a font of 0 reads as 1, and in
  // 10801 the ten thousands are dropped, which leaves 8, 0, 1.
  struct Case {
    int word, font, justification, flag1, flag2;
  } cases[] = {
      {3 * 65536 + 512, 3, 5, 1, 2},
      {-(3 * 65536 + 512), 3, 5, 1, 2},
      {100, 1, 1, 0, 0},
      {120 * 65536 + 10000 + 801, 120, 8, 0, 1},
      {7 * 65536 + 11, 7, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const int n = symbolAt(0, 0, c.word);
    int font = 0, j = 0, f1 = 0, f2 = 0;
    Decode_Symbol_Code(n, font, j, f1, f2);
    EXPECT_EQ(font, c.font);
    EXPECT_EQ(j, c.justification);
    EXPECT_EQ(f1, c.flag1);
    EXPECT_EQ(f2, c.flag2);
    // -1 asks for no load, so the font comes from the record that the call before left in Current.
    Decode_Symbol_Code(-1, font, j, f1, f2);  // the one already loaded
    EXPECT_EQ(font, c.font);
  }
}

TEST_F(TextSettings, SymbolNameGivesTheTextOrNotFound) {
  const int named = symbolAt(0, 0);
  giveSymbolText(named, "HELLO^WORLD");
  const int freed = symbolAt(1, 1);
  Load_Symbol(freed);
  Current.symbol.rec.w[sym::kCode] = 0;
  Put_Symbol(freed);
  struct Case {
    int n;
    const char* text;
    int notFound;
  } cases[] = {{named, "HELLO^WORLD", 0},
               {freed, "", 1},
               {freed + 1, "", 1},
               {-(freed + 9), "", 1},
               {0, "", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // Filled beforehand so that a lookup that fails has to clear the text, not just set notFound.
    std::string text = "stale";
    int notFound = -1;
    Symbol_Name(c.n, text, notFound);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(notFound, c.notFound);
  }
}

TEST_F(TextSettings, SetTextScaleKeepsDefaultsUnlessAsked) {
  // The current direction changes in every row, the one for new texts just in the last, where
  // store is 1. A direction slightly off level, such as 0.99995, 0.01, still counts as horizontal.
  struct Case {
    double c, s;
    int store, horizontal;
    double defaultC;
  } cases[] = {{1.0, 0.0, 0, 1, 1.0},
               {0.99995, 0.01, 0, 1, 1.0},
               {0.0, 1.0, 0, 0, 1.0},
               {0.6, 0.8, 1, 0, 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    Text_Settings = Text_Settings_Record{};
    Set_Text_Scale(c.c, c.s, c.store);
    EXPECT_EQ(Text_Settings.cosine, c.c);
    EXPECT_EQ(Text_Settings.sine, c.s);
    EXPECT_EQ(Text_Settings.horizontal, c.horizontal);
    EXPECT_EQ(Text_Settings.wanted.cosine, c.defaultC);
  }
}

TEST_F(TextSettings, SetTextParamsMakesThemCurrent) {
  Set_Text_Params(4, 1, 2, 7, 0.0, 1.0, 5.0, 0.75, 0.1, 0.2);
  int f1 = 0, f2 = 0, j = 0;
  double x = 0, y = 0, h = 0, w = 0, slant = 0, spacing = 0;
  // Set_Text_Params takes spacing before slant, Get_Text_Settings gives slant before spacing. The
  // values 0.1 and 0.2 differ so that a mix-up shows.
  Get_Text_Settings(f1, f2, j, x, y, h, w, slant, spacing);
  EXPECT_EQ(Text_Settings.fontNumber, 4);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(f2, 2);
  EXPECT_EQ(j, 7);
  EXPECT_EQ(h, 5.0);
  EXPECT_EQ(yv::textHeight(), 5.0);
  EXPECT_EQ(w, 0.75);
  EXPECT_EQ(spacing, 0.1);
  EXPECT_EQ(slant, 0.2);
  EXPECT_EQ(Text_Settings.sine, 1.0);
  EXPECT_EQ(Text_Settings.horizontal, 0);
  EXPECT_EQ(Text_Settings.wanted.sine, 0.0);  // not as defaults
}

TEST_F(TextSettings, ResetCurrentSymbolFileClearsNumberAndName) {
  Text_Settings.fontNumber = 5;
  Symbol_File_Names.current.set("ISOCT");
  Reset_Current_Symbol_File();
  EXPECT_EQ(Text_Settings.fontNumber, 0);
  // The name is a field padded with blanks, so it is trimmed before the test for empty.
  EXPECT_TRUE(std::string(yv::trimmedRight(Symbol_File_Names.current.view())).empty());
}

}  // namespace
