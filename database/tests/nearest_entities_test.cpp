// Hit tests of a pick: the segment test, the meeting point of two lines
// under the pick, the candidate limit of the line search and the dimension
// search with its choice of the smallest dimension.
#include <gtest/gtest.h>

#include <cmath>

#include "base/pending_calls.h"
#include "console/drawing_counts.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/nearest_entities.h"
#include "database/point_store.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "display/plane_points.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv;
using namespace yv::test;

class Nearest_Entities : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
    clearPendingCallLog();
  }
};

TEST(Near_Segment, WithinTwiceThePickSize) {
  // Pick size 1 in a new drawing: the reach is 2, the bound itself outside.
  struct Case {
    double u, v, x1, y1, x2, y2;
    int hit;
  };
  const Case cases[] = {
      {5, 0, 0, 0, 10, 0, 1},     // on the segment
      {5, 1.99, 0, 0, 10, 0, 1},  // just inside the reach
      {5, 2.0, 0, 0, 10, 0, 0},   // exactly at the reach
      {5, -1.5, 10, 0, 0, 0, 1},  // ends given the other way round
      {11, 0, 0, 0, 10, 0, 0},    // past the end along the dominant axis
      {0.5, 5, 0, 0, 0, 10, 1},   // a steep segment measured across x
      {0, 11, 0, 0, 0, 10, 0},    // past a steep segment's end
      {1, 1.5, 1, 1, 1, 1, 1},    // a point-like segment: its first end
      {1, 3.5, 1, 1, 1, 1, 0},    // ... too far from it
      {30, 30, 0, 0, 10, 10, 0},  // the box misses the pick's square
      {5, 5.5, 0, 0, 10, 10, 1},  // a diagonal, 0.35 across
      {2, 7, 0, 0, 10, 10, 0},    // a diagonal, 3.5 across
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.u << ", " << c.v);
    int hit = -1;
    Near_Segment_Test(c.u, c.v, c.x1, c.y1, c.x2, c.y2, hit);
    EXPECT_EQ(hit, c.hit);
  }
}

TEST_F(Nearest_Entities, TwoLinesMeetUnderThePick) {
  makeLine(makePoint(0, 0.5), makePoint(10, 0.5));
  const int across = makeLine(makePoint(5.5, -5), makePoint(5.5, 5));
  struct Case {
    int mode;
    bool stored;
  };
  const Case cases[] = {{-1, false}, {1, true}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const int pointsBefore = Drawing_Counts.highest(kPointClass);
    double x = 5, y = 0, z = 0;
    int found = 0;
    Find_Nearest_Line(x, y, z, found, c.mode);
    EXPECT_NEAR(x, 5.5, 1e-9);
    EXPECT_NEAR(y, 0.5, 1e-9);
    if (!c.stored) {
      EXPECT_EQ(found, across);  // the later line of the pair
      EXPECT_EQ(Drawing_Counts.highest(kPointClass), pointsBefore);
      continue;
    }
    ASSERT_GT(found, 0);
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(found, px, py, pz);
    EXPECT_NEAR(px, 5.5, 1e-9);
    EXPECT_NEAR(py, 0.5, 1e-9);
  }
}

TEST_F(Nearest_Entities, LinesThatMeetOnlyAsDrawn) {
  // One line lies 5 above the other: as drawn in the plain view they cross
  // under the pick, in space they pass each other.
  makeLine(makePoint(0, 0.5), makePoint(10, 0.5));
  makeLine(makePoint(5.5, -5, 5), makePoint(5.5, 5, 5));
  double x = 5, y = 0, z = 0;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, -1);
  EXPECT_GT(found, 0);
  EXPECT_NEAR(x, 5.5, 1e-9);
  EXPECT_NEAR(y, 0.5, 1e-9);
}

TEST_F(Nearest_Entities, NoMeetingLeavesThePick) {
  struct Case {
    const char* what;
    int lines;  // parallel lines under the pick
  };
  const Case cases[] = {{"no line", 0}, {"one line", 1}, {"parallel lines", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingState();
    resetLayerTable();
    for (int i = 0; i < c.lines; ++i) makeLine(makePoint(0, 0.5 * i), makePoint(10, 0.5 * i));
    const int pointsBefore = Drawing_Counts.highest(kPointClass);
    double x = 5, y = 0.2, z = 0;
    int found = -7;
    Find_Nearest_Line(x, y, z, found, 1);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 0.2);
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), pointsBefore);
  }
}

TEST_F(Nearest_Entities, TheLineSearchKeepsFiveHundredCandidates) {
  for (int i = 0; i < pick::kMaxCandidates + 1; ++i)
    makeLine(makePoint(-10.0 - i, 0.001 * i), makePoint(10.0 + i, 0.001 * i));
  double x = 0, y = 0, z = 0;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, nearest_line::kCountOnly);
  EXPECT_EQ(found, pick::kMaxCandidates);
}

TEST_F(Nearest_Entities, ALineNotDrawnIsPassedBy) {
  const int shown = makeLine(makePoint(0, 1.0), makePoint(10, 1.0));
  const int hidden = makeLine(makePoint(0, 0.2), makePoint(10, 0.2));
  int style = 0, code = 0;
  Make_Style_Word(style, 4, code);
  Set_Line_Attr(hidden, style);
  const Pen_Tables_Record pens = Pen_Tables;
  Pen_Tables.penMap[4] = -1;  // pen 4 is not drawn
  double x = 5, y = 0, z = 0;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, nearest_line::kNearestAtOnce);
  Pen_Tables = pens;
  EXPECT_EQ(found, shown);
  Find_Nearest_Line(x, y, z, found, nearest_line::kNearestAtOnce);
  EXPECT_EQ(found, hidden);
}

// A dimension whose stored extents span (x0, y0) - (x1, y1) at z 0.
int dimensionOver(double x0, double y0, double x1, double y1) {
  const int n = makeDimension(makePoint(x0, y0), makePoint(x1, y1));
  Load_Dimension(n);
  Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{x1, x0, y1, y0, 0.0, 0.0}});
  Put_Dimension(n);
  return n;
}

TEST_F(Nearest_Entities, DimensionsHoldingThePick) {
  const int wide = dimensionOver(0, 0, 20, 10);
  const int small = dimensionOver(4, 4, 6, 6);
  dimensionOver(30, 30, 40, 40);                     // far away
  const int nearEdge = dimensionOver(7.5, 0, 9, 9);  // holds (7.2, 5) only when widened
  struct Case {
    const char* what;
    double x, y;
    int leaveOut, mode, found;
  };
  const Case cases[] = {
      {"count", 5, 5, 0, nearest::kCountOnly, 2},
      {"smallest first", 5, 5, 0, 0, small},
      {"smallest left out", 5, 5, small, 0, wide},
      {"one asked for", 5, 5, wide, 999, small},
      {"widened by the pick size", 7.2, 5, wide, 0, nearEdge},
      {"nothing there", 50, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int found = c.leaveOut, mode = c.mode;
    Find_Nearest_Dimension(found, c.x, c.y, 0, mode);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(mode, nearest::kStatusFound);
  }
}

TEST_F(Nearest_Entities, TheDimensionChoiceIsOffered) {
  const int wide = dimensionOver(0, 0, 20, 10);
  const int small = dimensionOver(4, 4, 6, 6);
  int found = 0, mode = 0;
  Find_Nearest_Dimension(found, 5, 5, 0, mode);
  EXPECT_EQ(found, small);
  EXPECT_EQ(Pick_Candidate_List.w[1], entityWord(kDimensionClass, small));
  EXPECT_EQ(Pick_Candidate_List.w[2], entityWord(kDimensionClass, wide));
  const auto& log = pendingCallLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("Flash_Candidate_Entities", 0), 0u);
}

TEST_F(Nearest_Entities, HiddenOrUnmeasuredDimensionsAreNotOffered) {
  const int bare = makeDimension(makePoint(0, 0), makePoint(10, 0));  // no extents stored
  const int freed = dimensionOver(0, -5, 10, 5);
  Load_Dimension(freed);
  Current.dimension.rec.w[dimension::kFirstPoint] = 0;
  Put_Dimension(freed);
  int found = 0, mode = nearest::kCountOnly;
  Find_Nearest_Dimension(found, 5, 0, 0, mode);
  EXPECT_EQ(found, 0);
  (void)bare;
}

}  // namespace

namespace {

TEST(Outline_To_View, PlainViewKeepsThePositionAndTheSeparators) {
  yv::resetView3D();
  auto& xyz = Plane_Points_Common.xyz;
  const double rows[4][3] = {{1, 2, 0}, {3, 4, 0}, {yv::plane_points::kSeparator, 0, 0}, {5, 6, 0}};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 3; ++k) xyz[3 * (r + 1) + k] = rows[r][k];
  Outline_To_View(4);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(xyz[3 * (r + 1)], rows[r][0]);
    EXPECT_EQ(xyz[3 * (r + 1) + 1], rows[r][1]);
  }
  // A count past the list's end stops at its last row.
  Outline_To_View(yv::plane_points::kRows + 100);
}

}  // namespace
