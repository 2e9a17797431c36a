// Planes written as pieces and as what they draw: SOLID and 3DFACE pieces
// with collinear points dropped, a loop the triangulation cannot cut
// (message 2382, the other loops written), pattern fills as lines,
// generated solids as their edges and Bezier patches as meshes.
#include <cmath>

#include "console/messages.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"
#include "exchange/tests/export_planes_fixture.h"

namespace yv::test {
namespace {

using ExportPlanesPieces = ExportPlanesTest;

std::vector<std::vector<double>> corners(const Written& w) {
  return {w.point(0), w.point(1), w.point(2), w.point(3)};
}

TEST_F(ExportPlanesPieces, CollinearPointsAreDroppedBeforeTheLoopIsCut) {
  Dxf_Output_State.release = 4;
  const struct {
    const char* what;
    std::vector<std::vector<double>> outline;
    int pieces;
  } cases[] = {
      {"a square with a point in the middle of each side: one piece",
       {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}},
       1},
      {"a square whose first point lies on its last side",
       {{0, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
       1},
      {"an L of six corners: four triangles",
       {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},
       4},
      {"a concave quadrilateral: two triangles", {{0, 0}, {10, 0}, {3, 3}, {0, 10}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    forgetWritten();
    std::vector<int> loop;
    for (const auto& p : c.outline) loop.push_back(point(p[0], p[1]));
    const int n = plane(1, outline({loop}));
    Export_Planes();
    EXPECT_EQ(count("SOLID"), c.pieces);
    EXPECT_EQ(static_cast<int>(written().size()), c.pieces);
    passOver(n);
  }
  // The square's one piece keeps its four corners (a SOLID holds them 1, 2, 4, 3).
  forgetWritten();
  plane(1, outline({{point(0, 0), point(5, 0), point(10, 0), point(10, 10), point(0, 10)}}));
  Export_Planes();
  ASSERT_EQ(count("SOLID"), 1);
  EXPECT_EQ(corners(first("SOLID")[0]),
            (std::vector<std::vector<double>>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}}));
  saved();
}

// The area a SOLID piece covers (its corners held 1, 2, 4, 3).
double solidArea(const Written& w) {
  const std::vector<double> c[4] = {w.point(0), w.point(1), w.point(3), w.point(2)};
  double s = 0;
  for (int i = 0; i < 4; ++i) s += c[i][0] * c[(i + 1) % 4][1] - c[(i + 1) % 4][0] * c[i][1];
  return std::abs(s) / 2;
}

// Before release 6 a hole is cut out of the pieces, not filled over: the
// pieces of a square of 10 with a hole of 2 cover 96, and none of them
// covers the hole's middle.
TEST_F(ExportPlanesPieces, AHoleIsLeftOutOfThePieces) {
  Dxf_Output_State.release = 4;
  plane(1, outline({square(0, 0, 10), square(4, 4, 2)}));
  Export_Planes();
  ASSERT_GT(count("SOLID"), 2);
  double area = 0;
  for (const Written& w : all("SOLID")) {
    area += solidArea(w);
    const std::vector<double> c[3] = {w.point(0), w.point(1), w.point(3)};
    double turns[3];
    for (int i = 0; i < 3; ++i) {
      const std::vector<double>& p = c[i];
      const std::vector<double>& q = c[(i + 1) % 3];
      turns[i] = (q[0] - p[0]) * (5 - p[1]) - (q[1] - p[1]) * (5 - p[0]);
    }
    const bool covers = (turns[0] > 0 && turns[1] > 0 && turns[2] > 0) ||
                        (turns[0] < 0 && turns[1] < 0 && turns[2] < 0);
    EXPECT_FALSE(covers);
  }
  EXPECT_NEAR(area, 96.0, 1e-9);
  saved();
}

// Each hole is cut out, and a loop inside a hole is filled again.
TEST_F(ExportPlanesPieces, HolesSideBySideAndAnIslandInAHoleCoverWhatThePlaneFills) {
  Dxf_Output_State.release = 4;
  const struct {
    const char* what;
    std::vector<std::vector<double>> squares;  // x, y, side
    double area;
  } cases[] = {
      {"two holes", {{0, 0, 20}, {2, 2, 4}, {10, 10, 4}}, 400 - 16 - 16},
      {"an island in a hole", {{0, 0, 30}, {5, 5, 20}, {10, 10, 10}}, 900 - 400 + 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    forgetWritten();
    std::vector<std::vector<int>> loops;
    for (const auto& q : c.squares) loops.push_back(square(q[0], q[1], q[2]));
    const int n = plane(1, outline(loops));
    Export_Planes();
    double area = 0;
    for (const Written& w : all("SOLID")) area += solidArea(w);
    EXPECT_NEAR(area, c.area, 1e-9);
    passOver(n);
  }
  saved(1);
}

TEST_F(ExportPlanesPieces, DropCollinearPointsKeepsTheCornersOfALoop) {
  const std::vector<std::vector<double>> rows = {{0, 5, 0},  {0, 0, 0},   {5, 0, 0},
                                                 {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  int count = 0, status = 0;
  for (const auto& r : rows) Append_Work_Point(count, r[0], r[1], r[2], status);
  Drop_Collinear_Points(1, count);
  ASSERT_EQ(count, 4);
  std::vector<std::vector<double>> kept;
  for (int r = 1; r <= count; ++r) {
    const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
    kept.push_back({v[0], v[1], v[2]});
  }
  EXPECT_EQ(kept,
            (std::vector<std::vector<double>>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
}

// A loop that crosses itself has no ear to cut: message 2382, and the
// plane's other loop is still written.
TEST_F(ExportPlanesPieces, ALoopThatCannotBeCutShowsTheMessageAndTheOthersAreWritten) {
  Dxf_Output_State.release = 4;
  const std::vector<int> crossed = {point(20, 0), point(23, 1), point(24, 2), point(23, 4),
                                    point(21, 0)};
  plane(0, outline({crossed, square(0, 0, 10)}));
  Export_Planes();
  EXPECT_NE(said().find(yv::messageUsed(2382).substr(0, 10)), std::string::npos) << said();
  EXPECT_EQ(names(), std::vector<std::string>{"3DFACE"});
  saved(1);
}

TEST_F(ExportPlanesPieces, APatternFillIsWrittenAsItsLines) {
  plane(3 << 16, outline({square(0, 0, 10)}));
  Export_Planes();
  EXPECT_GT(count("LINE"), 5);
  for (const Written& w : all("LINE")) {
    EXPECT_EQ(w.layer(), layerName(kPlaneLayer));
    for (int i : {0, 1})
      for (double v : {w.point(i)[0], w.point(i)[1]}) {
        EXPECT_GE(v, -1e-6);
        EXPECT_LE(v, 10 + 1e-6);
      }
  }
  saved();
}

TEST_F(ExportPlanesPieces, AGeneratedCuboidIsWrittenAsItsTwelveEdges) {
  const int n = plane(yv::plane::kGeneratedBase - 71,
                      {point(20, 70, 5), point(50, 90, 5), point(20, 70, 20)});
  ASSERT_EQ(Plane_Kind(n), 71);
  Export_Planes();
  EXPECT_EQ(count("LINE"), 12);
  for (const Written& w : all("LINE")) EXPECT_EQ(w.layer(), layerName(kPlaneLayer));
  saved();
}

TEST_F(ExportPlanesPieces, ABezierPatchIsWrittenAsAMesh) {
  std::vector<int> net;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      net.push_back(point(10.0 * j, 10.0 * i, (i == 1 && j == 1) ? 5 : 0));
  plane(yv::plane::kGeneratedBase - 61, net);
  Export_Planes();
  const std::vector<Written> meshes = first("POLYLINE");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].record.flag[0], 16);
  EXPECT_EQ(meshes[0].layer(), layerName(kPlaneLayer));
  // Its sixteen control points, then the points of the surface it fits.
  int control = 0;
  for (const Written& w : all("VERTEX")) control += w.record.flag[0] == 80 ? 1 : 0;
  EXPECT_EQ(control, 16);
  EXPECT_EQ(count("SEQEND"), 1);
  const Referee_Verdict v = saved();
  EXPECT_EQ(linesStarting(v, "ENT\t*MODEL\tPOLYLINE\t" + layerName(kPlaneLayer)).size(), 1u);
}

}  // namespace
}  // namespace yv::test
