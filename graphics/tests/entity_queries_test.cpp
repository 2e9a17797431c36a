/*
 * Tests how one integer names an entity of a given kind and how packed record words are taken
 * apart again. One entry set in a flag array chooses the kind; with none set the number means a
 * point. The symbol tests write a record with storeSymbol, which works through the shared
 * Current.symbol, then query it and compare the unpacked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/fresh_drawing.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "graphics/entity_queries.h"

namespace {

namespace er = yv::entity_ref;

struct RefCase {
  int value, kind;  // kind -1: a point
  int result;
};

TEST(EntityRefs, EncodeAndBack) {
  const RefCase cases[] = {
      {7, er::kCircle, -50000007}, {-50000007, er::kCircle, 7},    {7, -1, 7},
      {7, er::kLine, -7},          {3, er::kDimension, -80000003}, {12, er::kCurve, -40000012},
      {4, er::kSymbol, -60000004}, {9, er::kPlane, -70000009}};
  for (const RefCase& c : cases) {
    int flags[er::kFlagCount] = {};
    if (c.kind >= 0) flags[c.kind] = 1;
    int r = 0;
    // The kind's offset is added and the sign turned: circle 7 becomes -(50000000 + 7). The same
    // call takes -50000007 back to 7; lines have no offset.
    Encode_Entity_Ref(c.value, flags, r);
    EXPECT_EQ(r, c.result) << c.value << " " << c.kind;
    Encode_Entity_Ref_Alt(c.value, flags, r);
    EXPECT_EQ(r, c.result);
  }
}

// A circle is valid with either sign but only in its own band, so -40000003, numbered like a
// curve, is refused. A line needs the minus sign; a point is refused when negative or at 40000000.
TEST(EntityRefs, InRange) {
  const struct {
    int ref, kind, valid;
  } cases[] = {{-5, er::kLine, 1},
               {5, er::kLine, 0},
               {-50000003, er::kCircle, 1},
               {50000003, er::kCircle, 1},
               {-40000003, er::kCircle, 0},
               {-60000001, er::kSymbol, 1},
               {5, -1, 1},
               {40000000, -1, 0},
               {-5, -1, 0},
               {-89999999, er::kDimension, 1}};
  for (const auto& c : cases) {
    int flags[er::kFlagCount] = {};
    if (c.kind >= 0) flags[c.kind] = 1;
    int valid = -1;
    Entity_Ref_In_Range(c.ref, flags, valid);
    EXPECT_EQ(valid, c.valid) << c.ref << " " << c.kind;
  }
}

TEST(EntityRefs, FontNameOfASymbolFile) {
  EXPECT_EQ(yv::fontNameOfSymbolFile("ROMAN.SYM   "), "ROMAN");
  EXPECT_EQ(yv::fontNameOfSymbolFile("roman.Sym"), "roman");
  EXPECT_EQ(yv::fontNameOfSymbolFile(".SYM"), ".SYM");
  EXPECT_EQ(yv::fontNameOfSymbolFile("A.SYMX"), "A.SYMX");
}

class EntityQueries : public yv::test::FreshDrawing {
 protected:
  // Loads record n into Current.symbol, fills it and puts it back, so what Current.symbol held
  // before is lost. A double takes two words, which is why the position advances by 2.
  static void storeSymbol(int n, int code, int style, int layer) {
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kCode] = code;
    Current.symbol.rec.w[yv::symbol::kStyle] = style;
    Current.symbol.rec.w[yv::symbol::kLayer] = layer;
    Current.symbol.rec.setDbl(yv::symbol::kHeight, 3.5);
    Current.symbol.rec.setDbl(yv::symbol::kWidthRatio, 0.8);
    Current.symbol.rec.setDbl(yv::symbol::kPosition, 1.0);
    Current.symbol.rec.setDbl(yv::symbol::kPosition + 2, 2.0);
    Current.symbol.rec.setDbl(yv::symbol::kPosition + 4, 3.0);
    Current.symbol.rec.setDbl(yv::symbol::kAngles, 90.0);
    Pack_Scale_Pair(Current.symbol.rec.w[yv::symbol::kDirection], 0.0, -1.0);
    // Thousandths in signed halves: -250 is read back as the low value -0.25 and 1500 as the high
    // value 1.5.
    Join_Halves(Current.symbol.rec.w[yv::symbol::kSlantSpacing], -250, 1500);
    Put_Symbol(n);
  }
};

TEST_F(EntityQueries, AttributesOfSymbolAndLine) {
  // The style word is stored negated: below bit 11 lies the pen 5, above it the code 7. In the
  // layer word the line type 3 starts at bit 20, over layer 9.
  storeSymbol(2, 1, -(7 << 11 | 5), 3 << 20 | 9);
  int pen = -1, code = -1, lineType = -1, layer = -1;
  Get_Entity_Attributes(-60000002, pen, code, lineType, layer);
  EXPECT_EQ(pen, 5);
  EXPECT_EQ(code, 7);
  EXPECT_EQ(lineType, 3);
  EXPECT_EQ(layer, 9);
  Current.attrLayerWord = 4;
  // Bit 15 of a stored word is not part of the code.
  Set_Line_Attr(6, 20 << 11 | 2);
  // The stored 20 is 16 + 4, and the 16 falls on bit 15 of the word, so code 4 is left. The layer
  // is the one set in Current.attrLayerWord.
  Get_Entity_Attributes(-6, pen, code, lineType, layer);
  EXPECT_EQ(pen, 2);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(layer, 4);
  layer = 77;
  Get_Entity_Attributes(6, pen, code, lineType, layer);  // a point
  EXPECT_EQ(pen, 0);
  EXPECT_EQ(layer, 77);
  double x = 0, y = 0, z = 0;
  Get_Entity_Placement(2, x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 3.0);
}

TEST_F(EntityQueries, TextLayoutData) {
  Text_Buffers.text.clear();
  std::memcpy(Text_Buffers.text.chars, "HELLO", 5);
  int page = 0, offset = 0;
  Store_Text(5, page, offset);
  // Class 2, stored justification 4 (middle row, right), flags 3 and 1.
  storeSymbol(1, 5 << 16 | (2 * 10000 + 4 * 100 + 31), 0, 0);
  // storeSymbol has already put the record back, so it is loaded again to add where Store_Text
  // placed the characters.
  Load_Symbol(1);
  Pack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], 5, page, offset);
  Put_Symbol(1);
  std::string font(256, 'x'), text(10, '#');
  double height = 0, angle = 0, width = 0, high = 0, low = 0;
  int just = 0, f1 = 0, f2 = 0, cls = 0;
  Place_Symbol_Data(1, font, text, height, angle, width, high, low, just, f1, f2, cls);
  EXPECT_EQ(height, 3.5);
  EXPECT_EQ(width, 0.8);
  EXPECT_NEAR(angle, 0.0, 1e-4);  // direction -90 degrees plus the plane angle 90
  EXPECT_EQ(high, 1.5);
  EXPECT_EQ(low, -0.25);
  EXPECT_EQ(just, 4);
  EXPECT_EQ(f1, 3);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(cls, 2);
  EXPECT_EQ(font.size(), 256u);
  // Five characters and one blank are written; the last four keep their #, and the length stays
  // 10.
  EXPECT_EQ(text, "HELLO ####");
}

TEST_F(EntityQueries, JustificationWithinItsRow) {
  const struct {
    int stored, returned;
  } cases[] = {{0, -1}, {1, 1}, {2, 0}, {3, 2}, {4, 4}, {5, 3}, {6, 5}, {7, 7}, {8, 6}};
  // Stored 1 to 8 run in rows of three. Places 1, 2 and 3 of a row return 1, 0 and 2, plus three
  // for each earlier row: stored 5 is the second place of the second row, so 3 + 0 = 3. Stored 0
  // gives -1.
  for (const auto& c : cases) {
    storeSymbol(1, c.stored * 100, 0, 0);
    std::string font(256, ' '), text(4, ' ');
    double d = 0;
    int just = -99, f = 0;
    Place_Symbol_Data(1, font, text, d, d, d, d, d, just, f, f, f);
    EXPECT_EQ(just, c.returned) << c.stored;
  }
}

TEST_F(EntityQueries, BitmapSymbolWritesNothing) {
  storeSymbol(1, 994, 0, 0);
  std::string font = "keep", text = "keep";
  double height = -1;
  int just = -99, f = -99;
  Place_Symbol_Data(1, font, text, height, height, height, height, height, just, f, f, f);
  EXPECT_EQ(font, "keep");
  EXPECT_EQ(height, -1);
  EXPECT_EQ(just, -99);
}

}  // namespace
