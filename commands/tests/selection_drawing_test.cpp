// What a move or copy drags and what a selection is confirmed with: the
// selection list drawn up to its first point entry, the entities the filter
// takes drawn class by class, the moved point's lines stretched to the
// cursor, and the question whether the selection is right.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "commands/drag_echoes.h"
#include "commands/move_copy.h"
#include "commands/selection_drawing.h"
#include "commands/tests/line_input_fixture.h"
#include "database/nearest_point.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "display/capture_buffer.h"
#include "graphics/pen_moves.h"

namespace {

using constructiontest::LineInput;

// The captured moves (1) and draws (2) as {code, x, y}, rounded.
using Item = std::array<int, 3>;

class SelectionDrawing : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Selection_Drag = Selection_Drag_Record{};
    Point_Drag.point = 0;
  }
  void TearDown() override {
    if (Capture_Buffer.count >= 0) Set_Capture_Mode(0, 0, 0, 0);
    Selection_State = Selection_State_Record{};
    Point_Drag.point = 0;
    LineInput::TearDown();
  }
  template <typename Draw>
  static std::vector<Item> captured(Draw draw) {
    Set_Capture_Mode(1, 0, 0, 0);
    draw();
    End_Capture();
    std::vector<Item> out;
    const float* v = Capture_Reals.value;
    for (int i = 0; i + yv::capture::kItemReals <= Capture_Buffer.count;
         i += yv::capture::kItemReals) {
      const int code = static_cast<int>(v[i]);
      if (code != 1 && code != 2) continue;
      out.push_back(
          {code, static_cast<int>(std::lround(v[i + 1])), static_cast<int>(std::lround(v[i + 2]))});
    }
    if (Capture_Buffer.count >= 0) Set_Capture_Mode(0, 0, 0, 0);
    return out;
  }
  static void listSelection(const std::vector<int>& words) {
    Selection_State.store = words;
    Selection_State.count = static_cast<int>(words.size());
  }
};

TEST_F(SelectionDrawing, TheListIsDrawnUpToItsFirstPointEntry) {
  const int a = line(10, 10, 0, 50, 10, 0);
  const int b = line(10, 40, 0, 50, 40, 0);
  int p1 = 0, p2 = 0;
  Get_Line_Points(a, p1, p2);
  listSelection({a, -p1, b});
  int result = -1;
  const std::vector<Item> got = captured([&] { Draw_Selection_List(0, result); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(got, (std::vector<Item>{{1, 10, 10}, {2, 50, 10}}));
}

struct AskCase {
  const char* name;
  bool yes;
  int result;
};

class SelectionQuestion : public SelectionDrawing, public ::testing::WithParamInterface<AskCase> {};

TEST_P(SelectionQuestion, AskedFirstTheAnswerGivesTheResult) {
  const int a = line(10, 10, 0, 50, 10, 0);
  listSelection({a});
  GetParam().yes ? yes() : no();
  int result = -1;
  const std::vector<Item> got = captured([&] { Draw_Selection_List(1, result); });
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(got.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, SelectionQuestion,
                         ::testing::Values(AskCase{"Yes", true, 0}, AskCase{"No", false, 1}),
                         [](const ::testing::TestParamInfo<AskCase>& i) {
                           return std::string(i.param.name);
                         });

// Every entity the filter takes, or the selection list alone when it holds
// entries.
TEST_F(SelectionDrawing, TheDragDrawsWhatTheFilterTakesOrTheList) {
  line(10, 10, 0, 50, 10, 0);
  const int b = line(10, 40, 0, 50, 40, 0);
  Set_Highlight_Suppressed(1);  // every entity counts as selected
  EXPECT_EQ(captured([] { Draw_Selected_For_Drag(); }),
            (std::vector<Item>{{1, 10, 10}, {2, 50, 10}, {1, 10, 40}, {2, 50, 40}}));
  Set_Highlight_Suppressed(0);
  listSelection({b});
  EXPECT_EQ(captured([] { Draw_Selected_For_Drag(); }),
            (std::vector<Item>{{1, 10, 40}, {2, 50, 40}}));
}

TEST_F(SelectionDrawing, TheDraggedPointsLinesStretchToTheCursor) {
  const int shared = yv::test::makePoint(50, 10);
  yv::test::makeLine(yv::test::makePoint(10, 10), shared);
  yv::test::makeLine(shared, yv::test::makePoint(50, 60));
  yv::test::makeLine(yv::test::makePoint(0, 80), yv::test::makePoint(20, 80));
  EXPECT_TRUE(captured([] { Echo_Point_Construction(70, 30, 0); }).empty())
      << "no point is dragged";
  Point_Drag.point = shared;
  std::vector<Item> got = captured([] { Echo_Point_Construction(70, 30, 0); });
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<Item>{{1, 10, 10}, {1, 50, 60}, {2, 70, 30}, {2, 70, 30}}));
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(shared, x, y, z);
  EXPECT_EQ(x, 50.0) << "the echo moved the point itself";
}

// The question after a selection: asked only with something selected; no
// asks for the selection again, yes and a cancel go on with it.
struct ConfirmCase {
  const char* name;
  bool select;
  int answer;  // 1 yes, 0 no, -1 none asked
  int again;
};

class ConfirmSelection : public SelectionDrawing,
                         public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmSelection, AsksWhetherTheSelectionIsRight) {
  const ConfirmCase& c = GetParam();
  const int a = line(10, 10, 0, 50, 10, 0);
  listSelection(c.select ? std::vector<int>{a} : std::vector<int>{});
  if (c.answer == 1) yes();
  if (c.answer == 0) no();
  int again = -1;
  Confirm_Selection(1, again);
  EXPECT_EQ(again, c.again);
  again = -1;
  Confirm_Selection(0, again);  // not asked
  EXPECT_EQ(again, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmSelection,
                         ::testing::Values(ConfirmCase{"Yes", true, 1, 0},
                                           ConfirmCase{"No", true, 0, 1},
                                           ConfirmCase{"NothingSelected", false, -1, 0}),
                         [](const ::testing::TestParamInfo<ConfirmCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
