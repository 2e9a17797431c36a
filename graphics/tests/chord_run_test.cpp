// A run of solid chords given together gives the device calls and leaves
// the pen of the draws one by one through Draw_To_3D, and takes the direct
// path only on the plain screen.
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "console/output_areas.h"
#include "display/display_state.h"
#include "exchange/dxf_export.h"
#include "graphics/chord_run.h"
#include "graphics/tests/pattern_fixture.h"

namespace {

using yv::test::Device_Call;
using yv::test::deviceCalls;

constexpr double kDegree = 3.141592653589793 / 180.0;

// What one way of drawing leaves behind. The calls and both pens must agree between the two ways;
// direct, the count of points sent by the direct path, is meant to differ.
struct Drawn {
  std::vector<Device_Call> calls;
  double lastWorld[2];
  int devicePen[2];
  long direct;
};

struct Chord_Case {
  const char* what;
  int mode;  // yv::view_mode
  double scale, xOrigin, yOrigin;
  int entityVisible;
  int penStep, nestedDepth;  // with both set the chords reach the device unclipped
  int outputArea;
  int drawingTarget;
  int lineType;
  bool direct;  // the direct path is taken
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const Chord_Case& c, std::ostream* os) { *os << c.what; }

class ChordRun : public yv::test::PatternTest, public ::testing::WithParamInterface<Chord_Case> {
 protected:
  // Runs of chords through random points, many beyond the 200 x 100
  // window, drawn one way.
  static Drawn draw(const Chord_Case& c, bool together) {
    // Sets the count of direct points back to zero, so that the value returned below belongs to
    // this drawing alone.
    Chord_Run_State = {};
    View_Transform.xScale = c.scale;
    View_Transform.yScale = c.scale;
    View_Transform.xOrigin = c.xOrigin;
    View_Transform.yOrigin = c.yOrigin;
    View_Mode.mode = c.mode;
    // The angle, sine and cosine are set together so that they agree; outside the rotated mode
    // they come to 0, 0 and 1.
    View_Mode.angle = c.mode == yv::view_mode::kRotated ? 17.0 : 0.0;
    View_Mode.sine = std::sin(View_Mode.angle * kDegree);
    View_Mode.cosine = std::cos(View_Mode.angle * kDegree);
    Compute_View_Window();
    Draw_Switches.entityVisible = c.entityVisible;
    Draw_Switches.penStep = c.penStep;
    Draw_Switches.nestedDepth = c.nestedDepth;
    View_Window_State.covered = 1;
    Output_Area_State.requestedArea = c.outputArea;
    Viewport_Output_State.drawingTarget = c.drawingTarget;
    Pen_State.colourCode = c.lineType;
    Pen_State.preparedLineType = 0;
    // Emptied after the setup, so that only calls made by the chords are compared.
    deviceCalls().clear();
    // The fixed seed gives both ways the same points and run lengths, without which their calls
    // could not be compared.
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> x(-80.0, 280.0), y(-60.0, 160.0);
    std::uniform_int_distribution<int> length(1, 12);
    auto point = [&](double& px, double& py) {
      // Undoes the view's scale and origin, so the points spread over the same device range in
      // each case: with scale 2.7 and origin -13.25, device x 280 becomes world 280 / 2.7 - 13.25,
      // about 90.45.
      px = x(rng) / c.scale + c.xOrigin;
      py = y(rng) / c.scale + c.yOrigin;
    };
    for (int i = 0; i < 150; ++i) {
      double mx = 0, my = 0;
      point(mx, my);
      // The first chord starts at the pen, so a run of n points gives n chords, not n - 1.
      Move_To_3D(mx, my, 0.0);
      std::vector<double> xyz;
      for (int k = length(rng); k > 0; --k) {
        double px = 0, py = 0;
        point(px, py);
        xyz.insert(xyz.end(), {px, py, 0.0});
      }
      // All the points of a run are made before the two ways part, so both take the same count of
      // random numbers and stay in step.
      const int n = static_cast<int>(xyz.size() / 3);
      if (together) {
        Draw_Chords_To_3D(n, xyz.data());
      } else {
        for (int k = 0; k < n; ++k) Draw_To_3D(xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]);
      }
    }
    // Puts the area back to 1, so that a case using area 5 or 12 does not hand it on.
    Output_Area_State.requestedArea = 1;
    return {deviceCalls(),
            {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
            {View_Transform.devicePen[0], View_Transform.devicePen[1]},
            Chord_Run_State.directPoints};
  }
};

TEST_P(ChordRun, GivesTheCallsAndThePenOfTheDrawsOneByOne) {
  const Chord_Case& c = GetParam();
  const Drawn one = draw(c, false);
  const Drawn run = draw(c, true);
  // Guards against two empty lists passing as equal.
  EXPECT_GT(one.calls.size(), 300u) << c.what;
  // A plain truth check, since EXPECT_EQ would print hundreds of calls on a mismatch.
  EXPECT_TRUE(run.calls == one.calls) << c.what;
  // Exact equality without a tolerance: the run must end on the very same doubles, or later draws
  // would start from a different pen.
  EXPECT_EQ(run.lastWorld[0], one.lastWorld[0]) << c.what;
  EXPECT_EQ(run.lastWorld[1], one.lastWorld[1]) << c.what;
  EXPECT_EQ(run.devicePen[0], one.devicePen[0]) << c.what;
  EXPECT_EQ(run.devicePen[1], one.devicePen[1]) << c.what;
  EXPECT_EQ(one.direct, 0) << c.what;
  // The rotated view, the two viewports and the dashed line type expect no direct points, yet must
  // still pass the comparisons above through the ordinary draws.
  EXPECT_EQ(run.direct > 0, c.direct) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Views, ChordRun,
    ::testing::Values(
        Chord_Case{"clipped_plain_view", 0, 1.0, 0.0, 0.0, 0, 0, 0, 1, 1, 0, true},
        Chord_Case{"clipped_shifted_and_scaled", 0, 2.7, -13.25, 7.5, 0, 0, 0, 1, 1, 0, true},
        Chord_Case{"clipped_scale_only", -1, 0.37, 0.0, 0.0, 0, 0, 0, 1, 1, 0, true},
        Chord_Case{"clipped_in_a_viewport", 0, 1.3, 4.0, -2.0, 0, 0, 0, 12, 1, 0, true},
        Chord_Case{"whole_entity", 0, 1.0, 0.0, 0.0, 1, 0, 0, 1, 1, 0, true},
        Chord_Case{"whole_entity_scaled", 0, 0.83, -5.5, 2.25, 1, 0, 0, 1, 1, 0, true},
        Chord_Case{"unclipped_pen_steps", 0, 1.0, 0.0, 0.0, 0, 1, 0, 1, 1, 0, true},
        Chord_Case{"another_output_area", 0, 1.7, 3.0, 1.0, 0, 0, 0, 5, 1, 0, true},
        Chord_Case{"rotated_view", 1, 1.0, 0.0, 0.0, 0, 0, 0, 1, 1, 0, false},
        Chord_Case{"two_viewports", 0, 1.0, 0.0, 0.0, 0, 0, 0, 1, 2, 0, false},
        Chord_Case{"dashed_line_type", 0, 1.0, 0.0, 0.0, 0, 0, 0, 1, 1, 4, false}),
    [](const ::testing::TestParamInfo<Chord_Case>& i) { return std::string(i.param.what); });

// Recording, export, capture and the line diversions keep the draws one by
// one.
using ChordRunWay = yv::test::PatternTest;

TEST_F(ChordRunWay, OutputModesKeepTheDrawsOneByOne) {
  const struct {
    const char* what;
    // Points at the global switch itself, so one loop can set and clear flags that live in
    // different state records.
    int* flag;
  } cases[] = {{"display list", &Display_State.recording},
               {"capture", &Pen_Moves_State.captureFlag},
               {"area recording", &Pen_Moves_State.areaRecording},
               {"extents", &Draw_Switches.measuringExtents},
               {"export", &Dxf_Output_State.running},
               {"a line diversion", &Pen_Moves_State.diversion},
               {"symbol facets", &Pen_Moves_State.solidText},
               {"perspective", &View3D_State.perspective}};
  // The starting point: with no flag set the direct path is open, so each refusal below is due to
  // the one flag raised.
  EXPECT_TRUE(yv::chordsGoDirect());
  // Each flag is lowered again before the next is raised, which shows that any one of them is
  // enough to close the direct path.
  for (const auto& c : cases) {
    *c.flag = 1;
    EXPECT_FALSE(yv::chordsGoDirect()) << c.what;
    *c.flag = 0;
  }
}

}  // namespace
