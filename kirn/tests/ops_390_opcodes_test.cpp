// Opcodes 390-398 run in programs: layers defined, looked up by name and
// number, made current, counted, deleted and purged, their on and
// background bits set for all, and the layer dialog answered by the user.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "gui/dlg_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kOn = yv::layer::kOnBit, kBackground = yv::layer::kBackgroundBit;

std::string text(int cell) { return yv::kirn::poolText(yv::kirn::getInt(cell)); }

// 395 of layer NAME with pen 5, line-style code 2, colour code 3, on and
// not background; the number it pushes is stored into global CELL.
std::string defineLayer(const std::string& name, int cell) {
  return ".string L" + name + " \"" + name + "\"\nleag " + std::to_string(cell) + "\npush L" +
         name + "\npush 5\npush 2\npush 3\npush 1\npush 0\nop 395 0\nsti\n";
}

class LayerOpcodes : public KirnEntityRun {
 protected:
  int runLayers(const std::string& body, const std::string& name = "PROG") {
    return run("reserve 10\n" + body + "end\n", name);
  }
  static int stateOf(int n) { return Layer_Table.state[n]; }
};

TEST_F(LayerOpcodes, ALayerDefinedByNameIsFoundByNameAndByNumber) {
  // 394 by name (-1) into globals 1 (name) and 2-6; by number 1 into 7.
  const std::string lookup =
      ".string WANTED \"walls\"\nleag 1\npush WANTED\nsti\n"
      "push -1\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nleag 6\nop 394 0\nleag 8\nop 393 0\nsti\n";
  ASSERT_EQ(runLayers(defineLayer("WALLS", 0) + lookup), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the layer number in place of the seven";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), cellInt(0));
  EXPECT_EQ(cellInt(0), 2) << "the next layer after BASIC";
  EXPECT_EQ(text(1), "WALLS");
  EXPECT_EQ((std::vector<int>{cellInt(2), cellInt(3), cellInt(4), cellInt(5), cellInt(6)}),
            (std::vector<int>{5, 2, 3, 1, 0}));
  EXPECT_EQ(cellInt(8), 2) << "393: the layer count";

  ASSERT_EQ(
      runLayers("push 1\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nleag 6\nop 394 0\n", "BYNUM"), 1)
      << allShown();
  EXPECT_EQ(text(1), "BASIC");
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
}

TEST_F(LayerOpcodes, ALayerIsMadeCurrentOnlyWhenItExists) {
  // 392 of layer 2, then of layer 9 into globals 1 and 2; 391 into 3 (the
  // base layer's name) and 4 (the current layer).
  ASSERT_EQ(runLayers(defineLayer("WALLS", 0) +
                      "leag 1\npush 2\npush 0\nop 392 0\nsti\nleag 2\npush 9\npush 0\nop 392 0\n"
                      "sti\nleag 4\nleag 3\nop 391 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(cellInt(1), 0);
  EXPECT_EQ(cellInt(2), -1) << "beyond the layer count";
  EXPECT_EQ(text(3), "BASIC");
  EXPECT_EQ(cellInt(4), 2);
  EXPECT_EQ(Current_Layer(), 2);
}

// 396 deletes an unused layer (1), keeps the current one (0), and with -1
// purges every unused layer (1).
TEST_F(LayerOpcodes, DeletingAndPurgingLayers) {
  ASSERT_EQ(runLayers(defineLayer("A", 0) + defineLayer("B", 1) + defineLayer("C", 2) +
                      "leag 3\npush 2\npush 0\nop 396 0\nsti\n"
                      "leag 4\npush 1\npush 0\nop 396 0\nsti\n"
                      "leag 5\npush -1\npush 0\nop 396 0\nsti\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(cellInt(3), 1) << "A deleted";
  EXPECT_EQ(cellInt(4), 0) << "BASIC, current, kept";
  EXPECT_EQ(cellInt(5), 1);
  EXPECT_EQ(Count_Layers(), 1) << "B and C purged";
}

// 397 switches every layer off or on except background layers, which keep
// their on bit; 398 sets the background bit of every layer.
TEST_F(LayerOpcodes, TheOnAndBackgroundBitsOfEveryLayer) {
  ASSERT_EQ(runLayers(defineLayer("A", 0) + "push 0\nop 397 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ((std::vector<int>{stateOf(1), stateOf(2)}), (std::vector<int>{0, 0}));
  ASSERT_EQ(runLayers("push 1\nop 397 0\npush 1\nop 398 0\n", "BITS"), 1) << allShown();
  EXPECT_EQ((std::vector<int>{stateOf(1), stateOf(2)}),
            (std::vector<int>{kOn | kBackground, kOn | kBackground}));
  ASSERT_EQ(runLayers("push 0\nop 397 0\n", "OFF"), 1) << allShown();
  EXPECT_EQ((std::vector<int>{stateOf(1), stateOf(2)}),
            (std::vector<int>{kOn | kBackground, kOn | kBackground}));
  ASSERT_EQ(runLayers("push 0\nop 398 0\npush 0\nop 397 0\n", "PLAIN"), 1) << allShown();
  EXPECT_EQ((std::vector<int>{stateOf(1), stateOf(2)}), (std::vector<int>{0, 0}));
}

// A fourth or fifth value below -1 is the link actions' layer command on
// the name: no layer is defined by it.
TEST_F(LayerOpcodes, ALayerCommandCodeDefinesNoLayer) {
  ASSERT_EQ(runLayers(".string N \"OTHER\"\npush N\npush -1\npush -1\npush -1\npush -36\npush -1\n"
                      "op 395 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(Layer_Table.count, 1);
}

// 390: the layer chosen in the dialog is current afterwards and pushed.
TEST_F(LayerOpcodes, TheLayerChosenInTheDialogIsPushed) {
  constexpr int kLayerList = 1;
  selectInDialog(kLayerList, 0);  // sorted: A BASIC
  clickInDialog(kDlgOkId);
  ASSERT_EQ(runLayers(defineLayer("A", 0) + "leag 1\nop 390 0\nsti\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(cellInt(1), 2);
  EXPECT_EQ(Current_Layer(), 2);
}

}  // namespace
}  // namespace yv::test
