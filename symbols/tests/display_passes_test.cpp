// The display passes on a memory display of one pixel per drawing unit:
// the order and the pen tests of the symbol pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/chains.h"
#include "database/style_words.h"
#include "database/pens.h"
#include "database/sub_drawing_table.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "display/display_state.h"
#include "display/regeneration.h"
#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "files/loaded_settings.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_drawing.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kWidth = 160, kHeight = 100;

class DisplayPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::clearDrawingState();
    yv::test::startMemoryDisplay(kWidth, kHeight);
    for (int& state : Layer_Table.state) state = 1;
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
  }
  void TearDown() override {
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    Regeneration_State.symbolPass = yv::regen::kSymbolPassOff;
    if (Device_State.initialised != 0) closeg();
  }

  static std::vector<unsigned> pixels() {
    flushg();
    return yv::test::windowPixels(kWidth, kHeight);
  }
  // Whether device pixel (x, y) differs from the background.
  static bool lit(const std::vector<unsigned>& p, int dx, int dy) {
    const int x = yv::device::outputX(dx), y = yv::device::outputY(dy);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    return p[static_cast<std::size_t>(y * kWidth + x)] != p.back();
  }
  static void deviceOf(double x, double y, int& px, int& py) {
    double dx = 0, dy = 0;
    Model_To_Device(x, y, 0.0, dx, dy);
    px = Nearest_Int(dx);
    py = Nearest_Int(dy);
  }
};

// Symbols of code 999 (which draw nothing) whose style asks for a pen test:
// the recorded pen tests show which symbols the pass took, in which order.
std::vector<int> pensTested(int first, int last) {
  yv::openDisplayList();
  Display_State.recording = 1;
  int interrupt = 0;
  Draw_Symbol_Range(first, last, interrupt);
  Display_State.recording = 0;
  std::vector<int> pens;
  for (const yv::Display_Item& item : yv::displayListItems()) {
    if (item.code == 346) pens.push_back(static_cast<int>(item.a));
    if (item.code == 347) pens.push_back(-1);
  }
  yv::closeDisplayList();
  return pens;
}

void penTestedSymbols(int count) {
  for (int k = 1; k <= count; ++k) {
    const int n = yv::test::symbolAt(10.0 * k, 50, 999);
    yv::test::giveSymbolText(n, "X");
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kStyle] = 2 * 65536 + k;
    Current.symbol.rec.setExtents(yv::symbol::kExtents,
                                  yv::Extents_Block{{-1e14, 1e14, -1e14, 1e14, -1e14, 1e14}});
    Put_Symbol(n);
  }
}

TEST_F(DisplayPasses, TheSymbolPassRunsDownwardsUnlessTheDrawingOrderAsksUpwards) {
  penTestedSymbols(9);
  struct Case {
    int order, first, last;
    std::vector<int> pens;  // pen k for symbol k, -1 for the end of its test
  } cases[] = {
      {0, 5, -9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
      {0, 5, 9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
      {1, 5, 9, {5, -1, 6, -1, 7, -1, 8, -1, 9, -1}},
      {1, 9, 5, {}},
      {1, 5, -9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
  };
  for (const Case& c : cases) {
    Session_Flags.drawingOrder = c.order;
    EXPECT_EQ(pensTested(c.first, c.last), c.pens) << c.order << ": " << c.first << ", " << c.last;
  }
  Session_Flags.drawingOrder = 0;
}

TEST_F(DisplayPasses, ThePassSwitchParts3ViewportSymbolsFromTheOthers) {
  penTestedSymbols(3);
  Load_Symbol(2);
  Current.symbol.rec.w[yv::symbol::kTie2] = yv::symbol::kCurveReferenceBase + 4;
  Put_Symbol(2);
  Load_Symbol(3);
  Current.symbol.rec.w[yv::symbol::kTie2] = yv::symbol::kClipRectangle;
  Put_Symbol(3);
  Session_Flags.drawingOrder = 1;
  struct Case {
    int pass;
    std::vector<int> pens;
  } cases[] = {{yv::regen::kBoundedReferences, {2, -1, 3, -1}},
               {yv::regen::kOtherSymbols, {1, -1}},
               {yv::regen::kSymbolPassOff, {1, -1, 2, -1, 3, -1}}};
  for (const Case& c : cases) {
    Regeneration_State.symbolPass = c.pass;
    EXPECT_EQ(pensTested(1, 3), c.pens) << c.pass;
  }
  Session_Flags.drawingOrder = 0;
}

TEST_F(DisplayPasses, APenTestedSymbolOnAPenThatIsOffIsLeftOutWithoutATest) {
  penTestedSymbols(2);
  Session_Flags.drawingOrder = 1;
  // The low half names the pen of the hidden test: pen 2 switched off.
  Pen_Tables.penOff[3] = 1;
  EXPECT_EQ(pensTested(1, 2), (std::vector<int>{1, -1}));
  Pen_Tables.penOff[3] = 0;
  Session_Flags.drawingOrder = 0;
}

}  // namespace
