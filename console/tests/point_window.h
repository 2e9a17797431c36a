#pragma once
// A headless drawing window for tests whose commands ask for points: the
// display device up on it, one pixel per world unit with world (0, 0) at
// device (10, 10) in a plain view, and the pointer wanted, so that the
// point input reads the steps of console/tests/point_steps.h. The points
// of the drawing stay counted across its opening and closing.
#include <gtest/gtest.h>

#include "console/tests/point_steps.h"
#include "graphics/device_records.h"
#include "graphics/tests/input_fixture.h"

namespace yv::test {

class Point_Window {
 public:
  // fresh: the window system is started here on the virtual clock; false
  // beside a window system already up (the dialog toolkit's).
  void open(bool fresh = true) {
    fresh_ = fresh;
    const int points = Drawing_Counts.inUse(kPointClass);
    if (fresh) {
      window_ = inputtest::openDrawingWindow();
    } else {
      pl::WindowClass wc;
      wc.name = "yv2dwindow";
      wc.style = pl::cs::ownDC;
      wc.proc = yv2dwindow_proc;
      pl::registerClass(wc);  // the toolkit may have registered it already
      pl::CreateParams p;
      p.className = "yv2dwindow";
      p.style = pl::ws::popup | pl::ws::visible;
      p.x = 40;
      p.y = 30;
      p.width = inputtest::kWindowWidth;
      p.height = inputtest::kWindowHeight;
      window_ = pl::createWindow(p);
      devicetest::resetRecords();
      noteDrawingWindow(static_cast<std::uint32_t>(window_));
      noteScreenSize(1280, 1024);
      inityv(1);
      inputtest::resetInput();
      Clear_Input_Rings();
    }
    ASSERT_NE(window_, pl::kNoWindow);
    Drawing_Counts.inUse(kPointClass) = points;
    Drawing_Area_Geometry = {inputtest::kWindowWidth, inputtest::kWindowHeight,
                             inputtest::kWindowWidth / 2, inputtest::kWindowHeight / 2, 1.0};
    Init_View_State();
    Screen_Setup.twoButtons = 0;  // the middle button is its own
    int on = 1;
    set_gesture_lock(on);
    Point_Steps::stop();
  }
  void close() {
    Point_Steps::stop();
    if (window_ == pl::kNoWindow) return;
    const int points = Drawing_Counts.inUse(kPointClass);
    if (fresh_) {
      inputtest::closeDrawingWindow();
    } else {
      closeg();
      devicetest::resetRecords();
      inputtest::resetInput();
      yv::useTimingClock(nullptr);
    }
    Drawing_Counts.inUse(kPointClass) = points;
    window_ = pl::kNoWindow;
  }
  pl::Window window() const { return window_; }

 private:
  pl::Window window_ = pl::kNoWindow;
  bool fresh_ = true;
};

}  // namespace yv::test
