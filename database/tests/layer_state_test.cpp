// The saved layer states (the selection's and the other users' copy) and
// the pens a selection by pens switches for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "database/pens.h"
#include "database/selection.h"
#include "database/selection_layer_state.h"
#include "database/selection_state.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/dialog_windows.h"

using namespace yv;
using namespace yv::layer_state;

namespace {

// The Close button of the layer list, which comes back after each choice.
constexpr int kCloseList = yv::prompt_form::kThird;

class LayerStates : public test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    resetPenTables();
    resetSelectionState();
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    clearPendingCallLog();
    // Nothing held from an earlier test.
    Save_Restore_Layer_State(kDrop);
    Selection_Layer_State(0);
    walls_ = add("WALLS");
    doors_ = add("DOORS");
    Set_Layer_State_Word(doors_, 0);
    int status = 0;
    Select_Layer(walls_, 0, status);
  }
  void TearDown() override {
    Save_Restore_Layer_State(kDrop);
    Selection_Layer_State(0);
    resetSelectionState();
    yv::test::stopDialogToolkit();
  }
  static int add(const std::string& name) {
    std::string field = fixedField(name, 32);
    Find_Or_Add_Layer(field, 1);
    return Layer_Table.inHand;
  }
  static std::string name(int n) {
    std::string name;
    int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
    Get_Layer_Fields(number, name, pen, style, colour, on, background);
    return std::string(trimmedRight(name));
  }
  // A rename writes the record's name words.
  static void rename(int n, const std::string& to) {
    int r[layer::kWords];
    Get_Store_Record(Layer_Table.store, n, r);
    Chars4_To_Words(layer::kNameWords, r, fixedField(to, layer::kNameChars));
    Put_Store_Record(Layer_Table.store, n, r);
  }
  // What a user, a presentation or a link does to the layers meanwhile.
  void changeLayers() {
    Set_Layer_State_Word(walls_, 0);
    Set_Layer_State_Word(doors_, layer::kOnBit + layer::kBackgroundBit);
    rename(doors_, "OPENINGS");
    int status = 0;
    Select_Layer(doors_, 0, status);
    added_ = add("EXTRA");
  }
  void expectAsSaved(int count) const {
    EXPECT_EQ(Layer_State(walls_), layer::kOnBit);
    EXPECT_EQ(Layer_Table.state[doors_], 0);
    EXPECT_EQ(name(doors_), "DOORS");
    EXPECT_EQ(Current_Layer(), walls_);
    EXPECT_EQ(Layer_Table.inHand, walls_);
    EXPECT_EQ(std::string(trimmedRight(Layer_Table.currentName.view())), "WALLS");
    EXPECT_EQ(Layer_Table.area[layer::kState], layer::kOnBit);
    EXPECT_EQ(Layer_Table.count, count);
  }
  int walls_ = 0, doors_ = 0, added_ = 0;
};

TEST_F(LayerStates, ASelectionByLayersLetsTheUserSwitchAndPutsTheLayersBack) {
  const struct { int mode, command; } cases[] = {{kSaveAndChoose, 3}, {kSaveAndChooseQuiet, -3}};
  for (const auto& c : cases) {
    // The layer list of the command (c.command): its second line switches
    // every layer off, then the list is closed.
    (void)c.command;
    yv::test::chooseInDialog(2);
    yv::test::clickInDialog(kCloseList);
    Selection_Layer_State(c.mode);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Layer_Table.state[walls_] & layer::kOnBit, 0);
    EXPECT_EQ(Selection_State.layersChanged, 1);
    EXPECT_TRUE(layerStateHeld(0));
    changeLayers();
    Selection_Layer_State(kRestoreAndRedraw);
    // The count is not put back: the added layer stays.
    expectAsSaved(added_);
    EXPECT_EQ(Selection_State.layersChanged, 0);
    EXPECT_FALSE(layerStateHeld(0));
    // Nothing held: a second restore changes nothing.
    Set_Layer_State_Word(walls_, 0);
    Selection_Layer_State(kRestoreAndRedraw);
    EXPECT_EQ(Layer_Table.state[walls_], 0);
    TearDown();
    SetUp();
  }
}

TEST_F(LayerStates, TheOtherCopySavesOnceDropsAndRestoresWithTheCount) {
  // mode sequence -> whether the layers come back as first saved
  const struct {
    std::vector<int> before;  // modes before the change
    std::vector<int> after;   // modes after it
    bool restored;
  } cases[] = {
      {{kSaveOnce}, {0}, true},
      {{kSaveOnce}, {kSaveOnce, 0}, true},  // the second save keeps the first copy
      {{kSaveOnce}, {kDrop, 0}, false},
      {{}, {0}, false},
      {{kSaveOnce}, {5}, true},  // any other mode restores
  };
  for (const auto& c : cases) {
    SetUp();
    const int count = Layer_Table.count;
    for (int m : c.before) Save_Restore_Layer_State(m);
    changeLayers();
    const std::string lastName(Layer_Table.lastName.view());
    for (int m : c.after) Save_Restore_Layer_State(m);
    if (c.restored) {
      expectAsSaved(count);
      EXPECT_NE(std::string(Layer_Table.lastName.view()), lastName);
    } else {
      EXPECT_EQ(name(doors_), "OPENINGS");
      EXPECT_EQ(Current_Layer(), added_);
    }
    EXPECT_FALSE(layerStateHeld(1));
    TearDown();
  }
}

TEST_F(LayerStates, TheTwoCopiesAreIndependent) {
  Save_Restore_Layer_State(kSaveOnce);
  Set_Layer_State_Word(walls_, 0);
  yv::test::clickInDialog(kCloseList);  // the layer list, closed as it is
  Selection_Layer_State(kSaveAndChoose);
  Set_Layer_State_Word(doors_, layer::kOnBit);
  Selection_Layer_State(kRestoreAndRedraw);
  // The selection's copy had walls off, doors off.
  EXPECT_EQ(Layer_Table.state[walls_], 0);
  EXPECT_EQ(Layer_Table.state[doors_], 0);
  EXPECT_TRUE(layerStateHeld(1));
  Save_Restore_Layer_State(0);
  EXPECT_EQ(Layer_Table.state[walls_], layer::kOnBit);
}

TEST_F(LayerStates, ALayerClearedMeanwhileComesBackWhole) {
  Save_Restore_Layer_State(kSaveOnce);
  resetLayerTable();
  Save_Restore_Layer_State(0);
  ASSERT_EQ(Layer_Table.count, doors_);
  EXPECT_EQ(name(doors_), "DOORS");
  EXPECT_EQ(Find_Layer(fixedField("DOORS", 32), 0), doors_);
  std::string n;
  int number = walls_, pen = -1, style = -1, colour = -1, on = 0, background = 0;
  Get_Layer_Fields(number, n, pen, style, colour, on, background);
  EXPECT_GE(pen, 0);
  EXPECT_GE(colour, 0);
  EXPECT_EQ(Current_Layer(), walls_);
}

TEST_F(LayerStates, ASelectionPutsLayersAndPensBackEvenWhenCancelled) {
  Pen_Tables.penOff[1 + 5] = pens::kOff;
  yv::test::clickInDialog(kCloseList);  // the layer list, closed as it is
  Selection_Layer_State(kSaveAndChoose);
  saveSelectionPens();
  saveSelectionPens();  // kept once per selection
  EXPECT_EQ(Selection_State.pensChanged, 1);
  // The user picks the pens and layers to select by.
  for (int p = 1; p <= pens::kPens; ++p) Pen_Tables.penOff[p] = pens::kOff;
  Pen_Tables.penOff[1 + 7] = 0;
  changeLayers();
  yv::test::chooseInDialog(0);  // the selection method list is cancelled
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, 0, 100);
  EXPECT_GT(status, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  expectAsSaved(added_);
  for (int p = 0; p < pens::kPens; ++p)
    EXPECT_EQ(Pen_Tables.penOff[p + 1], p == 5 ? pens::kOff : 0) << p;
  EXPECT_EQ(Selection_State.pensChanged, 0);
  EXPECT_EQ(Selection_State.layersChanged, 0);
  // Without the flag the pens stay as they are.
  Pen_Tables.penOff[1 + 9] = pens::kOff;
  EXPECT_FALSE(restoreSelectionPens());
  EXPECT_EQ(Pen_Tables.penOff[1 + 9], pens::kOff);
}

}  // namespace
