// Runs of chords on the device itself (its own draw and line, a memory
// window): given together they leave the picture and the pen of the draws
// one by one, wholly inside the view and clipped to it, in the plain and the
// scale-only views, with the device keeping its lines and without.
#include <random>
#include <vector>

#include "device_fixture.h"
#include "drawn_picture.h"
#include "display/draw_switches.h"
#include "graphics/chord_run.h"
#include "graphics/colour_list.h"
#include "graphics/dash_position.h"
#include "graphics/device_primitives.h"
#include "graphics/line_batch.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace devicetest {
namespace {

constexpr int kSize = 200;

using Drawn = Drawn_Picture;

class ChordRunPicture : public DeviceTest {
 protected:
  // Runs through random points, many beyond the window when clipped, drawn
  // one way on a cleared window.
  Drawn draw(int mode, int entityVisible, bool batch, bool together) {
    start(kSize, kSize, 1280);
    linegolden::kernelScene(kSize, kSize);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    View_Mode.mode = mode;
    View_Transform.xScale = View_Transform.yScale = 0.8;
    Compute_View_Window();
    Draw_Switches.entityVisible = entityVisible;
    Chord_Run_State = {};
    const double far = entityVisible != 0 ? 0.0 : 80.0;
    std::mt19937 rng(4141);
    std::uniform_real_distribution<double> coordinate(10.0 - far, 240.0 + far);
    std::uniform_int_distribution<int> length(1, 30);
    {
      const yv::Line_Batch lines(batch);
      for (int i = 0; i < 120; ++i) {
        Move_To_3D(coordinate(rng), coordinate(rng), 0.0);
        std::vector<double> xyz;
        for (int k = length(rng); k > 0; --k)
          xyz.insert(xyz.end(), {coordinate(rng), coordinate(rng), 0.0});
        const int n = static_cast<int>(xyz.size() / 3);
        if (together)
          Draw_Chords_To_3D(n, xyz.data());
        else
          for (int k = 0; k < n; ++k) Draw_To_3D(xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]);
      }
    }
    flush_polyline();
    Drawn d{{},
            {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
            {View_Transform.devicePen[0], View_Transform.devicePen[1]},
            Chord_Run_State.directPoints};
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) d.pixels.push_back(at(x, y));
    return d;
  }
};

TEST_F(ChordRunPicture, TheRunLeavesThePictureAndThePenOfTheDrawsOneByOne) {
  const struct Case {
    const char* what;
    int mode, entityVisible;
    bool batch;
  } cases[] = {
      {"whole entity", yv::view_mode::kPlain, 1, false},
      {"whole entity, scale only", -1, 1, false},
      {"clipped, lines kept", yv::view_mode::kPlain, 0, true},
      {"clipped, scale only, lines kept", -1, 0, true},
      {"clipped, lines drawn at once", yv::view_mode::kPlain, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn one = draw(c.mode, c.entityVisible, c.batch, false);
    const Drawn run = draw(c.mode, c.entityVisible, c.batch, true);
    int lit = 0;
    for (unsigned p : one.pixels) lit += p != kBlack ? 1 : 0;
    EXPECT_GT(lit, 2000) << "the chords drew";
    expectSamePictureAndPen(run, one, 0);
  }
}

// A move to where a run left the pen changes nothing and may be left out;
// anywhere else, or with anything that acts on a move, it is made.
TEST_F(ChordRunPicture, AMoveIsLeftOutOnlyWhereTheRunLeftThePen) {
  const struct Case {
    const char* what;
    double x, y;
    void (*set)();
    bool leftOut;
  } cases[] = {
      {"at the run's end", 90.0, 70.0, [] {}, true},
      {"elsewhere", 90.0, 70.5, [] {}, false},
      {"at the run's start", 20.0, 30.0, [] {}, false},
      {"captured", 90.0, 70.0, [] { Pen_Moves_State.captureFlag = 1; }, false},
      {"a stretched dash", 90.0, 70.0, [] { Dash_Position.textStretch = 0.5; }, false},
      {"a line type", 90.0, 70.0, [] { Pen_State.colourCode = 1; }, false},
      {"the device's polyline drawn", 90.0, 70.0, [] { flush_polyline(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(kSize, kSize, 1280);
    View_Transform.xScale = View_Transform.yScale = 0.8;
    Compute_View_Window();
    Draw_Switches.entityVisible = 1;
    Chord_Run_State = {};
    Move_To_3D(20.0, 30.0, 0.0);
    const double xyz[] = {60.0, 40.0, 0.0, 90.0, 70.0, 0.0};
    Draw_Chords_To_3D(2, xyz);
    ASSERT_GT(Chord_Run_State.directPoints, 0);
    const Pen_Moves_State_Record moves = Pen_Moves_State;
    const Dash_Position_Record dash = Dash_Position;
    const int colourCode = Pen_State.colourCode;
    c.set();
    EXPECT_EQ(yv::moveLeavesPenAsIs(c.x, c.y), c.leftOut);
    Pen_Moves_State = moves;
    Dash_Position = dash;
    Pen_State.colourCode = colourCode;
    flush_polyline();
  }
}

}  // namespace
}  // namespace devicetest
