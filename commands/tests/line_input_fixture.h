#pragma once
// A fresh drawing for the line constructions: the dialog toolkit up, a
// headless drawing window with one pixel per world unit (world (0, 0) at
// device (10, 10)), an undo journal of its own, and the user's clicks,
// typed answers and dialog steps given as the user gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "geometry/tests/plane_clicks.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/main_layout.h"
#include "gui/text_window_state.h"

namespace constructiontest {

namespace fs = std::filesystem;

// The ends of a stored line.
struct Line_Ends {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

class LineInput : public ::testing::Test {
 protected:
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
    // Prompts go to the text window, as in the program's window layout.
    guiCreateTextWindow();
    guiShowTextWindow();
    ASSERT_EQ(guiTextWindowVisible(), 1);
    dir_ = fs::temp_directory_path() /
           ("yv_lines_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
    clicks_.open();
  }
  void TearDown() override {
    EXPECT_TRUE(yv::test::Plane_Clicks::allClicksRead()) << "a click was left unread";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a dialog step was left";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a typed answer was left";
    yv::test::clearDialogScript();
    clicks_.close();
    dlgCloseOptionDialogs();
    Close_Unit(yv::journal::kUnit);
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
    fs::remove_all(dir_);
  }

  // The user's input, in the order the command asks for it.
  void click(double x, double y) const { clicks_.clickAt(x, y, kLeft); }
  void rightClick() const { clicks_.clickAt(0, 0, kRight); }
  void middleClick(double x, double y) const { clicks_.clickAt(x, y, kMiddle); }
  static void type(const std::string& text) { yv::test::answerInDialog(text); }
  // Space typed in the drawing window and the point's coordinates typed.
  void typePoint(double x, double y, double z) const { clicks_.typePoint(x, y, z); }
  static void cancelPrompt() { yv::test::clickInDialog(yv::prompt_form::kCancel); }
  static void yes() { yv::test::clickInDialog(yv::prompt_form::kOk); }
  static void no() { yv::test::clickInDialog(yv::prompt_form::kNo); }

  static int line(double x1, double y1, double z1, double x2, double y2, double z2) {
    return yv::test::makeLine(yv::test::makePoint(x1, y1, z1), yv::test::makePoint(x2, y2, z2));
  }
  static int linesInUse() { return Drawing_Counts.inUse(yv::kLineClass); }
  static int highestLine() { return Drawing_Counts.highest(yv::kLineClass); }
  static Line_Ends ends(int n) {
    Line_Ends e;
    int p1 = 0, p2 = 0;
    Get_Line_Ends_Abs(n, p1, p2, e.x1, e.y1, e.z1, e.x2, e.y2, e.z2);
    return e;
  }
  static int pointsOf(int n, int end) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return end == 1 ? p1 : p2;
  }
  // Distance of a position from the infinite line through a stored line, in
  // the X-Y plane.
  static double distanceFrom(int reference, double x, double y) {
    const Line_Ends r = ends(reference);
    const double dx = r.x2 - r.x1, dy = r.y2 - r.y1;
    return std::abs((x - r.x1) * dy - (y - r.y1) * dx) / std::hypot(dx, dy);
  }
  // How often the text of message n was shown on the message or prompt line.
  static int timesShown(int message) {
    const std::string text = yv::messageUsed(message);
    int n = 0;
    for (const std::string& l : yv::textWindowLines())
      n += l.find(text) != std::string::npos ? 1 : 0;
    // And the lines the message window holds.
    for (int i = 1; i <= Message_Window_State.count; ++i)
      n += yv::messageWindowLine(i).find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  fs::path dir_;
  yv::test::Plane_Clicks clicks_;
};

}  // namespace constructiontest
