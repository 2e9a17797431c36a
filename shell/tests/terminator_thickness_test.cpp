// Set > Terminator Line Thickness through the command loop: shapes picked
// from the terminator list take the thickness typed, shapes drawn with the
// line's own pen are refused, and TERMIN.YVA is written in the work
// directory one "(I2)" record a shape, to be read back at the next start. A
// file that cannot be written or read is named in a message and the
// thicknesses in use stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/layers.h"
#include "graphics/terminator_thickness.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/dialog_script.h"
#include "shell/start_file_units.h"
#include "shell/terminator_file.h"
#include "shell/terminator_thickness_command.h"
#include "shell/tests/menu_command_window.h"

namespace {

constexpr int kTerminatorThickness = 644;
constexpr int kArrow = 1, kTick = 4, kCircle = 5, kDot = 6, kCross = 7, kIntegral = 15;

class TerminatorThickness : public frametest::Menu_Command_Window {
 protected:
  void SetUp() override {
    Menu_Command_Window::SetUp();
    // The tools ask before working on a layer that is off: the current one
    // is on, as the start-up leaves it.
    Layer_Table.current = 1;
    Layer_Table.state[1] = 1;
    Terminator_Thickness = Terminator_Thickness_Record{};
    yv::clearTextWindowLines();
  }
  std::string termin() const { return work() + "/TERMIN.YVA"; }
  static std::string records(std::initializer_list<std::pair<int, int>> thicknesses) {
    int shape[16] = {};
    for (const auto& [s, t] : thicknesses) shape[s - 1] = t;
    std::string text;
    for (const int t : shape) text += (t < 10 ? " " : "") + std::to_string(t) + "\n";
    return text;
  }
  // Whether a line shown holds the text (a message's text with the number).
  static bool shown(const std::string& text) {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  static bool shown(int message) { return shown(yv::messageUsed(message)); }
};

TEST_F(TerminatorThickness, OnlyTheShapesWithStrokesOfTheirOwnMayBeEdited) {
  for (int shape = 1; shape <= 15; ++shape) {
    const bool editable =
        shape == 3 || shape == 4 || shape == 5 || shape == 7 || shape == 9 || shape >= 11;
    EXPECT_EQ(yv::terminator_thickness::editable(shape), editable) << shape;
  }
}

TEST_F(TerminatorThickness, ChosenThicknessesAreWrittenAndReadAtTheNextStart) {
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{kCircle}, {kArrow}, {kCross}, {kTick}, {0}});
  yv::test::answerInDialog("6");   // the circle
  yv::test::answerInDialog("12");  // the cross
  yv::test::answerInDialog("-1");  // the tick: nothing given
  run(kTerminatorThickness);
  EXPECT_EQ(cells.left(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Terminator_Thickness.shape[kCircle - 1], 6);
  EXPECT_EQ(Terminator_Thickness.shape[kCross - 1], 12);
  EXPECT_EQ(Terminator_Thickness.shape[kTick - 1], 0);
  EXPECT_TRUE(shown(yv::terminator_thickness::kNotEditable)) << "the arrow is refused";
  EXPECT_TRUE(shown(yv::terminator_thickness::kSaving));
  EXPECT_EQ(read(termin()), records({{kCircle, 6}, {kCross, 12}}));
  // The start-up's reading takes the work directory's file before the
  // shipped one.
  Terminator_Thickness = Terminator_Thickness_Record{};
  yv::terminator_file::read();
  EXPECT_EQ(Terminator_Thickness.shape[kCircle - 1], 6);
  EXPECT_EQ(Terminator_Thickness.shape[kCross - 1], 12);
}

TEST_F(TerminatorThickness, NothingChangedWritesNothing) {
  Terminator_Thickness.shape[kCircle - 1] = 3;
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{kDot}, {kCircle}, {0}});
  yv::test::answerInDialog("3");  // as it was
  run(kTerminatorThickness);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(std::filesystem::exists(termin()));
  EXPECT_FALSE(shown(yv::terminator_thickness::kSaving));
}

// The work directory holds a folder of the file's name: the file cannot be
// made, the message names it, and the thickness chosen stays for the run.
TEST_F(TerminatorThickness, AFileThatCannotBeWrittenIsNamedAndTheThicknessStays) {
  std::filesystem::create_directories(termin());
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{kCircle}, {0}});
  yv::test::answerInDialog("4");
  run(kTerminatorThickness);
  EXPECT_EQ(Terminator_Thickness.shape[kCircle - 1], 4);
  EXPECT_TRUE(shown("TERMIN.YVA")) << "the file is named";
  EXPECT_TRUE(std::filesystem::is_directory(termin()));
}

// Files cut short or holding what is no number: the message names the file;
// the records read before it stopped are taken, the others keep theirs.
TEST_F(TerminatorThickness, AFileThatDoesNotReadIsNamedAndTheRestStays) {
  const struct {
    const char* text;
    int circle, integral;
  } cases[] = {
      {" 0\n 0\n 0\n 0\n 7\n", 7, 9},
      {" 0\n 0\n 0\n 0\n 7\n 0\nxx\n", 7, 9},
      {"\x01\xff\n", 2, 9},
  };
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    Terminator_Thickness.shape[kCircle - 1] = 2;
    Terminator_Thickness.shape[kIntegral - 1] = 9;
    std::filesystem::create_directories(work());
    std::ofstream(termin(), std::ios::binary | std::ios::trunc) << c.text;
    yv::terminator_file::read();
    EXPECT_EQ(Terminator_Thickness.shape[kCircle - 1], c.circle) << c.text;
    EXPECT_EQ(Terminator_Thickness.shape[kIntegral - 1], c.integral) << c.text;
    EXPECT_TRUE(shown(yv::start::kStartFileNotRead)) << c.text;
    EXPECT_TRUE(shown("TERMIN.YVA")) << c.text;
  }
}

}  // namespace
