#pragma once
// The snap menu called as the point-input loop calls it, with the catalogue
// installed, a main INI file of its own and the point-input words of a
// command that is past its first point (no point is picked in the menu).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "display/snap_menu.h"
#include "display/tests/own_main_ini.h"
#include "graphics/pen_state.h"
#include "shell/ini_access.h"

namespace snapmenutest {

inline constexpr int kLaterPhase = 3;

// Whether message n was said: on the lines, in the collecting message
// window, or in one that was shown.
inline bool said(int n) {
  const std::string text = yv::messageUsed(n);
  auto holds = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  for (const std::string& l : yv::textWindowLines())
    if (holds(l)) return true;
  for (int i = 1; i <= Message_Window_State.count; ++i)
    if (holds(yv::messageWindowLine(i))) return true;
  for (const std::string& l : yv::shownMessageLines())
    if (holds(l)) return true;
  return false;
}

// The menu is a dialog window of the program: the test answers it as a
// user does.
class SnapMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    dir_ = displaytest::makeOwnMainIni("yv_snap_");
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    Pen_State.snapMenuLayout = 0;
    Pen_State.commandPhase = kLaterPhase;
    Pen_State.defaultSnapMode = 0;
    Pen_State.snapMode = 0;
    Pen_State.snapFraction = 0.25;
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    std::filesystem::remove_all(dir_);
    yv::test::stopDialogToolkit();
  }
  static int choose(char key, int repeat = 0) {
    int code = -12345;
    Choose_Snap_Mode(code, key, 0, repeat);
    EXPECT_EQ(repeat, 0) << "the repeat flag is cleared";
    return code;
  }
  // Types the key; where the menu opens for it, the user closes it with
  // Escape (menuOpened() says whether it did).
  int chooseClosingTheMenu(char key) {
    yv::test::clearDialogScript();
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    const int code = choose(key);
    menuOpened_ = yv::test::dialogStepsLeft() == 0;
    yv::test::clearDialogScript();
    return code;
  }
  bool menuOpened() const { return menuOpened_; }
  static double iniReal(const char* key) {
    double v = -1.0;
    Get_Misc_Real(key, v, -1.0);
    return v;
  }

  std::filesystem::path dir_;
  bool menuOpened_ = false;
};

}  // namespace snapmenutest
