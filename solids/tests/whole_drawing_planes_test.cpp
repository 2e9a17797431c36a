// The whole-drawing plane operations: the planes each one visits, cutting
// along intersection lines with its limits, and the removal of planes with
// free edges, duplicates, downward-facing and covered planes, each taken
// back by one undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "database/entity_operations.h"
#include "display/plane_measurement.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "geometry/drawing_scale.h"
#include "solids/plane_cut_table.h"
#include "solids/tests/plane_cleaning_fixture.h"
#include "solids/whole_drawing_planes.h"

namespace {

using yv::test::clearDrawingState;
using yv::test::makePlane;
using yv::test::makePoint;

// Each test draws squares, walls or free outlines through the fixture's helpers, runs one
// operation over the whole drawing and then asks which plane numbers are still live. Where a
// removal must be reversible, one Undo_Steps call follows and the planes or their point chains are
// compared again. The cutting tests also go one level down: collectPlanes fills a Cut_Table,
// findCutLines adds the cuts, and the test counts them per plane without cutting anything. Tests
// that loop over cases and draw in each pass call clearDrawingState first, because planes of the
// pass before would otherwise take part.
class WholeDrawing : public planetest::PlaneDrawing {
 protected:
  // A square at each of the places, one after another.
  static std::vector<int> squares(int count, double side) {
    std::vector<int> planes;
    // The planes share these four points, so they are exact duplicates lying on one another; the
    // chain names a twice to close the outline.
    const int a = makePoint(0, 0), b = makePoint(side, 0), c = makePoint(side, side),
              d = makePoint(0, side);
    for (int i = 0; i < count; ++i) planes.push_back(makePlane({a, b, c, d, a}));
    return planes;
  }
};

TEST_F(WholeDrawing, AnEmptyDrawingIsLeftAsItIs) {
  // Starting from -1 shows that the call itself wrote the 0; the value is set back before the
  // second call for the same reason.
  int status = -1;
  Cut_Planes_By_Intersections(1, status);
  EXPECT_EQ(status, 0);
  Remove_Planes_With_Free_Edges();
  Remove_Duplicate_Planes();
  Remove_Planes_By_Normal_Z(0.0);
  status = -1;
  Remove_Covered_Planes(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(livePlanes(), 0);
}

TEST_F(WholeDrawing, HiddenDeletedAndCompoundPlanesAreNotVisited) {
  const int plain = square(0, 0, 10);
  const int deleted = square(20, 0, 10);
  Plane_Operation(deleted, yv::entity_mode::kDeleteJournalled);
  const int compound =
      yv::test::makePlaneWithChain(yv::plane::kGeneratedBase - 71, {}, [](auto&) {});
  std::string name = "HIDDEN";
  // The layer name is filled with blanks to 32 characters before the lookup.
  name.resize(32, ' ');
  Find_Or_Add_Layer(name, 1);
  // Read directly after the lookup, while the current layer is still the one just found or added.
  const int hiddenLayer = Layer_Table.current;
  const int onHiddenLayer = square(40, 0, 10);
  // The record is loaded, one word is changed and the whole is put back; without the load, the
  // other words would come from whatever plane was current.
  Load_Plane(onHiddenLayer);
  Current.plane.rec.w[yv::plane::kLayer] = hiddenLayer;
  Put_Plane(onHiddenLayer);
  Set_Layer_State(hiddenLayer, 0);
  // The limit of 1e9 is far above both side and area of the 10 by 10 squares, so size spares none
  // of them: a plane that stays was passed over for another reason.
  Remove_Small_Planes(1e9);
  EXPECT_FALSE(live(plain));
  EXPECT_TRUE(live(compound));
  EXPECT_TRUE(live(onHiddenLayer));
}

TEST_F(WholeDrawing, EveryDeletionComesBackWithOneUndo) {
  const std::vector<int> planes = {square(0, 0, 2), square(10, 0, 2), square(20, 0, 2)};
  const int big = square(50, 0, 100);
  // Taken after the drawing is set up, so that only records added by the removal are compared
  // below.
  const std::size_t journalled = codes().size();
  Remove_Small_Planes(10.0);
  for (int n : planes) EXPECT_FALSE(live(n));
  EXPECT_TRUE(live(big));
  const std::vector<int> all = codes();
  // One record per deleted plane, three in all, yet the single undo step below takes back all
  // three together.
  EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(journalled), all.end()),
            (std::vector<int>{602, 602, 602}));
  Undo_Steps(1);
  for (int n : planes) {
    EXPECT_TRUE(live(n));
    // Four corners and the first one again give a chain of 5.
    EXPECT_EQ(chain(n).size(), 5u);
  }
}

TEST_F(WholeDrawing, OfThreeIdenticalPlanesTheHighestNumberedStays) {
  const std::vector<int> planes = squares(3, 100);
  const int other = square(500, 0, 100);
  Plane_Pass_C();
  EXPECT_FALSE(live(planes[0]));
  EXPECT_FALSE(live(planes[1]));
  EXPECT_TRUE(live(planes[2]));
  EXPECT_TRUE(live(other));
  Undo_Steps(1);
  // Three identical planes and the separate one make 4, so both deletions came back.
  EXPECT_EQ(livePlanes(), 4);
}

TEST_F(WholeDrawing, DuplicatesPastThe3000thPlaneAreNotExamined) {
  // This draws 3002 identical planes. Of the first 3000, 2999 go and the 3000th stays, which with
  // the 3001st and 3002nd makes the 3 expected below.
  squares(yv::whole_drawing::kCompareLimit + 2, 100);
  Remove_Duplicate_Planes();
  // Of the 3000 compared all but the last go; the two after them stay.
  EXPECT_EQ(livePlanes(), 3);
}

TEST_F(WholeDrawing, DownwardFacingAndDegeneratePlanesGoByTheirNormal) {
  const int up = square(0, 0, 10);
  const int down = square(20, 0, 10, 0.0, true);
  // Three points on one line span no area, so this outline has no normal to compare.
  const int flat = plane({{0, 50, 0}, {10, 50, 0}, {20, 50, 0}});
  const int wall = upright(100, 0, 10, 0, 10);
  // The limit lies between the downward square's normal z of -1 and the wall's 0, so the wall
  // stays although it does not face up.
  Delete_Planes_By_Normal_Z(-0.5);
  EXPECT_TRUE(live(up));
  EXPECT_FALSE(live(down));
  EXPECT_FALSE(live(flat)) << "an outline that fails goes";
  EXPECT_TRUE(live(wall));
}

TEST_F(WholeDrawing, ALoneUprightTriangleGoesAndAFloorSquareStays) {
  // The floor shares no edge with another plane either, and still stays: unshared edges alone do
  // not remove a level plane.
  const int floor = square(0, 0, 100);
  const int triangle = plane({{200, 0, 0}, {300, 0, 0}, {250, 0, 80}});
  Plane_Pass_E();
  EXPECT_TRUE(live(floor));
  EXPECT_FALSE(live(triangle));
}

// Neighbouring walls share their upright edges, for example the one at x 100, y 0. The bottom
// edges at z 0 are shared by no plane, yet are not counted as free. That leaves one free edge for
// a box wall, and the top and two sides for the lone wall.
TEST_F(WholeDrawing, WallsOfABoxKeepEachOtherAndALoneWallGoes) {
  // Each wall of the box has one free edge, its top; the lone wall three.
  const std::vector<int> box = {
      plane({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}),
      plane({{100, 0, 0}, {100, 100, 0}, {100, 100, 100}, {100, 0, 100}}),
      plane({{100, 100, 0}, {0, 100, 0}, {0, 100, 100}, {100, 100, 100}}),
      plane({{0, 100, 0}, {0, 0, 0}, {0, 0, 100}, {0, 100, 100}}),
  };
  const int lone = plane({{500, 0, 0}, {600, 0, 0}, {600, 0, 100}, {500, 0, 100}});
  Remove_Planes_With_Free_Edges();
  for (int n : box) EXPECT_TRUE(live(n)) << n;
  EXPECT_FALSE(live(lone));
  Undo_Steps(1);
  EXPECT_TRUE(live(lone));
}

TEST_F(WholeDrawing, CoveredPlanesGoByModeWhateverTheirNumbers) {
  struct Case {
    const char* what;
    int mode;
    bool upperFirst;
    bool upperStays;
  };
  const Case cases[] = {
      {"mode 1, lower first: the upper goes", 1, false, false},
      {"mode 1, upper first: the upper goes", 1, true, false},
      {"mode 0, lower first: the lower goes", 0, false, true},
      {"mode 0, upper first: the lower goes", 0, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    int upper = 0, lower = 0;
    // The order of drawing decides which square gets the lower number, so each mode is tried with
    // both numberings and must give the same result.
    if (k.upperFirst) upper = square(0, 0, 100, 10.0);
    lower = square(0, 0, 100, 0.0);
    if (!k.upperFirst) upper = square(0, 0, 100, 10.0);
    int status = -1;
    Plane_Pass_A(k.mode, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(live(upper), k.upperStays);
    EXPECT_EQ(live(lower), !k.upperStays);
  }
}

TEST_F(WholeDrawing, ATiltedRoofIsTestedInItsOwnPlane) {
  const int floor = square(0, 0, 100);
  // The roof rises from z 10 at x 0 to z 20 at x 100 over the same plan square as the floor, so it
  // stands at z 15 above the floor's centre.
  const int roof = plane({{0, 0, 10}, {100, 0, 20}, {100, 100, 20}, {0, 100, 10}});
  int status = 0;
  Remove_Covered_Planes(0, status);
  EXPECT_FALSE(live(floor)) << "the floor's centre lies under the roof";
  EXPECT_TRUE(live(roof));
  // Brings the floor back, so that mode 1 starts from the same two planes as mode 0 did.
  Undo_Steps(1);
  Remove_Covered_Planes(1, status);
  EXPECT_TRUE(live(floor));
  EXPECT_FALSE(live(roof));
}

TEST_F(WholeDrawing, OutlinesCrossingInPlanAreFound) {
  const int a = square(0, 0, 100);
  // The outlines cross at (100, 50) and (50, 100), while the next square lies wholly within the
  // first and the last one far outside it.
  const int crossing = square(50, 50, 100);
  const int inside = square(20, 20, 10);
  const int apart = square(500, 0, 100);
  std::vector<int> words;
  int count = 0;
  // The first call passes 0 and leaves 5 in count, the length of a square's closed chain. The
  // later calls pass 1 with the same first plane, words and count, so the order of the calls
  // matters.
  EXPECT_EQ(Outlines_Cross_2D(a, crossing, 0, words, count), 1);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(Outlines_Cross_2D(a, inside, 1, words, count), 0) << "inside, no edge crosses";
  EXPECT_EQ(Outlines_Cross_2D(a, apart, 1, words, count), 0);
}

TEST_F(WholeDrawing, PointsOnOneSideOfALine) {
  const int a = square(0, 0, 100);
  const std::vector<int> words = chain(a);
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    int flag;
  };
  // Flag 1 means that the points that count lie on one side. At x 99.5 the corners at x 100 are
  // only 0.5 beyond the line and drop out, which leaves those at x 0.
  const Case cases[] = {
      {"through the middle", 50, -100, 50, 200, 0},
      {"beside it", 200, -100, 200, 200, 1},
      {"along an edge (points on it do not count)", 0, -100, 0, 200, 1},
      {"within 1.0 of the far corners", 99.5, -100, 99.5, 200, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int flag = -1;
    Points_One_Side_Of_Line(k.x1, k.y1, k.x2, k.y2, words, static_cast<int>(words.size()), flag);
    EXPECT_EQ(flag, k.flag);
  }
}

TEST_F(WholeDrawing, MoreThan300PlanesChangeNothingAndTheTolerancesGoBack) {
  const int small = square(1000, 0, 1);
  // 301 squares besides the small one, so the drawing is over the limit of 300 even if the small
  // plane is not counted.
  squares(yv::whole_drawing::kCutPlaneLimit + 1, 100);
  const int before = livePlanes();
  const std::size_t journalled = codes().size();
  int status = 0;
  Plane_Pass_B(1, status);
  EXPECT_EQ(status, 300);
  EXPECT_EQ(livePlanes(), before);
  EXPECT_TRUE(live(small)) << "not even the small plane goes";
  EXPECT_EQ(codes().size(), journalled) << "no journal record";
  // The tolerances are shared by the whole program, so they must hold their usual values after the
  // early exit as well, or later operations would work with changed ones.
  EXPECT_EQ(Point_Switches.mergeTolerance, 0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.tolerance3D, 0.001);
}

TEST_F(WholeDrawing, ThreeHundredPlanesAreCutAndSmallOnesGoWithUndo) {
  const int small = square(1000, 0, 1);
  // With the small plane 301 are drawn, and the status is still 0: the small plane does not count
  // towards the limit of 300.
  squares(yv::whole_drawing::kCutPlaneLimit, 100);
  int status = -1;
  Cut_Planes_By_Intersections(0, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(live(small));
  EXPECT_EQ(Point_Switches.mergeTolerance, 0);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.tolerance3D, 0.001);
  Undo_Steps(1);
  EXPECT_TRUE(live(small));
}

TEST_F(WholeDrawing, PlanesWithEqualNormalsAreNeverCutAgainstEachOther) {
  square(0, 0, 100, 0.0);
  // In plan this overlaps the first square from 30 to 100 and lies only 0.5 above it, so nearness
  // alone would make the two a candidate pair.
  square(30, 30, 100, 0.5);
  const int wall = upright(50, -50, 150, -50, 50);
  yv::plane_cuts::Cut_Table table;
  ASSERT_TRUE(yv::plane_cuts::collectPlanes(table));
  yv::plane_cuts::findCutLines(table, 0);
  ASSERT_EQ(table.planes.size(), 3u);
  EXPECT_EQ(table.planes[0].cuts.size(), 1u) << "the wall only";
  EXPECT_EQ(table.planes[1].cuts.size(), 1u);
  EXPECT_EQ(table.planes[2].n, wall);
  // A cut is entered at both planes that meet: each square holds the wall, and the wall holds both
  // squares.
  EXPECT_EQ(table.planes[2].cuts.size(), 2u);
}

TEST_F(WholeDrawing, FromMode10PlanesOfOneGroupAreNotCutAgainstEachOther) {
  struct Case {
    const char* what;
    int mode, groupA, groupWall;
    std::size_t cuts;
  };
  const Case cases[] = {
      {"mode 0 ignores the groups", 0, 4, 4, 1},
      {"mode 10, one group", 10, 4, 4, 0},
      {"mode 10, two groups", 10, 4, 5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    const int a = square(0, 0, 100);
    const int wall = upright(50, -50, 150, -50, 50);
    // The group is the number written as text in attribute 75. In mode 10 the pair 4 and 4 is
    // passed over, while 4 and 5 still gives the square its one cut.
    Put_NGA(yv::kPlaneClass, a, 75, std::to_string(k.groupA), 1);
    Put_NGA(yv::kPlaneClass, wall, 75, std::to_string(k.groupWall), 1);
    yv::plane_cuts::Cut_Table table;
    ASSERT_TRUE(yv::plane_cuts::collectPlanes(table));
    yv::plane_cuts::findCutLines(table, k.mode);
    ASSERT_EQ(table.planes.size(), 2u);
    EXPECT_EQ(table.planes[0].cuts.size(), k.cuts);
  }
}

TEST_F(WholeDrawing, ACutKeepsThePlanesAreaAndUndoGivesThePlaneBack) {
  // The square is split along the wall into pieces of the drawing (or,
  // while the polygon services keep their pieces apart, left whole): the
  // planes in its place cover its area either way.
  const int a = square(0, 0, 100);
  upright(50, -50, 150, -50, 50);
  const std::vector<int> outline = chain(a);
  int status = -1;
  Cut_Planes_By_Intersections(1, status);
  EXPECT_EQ(status, 0);
  double area = 0;
  // Read after the cutting, so that pieces with new numbers fall within the loop.
  const int highest = Drawing_Counts.highest(yv::kPlaneClass);
  for (int n = 1; n <= highest; ++n) {
    // Only planes whose first two points lie at z 0 are added up. This takes in the square or its
    // pieces and leaves out the wall, which runs from z -50 to 50.
    if (!live(n) || at(chain(n).front()).z != 0.0 || at(chain(n)[1]).z != 0.0) continue;
    double piece = 0, perimeter = 0;
    int failed = 0;
    Plane_Area(n, piece, perimeter, failed);
    area += piece;
  }
  EXPECT_NEAR(area, 10000.0, 1e-6);
  if (live(a)) return;  // left whole: the step holds nothing to undo
  Undo_Steps(1);
  EXPECT_TRUE(live(a));
  EXPECT_EQ(chain(a), outline);
  EXPECT_EQ(livePlanes(), 2) << "the pieces went again";
}

TEST_F(WholeDrawing, APlaneMetByMoreThan100PlanesKeepsTheFirst100Cuts) {
  square(0, 0, 1000, 0.0);
  // 120 parallel walls stand 8 apart from x 5 to x 957, all across the square and none meeting
  // another, so the square alone reaches the limit of 100.
  for (int i = 0; i < yv::whole_drawing::kCutLineLimit + 20; ++i)
    upright(5.0 + 8.0 * i, -10, 1010, -10, 10);
  yv::plane_cuts::Cut_Table table;
  ASSERT_TRUE(yv::plane_cuts::collectPlanes(table));
  yv::plane_cuts::findCutLines(table, 0);
  EXPECT_EQ(table.planes[0].cuts.size(),
            static_cast<std::size_t>(yv::whole_drawing::kCutLineLimit));
}

TEST_F(WholeDrawing, APlaneContainsAnotherWhenAllItsPointsLieInside) {
  const int big = square(0, 0, 100);
  const int within = square(20, 20, 10);
  const int across = square(90, 90, 20);
  EXPECT_EQ(Plane_Contains_Plane(big, within, 25, 25, 0), 1);
  // The point (95, 95) lies inside both squares, but the second reaches to 110, so its outer
  // corners decide the answer.
  EXPECT_EQ(Plane_Contains_Plane(big, across, 95, 95, 0), 0);
  EXPECT_EQ(Plane_Contains_Plane(within, big, 25, 25, 0), 0) << "larger than p and small";
}

TEST_F(WholeDrawing, EdgeLengthsShortEdgesAndSmallPlanes) {
  const int longEdges = square(0, 0, 100);
  const int shortEdges = square(200, 0, 5);
  // Edges of 100 fall between the limits 50 and 150 and their plane goes; edges of 5 fall below
  // them and theirs stays.
  Remove_Planes_By_Edge_Length(50, 150);
  EXPECT_FALSE(live(longEdges));
  EXPECT_TRUE(live(shortEdges));

  // Five corners make a chain of 6. The edge from (2, 400) to (0, 400) is shorter than 5, and
  // dropping its start leaves the four corners of a square, a chain of 5.
  const int notched = plane({{0, 300, 0}, {100, 300, 0}, {100, 400, 0}, {2, 400, 0}, {0, 400, 0}});
  Remove_Short_Edges(5.0);
  EXPECT_EQ(chain(notched).size(), 5u) << "the 2-unit edge's start went";
  Undo_Steps(1);
  EXPECT_EQ(chain(notched).size(), 6u);
}

}  // namespace
