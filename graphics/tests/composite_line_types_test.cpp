// Composite line types drawn through the styled moves: components at their
// offsets, mitred along curves, concentric on fitted circles, with caps and
// their own attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/pens.h"
#include "geometry/drawing_scale.h"
#include "graphics/composite_line_types.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_device.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/tests/composite_samples.h"
#include "graphics/tests/pattern_fixture.h"

namespace {

using yv::test::Caps_Sample;
using yv::test::Component_Sample;
using yv::test::deviceCalls;
using yv::test::Piece;
using Path = std::vector<std::pair<double, double>>;

constexpr double kPi = 3.141592653589793;

// A dash type of pattern 10: dash 5, gap 2.5, dash 2.5.
int dashes() { return yv::test::addType(yv::test::dashType("DASHES", 10.0)); }

// One drawn piece with the pen and line-style code it was drawn in.
struct Pen_Piece {
  Piece piece;
  int pen, styleCode;
};

class CompositeTypes : public yv::test::PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    Composite_State = {};
    Arc_Pattern_State = {};
    yv::resetPenTables();
    Set_Pen_By_Index(0);
    Apply_Current_Pen();
    deviceCalls().clear();
  }
  void TearDown() override {
    Drawing_Scale_Common.baseScale = 1.0;
    Drawing_Scale_Common.drawingScale = 1.0;
    Arc_Pattern_State = {};
    Composite_State = {};
    PatternTest::TearDown();
  }
  // The composite of the components as the current line type.
  static int use(const std::vector<Component_Sample>& components, Caps_Sample caps = {}) {
    const int n = yv::test::addType(yv::test::compositeSample("ROAD", components, caps));
    Pen_State.colourCode = n;
    return n;
  }
  // A path drawn as the curve drawer draws a curve: in curve mode, ended.
  static void curve(const Path& points) {
    Arc_Pattern_State.curveMode = 1;
    polyline(points);
    End_Composite_Polyline();
  }
  // Each path segment a line of its own.
  static void lines(const Path& points) {
    for (std::size_t i = 1; i < points.size(); ++i) polyline({points[i - 1], points[i]});
  }
  // Consecutive pieces that continue one another in one direction as one.
  static std::vector<Piece> joined(const std::vector<Piece>& in) {
    std::vector<Piece> out;
    for (const Piece& p : in) {
      if (!out.empty()) {
        Piece& q = out.back();
        const long cross = static_cast<long>(q.x2 - q.x1) * (p.y2 - p.y1) -
                           static_cast<long>(q.y2 - q.y1) * (p.x2 - p.x1);
        const long dot = static_cast<long>(q.x2 - q.x1) * (p.x2 - p.x1) +
                         static_cast<long>(q.y2 - q.y1) * (p.y2 - p.y1);
        if (q.x2 == p.x1 && q.y2 == p.y1 && cross == 0 && dot > 0) {
          q.x2 = p.x2;
          q.y2 = p.y2;
          continue;
        }
      }
      out.push_back(p);
    }
    return out;
  }
  static bool drawn(const std::vector<Piece>& all, Piece p) {
    const Piece back{p.x2, p.y2, p.x1, p.y1};
    return std::find(all.begin(), all.end(), p) != all.end() ||
           std::find(all.begin(), all.end(), back) != all.end();
  }
  // The pieces drawn from now on, each with the pen and line-style code
  // in effect when it reached the device.
  static std::vector<Pen_Piece>& penPieces() {
    static std::vector<Pen_Piece> drawn;
    return drawn;
  }
  static void recordPens() {
    penPieces().clear();
    yv::Kernel_Device_Calls& k = yv::kernelDevice();
    k.move = [](int x, int y) { deviceCalls().push_back({'m', x, y, 0, 0}); };
    k.draw = [](int x, int y) {
      const yv::test::Device_Call last =
          deviceCalls().empty() ? yv::test::Device_Call{} : deviceCalls().back();
      penPieces().push_back(
          {{last.a, last.b, x, y}, Pen_State.currentPen, Pen_State.lineStyleCode});
      deviceCalls().push_back({'m', x, y, 0, 0});
    };
    k.line = [](int x1, int y1, int x2, int y2) {
      penPieces().push_back({{x1, y1, x2, y2}, Pen_State.currentPen, Pen_State.lineStyleCode});
    };
  }
};

TEST_F(CompositeTypes, ComponentsLieAtTheirOffsetsOnBothSides) {
  struct Case {
    const char* what;
    Path path;
    double baseScale;
    std::vector<Piece> want;
  };
  const Case cases[] = {
      {"rightwards", {{10, 50}, {60, 50}}, 1.0, {{10, 52, 60, 52}, {10, 47, 60, 47}}},
      {"upwards: left is -x", {{50, 10}, {50, 60}}, 1.0, {{48, 10, 48, 60}, {53, 10, 53, 60}}},
      {"leftwards", {{60, 50}, {10, 50}}, 1.0, {{60, 48, 10, 48}, {60, 53, 10, 53}}},
      {"offsets in base-scale units",
       {{10, 50}, {60, 50}},
       2.0,
       {{10, 54, 60, 54}, {10, 44, 60, 44}}},
  };
  for (const Case& c : cases) {
    Drawing_Scale_Common.baseScale = c.baseScale;
    use({{0, 2.0}, {0, -3.0}});
    deviceCalls().clear();
    polyline(c.path);
    EXPECT_EQ(pieces(), c.want) << c.what;
  }
}

TEST_F(CompositeTypes, ComponentsShowAtDrawingScalesTheCompositesLengthDoesNot) {
  // The composite's own length (10) is below a tenth of the drawing scale;
  // its components still lie at their offsets, each in its own pattern.
  Drawing_Scale_Common.drawingScale = 200.0;
  use({{0, 2.0}, {0, -2.0}});
  polyline({{10, 50}, {60, 50}});
  const std::vector<Piece> want = {{10, 52, 60, 52}, {10, 48, 60, 48}};
  EXPECT_EQ(pieces(), want);
  Drawing_Scale_Common.drawingScale = 1.0;
}

TEST_F(CompositeTypes, UnresolvedComponentsDrawSolidBesideTheirPattern) {
  // Component numbers 0 (missing) and -1 (never resolved) draw one solid
  // line each; the dash component its pattern, fitted from position 0.
  const int d = dashes();
  use({{0, 2.0}, {-1, -2.0}, {d, 0.0}});
  polyline({{10, 50}, {30, 50}});
  const std::vector<Piece> want = {
      {10, 52, 30, 52}, {10, 48, 30, 48}, {10, 50, 15, 50}, {18, 50, 25, 50}, {28, 50, 30, 50}};
  EXPECT_EQ(joined(pieces()), want);
}

TEST_F(CompositeTypes, SingleSegmentsCapTheEndsTheFlagsAsk) {
  // Two separate lines, right then up; offsets +2 and -3.
  const Piece startRight{10, 52, 10, 47}, endRight{60, 52, 60, 47};
  const Piece startUp{58, 50, 63, 50}, endUp{58, 90, 63, 90};
  struct Case {
    int flags;
    std::vector<Piece> caps;
  };
  const Case cases[] = {{0, {}},
                        {1, {startRight, startUp}},
                        {2, {endRight, endUp}},
                        {3, {startRight, endRight, startUp, endUp}}};
  for (const Case& c : cases) {
    use({{0, 2.0}, {0, -3.0}}, {.flags = c.flags});
    deviceCalls().clear();
    lines({{10, 50}, {60, 50}, {60, 90}});
    const std::vector<Piece> p = pieces();
    EXPECT_EQ(p.size(), 4 + c.caps.size()) << "flags " << c.flags;
    for (const Piece& cap : c.caps)
      EXPECT_TRUE(drawn(p, cap)) << "flags " << c.flags << " cap at " << cap.x1 << "," << cap.y1;
    EXPECT_TRUE(drawn(p, {10, 52, 60, 52}) && drawn(p, {63, 50, 63, 90})) << c.flags;
  }
}

TEST_F(CompositeTypes, CurvesJoinTheComponentsWithMitredCorners) {
  struct Case {
    const char* what;
    Path path;
    std::vector<Piece> want;  // segment by segment, component 1 (+1) then 2 (-1)
  };
  const Case cases[] = {
      {"left turn by a right angle",
       {{10, 50}, {40, 50}, {40, 80}},
       {{10, 51, 39, 51}, {10, 49, 41, 49}, {39, 51, 39, 80}, {41, 49, 41, 80}}},
      {"right turn by a right angle",
       {{10, 50}, {40, 50}, {40, 20}},
       {{10, 51, 41, 51}, {10, 49, 39, 49}, {41, 51, 41, 20}, {39, 49, 39, 20}}},
      {"straight on: no corner",
       {{10, 50}, {40, 50}, {70, 50}},
       {{10, 51, 40, 51}, {10, 49, 40, 49}, {40, 51, 70, 51}, {40, 49, 70, 49}}},
  };
  for (const Case& c : cases) {
    use({{0, 1.0}, {0, -1.0}});
    deviceCalls().clear();
    curve(c.path);
    EXPECT_EQ(pieces(), c.want) << c.what;
    EXPECT_EQ(Composite_State.polyline, 0) << c.what;
    EXPECT_EQ(Arc_Pattern_State.curveMode, 0) << c.what;
  }
}

TEST_F(CompositeTypes, TheLeftComponentsCornerLiesOneBackAlongTheFirstSegment) {
  // Offset +1, a left turn by a right angle: t = 1, so the corner is the
  // offset line's end at the vertex (40, 51) taken 1 back: (39, 51).
  use({{0, 1.0}});
  Arc_Pattern_State.curveMode = 1;
  polyline({{10, 50}, {40, 50}, {40, 80}});
  const Composite_Component_State& c = Composite_State.component[0];
  EXPECT_NEAR(c.offsetPoint[0], 39.0, 1e-12);
  EXPECT_NEAR(c.offsetPoint[1], 51.0, 1e-12);
  EXPECT_NEAR(c.joinLength, -1.0, 1e-12) << "inside the turn";
  End_Composite_Polyline();
}

TEST_F(CompositeTypes, AReversalEndsTheComponentsSquareAtTheVertex) {
  // The mitre of a path that turns back would lie 1e8 off: each component
  // ends at its offset point at the vertex and comes back on the other side.
  use({{0, 2.0}, {0, -1.0}});
  curve({{10, 50}, {40, 50}, {10, 50}});
  const std::vector<Piece> want = {
      {10, 52, 40, 52}, {10, 49, 40, 49}, {40, 48, 10, 48}, {40, 51, 10, 51}};
  EXPECT_EQ(pieces(), want);
}

TEST_F(CompositeTypes, CapsOnCurvesCrossAtEveryVertexAndCloseTheEnds) {
  const Path path = {{10, 50}, {40, 50}, {40, 80}, {70, 80}};
  const Piece atFirst{38, 52, 42, 48}, atSecond{38, 82, 42, 78};
  const Piece start{10, 52, 10, 48}, end{70, 82, 70, 78};
  struct Case {
    int flags;
    std::vector<Piece> caps;
  };
  const Case cases[] = {
      {4, {atFirst, atSecond}}, {1, {start}}, {2, {end}}, {7, {start, atFirst, atSecond, end}}};
  for (const Case& c : cases) {
    use({{0, 2.0}, {0, -2.0}}, {.flags = c.flags});
    deviceCalls().clear();
    curve(path);
    const std::vector<Piece> p = pieces();
    EXPECT_EQ(p.size(), 6 + c.caps.size()) << "flags " << c.flags;
    for (const Piece& cap : c.caps)
      EXPECT_TRUE(drawn(p, cap)) << "flags " << c.flags << " cap at " << cap.x1 << "," << cap.y1;
  }
  // Lines drawn one by one are no curve: no cross lines.
  use({{0, 2.0}, {0, -2.0}}, {.flags = 4});
  deviceCalls().clear();
  lines(path);
  EXPECT_EQ(pieces().size(), 6u);
}

TEST_F(CompositeTypes, CurvesCarryEachComponentsPatternAcrossTheVertices) {
  // One component at offset 0 draws what its own type draws continuously.
  const Path paths[] = {{{10, 50}, {17, 50}, {17, 80}},
                        {{10, 50}, {13, 50}, {13, 53}, {40, 53}},
                        {{10, 20}, {60, 20}, {60, 90}, {20, 90}}};
  const int d = dashes();
  for (const Path& path : paths) {
    Pen_State.colourCode = d;
    Set_Style_Override(1);
    polyline(path);
    Set_Style_Override(0);
    const std::vector<Piece> own = joined(pieces());
    use({{d, 0.0}});
    deviceCalls().clear();
    curve(path);
    EXPECT_EQ(joined(pieces()), own) << path.size() << " points";
    deviceCalls().clear();
  }
}

TEST_F(CompositeTypes, FittedCirclesGiveEveryComponentTheSameRepetitions) {
  // Radius 30, components 4 inside (left of an anticlockwise circle) and
  // 4 outside: pattern lengths in proportion to their radii.
  const int d = dashes();
  const int circle = yv::test::storeCircle(100, 50, 130, 50);
  use({{d, 4.0}, {d, -4.0}});
  Arc_Pattern_State.arcNumber = circle;
  Set_Style_Override(1);
  Move_To_3D(130, 50, 0);
  const int n = Arc_Pattern_State.repetitions;
  EXPECT_EQ(n, 19);
  const double radius[] = {26.0, 34.0};
  for (int k = 0; k < 2; ++k) {
    const Composite_Component_State& c = Composite_State.component[k];
    EXPECT_NEAR(c.length * n, 2 * kPi * radius[k], 1e-9) << "component " << k + 1;
    EXPECT_NEAR(c.start[0], 100 + radius[k], 1e-9);
  }
  EXPECT_GT(Composite_State.component[1].length, Composite_State.component[0].length);
  constexpr int kChords = 72;
  for (int i = 1; i <= kChords; ++i) {
    const double a = 2 * kPi * i / kChords;
    Draw_To_3D(100 + 30 * std::cos(a), 50 + 30 * std::sin(a), 0);
  }
  Set_Style_Override(0);
  const std::vector<Piece> p = pieces();
  int inner = 0, outer = 0;
  for (const Piece& q : p) {
    const double r1 = std::hypot(q.x1 - 100, q.y1 - 50), r2 = std::hypot(q.x2 - 100, q.y2 - 50);
    EXPECT_TRUE((std::fabs(r1 - 26) < 1.5 && std::fabs(r2 - 26) < 1.5) ||
                (std::fabs(r1 - 34) < 1.5 && std::fabs(r2 - 34) < 1.5))
        << q.x1 << "," << q.y1 << " " << q.x2 << "," << q.y2;
    (r1 < 30 ? inner : outer) += 1;
  }
  EXPECT_GT(inner, 19);
  EXPECT_GT(outer, 19);
  // Each component ends its last repetition at the circle's start again.
  EXPECT_NEAR(Composite_State.component[0].start[0], 126, 1e-6);
  EXPECT_NEAR(Composite_State.component[1].start[0], 134, 1e-6);
}

TEST_F(CompositeTypes, AnArcShorterThanTheLongestComponentIsSolid) {
  const int d = dashes();
  const int arc = yv::test::storeCircle(100, 50, 103, 50, false, 100, 53);  // 4.7 long
  const int n = use({{d, 1.0}, {d, -1.0}});
  Arc_Pattern_State.arcNumber = arc;
  Move_To_3D(103, 50, 0);
  EXPECT_EQ(Pen_State.colourCode, 0);
  Draw_To_3D(100, 53, 0);
  EXPECT_EQ(pieces().size(), 1u);
  EXPECT_NE(n, 0);
}

TEST_F(CompositeTypes, ZeroLengthPiecesDrawNothing) {
  const std::vector<Piece> leftTurn = {
      {10, 51, 39, 51}, {10, 49, 41, 49}, {39, 51, 39, 80}, {41, 49, 41, 80}};
  struct Case {
    const char* what;
    Path path;
    bool curveMode;
    int flags;
    std::vector<Piece> want;
  };
  const Case cases[] = {
      {"a line of no length, capped", {{10, 50}, {10, 50}}, false, 3, {}},
      {"a curve of one point twice, capped", {{10, 50}, {10, 50}}, true, 7, {}},
      {"a curve with a vertex repeated",
       {{10, 50}, {40, 50}, {40, 50 + 1e-7}, {40, 80}},
       true,
       0,
       leftTurn},
      {"a curve with its first point repeated",
       {{10, 50}, {10, 50}, {40, 50}, {40, 80}},
       true,
       0,
       leftTurn},
  };
  for (const Case& c : cases) {
    use({{0, 1.0}, {0, -1.0}}, {.flags = c.flags});
    deviceCalls().clear();
    if (c.curveMode)
      curve(c.path);
    else
      polyline(c.path);
    EXPECT_EQ(pieces(), c.want) << c.what;
  }
  // A chord of no length on a fitted arc.
  const int d = dashes();
  use({{d, 1.0}});
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(100, 50, 130, 50);
  Move_To_3D(130, 50, 0);
  deviceCalls().clear();
  Draw_To_3D(130, 50, 0);
  EXPECT_TRUE(pieces().empty());
}

TEST_F(CompositeTypes, ADamagedRecordDrawsWithinItsBounds) {
  // A component count beyond the record's 16, an offset that is no number,
  // a line type beyond the table, junk pens and style words.
  Line_Type_Record r =
      yv::test::compositeSample("DAMAGED", {{5000, 2.0, 12345, 99}, {0, 0.0, -7, -9}},
                                {.flags = 7, .pen = 4000, .style = 77, .compositeStyle = 1000});
  r.setReal4(yv::line_type::kComponentOffset + 4, std::nanf(""));
  r.setWord(yv::line_type::kComponentCount, 999);
  Pen_State.colourCode = yv::test::addType(r);
  for (bool curveMode : {false, true}) {
    deviceCalls().clear();
    if (curveMode)
      curve({{10, 50}, {40, 50}, {40, 80}});
    else
      polyline({{10, 50}, {40, 50}});
    const std::vector<Piece> p = pieces();
    EXPECT_FALSE(p.empty()) << curveMode;
    for (const Piece& q : p)
      EXPECT_TRUE(std::abs(q.x1) < 200 && std::abs(q.y1) < 200 && std::abs(q.x2) < 200 &&
                  std::abs(q.y2) < 200)
          << curveMode << ": " << q.x1 << "," << q.y1 << " " << q.x2 << "," << q.y2;
    EXPECT_EQ(Pen_State.currentPen, 0);
  }
}

TEST_F(CompositeTypes, ComponentsAndCapsDrawInTheirOwnAttributes) {
  struct Case {
    const char* what;
    int componentPen, componentStyle, capPen, capStyle, compositeStyle;
    int wantComponentPen, wantComponentStyle, wantCapPen, wantCapStyle;
  };
  const Case cases[] = {
      {"pen in effect, codes kept", -1, 5, -1, 4, -2, 0, 0, 0, 0},
      {"own codes taken", -1, 5, -1, 4, -1, 0, 5, 0, 4},
      {"one code for all", 3, 5, 2, 4, 7, 3, 7, 2, 7},
      {"pens of their own", 3, -1, 2, -1, -1, 3, 0, 2, 0},
      {"pens outside the table left alone", 900, -1, 70, -1, -2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const int n =
        use({{0, 2.0, c.componentPen, c.componentStyle}, {0, -2.0}},
            {.flags = 1, .pen = c.capPen, .style = c.capStyle, .compositeStyle = c.compositeStyle});
    recordPens();
    Move_To_3D(10, 50, 0);
    Draw_To_3D(60, 50, 0);
    flush_polyline();
    const std::vector<Pen_Piece> p = penPieces();
    ASSERT_EQ(p.size(), 3u) << c.what;
    EXPECT_EQ(p[0].piece, (Piece{10, 52, 10, 48})) << c.what << ": the cap";
    EXPECT_EQ(p[0].pen, c.wantCapPen) << c.what;
    EXPECT_EQ(p[0].styleCode, c.wantCapStyle) << c.what;
    EXPECT_EQ(p[1].pen, c.wantComponentPen) << c.what;
    EXPECT_EQ(p[1].styleCode, c.wantComponentStyle) << c.what;
    // The component without a pen draws in the pen in effect.
    EXPECT_EQ(p[2].pen, 0) << c.what;
    EXPECT_EQ(Pen_State.currentPen, 0) << c.what << ": put back";
    EXPECT_EQ(Pen_State.lineStyleCode, 0) << c.what;
    EXPECT_EQ(Pen_State.colourCode, n) << c.what;
  }
}

}  // namespace
