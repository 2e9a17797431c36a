// Hidden-line removal on facets stored directly: faces hidden whole or
// not, a line edge split where it passes behind a face, two faces that
// cross each other, one facet alone.
#include <gtest/gtest.h>

#include "solids/tests/hidden_line_fixture.h"

namespace {
using yv::test::addFacet;
using yv::test::addSquare;
using yv::test::facetHidden;
using yv::test::piecesOf;

class HiddenLineRemoval : public ::testing::Test {
 protected:
  void SetUp() override { yv::test::startFacetStores(); }
  void TearDown() override {
    Free_Hidden_Line_Blocks();
    Free_Facet_Stores();
  }
};

TEST_F(HiddenLineRemoval, FacesInsideALargerFaceAreHiddenOnlyBehindIt) {
  // The small face comes first in x (equal x min) and lies inside the
  // large face's box: behind it, it is hidden whole; in front of it, it
  // stays and the large face is not hidden by it either.
  struct Case {
    double smallDepth;
    bool smallHidden;
  } cases[] = {{-30, true}, {-10, false}};
  for (const Case& c : cases) {
    yv::test::startFacetStores();
    const int small = addFacet({{0, 2, c.smallDepth}, {4, 2, c.smallDepth}, {4, 6, c.smallDepth}});
    const int large = addSquare(0, 0, 10, -20);
    yv::test::processFacets();
    EXPECT_EQ(facetHidden(small), c.smallHidden) << c.smallDepth;
    EXPECT_FALSE(facetHidden(large));
    for (const auto& p : piecesOf(large)) EXPECT_TRUE(p.visible);
    if (!c.smallHidden) {
      for (const auto& p : piecesOf(small)) EXPECT_TRUE(p.visible) << p.x << " " << p.y;
    }
    Free_Hidden_Line_Blocks();
    Free_Facet_Stores();
  }
}

TEST_F(HiddenLineRemoval, AFaceBehindALargerFaceIsHiddenWithoutSplitting) {
  addSquare(0, 0, 10, -20);
  const int small = addSquare(3, 3, 2, -40);
  yv::test::processFacets();
  EXPECT_TRUE(facetHidden(small));
  EXPECT_EQ(piecesOf(small).size(), 4u);  // its points as they were
}

TEST_F(HiddenLineRemoval, ALineEdgeBehindAFaceIsSplitWhereItEntersAndLeaves) {
  const int edge = addFacet({{-5, 5, -30}, {15, 5, -30}});
  addSquare(0, 0, 10, -20);
  yv::test::processFacets();
  const auto pieces = piecesOf(edge);
  ASSERT_EQ(pieces.size(), 4u);
  const struct {
    bool visible;
    double x;
  } expected[] = {{true, -5}, {false, 0}, {true, 10}, {true, 15}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pieces[i].visible, expected[i].visible) << i;
    EXPECT_NEAR(pieces[i].x, expected[i].x, 1e-9) << i;
  }
}

TEST_F(HiddenLineRemoval, ALineEdgeInFrontOfAFaceStaysWhole) {
  const int edge = addFacet({{-5, 5, -10}, {15, 5, -10}});
  addSquare(0, 0, 10, -20);
  yv::test::processFacets();
  const auto pieces = piecesOf(edge);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0].visible);
}

TEST_F(HiddenLineRemoval, TwoCrossingFacesClipEachOtherAlongTheirIntersection) {
  // A lies at depth -20; B is tilted and passes through A's plane at x = 5:
  // B's part left of x = 5 lies behind A.
  const int a = addSquare(0, 0, 10, -20);
  const int b = addFacet({{2, 2, -30}, {8, 2, -10}, {8, 8, -10}, {2, 8, -30}});
  yv::test::processFacets();
  EXPECT_FALSE(facetHidden(a));
  EXPECT_FALSE(facetHidden(b));
  // B's bottom and top edges: hidden up to x = 5, visible after; the
  // piercing points carry A as their piece number.
  Facet_Points fb;
  Load_Facet_Points(b, false, false, fb);
  int pierced = 0;
  for (const Hidden_Point& p : fb.p)
    if (Piece_Number(p.code) == a) {
      ++pierced;
      EXPECT_NEAR(p.x, 5.0, 1e-9);
    }
  EXPECT_EQ(pierced, 2);
  for (const Hidden_Point& p : fb.p) {
    if (p.x < 4.99 && std::abs(Rounded_Code(p.code)) == 2 && p.y < 2.5) {  // (2, 2): behind A
      EXPECT_LT(Rounded_Code(p.code), 1);
    }
  }
  // A's edges lie outside B's outline: all visible.
  for (const auto& p : piecesOf(a)) EXPECT_TRUE(p.visible);
}

TEST_F(HiddenLineRemoval, OneFacetIsDrawnWithoutPairTests) {
  const int k = addSquare(0, 0, 10, -20);
  yv::test::processFacets();
  EXPECT_EQ(Hidden_Line_Run.pairTests, 0);
  EXPECT_EQ(piecesOf(k).size(), 4u);
}

TEST_F(HiddenLineRemoval, StoredPointsGoInPlaceOrAtTheEnd) {
  const int k = addSquare(0, 0, 10, -20);
  const int other = addSquare(20, 0, 10, -20);
  Build_Hidden_Line_Blocks(2);
  Facet_Points f;
  Load_Facet_Points(k, false, true, f);
  f.p.pop_back();
  f.p.pop_back();  // three points (and the closing one) fit the old range of four
  f.p.push_back(f.p.front());
  Store_Facet_Points(k, f);
  EXPECT_EQ(Hidden_Line_Blocks.heads[1].first, 1);
  EXPECT_EQ(Hidden_Line_Blocks.heads[1].last, 3);
  EXPECT_EQ(Hidden_Line_Blocks.heads[1].count, 3);
  Load_Facet_Points(other, false, false, f);
  f.p.push_back({25, 12, -20, 1.0});  // five points: moved to the end
  Store_Facet_Points(other, f);
  EXPECT_EQ(Hidden_Line_Blocks.heads[2].first, 9);
  EXPECT_EQ(Hidden_Line_Blocks.heads[2].last, 13);
  Load_Facet_Points(other, true, false, f);
  EXPECT_TRUE(f.dropped);
  EXPECT_EQ(f.count, 4);
}

}  // namespace

namespace {
TEST_F(HiddenLineRemoval, AFaceBehindWhoseSideRunsAlongADiagonalIsHidden) {
  // The outlines meet only at vertices and along sides, yet B lies over
  // half of A's square, behind it.
  addSquare(0, 0, 10, -20);
  const int b = addFacet({{0, 0, -30}, {10, 10, -30}, {0, 10, -30}});
  yv::test::processFacets();
  for (const auto& p : piecesOf(b)) {
    const bool onOutline = p.x == 0.0 || p.y == 10.0;
    if (!onOutline) { EXPECT_FALSE(p.visible) << p.x << " " << p.y; }
  }
  Facet_Points fb;
  Load_Facet_Points(b, false, false, fb);
  EXPECT_LT(Rounded_Code(fb.p[0].code), 1) << "the diagonal from (0, 0) is hidden";
}
}  // namespace
