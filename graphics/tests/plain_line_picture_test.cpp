// Plain lines on the device itself (its own move, draw and line, a memory
// window): the short path leaves the picture and the pen of the terminated
// line's path, wholly inside the view and clipped to it, in the plain and
// the scale-only views, with a copying and an inverting pen, with the device
// keeping its lines and without; lines with terminators or a line type keep
// the long path.
#include <random>
#include <vector>

#include "device_fixture.h"
#include "drawn_picture.h"
#include "display/draw_switches.h"
#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/line_batch.h"
#include "graphics/pen_state.h"
#include "graphics/plain_line.h"
#include "graphics/terminators.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace devicetest {
namespace {

constexpr int kSize = 200;
constexpr int kCopyMode = 0, kInvertMode = 2;

struct Drawn {
  Drawn_Picture picture;
  int viewPlaneTerminators;
};

struct Case {
  const char* what;
  int mode, entityVisible, drawMode;
  bool batch;
  int auxCode = 0, lineType = 0;
};

class PlainLinePicture : public DeviceTest {
 protected:
  // Random lines, every other one going on from the last one's end, some
  // off the drawing plane, some of no length, many beyond the window when
  // clipped, drawn one way on a cleared window.
  // In a run of lines (one terminated line run, its way found again every
  // hundred lines) when throughRun is set, else each line on its own.
  Drawn draw(const Case& c, bool shortPath, bool throughRun = false) {
    start(kSize, kSize, 1280);
    linegolden::kernelScene(kSize, kSize);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    set_device_draw_mode(c.drawMode);
    View_Mode.mode = c.mode;
    View_Transform.xScale = View_Transform.yScale = 0.8;
    Compute_View_Window();
    Draw_Switches.entityVisible = c.entityVisible;
    Pen_State.auxCode = c.auxCode;
    Pen_State.colourCode = c.lineType;
    Plain_Line_State = {};
    Plain_Line_State.throughTerminators = shortPath ? 0 : 1;
    const double far = c.entityVisible != 0 ? 0.0 : 80.0;
    std::mt19937 rng(4545);
    std::uniform_real_distribution<double> coordinate(10.0 - far, 240.0 + far);
    {
      const yv::Line_Batch lines(c.batch);
      yv::Terminated_Line_Run run;
      double x = coordinate(rng), y = coordinate(rng);
      for (int i = 0; i < 400; ++i) {
        const bool goesOn = i % 2 == 1;
        const double x1 = goesOn ? x : coordinate(rng), y1 = goesOn ? y : coordinate(rng);
        x = i % 37 == 0 ? x1 : coordinate(rng);
        y = i % 37 == 0 ? y1 : coordinate(rng);
        const double z = i % 11 == 0 ? 5.0 : 0.0;
        if (!throughRun) {
          Draw_Line_With_Terminators(x1, y1, 0.0, x, y, z);
          continue;
        }
        if (i % 100 == 0) run.forget();
        run.draw(x1, y1, 0.0, x, y, z);
      }
      run.forget();
    }
    flush_polyline();
    Drawn d{{{},
             {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
             {View_Transform.devicePen[0], View_Transform.devicePen[1]},
             Plain_Line_State.directLines},
            Pen_State.viewPlaneTerminators};
    for (int yy = 0; yy < kSize; ++yy)
      for (int xx = 0; xx < kSize; ++xx) d.picture.pixels.push_back(at(xx, yy));
    return d;
  }
};

TEST_F(PlainLinePicture, TheShortPathLeavesThePictureAndThePenOfTheLongPath) {
  const Case cases[] = {
      {"whole entity", yv::view_mode::kPlain, 1, kCopyMode, false},
      {"whole entity, scale only, lines kept", -1, 1, kCopyMode, true},
      {"whole entity, inverting pen, lines kept", yv::view_mode::kPlain, 1, kInvertMode, true},
      {"clipped", yv::view_mode::kPlain, 0, kCopyMode, false},
      {"clipped, lines kept", yv::view_mode::kPlain, 0, kCopyMode, true},
      {"clipped, scale only, lines kept", -1, 0, kCopyMode, true},
      {"clipped, inverting pen", yv::view_mode::kPlain, 0, kInvertMode, false},
      {"clipped, inverting pen, lines kept", yv::view_mode::kPlain, 0, kInvertMode, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn longPath = draw(c, false);
    const Drawn shortPath = draw(c, true);
    int lit = 0;
    for (unsigned p : longPath.picture.pixels) lit += p != kBlack ? 1 : 0;
    EXPECT_GT(lit, 3000) << "the lines drew";
    expectSamePictureAndPen(shortPath.picture, longPath.picture, 300);
    EXPECT_EQ(shortPath.viewPlaneTerminators, longPath.viewPlaneTerminators);
  }
}

// Lines drawn in a run while the device keeps its lines reach it together
// (more of them than are collected at a time, the whole entity's draws and
// the clipped lines in turn).
TEST_F(PlainLinePicture, LinesDrawnInARunLeaveThePictureAndThePenOfTheLongPath) {
  const Case cases[] = {
      {"whole entity", yv::view_mode::kPlain, 1, kCopyMode, false},
      {"whole entity, lines kept", yv::view_mode::kPlain, 1, kCopyMode, true},
      {"whole entity, scale only, lines kept", -1, 1, kCopyMode, true},
      {"clipped, lines kept", yv::view_mode::kPlain, 0, kCopyMode, true},
      {"clipped, scale only, inverting pen, lines kept", -1, 0, kInvertMode, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn longPath = draw(c, false);
    const Drawn inRun = draw(c, true, true);
    expectSamePictureAndPen(inRun.picture, longPath.picture, 300);
    EXPECT_EQ(inRun.viewPlaneTerminators, longPath.viewPlaneTerminators);
  }
}

TEST_F(PlainLinePicture, TerminatorsAndLineTypesKeepTheLongPath) {
  constexpr int kArrowBothEnds = 1 + 256;
  constexpr int kDashedType = 2;
  const Case cases[] = {
      {"terminators", yv::view_mode::kPlain, 1, kCopyMode, true, kArrowBothEnds, 0},
      {"line type", yv::view_mode::kPlain, 0, kCopyMode, true, 0, kDashedType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawn d = draw(c, true);
    EXPECT_EQ(d.picture.direct, 0);
  }
}

}  // namespace
}  // namespace devicetest
