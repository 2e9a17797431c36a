// The output hooks of the export: the entity list and layer of a piece,
// curve polylines without repeated points, collecting, character arcs, the
// kernel's pieces in model coordinates and the not-the-screen question.
#include <cmath>

#include "display/curve_draw_state.h"
#include "display/plane_points.h"
#include "geometry/drawing_scale.h"
#include "geometry/transforms.h"
#include "geometry/view_points.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/pen_moves.h"
#include "output/print_view.h"
#include "exchange/tests/export_walk_fixture.h"

namespace yv::test {
namespace {

// Pieces outside model and paper space go to the block being defined.
class HooksTest : public ExportWalkTest {
 protected:
  // The written list is emptied last, so that written()[0] in a test is the first entity of the
  // piece itself.
  void SetUp() override {
    ExportWalkTest::SetUp();
    beginBlock();
    forgetWritten();  // the block's own BLOCK entity
  }
};

TEST_F(HooksTest, LinePieceSlotAndLayerFollowTheActivityFlags) {
  struct Case {
    const char* what;
    int dimension, mode, terminator, styled, truetype, fill;
    // What the LINE must carry: the slot of its entity list and its layer index. For rows with the
    // block slot the index is not compared, as the name "0" is expected there.
    int slot, layer;
  } cases[] = {
      // In a block every piece goes on the current layer index ("0").
      {"plain piece: the block being defined", 0, 1, 0, 0, 0, 0, 1, 4},
      {"dimension mode 1: the dimension's block", 1, 1, 0, 0, 0, 0, 1, 4},
      {"dimension mode 2: model or paper space", 1, 2, 0, 0, 0, 0, 3, 4},
      {"marker", 0, 1, 1, 0, 0, 0, 3, 4},
      {"styled: the switched layer", 0, 1, 0, 1, 0, 0, 3, 9},
      {"TrueType outline", 0, 1, 0, 0, 1, 0, 3, 9},
      {"fill", 0, 1, 0, 0, 0, 1, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forgetWritten();
    // All six flags are set anew in every row: the record is shared, and a flag left from the row
    // before could change the slot.
    Dxf_Output_State_Record& o = Dxf_Output_State;
    o.dimension = c.dimension;
    o.dimensionMode = c.mode;
    o.terminator = c.terminator;
    o.styled = c.styled;
    o.truetypeOutline = c.truetype;
    o.fill = c.fill;
    // Gives the piece colour 6, line type 3 and layer 4. The current layer then becomes 9, so the
    // layer name found tells which of the two was used: 9 for styled and TrueType pieces, 4 for
    // the others outside the block.
    Decode_Attribute_Word(styleWord(6, 0), layerWord(4, 3));
    Set_Current_Layer(9);
    Dxf_Out_Line(1, 2, 3, 4, 5, 6);
    ASSERT_EQ(count("LINE"), 1);
    // The width (0.25, below ThickLines) does not reach a LINE.
    const Written w = written()[0];
    EXPECT_EQ(w.point(0), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(w.point(1), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(w.colour(), 6);
    EXPECT_EQ(w.lineType(), lineTypeName(3));
    EXPECT_EQ(w.layer(), c.slot == yv::dxf_slot::kBlock ? "0" : layerName(c.layer));
    EXPECT_EQ(w.slot, c.slot);
  }
}

// Five segments join the six points, two of them without length, so four different points remain
// as vertices.
TEST_F(HooksTest, RepeatedCurvePointsAreWrittenOnce) {
  const double pts[][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 1, 5}};
  // An end point far from the data, so the first point cannot pass for a repeat of an earlier one.
  for (double& v : Dxf_Output_State.lastEnd) v = 1e20;
  for (int i = 0; i + 1 < 6; ++i)
    Dxf_Out_3D_Segment(pts[i][0], pts[i][1], pts[i][2], pts[i + 1][0], pts[i + 1][1], pts[i + 1][2],
                       i == 0 ? 1 : 0);
  End_Dxf_Polyline();
  EXPECT_EQ(names(), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX",
                                               "SEQEND"}));
  EXPECT_EQ(written()[4].point(), (std::vector<double>{2, 1, 5}));
  EXPECT_EQ(Dxf_Output_State.newPolyline, 1);
  forgetWritten();
  End_Dxf_Polyline();  // none open: nothing
  EXPECT_TRUE(written().empty());
}

// The middle one of the three segments has no length, so (0, 0), (4, 0) and (4, 3) are left: 3
// points in both modes, and no entity.
TEST_F(HooksTest, CollectingAppendsOrCountsBoundaryPoints) {
  for (int countOnly : {0, 1}) {
    SCOPED_TRACE(countOnly);
    // Set back for each mode, as the points add to this count; the second round would otherwise
    // end at 6.
    Curve_Draw_State.boundaryCount = 0;
    Dxf_Output_State.curveCollect = 1;
    Dxf_Output_State.countOnly = countOnly;
    Dxf_Output_State.newPolyline = 1;
    for (double& v : Dxf_Output_State.lastEnd) v = 1e20;
    Dxf_Out_3D_Segment(0, 0, 0, 4, 0, 0, 1);
    Dxf_Out_3D_Segment(4, 0, 0, 4, 0, 0, 0);
    Dxf_Out_3D_Segment(4, 0, 0, 4, 3, 0, 0);
    EXPECT_EQ(Curve_Draw_State.boundaryCount, 3);
    EXPECT_TRUE(written().empty());
    // Three numbers per point, with the first point at index 3: index 10 is the y of the third
    // point.
    if (countOnly == 0) { EXPECT_EQ(Plane_Points_Common.xyz[3 * 3 + 1], 3.0); }
  }
}

// Sends an arc about (5, 5): point 1 is the centre, 2 the start at r1 and a1, 3 the end at r2 and
// a2, with angles in radians. Point 4 has to be given as well, or nothing is drawn.
void arc(double r1, double a1, double r2, double a2) {
  Dxf_Out_Arc_Point(5, 5, 0, 1);
  Dxf_Out_Arc_Point(5 + r1 * std::cos(a1), 5 + r1 * std::sin(a1), 0, 2);
  Dxf_Out_Arc_Point(5 + r2 * std::cos(a2), 5 + r2 * std::sin(a2), 0, 3);
  Dxf_Out_Arc_Point(0, 0, 0, 4);
  Dxf_Out_Arc(1.0);
}

TEST_F(HooksTest, CharacterArcs) {
  const double quarter = 1.5707963267948966;
  struct Case {
    const char* what;
    double r1, a1, r2, a2;
    const char* kind;
    // Unequal radii show in the number: 1 / 1.5 = 2/3 for the ellipse, the mean (1 + 1.1) / 2 =
    // 1.05 for the arc. The polyline row has no number to compare.
    double value;  // radius, or the ellipse's ratio
  } cases[] = {
      {"equal angles", 1, 0.5, 1, 0.5, "CIRCLE", 1.0},
      {"radii 1 and 1.5 at 90 degrees", 1, 0, 1.5, quarter, "ELLIPSE", 2.0 / 3.0},
      {"radii 1 and 1.1", 1, 0, 1.1, quarter, "ARC", 1.05},
      {"radii 1 and 2 at 60 degrees", 1, 0, 2, quarter * 2 / 3, "POLYLINE", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forgetWritten();
    arc(c.r1, c.a1, c.r2, c.a2);
    ASSERT_FALSE(written().empty());
    const Written w = written()[0];
    EXPECT_EQ(w.name, c.kind);
    EXPECT_EQ(w.slot, yv::dxf_slot::kBlock);
    if (w.name == "ELLIPSE") { EXPECT_NEAR(w.record.real[0], c.value, 1e-12); }
    if (w.name == "CIRCLE" || w.name == "ARC") { EXPECT_NEAR(w.record.real[0], c.value, 1e-12); }
    if (w.name == "POLYLINE") {  // a two-dimensional one: its vertices in the plane
      EXPECT_EQ(count("VERTEX"), 21);
      EXPECT_EQ(written().back().name, "SEQEND");
    }
  }
}

// Number 5 does not stand in for the missing point 4. The first point's mark is cleared although
// nothing was drawn, so it is not carried into a later arc.
TEST_F(HooksTest, CharacterArcNeedsAllFourPoints) {
  Dxf_Out_Arc_Point(0, 0, 0, 1);
  Dxf_Out_Arc_Point(1, 0, 0, 2);
  Dxf_Out_Arc_Point(0, 1, 0, 3);
  Dxf_Out_Arc_Point(9, 9, 9, 5);  // ignored
  Dxf_Out_Arc(1.0);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(Dxf_Output_State.arcPresent[0], 0);  // cleared after every arc
}

// A parallel 3D view whose inverse moves view points by (10, 20, 0).
void threeDView() {
  Identity_Matrix_4x4(View3D_State.currentMatrix);
  Build_Transform_Matrix(1, 1, 1, 10, 20, 0, 0, 0, 0, View3D_State.currentInverse);
  View3D_State.currentMode = 1;
  View3D_State.viewportMode[0] = 1;
  View3D_State.perspective = 0;
  View3D_State.viewDirection[0] = View3D_State.viewDirection[1] = 0.0;
  View3D_State.viewDirection[2] = 1.0;
}

TEST_F(HooksTest, TwoDimensionalLineInAThreeDViewArrivesInModelCoordinates) {
  threeDView();
  ASSERT_NE(Any_View_Is_3D(0), 0);
  // The expected ends come from View_Point_To_Model, which changes them in place; the hook has to
  // agree with it exactly.
  double sx = 1, sy = 2, sz = 0, ex = 3, ey = 4, ez = 0;
  View_Point_To_Model(sx, sy, sz);
  View_Point_To_Model(ex, ey, ez);
  ASSERT_NE(sx, 1.0);  // the view differs from the model
  Move_To(1, 2);
  Draw_Line_Segment(3, 4);
  ASSERT_EQ(count("LINE"), 1);
  EXPECT_EQ(written()[0].point(0), (std::vector<double>{sx, sy, sz}));
  EXPECT_EQ(written()[0].point(1), (std::vector<double>{ex, ey, ez}));
  // A 3D draw from the 2D point takes the start into the model too.
  forgetWritten();
  Draw_To(7, 8, 9);
  ASSERT_EQ(count("LINE"), 1);
  EXPECT_EQ(written()[0].point(0), (std::vector<double>{ex, ey, ez}));
  EXPECT_EQ(written()[0].point(1), (std::vector<double>{7, 8, 9}));
}

// The two ends come in different coordinates: the start is already in the model and stays as
// given, and only the end of the 2D draw is converted.
TEST_F(HooksTest, TwoDimensionalDrawFromAThreeDMoveKeepsTheModelStart) {
  threeDView();
  double ex = 3, ey = 4, ez = 0;
  View_Point_To_Model(ex, ey, ez);
  Move_To_XYZ(1, 2, 3);
  Draw_Line_Segment(3, 4);
  ASSERT_EQ(count("LINE"), 1);
  EXPECT_EQ(written()[0].point(0), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(written()[0].point(1), (std::vector<double>{ex, ey, ez}));
}

TEST_F(HooksTest, OutputIsNotTheScreenWhileFastPrintingOrExporting) {
  struct Case {
    int fast, printer, running, expect;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    Drawing_Scale_Common.fastDraw = c.fast;
    Print_View_Common.printerOutput = c.printer;
    Dxf_Output_State.running = c.running;
    // Neither answer, so a call that leaves the result alone fails.
    int result = -1;
    Output_Is_Not_Screen(result);
    EXPECT_EQ(result, c.expect) << c.fast << c.printer << c.running;
  }
}

}  // namespace
}  // namespace yv::test
