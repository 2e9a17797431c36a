// Appearance layers stepped and applied, and the layer command over a list
// of names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/selection_layer_state.h"
#include "database/tests/fresh_drawing.h"
#include "files/link_history.h"

using namespace yv;
using namespace yv::test;

namespace {

// Steps the current layer through numbered appearance layers, switches layers by the on and off
// numbers in their names, and runs the layer command over the names in a text. The tests work on
// the global Layer_Table and Link_History, so both are reset before each one. Layers are made
// first, and their numbers then index Layer_Table.state to check the result.
constexpr int kOn = layer::kOnBit;

// Names are blank-padded to 32 characters for the table. The layer's number is read from inHand
// straight after the call, before another layer can take its place there.
int addLayer(const std::string& name, int state) {
  std::string field = fixedField(name, 32);
  Find_Or_Add_Layer(field, 1);
  const int n = Layer_Table.inHand;
  Set_Layer_State_Word(n, state);
  return n;
}

class Appearance : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    Link_History = Link_History_Record{};
  }
  // Next_Appearance leaves a saved copy of the layer states held, and resetting the table in SetUp
  // does not release it. A copy left over would be kept by the next save in place of the fresh
  // states.
  void TearDown() override { Save_Restore_Layer_State(layer_state::kDrop); }
  static std::string currentName() {
    return std::string(trimmedRight(Layer_Table.currentName.view()));
  }
};

TEST_F(Appearance, StepsToTheNextAppearanceLayerAndStopsAt99) {
  // The two digits count up with a carry, 09 to 10, and 99 stays put. A current name without two
  // digits right after APPEAR starts the series at 01.
  struct Case {
    const char* current;
    const char* next;
  } cases[] = {
      {"BASIC", "APPEAR01"},    {"APPEAR09", "APPEAR10"},          {"APPEAR99", "APPEAR99"},
      {"APPEARXY", "APPEAR01"}, {"APPEAR_ON01_OFF02", "APPEAR01"},
  };
  for (const Case& c : cases) {
    resetLayerTable();
    int status = 0;
    Select_Layer(addLayer(c.current, kOn), 0, status);
    Next_Appearance();
    EXPECT_EQ(currentName(), c.next) << c.current;
    const int n = Find_Layer(fixedField(c.next, 32), 0);
    ASSERT_GT(n, 0) << c.current;
    EXPECT_EQ(Layer_Table.current, n) << c.current;
    Save_Restore_Layer_State(layer_state::kDrop);
  }
}

TEST_F(Appearance, ANewAppearanceLayerIsCreatedOffAndTheStepGoesIntoTheHistory) {
  Next_Appearance();
  const int n = Find_Layer(fixedField("APPEAR01", 32), 0);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Layer_Table.state[n], 0);
  EXPECT_TRUE(layerStateHeld(1)) << "the layer states were saved first";
  EXPECT_EQ(Link_History.index, 1);
  // History entries count from 1, and the entry holds the layer's number, not its name.
  EXPECT_EQ(Link_History.layers[1], n);
}

TEST_F(Appearance, LayersComeOnAtTheirOnNumberAndGoOffAtTheirOffNumber) {
  const int a = addLayer("APPEAR_ON01_OFF03", 0);
  const int b = addLayer("APPEAR_ON02_OFF02", kOn);
  const int c = addLayer("APPEAR_ONXX_OFF01", kOn);  // unreadable: left alone
  const int d = addLayer("APPEAR_ON01", 0);          // not of the form
  // The steps build on each other: layer a comes on at 1, matches neither number at 2 and so stays
  // on, then goes off at 3.
  struct Step {
    int appearance;
    std::vector<int> states;  // a, b, c, d
  } steps[] = {
      {1, {kOn, kOn, kOn, 0}},
      {2, {kOn, 0, kOn, 0}},  // the off number is tested first
      {3, {0, 0, kOn, 0}},
      {4, {0, 0, kOn, 0}},
  };
  for (const Step& s : steps) {
    Apply_Appearance(s.appearance);
    EXPECT_EQ((std::vector<int>{Layer_Table.state[a], Layer_Table.state[b], Layer_Table.state[c],
                                Layer_Table.state[d]}),
              s.states)
        << "appearance " << s.appearance;
  }
}

TEST_F(Appearance, NextAppearanceAppliesTheNewNumber) {
  const int a = addLayer("APPEAR_ON02_OFF03", 0);
  int status = 0;
  Select_Layer(addLayer("APPEAR01", kOn), 0, status);
  Next_Appearance();
  EXPECT_EQ(currentName(), "APPEAR02");
  EXPECT_EQ(Layer_Table.state[a], kOn);
}

TEST_F(Appearance, TheLayerCommandRunsForEachNameAfterTheMarker) {
  const int a = addLayer("A", kOn), b = addLayer("B", kOn), c = addLayer("C", kOn);
  // Names follow the ":-" marker, parted by semicolons. Code 103 toggles the on bit, so a named
  // layer ends at 0. One text gives one history entry, even for two names.
  struct Case {
    const char* what;
    int mode;
    const char* text;
    std::vector<int> states;  // a, b, c after the text, all on before
    int historyEntries;
  } cases[] = {
      {"two names", 0, "LAYERS:-A;C", {0, kOn, 0}, 1},
      {"the last name is the rest", 0, "x:-B", {kOn, 0, kOn}, 1},
      {"blank after the marker", 0, "x:-   ", {kOn, kOn, kOn}, 0},
      {"no marker", 0, "A;B;C", {kOn, kOn, kOn}, 0},
      {"an unknown name is passed over", 0, ":-NOSUCH;A", {0, kOn, kOn}, 1},
      {"mode 1: the text is the name", 1, "C", {kOn, kOn, 0}, 0},
  };
  for (const Case& k : cases) {
    // A toggle depends on the state before it, so every case starts with all three layers on.
    for (int n : {a, b, c}) Set_Layer_State_Word(n, kOn);
    Link_History = Link_History_Record{};
    Layer_Command_For_Names(k.mode, 103, k.text);
    EXPECT_EQ((std::vector<int>{Layer_Table.state[a], Layer_Table.state[b], Layer_Table.state[c]}),
              k.states)
        << k.what;
    EXPECT_EQ(Link_History.count, k.historyEntries) << k.what;
  }
}

}  // namespace
