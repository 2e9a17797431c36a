// Planes written as HATCHes: by fill code, second value and release; edge
// paths of lines, arcs run both ways and curve stretches; polyline paths
// for planes with holes, with the extended data "FILL"; the polyline-path
// rules of the writer.
#include <cmath>
#include <cstdio>

#include "display/curve_words.h"
#include "exchange/hatch_writers.h"
#include "exchange/tests/export_planes_fixture.h"

namespace yv::test {
namespace {

using ExportPlanesHatch = ExportPlanesTest;

TEST_F(ExportPlanesHatch, APlaneIsWrittenByItsFillCodeSecondValueAndRelease) {
  const struct {
    const char* what;
    int code;
    int release;
    std::vector<std::string> kinds;
  } cases[] = {
      {"solid fill from release 6 on: a HATCH", 1, 12, {"HATCH"}},
      {"a fill of the program at release 6: a HATCH", 7, 6, {"HATCH"}},
      {"solid fill before release 6: a SOLID", 1, 5, {"SOLID"}},
      {"fill code 0: an invisible 3D face, new release", 0, 12, {"3DFACE"}},
      {"fill code 0: an invisible 3D face, old release", 0, 4, {"3DFACE"}},
      {"a hatch pattern (second value): its lines", 3 << 16, 12, {"LINE"}},
      {"a solid fill with a second value: its outline as the plane drawer walks it",
       1 | (3 << 16),
       12,
       {"POLYLINE", "VERTEX", "SEQEND"}},
      {"outline only: nothing", yv::plane::kPlain, 12, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dxf_Output_State.release = c.release;
    forgetWritten();
    const int n = plane(c.code, outline({square(0, 0, 10)}));
    Export_Planes();
    std::vector<std::string> kinds;
    for (const std::string& k : names())
      if (kinds.empty() || kinds.back() != k) kinds.push_back(k);
    EXPECT_EQ(kinds, c.kinds);
    for (const Written& w : written()) {
      EXPECT_EQ(w.layer(), layerName(kPlaneLayer));
      EXPECT_EQ(w.slot, yv::dxf_slot::kModel);
    }
    if (c.kinds == std::vector<std::string>{"3DFACE"}) {
      ASSERT_EQ(count("3DFACE"), 1);
      EXPECT_EQ(first("3DFACE")[0].record.flag[0], 15);
    }
    passOver(n);
  }
  const Referee_Verdict v = saved();
  EXPECT_EQ(hatches(v), (std::vector<std::string>{"SOLID 1 0 1 EL,L,L,L", "SOLID 1 0 1 EL,L,L,L"}));
}

// A "D": a line, the arc of a circle from its start to its end, two lines;
// the same outline run the other way takes the arc from its end back to
// its start, clockwise. Both name the one arc the circle draws.
TEST_F(ExportPlanesHatch, ArcsRunEitherWayGiveTheArcTheCircleDraws) {
  const int a = point(0, 0), b = point(10, 0), d = point(10, 10), e = point(0, 10);
  int circle = 0;
  {
    const Building building;
    circle = makeCircle(makePoint(10, 5), b, d);
  }
  const int forwards = plane(1, {a, b, -d, circle, e, a});
  Export_Planes();
  passOver(forwards);
  plane(1, {a, e, d, -b, circle, a});
  Export_Planes();
  const Referee_Verdict v = saved(1);
  const std::string arc = "A%d@10.000000/5.000000/5.000000/270.000000/90.000000";
  char ccw[96], cw[96];
  std::snprintf(ccw, sizeof ccw, arc.c_str(), 1);
  std::snprintf(cw, sizeof cw, arc.c_str(), 0);
  EXPECT_EQ(hatches(v), (std::vector<std::string>{"SOLID 1 0 1 EL," + std::string(ccw) + ",L,L",
                                                  "SOLID 1 0 1 EL,L," + std::string(cw) + ",L"}));
}

// An edge marked by a bulge: the arc of the marker's centre, turning
// anticlockwise for a positive bulge and clockwise for a negative one
// (ezdxf gives a clockwise arc's angles from its end round to its start).
TEST_F(ExportPlanesHatch, ABulgeMarkerGivesAnArcEdgeTurningItsWay) {
  const int a = point(0, 0), b = point(10, 0), c = point(10, 10), d = point(0, 10);
  std::vector<std::string> expected;
  for (const double bulge : {1.0, -0.5}) {
    double value = bulge;
    int marker = 0;
    Bulge_Code(1, value, marker);
    const int n = plane(1, {a, -b, marker, c, d, a});
    Export_Planes();
    passOver(n);
    double cx = 0, cy = 0, cz = 0;
    Arc_Centre_From_Bulge(0, 0, 0, 10, 0, 0, cx, cy, cz, marker - 370000000);
    const auto degrees = [&](double x) {
      const double t = std::atan2(-cy, x - cx) * 180.0 / 3.141592653589793;
      return t < 0 ? t + 360.0 : t + 0.0;  // no "-0"
    };
    const double from = bulge > 0 ? degrees(0) : degrees(10);
    const double to = bulge > 0 ? degrees(10) : degrees(0);
    char arc[160];
    std::snprintf(arc, sizeof arc, "SOLID 1 0 1 EA%d@%.6f/%.6f/%.6f/%.6f/%.6f,L,L,L",
                  bulge > 0 ? 1 : 0, cx, cy, std::hypot(cx, cy), from, to);
    expected.push_back(arc);
  }
  EXPECT_EQ(hatches(saved()), expected);
}

TEST_F(ExportPlanesHatch, ACurveEdgeBecomesLineEdgesThroughItsPoints) {
  const int a = point(0, 0), b = point(10, 0), c = point(10, 10), d = point(0, 10);
  int curve = 0;
  {
    const Building building;
    curve = makeCurve({a, makePoint(5, -3), b});
  }
  plane(1, {a, -b, -curve, c, d, a});
  Export_Planes();
  const Referee_Verdict v = saved();
  EXPECT_EQ(hatches(v), (std::vector<std::string>{"SOLID 1 0 1 EL,L,L,L,L"}));
}

TEST_F(ExportPlanesHatch, AnArcLoopBeforeRelease6IsNotWritten) {
  Dxf_Output_State.release = 4;
  const int a = point(0, 0), b = point(10, 0), d = point(10, 10), e = point(0, 10);
  int circle = 0;
  {
    const Building building;
    circle = makeCircle(makePoint(10, 5), b, d);
  }
  plane(1, {a, b, -d, circle, e, a});
  Export_Planes();
  EXPECT_TRUE(written().empty());
}

// A hidden part of an outline (its words behind -32300, up to the next
// negative word) is no loop of the hatch.
TEST_F(ExportPlanesHatch, AHiddenPartOfTheOutlineIsLeftOut) {
  const std::vector<int> outer = square(0, 0, 10), hidden = square(2, 2, 4);
  std::vector<int> words = outline({outer});
  words.insert(words.end(), {-hidden[0], -32300, hidden[1], hidden[2], hidden[3], hidden[0]});
  int loops = 0;
  const int single = plane(1, words);
  Count_Boundary_Loops(single, loops);
  EXPECT_EQ(loops, 1);
  Export_Planes();
  passOver(single);
  // Drawn by the plane drawer (a plane of two loops), the hidden part is
  // no polyline path either.
  std::vector<int> twoLoops = outline({square(20, 0, 10), square(22, 2, 4)});
  twoLoops.insert(twoLoops.end(), words.end() - 6, words.end());
  plane(1, twoLoops);
  Export_Planes();
  EXPECT_EQ(hatches(saved()),
            (std::vector<std::string>{"SOLID 1 0 1 EL,L,L,L",
                                      "SOLID 1 0 1 P4 P4 | 1002:{ 1000:FILL=1 1002:}"}));
}

// A plane with a hole is drawn by the plane drawer into two polyline paths;
// fill codes 1 to 19 mark the hatch with the extended data "FILL".
TEST_F(ExportPlanesHatch, AHoleGivesPolylinePathsAndTheFillCodeAsExtendedData) {
  const struct {
    int fill;
    std::string xdata;
  } cases[] = {
      {1, " | 1002:{ 1000:FILL=1 1002:}"}, {19, " | 1002:{ 1000:FILL=19 1002:}"}, {25, ""}};
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    forgetWritten();
    const int n = plane(c.fill, outline({square(0, 0, 10), square(2, 2, 4)}));
    Export_Planes();
    EXPECT_EQ(names(), std::vector<std::string>{"HATCH"});
    expected.push_back("SOLID 1 0 1 P4 P4" + c.xdata);
    passOver(n);
  }
  EXPECT_EQ(hatches(saved(1)), expected);
}

// The polyline-path rules: a last point repeating the first is dropped, an
// outline of fewer than three points gives no path, and a hatch without a
// path is not appended (nor does its extended data go to the next entity).
TEST_F(ExportPlanesHatch, PolylinePathsKeepTheirDistinctPointsAndEmptyHatchesAreLeftOut) {
  const double closed[] = {0, 0, 4, 0, 4, 4, 0, 4, 0, 0};
  const double two[] = {0, 0, 4, 4};
  wdwg_hatch_begin(1, kPlaneLayer, yv::dxf_slot::kModel, 0, 1);
  wdwg_hatch_polyline_path(5, closed);
  wdwg_hatch_polyline_path(2, two);
  wdwg_hatch_end(-1, yv::dxf_slot::kModel);
  ASSERT_EQ(count("HATCH"), 1);

  forgetWritten();
  wdwg_hatch_begin(1, kPlaneLayer, yv::dxf_slot::kModel, 0, 1);
  wdwg_hatch_polyline_path(2, two);
  setSlot(1, "FILL");
  setSlot(2, "3");
  wdwg_pending_attr(1);
  wdwg_hatch_end(-1, yv::dxf_slot::kModel);
  EXPECT_EQ(count("HATCH"), 0);
  const Export_Point p = {0, 0, 0}, q = {1, 1, 0};
  wdwg_line(p, q, 0.0, 1, 0, kPlaneLayer, yv::dxf_slot::kModel, 0);

  const Referee_Verdict v = saved();
  EXPECT_EQ(hatches(v), (std::vector<std::string>{"SOLID 1 0 1 P4"}));
  const std::vector<std::string> lines = linesStarting(v, "ENT\t*MODEL\tLINE\t");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].back(), '\t');  // no extended data
}

// Edge paths count the edges they end up with, and one without an edge is
// taken out again.
TEST_F(ExportPlanesHatch, AnEdgePathHoldsTheEdgesWrittenToIt) {
  const Export_Point a = {0, 0, 0}, b = {4, 0, 0}, c = {4, 4, 0}, centre = {2, 0, 0};
  wdwg_hatch_begin(1, kPlaneLayer, yv::dxf_slot::kModel, 0, 1);
  wdwg_hatch_edge_path(7);
  wdwg_hatch_line_edge(a, b);
  wdwg_hatch_line_edge(b, c);
  wdwg_hatch_line_edge(c, a);
  wdwg_hatch_path_end();
  wdwg_hatch_edge_path(2);
  wdwg_hatch_path_end();
  wdwg_hatch_edge_path(1);
  wdwg_hatch_arc_edge(a, a, centre, 0);  // a whole circle
  wdwg_hatch_end(3, yv::dxf_slot::kModel);
  EXPECT_EQ(hatches(saved()),
            (std::vector<std::string>{
                "SOLID 1 0 1 EL,L,L EA1@2.000000/0.000000/2.000000/0.000000/360.000000"}));
}

}  // namespace
}  // namespace yv::test
