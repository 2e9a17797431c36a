#pragma once
// A fresh drawing on a headless drawing window (one pixel per unit), with
// the line commands' kept settings and the redraw option at their start
// values, and helpers that read the stored lines back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <cmath>
#include <deque>
#include <vector>

#include "commands/add_lines.h"
#include "commands/construction_lines.h"
#include "database/multi_line_definition.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/pick_fixture.h"
#include "graphics/tests/pick_script.h"
#include "graphics/pen_state.h"
#include "gui/command_path.h"
#include "base/fixed_text.h"
#include "shell/config_paths.h"
#include "shell/engine_start.h"

namespace linetest {

struct Ends {
  double x1, y1, x2, y2;
};

class LineCommandTest : public yv::test::PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    // The commands' questions come in dialog windows beside the drawing.
    startDialogs();
    Misc_Options = Misc_Options_Record{};
    Add_Lines_Settings = Add_Lines_Settings_Record{};
    Construction_Lines_Settings = Construction_Lines_Record{};
    Multi_Line_Definition = Multi_Line_Definition_Record{};
    Point_Switches.pointMerge = 1;
    Layer_Table.current = 1;
    Layer_Table.state[1] = 1;
    yv::test::clearDialogScript();
    int sub = 0, variant = 0;
    yvTakeMenuOption(sub, variant);
    // The main configuration file the commands write their kept settings to.
    yv::assignPadded(Config.Ini_File_Path, (dir_ / "YORVANE.INI").string());
  }
  std::string iniFile() const { return (dir_ / "YORVANE.INI").string(); }
  void TearDown() override {
    yv::test::Pick_Script::stop();
    yv::test::clearDialogScript();
    Misc_Options = Misc_Options_Record{};
    Drawing_Counts.stateWord(24) = 0;
    Config = Config_Paths{};
    PickTest::TearDown();
  }
  // A click at world (x, y), given when the command waits for the pointer;
  // once the clicks are used up every wait gets the right button.
  void clickAt(double x, double y, int button = kLeft) {
    if (yv::test::Pick_Script::stepsLeft() == 0) steps_.clear();  // the last batch was used
    steps_.push_back(yv::test::clickStep(x, y, button));
    yv::test::Pick_Script::start(window, kHeight, steps_);
  }
  // The right button: cancels the point prompt it answers.
  void cancel() { clickAt(0, 100, kRight); }
  std::deque<yv::test::Pick_Step> steps_;
  static int lineCount() { return Drawing_Counts.inUse(yv::kLineClass); }
  static int pointCount() { return Drawing_Counts.inUse(yv::kPointClass); }
  // The live lines, by number.
  static std::vector<int> lines() {
    std::vector<int> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 != 0) out.push_back(n);
    }
    return out;
  }
  static Ends ends(int line) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    double z = 0;
    Ends e{};
    Get_Point_Xyz(std::abs(p1), e.x1, e.y1, z);
    Get_Point_Xyz(p2, e.x2, e.y2, z);
    return e;
  }
  static void expectEnds(int line, Ends want, double tolerance = 1e-6) {
    const Ends got = ends(line);
    EXPECT_NEAR(got.x1, want.x1, tolerance) << "line " << line;
    EXPECT_NEAR(got.y1, want.y1, tolerance) << "line " << line;
    EXPECT_NEAR(got.x2, want.x2, tolerance) << "line " << line;
    EXPECT_NEAR(got.y2, want.y2, tolerance) << "line " << line;
  }
};

}  // namespace linetest
