// The layer dialog answered as the user would: its buttons, a rename and a
// new layer, the predefined layers, OK and Cancel; and its fields typed into
// the dialog on screen, clamped when read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/tests/fresh_drawing.h"
#include "database/utilities.h"
#include "database/tests/dialog_windows.h"
#include "graphics/pen_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/bar_fields.h"
#include "gui/tests/list_box_texts.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kOn = layer::kOnBit, kBackground = layer::kBackgroundBit;
// The dialog's items.
constexpr int kListItem = 1, kPenItem = 2, kColourItem = 3, kStyleItem = 4, kOnItem = 5,
              kAllOff = 8, kAllOn = 9, kAllBackgroundOn = 10, kAllBackgroundOff = 11, kRename = 12,
              kNewLayer = 13, kPurge = 14, kPredefined = 15;

struct Layer {
  std::string name;
  int pen = 0, style = 0, colour = 0, state = 0;
  bool operator==(const Layer&) const = default;
};

Layer layer(int n) {
  int number = n, on = 0, background = 0;
  Layer l;
  l.name.assign(layer::kNameChars, ' ');
  Get_Layer_Fields(number, l.name, l.pen, l.style, l.colour, on, background);
  l.name = std::string(trimmedRight(l.name));
  l.state = (on != 0 ? kOn : 0) | (background != 0 ? kBackground : 0);
  return l;
}

std::vector<Layer> table() {
  std::vector<Layer> t;
  for (int n = 1; n <= Layer_Table.count; ++n) t.push_back(layer(n));
  return t;
}

class LayerDialog : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    ASSERT_TRUE(startDialogWindows());
    // The captions and the layer list come from the message catalogue.
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    connectLayerText();
    // BASIC (1), A (2), B (3) with pen 5, C (4); sorted: A B BASIC C. B is in hand.
    for (const char* name : {"A", "B", "C"}) {
      std::string field = fixedField(name, 32);
      Find_Or_Add_Layer(field, 1);
    }
    int b = 0;
    std::string name = fixedField("B", 32);
    Define_Layer(b, name, 5, 2, 3, 1, 0);
    int status = 0;
    Select_Layer(b, 0, status);
    for (int n = 1; n <= 4; ++n) Set_Layer_State_Word(n, kOn);
    Layer_Table.area[layer::kState] = kOn;
  }
  void TearDown() override {
    forgetPredefinedLayers();
    stopDialogToolkit();
    resetMessageCatalogue();
  }
  static void ok() { yv::test::clickInDialog(kDlgOkId); }  // the dialog's own OK
  // The predefined layers STAIRS and ROOF.
  static void definePredefinedLayers() {
    int status = 0;
    Create_Store(Layer_Table.predefined, layer::kBytes, layer::kPerPage, status);
    ASSERT_EQ(status, 0);
    for (int i = 1; i <= 2; ++i) {
      int w[layer::kWords] = {};
      Chars4_To_Words(layer::kNameWords, w, fixedField(i == 1 ? "STAIRS" : "ROOF", 32));
      w[layer::kPen] = 7;
      w[layer::kColour] = 1;
      w[layer::kStyle] = 1;
      w[layer::kState] = kOn;
      Put_Store_Record(Layer_Table.predefined, i, w);
    }
  }
  static void forgetPredefinedLayers() {
    if (Layer_Table.predefined == nullptr) return;
    Free_Store(Layer_Table.predefined);
    Layer_Table.predefined = nullptr;
  }
};

TEST_F(LayerDialog, OkAtOnceKeepsTheLayerAndTakesItsAttributesAsCurrent) {
  const std::vector<Layer> before = table();
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(Pen_State.currentPen, 5);
  EXPECT_EQ(Pen_State.colourCode, 2) << "colour code + 1 is stored";
  EXPECT_EQ(Pen_State.lineStyleCode, 1) << "line-style code + 1 is stored";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LayerDialog, TheAllLayerButtonsActOnEveryLayer) {
  struct Case {
    const char* what;
    int button;
    int background;  // the states before: every layer on, C also background
    std::vector<int> states;
  } cases[] = {
      {"all off: the background layer keeps its on bit", kAllOff, 0, {0, 0, 0, kOn | kBackground}},
      {"all on", kAllOn, 0, {kOn, kOn, kOn, kOn | kBackground}},
      {"background on for all", kAllBackgroundOn, 0, std::vector<int>(4, kOn | kBackground)},
      {"background off for all", kAllBackgroundOff, 0, std::vector<int>(4, kOn)},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 4; ++n) Set_Layer_State_Word(n, n == 4 ? kOn | kBackground : kOn);
    if (c.button == kAllOn)
      for (int n = 1; n <= 3; ++n) Set_Layer_State_Word(n, 0);
    yv::test::clickInDialog(c.button);
    ok();
    Layer_List_Dialog(0);
    std::vector<int> states;
    for (int n = 1; n <= 4; ++n) states.push_back(layer(n).state);
    EXPECT_EQ(states, c.states) << c.what;
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(Layer_Table.state[n], states[static_cast<std::size_t>(n - 1)]) << c.what;
  }
}

TEST_F(LayerDialog, RenameStoresTheNameUpperCaseAndRefusesANameInUse) {
  yv::test::clickInDialog(kRename);
  yv::test::answerInDialog("walls");
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(Find_Layer(fixedField("WALLS", 32), 0), 3);
  EXPECT_EQ(layer(3).name, "WALLS");
  EXPECT_EQ(trimmedRight(Layer_Table.currentName.view()), "WALLS");
  // A name another layer has is refused; the layer keeps its name.
  yv::test::clickInDialog(kRename);
  yv::test::answerInDialog("a");
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(layer(3).name, "WALLS");
  EXPECT_EQ(layer(2).name, "A");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LayerDialog, CancelGivesBackTheTableAsItWasWhenTheDialogOpened) {
  const std::vector<Layer> before = table();
  const int count = Layer_Table.count, current = Layer_Table.current;
  yv::test::clickInDialog(kAllOff);
  yv::test::clickInDialog(kRename);
  yv::test::answerInDialog("DOORS");
  yv::test::clickInDialog(kNewLayer);
  yv::test::answerInDialog("EXTRA");
  yv::test::clickInDialog(kPurge);
  yv::test::clickInDialog(
      yv::prompt_form::kNo);  // purge the unused layers (A and C) without asking each
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Layer_List_Dialog(0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Layer_Table.count, count);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(Layer_Table.current, current);
  EXPECT_EQ(trimmedRight(Layer_Table.currentName.view()), "B");
  for (const char* gone : {"DOORS", "EXTRA"})
    EXPECT_EQ(Find_Layer(fixedField(gone, 32), 0), 0) << gone;
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Layer_Table.state[n], kOn);
}

TEST_F(LayerDialog, ANewLayerIsOfferedAsTheNextNumberAndBecomesTheLayerInHand) {
  yv::test::clickInDialog(kNewLayer);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the offered name, "L5"
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(Layer_Table.count, 5);
  EXPECT_EQ(layer(5).name, "L5");
  EXPECT_EQ(Layer_Table.inHand, 5);
  EXPECT_EQ(Layer_Table.current, 5);
  // A cancelled name adds nothing.
  yv::test::clickInDialog(kNewLayer);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(Layer_Table.count, 5);
}

TEST_F(LayerDialog, ANewLayerBeyondTheTablesLimitIsRefusedAndTheLayerInHandStays) {
  Layer_Table.count = layer::kMaxNumber;
  yv::test::clickInDialog(kNewLayer);
  yv::test::answerInDialog("FULL");
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(Layer_Table.count, layer::kMaxNumber);
  EXPECT_EQ(Find_Layer(fixedField("FULL", 32), 0), 0);
  EXPECT_EQ(Layer_Table.inHand, 3);
  EXPECT_EQ(layer(3).pen, 5) << "the layer in hand was stored, not record 0";
}

TEST_F(LayerDialog, ThePredefinedButtonAddsTheChosenPredefinedLayer) {
  definePredefinedLayers();
  yv::test::clickInDialog(kPredefined);
  yv::test::chooseInDialog(2);
  ok();
  Layer_List_Dialog(0);
  forgetPredefinedLayers();
  const int roof = Find_Layer(fixedField("ROOF", 32), 0);
  ASSERT_GT(roof, 0);
  EXPECT_EQ(Layer_Table.current, roof);
  EXPECT_EQ(Find_Layer(fixedField("STAIRS", 32), 0), 0);
}

TEST_F(LayerDialog, FieldsOutsideTheirRangesAreClampedWhenReadBack) {
  // A record from a damaged file: pen, colour and line style out of range.
  int w[layer::kWords] = {};
  Get_Store_Record(Layer_Table.store, 3, w);
  w[layer::kPen] = 80;
  w[layer::kColour] = 0;
  w[layer::kStyle] = 15;
  Put_Store_Record(Layer_Table.store, 3, w);
  ok();
  Layer_List_Dialog(0);
  EXPECT_EQ(layer(3).pen, 63);
  EXPECT_EQ(layer(3).colour, 1);
  EXPECT_EQ(layer(3).style, Unmap_Code_12(Map_Code_12(15)));
}

TEST_F(LayerDialog, ModeOneAppliesTheLayerInHandAsIfOkWerePressed) {
  Layer_List_Dialog(1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Pen_State.currentPen, 5);
  EXPECT_EQ(layer(3).pen, 5);
}

// The dialog on screen: what is typed is stored (the dialog itself refuses
// values out of range); another layer chosen in the list becomes the layer
// in hand.
class LayerDialogOnScreen : public LayerDialog {
 protected:
  // The dialog's list as shown before OK, step by step: its layers' names
  // in that order.
  std::vector<std::string> listShownBeforeOk() {
    std::vector<std::string> entries;
    lookAtDialog([&](int row) { entries = guitest::comboBoxTexts(row, kListItem); });
    clickInDialog(kDlgOkId);
    Layer_List_Dialog(0);
    for (std::string& e : entries) e = std::string(trimmedRight(e));
    return entries;
  }
  void TearDown() override {
    EXPECT_EQ(dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    clearDialogScript();
    clearDialogBoxAnswers();
    dlgCloseOptionDialogs();
    LayerDialog::TearDown();
  }
};

TEST_F(LayerDialogOnScreen, TypedFieldsAreStoredWithTheLineStyleInDialogOrder) {
  struct Case {
    const char* pen;
    const char* colour;
    const char* style;
    int wantPen, wantColour, wantStyle;
  } cases[] = {
      {"12", "4", "5", 12, 4, Unmap_Code_12(5)},
      {"63", "9", "12", 63, 9, Unmap_Code_12(12)},
  };
  for (const Case& c : cases) {
    typeInDialog(kPenItem, c.pen);
    typeInDialog(kColourItem, c.colour);
    typeInDialog(kStyleItem, c.style);
    clickInDialog(kDlgOkId);
    Layer_List_Dialog(0);
    EXPECT_EQ(layer(3).pen, c.wantPen) << c.pen;
    EXPECT_EQ(layer(3).colour, c.wantColour) << c.colour;
    EXPECT_EQ(layer(3).style, c.wantStyle) << c.style;
  }
}

TEST_F(LayerDialogOnScreen, ALayerAddedInTheDialogIsInItsListAndInHand) {
  // Sorted list: A B BASIC C; the predefined ROOF added makes it A B BASIC
  // C ROOF, with ROOF chosen.
  definePredefinedLayers();
  constexpr int kRoofOption = 2;
  answerDialogBox(kRoofOption);  // the list of predefined layers
  clickInDialog(kPredefined);
  EXPECT_EQ(listShownBeforeOk(), (std::vector<std::string>{"A", "B", "BASIC", "C", "ROOF"}));
  EXPECT_EQ(trimmedRight(Layer_Table.currentName.view()), "ROOF");
}

TEST_F(LayerDialogOnScreen, ALayerChosenInTheListBecomesTheLayerInHand) {
  // Sorted list: A B BASIC C; B's on box is cleared before C is chosen.
  clickInDialog(kOnItem);
  selectInDialog(kListItem, 3);
  clickInDialog(kDlgOkId);
  Layer_List_Dialog(0);
  EXPECT_EQ(layer(3).state, 0) << "the box was stored before the list moved on";
  EXPECT_EQ(Layer_Table.inHand, 4);
  EXPECT_EQ(Layer_Table.current, 4);
  EXPECT_EQ(trimmedRight(Layer_Table.currentName.view()), "C");
}

TEST_F(LayerDialogOnScreen, ANewLayerAsksItsNameAndJoinsTheListInHand) {
  // Sorted list: A B BASIC C; the new layer typed in its prompt window
  // comes into the list in name order, chosen.
  clickInDialog(kNewLayer);
  answerInDialog("BEAMS");
  EXPECT_EQ(listShownBeforeOk(), (std::vector<std::string>{"A", "B", "BASIC", "BEAMS", "C"}));
  EXPECT_EQ(trimmedRight(Layer_Table.currentName.view()), "BEAMS");
}

}  // namespace
