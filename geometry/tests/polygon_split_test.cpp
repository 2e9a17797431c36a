/*
 * Tests cutting a polygon by a line at two levels. The geometric splitter takes a list of points
 * and returns the pieces together with the chords along which it was cut; the entity layer does
 * the same to a stored plane, replacing it with new plane and line records that can be undone.
 * Most geometric cases check that the areas add up or that counts match, while the entity case
 * follows one plane through storing, splitting, undo and a line that misses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/entities.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "geometry/polygon_split.h"
#include "solids/plane_polygons.h"

namespace {

Split_Polygon flat(const std::vector<std::pair<double, double>>& xy) {
  Split_Polygon p;
  for (auto [x, y] : xy) p.push_back({x, y, 0.0});
  return p;
}

// Sums the cross products of successive corners, with the modulo closing the outline. The square
// below gives (100 + 100) / 2 = 100. The sign is positive for counter-clockwise outlines, so
// callers take the absolute value and do not depend on which way a piece runs. Only x and y are
// used.
double area(const Split_Polygon& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

const Split_Polygon kSquare = flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

// The tests pass the same two lists to several cuts in a row, which works because the splitter
// replaces the earlier contents and does not append to them.
void cut(const Split_Polygon& polygon, double ax, double ay, double bx, double by,
         std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords) {
  Split_Polygon_By_Line(polygon, {ax, ay, 0}, {bx, by, 0}, pieces, chords, 1, 1e-4);
}

TEST(PolygonSplit, SquareThroughTheMiddle) {
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  // The line ends outside the square on both sides, so it crosses the bottom and the top.
  cut(kSquare, 5, -5, 5, 15, pieces, chords);
  ASSERT_EQ(pieces.size(), 2u);
  ASSERT_EQ(chords.size(), 1u);
  EXPECT_NEAR(std::fabs(area(pieces[0])), 50.0, 1e-9);
  EXPECT_NEAR(std::fabs(area(pieces[1])), 50.0, 1e-9);
  // The right-hand piece starts at the crossing on the bottom side (edge 0-1).
  EXPECT_DOUBLE_EQ(pieces[1][0].x, 5.0);
  EXPECT_DOUBLE_EQ(pieces[1][0].y, 0.0);
  // The first piece keeps the polygon's own first corner.
  EXPECT_EQ(pieces[0][0].x, 0.0);
  EXPECT_DOUBLE_EQ(chords[0].start.y, 0.0);
  EXPECT_DOUBLE_EQ(chords[0].end.y, 10.0);
}

TEST(PolygonSplit, MissAndAlongASideLeaveOnePiece) {
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  cut(kSquare, 20, -5, 20, 15, pieces, chords);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].size(), 4u);
  EXPECT_TRUE(chords.empty());
  // The line runs along the bottom side without entering the square, so the polygon comes back
  // with its corners in their old order and no chord.
  cut(kSquare, -5, 0, 15, 0, pieces, chords);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0].size(), 4u);
  EXPECT_EQ(pieces[0][1].x, 10.0);
  EXPECT_EQ(pieces[0][1].y, 0.0);
  EXPECT_TRUE(chords.empty());
}

TEST(PolygonSplit, ThroughAVertexOfAConvexPolygon) {
  // A pentagon cut from vertex 0 across the opposite side.
  const Split_Polygon pentagon = flat({{0, 0}, {10, 2}, {12, 10}, {5, 14}, {-2, 10}});
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  // The end at 8.5, 12 is the middle of the side from 12, 10 to 5, 14, so this side gets a new
  // corner while the start uses an existing one.
  cut(pentagon, 0, 0, 8.5, 12, pieces, chords);
  ASSERT_EQ(pieces.size(), 2u);
  ASSERT_EQ(chords.size(), 1u);
  // The crossing near the vertex snaps back onto it.
  EXPECT_EQ(chords[0].start.x, 0.0);
  EXPECT_EQ(chords[0].start.y, 0.0);
  // Snapping must not gain or lose area, so the two pieces together still match the pentagon.
  EXPECT_NEAR(std::fabs(area(pieces[0])) + std::fabs(area(pieces[1])), std::fabs(area(pentagon)),
              1e-9);
}

TEST(PolygonSplit, LShapeAcrossBothLegsGivesThreePieces) {
  const Split_Polygon l = flat({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  cut(l, 25, 0, 0, 25, pieces, chords);  // x + y = 25
  // The line enters and leaves twice, from 20, 5 to 15, 10 and from 10, 15 to 5, 20. That cuts off
  // two corner triangles of 12.5 each and leaves 275 of the total 300.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(chords.size(), 2u);
  double total = 0;
  for (const auto& p : pieces) total += std::fabs(area(p));
  EXPECT_NEAR(total, 300.0, 1e-9);
}

TEST(PolygonSplit, ThinPolygonsAndShortLinesAreNotCut) {
  // The sliver is long but only 0.1 high, and it stays whole although the line crosses it
  // completely.
  const Split_Polygon sliver = flat({{0, 0}, {100, 0}, {100, 0.1}, {0, 0.1}});
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  cut(sliver, 50, -5, 50, 5, pieces, chords);
  EXPECT_EQ(pieces.size(), 1u);
  // The two points are only 0.00001 apart, too close to give a line to cut by, even in the middle
  // of the square.
  cut(kSquare, 5, 5, 5, 5.00001, pieces, chords);
  EXPECT_EQ(pieces.size(), 1u);
}

TEST(PolygonSplit, PolygonInTheYZPlaneGetsXBack) {
  // x = 3 - 0.1 z: stands most nearly in the YZ plane.
  Split_Polygon wall;
  for (auto [y, z] : std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
    wall.push_back({3 - 0.1 * z, y, z});
  }
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  // Both ends lie on the tilted plane: x is 3 at z = 0 and 3 - 1 = 2 at z = 10. The line runs at
  // constant y = 5 and halves the wall.
  Split_Polygon_By_Line(wall, {3, 5, 0}, {2, 5, 10}, pieces, chords, 1, 1e-4);
  ASSERT_EQ(pieces.size(), 2u);
  for (const auto& piece : pieces) {
    // The new corners must satisfy the plane equation as well as the original ones.
    for (const auto& p : piece) EXPECT_NEAR(p.x, 3 - 0.1 * p.z, 1e-9);
  }
  ASSERT_EQ(chords.size(), 1u);
  EXPECT_NEAR(chords[0].end.x, 2.0, 1e-9);
}

TEST(PolygonSplit, LargePolygonsAndManyPiecesGrowTheTables) {
  // A comb of 60 teeth (242 vertices) cut across all teeth: 60 pieces.
  Split_Polygon comb = flat({{0, 0}});
  // Each tooth hangs from y = 0 to y = -10 and is one unit wide, with a gap of one unit before the
  // next, so the line at y = -5 crosses each of them separately.
  for (int k = 0; k < 60; ++k) {
    const double x = 2.0 * k;
    comb.push_back({x + 1.0, 0, 0});
    comb.push_back({x + 1.0, -10, 0});
    comb.push_back({x + 2.0, -10, 0});
    comb.push_back({x + 2.0, 0, 0});
  }
  comb.push_back({121, 0, 0});
  comb.push_back({121, 5, 0});
  comb.push_back({0, 5, 0});
  std::vector<Split_Polygon> pieces;
  std::vector<Split_Chord> chords;
  cut(comb, -10, -5, 200, -5, pieces, chords);
  // The 60 cut-off tooth ends and the back that still joins the stumps make 61 pieces, with one
  // chord for each tooth.
  EXPECT_EQ(pieces.size(), 61u);
  EXPECT_EQ(chords.size(), 60u);
}

// The entity layer on a drawing plane: the pieces are the drawing's next
// planes, the plane itself is deleted, and undo gives it back.
class PolygonSplitDrawing : public yv::test::FreshJournal {};

TEST_F(PolygonSplitDrawing, EntityLayerReplacesThePlane) {
  const std::vector<double> square = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
  int plane = 0;
  Journal_Step(0);
  Store_Polygon_As_Plane(square, 4, plane);
  ASSERT_GT(plane, 0);
  // A step is closed after storing the plane, so that the undo below takes back the split and
  // leaves the stored plane in place.
  Journal_Step(0);
  // Starting from -1 shows that the unused results are really set to 0.
  int p1 = -1, p2 = -1, p3 = -1, l1 = -1, l2 = -1, chords = -1, pieces = -1, spare = -1;
  Split_Plane_By_Line(plane, 5, -5, 0, 5, 15, 0, 0, 1, p1, p2, p3, l1, l2, 0, 0, chords, pieces,
                      spare);
  EXPECT_EQ(pieces, 2);
  EXPECT_GT(p1, plane);
  EXPECT_EQ(p2, p1 + 1);
  EXPECT_EQ(p3, 0);
  EXPECT_EQ(chords, 1);
  EXPECT_GT(l1, 0);
  EXPECT_EQ(l2, 0);
  EXPECT_EQ(spare, 0);
  std::vector<double> loaded;
  int count = 0;
  // Half of the square is a 5 by 10 rectangle, so the stored piece has four corners again.
  Load_Plane_Polygon(p2, loaded, count);
  EXPECT_EQ(count, 4);
  // Loading fills the shared Current record, so each style check has to follow its own load. A
  // deleted plane keeps its number and is marked free.
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
  Undo_Steps(1);
  Load_Plane_Polygon(plane, loaded, count);
  EXPECT_EQ(count, 4);
  // Undo removes the new planes as well as restoring the old one.
  Load_Plane(p1);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
  // A missing line creates nothing.
  Split_Plane_By_Line(plane, 50, -5, 0, 50, 15, 0, 0, 1, p1, p2, p3, l1, l2, 0, 0, chords, pieces,
                      spare);
  Load_Plane_Polygon(plane, loaded, count);
  EXPECT_EQ(count, 4);
  // Here a miss counts as 0 pieces, whereas the geometric splitter hands back the uncut polygon as
  // one. The numbers left from the first split are cleared too.
  EXPECT_EQ(pieces, 0);
  EXPECT_EQ(p1, 0);
  EXPECT_EQ(chords, 0);
}

}  // namespace
