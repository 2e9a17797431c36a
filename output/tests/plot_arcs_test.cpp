// Arcs and circles of a plot: the plotter's own circle and arc commands with
// their chord angle, chords for ellipses, dots, concentric thick strokes and
// the full-turn limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/drawing_scale.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_capture.h"

namespace {
using plottest::Command;
using plottest::commands;
using plottest::names;
using plottest::Pen_Point;
using plottest::penPath;
using plottest::PlotCapture;
constexpr double kPi = std::numbers::pi;

// Keeps the order of sending, so the first entry is the first such command sent; an empty result
// shows that the command was not sent at all.
std::vector<Command> named(const std::string& sent, const std::string& name) {
  std::vector<Command> out;
  for (const auto& c : commands(sent))
    if (c.name == name) out.push_back(c);
  return out;
}

// Centre at the origin, axis along x. The start point takes r1 for both coordinates, which fits an
// ellipse with unlike radii only when the start lies on the axis; the tests here pass a start of
// 0.
void arc(double r1, double r2, double start, double sweep) {
  Plot_Arc(0, 0, r1 * std::cos(start), r1 * std::sin(start), r1, r2, start, sweep, 0.0, 1.0);
}

TEST_F(PlotCapture, FullCircleIsOneCircleCommandWithRadiusAndChordAngle) {
  arc(10, 10, 0, 2 * kPi);
  const auto ci = named(sent(), "CI");
  ASSERT_EQ(ci.size(), 1u) << sent();
  // 400 steps; chord angle 1500 / 400 = 3.75 -> 4 degrees.
  EXPECT_EQ(ci[0].args, (std::vector<double>{400, 4}));
  // CI draws round the pen's place and adds no point to penPath, so the last point is the lifted
  // move to the centre, not to the edge.
  EXPECT_EQ(penPath(sent()).back(), (Pen_Point{false, 0, 0}));  // from the centre
  EXPECT_EQ(Plotter_State.last_kind, 0);
}

// The expected angle is 1500 * sizeFactor / radius in steps, rounded and held to 45: radius 10 is
// 400 steps, and a factor of 2 gives 3000 / 400 = 7.5, sent as 8.
struct Chord_Angle_Case {
  double radius, sizeFactor;
  int expected;
};

class ChordAngle : public PlotCapture, public ::testing::WithParamInterface<Chord_Angle_Case> {};

TEST_P(ChordAngle, FollowsTheRadiusInStepsUpToFortyFiveDegrees) {
  const auto c = GetParam();
  Drawing_Scale_Common.sizeFactor = c.sizeFactor;
  arc(c.radius, c.radius, 0, 2 * kPi);
  const auto ci = named(sent(), "CI");
  ASSERT_EQ(ci.size(), 1u) << sent();
  EXPECT_EQ(ci[0].args.at(1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PlotArcs, ChordAngle,
                         ::testing::Values(Chord_Angle_Case{10, 1.0, 4},    // 400 steps
                                           Chord_Angle_Case{0.5, 1.0, 45},  // 75, capped
                                           Chord_Angle_Case{1000, 1.0, 0},  // 0.0375
                                           Chord_Angle_Case{10, 2.0, 8}));  // 7.5

struct Arc_Case {
  double sweep;
  int degrees;
};

class NativeArc : public PlotCapture, public ::testing::WithParamInterface<Arc_Case> {};

// The whole-degree sweep can leave the pen short of the true end, so a last absolute draw closes
// the gap. For pi / 2 - 0.003 an arc of 89 degrees stops near (7, 400), while the true end is (1,
// 400).
TEST_P(NativeArc, SweepInWholeDegreesAndAnAbsoluteDrawToItsEnd) {
  const auto c = GetParam();
  arc(10, 10, 0, c.sweep);
  const auto ar = named(sent(), "AR");
  ASSERT_EQ(ar.size(), 1u) << sent();
  // The centre relative to the start (400, 0), the sweep, the chord angle.
  EXPECT_EQ(ar[0].args, (std::vector<double>{-400, 0, static_cast<double>(c.degrees), 4}));
  const auto cmds = names(sent());
  const auto at = std::find(cmds.begin(), cmds.end(), "AR");
  ASSERT_NE(at, cmds.begin());
  EXPECT_EQ(*(at - 1), "PD") << sent();
  const auto pa = named(sent(), "PA");
  ASSERT_FALSE(pa.empty());
  const double ex = 10 * std::cos(c.sweep) * 40, ey = 10 * std::sin(c.sweep) * 40;
  EXPECT_EQ(pa.back().args, (std::vector<double>{std::round(ex), std::round(ey)}));
  EXPECT_TRUE(named(sent(), "CI").empty());
}

INSTANTIATE_TEST_SUITE_P(PlotArcs, NativeArc,
                         ::testing::Values(Arc_Case{kPi / 2, 90}, Arc_Case{-kPi / 2, -90},
                                           Arc_Case{kPi / 2 - 0.001, 90},  // 89.94 + 0.1
                                           Arc_Case{kPi / 2 - 0.003, 89}));

TEST_F(PlotCapture, SweepJustShortOfAFullTurnIsAnArc) {
  // 6.2831 lies between 6.2830853071795865 and 2 pi: it does not close.
  arc(10, 10, 0, 6.2831);
  EXPECT_EQ(named(sent(), "AR").size(), 1u) << sent();
  EXPECT_TRUE(named(sent(), "CI").empty()) << sent();
  // The text sent adds up over the calls, so without clearing the next count would include the arc
  // before.
  clearSent();
  arc(10, 10, 0, -6.2831);
  EXPECT_EQ(named(sent(), "AR").size(), 1u) << sent();
  clearSent();
  arc(10, 10, 0, 2 * kPi);
  EXPECT_EQ(named(sent(), "CI").size(), 1u) << sent();
}

TEST_F(PlotCapture, EllipseIsSentAsChords) {
  arc(10, 9.8, 0, 2 * kPi);  // |r1 - r2| / r1 = 0.02
  EXPECT_TRUE(named(sent(), "CI").empty()) << sent();
  EXPECT_TRUE(named(sent(), "AR").empty()) << sent();
  const auto path = penPath(sent());
  // 360 degrees in chords of 4: 90 draws after the move to the start.
  ASSERT_EQ(path.size(), 91u) << sent();
  EXPECT_EQ(path.front(), (Pen_Point{false, 400, 0}));
  EXPECT_EQ(path[45], (Pen_Point{true, -400, 0}));  // half way round
  EXPECT_EQ(path.back(), (Pen_Point{true, 400, 0}));
  EXPECT_EQ(Plotter_State.last_kind, 0);
}

TEST_F(PlotCapture, RotatedEllipseChordsFollowTheAxis) {
  // Axis at 90 degrees: the long radius points up.
  Plot_Arc(0, 0, 0, 10, 10, 5, 0, kPi, 1.0, 0.0);
  const auto path = penPath(sent());
  ASSERT_GE(path.size(), 2u) << sent();
  EXPECT_EQ(path.front(), (Pen_Point{false, 0, 400}));
  EXPECT_EQ(path.back(), (Pen_Point{true, 0, -400}));
  // About a quarter turn on, the pen is on the short axis: left of the upward axis, 5 mm * 40
  // gives x = -200. The other turning sense would give +200.
  EXPECT_EQ(path[path.size() / 2].x, -200);
}

TEST_F(PlotCapture, TinyRadiusPlotsADot) {
  arc(0.02, 0.02, 0, 2 * kPi);  // 0.8 -> 1 step: 40 steps is one mm
  EXPECT_TRUE(named(sent(), "CI").empty()) << sent();
  const auto cmds = names(sent());
  ASSERT_FALSE(cmds.empty());
  // A PD without coordinates lowers the pen on the spot; penPath adds no point for it, so the
  // command names are checked instead.
  EXPECT_EQ(cmds.back(), "PD") << sent();
  EXPECT_EQ(penPath(sent()).front(), (Pen_Point{false, 0, 0}));
}

TEST_F(PlotCapture, ThickCircleIsConcentricCircles) {
  thickPen(0.35, 4);  // 3 strokes 0.325 mm apart
  arc(10, 10, 0, 2 * kPi);
  std::vector<double> radii;
  for (const auto& c : named(sent(), "CI")) radii.push_back(c.args.at(0));
  // 0.325 mm is 13 steps, so the outer two radii lie 13 to either side of the true 400, and they
  // go out from the inside outwards.
  EXPECT_EQ(radii, (std::vector<double>{387, 400, 413})) << sent();
  EXPECT_EQ(Plotter_State.pen_width_set[0], 1);
}

TEST_F(PlotCapture, ArcsOfUnplottedCodesAndOutsideTheStripAreLeftOut) {
  int pen = 1;
  Plot_Select_Pen(pen, 8);
  arc(10, 10, 0, 2 * kPi);
  EXPECT_TRUE(named(sent(), "CI").empty()) << sent();
  // A plotted code again, so that only the strip can keep the second circle out.
  Plot_Select_Pen(pen, 0);
  Plotter_State.strip_plot = 1;
  Plotter_State.strip_low = 100;
  Plotter_State.strip_high = 200;
  arc(10, 10, 0, 2 * kPi);  // x from -10 to 10: below the band
  EXPECT_TRUE(named(sent(), "CI").empty()) << sent();
}

TEST_F(PlotCapture, LetterCodeCircleAndArc) {
  // commands() splits at semicolons into two-letter HP-GL commands, so the letter code is searched
  // as raw text.
  Plotter_State.syntax = 2;
  arc(10, 10, 0, 2 * kPi);
  EXPECT_NE(sent().find("A CC"), std::string::npos) << sent();
  EXPECT_NE(sent().find(" R"), std::string::npos) << sent();
  clearSent();
  arc(10, 10, 0, kPi);
  EXPECT_NE(sent().find("CA"), std::string::npos) << sent();
  EXPECT_NE(sent().find("180"), std::string::npos) << sent();
}
}  // namespace
