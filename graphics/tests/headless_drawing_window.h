#pragma once
// The definitions behind graphics/tests/headless_drawing.h: included by one
// file of a test program.
#include "console/locator_point.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/headless_drawing.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

namespace yv::test {

pl::Window openHeadlessDrawingWindow() {
  const pl::Window window = inputtest::openDrawingWindow();
  if (window == pl::kNoWindow) return window;
  using inputtest::kWindowHeight, inputtest::kWindowWidth;
  static_assert(kWindowHeight == kHeadlessHeight);
  Drawing_Area_Geometry = {kWindowWidth, kWindowHeight, kWindowWidth / 2, kWindowHeight / 2, 1.0};
  Init_View_State();
  Point_Input_State = Point_Input_State_Record{};
  Point_Wrapper_State = Point_Wrapper_State_Record{};
  Screen_Setup.twoButtons = 0;  // the middle button is its own
  int on = 1;
  set_gesture_lock(on);
  return window;
}

void closeHeadlessDrawingWindow() { inputtest::closeDrawingWindow(); }

}  // namespace yv::test
