#pragma once
// A fresh drawing on a headless drawing window with one pixel per world
// unit, its journal open, and clicks given as the user gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text_window.h"
#include "base/units.h"
#include "console/locator_point.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/journal.h"
#include "database/layers.h"
#include "display/display_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

namespace yv::test {

// Empty stores, counts and current areas, as a cleared drawing has them.
void clearPickDrawing();

class PickTest : public inputtest::InputTest {
 protected:
  // Window-system buttons.
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

  void SetUp() override {
    InputTest::SetUp();
    clearPickDrawing();
    resetLayerTable();
    // World (0, 0) at device (10, 10).
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Wrapper_State = Point_Wrapper_State_Record{};
    Screen_Setup.twoButtons = 0;  // the middle button is its own
    wantInput();
    dir_ =
        std::filesystem::temp_directory_path() /
        ("yv_pick_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(journal::openAt((dir_ / journal::kFileName).string()), 0);
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clearTextWindowLines();
  }
  void TearDown() override {
    resetMessageCatalogue();
    Close_Unit(journal::kUnit);
    std::filesystem::remove_all(dir_);
    InputTest::TearDown();
  }
  // A click of the button at world (x, y).
  void clickAt(double x, double y, int button = kLeft) {
    const int cx = static_cast<int>(x) + 10, cy = kHeight - 11 - static_cast<int>(y);
    move(cx, cy);
    press(button, cx, cy);
    release(button, cx, cy);
  }
  // A point typed as the user types it: Space in the drawing window asks
  // for coordinates, and the text answers at the prompt.
  void typePoint(const std::string& coordinates) {
    pl::setFocus(window);
    pl::test::typeText(" ");
    drain();
    yv::test::answerInDialog(coordinates);
  }
  // A typed "!": the point input is cancelled.
  void typeCancel() {
    pl::setFocus(window);
    pl::test::typeText("!");
    drain();
  }
  static int timesShown(int message) {
    const std::string text = messageUsed(message);
    if (text.empty()) return -1;
    int n = 0;
    for (const std::string& l : textWindowLines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  std::filesystem::path dir_;
};

}  // namespace yv::test
