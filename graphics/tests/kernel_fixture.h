#pragma once
// A plain view state for the graphics kernel's tests, and a recorder of what
// reaches the display device.
#include <gtest/gtest.h>

#include <vector>

#include "console/cursor_digitiser.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_moves.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace yv::test {

struct Device_Call {
  char kind;  // 'm' move, 'd' draw, 'l' line, 'M' drawing mode, 'c' colour, 'w' width
  int a, b, c, d;
  bool operator==(const Device_Call&) const = default;
};

inline std::vector<Device_Call>& deviceCalls() {
  static std::vector<Device_Call> calls;
  return calls;
}

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deviceCalls().clear();
    Kernel_Device_Calls& k = kernelDevice();
    k.move = [](int x, int y) { deviceCalls().push_back({'m', x, y, 0, 0}); };
    k.draw = [](int x, int y) { deviceCalls().push_back({'d', x, y, 0, 0}); };
    k.line = [](int x1, int y1, int x2, int y2) { deviceCalls().push_back({'l', x1, y1, x2, y2}); };
    k.drawMode = [](int m) { deviceCalls().push_back({'M', m, 0, 0, 0}); };
    k.penColour = [](int n) { deviceCalls().push_back({'c', n, 0, 0, 0}); };
    k.penWidth = [](int w) { deviceCalls().push_back({'w', w, 0, 0, 0}); };
    // A 200 x 100 drawing area, one pixel per world unit, origin at zero.
    Drawing_Area_Geometry = {200, 100, 100, 50, 1.0};
    View_Transform = {1.0, 0.0, 0.0, {0, 0}, {0.0, 0.0}, 1.0, 1.0, {0.0, 0.0, 0.0}, {0.0, 0.0}};
    yv::setViewRotation(0.0, 0.0, 1.0, 0);
    Current_Viewport_Rect = {200, 100, 100, 50, 0, 0};
    View_Window_State = {};
    View_Window_State.deviceXMax = 200;
    View_Window_State.deviceYMax = 100;
    Pen_Moves_State = {};
    Pen_Moves_State.rememberedCapture = -99;
    Pen_State.highlightMode = 0;
    Display_State.recording = 0;
    Draw_Switches = {};
    Viewport_Output_State = {1, 1, 0};
    Cursor_Digitiser_Block.digitiser = 0;
    resetView3D();
  }
  void TearDown() override { resetKernelDevice(); }
  // Every view slot holds the current 2D view and viewport size, so that
  // selecting a viewport keeps the view.
  static void everyViewportShowsThisView() { yv::test::everyViewportShowsThisView(); }
  static std::vector<Device_Call> calls(char kind) {
    std::vector<Device_Call> out;
    for (const Device_Call& c : deviceCalls())
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

}  // namespace yv::test
