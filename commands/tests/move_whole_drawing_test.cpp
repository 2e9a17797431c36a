// Edit > Move > Translation of the whole drawing takes its short ways (the
// filter asked nothing, each point's chain read once, the points moved as a
// batch) and leaves exactly what the general way leaves: the points bit for
// bit, the lines, the chains, the model extents and their switches, the
// journal file's bytes, the maps of the pass, the words the marking leaves
// behind, and the same again after undo and after redo. The drawing has
// lines alone and lines sharing ends, hidden lines and a point whose every
// line is hidden, a point with nothing on it and a freed one, a circle, a
// curve, heights, several pens and a point beyond the model limit.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "commands/move_copy.h"
#include "commands/move_copy_command.h"
#include "commands/move_copy_pass.h"
#include "database/move_transform.h"
#include "commands/tests/line_input_fixture.h"
#include "database/chains.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/tests/journal_records.h"
#include "database/visibility.h"
#include "display/draw_switches.h"
#include "geometry/view_records.h"
#include "gui/command_path.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;

constexpr int kMove = 1;
constexpr int kEverything = 1;

struct Setting {
  const char* name;
  bool journal, hiddenLines, frozen, window;
};
void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

// What a run leaves.
struct Outcome {
  std::vector<std::array<double, 3>> points;
  std::vector<int> inUse;
  std::vector<std::array<int, 4>> lines;  // point pair, style and layer words
  std::vector<std::vector<int>> chains;
  std::array<double, 6> extents{};
  int outOfLimits = 0, drawing3D = 0;
  bool operator==(const Outcome& o) const {
    return std::memcmp(points.data(), o.points.data(), points.size() * sizeof points[0]) == 0 &&
           points.size() == o.points.size() && inUse == o.inUse && lines == o.lines &&
           chains == o.chains &&
           std::memcmp(extents.data(), o.extents.data(), sizeof extents) == 0 &&
           outOfLimits == o.outOfLimits && drawing3D == o.drawing3D;
  }
};

class MoveWholeDrawing : public LineInput, public ::testing::WithParamInterface<Setting> {
 protected:
  void TearDown() override {
    Move_Copy_Pass.generalWay = 0;
    Current.layerFilterMode = 0;
    Journal.off = 0;
    Draw_Switches.frozen = Draw_Switches.outOfLimits = 0;
    yv::resetModelWindow();
    Move_Copy_Settings = Move_Copy_Settings_Record{};
    Move_Transform_State = Move_Transform_State_Record{};
    LineInput::TearDown();
  }

  // The drawing, in a fresh journal file of its own.
  void draw(const Setting& s, const std::string& file) {
    yv::test::clearDrawingState();
    Move_Copy_Settings = Move_Copy_Settings_Record{};
    Move_Transform_State = Move_Transform_State_Record{};
    Selection_State = Selection_State_Record{};
    // The selection's option list may leave its answer unused.
    yv::test::clearDialogBoxAnswers();
    Close_Unit(yv::journal::kUnit);
    // The file's first records carry the pending words as they stand.
    std::memset(Journal.pending, 0, sizeof Journal.pending);
    ASSERT_EQ(yv::journal::openAt((dir_ / file).string()), 0);
    Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
    Draw_Switches.frozen = Draw_Switches.outOfLimits = 0;
    yv::resetModelWindow();
    Current.layerFilterMode = 0;
    // Rows of short lines, enough points to reach the pages of the point
    // store; every seventh line starts where the one before it ended.
    int previousEnd = 0;
    for (int i = 0; i < 1500; ++i) {
      const double x = 3.0 * (i % 100), y = 4.0 * (i / 100), z = i % 13 == 0 ? 2.0 : 0.0;
      const int a = i % 7 == 0 && previousEnd != 0 ? previousEnd : yv::test::makePoint(x, y, z);
      const int b = yv::test::makePoint(x + 1.0, y + 2.0, 0.0);
      const int n = yv::test::makeLine(a, b);
      ASSERT_GT(n, 0);
      int style = 0, code = 0;
      Make_Style_Word(style, 1 + (i / 40) % 3, code);
      Get_Line_Attr(n);
      // Flagged lines show while only flagged ones are shown.
      if (i % 11 != 0) Current.attrLayerWord |= yv::layer_word::kFlagValue;
      Set_Line_Attr(n, style);
      previousEnd = b;
    }
    // A point whose two lines are both unflagged: hidden with them.
    const int lonely = yv::test::makePoint(700, 700);
    yv::test::makeLine(lonely, yv::test::makePoint(710, 700));
    yv::test::makeLine(lonely, yv::test::makePoint(700, 710));
    yv::test::makePoint(720, 720);  // nothing on it
    Delete_Point_Record(yv::test::makePoint(730, 730));
    const int centre = yv::test::makePoint(800, 800);
    yv::test::makeCircle(centre, yv::test::makePoint(810, 800));
    yv::test::makeCurve({yv::test::makePoint(820, 800), yv::test::makePoint(830, 805),
                         yv::test::makePoint(840, 800)});
    yv::test::makeLine(yv::test::makePoint(2e10, 5), yv::test::makePoint(900, 5));
    if (s.hiddenLines) Current.layerFilterMode = yv::visibility::kFilterFlagged;
    if (s.window) {
      Drawing_Counts.w[yv::counts::kModelWindowOn] = 1;
      Drawing_Counts.setWindow(0, -10, 500);
    }
    Draw_Switches.frozen = s.frozen ? 1 : 0;
    Journal.off = s.journal ? 0 : 1;
  }

  // The whole drawing moved by (30, 40) from the menu.
  static void moveEverything() {
    yv::test::clickInDialog(kDlgOkId);
    yv::test::answerDialogBox(kEverything);
    yv::test::answerDialogBox(kDlgOkId);
    type("30,40");
    yvSetMenuOption(yv::move_copy::kTranslation, 1);
    int op = kMove, mode = yv::move_copy::kTranslation, source = 0, single = 0;
    Move_Copy_Command(op, mode, source, single);
  }

  static Outcome outcome() {
    Outcome o;
    for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
      std::array<double, 3> xyz{};
      Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
      o.points.push_back(xyz);
      o.inUse.push_back(Point_Exists(p));
      o.chains.push_back(yv::chainWords(p));
    }
    for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
      int p1 = 0, p2 = 0, style = 0, colour = 0, layer = 0;
      Get_Line_Points(n, p1, p2);
      Get_Line_Attr_Full(n, style, colour, layer);
      o.lines.push_back({p1, p2, style, layer});
    }
    const int frozen = Draw_Switches.frozen;
    Draw_Switches.frozen = 0;
    yv::getModelExtents(o.extents.data());
    Draw_Switches.frozen = frozen;
    o.outOfLimits = Draw_Switches.outOfLimits;
    o.drawing3D = View3D_State.drawing3D;
    return o;
  }

  // Everything a run leaves: the drawing after the move, after its undo and
  // after its redo, the journal's bytes, the maps and the attribute words.
  struct Run {
    Outcome moved, undone, redone;
    std::vector<unsigned char> journal;
    std::vector<int> maps[yv::move_pass::kClasses];
    int attrStyle = 0, attrLayer = 0;
  };
  Run run(const Setting& s, bool generalWay, const std::string& file) {
    Run r;
    draw(s, file);
    Move_Copy_Pass.generalWay = generalWay ? 1 : 0;
    moveEverything();
    Move_Copy_Pass.generalWay = 0;
    r.attrStyle = Current.attrStyleWord;
    r.attrLayer = Current.attrLayerWord;
    for (int cls = 0; cls < yv::move_pass::kClasses; ++cls) r.maps[cls] = Move_Copy_Pass.map[cls];
    r.moved = outcome();
    Journal.off = 0;
    Undo_Steps(1);
    r.undone = outcome();
    Redo_Steps(1);
    r.redone = outcome();
    r.journal = yv::test::journalFileBytes((dir_ / file).string());
    return r;
  }
};

TEST_P(MoveWholeDrawing, LeavesWhatTheGeneralWayLeaves) {
  const Setting& s = GetParam();
  const Run general = run(s, true, "general.jnl");
  const Run shortWays = run(s, false, "short.jnl");
  EXPECT_TRUE(shortWays.moved == general.moved);
  EXPECT_TRUE(shortWays.undone == general.undone);
  EXPECT_TRUE(shortWays.redone == general.redone);
  EXPECT_EQ(shortWays.journal, general.journal);
  for (int cls = 0; cls < yv::move_pass::kClasses; ++cls)
    EXPECT_EQ(shortWays.maps[cls], general.maps[cls]) << "class " << cls;
  EXPECT_EQ(shortWays.attrStyle, general.attrStyle);
  EXPECT_EQ(shortWays.attrLayer, general.attrLayer);
  // The move moved; journalled, undo took it back and redo moved again (the
  // extents only widen).
  EXPECT_NE(general.moved.points, general.undone.points);
  if (s.journal) { EXPECT_EQ(general.redone.points, general.moved.points); }
}

INSTANTIATE_TEST_SUITE_P(Table, MoveWholeDrawing,
                         ::testing::Values(Setting{"journalled", true, false, false, false},
                                           Setting{"unjournalled", false, false, false, false},
                                           Setting{"hiddenLines", true, true, false, false},
                                           Setting{"frozenExtents", true, false, true, false},
                                           Setting{"modelWindow", true, false, false, true}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
