// Classes of symbols by their code word, with either sign (a mark negates
// it), and the texts of the rich-text editor.
#include "symbols/symbol_classes.h"

#include <gtest/gtest.h>

#include "database/tests/fresh_drawing.h"
#include "database/tests/symbol_makers.h"

namespace {

using namespace yv::test;

// All four predicates are asked for each code, so a code claimed by two of them would fail. 990 is
// the row where each answers no: it is neither special nor plain, while 989 and 1000 on either
// side are plain.
TEST(SymbolCodes, TheSpecialCodesWithEitherSign) {
  struct Case {
    int code;
    bool bitmap, reference, code999, plain;
  } cases[] = {
      {994, true, false, false, false},    {-994, true, false, false, false},
      {998, false, true, false, false},    {-998, false, true, false, false},
      {999, false, false, true, false},    {-999, false, false, true, false},
      {990, false, false, false, false},   {1, false, false, false, true},
      {-65537, false, false, false, true}, {989, false, false, false, true},
      {1000, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Is_Bitmap_Code(c.code), c.bitmap);
    EXPECT_EQ(Is_Refsym_Code(c.code), c.reference);
    EXPECT_EQ(Is_Code_999(c.code), c.code999);
    EXPECT_EQ(Is_Plain_Symbol_Code(c.code), c.plain);
  }
}

class SymbolClasses : public FreshDrawing {};

TEST_F(SymbolClasses, SymbolKindReadsTheRecordMarkedOrNot) {
  struct Case {
    int code, kind;
  } cases[] = {{994, 4}, {998, 3}, {999, 2}, {995, 0}, {kTextCode, 1}, {65536 + 201, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The returned number addresses the same symbol through both readings of its kind.
    const int n = symbolOver(0, 0, 1, 1, c.code);
    EXPECT_EQ(Symbol_Kind(n), c.kind);
    // The mark is set on the loaded copy in Current.symbol and reaches the drawing only with
    // Put_Symbol, so the second reading meets -994 where the first met 994 and must still give 4.
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kCode] = -c.code;  // marked
    Put_Symbol(n);
    EXPECT_EQ(Symbol_Kind(n), c.kind);
  }
}

TEST_F(SymbolClasses, AnEditorTextCarriesItsAttribute) {
  const int plain = symbolOver(0, 0, 1, 1);
  const int editor = symbolOver(0, 0, 1, 1);
  makeEditorText(editor);
  const int other = symbolOver(0, 0, 1, 1);
  // This symbol has the attribute too, but with another text of 15 characters, so the content
  // decides and not the mere presence of the attribute.
  Put_NGA(yv::kSymbolClass, other, yv::kEditorTextAttribute, "Some other text", 15);
  EXPECT_EQ(Is_Editor_Text(plain), 0);
  EXPECT_EQ(Is_Editor_Text(editor), 1);
  EXPECT_EQ(Is_Editor_Text(other), 0);
}

TEST_F(SymbolClasses, TheTextASymbolNames) {
  const int reference = symbolOver(0, 0, 1, 1, kReferenceCode);
  giveSymbolText(reference, "PLANS.DTA|GROUND FLOOR");
  // No text is given to this symbol, and the answer is then an empty string.
  const int bare = symbolOver(0, 0, 1, 1, kBitmapCode);
  EXPECT_EQ(yv::symbolText(reference), "PLANS.DTA|GROUND FLOOR");
  EXPECT_EQ(yv::symbolText(bare), "");
}

}  // namespace
