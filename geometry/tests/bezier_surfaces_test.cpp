/*
 * Checks the Bezier surface code by counting its output: facets collected in a list, pen moves and
 * draws, and entities written to an exported drawing. The fixture supplies a profile to rotate and
 * a 4 x 4 patch net, and puts counting routines in place of the real pen. Step counts and switches
 * travel through the global Bezier_Options, so a test sets them before it calls a drawing or facet
 * routine. Other tests look directly at the control net, the Bernstein table and the storing of
 * options.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/extents.h"
#include "database/model_entities.h"
#include "exchange/mesh_export.h"
#include "exchange/tests/export_writer_fixture.h"
#include "geometry/bezier_surfaces.h"
#include "geometry/surface_pen.h"
#include "gui/message_boxes.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace {

// Plain functions serve as the pen and can't reach the fixture, so the counts are kept at
// namespace level and set back before each measurement.
int moves = 0, draws = 0;
void countMove(double, double, double) { ++moves; }
void countDraw(double, double, double) { ++draws; }

class BezierSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    Bezier_Options = Bezier_Options_Record{};
    yv::facetPolygons().clear();
    yv::noticesShown().clear();
    moves = draws = 0;
  }
  // As a member, the pen is put in when the fixture is built and the former one returns when it is
  // destroyed, even after a failed assertion.
  yv::Scoped_Surface_Pen pen{countMove, countDraw};
  // Axis along z from the origin; the profile at radii 1, 2, 2, 1.
  double rx[6] = {0, 0, 1, 2, 2, 1}, ry[6] = {0, 0, 0, 0, 0, 0}, rz[6] = {0, 5, 0, 1, 2, 3};
  double px[16], py[16], pz[16];
  BezierSurface() {
    // x and y run evenly from 0 to 3, so the cubic gives exactly 3t along a row or column; z = xy
    // / 10 twists the patch.
    for (int i = 0; i < 16; ++i) {
      px[i] = i % 4;
      py[i] = i / 4;
      pz[i] = (i % 4) * (i / 4) * 0.1;
    }
  }
};

TEST_F(BezierSurface, FacetCounts) {
  for (int s : {1, 2, 6}) {
    Bezier_Options.rotated_facet_steps = s;
    Bezier_Options.patch_facet_steps = s;
    yv::facetPolygons().clear();
    Facet_Rotated_Bezier_Surface(rx, ry, rz, nullptr);
    // The rotated surface is four patches, each cut into s by s facets: 144 for s = 6, against 36
    // for the single patch.
    EXPECT_EQ(yv::facetPolygons().size(), static_cast<std::size_t>(4 * s * s)) << s;
    yv::facetPolygons().clear();
    Facet_Bicubic_Bezier_Patch(px, py, pz, nullptr);
    EXPECT_EQ(yv::facetPolygons().size(), static_cast<std::size_t>(s * s)) << s;
  }
  // The first patch facet: (b0, b1, a1, a0) of the first strip.
  const auto& q = yv::facetPolygons()[0];
  // The list still holds the last patch, cut with s = 6, so one step is 3 / 6 = 0.5.
  EXPECT_EQ(q.x[3], 0.0);
  EXPECT_EQ(q.y[3], 0.0);
  EXPECT_NEAR(q.x[0], 0.5, 1e-12);  // one sixth of the way along a row of length 3
  EXPECT_NEAR(q.y[2], 0.5, 1e-12);  // and down a column
}

TEST_F(BezierSurface, DrawingCounts) {
  struct Case {
    const char* name;
    int flags, steps;
    bool patch;
    int moves, draws;
  };
  // Each curve costs one move and s draws. Rotated with s = 6: 4 quarters of 7 parallels and 6
  // meridians make 52 moves and 312 draws. The polygon adds 2 moves and 4 draws. The patch has s +
  // 1 curves each way, 14 for s = 6; its net adds 8 lines of 3 draws, so s = 2 gives 6 + 8 moves
  // and 12 + 24 draws.
  const Case cases[] = {
      {"rotated s = 1", 0, 1, false, 12, 12},  // 2 parallels + 1 meridian per quarter
      {"rotated s = 6", 0, 6, false, 52, 312},
      {"profile only", yv::bezier::kProfileOnly, 6, false, 1, 6},
      {"rotated with polygon", yv::bezier::kShowRotatedPolygon, 1, false, 14, 16},
      {"patch s = 6", 0, 6, true, 14, 84},
      {"patch with net", yv::bezier::kShowPatchNet, 2, true, 14, 36},
  };
  for (const auto& c : cases) {
    Bezier_Options.flags = c.flags;
    Bezier_Options.rotated_draw_steps = Bezier_Options.patch_draw_steps = c.steps;
    moves = draws = 0;
    if (c.patch)
      Draw_Bicubic_Bezier_Patch(px, py, pz, nullptr, 0);
    else
      Draw_Rotated_Bezier_Surface(rx, ry, rz, nullptr, 0);
    EXPECT_EQ(moves, c.moves) << c.name;
    EXPECT_EQ(draws, c.draws) << c.name;
  }
}

TEST_F(BezierSurface, QuartersMeetAndKeepTheirRadius) {
  double box[6];
  Reset_Extents_3D(box);
  ASSERT_TRUE(Build_Rotated_Bezier_Patches(rx, ry, rz, box));
  const auto& n = Bezier_Patch_Net.p;
  for (int row = 0; row < 4; ++row) {
    // Each quarter has its own four columns, so the seam points are stored twice; the last pair
    // closes the ring.
    for (auto [a, b] : {std::pair{3, 4}, {7, 8}, {11, 12}, {15, 0}})
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(n[row][a][k], n[row][b][k], 1e-12) << row << " " << a;
    // Only the end columns of a quarter lie on the circle; the two between them are control points
    // off it.
    for (int c : {0, 3, 7, 11})
      EXPECT_NEAR(std::hypot(n[row][c][0], n[row][c][1]), rx[row + 2], 1e-12);
    EXPECT_EQ(n[row][0][2], rz[row + 2]);
  }
  EXPECT_NEAR(box[0], 2.0, 1e-12);   // x max: the widest ring
  EXPECT_NEAR(box[3], -2.0, 1e-12);  // y min
  // Mid-quarter points of the cubic circle lie within 0.03 % of the radius.
  Build_Bernstein_Table(2);
  double mid[3];
  // Step 1 of a table built for 2 steps is the middle of the quarter, t = 0.5.
  Eval_Cubic_Bezier(n[1][0], n[1][1], n[1][2], n[1][3], 1, mid);
  EXPECT_NEAR(std::hypot(mid[0], mid[1]), 2.0, 2.0 * 3e-4);
}

TEST_F(BezierSurface, DegenerateAxisOrProfileBuildsNothing) {
  double onAxis[6] = {0, 0, 0, 0, 0, 0};
  const double zSame[6] = {3, 3, 0, 1, 2, 3};
  // Both axis points are at z = 3, so the axis has no length; in the next call the whole profile
  // lies on the axis.
  EXPECT_FALSE(Build_Rotated_Bezier_Patches(rx, ry, zSame, nullptr));
  EXPECT_FALSE(Build_Rotated_Bezier_Patches(onAxis, ry, rz, nullptr));
  Facet_Rotated_Bezier_Surface(onAxis, ry, rz, nullptr);
  EXPECT_TRUE(yv::facetPolygons().empty());
  Bezier_Options.flags = yv::bezier::kShowRotatedPolygon;
  Draw_Rotated_Bezier_Surface(onAxis, ry, rz, nullptr, 0);
  // The axis line takes one move and one draw, the profile polygon one move and three draws.
  EXPECT_EQ(moves, 2) << "only the control polygon";
  EXPECT_EQ(draws, 4);
}

TEST_F(BezierSurface, ExportWritesOneMeshPerQuarter) {
  yv::test::Export_Writer_Drawing dwg(12);
  Bezier_Options.rotated_draw_steps = 2;
  // Neither switch affects the export: four whole meshes come out and no polygon entity.
  Bezier_Options.flags = yv::bezier::kProfileOnly | yv::bezier::kShowRotatedPolygon;
  Dxf_Output_State.running = 1;
  Draw_Rotated_Bezier_Surface(rx, ry, rz, nullptr, 1);
  Dxf_Output_State.running = 0;
  EXPECT_EQ(moves + draws, 0) << "nothing is drawn while exporting";
  const auto items = dwg.model();
  // Per quarter: the mesh, 16 control vertices, 3 meridians of 3 vertices, the end.
  ASSERT_EQ(items.size(), 4u * (1 + 16 + 9 + 1));
  EXPECT_EQ(items[0].kind(), "POLYLINE");
  EXPECT_EQ(items[0].record.flag[0], 16) << "a polygon mesh";
  EXPECT_EQ(items[0].record.flag[1], 4);
  EXPECT_EQ(items[0].record.flag[2], 4);
  EXPECT_EQ(items[0].record.flag[5], 8) << "Bezier smoothing";
  EXPECT_EQ(items[1].kind(), "VERTEX");
  // The DXF vertex flags are sums: 80 is 64 + 16, a mesh vertex that is a control point, and 72 is
  // 64 + 8, a vertex of the smoothed surface.
  EXPECT_EQ(items[1].record.flag[0], 80);
  EXPECT_EQ(items[17].record.flag[0], 72);
  EXPECT_EQ(items[26].kind(), "SEQEND");
  EXPECT_EQ(Bezier_Export_Flag, 0);
  // The kit reads the saved meshes back whole.
  adDrawing* back = adDrawingLoad(dwg.save().c_str());
  ASSERT_NE(back, nullptr) << adErrorText(adLastError());
  EXPECT_EQ(yv::test::spaceEntities(back, 1).size(), items.size());
  adCloseFile(back);

  dwg.open(12);
  Bezier_Options.patch_draw_steps = 3;
  Dxf_Output_State.running = 1;
  Draw_Bicubic_Bezier_Patch(px, py, pz, nullptr, 1);
  Dxf_Output_State.running = 0;
  const auto patch = dwg.model();
  // Three steps give 4 x 4 surface vertices, so with the header, 16 control points and the end
  // there are 34 entities.
  ASSERT_EQ(patch.size(), 1u + 16 + 4 * 4 + 1);
  // The control points row by row: the fourth of the second row.
  EXPECT_DOUBLE_EQ(patch[1 + 4 + 3].record.pt[0].x, px[7]);
  EXPECT_DOUBLE_EQ(patch[1 + 4 + 3].record.pt[0].z, pz[7]);
}

TEST_F(BezierSurface, BernsteinTableIsRebuiltOnlyForANewStepCount) {
  Build_Bernstein_Table(6);
  const int start = yv::bernsteinBuilds();
  Build_Bernstein_Table(6);
  EXPECT_EQ(yv::bernsteinBuilds(), start);
  Build_Bernstein_Table(10);
  Build_Bernstein_Table(6);
  // Only the latest table is kept: going to 10 and back to 6 costs two builds.
  EXPECT_EQ(yv::bernsteinBuilds(), start + 2);
  Build_Bernstein_Table(100);
  const double p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {2, 0, 0}, p3[3] = {3, 0, 0};
  double out[3];
  // Step 100 of 100 is t = 1, where the curve must reach its last control point.
  Eval_Cubic_Bezier(p0, p1, p2, p3, 100, out);
  EXPECT_NEAR(out[0], 3.0, 1e-12);
}

TEST_F(BezierSurface, OptionsAcceptStoresValidFieldsInOrder) {
  struct Case {
    const char* name;
    std::string texts[4];
    bool accepted;
    int patchDraw, patchFacet, rotatedDraw, rotatedFacet, flags;
  };
  // Fields are stored one after the other up to the first bad one, and the flags only when all
  // four pass. In the second case 10 and 20 are stored, the 0 is refused, and the valid 4 after it
  // is not taken.
  const Case cases[] = {
      {"all valid", {"10", "20", "30", "100"}, true, 10, 20, 30, 100, 5},
      {"third out of range", {"10", "20", "0", "4"}, false, 10, 20, 6, 6, 0},
      {"first not a number", {"x", "20", "30", "40"}, false, 6, 6, 6, 6, 0},
      {"101 refused", {"7", "101", "3", "3"}, false, 7, 6, 6, 6, 0},
  };
  for (const auto& c : cases) {
    Bezier_Options = Bezier_Options_Record{};
    yv::noticesShown().clear();
    EXPECT_EQ(yv::acceptBezierOptions(c.texts, 5), c.accepted) << c.name;
    EXPECT_EQ(Bezier_Options.patch_draw_steps, c.patchDraw) << c.name;
    EXPECT_EQ(Bezier_Options.patch_facet_steps, c.patchFacet) << c.name;
    EXPECT_EQ(Bezier_Options.rotated_draw_steps, c.rotatedDraw) << c.name;
    EXPECT_EQ(Bezier_Options.rotated_facet_steps, c.rotatedFacet) << c.name;
    EXPECT_EQ(Bezier_Options.flags, c.flags) << c.name;
    EXPECT_EQ(yv::noticesShown().size(), c.accepted ? 0u : 1u) << c.name;
  }
  // The notices are cleared at the start of each case, so these belong to the last one.
  EXPECT_EQ(yv::noticesShown()[0].lines[0], "Value out of range: [1 - 100]");
  EXPECT_EQ(yv::noticesShown()[0].lines[1], "101");
}

}  // namespace
