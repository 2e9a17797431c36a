// The converters of points, lines and faces over small items: lines met
// twice make one line, faces give their planes and the lines of their
// visible edges, SOLID and TRACE follow the header's fill mode.
#include "exchange/dxf_converters.h"

#include <gtest/gtest.h>

#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/style_words.h"
#include "exchange/import_items.h"
#include "exchange/tests/import_drawing_fixture.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The helpers used below (add, linePoints, highest, planeChain) come from the base class. Lines
// and chains are compared by point number, which works because numbering starts at 1 in an emptied
// drawing.
class DxfConverters : public yv::test::ImportDrawingTest {};

TEST_F(DxfConverters, TwoLinesWithTheSameEndsInEitherOrderMakeOneLine) {
  add(0, 0, 10, 0);
  add(10, 0, 0, 0);
  EXPECT_EQ(linePoints(), (Pairs{{1, 2}}));
  // A line met again must still be reported as the last entity, under the number of the line
  // found.
  EXPECT_EQ(Last_Entity.number, 1);
  EXPECT_EQ(Last_Entity.kind, yv::dxf_entity::kLine);
  add(10, 0.002, 20, 0);  // shares point 2 within the tolerance
  EXPECT_EQ(linePoints(), (Pairs{{1, 2}, {2, 3}}));
}

// The end is 0.001 from the start, within the point tolerance, so both ends get point 1 and a line
// between them would have no length. The point itself stays.
TEST_F(DxfConverters, ALineOfZeroLengthIsNotMade) {
  add(3, 3, 3.001, 3);
  EXPECT_EQ(highest(yv::kLineClass), 0);
  EXPECT_EQ(highest(yv::kPointClass), 1);
}

TEST_F(DxfConverters, OnlyTheLastLinesAreSearchedUnlessTheWholeDrawingIs) {
  add(0, 0, 1, 0);
  for (int i = 1; i <= 4; ++i) add(10 * i, 0, 10 * i, 5);
  add(1, 0, 0, 0);  // line 1 lies beyond the three last lines
  EXPECT_EQ(highest(yv::kLineClass), 6);
  Dxf_Import_State.wholeDrawingSearch = 1;
  add(0, 0, 1, 0);
  EXPECT_EQ(highest(yv::kLineClass), 6);
  EXPECT_EQ(Last_Entity.number, 1);
}

// Before the clearing, the pair of points 1 and 2 was the line from (0, 0) to (1, 0); after it the
// same pair is the line from (5, 5) to (6, 6). A search still holding the old pairs would take the
// new line for a known one and make nothing.
TEST_F(DxfConverters, TheWholeDrawingSearchFollowsAnEmptiedDrawing) {
  Dxf_Import_State.wholeDrawingSearch = 1;
  add(0, 0, 1, 0);
  add(5, 5, 6, 6);
  yv::test::clearDrawingForFiles();
  add(5, 5, 6, 6);  // points 1 and 2 again, now of a new line
  add(0, 0, 1, 0);
  EXPECT_EQ(linePoints(), (Pairs{{1, 2}, {3, 4}}));
  add(1, 0, 0, 0);
  EXPECT_EQ(highest(yv::kLineClass), 2);
  EXPECT_EQ(Last_Entity.number, 2);
}

TEST_F(DxfConverters, ALineTakesTheItemsLayerColourAndPen) {
  yv::dxfTakeAttributes(3, 5, 2, 0);
  add(0, 0, 4, 4);
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(1, style, colour, layerWord);
  EXPECT_EQ(yv::layerOfWord(layerWord), 3);
  EXPECT_EQ(yv::colourOfWord(layerWord), 2);
  EXPECT_EQ(Pen_Of_Style_Word(style), 5);
}

TEST_F(DxfConverters, TheAttributeWords) {
  // The layer fills the low bits and the colour starts at bit 20, so layer 5 with colour 3 is 5 +
  // 3145728 = 3145733.
  EXPECT_EQ(Dxf_Layer_Word(5, 3), 5 + (3 << 20));
  EXPECT_EQ(Dxf_Layer_Word(4095, 0), 4095);
  yv::dxfTakeAttributes(1, -7, 0, 0);  // a pen switched off keeps its number
  EXPECT_EQ(Pen_Of_Style_Word(Dxf_Style_Word()), 7);
}

struct Face_Case {
  const char* what;
  int item;
  int fill;
  yv::Dxf_Face_Corners face;
  // The lines expected, as pairs of point numbers in the order they are made.
  Pairs lines;
  std::vector<int> chain;  // empty: no plane
  int kind;
};

// A 10 by 10 square whose corners run anticlockwise. Each flag belongs to the edge that starts at
// its corner, and a value other than 0 hides that edge: flags 1, 0, 4, 0 leave the edges 2-3 and
// 4-1.
yv::Dxf_Face_Corners square(int f1, int f2, int f3, int f4) {
  yv::Dxf_Face_Corners f;
  f.count = 4;
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    f.xyz[i][0] = xy[i][0];
    f.xyz[i][1] = xy[i][1];
  }
  f.flag[0] = f1;
  f.flag[1] = f2;
  f.flag[2] = f3;
  f.flag[3] = f4;
  return f;
}

// The face comes in by value, so the caller's square stays as it was. Corners count from 0 here: 3
// is the fourth.
yv::Dxf_Face_Corners withCorner(yv::Dxf_Face_Corners f, int i, double x, double y) {
  f.xyz[i][0] = x;
  f.xyz[i][1] = y;
  return f;
}

// A 3DFACE draws its visible edges whatever the fill mode. SOLID and TRACE draw edges only with
// fill off, and TRACE then draws all four even when its flags hide them. The chain of a SOLID
// stops at its last corner, while the other two return to point 1.
TEST_F(DxfConverters, FacesGiveTheirPlanesAndTheLinesTheirKindAsksFor) {
  yv::Dxf_Face_Corners two = square(0, 0, 0, 0);
  two.count = 2;
  const Face_Case cases[] = {
      {"3DFACE, every edge visible",
       ITYPE_3DFACE,
       1,
       square(0, 0, 0, 0),
       {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
       {1, 2, 3, 4, 1},
       0},
      {"3DFACE, every edge invisible", ITYPE_3DFACE, 1, square(1, 2, 4, 8), {}, {1, 2, 3, 4, 1}, 0},
      {"3DFACE, edges from corners 1 and 3 invisible",
       ITYPE_3DFACE,
       0,
       square(1, 0, 4, 0),
       {{2, 3}, {4, 1}},
       {1, 2, 3, 4, 1},
       0},
      {"3DFACE, third and fourth corners equal",
       ITYPE_3DFACE,
       1,
       withCorner(square(0, 0, 0, 0), 3, 10, 10),
       {{1, 2}, {2, 3}, {3, 1}},
       {1, 2, 3, 1},
       0},
      {"SOLID, fill on", ITYPE_SOLID, 1, square(0, 0, 0, 0), {}, {1, 2, 3, 4}, 1},
      {"SOLID, fill off",
       ITYPE_SOLID,
       0,
       square(0, 0, 0, 0),
       {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
       {1, 2, 3, 4},
       0},
      {"TRACE, fill on", ITYPE_TRACE, 1, square(1, 2, 4, 8), {}, {1, 2, 3, 4, 1}, 1},
      {"TRACE, fill off",
       ITYPE_TRACE,
       0,
       square(1, 2, 4, 8),
       {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
       {1, 2, 3, 4, 1},
       0},
      {"SOLID of two corners, fill off", ITYPE_SOLID, 0, two, {{1, 2}}, {}, 0},
  };
  for (const Face_Case& c : cases) {
    yv::test::clearDrawingForFiles();
    // Emptied for each case, so that the number and kind checked below cannot be left over from
    // the face before.
    Last_Entity = {};
    yv::dxfTakeAttributes(2, 4, 1, 0);
    Dxf_Import_State.fillMode = c.fill;
    int failed = 0, n = 0;
    // The plane's number is taken before the face is made; dxfMakeFace fills that record and
    // returns false when the face gives no plane, as with two corners.
    New_Plane_Numbers(1, failed, n);
    Load_Plane(n);
    int status = 0;
    const bool stored = yv::dxfMakeFace(c.item, c.face, n, status);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(linePoints(), c.lines) << c.what;
    EXPECT_EQ(stored, !c.chain.empty()) << c.what;
    if (!stored) continue;
    EXPECT_EQ(planeChain(n), c.chain) << c.what;
    Load_Plane(n);
    const Plane_Record& r = Current.plane.rec;
    EXPECT_EQ(r.w[yv::plane::kKindHatch], c.kind) << c.what;
    EXPECT_EQ(r.w[yv::plane::kLayer], Dxf_Layer_Word(2, 1)) << c.what;
    EXPECT_EQ(Pen_Of_Style_Word(r.w[yv::plane::kStyle]), 4) << c.what;
    EXPECT_DOUBLE_EQ(r.dbl(yv::plane::kFactor), 1.0) << c.what;
    // The extents are doubles of two words each, maximum first, so x min sits two words after x
    // max.
    EXPECT_DOUBLE_EQ(r.dbl(yv::plane::kExtents), 10.0) << c.what;     // x max
    EXPECT_DOUBLE_EQ(r.dbl(yv::plane::kExtents + 2), 0.0) << c.what;  // x min
    EXPECT_EQ(Last_Entity.number, n) << c.what;
    EXPECT_EQ(Last_Entity.kind, yv::dxf_entity::kPlane) << c.what;
  }
}

TEST_F(DxfConverters, ADroppedPlaneIsMarkedFree) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Dxf_Drop_Plane(n);
  Load_Plane(n);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
}

}  // namespace
