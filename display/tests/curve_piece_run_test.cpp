// The smooth pieces of a curve, each starting where the last one ended,
// reach the device joined in one run of chords: the picture, the pen, the
// device's polyline and what the output was handed are those of the pieces
// handed to the device one at a time, for every kind of curve, inside the
// window and across its edges, with breaks, culling, a line type and the
// input polled between pieces.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "display/tests/curve_golden_scenes.h"
#include "display/curve_draw_state.h"
#include "display/curve_output.h"
#include "display/draw_switches.h"
#include "graphics/chord_run.h"
#include "graphics/dash_position.h"
#include "graphics/pen_moves.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/world_coordinates.h"

namespace {

struct Drawn {
  curvegolden::Many_Curves_Drawn output;
  std::vector<unsigned> pixels;
  double lastWorld[2];
  int devicePen[2];
  long directPoints;
};

class CurvePieceRun : public devicetest::DeviceTest {
 protected:
  // The 320 x 200 scene on a fresh window, pens 1 to 7 in colours.
  void startScene() {
    start(320, 200, 1280);
    curvegolden::curveScene(320, 200);
    for (int n = 1; n <= 7; ++n) set_pen_rgb_bytes(n, 255, 32 * n, 255 - 32 * n);
  }
  // The window's pixels and the pen after output.
  static Drawn drawn(const curvegolden::Many_Curves_Drawn& output) {
    Drawn d{output, {}, {}, {}, 0};
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) d.pixels.push_back(at(x, y));
    d.lastWorld[0] = View_Transform.lastWorld[0];
    d.lastWorld[1] = View_Transform.lastWorld[1];
    d.devicePen[0] = View_Transform.devicePen[0];
    d.devicePen[1] = View_Transform.devicePen[1];
    d.directPoints = Chord_Run_State.directPoints;
    return d;
  }
  Drawn draw(const curvegolden::Many_Curves& scene, bool apart) {
    startScene();
    return drawn(curvegolden::drawManyCurves(scene, apart));
  }
  // The ways alike: the picture, what the output was handed, the device's
  // polyline and the pen.
  static void expectSame(const Drawn& joined, const Drawn& apart, long leastLit) {
    long lit = 0;
    for (unsigned p : apart.pixels) lit += p != kBlack ? 1 : 0;
    EXPECT_GT(lit, leastLit) << "the curves drew";
    EXPECT_EQ(apart.pixels == joined.pixels, true) << "the same picture";
    EXPECT_EQ(joined.output.stream, apart.output.stream);
    EXPECT_EQ(joined.output.buffer, apart.output.buffer);
    EXPECT_EQ(joined.lastWorld[0], apart.lastWorld[0]);
    EXPECT_EQ(joined.lastWorld[1], apart.lastWorld[1]);
    EXPECT_EQ(joined.devicePen[0], apart.devicePen[0]);
    EXPECT_EQ(joined.devicePen[1], apart.devicePen[1]);
    EXPECT_EQ(joined.directPoints, apart.directPoints);
  }
};

TEST_F(CurvePieceRun, JoinedPiecesDrawAsThePiecesOneAtATime) {
  const struct Case {
    const char* what;
    curvegolden::Many_Curves scene;
    bool direct;  // the chords take the direct path
    long leastLit = 3000;
  } cases[] = {
      {"inside the window", {true, false, false, true, 0}, true},
      {"inside, recorded", {true, false, true, true, 0}, true},
      {"inside, with breaks", {true, true, false, true, 0}, true},
      {"inside, with breaks, recorded", {true, true, true, true, 0}, true},
      {"inside, no culling", {true, false, false, false, 0}, true},
      {"across the edges, culled", {false, false, false, true, 0}, true},
      {"across the edges, with breaks", {false, true, true, true, 0}, true},
      {"across the edges, no culling", {false, false, false, false, 0}, true},
      {"a line type", {true, true, true, true, 4}, false},
      {"short steps, redrawn",
       {true, false, false, true, 0, false, false, false, true, true},
       true,
       1000},
      {"short steps, with breaks, redrawn",
       {true, true, false, true, 0, false, false, false, true, true},
       true,
       1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first curves on a fresh device take the colour of the next pen:
    // a first drawing sets the pens for both ways.
    draw(c.scene, true);
    const Drawn apart = draw(c.scene, true);
    const Drawn joined = draw(c.scene, false);
    expectSame(joined, apart, c.leastLit);
    EXPECT_EQ(joined.output.stream.empty(), !c.scene.recorded);
    EXPECT_EQ(joined.directPoints > 1000, c.direct);
  }
}

}  // namespace

namespace {

// A move that continues the kept chords leaves them kept; any other move
// (elsewhere, or where the move would act) draws them first and is made.
// Either way the picture, the pen and the device's polyline are those of
// the chords drawn at the move.
TEST_F(CurvePieceRun, AMoveJoinsTheKeptChordsOnlyWhereItWouldChangeNothing) {
  const struct Case {
    const char* what;
    double x, y;
    void (*set)();
  } cases[] = {
      {"at the chords' end", 90.0, 70.0, [] {}},
      {"elsewhere", 90.0, 70.5, [] {}},
      {"at the chords' start", 20.0, 30.0, [] {}},
      {"captured", 90.0, 70.0, [] { Pen_Moves_State.captureFlag = 1; }},
      {"a stretched dash", 90.0, 70.0, [] { Dash_Position.textStretch = 0.5; }},
      {"clipped", 90.0, 70.0, [] { Draw_Switches.entityVisible = 0; }},
  };
  const auto draw = [this](const Case& c, bool apart) {
    startScene();
    const std::vector<int> buffer = curvegolden::moveAfterKeptChords(c.x, c.y, c.set, apart);
    Pen_Moves_State.captureFlag = 0;
    Dash_Position.textStretch = 1.0;
    return drawn({{}, buffer, {}});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draw(c, true);
    const Drawn apart = draw(c, true);
    expectSame(draw(c, false), apart, 100);
  }
}

}  // namespace

namespace {

// A later move that keepJoinedChord leaves out, with the draw after it
// kept, leaves what the move and the draw leave: the picture, the device's
// polyline, the pen, the extents and the output's last point. It joins
// only at the run's last point (any sign of a zero) with the chord kept
// after it, the pen standing there when the kept chords have been drawn.
// keepJoinedChords joins a run of chords as keepJoinedChord joins them one
// after the other, up to a point or a drawn point that is not a number.
TEST_F(CurvePieceRun, AJoinedChordLeavesWhatItsMoveAndDrawLeave) {
  // A turned plane about (5, -3) and one whose every x is not a number (an
  // infinite product with the plane's z 0).
  static const double turned[16] = {0.6, -0.8, 0, 5, 0.8, 0.6, 0, -3, 0, 0, 1, 0, 0, 0, 0, 1};
  static const double notANumber[16] = {1, 0, INFINITY, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const std::vector<std::array<double, 3>> run = {
      {150.0, 40.0, 0.0}, {160.0, 50.0, -0.0}, {175.0, 45.0, 0.0}, {180.0, 20.0, 0.0}};
  const std::vector<std::array<double, 3>> runWithNaN = {
      {150.0, 40.0, 0.0}, {160.0, 50.0, NAN}, {175.0, 45.0, 0.0}, {180.0, 20.0, 0.0}};
  // One whose z is not a number where x is 0, infinite elsewhere.
  static const double zNotANumber[16] = {1, 0, 0, 0, 0, 1, 0, 0, INFINITY, 0, 1, 0, 0, 0, 0, 1};
  const std::vector<std::array<double, 3>> runThroughX0 = {
      {150.0, 40.0, 0.0}, {0.0, 50.0, 0.0}, {175.0, 45.0, 0.0}, {180.0, 20.0, 0.0}};
  const struct Case {
    const char* what;
    curvegolden::Joined_Chord_Case c;
    int joins;
    int together = -1;  // kept by keepJoinedChords, when not as many
  } cases[] = {
      {"at the last draw", {{90.0, 70.0, 0.0}, false, nullptr, [] {}}, 1},
      {"at the last draw, z -0", {{90.0, 70.0, -0.0}, false, nullptr, [] {}}, 1},
      {"beside the last draw", {{90.5, 70.0, 0.0}, false, nullptr, [] {}}, 0},
      {"below the last draw", {{90.0, 69.5, 0.0}, false, nullptr, [] {}}, 0},
      {"above the last draw", {{90.0, 70.0, 4.0}, false, nullptr, [] {}}, 0},
      {"at the first move", {{20.0, 30.0, 0.0}, false, nullptr, [] {}}, 0},
      {"drawn, at the last draw", {{90.0, 70.0, 0.0}, true, nullptr, [] {}}, 1},
      {"drawn, the pen moved on",
       {{90.0, 70.0, 0.0}, true, nullptr, [] { Move_To_3D(10.0, 10.0, 0.0); }},
       0},
      {"in a turned plane", {{90.0, 70.0, 0.0}, false, turned, [] {}}, 1},
      {"in a turned plane, drawn", {{90.0, 70.0, 0.0}, true, turned, [] {}}, 1},
      {"drawn points not a number", {{90.0, 70.0, 0.0}, false, notANumber, [] {}}, 0},
      {"the pen up", {{90.0, 70.0, 0.0}, false, nullptr, [] { Curve_Draw_State.penDown = 0; }}, 0},
      {"observed",
       {{90.0, 70.0, 0.0},
        false,
        nullptr,
        [] { yv::curveOutputObserver() = [](char, double, double, double) {}; }},
       0},
      {"the pieces apart",
       {{90.0, 70.0, 0.0}, false, nullptr, [] { yv::curvePiecesApart() = true; }},
       0},
      {"captured", {{90.0, 70.0, 0.0}, false, nullptr, [] { Pen_Moves_State.captureFlag = 1; }}, 0},
      {"no extents",
       {{90.0, 70.0, 0.0}, false, nullptr, [] { Curve_Draw_State.extentsOn = 0; }},
       1},
      {"a run", {{90.0, 70.0, 0.0}, false, nullptr, [] {}, run}, 4},
      {"a run after the chords were drawn", {{90.0, 70.0, 0.0}, true, nullptr, [] {}, run}, 4},
      {"a run in a turned plane", {{90.0, 70.0, 0.0}, false, turned, [] {}, run}, 4},
      {"a run through a point not a number, in a plane",
       {{90.0, 70.0, 0.0}, false, turned, [] {}, runWithNaN},
       2},
      {"a run through a point not a number",
       {{90.0, 70.0, 0.0}, false, nullptr, [] {}, runWithNaN},
       2},
      {"a run elsewhere", {{90.0, 70.5, 0.0}, false, nullptr, [] {}, run}, 0},
      {"a run of drawn points not a number", {{90.0, 70.0, 0.0}, true, notANumber, [] {}, run}, 0},
      {"a run through a drawn z not a number",
       {{90.0, 70.0, 0.0}, false, zNotANumber, [] {}, runThroughX0},
       2},
      {"a run clipped after the chords were drawn",
       {{90.0, 70.0, 0.0}, true, nullptr, [] { Draw_Switches.entityVisible = 0; }, run},
       1},
      {"a run of pieces apart after the chords were drawn",
       {{90.0, 70.0, 0.0}, true, nullptr, [] { yv::curvePiecesApart() = true; }, run},
       4,
       0},
  };
  using Way = curvegolden::Joined_Chord_Way;
  const auto draw = [this](const Case& c, Way way) {
    startScene();
    const curvegolden::Joined_Chord_Drawn d = curvegolden::drawJoinedChord(c.c, way);
    Pen_Moves_State.captureFlag = 0;
    return std::make_pair(d, drawn({}).pixels);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draw(c, Way::kMovesAndDraws);
    const auto general = draw(c, Way::kMovesAndDraws);
    long lit = 0;
    for (unsigned p : general.second) lit += p != kBlack ? 1 : 0;
    EXPECT_GT(lit, 30) << "the chords drew";
    for (const Way way : {Way::kOneByOne, Way::kTogether}) {
      const auto joined = draw(c, way);
      EXPECT_EQ(joined.first.joined,
                way == Way::kTogether && c.together >= 0 ? c.together : c.joins);
      // The pen's world point and the extents by their bits: a point not a
      // number leaves them so.
      EXPECT_EQ(joined.first.numbers, general.first.numbers);
      EXPECT_EQ(joined.first.buffer, general.first.buffer);
      EXPECT_EQ(joined.second == general.second, true) << "the same picture";
    }
  }
}

}  // namespace

namespace {

// With nothing observing the output, a piece's move that would change
// nothing is left out and the generators' draws go together; observed,
// every move and draw is handed over one by one. The picture, the device's
// polyline, the pen and the curves' stored extents are the same, for every
// kind of curve, inside the window and across its edges, with breaks and
// culling, in turned planes, in fine steps and with pieces of no length.
TEST_F(CurvePieceRun, UnobservedOutputDrawsAsObserved) {
  const struct Case {
    const char* what;
    curvegolden::Many_Curves scene;
  } cases[] = {
      {"inside the window", {true, false, false, true, 0}},
      {"inside, with breaks", {true, true, false, true, 0}},
      {"across the edges, culled", {false, false, false, true, 0}},
      {"across the edges, with breaks, no culling", {false, true, false, false, 0}},
      {"turned planes", {true, false, false, true, 0, true}},
      {"turned planes across the edges", {false, true, false, true, 0, true}},
      {"fine steps", {true, false, false, true, 0, false, true}},
      {"fine steps across the edges", {false, true, false, true, 0, true, true}},
      {"short steps", {true, false, false, true, 0, false, false, false, true}},
      {"short steps, redrawn", {true, false, false, true, 0, false, false, false, true, true}},
      {"short steps, with breaks, redrawn",
       {true, true, false, true, 0, false, false, false, true, true}},
      {"short steps in turned planes, redrawn",
       {true, false, false, true, 0, true, false, false, true, true}},
      {"short steps across the edges, culled, redrawn",
       {false, true, false, true, 0, true, false, false, true, true}},
      {"fine steps, redrawn", {true, false, false, true, 0, false, true, false, false, true}},
      {"pieces of no length", {true, false, false, true, 0, false, false, true}},
      {"pieces of no length, fine steps", {true, false, false, true, 0, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    curvegolden::Many_Curves observed = c.scene;
    observed.recorded = true;
    draw(c.scene, false);
    const Drawn shown = draw(c.scene, false);
    Drawn recorded = draw(observed, false);
    EXPECT_FALSE(recorded.output.stream.empty());
    recorded.output.stream.clear();
    expectSame(shown, recorded, 1000);
    EXPECT_EQ(shown.output.extents, recorded.output.extents);
    EXPECT_FALSE(shown.output.extents.empty());
  }
}

}  // namespace
