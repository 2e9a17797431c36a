// The vertex array cut into straight runs, bulge arcs and wide faces, the
// arc of a bulged segment, and the arc accessor.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "exchange/curve_accessors.h"
#include "exchange/import_accessors.h"
#include "exchange/tests/segment_fixture.h"
#include "exchange/wide_segments.h"
#include "geometry/local_axes.h"
#include "graphics/line_type_table.h"

namespace yv::test {
namespace {

constexpr double kPi = std::numbers::pi;

// One step of the walk: the kind and, for a run, its point count.
struct Step {
  int kind;
  // Stays 0 for arcs and wide faces, as walk() fetches points only for straight runs.
  int points;
  bool operator==(const Step&) const = default;
};

// Every segment the engine's converter would take, as it takes them.
std::vector<Step> walk() {
  std::vector<Step> steps;
  // The bound turns a walk that never reaches its end into a failed comparison instead of a hang.
  // It lies far above the number of steps any case here expects.
  for (int guard = 0; guard < 100000; ++guard) {
    int kind = 0, more = 0;
    rdwg_next_segment_kind(kind, more);
    if (!more) break;
    int points = 0;
    // Runs and arcs have to be fetched, since their accessors move Rdwg_Polyline.segmentPosition
    // on. A wide straight face needs no such call: rdwg_next_segment_kind alone is expected to get
    // past it, as the two faces in a row of "width 3.0" show.
    if (kind == segment_kind::kStraightRun) {
      double rotation[3];
      std::vector<double> xyz;
      std::vector<int> flags;
      int layer, pen, style, width, runMore, spare, pending, spare2;
      double defaultWidth;
      rdwg_get_straight_run(rotation, xyz, flags, points, layer, pen, style, width, defaultWidth,
                            runMore, spare, pending, spare2);
    } else if (kind == segment_kind::kArc || kind == segment_kind::kWideArc) {
      int arcMore = 0;
      rdwg_get_bulge_arc(arcMore);
    }
    steps.push_back({kind, points});
  }
  return steps;
}

// Zigzags between y = 0 and y = 1, so neighbouring vertices never coincide: n = 4 gives (0,0),
// (1,1), (2,0), (3,1). Bulge and widths are zero, and the tests set them on single vertices
// afterwards.
std::vector<Rdwg_Vertex> straight(int n) {
  std::vector<Rdwg_Vertex> v;
  for (int i = 0; i < n; ++i) v.push_back({double(i), double(i % 2), 0, 0, 0, 0});
  return v;
}

using PolylineSegments = SegmentTest;

constexpr int kRun = segment_kind::kStraightRun;
constexpr int kArc = segment_kind::kArc;
constexpr int kFace = segment_kind::kWideStraight;
constexpr int kWideArc = segment_kind::kWideArc;

TEST_F(PolylineSegments, KindsOfSegmentsAlongThePolyline) {
  struct Case {
    const char* name;
    int vertices;
    // A bulge belongs to the segment that starts at its vertex. With {2, 0.5} on five vertices the
    // run takes vertices 0 to 2, the arc goes from 2 to 3, and the last run takes 3 and 4, so
    // neighbouring steps share a vertex.
    std::vector<std::pair<int, double>> bulges;  // vertex, bulge
    std::vector<int> tapered;                    // vertices with a start width of 1
    double constant;                             // default width (constant-width polyline)
    int style;
    std::vector<Step> want;
  } cases[] = {
      {"two vertices", 2, {}, {}, 0, 0, {{kRun, 2}}},
      {"three vertices", 3, {}, {}, 0, 0, {{kRun, 3}}},
      {"seven vertices", 7, {}, {}, 0, 0, {{kRun, 7}}},
      {"bulge inside", 5, {{2, 0.5}}, {}, 0, 0, {{kRun, 3}, {kArc, 0}, {kRun, 2}}},
      {"bulge first", 3, {{0, -0.5}}, {}, 0, 0, {{kArc, 0}, {kRun, 2}}},
      {"bulge last", 3, {{1, 1}}, {}, 0, 0, {{kRun, 2}, {kArc, 0}}},
      {"two arcs", 3, {{0, 1}, {1, 1}}, {}, 0, 0, {{kArc, 0}, {kArc, 0}}},
      {"bulge at BulgeMinVal", 4, {{1, 0.01}}, {}, 0, 0, {{kRun, 4}}},
      {"bulge above BulgeMinVal", 4, {{1, 0.0101}}, {}, 0, 0, {{kRun, 2}, {kArc, 0}, {kRun, 2}}},
      {"negative at BulgeMinVal", 4, {{1, -0.01}}, {}, 0, 0, {{kRun, 4}}},
      {"width 2.9", 3, {}, {}, 2.9, 0, {{kRun, 3}}},
      {"width 3.0", 3, {}, {}, 3.0, 0, {{kFace, 0}, {kFace, 0}}},
      {"width 3.0 patterned", 3, {}, {}, 3.0, 20, {{kRun, 3}}},
      {"width 3.0 bulged", 3, {{1, 0.5}}, {}, 3.0, 0, {{kFace, 0}, {kWideArc, 0}}},
      {"tapered inside", 4, {}, {1}, 0, 0, {{kRun, 2}, {kFace, 0}, {kRun, 2}}},
      {"tapered first", 3, {}, {0}, 0, 0, {{kFace, 0}, {kRun, 2}}},
      {"tapered arc", 3, {{0, 0.5}}, {0}, 0, 0, {{kWideArc, 0}, {kRun, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Rdwg_Vertex> v = straight(c.vertices);
    for (const auto& [i, b] : c.bulges) v[i].bulge = b;
    for (int i : c.tapered) v[i].startWidth = 1;
    setVertices(v);
    // Every row writes all four words, zeros included, so that no row depends on what the row
    // before it left in the shared records.
    Rdwg_Polyline.tapering = c.tapered.empty() ? 0 : 1;
    Rdwg_Polyline.constantWidth = c.constant > 0 ? 1 : 0;
    Rdwg_Current_Item.base[3] = c.constant;
    // The style matters only beside a wide constant width: at 3.0 style 0 gives one face per
    // segment, while style 20 keeps the whole polyline a single run.
    Rdwg_Resolved.style = c.style;
    EXPECT_EQ(walk(), c.want);
  }
}

TEST_F(PolylineSegments, ARunEndsOnTheBulgedVertexAndGoesOnAfterTheArc) {
  std::vector<Rdwg_Vertex> v = straight(5);
  v[2].bulge = 1;
  setVertices(v);
  Rdwg_Entity_Words.angles[0] = 30;
  // This word and Rdwg_Spline.converted are one-time flags. Both are set here so that the test can
  // follow when they are handed out and when they are cleared.
  Rdwg_Entity_Words.pendingRecord = 1;
  Rdwg_Spline.converted = 1;
  Rdwg_Current_Item.base[3] = 0.25;
  Rdwg_Current_Item.realWidth = 1;
  double rotation[3];
  std::vector<double> xyz;
  std::vector<int> flags;
  int count, layer, pen, style, width, more, spare, pending, spare2;
  double defaultWidth;
  rdwg_get_straight_run(rotation, xyz, flags, count, layer, pen, style, width, defaultWidth, more,
                        spare, pending, spare2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(xyz, (std::vector<double>{0, 0, 0, 1, 1, 0, 2, 0, 0}));
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 0}));
  // The run stops at vertex 2, short of the last vertex, so there are segments left to fetch.
  EXPECT_EQ(more, 1);
  EXPECT_EQ(pending, 3);  // the attribute record + 2 x the spline-converted flag
  EXPECT_EQ(width, -1);   // the real width is handed out instead
  EXPECT_DOUBLE_EQ(defaultWidth, 0.25);
  EXPECT_DOUBLE_EQ(rotation[0], 30);
  // The position is the index of the vertex where the next segment starts. It stays on the run's
  // last point, because the arc begins there too.
  EXPECT_EQ(Rdwg_Polyline.segmentPosition, 2);

  int kind = 0;
  rdwg_next_segment_kind(kind, more);
  ASSERT_EQ(kind, kArc);
  rdwg_get_bulge_arc(more);
  EXPECT_EQ(Rdwg_Polyline.segmentPosition, 3);
  rdwg_next_segment_kind(kind, more);
  ASSERT_EQ(kind, kRun);
  rdwg_get_straight_run(rotation, xyz, flags, count, layer, pen, style, width, defaultWidth, more,
                        spare, pending, spare2);
  EXPECT_EQ(xyz, (std::vector<double>{3, 1, 0, 4, 0, 0}));
  EXPECT_EQ(more, 0);
  // Still 3: neither the first run, which reported more to come, nor the arc cleared the flags.
  EXPECT_EQ(pending, 3);
  // Spent with the last run.
  EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0);
  EXPECT_EQ(Rdwg_Spline.converted, 0);
  rdwg_next_segment_kind(kind, more);
  EXPECT_EQ(more, 0);
}

TEST_F(PolylineSegments, ArraysOfNoSegmentHandOutNothing) {
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    setVertices(straight(n));
    Rdwg_Entity_Words.pendingRecord = 1;
    EXPECT_EQ(walk(), std::vector<Step>{});
    // With no segment, walk() stops after its first rdwg_next_segment_kind, so that call has to
    // clear the record itself. Otherwise it would still be pending for the next entity.
    EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0);
    double rotation[3];
    std::vector<double> xyz;
    std::vector<int> flags;
    int count, layer, pen, style, width, more, spare, pending, spare2;
    double defaultWidth;
    rdwg_get_straight_run(rotation, xyz, flags, count, layer, pen, style, width, defaultWidth, more,
                          spare, pending, spare2);
    // A lone vertex is still copied out as one point, so callers can't take a count above 0 to
    // mean that there is a segment.
    EXPECT_EQ(count, n);
    EXPECT_EQ(more, 0);
    EXPECT_EQ(Rdwg_Polyline.segmentPosition, 0);
    // Starts at 1 so that the 0 below can only come from the accessor.
    int arcMore = 1;
    rdwg_get_bulge_arc(arcMore);
    EXPECT_EQ(arcMore, 0);
    EXPECT_EQ(Rdwg_Polyline.segmentPosition, 0);
  }
}

// The last point of a full run is the first of the next, or a segment would be lost at the cut.
// For 32001 vertices the runs cover 0 to 15999, 15999 to 31998 and 31998 to 32000, the last with 3
// points.
TEST_F(PolylineSegments, LongRunsAreCutAt16000PointsSharingTheCut) {
  struct Case {
    int vertices;
    std::vector<Step> want;
  } cases[] = {{16000, {{kRun, 16000}}},
               {16001, {{kRun, 16000}, {kRun, 2}}},
               {32001, {{kRun, 16000}, {kRun, 16000}, {kRun, 3}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertices);
    setVertices(straight(c.vertices));
    EXPECT_EQ(walk(), c.want);
  }
}

// The swept angle counter-clockwise from start to end, in (0, 2 pi].
double sweep(double start, double end) {
  // From 3 pi / 2 to pi / 2 the difference is -pi, which becomes pi after one added turn. Equal
  // angles give a full turn, not 0.
  double s = end - start;
  while (s <= 0) s += 2 * kPi;
  while (s > 2 * kPi) s -= 2 * kPi;
  return s;
}

TEST_F(PolylineSegments, BulgeArcsRunCounterClockwiseFromTheirFirstPoint) {
  struct Case {
    double a[3], b[3];
    double bulge;
    // Only x and y: the centre's z is checked against that of the first point.
    double centre[2], radius;
    bool reversed;  // the arc runs from b to a
  } cases[] = {
      {{0, 0, 0}, {2, 0, 0}, 1, {1, 0}, 1, false},
      {{0, 0, 0}, {2, 0, 0}, -1, {1, 0}, 1, true},
      {{0, 0, 5}, {0, 4, 5}, 1, {0, 2}, 2, false},
      // A quarter circle: bulge tan(pi / 8).
      {{1, 0, 0}, {0, 1, 0}, std::tan(kPi / 8), {0, 0}, 1, false},
      {{0, 1, 0}, {1, 0, 0}, -std::tan(kPi / 8), {0, 0}, 1, true},
      // A three-quarter circle.
      {{1, 0, 0}, {0, -1, 0}, std::tan(3 * kPi / 8), {0, 0}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bulge);
    yv::rdwgBulgeArc(c.a, c.b, c.bulge);
    const Rdwg_Outputs_Record& o = Rdwg_Outputs;
    EXPECT_NEAR(o.centre[0], c.centre[0], 1e-9);
    EXPECT_NEAR(o.centre[1], c.centre[1], 1e-9);
    EXPECT_NEAR(o.centre[2], c.a[2], 1e-9);
    EXPECT_NEAR(o.radius, c.radius, 1e-9);
    // A bulge is the tangent of a quarter of the swept angle: 1 gives 4 x pi / 4 = pi, a half
    // circle, so a chord of 2 has radius 1. The sign gives only the direction, hence the fabs.
    EXPECT_NEAR(sweep(o.startAngle, o.endAngle), 4 * std::atan(std::fabs(c.bulge)), 1e-9);
    // A negative bulge runs clockwise from a to b. As the output arc is counter-clockwise, it has
    // to start at b.
    const double(&first)[3] = c.reversed ? c.b : c.a;
    const double(&second)[3] = c.reversed ? c.a : c.b;
    EXPECT_NEAR(o.centre[0] + c.radius * std::cos(o.startAngle), first[0], 1e-9);
    EXPECT_NEAR(o.centre[1] + c.radius * std::sin(o.startAngle), first[1], 1e-9);
    EXPECT_NEAR(o.centre[0] + c.radius * std::cos(o.endAngle), second[0], 1e-9);
    EXPECT_NEAR(o.centre[1] + c.radius * std::sin(o.endAngle), second[1], 1e-9);
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(o.arcEnds[i], first[i]);
      EXPECT_DOUBLE_EQ(o.arcEnds[3 + i], second[i]);
    }
    // The bulge keeps its sign even when the ends were swapped, so arcBulge still tells the
    // direction from a to b.
    EXPECT_DOUBLE_EQ(o.arcBulge, c.bulge);
  }
}

TEST_F(PolylineSegments, BulgeArcAnglesAreTakenInThePlaneOfTheRotationAngles) {
  // The chord (0, 0) to (0, 2) seen from below (turned 180 degrees about
  // x) runs downwards: the same centre, the angles of the other side.
  struct Case {
    double angles[3];
    double start, end;
  } cases[] = {{{0, 0, 0}, 3 * kPi / 2, kPi / 2}, {{0, 180, 0}, kPi / 2, 3 * kPi / 2}};
  // The first point lies straight below the centre (0, 1), at 3 pi / 2. Turning the plane about x
  // flips y, which puts the same point at pi / 2. The centre is compared in world coordinates and
  // so is the same in both rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angles[1]);
    for (int i = 0; i < 3; ++i) Rdwg_Entity_Words.angles[i] = c.angles[i];
    yv::rdwgBulgeArc({0, 0, 0}, {0, 2, 0}, 1);
    const Rdwg_Outputs_Record& o = Rdwg_Outputs;
    EXPECT_NEAR(o.centre[0], 0, 1e-9);
    EXPECT_NEAR(o.centre[1], 1, 1e-9);
    EXPECT_NEAR(o.centre[2], 0, 1e-9);
    EXPECT_NEAR(o.radius, 1, 1e-9);
    // The remainder makes angles a whole turn apart equal, so -pi / 2 passes for 3 pi / 2.
    EXPECT_NEAR(std::remainder(o.startAngle - c.start, 2 * kPi), 0, 1e-9);
    EXPECT_NEAR(std::remainder(o.endAngle - c.end, 2 * kPi), 0, 1e-9);
    EXPECT_EQ(Local_Axes_On(), 0);  // the axes are back as they were
  }
}

// A patterned program line style of the given pattern length; its number.
int patternedStyle(double length) {
  Line_Type_Record r;
  r.setReal8(line_type::kPatternLength, length);
  r.setWord(line_type::kElementCount, 2);
  r.setElementLength(1, 0.5);
  r.setElementLength(2, 0.5);
  Line_Type_Table.current = r;
  Line_Type_Table.currentName.set("SEGMENT DASHES");
  int n = line_type::kMaxTypes;
  // Stores what Line_Type_Table.current and currentName hold, so both must be filled first.
  // Callers use the value n has after the call as the style number.
  Allocate_Line_Type(n, line_type::kStoreCurrent);
  return n;
}

TEST_F(PolylineSegments, TheArcKeepsItsPatternWhenItsLengthHoldsOne) {
  const int dashed = patternedStyle(10.0);
  ASSERT_GE(dashed, 18);
  double pattern = 0;
  // The length is read back from the table, because the cases below are fractions of the length
  // the table reports.
  Line_Type_Pattern_Length(dashed, pattern);
  ASSERT_GT(pattern, 0);
  // Radius 1: the arc is radius x the swept radians long; a full turn is
  // 2 pi, not 6.3146.
  struct Case {
    // Below 1.0 the arc is too short for one pattern and its style becomes 0; exactly 1.0 is
    // enough. The rows just below 1 guard the factor: with 6.3146 for a full turn, 0.996 would
    // come out as 0.996 x 6.3146 / 6.2832 = 1.001 and wrongly keep the pattern.
    double sweepOfPattern;  // the arc's length as a fraction of the pattern
    int style;
  } cases[] = {{0.5, 0}, {0.999, 0}, {0.996, 0}, {1.0, dashed}, {1.2, dashed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sweepOfPattern);
    Rdwg_Resolved.style = dashed;
    Rdwg_Outputs.centre[0] = 1;
    Rdwg_Outputs.radius = 1;
    Rdwg_Outputs.startAngle = 0.25;
    // At radius 1 the difference of the angles is the arc's length, even where it passes a full
    // turn.
    Rdwg_Outputs.endAngle = 0.25 + c.sweepOfPattern * pattern;
    double rotation[3], centre[3], radius, start, end, defaultWidth;
    int layer, pen, style, width, more;
    rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width, defaultWidth,
                 more);
    EXPECT_EQ(style, c.style);
  }
}

TEST_F(PolylineSegments, TheArcAccessorHandsOutTheArcAndItsFlags) {
  Rdwg_Outputs.centre[0] = 3;
  Rdwg_Outputs.centre[1] = 4;
  Rdwg_Outputs.radius = 2;
  Rdwg_Outputs.startAngle = 0.5;
  Rdwg_Outputs.endAngle = 2.5;
  Rdwg_Entity_Words.angles[2] = 90;
  Rdwg_Entity_Words.pendingRecord = 32;
  Rdwg_Resolved.pen = 7;
  Rdwg_Current_Item.base[3] = 0.35;
  struct Case {
    int realWidth;
    int width;
  } cases[] = {{0, 12}, {1, -1}};
  for (const Case& c : cases) {
    Rdwg_Current_Item.realWidth = c.realWidth;
    Rdwg_Resolved.width = 12;
    double rotation[3], centre[3], radius, start, end, defaultWidth;
    int layer, pen, style, width, more;
    // Set again for each row, because the accessor clears it when handing it out.
    Rdwg_Entity_Words.pendingRecord = 32;
    EXPECT_EQ(rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width,
                           defaultWidth, more),
              32);
    // Unlike rdwg_get_bulge_arc between two runs, this accessor uses up the record at once, so a
    // second call would not return it again.
    EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0);
    EXPECT_DOUBLE_EQ(centre[0], 3);
    EXPECT_DOUBLE_EQ(centre[1], 4);
    EXPECT_DOUBLE_EQ(radius, 2);
    EXPECT_DOUBLE_EQ(start, 0.5);
    EXPECT_DOUBLE_EQ(end, 2.5);
    EXPECT_DOUBLE_EQ(rotation[2], 90);
    EXPECT_EQ(pen, 7);
    EXPECT_EQ(width, c.width);
    EXPECT_DOUBLE_EQ(defaultWidth, 0.35);
  }
}

}  // namespace
}  // namespace yv::test
