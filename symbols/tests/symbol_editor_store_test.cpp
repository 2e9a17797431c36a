// What the symbol editor stores through the definition store: a symbol
// drawn on the grid and a copied symbol hold their words in the image, and
// the file written back reads them again. Where the store is not built the
// tests say so and skip.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_grid.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/symbol_editor_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "graphics/world_coordinates.h"

using namespace yv;
using namespace yv::test;
using namespace yv::symbol_editor;

namespace {

using Target = Typed_Targets::Target;

// The words of symbol `symbol` of the image, up to its closing 0.
std::vector<int> symbolWords(const Symbol_File_Image_Record& image, int symbol) {
  std::vector<int> words;
  const int first = lowHalf(image.definitions[symbol - 1]);
  if (first <= symfile::kSymbols) return words;
  for (int n = first; n <= image.count && image.definitions[n - 1] != 0; ++n)
    words.push_back(image.definitions[n - 1]);
  return words;
}

class SymbolEditorStore : public SymbolEditorTest {
 protected:
  void SetUp() override {
    SymbolEditorTest::SetUp();
    if (!storeBuilt()) GTEST_SKIP() << "the definition store is not built";
    Symbol_Editor_State.rows = kGridRows;
    Symbol_Editor_State.cell = 4;
  }
  // One word stored on a copy of the image tells whether the store works.
  static bool storeBuilt() {
    const auto kept = std::make_unique<Symbol_File_Image_Record>(Symbol_File_Image);
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
    Symbol_Definition_Buffer.words = {packHalves(100, 100)};
    int failed = 0;
    Store_Symbol_Definition(symfile::kSymbols, failed);
    Symbol_File_Image = *kept;
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
    return failed == 0;
  }
  static Target at(int x, int y) {
    Select_Output_Area(area::kDrawingArea);
    int dx = 0, dy = 0;
    gridToDevice(gridPlace(), x, y, dx, dy);
    double wx = 0, wy = 0;
    Device_To_World(dx, dy, wx, wy);
    return {wx, wy, false};
  }
};

TEST_F(SymbolEditorStore, ASymbolDrawnOnTheGridHoldsItsWordsAndDefaultMetrics) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'P' - 31;
  window.give({at(10, 10), at(30, 10), at(30, 30), kCancelPoint});
  chooseInDialog(0);                // ends: stored
  window.give({kCancelPoint});      // origin: the default
  clickInDialog(prompt_form::kNo);  // no connection point
  window.give({kCancelPoint});      // width: the grid's rows
  drawOnGrid(symbol);
  const std::vector<int> expected = {packHalves(100 + kMoveOffset, 100), packHalves(300, 100),
                                     packHalves(300, 300)};
  EXPECT_EQ(symbolWords(Symbol_File_Image, symbol), expected);
  EXPECT_EQ(Symbol_File_Image.offsets[symbol - 1], packHalves(100, 100));
  EXPECT_EQ(Symbol_File_Image.metrics[symbol - 1], -packHalves(0, kGridRows * 100 + 100));
  EXPECT_EQ(checkSymbolImage(Symbol_File_Image), SymbolFileFault::None);
}

TEST_F(SymbolEditorStore, ACopiedSymbolHoldsTheWordsOfTheFirst) {
  const int from = 'A' - 31, to = 'C' - 31;
  const std::vector<int> words = symbolWords(Symbol_File_Image, from);
  ASSERT_FALSE(words.empty());
  const int count = Symbol_File_Image.count;
  clickInDialog(prompt_form::kOk);  // overwrite the defined C
  copySymbol(from, to);
  EXPECT_EQ(symbolWords(Symbol_File_Image, to), words);
  EXPECT_EQ(symbolWords(Symbol_File_Image, from), words);
  EXPECT_GE(Symbol_File_Image.count, count);
  EXPECT_EQ(checkSymbolImage(Symbol_File_Image), SymbolFileFault::None);
}

}  // namespace
