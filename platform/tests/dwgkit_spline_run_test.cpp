// The kit's run of a SPLINE: its knots, weights, control and fit points and
// tangents as the entity holds them, in file order, beside the counts it
// declares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dwgkit/entity_runs.h"
#include "platform/tests/dwgkit_support.h"

namespace {

using namespace pl;

// An R12 drawing of the entities (DXF text, one group a line pair).
std::string drawingOf(const std::string& entities) {
  return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// Both lines end in a newline, so groups can be joined with plain + and drawingOf() can put its
// closing groups right behind them.
std::string group(int code, const std::string& value) {
  return std::to_string(code) + "\n" + value + "\n";
}

// The y and z codes are the x code plus 10 and 20, so point(12, 1, 0, 0) writes groups 12, 22 and
// 32. std::to_string prints six decimals: a coordinate that needs more would reach the file
// rounded and fail the comparison below.
std::string point(int code, double x, double y, double z) {
  return group(code, std::to_string(x)) + group(code + 10, std::to_string(y)) +
         group(code + 20, std::to_string(z));
}

// The declared counts stand apart from the vectors because the two may disagree; a case states
// both, and neither is derived from the other.
struct Want {
  int flags, degree;
  int declaredKnots, declaredControl, declaredFit;
  std::vector<double> knots, weights;
  std::vector<adPoint> control, fit;
  bool start, end;
  adPoint startTangent, endTangent;
};

void expectPoints(const std::vector<adPoint>& got, const std::vector<adPoint>& want,
                  const char* label) {
  // In a void helper a failed ASSERT leaves just the helper, so the loop can't index past the
  // shorter list, while the calling test goes on with its next check.
  ASSERT_EQ(got.size(), want.size()) << label;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << label << " " << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << label << " " << i;
    EXPECT_DOUBLE_EQ(got[i].z, want[i].z) << label << " " << i;
  }
}

TEST(DwgKitSplineRun, RunsAreWhatTheEntityHolds) {
  struct Case {
    const char* label;
    std::string body;
    Want want;
  };
  // In the second case 72 declares 1000000 knots and the file has none: the count must come back
  // unchanged beside an empty vector. In the third, groups 20 and 30 (5 and 6) precede any 10 and
  // vanish; 10=1 and 20=2 give the first point, and the next 10 opens the second before a z was
  // read, so the points are (1, 2, 0) and (3, 4, 7).
  const Case cases[] = {
      {"rational, with tangents and fit points",
       group(70, "12") + group(71, "3") + group(72, "8") + group(73, "4") + group(74, "2") +
           point(12, 1, 0, 0) + point(13, 0, 1, 0) + group(40, "0") + group(40, "0") +
           group(40, "0") + group(40, "0") + group(40, "1") + group(40, "1") + group(40, "1") +
           group(40, "1") + point(10, 0, 0, 0) + group(41, "1") + point(10, 1, 2, 3) +
           group(41, "0.5") + point(10, 4, 5, 6) + group(41, "0.5") + point(10, 7, 8, 9) +
           group(41, "1") + point(11, 0, 0, 0) + point(11, 7, 8, 9),
       {12,
        3,
        8,
        4,
        2,
        {0, 0, 0, 0, 1, 1, 1, 1},
        {1, 0.5, 0.5, 1},
        {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
        {{0, 0, 0}, {7, 8, 9}},
        true,
        true,
        {1, 0, 0},
        {0, 1, 0}}},
      {"declared counts far from the runs",
       group(70, "0") + group(71, "2") + group(72, "1000000") + group(73, "999999") +
           group(74, "-5") + point(10, 1, 1, 0) + point(10, 2, 2, 0) + point(10, 3, 1, 0),
       {0,
        2,
        1000000,
        999999,
        -5,
        {},
        {},
        {{1, 1, 0}, {2, 2, 0}, {3, 1, 0}},
        {},
        false,
        false,
        {},
        {}}},
      {"y and z before any x are dropped; a missing z is 0",
       group(71, "3") + group(20, "5") + group(30, "6") + group(10, "1") + group(20, "2") +
           group(10, "3") + group(20, "4") + group(30, "7"),
       {0, 3, 0, 0, 0, {}, {}, {{1, 2, 0}, {3, 4, 7}}, {}, false, false, {}, {}}},
      {"no points at all",
       group(70, "1") + group(71, "3"),
       {1, 3, 0, 0, 0, {}, {}, {}, {}, false, false, {}, {}}},
  };
  for (const Case& c : cases) {
    pltest::Drawing dwg = pltest::loadText(drawingOf(group(0, "SPLINE") + group(8, "0") + c.body));
    ASSERT_TRUE(dwg) << c.label << ": " << adErrorText(adLastError());
    const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
    ASSERT_EQ(model.size(), 1u) << c.label;
    adSplineRun run;
    ASSERT_TRUE(adSplineGet(model[0].header, model[0].record, &run)) << c.label;
    const Want& w = c.want;
    EXPECT_EQ(run.flags, w.flags) << c.label;
    EXPECT_EQ(run.degree, w.degree) << c.label;
    EXPECT_EQ(run.declaredknots, w.declaredKnots) << c.label;
    EXPECT_EQ(run.declaredcontrol, w.declaredControl) << c.label;
    EXPECT_EQ(run.declaredfit, w.declaredFit) << c.label;
    EXPECT_EQ(run.knots, w.knots) << c.label;
    EXPECT_EQ(run.weights, w.weights) << c.label;
    expectPoints(run.control, w.control, c.label);
    expectPoints(run.fit, w.fit, c.label);
    EXPECT_EQ(run.hasstarttangent, w.start) << c.label;
    EXPECT_EQ(run.hasendtangent, w.end) << c.label;
    // One-element lists let expectPoints() compare a single point. This runs even when the flag is
    // false: an absent tangent must still equal the empty point of the case.
    expectPoints({run.starttangent}, {w.startTangent}, c.label);
    expectPoints({run.endtangent}, {w.endTangent}, c.label);
  }
}

TEST(DwgKitSplineRun, OtherEntitiesGiveNoRun) {
  pltest::Drawing dwg = pltest::loadText(
      drawingOf(group(0, "LINE") + group(8, "0") + point(10, 0, 0, 0) + point(11, 1, 1, 0)));
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 1u);
  adSplineRun run;
  // Stale values go in first, so the checks after the call show that a refused entity clears the
  // run and doesn't leave an earlier spline's data in it.
  run.degree = 7;
  run.control.push_back({1, 1, 1});
  EXPECT_FALSE(adSplineGet(model[0].header, model[0].record, &run));
  EXPECT_EQ(run.degree, 0);
  EXPECT_TRUE(run.control.empty());
  EXPECT_FALSE(adSplineGet(model[0].header, model[0].record, nullptr));
}

}  // namespace
