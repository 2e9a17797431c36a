// The layer command: every code with its sign, by name, from the lists and
// by picking an entity; each change kept in the record and the state array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/dialog_windows.h"
#include "graphics/attribute_words.h"
#include "graphics/tests/headless_drawing.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kOn = layer::kOnBit, kBackground = layer::kBackgroundBit;

class LayerCommand : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    // BASIC (1), then A (2), B (3) and C (4), all on; sorted: A B BASIC C.
    for (const char* name : {"A", "B", "C"}) {
      std::string field = fixedField(name, 32);
      Find_Or_Add_Layer(field, 1);
    }
    for (int n = 1; n <= 4; ++n) Set_Layer_State_Word(n, kOn);
  }
  void TearDown() override { yv::test::stopDialogToolkit(); }

  static std::vector<int> states() {
    std::vector<int> s;
    for (int n = 1; n <= 4; ++n) s.push_back(Layer_Table.state[n]);
    return s;
  }
  static int recordState(int n) {
    int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
    std::string name;
    Get_Layer_Fields(number, name, pen, style, colour, on, background);
    return (on != 0 ? kOn : 0) | (background != 0 ? kBackground : 0);
  }
  static void run(int code, const std::string& name = "") {
    std::string field = fixedField(name, 32);
    Layer_Command(code, field);
  }
};

TEST_F(LayerCommand, NamedCodesSwitchTheNamedLayerAndNothingElse) {
  struct Case {
    const char* what;
    int code;
    int startB;  // the state of B before
    int endB;
  } cases[] = {
      {"26: on, shown alone, the others keep their bits", 26, 0, kOn},
      {"-26: on, drawn with overlay", -26, kBackground, kOn | kBackground},
      {"36: on bit toggled", 36, kOn, 0},
      {"-36: toggled and current", -36, 0, kOn},
      {"56: on", 56, 0, kOn},
      {"66: background toggled", 66, kOn, kOn | kBackground},
      {"103: on bit toggled", 103, kOn | kBackground, kBackground},
      {"104: background toggled", 104, kOn | kBackground, kOn},
  };
  for (const Case& c : cases) {
    Set_Layer_State_Word(3, c.startB);
    Set_Layer_State_Word(2, kOn);
    run(c.code, "B");
    EXPECT_EQ(Layer_Table.state[3], c.endB) << c.what;
    EXPECT_EQ(Layer_Table.state[2], kOn) << c.what;
    EXPECT_EQ(recordState(3), c.endB) << c.what << ": the record holds it too";
  }
  EXPECT_EQ(Current_Layer(), 3) << "-36 made B current";
}

TEST_F(LayerCommand, ThirtySixTwiceLeavesTheLayerAsItWasAndAnUnknownNameChangesNothing) {
  const std::vector<int> before = states();
  run(36, "C");
  run(36, "C");
  EXPECT_EQ(states(), before);
  run(103, "NOSUCH");
  EXPECT_EQ(states(), before);
}

TEST_F(LayerCommand, TheListsChooseSwitchAndReturnNames) {
  // Sorted list: 1 A, 2 B, 3 BASIC, 4 C.
  yv::test::chooseInDialog(2);
  run(6);
  EXPECT_EQ(Layer_Table.state[3], kOn);
  // 16 returns the chosen name and changes nothing; -16 also switches it on.
  Set_Layer_State_Word(4, 0);
  yv::test::chooseInDialog(4);
  std::string name = fixedField("", 32);
  Layer_Command(16, name);
  EXPECT_EQ(name.substr(0, 1), "C");
  EXPECT_EQ(Layer_Table.state[4], 0);
  yv::test::chooseInDialog(4);
  Layer_Command(-46, name);
  EXPECT_EQ(Layer_Table.state[4], kOn);
  // A cancelled list changes nothing.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Layer_Command(16, name);
  EXPECT_EQ(name.substr(0, 1), "C");
}

TEST_F(LayerCommand, TheMultipleChoiceListsToggleEachLineAndSwitchAllOnTheFirstTwo) {
  // Line 2: every layer off; line 4 (B, after the two lines) toggled back on.
  // The list comes back after each choice until the user closes it.
  constexpr int kClose = yv::prompt_form::kThird;
  yv::test::chooseInDialog(2);
  yv::test::chooseInDialog(4);
  yv::test::clickInDialog(kClose);
  run(3);
  EXPECT_EQ(states(), (std::vector<int>{0, 0, kOn, 0}));
  // The background list: line 1 sets every flag, line 3 (A) toggles A's.
  yv::test::chooseInDialog(1);
  yv::test::chooseInDialog(3);
  yv::test::clickInDialog(kClose);
  run(4);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(states(), (std::vector<int>{kBackground, 0, kOn | kBackground, kBackground}));
}

class LayerCommandPicks : public LayerCommand {
 protected:
  void SetUp() override {
    LayerCommand::SetUp();
    ASSERT_TRUE(drawing_.open());
    // Its questions are dialog windows beside the drawing window.
    ASSERT_TRUE(yv::test::startDialogLayer());
  }
  void TearDown() override {
    yv::test::resetToolkitState();
    drawing_.close();
    LayerCommand::TearDown();
  }
  static int lineOnLayer(double y, int layerNumber) {
    const int n = makeLine(makePoint(10, y), makePoint(60, y));
    const int style = Get_Line_Attr(n);
    Set_Layer_Field(Current.attrLayerWord, layerNumber);
    Set_Line_Attr(n, style);
    return n;
  }
  Headless_Drawing drawing_;
};

TEST_F(LayerCommandPicks, CodeFiveSwitchesOffTheLayerOfThePickedEntityAndNoOther) {
  lineOnLayer(20, 2);
  lineOnLayer(50, 3);
  drawing_.clicks({clickStep(30, 20), clickStep(0, 100, Headless_Drawing::kRight)});
  run(5);
  EXPECT_EQ(Layer_Table.state[2], 0);
  EXPECT_EQ(Layer_Table.state[3], kOn);
  EXPECT_EQ(Layer_Table.state[4], kOn);
}

TEST_F(LayerCommandPicks, CodeSevenMakesThePickedLayerCurrentAndTheOthersOff) {
  lineOnLayer(20, 2);
  Set_Layer_State_Word(4, kOn | kBackground);
  drawing_.clicks({clickStep(30, 20)});
  run(7);
  EXPECT_EQ(Current_Layer(), 2);
  EXPECT_EQ(states(), (std::vector<int>{0, kOn, 0, kOn | kBackground}));
}

}  // namespace
