#pragma once
// A fresh drawing on a headless drawing window of 200 x 120 pixels with one
// pixel per world unit and world (0, 0) at device (10, 10); clicks and
// pointer moves given at world positions as the user gives them; a main INI
// file of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/locator_point.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "display/menu_view_commands.h"
#include "display/tests/own_main_ini.h"
#include "display/zoom_pan.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"
#include "shell/config_paths.h"
#include "shell/engine_start.h"

namespace zoomtest {

void clearZoomDrawing();
void addLine(double x1, double y1, double x2, double y2);

inline constexpr int kWindowWidth = 200, kWindowHeight = 120;
inline constexpr double kCx = kWindowWidth / 2.0, kCy = kWindowHeight / 2.0;  // the centre

struct View {
  double xScale, xOrigin, yOrigin;
};

class ZoomTest : public inputtest::InputTest {
 protected:
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

  void SetUp() override {
    InputTest::SetUp();
    startDialogs();  // the zoom menu and the typed values are dialog windows
    clearZoomDrawing();
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Wrapper_State = Point_Wrapper_State_Record{};
    Screen_Setup.twoButtons = 0;  // the middle button is its own
    wantInput();
    dir_ = displaytest::makeOwnMainIni("yv_zoom_");
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    std::filesystem::remove_all(dir_);
    InputTest::TearDown();
  }

  // The client pixel of a world point in the current view.
  static void client(double x, double y, int& cx, int& cy) {
    int dx = 0, dy = 0;
    World_To_Device(x, y, dx, dy);
    cx = dx;
    cy = kHeight - 1 - dy;
  }
  void pointAt(double x, double y) {
    int cx = 0, cy = 0;
    client(x, y, cx, cy);
    move(cx, cy);
  }
  void clickAt(double x, double y, int button = kLeft) {
    int cx = 0, cy = 0;
    client(x, y, cx, cy);
    clickClient(cx, cy, button);
  }
  void clickClient(int cx, int cy, int button = kLeft) {
    move(cx, cy);
    press(button, cx, cy);
    release(button, cx, cy);
  }
  // The right button: the point input is cancelled.
  void cancelPoint() { clickClient(5, 5, kRight); }

  static View view() {
    return {View_Transform.xScale, View_Transform.xOrigin, View_Transform.yOrigin};
  }
  static void device(double x, double y, double& dx, double& dy) {
    World_To_Device_Real(x, y, dx, dy);
  }
  // World (x, y) shows at device (dx, dy).
  static void expectAt(double x, double y, double dx, double dy, const char* name) {
    double ax = 0, ay = 0;
    device(x, y, ax, ay);
    EXPECT_NEAR(ax, dx, 1e-6) << name;
    EXPECT_NEAR(ay, dy, 1e-6) << name;
  }
  static int timesShown(int message) {
    const std::string text = yv::messageUsed(message);
    if (text.empty()) return -1;
    int n = 0;
    for (const std::string& l : yv::textWindowLines())
      n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  static void zoom(int code, int sub) { Zoom_Command(code, sub); }

  std::filesystem::path dir_;
};

// The same with one line from (0, 0) to (100, 50) drawn.
class ZoomDrawingTest : public ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    addLine(0, 0, 100, 50);
  }
};

}  // namespace zoomtest
