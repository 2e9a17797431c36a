// Plane entities drawn by their code words, read from what reaches the
// device: outlines, polygon fills, hatches, marks, and the planes that draw
// nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/macro_state.h"
#include "database/tests/entity_makers.h"
#include "display/entity_ranges.h"
#include "display/hatch_state.h"
#include "display/tests/plane_fixture.h"
#include "display/transform_stack.h"
#include "database/layers.h"
#include "database/pens.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_records.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"

namespace {

using namespace yv::test;

// Builds planes from a code word and a chain of point words, draws them and checks the calls the
// recording device has collected. Moves, draws and fills land in lists shared by the fixture, so a
// test that counts calls exactly clears them after building its plane and before drawing it.
// Switches such as the fast drawing flag and the interrupt latch are global state, set just before
// the draw they are meant to affect. Checks on geometry read the drawn lines with their end points
// through pieces().
class PlaneDrawing : public PlaneTest {
 protected:
  // A 40 x 20 rectangle, closed by its first point.
  int rectanglePlane(int code) {
    std::vector<int> words = rectangle(10, 10, 50, 30);
    // Repeating the first number makes five words of four points, hence one move and four draws
    // for an outline, and five vertices for a polygon fill.
    words.push_back(words.front());
    return plane(words, code);
  }
};

TEST_F(PlaneDrawing, TheCodeWordChoosesWhatIsDrawn) {
  const struct {
    const char* what;
    int code;
    int moves, draws, fills, style;
  } cases[] = {
      {"no fill and no hatch: nothing", 0, 0, 0, 0, 0},
      {"outline only", -999, 1, 4, 0, 0},
      {"a polygon fill", packed(5, 0), 0, 0, 1, 5},
      {"a polygon fill draws no hatch", packed(5, 8), 0, 0, 1, 5},
      {"a fill kind without a polygon", packed(60, 0), 0, 0, 0, 0},
      {"a hatch at 0 degrees, spacing 2", packed(0, 8), 10, 10, 0, 0},
      {"a hatch over a fill kind without a polygon", packed(60, 8), 10, 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = rectanglePlane(c.code);
    // Cleared after the plane is built and before it is drawn, so the counts below belong to this
    // case alone.
    deviceCalls().clear();
    fillCalls().clear();
    EXPECT_EQ(draw(n), 0);
    EXPECT_EQ(count('m'), c.moves);
    // The rectangle is 20 high, so a level hatch of spacing 2 gives ten lines, each with its own
    // move.
    EXPECT_EQ(count('d') + count('l'), c.draws);
    // An assertion that ends the test, since the lines below index the first fill.
    ASSERT_EQ(static_cast<int>(fillCalls().size()), c.fills);
    if (c.fills == 1) {
      EXPECT_EQ(fillCalls()[0].style, c.style);
      EXPECT_EQ(fillCalls()[0].vertices.size(), 5u);
    }
  }
}

TEST_F(PlaneDrawing, AnUndrawnPlaneShowsItsOutlineWhileCandidatesFlash) {
  const int n = rectanglePlane(0);
  // Code word 0 draws nothing in the table above; with the pen at the highlight colour the same
  // plane must show its four edges.
  Pen_State.highlightColour = yv::kHighlightColour;
  draw(n);
  EXPECT_EQ(pieces().size(), 4u);
}

TEST_F(PlaneDrawing, MarkingDrawsEachOutlinePointOnce) {
  // The last word, 1, is the number of the first point stored in the cleared drawing, so four
  // words name three points.
  const int n = plane({point(10, 10), point(50, 10), point(30, 40), 1}, -999);
  Marker_List.count = 0;
  draw(n, -1000);
  std::set<std::pair<int, int>> marked;
  for (int i = 0; i < Marker_List.count; ++i)
    marked.insert({Marker_List.position[i][0], Marker_List.position[i][1]});
  // Both checks are needed: marking the closing point again would give a count of 4 while the set
  // still held 3 positions.
  EXPECT_EQ(Marker_List.count, 3);
  EXPECT_EQ(marked.size(), 3u);
}

TEST_F(PlaneDrawing, ADegeneratePlaneIsReportedAndKept) {
  // Two points enclose no area, so the polygon fill has nothing to draw.
  const int n = plane({point(10, 10), point(50, 10)}, packed(5, 0));
  const std::size_t before = yv::textWindowLines().size();
  draw(n);
  // The second draw shows that the message is not repeated: the text window may grow by one line
  // in total.
  draw(n);
  EXPECT_EQ(fillCalls().size(), 0u);
  // Loads the stored record into Current.plane, where the style word would read kFree if drawing
  // had deleted the plane.
  Load_Plane(n);
  EXPECT_NE(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree) << "still stored";
  EXPECT_EQ(yv::textWindowLines().size(), before + 1) << "reported once";
}

TEST_F(PlaneDrawing, AnInterruptBeforeDrawingDrawsNothing) {
  const int n = rectanglePlane(packed(5, 0));
  // Latched after the plane is built, so that only the drawing meets the interrupt; draw then
  // returns status 1.
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  EXPECT_EQ(draw(n), 1);
  EXPECT_TRUE(fillCalls().empty());
  EXPECT_EQ(count('d'), 0);
}

// A compound kind is drawn by its generator from the defining points, not
// as an outline: kind 71 is the cuboid over the first two corners.
TEST_F(PlaneDrawing, ACompoundKindIsDrawnByItsGeneratorNotAsItsOutline) {
  const int n = rectanglePlane(-971);
  deviceCalls().clear();
  fillCalls().clear();
  EXPECT_EQ(draw(n), 0);
  EXPECT_TRUE(fillCalls().empty());
  // With code -999 the same words give 1 move and 4 draws. Here twelve edges are drawn in five
  // strokes, which only the generator can produce.
  EXPECT_EQ(count('m'), 5);
  EXPECT_EQ(count('d') + count('l'), 12) << "the cuboid's twelve edges";
}

TEST_F(PlaneDrawing, ASolidFillWhileDrawingFastRunsAlongTheLongerSide) {
  // With this switch on, the solid fill reaches the device as single lines and the fill list stays
  // empty.
  Drawing_Scale_Common.fastDraw = 1;
  const struct {
    const char* what;
    double x0, y0, x1, y1;
    bool level;
  } cases[] = {{"wide and low", 10, 10, 90, 20, true}, {"tall and narrow", 10, 5, 20, 45, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> words = rectangle(c.x0, c.y0, c.x1, c.y1);
    const int n = plane(words, packed(1, 0));
    deviceCalls().clear();
    draw(n);
    const std::vector<Piece> drawn = pieces();
    ASSERT_GT(drawn.size(), 3u);
    // The 80 x 10 box must give lines of constant y, the 10 x 40 box lines of constant x. An
    // outline would fail, as it has edges in both directions.
    for (const Piece& p : drawn) EXPECT_EQ(c.level ? p.y1 == p.y2 : p.x1 == p.x2, true);
    EXPECT_TRUE(fillCalls().empty());
  }
}

TEST_F(PlaneDrawing, APlaneWithoutHatchDoesNotTakeTheHatchOfThePlaneBefore) {
  draw(rectanglePlane(packed(0, 8)));
  // The first plane must really have left hatch lines in the shared state, or the zero expected
  // below would prove nothing.
  ASSERT_GT(Hatch_State_Common.lineCount, 0);
  Drawing_Scale_Common.fastDraw = 1;
  deviceCalls().clear();
  draw(rectanglePlane(packed(3, 0)));
  EXPECT_EQ(Hatch_State_Common.lineCount, 0);
  EXPECT_EQ(count('d') + count('l'), 0);
}

TEST_F(PlaneDrawing, AnOutlineOnlyPlaneDrawsItsCurveStretch) {
  // Curve 1 runs from point a over b to c; circle 1 exists as well, so a
  // curve number taken for a circle would draw that circle instead.
  const int a = point(10, 10), b = point(30, 40), c = point(50, 10);
  storeCircle(150, 50, 160, 50);
  const int curve = yv::test::makeCurve({a, b, c});  // a polyline
  // A negative point number announces that the next word tells how the edge to that point runs:
  // here from a to c along the curve, then straight back to a.
  const int n = plane({a, -c, -curve, a}, -999);
  draw(n);
  const std::vector<Piece> drawn = pieces();
  ASSERT_EQ(drawn.size(), 3u);
  // Point b is not in the plane's chain, so a first line ending there can only have come from the
  // curve.
  int bx = 0, by = 0;
  World_To_Device(30, 40, bx, by);
  EXPECT_EQ(drawn[0].x2, bx);
  EXPECT_EQ(drawn[0].y2, by);
  // The plane ends at x = 50 and the circle's coordinates lie at 150 and 160, so 120 separates the
  // two.
  for (const Piece& p : drawn) EXPECT_LT(p.x2, 120) << "nothing of the circle";
}

TEST_F(PlaneDrawing, APlaneWhoseFourthPointLeavesTheFirstThreeIsFlat) {
  View3D_State.drawing3D = 1;
  // The first three points have z = 0 and only the fourth is raised to 5, which must not switch
  // the plane transform on.
  const int flat = plane({point(0, 0), point(10, 0), point(10, 10), point(0, 10, 5)}, 0);
  int status = -1;
  Set_Plane_Transform(flat, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::transformPairOn(yv::transform::kPlanePair), 0);
  const int tilted = plane({point(0, 0, 1), point(10, 0, 2), point(10, 10, 3)}, 0);
  Set_Plane_Transform(tilted, status);
  EXPECT_EQ(yv::transformPairOn(yv::transform::kPlanePair), 1);
  View3D_State.drawing3D = 0;
  // The pair is still on from the call before, so this also shows that it is switched off again.
  Set_Plane_Transform(tilted, status);
  EXPECT_EQ(yv::transformPairOn(yv::transform::kPlanePair), 0) << "not in 2D";
}

TEST_F(PlaneDrawing, TheRangeDrawerStopsOnAnInterrupt) {
  for (int& state : Layer_Table.state) state = 1;
  yv::resetPenTables();
  // Layers, pens and the window test are all set to let planes through, leaving the interrupt as
  // the one reason for an empty fill list.
  Draw_Switches.drawWithoutWindowTest = 1;
  rectanglePlane(packed(5, 0));
  rectanglePlane(packed(5, 0));
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  int interrupt = 0;
  Draw_Plane_Range(1, 2, interrupt);
  EXPECT_EQ(interrupt, 1);
  EXPECT_TRUE(fillCalls().empty());
}

}  // namespace
