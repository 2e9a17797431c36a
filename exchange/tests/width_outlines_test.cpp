// Wide polyline segments as faces (mitred at their corners), wide arc
// segments, donuts and filled discs as solid-fill boundaries, and the one
// wide segment of a tapered trace.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exchange/curve_accessors.h"
#include "exchange/import_accessors.h"
#include "exchange/import_items.h"
#include "exchange/tests/segment_fixture.h"
#include "exchange/wide_segments.h"
#include "exchange/width_outlines.h"

namespace yv::test {
namespace {

// A face corner with its flag. In the faces expected below the flag is one bit that doubles from
// corner to corner: 1, 2, 4, and 8 when there is a fourth.
struct Corner {
  double x, y;
  int flag;
};

// The face handed out through the face accessor and rdwg_face_corner.
std::vector<Corner> handedFace() {
  int count, layer, pen, style, width, more, spare, pending;
  rdwg_get_wide_face(count, layer, pen, style, width, more, spare, pending);
  std::vector<Corner> corners;
  // Corners are numbered from 1, so the last valid number is count itself.
  for (int i = 1; i <= count; ++i) {
    double xyz[3];
    int flag;
    rdwg_face_corner(i, xyz, flag);
    corners.push_back({xyz[0], xyz[1], flag});
    // A face lies flat at z 0. This is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    EXPECT_EQ(xyz[2], 0);
  }
  return corners;
}

void expectCorners(const std::vector<Corner>& got, const std::vector<Corner>& want) {
  // The loop indexes both lists by the same i, so a differing count has to stop here. ASSERT
  // leaves this helper but not the test that called it.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    EXPECT_EQ(got[i].flag, want[i].flag);
  }
}

using WideSegments = SegmentTest;

// The segment runs from (0, 0) to (4, 0), and half the width goes to each side. The corners come
// as left start, right start, right end, left end. Widths 2 and 1 therefore give y 1 and -1 at the
// start, and -0.5 and 0.5 at the end. An end of width 0 collapses to a single corner, which leaves
// three.
TEST_F(WideSegments, SegmentFacesOfConstantAndTaperingWidths) {
  struct Case {
    const char* name;
    int constant;
    double defaultWidth, startWidth, endWidth;
    std::vector<Corner> want;
  } cases[] = {
      {"constant", 1, 2, 0, 0, {{0, 1, 1}, {0, -1, 2}, {4, -1, 4}, {4, 1, 8}}},
      {"tapering", 0, 0, 2, 1, {{0, 1, 1}, {0, -1, 2}, {4, -0.5, 4}, {4, 0.5, 8}}},
      {"to a point", 0, 0, 2, 0, {{0, 1, 1}, {0, -1, 2}, {4, 0, 4}}},
      {"from a point", 0, 0, 0, 2, {{0, 0, 1}, {4, -1, 2}, {4, 1, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tapering widths belong to the vertex that starts the segment. The constant case leaves them
    // 0 and takes its width from base[3].
    setVertices({{0, 0, 0, 0, c.startWidth, c.endWidth}, {4, 0, 0, 0, 0, 0}});
    Rdwg_Polyline.constantWidth = c.constant;
    Rdwg_Polyline.tapering = 1 - c.constant;
    Rdwg_Current_Item.base[3] = c.defaultWidth;
    rdwg_wide_segment_quad(c.constant);
    // The call moves on to the next segment, so a caller drawing several must not advance the
    // position itself.
    EXPECT_EQ(Rdwg_Polyline.segmentPosition, 1);
    expectCorners(handedFace(), c.want);
    EXPECT_EQ(Rdwg_Outputs.cornerCount, static_cast<int>(c.want.size()));
  }
}

// With width 2 the side lines run 1 unit from the axis. At the right angle y -1 meets x 5 and y 1
// meets x 3, so both faces share (5, -1) and (3, 1) and leave neither gap nor overlap. Where no
// mitre applies, the end stays square at x 4. An empty corner list means that face is not checked.
TEST_F(WideSegments, FacesMeetMitredAtCornersAndSquareWhenNearlyStraightOrTurningBack) {
  // The rise over 4 units that turns the second segment by 0.05 degrees.
  const double nearlyStraight = 4 * std::tan(0.05 * 3.141592653589793 / 180);
  struct Case {
    const char* name;
    std::vector<Rdwg_Vertex> vertices;
    std::vector<Corner> first, second;
  } cases[] = {
      {"right angle",
       {{0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, {4, 4, 0, 0, 0, 0}},
       {{0, 1, 1}, {0, -1, 2}, {5, -1, 4}, {3, 1, 8}},
       {{3, 1, 1}, {5, -1, 2}, {5, 4, 4}, {3, 4, 8}}},
      {"nearly straight",
       {{0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, {8, nearlyStraight, 0, 0, 0, 0}},
       {{0, 1, 1}, {0, -1, 2}, {4, -1, 4}, {4, 1, 8}},
       {}},
      {"turning back",
       {{0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, {0, 0.1, 0, 0, 0, 0}},
       {{0, 1, 1}, {0, -1, 2}, {4, -1, 4}, {4, 1, 8}},
       {}},
      {"after an arc",
       {{0, 0, 0, 0.5, 0, 0}, {4, 0, 0, 0, 0, 0}, {4, 4, 0, 0, 0, 0}},
       {},
       {{3, 0, 1}, {5, 0, 2}, {5, 4, 4}, {3, 4, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setVertices(c.vertices);
    constantWidth(2);
    if (!c.first.empty()) {
      rdwg_wide_segment_quad(1);
      expectCorners(handedFace(), c.first);
    }
    // Position 1 selects the segment from the second vertex to the third. It is set by hand
    // because the arc case skips the first call, which would otherwise have advanced it.
    Rdwg_Polyline.segmentPosition = 1;
    if (!c.second.empty()) {
      rdwg_wide_segment_quad(1);
      expectCorners(handedFace(), c.second);
    }
  }
}

TEST_F(WideSegments, SharpTurnsPastAHundredAndFortyFiveDegreesKeepSquareEnds) {
  // The corner angle is 180 degrees plus the turn: mitred strictly
  // between 35 and 325 degrees.
  struct Case {
    double turn;  // degrees, counter-clockwise
    bool mitred;
    // At half width 1 a mitred corner lies at 4 - tan(turn / 2). For 140 degrees that is 4 -
    // 2.7475 = 1.2525, and for -140 it is 6.7475. Turns of 150 and -150 give corner angles of 330
    // and 30 degrees, outside the limits, so x stays 4.
    double leftEndX;  // the first face's left end corner, at y 1
  } cases[] = {{140, true, 1.2525225805453786},
               {150, false, 4},
               {-140, true, 6.747477419454621},
               {-150, false, 4},
               {90, true, 3},
               {-90, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    const double t = c.turn * 3.141592653589793 / 180;
    setVertices({{0, 0, 0, 0, 0, 0},
                 {4, 0, 0, 0, 0, 0},
                 {4 + 4 * std::cos(t), 4 * std::sin(t), 0, 0, 0, 0}});
    constantWidth(2);
    rdwg_wide_segment_quad(1);
    const std::vector<Corner> face = handedFace();
    ASSERT_EQ(face.size(), 4u);
    EXPECT_NEAR(face[3].x, c.leftEndX, 1e-9);
    EXPECT_NEAR(face[3].y, 1, 1e-9);
    // The right end corner shifts opposite to the left one, so it too leaves x 4 exactly when the
    // corner is mitred.
    EXPECT_EQ(std::fabs(face[2].x - 4) > 1e-9, c.mitred);
  }
}

TEST_F(WideSegments, AClosedPolylineIsMitredAcrossItsFirstVertex) {
  // A square, closed: the array ends with the copy of the first vertex.
  setVertices({{0, 0, 0, 0, 0, 0},
               {4, 0, 0, 0, 0, 0},
               {4, 4, 0, 0, 0, 0},
               {0, 4, 0, 0, 0, 0},
               {0, 0, 0, 0, 0, 0}});
  Rdwg_Polyline.closed = 1;
  constantWidth(2);
  rdwg_wide_segment_quad(1);
  expectCorners(handedFace(), {{1, 1, 1}, {-1, -1, 2}, {5, -1, 4}, {3, 1, 8}});
  // Position 3 is the closing segment, from (0, 4) back to (0, 0). Its end corners (-1, -1) and
  // (1, 1) must equal the start corners of the first face, or the outline would not close.
  Rdwg_Polyline.segmentPosition = 3;
  rdwg_wide_segment_quad(1);
  expectCorners(handedFace(), {{1, 3, 1}, {-1, 5, 2}, {-1, -1, 4}, {1, 1, 8}});
}

TEST_F(WideSegments, TheFaceAccessorHandsOutASolidStyle) {
  setVertices({{0, 0, 0, 0, 1, 1}, {4, 0, 0, 0, 0, 0}});
  Rdwg_Polyline.tapering = 1;
  Rdwg_Resolved.style = 21;
  Rdwg_Resolved.pen = 5;
  rdwg_wide_segment_quad(0);
  int count, layer, pen, style, width, more, spare, pending;
  rdwg_get_wide_face(count, layer, pen, style, width, more, spare, pending);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(style, 0);
  EXPECT_EQ(pen, 5);
  EXPECT_EQ(more + spare + pending, 0);
  // The style 0 is given to the caller alone; the resolved style keeps its value for whoever reads
  // it next.
  EXPECT_EQ(Rdwg_Resolved.style, 21);
}

TEST_F(WideSegments, WideSegmentsOfAFittedPolylineOneByOne) {
  Rdwg_Entity_Words.pendingRecord = 1;
  Rdwg_Spline.converted = 1;
  setVertices({{0, 0, 0, 0, 1, 1}, {4, 0, 0, 0, 1, 0}, {8, 0, 0, 0, 0, 0}});
  std::vector<int> counts;
  // The guard ends the loop after ten calls, so a walk that never clears more fails the count
  // check instead of hanging the test.
  for (int more = 1, guard = 0; guard < 10; ++guard) {
    rdwg_next_wide_segment(more);
    // The call that finds no further segment clears more and brings no new face, so its corner
    // count must not be recorded.
    if (!more) break;
    counts.push_back(Rdwg_Outputs.cornerCount);
  }
  // Widths 1 to 1 give four corners; widths 1 to 0 end in a point and give three.
  EXPECT_EQ(counts, (std::vector<int>{4, 3}));
  // Finishing the walk also clears the pending record and the converted mark set at the start.
  EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0);
  EXPECT_EQ(Rdwg_Spline.converted, 0);
}

using WidthOutlines = SegmentTest;

// The edge kinds of each row, and the rows' edges joined end to start.
std::vector<std::vector<int>> rowKinds() {
  std::vector<std::vector<int>> rows;
  for (const Rdwg_Hatch_Row& row : Rdwg_Hatch.rows) {
    std::vector<int> kinds;
    for (std::size_t i = 0; i < row.edges.size(); ++i) {
      kinds.push_back(row.edges[i].kind);
      // The modulo pairs the last edge with the first, so the check also proves that the boundary
      // closes.
      const Rdwg_Hatch_Edge& next = row.edges[(i + 1) % row.edges.size()];
      EXPECT_EQ(row.edges[i].end, next.start) << "edge " << i;
    }
    rows.push_back(kinds);
  }
  return rows;
}

void expectSolidFill() {
  EXPECT_EQ(Rdwg_Hatch.pattern, -1);
  EXPECT_EQ(Rdwg_Hatch.density, 100);
  EXPECT_EQ(Rdwg_Hatch.solidFill, 1);
}

// Extents are ordered lowest x, lowest y, highest x, highest y.
void expectExtents(const Rdwg_Hatch_Row& row, double x0, double y0, double x1, double y1) {
  EXPECT_NEAR(row.extents[0], x0, 1e-9);
  EXPECT_NEAR(row.extents[1], y0, 1e-9);
  EXPECT_NEAR(row.extents[2], x1, 1e-9);
  EXPECT_NEAR(row.extents[3], y1, 1e-9);
}

// Bulge 1 over the chord from (0, 0) to (2, 0) is a half circle of radius 1 about (1, 0). Width
// 0.5 gives arcs of radius 1.25 and 0.75 joined by two lines. Width 2 brings the inner radius to
// 0, so that arc drops out and the two lines meet at the centre. The extents are those of the
// outer arc's whole circle, hence y from -1.25 to 1.25 for a half circle.
TEST_F(WidthOutlines, AWideArcSegmentIsOneSolidBoundary) {
  constexpr int kArc = hatch_edge::kArc, kLine = hatch_edge::kStraight,
                kBack = hatch_edge::kArcReversed;
  struct Case {
    const char* name;
    int constant;
    double width;         // default width, or the start and end width when tapering
    double startW, endW;  // tapering widths
    double bulge;
    std::vector<int> kinds;
    std::vector<double> box;  // the row's extents, empty when not checked
  } cases[] = {
      {"constant", 1, 0.5, 0, 0, 1, {kArc, kLine, kBack, kLine}, {-0.25, -1.25, 2.25, 1.25}},
      {"constant clockwise",
       1,
       0.5,
       0,
       0,
       -1,
       {kArc, kLine, kBack, kLine},
       {-0.25, -1.25, 2.25, 1.25}},
      {"inner arc shrinks", 1, 2, 0, 0, 1, {kArc, kLine, kLine}, {-1, -2, 3, 2}},
      {"tapering", 0, 0, 0.5, 0.5, 1, {kArc, kLine, kBack, kLine}, {-0.25, -1.25, 2.25, 1.25}},
      {"tapering to the centre", 0, 0, 2, 2, 1, {kArc, kLine, kLine}, {}},
      {"tapering clockwise", 0, 0, 1, 0.2, -1, {kArc, kLine, kBack, kLine}, {-0.5, -1.3, 2.1, 1.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hatch state is shared between cases; clearing it makes the single row counted below this
    // case's own.
    Rdwg_Hatch = {};
    setVertices({{0, 0, 0, c.bulge, c.startW, c.endW}, {2, 0, 0, 0, 0, 0}});
    Rdwg_Polyline.constantWidth = c.constant;
    Rdwg_Polyline.tapering = 1 - c.constant;
    Rdwg_Current_Item.base[3] = c.width;
    Rdwg_Resolved.style = 19;
    int more = 0;
    // Puts the segment's centre and radius into the outputs before the outline is made; the checks
    // at the end of the loop expect them there unchanged.
    rdwg_get_bulge_arc(more);
    rdwg_wide_arc_outline();
    EXPECT_EQ(rowKinds(), std::vector<std::vector<int>>{c.kinds});
    expectSolidFill();
    ASSERT_EQ(Rdwg_Hatch.rows.size(), 1u);
    EXPECT_EQ(Rdwg_Hatch.rows[0].flags, hatch_path::kExternal);
    if (!c.box.empty()) expectExtents(Rdwg_Hatch.rows[0], c.box[0], c.box[1], c.box[2], c.box[3]);
    // The segment's own arc and style stay.
    EXPECT_NEAR(Rdwg_Outputs.radius, 1, 1e-12);
    EXPECT_NEAR(Rdwg_Outputs.centre[0], 1, 1e-12);
    EXPECT_EQ(Rdwg_Resolved.style, 19);
  }
}

TEST_F(WidthOutlines, DonutsBecomeRingsOrFilledDiscs) {
  struct Case {
    const char* name;
    int useSpec, closed, count;
    double bulge2, width;
    int result;
    std::vector<double> radii;  // of the rows: outer, then the hole
  } cases[] = {
      {"ring", 1, 1, 3, 1, 0.5, 30, {1.25, 0.75}},
      {"ring of negative bulges", 1, 1, 3, -1, 0.5, 30, {1.25, 0.75}},
      {"filled disc", 1, 1, 3, 1, 2, 30, {2}},
      {"nearly a disc", 1, 1, 3, 1, 1.99995, 30, {2}},
      {"UseSpecPolyWidths off", 0, 1, 3, 1, 0.5, 0, {}},
      {"open", 1, 0, 3, 1, 0.5, 0, {}},
      {"not half circles", 1, 1, 3, 0.9, 0.5, 0, {}},
      {"no width", 1, 1, 3, 1, 0.00005, 0, {}},
      {"three vertices", 1, 1, 4, 1, 0.5, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rdwg_Hatch = {};
    Dxf_Import_Settings.useSpecPolyWidths = c.useSpec;
    // The first bulge is a true half circle with the sign of the second, so the 0.9 case fails on
    // its second bulge alone.
    const double b1 = c.bulge2 < 0 ? -1 : 1;
    std::vector<Rdwg_Vertex> v = {{0, 0, 0, b1, 0, 0}, {2, 0, 0, c.bulge2, 0, 0}};
    for (int i = 2; i < c.count; ++i) v.push_back({0, 0, 0, 0, 0, 0});
    setVertices(v);
    Rdwg_Polyline.closed = c.closed;
    Rdwg_Current_Item.base[3] = c.width;
    EXPECT_EQ(rdwg_donut_outline(c.closed, c.count), c.result);
    // Checked before the refused cases leave the loop, so a refusal must also have added no rows.
    ASSERT_EQ(Rdwg_Hatch.rows.size(), c.radii.size());
    if (c.result == 0) continue;
    expectSolidFill();
    for (std::size_t i = 0; i < c.radii.size(); ++i) {
      const Rdwg_Hatch_Row& row = Rdwg_Hatch.rows[i];
      const double r = c.radii[i];
      expectExtents(row, 1 - r, -r, 1 + r, r);
      // The outer circle comes first and carries the external flag; the hole follows with none.
      EXPECT_EQ(row.flags, i == 0 ? hatch_path::kExternal : 0);
      ASSERT_EQ(row.edges.size(), 1u);
      EXPECT_EQ(row.edges[0].kind, hatch_edge::kArc);
      // A full circle is one arc edge that ends where it starts.
      EXPECT_EQ(row.edges[0].start, row.edges[0].end);
    }
    // For a disc the stored width is set to exactly twice the centre line's radius, so 1.99995
    // becomes 2.
    if (c.radii.size() == 1) { EXPECT_DOUBLE_EQ(Rdwg_Current_Item.base[3], 2); }
  }
}

// An open, straight polyline of two vertices turns into a trace when its width tapers, or when it
// is even but wide enough: 0.5 passes and 0.4 does not. The step from 0.4 to 0.40005 is too small
// to count as a taper.
TEST_F(WidthOutlines, OneWideSegmentBecomesATraceFace) {
  struct Case {
    const char* name;
    int useSpec, closed, count;
    double bulge, w1, w2;
    int result;
    std::vector<Corner> want;
  } cases[] = {
      {"to a point", 1, 0, 2, 0, 2, 0, 38, {{0, 1, 1}, {0, -1, 2}, {4, 0, 4}}},
      {"from a point", 1, 0, 2, 0, 0, 2, 38, {{0, 0, 1}, {4, -1, 2}, {4, 1, 4}}},
      {"tapering", 1, 0, 2, 0, 1, 0.2, 38, {{0, 0.5, 1}, {0, -0.5, 2}, {4, -0.1, 4}, {4, 0.1, 8}}},
      {"wide and even",
       1,
       0,
       2,
       0,
       0.5,
       0.5,
       38,
       {{0, 0.25, 1}, {0, -0.25, 2}, {4, -0.25, 4}, {4, 0.25, 8}}},
      {"thin and even", 1, 0, 2, 0, 0.4, 0.40005, 0, {}},
      {"UseSpecPolyWidths off", 0, 0, 2, 0, 2, 0, 0, {}},
      {"closed", 1, 1, 2, 0, 2, 0, 0, {}},
      {"bulged", 1, 0, 2, 0.5, 2, 0, 0, {}},
      {"three vertices", 1, 0, 3, 0, 2, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dxf_Import_Settings.useSpecPolyWidths = c.useSpec;
    Rdwg_Outputs.cornerCount = 0;
    // An accepted case changes the code to a trace, so it is put back before each call.
    Rdwg_Current_Item.readerCode = ITYPE_LWPOLYLINE;
    std::vector<Rdwg_Vertex> v = {{0, 0, 0, c.bulge, 0, 0}, {4, 0, 0, 0, 0, 0}};
    for (int i = 2; i < c.count; ++i) v.push_back({8, 0, 0, 0, 0, 0});
    setVertices(v);
    const double widths[2] = {c.w1, c.w2};
    // The widths come in as an argument while the vertices hold 0, so the face can only have taken
    // its widths from there.
    EXPECT_EQ(rdwg_single_wide_segment(c.closed, c.count, widths), c.result);
    if (c.result == 0) {
      // A refusal leaves both the corner count and the item's code as they were, so the item is
      // still a polyline to the caller.
      EXPECT_EQ(Rdwg_Outputs.cornerCount, 0);
      EXPECT_EQ(Rdwg_Current_Item.readerCode, ITYPE_LWPOLYLINE);
      continue;
    }
    EXPECT_EQ(Rdwg_Current_Item.readerCode, ITYPE_TRACE);
    expectCorners(handedFace(), c.want);
    // The vertex keeps its own widths.
    EXPECT_EQ(Rdwg_Vertices.entries[0].startWidth, 0);
  }
}

}  // namespace
}  // namespace yv::test
