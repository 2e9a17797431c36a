// The shell's group dispatcher: every group reaches its command with the
// arguments it takes, the group 7 presets choose between zoom, pan and
// rotate, and the own commands on selections change the entities they
// should and no others.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/selection_commands.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/menu_view_commands.h"
#include "display/stored_views.h"
#include "display/view_commands.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/attribute_words.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "graphics/tests/headless_drawing.h"
#include "graphics/world_coordinates.h"
#include "gui/command_path.h"
#include "links/hot_link_mode.h"
#include "shell/cursor_services.h"
#include "shell/layer_commands.h"
#include "shell/menu_routing.h"
#include "shell/menu_tree_dispatch.h"
#include "symbols/symbol_services.h"

namespace {

struct NoPreset {};

class GroupDispatchTest : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    // The dialogs show their options from the installed catalogue.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::dropUntakenPresets();
    yv::clearPendingCallLog();
    yv::clearTextWindowLines();
    yv::test::clearDialogScript();
    Viewport_Layout.count = 1;
    Viewport_Output_State.currentWindow = 1;
    Presentation_State.transitionOverride = 0;
    Layer_Table.current = 1;
    Layer_Table.state[1] = Layer_Table.state[5] = 1;
  }
  void TearDown() override {
    drawing_.close();
    yv::test::stopDialogToolkit();
    yv::resetMessageCatalogue();
    Viewport_Layout.count = 1;
    Viewport_Output_State.currentWindow = 1;
  }

  // The user selects by a window drawn with the pointer from (u1, v1) to
  // (u2, v2) and takes the plain selection of what lies inside (a command
  // that then asks whether this is the selection wanted is answered by
  // confirmSelection).
  void selectByWindow(double u1, double v1, double u2, double v2) {
    ASSERT_TRUE(drawing_.open());
    yv::test::chooseInDialog(2);  // selection method: window
    drawing_.windowClicks(u1, v1, u2, v2);
    yv::test::clickInDialog(yv::prompt_form::kCancel);  // no crossing entities or picks
  }
  static void confirmSelection() { yv::test::clickInDialog(yv::prompt_form::kOk); }
  // The change option dialog: the units digit (the pen) alone, then OK.
  static void answerPenOnly() {
    yv::test::clickInDialog(2);
    yv::test::clickInDialog(kDlgOkId);
  }
  static void expectSelectionUsed() {
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
  yv::test::Headless_Drawing drawing_;

  static std::vector<std::string> dispatch(int group, int item) {
    yv::clearPendingCallLog();
    yv::viewCommandLog().clear();
    EXPECT_EQ(Dispatch_Menu_Group(group, item), 0);
    return yv::pendingCallLog();
  }

  static int layerOfLine(int n) {
    Get_Line_Attr(n);
    return Layer_Of_Word(Current.attrLayerWord);
  }
};

using Calls = std::vector<std::string>;

TEST_F(GroupDispatchTest, EveryGroupReachesItsCommand) {
  struct Case {
    int group, item;
    std::optional<std::pair<int, int>> preset;
    Calls calls;
    Calls views = {};  // the view command asked for, instead of the calls
  } cases[] = {
      {3, 1, {}, {}},  // the definition text: its file question, answered no
      {7, 1, {}, {}},  // no preset: nothing between command start and end
      {7, 1, std::pair{1, 1}, {}, {"zoom 4 0"}},
      {7, 1, std::pair{2, 1}, {}, {"zoom 5 0"}},
      {7, 1, std::pair{12, 2}, {}, {"zoom code 12"}},
      {8, 3, {}, {}, {"zoom 3 0"}},
      {9, 2, {}, {}},   // Store View: the list, closed with Escape, ends it
      {13, 1, {}, {}},  // the compose command: no paper to choose, it ends
      {20, 1, {}, {}},  // no preset: sub-option -1, which does nothing
      {0, 1, {}, {}},
  };
  for (const auto& c : cases) {
    if (c.preset) yvSetMenuOption(c.preset->first, c.preset->second);
    if (c.group == 9) yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    if (c.group == 3) yv::test::clickInDialog(yv::prompt_form::kNo);
    const Calls calls = dispatch(c.group, c.item);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "group " << c.group << " item " << c.item;
    if (c.views.empty())
      EXPECT_EQ(calls, c.calls) << "group " << c.group << " item " << c.item;
    else
      EXPECT_EQ(yv::viewCommandLog(), c.views) << "group " << c.group << " item " << c.item;
    yv::dropUntakenPresets();
  }
}

// A tool asks whether to work on a layer that is off; the answer no runs
// nothing, and the preset stays for nobody.
TEST_F(GroupDispatchTest, ADeclinedLayerCheckRunsNoTool) {
  Layer_Table.state[1] = 0;
  const std::pair<int, int> presets[] = {{7, 1}, {7, 2}, {8, 1}, {8, 2}};
  for (const auto& [item, sub] : presets) {
    yvSetMenuOption(item, sub);
    yv::test::clickInDialog(yv::prompt_form::kNo);
    EXPECT_EQ(dispatch(1, 1), Calls{}) << "item " << item;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::dropUntakenPresets();
    // The answer yes runs the tool: the multi-line form's side question
    // takes the cancel that follows.
    if (sub != 2) continue;
    yvSetMenuOption(item, sub);
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    dispatch(1, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "item " << item;
    yv::test::clearDialogScript();
    yv::dropUntakenPresets();
  }
}

// Edit > Move and Edit > Copy open the command of their operation and
// source, which says so first; the pointer waits nobody scripted end it.
TEST_F(GroupDispatchTest, MoveAndCopyItemsOpenTheirCommand) {
  ASSERT_TRUE(drawing_.open());
  struct Case {
    int group, item, message;  // message 0: a pick of one entity, cancelled
  } cases[] = {
      {11, 4, 982},  {11, 3, 499}, {12, 8, 809}, {12, 1, 669},
      {11, 10, 641}, {11, 13, 0},  {12, 17, 0},
  };
  const auto shown = [](int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    for (int i = 1; i <= Message_Window_State.count; ++i)
      if (yv::messageWindowLine(i).find(text) != std::string::npos) return true;
    return false;
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    const Calls calls = dispatch(c.group, c.item);
    EXPECT_EQ(calls, Calls{}) << "group " << c.group << " item " << c.item;
    if (c.message != 0) {
      EXPECT_TRUE(shown(c.message)) << "group " << c.group << " item " << c.item;
    }
    yv::dropUntakenPresets();
  }
}

// Group 4: item 2 deletes the undisplayed entities, item 1 with the Delete
// Block preset what the user's window holds.
TEST_F(GroupDispatchTest, TheDeleteGroupDeletesHiddenEntitiesOrWhatTheWindowHolds) {
  using yv::test::makeLine;
  using yv::test::makePoint;
  const auto live = [](int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 != 0;
  };
  const int shown = makeLine(makePoint(5, 5), makePoint(15, 5));
  const int hidden = makeLine(makePoint(5, 20), makePoint(15, 20));
  const int away = makeLine(makePoint(60, 60), makePoint(80, 60));
  const int style = Get_Line_Attr(hidden);
  Set_Layer_Field(Current.attrLayerWord, 6);
  Set_Line_Attr(hidden, style);
  Layer_Table.state[6] = 0;
  yv::test::clickInDialog(yv::prompt_form::kOk);  // delete the free points
  dispatch(4, 2);
  EXPECT_TRUE(live(shown));
  EXPECT_FALSE(live(hidden));
  EXPECT_TRUE(live(away));
  yvSetMenuOption(1, 1);
  selectByWindow(0, 0, 40, 40);
  yv::test::clickInDialog(kDlgOkId);  // the kind dialog as preset
  dispatch(4, 1);
  EXPECT_FALSE(live(shown));
  EXPECT_TRUE(live(away));
  expectSelectionUsed();
}

TEST_F(GroupDispatchTest, StoreViewStoresTheViewUnderTheTypedName) {
  yv::clearStoredViews();
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("PLAN");
  dispatch(9, 2);
  EXPECT_EQ(Stored_View_Table.slots[1].name.str(), yv::fixedField("PLAN", 32));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  yv::clearStoredViews();
}

TEST_F(GroupDispatchTest, DecliningTheLayerQuestionRunsNoToolsCommand) {
  Layer_Table.state[1] = 0;  // the current layer is off: the question comes, answered No
  for (int group : {1, 2, 20}) {
    yv::test::clickInDialog(yv::prompt_form::kNo);
    EXPECT_EQ(dispatch(group, 3), Calls{}) << group;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << group;
  }
}

TEST_F(GroupDispatchTest, APresetZoomCodeRunsTheZoomWithThatCode) {
  yv::viewCommandLog().clear();
  yvSetMenuOption(12, 2);
  dispatch(7, 1);
  ASSERT_EQ(yv::viewCommandLog().size(), 1u);
  EXPECT_EQ(yv::viewCommandLog().back().rfind("zoom code", 0), 0u);
  EXPECT_NE(yv::viewCommandLog().back().find("12"), std::string::npos);
}

TEST_F(GroupDispatchTest, ComposeDrawingStartsTheComposeCommand) {
  dispatch(13, 1);
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_EQ(yv::textWindowLines().back(), "*** Choose the paper");
}

TEST_F(GroupDispatchTest, PanShowsItsCursorAndZoomsMarkNoTransition) {
  yvSetMenuOption(1, 1);
  dispatch(7, 1);
  EXPECT_EQ(Presentation_State.transitionOverride, 1);
  EXPECT_EQ(Redraw_Link_State.zoomRunning, 0);
  EXPECT_EQ(yv::engineCursorKind(), 0);  // back to normal after the zoom
  // The presets were taken: a following zoom group has none.
  EXPECT_EQ(dispatch(7, 1), Calls{});
}

TEST_F(GroupDispatchTest, MoveAndCopyToCurrentLayerAreTheRightWayRound) {
  // Group 12 item 2 moves, group 11 item 9 copies: each asks for the
  // selection (window prompt, every kind) under its own message.
  struct Case {
    int group, item, message;
  };
  for (const Case& c : {Case{12, 2, 739}, Case{11, 9, 694}}) {
    yv::clearTextWindowLines();
    yv::test::clickInDialog(yv::prompt_form::kCancel);  // the selection method list is cancelled
    EXPECT_EQ(dispatch(c.group, c.item), Calls{}) << c.group;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.group;
    const std::string text(yv::trimmedRight(yv::messageText(c.message)).substr(0, 12));
    bool shown = false;
    for (const auto& line : yv::textWindowLines())
      shown = shown || line.find(text) != std::string::npos;
    EXPECT_TRUE(shown) << c.group << " " << text;
  }
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_EQ(dispatch(12, 9), Calls{});
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(GroupDispatchTest, ViewSetUpWithOneViewportWorksOnViewportOne) {
  Current_View_Block = {};
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no standard view
  const Calls calls = dispatch(10, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The view is pushed first, and the push the set-up makes itself is
  // skipped.
  EXPECT_EQ(Current_View_Block.nextSlot, 2);
  EXPECT_EQ(Current_View_Block.pushSkip, -1);
  Current_View_Block = {};
  // The 3D set-up is cancelled here, so no zoom follows; prompt-busy is
  // cleared whatever its status.
  for (const auto& c : calls) EXPECT_NE(c.rfind("Zoom_Command", 0), 0u) << c;
  for (const auto& v : yv::viewCommandLog()) EXPECT_NE(v.rfind("zoom", 0), 0u) << v;
  EXPECT_EQ(yv::macroWord(yv::kMacroPromptBusy), 0);
}

TEST_F(GroupDispatchTest, ACancelledViewportPickEndsTheViewSetUp) {
  Viewport_Layout.count = 2;
  Current_View_Block = {};
  Clear_Input_Rings();
  queue_locator_event(4, 0, 0);  // the right button: the pick is cancelled
  EXPECT_EQ(dispatch(10, 1), Calls{});
  EXPECT_EQ(Current_View_Block.nextSlot, 1) << "no view was pushed";
  Clear_Input_Rings();
}

TEST_F(GroupDispatchTest, PresetRotateTurnsTheView) {
  Set_2D_View(0.0, 0.0, 1.0, 0.0);
  yv::test::answerInDialog("30");
  yvSetMenuOption(3, 1);
  EXPECT_EQ(dispatch(7, 1), Calls{});
  EXPECT_DOUBLE_EQ(View_Mode.angle, 30.0);
  Set_2D_View(0.0, 0.0, 1.0, 0.0);
}

// Edit > Scale/Shear > Scale (group 1, item 3) scales the selection
// uniformly about the base point clicked.
TEST_F(GroupDispatchTest, TheScaleItemScalesTheSelectionUniformly) {
  ASSERT_TRUE(drawing_.open());
  const int inside = yv::test::makePoint(20, 30, 4), outside = yv::test::makePoint(150, 30);
  yv::test::makeLine(inside, yv::test::makePoint(40, 50));
  yv::test::makeLine(outside, yv::test::makePoint(170, 30));
  yv::test::chooseInDialog(2);  // selection method: window
  drawing_.clicks({yv::test::clickStep(10, 10), yv::test::clickStep(60, 60),
                   yv::test::clickStep(35, 35), yv::test::clickStep(10, 20)});
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // no crossing entities or picks
  yv::test::answerInDialog("2");
  EXPECT_EQ(dispatch(1, 3), Calls{});
  expectSelectionUsed();
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(inside, x, y, z);
  EXPECT_EQ(x, 30.0);
  EXPECT_EQ(y, 40.0);
  EXPECT_EQ(z, 8.0);
  Get_Point_Xyz(outside, x, y, z);
  EXPECT_EQ(x, 150.0);
}

TEST_F(GroupDispatchTest, MoveToCurrentLayerMovesOnlyTheSelection) {
  using namespace yv::test;
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  const int chosen = makeLine(a, b), other = makeLine(b, c);
  ASSERT_GT(chosen, 0);
  ASSERT_GT(other, 0);
  const int before = layerOfLine(other);
  Layer_Table.current = 5;
  selectByWindow(-5, -5, 12, 5);  // around the chosen line only
  confirmSelection();
  dispatch(12, 2);
  expectSelectionUsed();
  EXPECT_EQ(layerOfLine(chosen), 5);
  EXPECT_EQ(layerOfLine(other), before);
}

TEST_F(GroupDispatchTest, CopyToCurrentLayerSkipsEntitiesAlreadyOnIt) {
  using namespace yv::test;
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  const int onOther = makeLine(a, b);
  ASSERT_GT(onOther, 0);
  Layer_Table.current = 5;
  const int onCurrent = makeLine(b, c);
  Get_Line_Attr(onCurrent);
  Set_Layer_Field(Current.attrLayerWord, 5);
  Set_Line_Attr(onCurrent, Get_Line_Attr(onCurrent));
  ASSERT_EQ(layerOfLine(onCurrent), 5);
  const int lines = Drawing_Counts.highest(2);
  selectByWindow(-5, -5, 20, 20);  // around both lines
  confirmSelection();
  dispatch(11, 9);
  expectSelectionUsed();
  // One copy, of the line that was elsewhere: on the current layer, on the
  // same points.
  ASSERT_EQ(Drawing_Counts.highest(2), lines + 1);
  const int copy = lines + 1;
  EXPECT_EQ(layerOfLine(copy), 5);
  int p1 = 0, p2 = 0;
  Get_Line_Points(copy, p1, p2);
  EXPECT_EQ(std::abs(p1), a);
  EXPECT_EQ(std::abs(p2), b);
}

TEST_F(GroupDispatchTest, GlobalChangeGivesDimensionsTheCurrentPenAndKeepsTheSetting) {
  using namespace yv::test;
  const int dim = makeDimension(makePoint(0, 0), makePoint(10, 0));
  ASSERT_GT(dim, 0);
  Set_Dimension_Pen(7);
  Pen_State.chosenPen = 9;
  Restore_Attributes();
  answerPenOnly();
  selectByWindow(-5, -5, 30, 30);
  confirmSelection();
  dispatch(10, 2);
  expectSelectionUsed();
  Load_Dimension(dim);
  EXPECT_EQ(Current.dimension.rec.w[yv::dimension::kStyle] & 0x3FF, 9);
  EXPECT_EQ(Dimension_Pen(), 7);
}

TEST_F(GroupDispatchTest, ACancelledChangeCodeEndsTheGlobalChangeBeforeAnySelection) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the option dialog
  dispatch(10, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0) << "no selection was asked for";
}

TEST_F(GroupDispatchTest, GlobalChangeChangesTheSelectedLinesPen) {
  using namespace yv::test;
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  const int chosen = makeLine(a, b), other = makeLine(b, c);
  const int otherStyle = Get_Line_Attr(other);
  Restore_Attributes();
  Pen_State.chosenPen = 9;
  answerPenOnly();
  selectByWindow(-5, -5, 12, 5);  // around the chosen line only
  confirmSelection();
  dispatch(10, 2);
  expectSelectionUsed();
  EXPECT_EQ(Pen_Of_Style_Word(Get_Line_Attr(chosen)), 9);
  EXPECT_EQ(Get_Line_Attr(other), otherStyle);
}

}  // namespace
