// Chords of polylines, arc pieces and smooth curves as the curve output
// receives them: the pen lifted by break rows, arcs as quarter ellipses and
// spirals the short or the long way round, the right-angle turns of a curve
// with end directions, steep slopes drawn straight, pieces off the window
// left out and the chords a piece gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "database/extents.h"
#include "database/point_operations.h"
#include "display/curve_pieces.h"
#include "display/draw_switches.h"
#include "display/tests/curve_fixture.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr double kPi = 3.141592653589793;

using CurveChords = CurveTest;

TEST_F(CurveChords, APolylineMovesToItsFirstPointAndDrawsToTheOthers) {
  const int n = curveThrough(6, {{10, 10}, {60, 10}, {60, 40}});
  const auto& s = drawnStream(n);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].what, 'm');
  EXPECT_EQ(s[1].what, 'd');
  EXPECT_EQ(s[2].x, 60.0);
  EXPECT_EQ(s[2].y, 40.0);
  EXPECT_EQ(pieces().size(), 2u);
}

TEST_F(CurveChords, BreakRowsToggleThePen) {
  struct Case {
    const char* what;
    std::vector<int> signs;  // of the words of six points along x
    int drawn;               // segments that reach the device
  } cases[] = {
      {"all shown", {1, 1, 1, 1, 1, 1}, 5},
      // A B | C D | E F: the pen lifts after C and comes down at E.
      {"a hidden stretch", {1, 1, -1, -1, 1, 1}, 3},
      {"hidden from the start", {-1, -1, -1, -1, -1, -1}, 0},
      // Two breaks in a row toggle twice: down again at once.
      {"a hidden point between", {1, 1, -1, 1, 1, 1}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> words;
    for (int i = 0; i < 6; ++i) words.push_back(c.signs[i] * makePoint(10 + 30 * i, 20 + 10 * i));
    const int n = curveOfWords(6, words);
    deviceCalls().clear();
    Redraw_Curve(n, 0);
    EXPECT_EQ(static_cast<int>(pieces().size()), c.drawn);
  }
}

TEST_F(CurveChords, ArcPieces) {
  struct Case {
    const char* what;
    double sx, sy, ex, ey;
    int bulge;      // 0: the centre point (0, 0)
    double cx, cy;  // the centre the arc turns about
    double length;  // of the drawn chords, nearly
    bool ellipse;   // every chord end on the ellipse of radii 10 and 20
  } cases[] = {
      {"a quarter turn", 10, 0, 0, 10, 4142136, 0, 0, 10 * kPi / 2, false},
      {"three quarters: the long way round", 10, 0, 0, 10, 14142136, 10, 10, 10 * 3 * kPi / 2,
       false},
      {"clockwise", 10, 0, 0, -10, -4142136, 0, 0, 10 * kPi / 2, false},
      {"90 degrees to another radius: a quarter ellipse", 10, 0, 0, 20, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int s = makePoint(c.sx + 50, c.sy + 50), e = makePoint(c.ex + 50, c.ey + 50);
    const int centre = makePoint(50, 50);
    const int n = curveOfWords(6, {s, arcEnd(e), c.bulge == 0 ? centre : bulgeWord(c.bulge)});
    const auto& stream = drawnStream(n);
    ASSERT_GE(draws(stream), 3);
    EXPECT_NEAR(stream.back().x, c.ex + 50, 1e-6);
    EXPECT_NEAR(stream.back().y, c.ey + 50, 1e-6);
    if (c.ellipse) {
      for (const Curve_Output& o : stream) {
        const double u = (o.x - 50) / 10, v = (o.y - 50) / 20;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
      }
    } else {
      double length = 0;
      Curve_Length(n, length);
      EXPECT_NEAR(length, c.length, 0.02 * c.length);
      // A bulge code keeps seven digits of the turn: the centre it gives is
      // as near.
      for (const Curve_Output& o : stream)
        EXPECT_NEAR(std::hypot(o.x - 50 - c.cx, o.y - 50 - c.cy), 10, 1e-5);
    }
  }
}

TEST_F(CurveChords, ASpiralBetweenUnequalRadii) {
  // 60 degrees from radius 10 to radius 15 about (50, 50).
  const int s = makePoint(60, 50);
  const int e = makePoint(50 + 15 * std::cos(kPi / 3), 50 + 15 * std::sin(kPi / 3));
  const int n = curveOfWords(6, {s, arcEnd(e), makePoint(50, 50)});
  const auto& stream = drawnStream(n);
  double last = 10;
  for (const Curve_Output& o : stream) {
    const double r = std::hypot(o.x - 50, o.y - 50);
    EXPECT_GE(r, last - 1e-9) << "the radius grows along the arc";
    last = r;
  }
  EXPECT_NEAR(last, 15, 1e-6);
}

TEST_F(CurveChords, ARightAngleAtAnEndOfACurveWithEndDirections) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> points;
    int message;
  } cases[] = {
      {"at the start", {{0, 0}, {10, 0}, {10, 10}, {20, 20}}, curve_pieces::kRightAngleAtStart},
      {"at the end", {{0, 5}, {10, 0}, {20, 0}, {20, 10}}, curve_pieces::kRightAngleAtEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveThrough(0, c.points);
    const auto& s = drawnStream(n);
    EXPECT_TRUE(saidMessage(c.message));
    EXPECT_EQ(draws(s), 0) << "nothing is drawn";
  }
}

TEST_F(CurveChords, SteepSlopesAreDrawnStraight) {
  // A turn back at (60, 20): the slopes there are 1e8.
  const int n = curveThrough(-1, {{20, 20}, {60, 20}, {30, 20}});
  const auto& s = drawnStream(n);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(draws(s), 2);
  for (const Curve_Output& o : s) EXPECT_NEAR(o.y, 0.0, 1e-9) << "in the curve's plane";
}

TEST_F(CurveChords, ASmoothCurvePassesThroughItsPointsWithTheirSlopes) {
  const int n = curveThrough(-1, {{20, 20}, {60, 50}, {100, 20}, {140, 50}});
  const auto& s = drawnStream(n);
  // In the curve's plane, whose origin is the first point.
  const double through[][2] = {{0, 0}, {40, 30}, {80, 0}, {120, 30}};
  for (const auto& p : through) {
    bool met = false;
    for (const Curve_Output& o : s) met = met || (std::hypot(o.x - p[0], o.y - p[1]) < 1e-9);
    EXPECT_TRUE(met) << p[0] << ", " << p[1];
  }
}

TEST_F(CurveChords, PiecesOffTheWindowAreLeftOut) {
  // Far above the 200 x 100 window.
  const int n = curveThrough(-1, {{0, 5000}, {40, 5030}, {80, 5000}, {120, 5030}});
  const int drawnCulled = draws(drawnStream(n));
  Draw_Switches.noCulling = 1;
  const int drawnAll = draws(drawnStream(n));
  Draw_Switches.noCulling = 0;
  EXPECT_EQ(drawnCulled, 0);
  EXPECT_GT(drawnAll, 3);
}

// A curve with its other rows inside the window: the pieces between rows
// beyond one edge are left out all the same, beyond each of the four.
TEST_F(CurveChords, PiecesOffTheWindowAreLeftOutBesidePiecesInsideIt) {
  const struct Case {
    const char* what;
    double dx, dy;  // the shift of the three middle rows
  } cases[] = {{"above", 0, 5000}, {"below", 0, -5000}, {"left", -5000, 0}, {"right", 5000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveThrough(-1, {{10, 20},
                                    {40, 50},
                                    {60 + c.dx, 20 + c.dy},
                                    {90 + c.dx, 50 + c.dy},
                                    {120 + c.dx, 20 + c.dy},
                                    {150, 40},
                                    {180, 20}});
    const int drawnCulled = draws(drawnStream(n));
    Draw_Switches.noCulling = 1;
    const int drawnAll = draws(drawnStream(n));
    Draw_Switches.noCulling = 0;
    EXPECT_GT(drawnCulled, 3);
    EXPECT_LT(drawnCulled, drawnAll);
  }
}

// In fine steps every piece of a closed curve bends through points of its
// own, and each turns into the next without a kink, the last into the
// first: no draw turns by as much as 15 degrees from the chord before.
TEST_F(CurveChords, AClosedCurveTurnsSmoothlyAllRound) {
  const int n = curveThrough(1, {{100, 20}, {160, 50}, {100, 80}, {40, 50}});
  Drawing_Scale_Common.fastDraw = 1;
  Draw_Switches.noCulling = 1;
  const auto& s = drawnStream(n);
  Drawing_Scale_Common.fastDraw = 0;
  Draw_Switches.noCulling = 0;
  std::vector<std::pair<double, double>> chords;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const double dx = s[i].x - s[i - 1].x, dy = s[i].y - s[i - 1].y;
    if (s[i].what == 'd' && std::hypot(dx, dy) > 1e-9) chords.push_back({dx, dy});
  }
  ASSERT_GT(chords.size(), 40u);
  double sharpest = 0.0;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const auto [ux, uy] = chords[i];
    const auto [vx, vy] = chords[(i + 1) % chords.size()];
    sharpest = std::max(sharpest, std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)));
  }
  EXPECT_LT(sharpest, 15.0 * kPi / 180.0) << sharpest * 180 / kPi << " degrees";
}

// A curve's stored extents hold its rows and its drawn points, both in the
// drawing: out of the curve's plane when it has one (its z 0), else as
// they are. The rows of a Bezier curve's handles and of an arc's centre
// reach beyond what is drawn.
TEST_F(CurveChords, ACurvesExtentsHoldItsRowsAndDrawnPointsInTheDrawing) {
  const struct Case {
    const char* what;
    int kind;
    double angles[3];
    bool arc;  // an arc from the second point to the fourth about the third
  } cases[] = {
      {"a polyline", 6, {0, 0, 0}, false},
      {"a polyline with an arc about a centre above it", 6, {0, 0, 0}, true},
      {"a smooth curve", -1, {0, 0, 0}, false},
      {"a smooth curve, turned about x", -1, {0.3, 0.7, 0}, false},
      {"a closed curve, turned about x", 1, {0, 0.5, 0}, false},
      {"a Bezier curve", 2, {0, 0, 0}, false},
      {"a Bezier curve, turned", 2, {0.2, 0.4, 0.6}, false},
      {"a B-spline", 21, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> words;
    const double points[][3] = {{10, 20, 4}, {50, 90, -2}, {90, 30, 9}, {130, 70, 1}, {170, 20, 3}};
    for (const auto& p : points) {
      int number = 0;
      double x = p[0], y = p[1];
      Store_Point(x, y, p[2], number, 0.0);
      words.push_back(number);
    }
    if (c.arc) words = {words[0], words[1], arcEnd(words[3]), words[2], words[4]};
    const int n = curveOfWords(c.kind, words);
    Load_Curve(n);
    for (int i = 0; i < 3; ++i) Current.curve.rec.setDbl(curve::kAngles + 2 * i, c.angles[i]);
    Put_Curve(n);
    Draw_Switches.noCulling = 1;
    const std::vector<Curve_Output> stream = drawnStream(n);
    Draw_Switches.noCulling = 0;
    std::vector<Curve_Output> points3 = stream;
    for (const auto& row : rowsOf(n))
      if (!curve_rows::isMarker(row[0])) points3.push_back({'r', row[0], row[1], row[2]});
    Curve_Record fresh{};
    fresh.resetExtents(curve::kExtents);
    Extents_Block expected = fresh.extents(curve::kExtents);
    // The rows first, as drawn; widening is the same in any order here, no
    // two values being equal zeros.
    const bool plane = transformPairOn(transform::kCurvePair) != 0;
    for (const Curve_Output& o : points3) {
      double x = o.x, y = o.y, z = plane ? 0.0 : o.z;
      if (plane) Apply_Transform_10(x, y, z);
      Extend_Extents_3D(expected.v, x, y, z);
    }
    Load_Curve(n);
    const Extents_Block stored = Current.curve.rec.extents(curve::kExtents);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stored.v[i], expected.v[i]) << i;
    EXPECT_EQ(plane, c.kind != 6) << "a plane of its own";
  }
}

TEST_F(CurveChords, CoarseStepsCapAPieceAtThirtyChords) {
  const int n = curveThrough(-1, {{0, 0}, {500, 500}, {1000, 0}});
  Draw_Switches.noCulling = 1;
  const int coarse = draws(drawnStream(n));
  Drawing_Scale_Common.fastDraw = 1;  // fine steps, as for plotters
  const int fine = draws(drawnStream(n));
  Drawing_Scale_Common.fastDraw = 0;
  EXPECT_LE(coarse, 2 * (curve_pieces::kCoarseChords + 1));
  EXPECT_GT(fine, coarse);
}

// A piece shorter than two steps (the coarse step here is 2) is its chord:
// a move to its first row and a draw exactly to its last; a longer one
// bends through points of its own.
TEST_F(CurveChords, APieceOfAtMostOneStepIsItsChord) {
  const std::vector<std::pair<double, double>> points = {{0, 0}, {3, 0.5}, {4.5, 0}, {7.5, 0.5},
                                                         {9, 0}, {29, 10}, {49, 0},  {52, 0.5}};
  const int n = curveThrough(-1, points);
  Draw_Switches.noCulling = 1;
  const auto& s = drawnStream(n);
  Draw_Switches.noCulling = 0;
  struct Piece {
    std::size_t from, to;  // its first and last point
    bool chord;
  } pieces[] = {{0, 1, true},  {1, 2, true},  {2, 3, true}, {3, 4, true},
                {4, 5, false}, {5, 6, false}, {6, 7, true}};
  // Each piece starts with a move (the curve's first move before it).
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.from);
    while (at + 1 < s.size() && !(s[at].what == 'm' && s[at + 1].what == 'd')) ++at;
    ASSERT_LT(at + 1, s.size());
    EXPECT_EQ(s[at].x, points[p.from].first);
    EXPECT_EQ(s[at].y, points[p.from].second);
    std::size_t end = at + 1;
    while (end < s.size() && s[end].what == 'd') ++end;
    EXPECT_EQ(end - at - 1 == 1, p.chord) << end - at - 1 << " draws";
    EXPECT_EQ(s[end - 1].x, points[p.to].first) << "ends exactly at its row";
    EXPECT_EQ(s[end - 1].y, points[p.to].second);
    at = end;
  }
}

TEST_F(CurveChords, KindsThatGenerateNothingAndTooFewRows) {
  struct Case {
    int kind, points;
  } cases[] = {{4, 4}, {5, 4}, {8, 4}, {9, 4}, {10, 4}, {6, 1}, {0, 2}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < c.points; ++i) points.push_back({10.0 + 20 * i, 20.0 + 5 * (i % 2)});
    EXPECT_EQ(draws(drawnStream(curveThrough(c.kind, points))), 0);
  }
}

}  // namespace
