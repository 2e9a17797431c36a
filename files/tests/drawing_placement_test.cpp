/*
 * Checks what reading a compact chain does to a drawing when the read scales, turns or mirrors it,
 * and when the chain has unusable curves or is refused. The placement tests build and save a
 * drawing, clear it, read it back through readPlaced and compare the result with values worked out
 * by hand. Other tests write a chain word by word to reach cases such as a curve with too few
 * points. Entity fields are seen through the shared Current records, so the matching Load call
 * must come first. The last test checks the conversion of a rotation to angles by itself.
 */
#include <gtest/gtest.h>

#include "database/packed_pairs.h"
#include "geometry/matrices.h"
#include "geometry/transforms.h"
#include "files/tests/drawing_fixture.h"
#include "symbols/merge_placement.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

double at(const Word_Record<symbol::kWords>& r, int w) { return r.dbl(w); }

using Placement = DrawingChain;

TEST_F(Placement, ACompactReadScalesTurnsAndMovesEveryEntity) {
  buildDrawing();
  {  // a plain horizontal text on its own
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    Load_Symbol(n);
    auto& r = Current.symbol.rec;
    r.w[symbol::kText] = text("X");
    r.w[symbol::kLayer] = 1;
    r.w[symbol::kCode] = (1 << 16) | 65;
    Pack_Scale_Pair(r.w[symbol::kDirection], 1.0, 0.0);
    r.setDbl(symbol::kHeight, 1.0);
    r.setDbl(symbol::kWidthRatio, 1.0);
    // A real takes two words, so x is here and y two words further on. The text stands at (1, 0,
    // 0), the point worked through below.
    r.setDbl(symbol::kPosition, 1.0);
    Put_Symbol(n);
  }
  save("C", false);
  freshDrawing();
  // Twice the size, a quarter turn about z, then 5 along x: (1, 0, 0) goes
  // to (5, 2, 0).
  ASSERT_EQ(readPlaced("C", 2, 2, 2, 5, 0, 0, 90, 0, 0), 0);
  // A point (x, y, z) goes to (5 - 2y, 2x, 2z). The second one, saved at (10, 0, 0), therefore
  // comes to (5, 20, 0).
  const double want[][3] = {{5, 0, 0},  {5, 20, 0}, {-5, 20, 3}, {-5, 0, 0},
                            {-1, 6, 0}, {3, 14, 4}, {-3, 8, 8}};
  for (int p = 1; p <= 7; ++p) {
    double x, y, z;
    Get_Point_Xyz(p, x, y, z);
    EXPECT_NEAR(x, want[p - 1][0], 1e-9) << p;
    EXPECT_NEAR(y, want[p - 1][1], 1e-9) << p;
    EXPECT_NEAR(z, want[p - 1][2], 1e-9) << p;
  }
  Load_Plane(1);
  EXPECT_DOUBLE_EQ(Current.plane.rec.dbl(plane::kFactor), 5.0);  // 2.5 by the largest scale
  Load_Circle(1);
  // The circle's plane (0, 45, 0) turned a quarter about z.
  double turned[16], own[16], want16[16];
  // Different sets of angles can describe the same rotation, so the matrices are compared and not
  // the stored angles.
  Rotation_Matrix_4x4(Current.circle.rec.dbl(circle::kAngles),
                      Current.circle.rec.dbl(circle::kAngles + 2),
                      Current.circle.rec.dbl(circle::kAngles + 4), turned);
  Rotation_Matrix_4x4(0, 45, 0, own);
  double quarter[16];
  Rotation_Matrix_4x4(90, 0, 0, quarter);
  // The order of the factors matters: the circle's own turn is on the left, the placement's on the
  // right. The two turns are about different axes, and swapping them gives another rotation.
  Matrix_Multiply_4x4(want16, own, quarter);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(turned[i], want16[i], 1e-9) << i;
  // The plain text: twice as high, at (5, 2, 0), its turn in its direction.
  Load_Symbol(2);
  const auto& t = Current.symbol.rec;
  EXPECT_NEAR(at(t, symbol::kHeight), 2.0, 1e-9);
  EXPECT_NEAR(at(t, symbol::kPosition), 5.0, 1e-9);
  EXPECT_NEAR(at(t, symbol::kPosition + 2), 2.0, 1e-9);
  double c = 0, s = 0;
  Unpack_Scale_Pair(t.w[symbol::kDirection], c, s);
  // Cosine and sine share one packed word and come back rounded, hence the wider tolerance than
  // for the reals.
  EXPECT_NEAR(c, 0.0, 1e-3);
  EXPECT_NEAR(s, 1.0, 1e-3);
  // The quarter turn is already in the direction; an angle here as well would turn the text twice.
  EXPECT_EQ(at(t, symbol::kAngles), 0.0);
}

// A mirror reverses the sense in which an arc runs, so start and end change places to keep the
// same arc. The points keep their numbers: point 2 only moves from x = 10 to x = -10.
TEST_F(Placement, AMirroredReadSwapsTheEndsOfArcs) {
  buildDrawing();
  save("C", false);
  freshDrawing();
  ASSERT_EQ(readPlaced("C", -1, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  Load_Circle(1);
  EXPECT_EQ(Current.circle.rec.w[circle::kStart], 2);
  EXPECT_EQ(Current.circle.rec.w[circle::kEnd], 1);
  double x, y, z;
  Get_Point_Xyz(2, x, y, z);
  EXPECT_EQ(x, -10.0);
}

TEST_F(Placement, NoPlacementLeavesTheTransformOff) {
  buildDrawing();
  save("C", false);
  const Snapshot before = snapshot();
  freshDrawing();
  ASSERT_EQ(readPlaced("C", 1, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Merge_State.transform, 0);
  // With the transform off the symbols must come back exactly, so no tolerance is allowed.
  EXPECT_EQ(snapshot().symbols, before.symbols);
}

// A compact chain of two points and the given curves (each: kind, chain words).
std::vector<int> curveChain(const std::vector<std::pair<int, std::vector<int>>>& curves) {
  // The second word is the number of points, three here, the fifth the number of curves and the
  // last the number of layers.
  std::vector<int> v = {1000970, 3, 0, 0, static_cast<int>(curves.size()), 0, 0, 0, 0, 1};
  const std::string name = yv::fixedField("0", 64);
  for (int k = 0; k < 16; ++k) v.push_back(store::textWord(name.substr(4 * k, 4)));
  v.push_back(0);
  for (int p = 0; p < 3; ++p) {
    // Each coordinate is two words, high word first, so 0x3ff00000 followed by 0 makes x = 1.0 for
    // the second point.
    for (int i = 0; i < 6; ++i) v.push_back(i == 0 && p > 0 ? 0x3ff00000 * p : 0);
    v.push_back(0);
  }
  for (const auto& [kind, words] : curves) {
    // The six zeros are three reals. The point list after the kind has no length of its own; the 0
    // behind it ends it.
    v.insert(v.end(), {1, 1, 0, 0, 0, 0, 0, 0, kind});
    v.insert(v.end(), words.begin(), words.end());
    v.push_back(0);
  }
  for (int i = 0; i < 5 + 1 + 11; ++i) v.push_back(-999);
  return v;
}

TEST_F(Placement, CurvesWithTooFewPointsAreDroppedAndTheirNumbersReused) {
  // kind 2 needs three points, kind 6 two.
  writeEntry(path("D.DTA"), "CURVES",
             curveChain({{2, {1, 2}}, {6, {1, 3}}, {2, {1, 2, 3}}, {6, {2}}}));
  ASSERT_EQ(readCompact("CURVES"), 0);
  // The first curve has two of its three points and the last one of its two, so both go. The
  // second and third in the chain become curves 1 and 2, leaving no gap in the numbers.
  ASSERT_EQ(Drawing_Counts.highest(kCurveClass), 2);
  EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 2);
  EXPECT_EQ(drawing_fixture::chain(Chains.curveOffset + 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(drawing_fixture::chain(Chains.curveOffset + 2), (std::vector<int>{1, 2, 3}));
  // No point keeps a word of a curve that went.
  EXPECT_EQ(drawing_fixture::chain(1), (std::vector<int>{kCurveWordBase + 1, kCurveWordBase + 2}));
  // Point 2 was also in the first and last curves of the chain; only the word of the survivor may
  // remain.
  EXPECT_EQ(drawing_fixture::chain(2), (std::vector<int>{kCurveWordBase + 2}));
}

TEST_F(Placement, ARefusedChainAddsNoLayer) {
  buildDrawing();
  const int layers = Layer_Table.count;
  const Snapshot before = snapshot();
  // Five points are announced but the words for just one follow, so the read fails after it has
  // already passed the layer name.
  std::vector<int> v = {1000970, 5, 0, 0, 0, 0, 0, 0, 0, 1};
  const std::string name = yv::fixedField("NEWLAYER", 64);
  for (int k = 0; k < 16; ++k) v.push_back(store::textWord(name.substr(4 * k, 4)));
  v.push_back(0);
  for (int i = 0; i < 7; ++i) v.push_back(0);  // the points are cut short
  writeEntry(path("D.DTA"), "CUT", v);
  EXPECT_NE(readCompact("CUT"), 0);
  EXPECT_EQ(Layer_Table.count, layers);
  EXPECT_EQ(Layer_Number_Of(yv::fixedField("NEWLAYER", 32)), 0);
  EXPECT_EQ(snapshot(), before);
}

// Compares rotations, not angles: with a middle angle of 90, as in the last case, the outer two
// turn about the same line, and several pairs give one matrix.
TEST(MergePlacement, AnglesComeBackFromTheirRotation) {
  const double cases[][3] = {{0, 0, 0},    {30, 0, 0},      {0, 45, 0},    {0, 0, 60},
                             {10, 20, 30}, {-120, 70, -15}, {90, 89, 179}, {45, 90, 0}};
  for (const auto& a : cases) {
    double m[16], back[16], b1, b2, b3;
    Rotation_Matrix_4x4(a[0], a[1], a[2], m);
    yv::rotationAngles(m, b1, b2, b3);
    Rotation_Matrix_4x4(b1, b2, b3, back);
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(back[i], m[i], 1e-9) << a[0] << " " << a[1] << " " << a[2];
  }
}

}  // namespace
