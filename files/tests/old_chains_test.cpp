// Full chains of the oldest versions: before 421 two small numbers shared
// one word (the first in the low half) and the dimension bands were a
// hundred times smaller; before 220 style words held the old style codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "database/utilities.h"
#include "files/tests/chain_words.h"
#include "files/tests/drawing_fixture.h"
#include "symbols/merge_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

constexpr int kOldStyle = 1234;       // fields 2, 4 and 34
constexpr int kOldStyleToday = 2338;  // 34 | 4 << 6 | 2 << 10
constexpr int kDimensionStyleHigh = 7;

int joined(int low, int high) {
  int w = 0;
  Join_Halves(w, low, high);
  return w;
}

// A full chain of a version below 421 (and below 510, 575, 600 and 602):
// single-precision reals, a four-word origin, plane points with an
// attribute word each, no layers.
// Four points, a line, a curve, a symbol, a circle, a plane, two dimensions.
std::vector<int> packedChain(int version) {
  Words c;
  const int counts[9] = {version, 4, 1, 1, 1, 1, 1, 2, 1};
  for (int i = 1; i <= 40; ++i) c.word(i <= 9 ? counts[i - 1] : 0);
  for (int i = 1; i <= 60; ++i) c.single(0.0f);
  c.realLowFirst(0.0);  // the origin
  c.realLowFirst(0.0);
  c.ends(1);  // no drawing attribute list
  for (float x : {0.0f, 10.0f, 10.0f, 0.0f}) {
    c.single(x);
    c.single(x > 0 ? 5.0f : 0.0f);
    c.word(3);  // the point's attribute word, read over
  }
  c.halves(1, 2);  // the line
  c.word(kOldStyle);
  // A curve through 1, -2 and 3: the chain ends in the high half.
  c.words({kOldStyle, 1});
  c.halves(1, -2);
  c.halves(3, 0);
  c.ends(1);
  c.word(16);
  c.text(fixedField("ASCIISYM", 64));
  // A text tied to point 2 (unlengthened: 16000 + 2) and to point 3.
  c.words({2, (1 << 16) | 65, 0, kOldStyle, 0});
  c.halves(16002, 3);
  for (float d : {2.5f, 1.0f, 2.0f, 0.0f, 0.8f}) c.single(d);
  c.text("AB");
  c.ends(1);
  c.halves(1, 2);  // a circle about 1 through 2
  c.halves(0, 10000);
  c.words({0, 0, kOldStyle, 48});
  c.ends(1);
  // A plane 1, 2, -3 with circle 1 as its edge, 4.
  c.words({kOldStyle, -999});
  c.halves(0, 0);
  c.word(0);
  c.halves(1, 2);
  c.halves(-3, 1);
  c.halves(4, 0);
  c.ends(1);
  // A dimension of points 1 and 2 on line 1 of band 1, one chain point,
  // tolerances, a symbol reference.
  c.halves(1, 2);
  c.halves(1, 15001);
  c.halves(0, 0);
  c.word(1);
  c.halves(4, 0);
  c.word(joined(kDimensionStyleHigh, kOldStyle));
  c.single(0.5f);
  c.single(0.25f);
  c.word(-1);
  c.single(1.0f);
  c.word(0);
  // A dimension of point 3 with a point code, an angle code and a code of
  // the lines' band.
  c.halves(3, 32005);
  c.halves(0, 30200);
  c.halves(0, 0);
  c.word(1);
  c.word(0);
  c.word(30100);
  c.single(1.0f);
  c.word(0);
  c.ends(1);
  c.ends(1);  // views
  c.ends(3);
  return c.v;
}

class OldChains : public DrawingChain {
 protected:
  int highest(int cls) const { return before_[cls]; }
  void readInto(const std::vector<int>& chain) {
    writeEntry(path("D.DTA"), "OLD", chain);
    for (int c = 1; c <= kClassCount; ++c) before_[c] = Drawing_Counts.highest(c);
    ASSERT_EQ(readFull("OLD"), 0);
  }
  int before_[8] = {};
};

TEST_F(OldChains, PackedWordsAreUnpackedAndRenumbered) {
  struct Case {
    int version, style, dimensionStyle;
  };
  const Case cases[] = {
      {420, kOldStyle, joined(kDimensionStyleHigh, kOldStyle)},
      {219, kOldStyleToday, joined(kOldStyleToday, kDimensionStyleHigh)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version);
    freshDrawing();
    buildDrawing();  // the chain's numbers follow the entities there
    readInto(packedChain(k.version));
    const int p = highest(kPointClass), l = highest(kLineClass), s = highest(kSymbolClass);
    ASSERT_EQ(Drawing_Counts.highest(kPointClass), p + 4);
    double px = 0, py = 0, pz = 1;
    Get_Point_Xyz(p + 3, px, py, pz);
    EXPECT_EQ(px, 10.0);
    EXPECT_EQ(py, 5.0);
    EXPECT_EQ(pz, 0.0);
    int a = 0, b = 0;
    Get_Line_Points(l + 1, a, b);
    EXPECT_EQ(a, p + 1);
    EXPECT_EQ(b, p + 2);
    EXPECT_EQ(Get_Line_Attr(l + 1), k.style);

    const int curve = highest(kCurveClass) + 1;
    ASSERT_EQ(Drawing_Counts.highest(kCurveClass), curve);
    Load_Curve(curve);
    EXPECT_EQ(Current.curve.rec.w[curve::kStyle], k.style);
    EXPECT_EQ(drawing_fixture::chain(Chains.curveOffset + curve),
              (std::vector<int>{p + 1, -(p + 2), p + 3}));

    Load_Symbol(s + 1);
    const auto& y = Current.symbol.rec;
    EXPECT_EQ(y.w[symbol::kTie1], p + 2 + symbol::kTieNoLengthen);
    EXPECT_EQ(y.w[symbol::kTie2], p + 3);
    EXPECT_EQ(y.w[symbol::kStyle], k.style);
    EXPECT_EQ(y.dbl(symbol::kHeight), 2.5);
    EXPECT_FLOAT_EQ(static_cast<float>(y.dbl(symbol::kWidthRatio)), 0.8f);
    EXPECT_EQ(textOf(y.w[symbol::kText]), "AB");

    const int circle = highest(kCircleClass) + 1;
    Load_Circle(circle);
    const auto& o = Current.circle.rec;
    EXPECT_EQ(o.w[circle::kCentre], p + 1);
    EXPECT_EQ(o.w[circle::kStart], p + 2);
    EXPECT_EQ(o.w[circle::kEnd], 0);
    EXPECT_EQ(o.w[circle::kRatio], circle::kRatioScale);
    EXPECT_EQ(o.w[circle::kAxisPoint], p + 2);
    EXPECT_EQ(o.w[circle::kStyle], k.style);

    const int plane = highest(kPlaneClass) + 1;
    Load_Plane(plane);
    EXPECT_EQ(Current.plane.rec.w[plane::kStyle], k.style);
    EXPECT_EQ(drawing_fixture::chain(Chains.planeOffset + plane),
              (std::vector<int>{p + 1, p + 2, -(p + 3), circle, p + 4}));

    const int d = highest(kDimensionClass);
    ASSERT_EQ(Drawing_Counts.highest(kDimensionClass), d + 2);
    Load_Dimension(d + 1);
    const auto& m = Current.dimension.rec;
    EXPECT_EQ(m.w[dimension::kFirstPoint], p + 1);
    EXPECT_EQ(m.w[dimension::kSecondPoint], p + 2);
    EXPECT_EQ(m.w[dimension::kFurtherCount], 1);
    EXPECT_EQ(m.w[dimension::kReference], dimension::kReferenceBand + l + 1);
    EXPECT_EQ(m.w[dimension::kStyle], k.dimensionStyle);
    EXPECT_EQ(m.dbl(dimension::kLengths + 2), 0.25);
    EXPECT_EQ(m.w[dimension::kReference2], -(s + 1));
    EXPECT_EQ(drawing_fixture::chain(Chains.dimensionOffset + d + 1), (std::vector<int>{p + 4}));
    Load_Dimension(d + 2);
    EXPECT_EQ(m.w[dimension::kFirstPoint], p + 3);
    EXPECT_EQ(m.w[dimension::kSecondPoint], dimension::kPointCodeLimit + 5);
    EXPECT_EQ(m.w[dimension::kReference], 3020000);   // angle code 3000200
    EXPECT_EQ(m.w[dimension::kReference2], 3010000);  // angle code 3000100
    // The entities are in their points' chains.
    const std::vector<int> second = yv::chainWords(p + 2);
    for (int w : {l + 1, kCurveWordBase + curve, kSymbolWordBase + s + 1, kCircleWordBase + circle,
                  kPlaneWordBase + plane, kDimensionWordBase + d + 1})
      EXPECT_NE(std::find(second.begin(), second.end(), w), second.end()) << w;
  }
}

// The merge reads a packed chain through the same reader, after taking
// its settings over.
TEST_F(OldChains, TheMergeOfAPackedChainAddsItsEntities) {
  buildDrawing();
  const int points = Drawing_Counts.highest(kPointClass),
            dimensions = Drawing_Counts.highest(kDimensionClass);
  writeEntry(path("D.DTA"), "OLD", packedChain(420));
  position("OLD");
  int mode = yv::merge::kQuiet, flag = 0, skip = 0, penMap = 0, keep = 0;
  double sx = 1, sy = 1, sz = 1, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
  Merge_Drawing_File(mode, flag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, skip, penMap, keep);
  Close_Store(-1);
  ASSERT_NE(flag, yv::merge::kFailed);
  EXPECT_EQ(factor, 1.0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), points + 4);
  EXPECT_EQ(Drawing_Counts.highest(kDimensionClass), dimensions + 2);
  Load_Dimension(dimensions + 2);
  EXPECT_EQ(Current.dimension.rec.w[dimension::kSecondPoint], dimension::kPointCodeLimit + 5);
}

// A packed chain cut short anywhere in its settings, points or chains, or
// followed by garbage, is refused with the drawing as it was.
TEST_F(OldChains, ACutOrGarbledPackedChainIsRefused) {
  const std::vector<int> whole = packedChain(420);
  buildDrawing();
  const Snapshot before = snapshot();
  // Settings, origin, points, the curve's chain, the plane's chain.
  constexpr std::size_t kPoints = 40 + 60 + 4 + 1, kCurve = kPoints + 12 + 2;
  constexpr std::size_t curveChain = kCurve + 2 + 1;  // after its first chain word
  constexpr std::size_t kPlane = curveChain + 2 + 17 + 13 + 7;
  constexpr std::size_t planeChain = kPlane + 4 + 1;
  for (std::size_t cut :
       {std::size_t{20}, std::size_t{102}, std::size_t{110}, curveChain, planeChain}) {
    SCOPED_TRACE(cut);
    ASSERT_LT(cut, whole.size());
    writeEntry(path("D.DTA"), "CUT",
               std::vector<int>(whole.begin(), whole.begin() + static_cast<long>(cut)));
    EXPECT_EQ(readFull("CUT"), 1);
    EXPECT_EQ(snapshot(), before);
  }
  // Garbage after the line: small numbers, halves of them, ends and words
  // of any value, so that sections end and begin at random.
  std::mt19937 random(421);
  std::uniform_int_distribution<int> kind(0, 4), small(-40, 40);
  for (int run = 0; run < 40; ++run) {
    std::vector<int> garbled(whole.begin(), whole.begin() + static_cast<long>(kCurve));
    for (int i = 0; i < 600; ++i) {
      const int k = kind(random);
      garbled.push_back(k == 0   ? small(random)
                        : k == 1 ? joined(small(random), small(random))
                        : k == 2 ? -999
                        : k == 3 ? 0
                                 : static_cast<int>(random()));
    }
    writeEntry(path("D.DTA"), "BAD", garbled);
    const int status = readFull("BAD");
    EXPECT_TRUE(status == 0 || status == 1) << status;
    if (status == 1) { EXPECT_EQ(snapshot(), before) << run; }
    freshDrawing();
    buildDrawing();
  }
}

}  // namespace
