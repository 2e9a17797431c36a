#pragma once
// Macro symbol files run as the user runs them: the file written into a
// test folder that every known folder points at, the location and the
// picks clicked in the headless drawing window (one pixel per unit, world
// (0, 0) at the window's lower left), the questions answered in their
// dialogs; then the lines and circles of the store read back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/macro_programs.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/control_file_fixture.h"
#include "attributes/variable_table.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"

namespace yv::test {

class MacroRunTest : public ScriptedDialogPickTest {
 protected:
  void SetUp() override {
    ScriptedDialogPickTest::SetUp();
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / "yvmacrorunXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    useOneFolder(root_ + "/");
    freshTextStore();
    yv::resetPromptLine();
  }
  void TearDown() override {
    clearDialogScript();
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
    ScriptedDialogPickTest::TearDown();
  }

  void writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(root_ + "/" + name, std::ios::binary) << text;
  }
  // The file written as MACRO.MSY and run by its name; the status comes back.
  int runText(const std::string& text) const {
    writeFile("MACRO.MSY", text);
    return runFile("MACRO.MSY");
  }
  static int runFile(const std::string& name) {
    int status = -1;
    Run_Macro_Symbol_File(name, status, -1);
    return status;
  }

  // Answers of the questions, in the order they come.
  static void yes() { clickInDialog(prompt_form::kOk); }
  static void no() { clickInDialog(prompt_form::kNo); }
  static void dismiss() { clickInDialog(prompt_form::kCancel); }
  static void typed(const std::string& text) { answerInDialog(text); }

  static std::string hundredths(double v) {
    const long h = std::lround(v * 100.0);
    return std::to_string(h == 0 ? 0 : h);
  }
  static std::string point(int n, bool withZ) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    std::string text = hundredths(x) + "," + hundredths(y);
    return withZ ? text + "," + hundredths(z) : text;
  }
  // "x1,y1>x2,y2;" per live line in hundredths (with z: "x,y,z"), in line
  // order.
  static std::string lines(bool withZ = false) {
    std::string text;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 == 0) continue;
      text += point(std::abs(p1), withZ) + ">" + point(p2, withZ) + ";";
    }
    return text;
  }
  // "c centre s start e end r ratio word;" per live circle (a circle's
  // ratio word is 10000; an ellipse also shows its axis point, "a ...").
  static std::string circles(bool withZ = false) {
    std::string text;
    for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
      int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
      double ratio = 0;
      Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
      if (centre <= 0) continue;
      const long word = std::lround(ratio * 10000);
      text += "c" + point(centre, withZ) + " s" + point(start, withZ) + " e" + point(end, withZ);
      if (word != 10000) text += " a" + point(axis > 0 ? axis : start, withZ);
      text += " r" + std::to_string(word) + ";";
    }
    return text;
  }
  // Shown in a message window or on the prompt line.
  static bool shownLine(const std::string& part) {
    for (const std::string& line : yv::shownMessageLines())
      if (line.find(part) != std::string::npos) return true;
    for (const std::string& line : textWindowLines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // The position of the first shown line that holds the text, -1 when none.
  static int shownAt(const std::string& part) {
    const std::vector<std::string>& shown = yv::shownMessageLines();
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  static std::string message(int n) { return messageUsed(n); }
  static double variable(const std::string& name) {
    double v = 0.0;
    return yv::variableValue(name, v) ? v : std::nan("");
  }

  std::string root_;
  File_Name_Folders_Record saved_;
};

}  // namespace yv::test
