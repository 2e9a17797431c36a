// Plane outlines read into the shared plane point list: closing, repeated
// points, holes and hidden sections, the kind of a plane from its code word,
// and the crossing test of a point against an outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"

namespace {

using namespace yv;
using namespace yv::test;
using yv::plane_outline::kHiddenLoopBreak;
using yv::plane_outline::kLoopBreak;

class PlaneOutline : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    // Points 1 .. 6 at (10 k, k, 0).
    for (int k = 1; k <= 6; ++k) makePoint(10.0 * k, k);
  }
  // A plane of the code word whose chain holds the words.
  static int plane(const std::vector<int>& words, int code = 0) {
    return yv::test::makePlaneWithChain(code, words, [](Plane_Record&) {});
  }
  // The rows read, each as the number of the point at its place (0 a
  // separator row).
  static std::vector<int> read(int n, int mode) {
    int count = 0, status = -1;
    Read_Plane_Points(n, mode, count, 2.8, status);
    EXPECT_EQ(status, 0);
    std::vector<int> rows;
    for (int r = 1; r <= count; ++r) {
      const double x = Plane_Points_Common.xyz[3 * r];
      rows.push_back(x < -1e18 ? 0 : static_cast<int>(x / 10.0 + 0.5));
    }
    return rows;
  }
};

TEST(PlaneKind, FromTheCodeWord) {
  const struct {
    int code, kind;
  } cases[] = {{-999, 1},   {0, 1},     {-799, 1},  {65536, 1},
               {-850, -50}, {-971, 71}, {-964, 64}, {-800, -100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Plane_Kind_Of_Code(c.code), c.kind);
  }
}

TEST_F(PlaneOutline, PlaneKindReadsTheStoredCode) {
  EXPECT_EQ(Plane_Kind(plane({1, 2, 3}, -971)), 71);
  EXPECT_EQ(Plane_Kind(plane({1, 2, 3}, plane::kPlain)), 1);
}

struct ReadCase {
  const char* name;
  std::vector<int> chain;
  int mode;
  int code;
  std::vector<int> rows;
};

class PlaneOutlineReads : public PlaneOutline, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PlaneOutlineReads, RowsAsTheOutlineRuns) {
  EXPECT_EQ(read(plane(GetParam().chain, GetParam().code), GetParam().mode), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaneOutlineReads,
    ::testing::Values(
        ReadCase{"ClosedAlready", {1, 2, 3, 1}, -888, 0, {1, 2, 3, 1}},
        ReadCase{"ClosedByTheReader", {1, 2, 3}, -888, 0, {1, 2, 3, 1}},
        ReadCase{"ARepeatedPointIsDropped", {1, 2, 2, 3}, -888, 0, {1, 2, 3, 1}},
        ReadCase{"AMissingPointIsPassedBy", {1, 2, 40, 3}, -888, 0, {1, 2, 3, 1}},
        ReadCase{"ACompoundIsClosedEvenWhenClosed", {1, 2, 3, 1}, -888, -971, {1, 2, 3, 1, 1}},
        ReadCase{"AHoleFollowsItsOutline",
                 {1, 2, 3, 1, -4, kLoopBreak, 5, 6, 4},
                 -888,
                 0,
                 {1, 2, 3, 1, 4, 5, 6, 4, 1}},
        // The last loop closes on itself: no edge back to the first loop.
        ReadCase{"AHoleKeepsItsSeparatorForMeasuring",
                 {1, 2, 3, 1, -4, kLoopBreak, 5, 6, 4},
                 -777,
                 0,
                 {1, 2, 3, 1, 0, 4, 5, 6, 4}},
        ReadCase{"AnOpenHoleIsClosedOnItselfForMeasuring",
                 {1, 2, 3, 1, -4, kLoopBreak, 5, 6},
                 -777,
                 0,
                 {1, 2, 3, 1, 0, 4, 5, 6, 4}},
        ReadCase{"AHiddenSectionIsLeftOutOfMeasuring",
                 {1, 2, 3, -4, kHiddenLoopBreak, 5, 6},
                 -777,
                 0,
                 {1, 2, 3, 1}},
        ReadCase{"AnyOtherModeReadsTheWholeOutline", {1, 2, 3}, 5, 0, {1, 2, 3, 1}},
        ReadCase{"TwoHeaderWordsPassedOver", {6, 6, 1, 2, 3}, -876, 0, {1, 2, 3, 1}},
        // A curved piece the generator gives no points for runs straight.
        ReadCase{"ACurvedPieceRunsToItsEnd", {1, 2, -3, 7, 1}, -888, 0, {1, 2, 3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneOutline, ReadingWidensTheStoredExtents) {
  const int n = plane({1, 2, 3});
  int count = 0, status = 0;
  Read_Plane_Points(n, -888, count, 2.8, status);
  Load_Plane(n);
  const Extents_Block b = Current.plane.rec.extents(plane::kExtents);
  EXPECT_EQ(b.v[0], 30.0);
  EXPECT_EQ(b.v[1], 10.0);
  EXPECT_EQ(b.v[2], 3.0);
  EXPECT_EQ(b.v[3], 1.0);
}

TEST_F(PlaneOutline, ALoopingChainEndsTheRead) {
  const int n = plane({1, 2, 3});
  // The last node leads back to the first: the chain never ends.
  const int head = n + Chains.planeOffset;
  int word = 0, next = 0, node = head;
  for (int i = 0; i < 2; ++i) {
    Get_Chain_Node(node, word, next);
    node = next;
  }
  Get_Chain_Node(node, word, next);
  Put_Chain_Node(node, word, head);
  int count = 0, status = 0;
  Read_Plane_Points(n, -888, count, 2.8, status);
  EXPECT_GT(count, 0);
}

TEST_F(PlaneOutline, AnOverflowingOutlineStopsWithStatusOne) {
  // Points alternate, so none is a repeat of the one before.
  std::vector<int> chain;
  for (int i = 0; i < plane_points::kRows; ++i) chain.push_back(1 + i % 2);
  int count = 0, status = 0;
  Read_Plane_Points(plane(chain), -888, count, 2.8, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(count, plane_points::kWarnAt + 1);
}

TEST_F(PlaneOutline, SeparatorRowsAreDroppedAndTheListClosedUp) {
  auto& xyz = Plane_Points_Common.xyz;
  const double xs[] = {1, -1e19, 2, -1e19, -1e19, 3};
  for (int r = 1; r <= 6; ++r) xyz[3 * r] = xs[r - 1];
  int count = 6;
  Drop_Separator_Rows(0, count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(xyz[3], 1);
  EXPECT_EQ(xyz[6], 2);
  EXPECT_EQ(xyz[9], 3);
}

// Rows 1 .. n of the shared list from (x, y) pairs.
int outlineOf(const std::vector<std::pair<double, double>>& points) {
  int r = 0;
  for (const auto& p : points) {
    ++r;
    Plane_Points_Common.xyz[3 * r] = p.first;
    Plane_Points_Common.xyz[3 * r + 1] = p.second;
    Plane_Points_Common.xyz[3 * r + 2] = 0.0;
  }
  return r;
}

TEST(PointInPlaneOutline, CountsTheEdgesARayCrosses) {
  // A diamond whose left and right corners lie on y = 5, and a notch whose
  // top vertex the ray y = 2 touches.
  const int diamond = 0, notched = 1;
  const std::vector<std::pair<double, double>> outlines[] = {
      {{0, 5}, {5, 10}, {10, 5}, {5, 0}, {0, 5}},
      {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 2}, {4, 4}, {0, 4}, {0, 0}},
  };
  const struct {
    const char* what;
    int outline;
    double x, y;
    int inside, crossings;
  } cases[] = {
      {"inside", diamond, 5, 5, 1, 1},
      {"through both side corners from the left", diamond, -2, 5, 0, 2},
      {"outside at the top", diamond, 5, 11, 0, 0},
      {"a bottom corner counts twice", diamond, -2, 0, 0, 2},
      {"a top corner counts not at all", diamond, -2, 10, 0, 0},
      {"the notch's lower vertex: its two edges span it once each", notched, 1, 2, 1, 3},
      {"in the notch, above the vertex", notched, 5, 3, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int count = outlineOf(outlines[c.outline]);
    int crossings = -1;
    EXPECT_EQ(Point_In_Plane_Outline(count, c.x, c.y, crossings), c.inside);
    EXPECT_EQ(crossings, c.crossings);
  }
}

}  // namespace
