/*
 * Sends moves, lines, polygons and segments through the graphics kernel and checks where they
 * arrive: on a recording device as pieces, or in the display list, the capture buffer, a fill
 * callback or the stroke records. A test sets the kernel's global records first, then draws, and
 * reads the result from pieces(), deviceCalls() or the pattern pen in Dash_Position. That state
 * outlives a single drawing, so switches are put back between cases or at the end of a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "attributes/session_flags.h"
#include "console/prompt_line.h"
#include "display/capture_buffer.h"
#include "display/polygon_vertices.h"
#include "exchange/dxf_export.h"
#include "graphics/symbol_strokes.h"
#include "graphics/tests/pattern_fixture.h"
#include "solids/model_output.h"
#include "symbols/stroke_records.h"

namespace {

using yv::test::deviceCalls;
using yv::test::PatternTest;
using yv::test::Piece;

// The pattern is 8 units long: a dash of 4, a gap of 2 and a dash of 2. The last dash joins the
// first of the next repetition, so 16 units give 0 to 4, 6 to 12 and 14 to 16.
int dashType() { return yv::test::addType(yv::test::dashType("STYLED", 8.0)); }

class StyledMoves : public PatternTest {
 protected:
  void TearDown() override {
    Capture_Buffer = {yv::capture::kNone, yv::capture::kNone, {0, 0}, {}, 1.0, yv::capture::kNone};
    PatternTest::TearDown();
  }
};

TEST_F(StyledMoves, RecordedMovesAndDrawsLeaveThePatternPenAtTheMove) {
  Display_State.recording = 1;
  ASSERT_TRUE(yv::openDisplayList());
  Move_To_3D(1.0, 2.0, 3.0);
  Draw_To_3D(40.0, 50.0, 0.0);
  // An item begins with 1 for a move and 2 for a draw. The list keeps z, while the device piece
  // below has only x and y.
  const std::vector<yv::Display_Item> want = {{1, 1.0, 2.0, 3.0}, {2, 40.0, 50.0, 0.0}};
  EXPECT_EQ(yv::displayListItems(), want);
  yv::closeDisplayList();
  EXPECT_EQ(Display_State.recording, 1);
  EXPECT_EQ(pieces(), (std::vector<Piece>{{1, 2, 40, 50}}));
  // Line type 0 draws plainly: the pattern pen stays where no move put it.
  EXPECT_EQ(Dash_Position.x, 0.0);
}

TEST_F(StyledMoves, ACaptureTakesThePointsInsteadOfTheDevice) {
  Pen_State.colourCode = dashType();
  Pen_Moves_State.captureFlag = 1;
  Capture_Buffer.count = 0;
  polyline({{0.0, 50.0}, {30.0, 50.0}});
  EXPECT_EQ(Capture_Buffer.count, 2 * yv::capture::kItemReals);
  EXPECT_TRUE(pieces().empty());
}

TEST_F(StyledMoves, SomeOutputsBypassTheLineType) {
  struct Case {
    const char* what;
    void (*set)();
    std::size_t pieces;
  };
  const Case cases[] = {
      {"styled", [] {}, 4},
      {"perspective view", [] { View3D_State.perspective = 1; }, 1},
      {"area recording", [] { Pen_Moves_State.areaRecording = 1; }, 1},
      {"export without styled pieces", [] { Dxf_Output_State.running = 1; }, 0},
  };
  const int t = dashType();
  for (const Case& c : cases) {
    // The switches of earlier cases are cleared before c.set(), so that each case runs with its
    // own alone. The 24 units hold three pattern lengths, styled as 0 to 4, 6 to 12, 14 to 20 and
    // 22 to 24.
    deviceCalls().clear();
    View3D_State.perspective = 0;
    Pen_Moves_State.areaRecording = 0;
    Dxf_Exchange_State = {};
    c.set();
    Pen_State.colourCode = t;
    polyline({{0.0, 50.0}, {24.0, 50.0}});
    EXPECT_EQ(pieces().size(), c.pieces) << c.what;
  }
  Dxf_Exchange_State = {};
  View3D_State.perspective = 0;
  Pen_Moves_State.areaRecording = 0;
}

TEST_F(StyledMoves, SymbolTypesInThreeDViewsWarnOnceAndDrawSolid) {
  View3D_State.currentMode = 1;  // identity matrix: a 3D view seen from the top
  Display_State.lineTypeWarning = 1;
  for (int i = 0; i < 2; ++i) {
    // The move sets the code to 0, so each pass asks for the type again. The second pass finds the
    // warning flag already cleared and must still turn solid.
    Pen_State.colourCode = 12;
    Move_To_3D(0.0, 50.0, 0.0);
    EXPECT_EQ(Pen_State.colourCode, 0);
  }
  EXPECT_EQ(Display_State.lineTypeWarning, 0);
  Draw_To_3D(20.0, 50.0, 0.0);
  EXPECT_EQ(pieces().size(), 1u);
  // Switched off by the tools setting: solid without a word, in any view.
  View3D_State.currentMode = 0;
  Session_Flags.lineTypesOff = 1;
  Display_State.lineTypeWarning = 1;
  Pen_State.colourCode = 12;
  Move_To_3D(0.0, 50.0, 0.0);
  EXPECT_EQ(Pen_State.colourCode, 0);
  EXPECT_EQ(Display_State.lineTypeWarning, 1);
}

TEST_F(StyledMoves, SkippedConstructionLinesOnlyMoveThePen) {
  Pen_State.colourCode = dashType();
  Pen_State.lineStyleCode = yv::kConstructionCode;
  Pen_State.drawingStyle8 = 1;
  polyline({{0.0, 50.0}, {30.0, 50.0}});
  EXPECT_TRUE(pieces().empty());
  // Nothing is drawn, yet the pattern pen and the device pen both go to the end of the line.
  EXPECT_EQ(Dash_Position.x, 30.0);
  EXPECT_EQ(deviceCalls().back(), (yv::test::Device_Call{'m', 30, 50, 0, 0}));
  Pen_State.drawingStyle8 = 0;
  Pen_State.lineStyleCode = 0;
}

TEST_F(StyledMoves, TheWindowClipStartsThePatternAtTheEdge) {
  Draw_Switches.entityVisible = 0;  // partly visible: clipped to the window
  Pen_State.colourCode = dashType();
  polyline({{-40.0, 50.0}, {16.0, 50.0}});
  // Fitted to the visible part 0..16: two repetitions.
  EXPECT_EQ(pieces(), (std::vector<Piece>{{0, 50, 4, 50}, {6, 50, 12, 50}, {14, 50, 16, 50}}));
  EXPECT_EQ(Dash_Position.x, 16.0);
  deviceCalls().clear();
  polyline({{-40.0, 150.0}, {16.0, 150.0}});  // wholly outside
  EXPECT_TRUE(pieces().empty());
  EXPECT_EQ(Dash_Position.y, 150.0);
}

TEST_F(StyledMoves, PolygonsAreFilledUnlessSuppressed) {
  static std::vector<std::array<int, 3>> fills;
  fills.clear();
  yv::kernelDevice().fill = [](int n, const int* xs, const int*, int style) {
    fills.push_back({n, xs[0], style});
  };
  int count = 0, status = 0;
  Add_Polygon_Vertex(count, 10.0, 10.0, status);
  Add_Polygon_Vertex(count, 20.0, 10.0, status);
  Add_Polygon_Vertex(count, 15.0, 20.0, status);
  EXPECT_EQ(count, 3);
  // A negative count fills too, with 3 vertices at the device. The second call is suppressed and
  // adds no entry.
  Fill_Polygon(-count, 1);
  Model_Output_State.suppressPolygons = 1;
  Fill_Polygon(count, 1);
  Model_Output_State.suppressPolygons = 0;
  EXPECT_EQ(fills, (std::vector<std::array<int, 3>>{{3, 10, 1}}));
}

TEST_F(StyledMoves, SegmentsBecomeStrokeRecordsFromTheOrigin) {
  yv::writtenStrokeRecords().clear();
  Stroke_Out_Segment(10.0, 20.0, -1e19, -1e19);  // origin, last end forgotten
  // Records are relative to the origin (10, 20). This segment gives a move (code 5) to (1, 0) and
  // a draw (code 4) to (2, 2). The next starts at its end and adds only a draw; the last starts
  // elsewhere and needs a move again.
  Stroke_Out_Segment(11.0, 20.0, 12.0, 22.0);
  Stroke_Out_Segment(12.0, 22.0, 15.0, 20.0);
  Stroke_Out_Segment(10.0, 20.0, 11.0, 20.0);
  struct Want {
    int code;
    double x, y;
  };
  const Want want[] = {{5, 1, 0}, {4, 2, 2}, {4, 5, 0}, {5, 0, 0}, {4, 1, 0}};
  const auto& r = yv::writtenStrokeRecords();
  ASSERT_EQ(r.size(), std::size(want));
  for (std::size_t i = 0; i < r.size(); ++i) {
    double x = 0, y = 0;
    // A coordinate fills two words, x from word 2 and y from word 4, so its bytes are copied out.
    std::memcpy(&x, &r[i][2], sizeof x);
    std::memcpy(&y, &r[i][4], sizeof y);
    EXPECT_EQ(r[i][0], want[i].code) << i;
    EXPECT_EQ(r[i][1], 0) << i;
    EXPECT_EQ(x, want[i].x) << i;
    EXPECT_EQ(y, want[i].y) << i;
  }
}

}  // namespace
