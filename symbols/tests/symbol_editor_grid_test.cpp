// Picks on the symbol editor's grid, typed as a user types points: picks
// off the grid asked again, a pick above it ending a run, half circles
// turned by a point on their side, the origin, connection point and width
// questions, and the words a symbol drawn on the grid gathers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "graphics/world_coordinates.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_grid.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/symbol_editor_fixture.h"
#include "symbols/tests/typed_targets.h"

using namespace yv;
using namespace yv::test;
using namespace yv::symbol_editor;

namespace {

using Target = Typed_Targets::Target;

class SymbolEditorGrid : public SymbolEditorTest {
 protected:
  void SetUp() override {
    SymbolEditorTest::SetUp();
    Symbol_Editor_State.rows = kGridRows;
    Symbol_Editor_State.cell = 4;
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
  }
  void TearDown() override {
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
    SymbolEditorTest::TearDown();
  }
  // The typed position of grid point (x, y), in grid steps times 10.
  static Target at(int x, int y) {
    Select_Output_Area(area::kDrawingArea);
    int dx = 0, dy = 0;
    gridToDevice(gridPlace(), x, y, dx, dy);
    double wx = 0, wy = 0;
    Device_To_World(dx, dy, wx, wy);
    return {wx, wy, false};
  }
  static std::string message(int n) { return usedText(messageText(n)); }
  static void yes() { clickInDialog(prompt_form::kOk); }
  static void no() { clickInDialog(prompt_form::kNo); }
  static int word(int x, int y) { return packHalves(x, y); }
};

TEST_F(SymbolEditorGrid, PicksOffTheGridAreAskedAgain) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  window.give({at(-20, 10), at(700, 10), at(30, 20)});
  int x = 0, y = 0, button = 0, failed = -1;
  Pick_Grid_Point(kGridRows, x, y, button, failed);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(button, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(shownLine(message(kOutsideMessage)));
  EXPECT_TRUE(shownLine(message(kBeyondColumnsMessage)));
  EXPECT_FALSE(Typed_Targets::keysLeft());
}

TEST_F(SymbolEditorGrid, APickAboveTheTopRowIsTakenAndFails) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  window.give({at(30, (kGridRows + 2) * 10)});
  int x = 0, y = 0, button = 0, failed = 0;
  Pick_Grid_Point(kGridRows, x, y, button, failed);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(y, (kGridRows + 2) * 10);
}

TEST_F(SymbolEditorGrid, AHalfCircleRunsTowardsThePointOnItsSide) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  // About (30, 30) from (50, 30) to (10, 30): counter-clockwise it bulges up.
  const struct {
    const char* what;
    int sideY;
    bool swapped;
  } cases[] = {{"above: as given", 50, false}, {"below: turned round", 10, true}};
  for (const auto& c : cases) {
    window.give({at(30, c.sideY)});
    int x[3] = {30, 50, 10}, y[3] = {30, 30, 30};
    int endX = 0, endY = 0, failed = 0;
    Order_Arc_Points(x, y, endX, endY, kGridRows, failed);
    EXPECT_EQ(failed, 0) << c.what;
    EXPECT_EQ(x[1], c.swapped ? 10 : 50) << c.what;
    EXPECT_EQ(endX, c.swapped ? 50 : 10) << c.what;
  }
  EXPECT_TRUE(shownLine(message(kSideMessage)));
  EXPECT_EQ(dialogStepsLeft(), 0) << "no direction question for a half circle";
}

TEST_F(SymbolEditorGrid, TheOriginConnectionAndWidthArePickedAndChecked) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'M' - 31;
  // Origin (20, 10); a connection left of it (79), off its row and column
  // (188), then on its row at (60, 10); a width on the connection point
  // (196), then at (80, 30).
  window.give({at(20, 10)});
  yes();
  window.give({at(10, 10), at(40, 30), at(60, 10), at(60, 10), at(80, 30)});
  giveSymbolMetrics(symbol, kNotGiven, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
  EXPECT_EQ(Symbol_File_Image.offsets[symbol - 1], word(200, 100));
  EXPECT_EQ(Symbol_File_Image.metrics[symbol - 1], -word(400, 800));
  for (const int m : {kLeftOrBelowMessage, kNotInLineMessage, kSamePointMessage})
    EXPECT_TRUE(shownLine(message(m))) << m;
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(SymbolEditorGrid, CancelledPointsGiveTheDefaults) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'N' - 31;
  window.give({kCancelPoint});
  no();  // no connection point
  window.give({kCancelPoint});
  giveSymbolMetrics(symbol, kNotGiven, kNotGiven, kNotGiven, kNotGiven, kNotGiven);
  EXPECT_EQ(Symbol_File_Image.offsets[symbol - 1], word(100, 100));
  EXPECT_EQ(Symbol_File_Image.metrics[symbol - 1], -word(0, kGridRows * 100 + 100));
}

TEST_F(SymbolEditorGrid, TheDefinitionTextsPointsAreTakenAndAWidthOfOneRefused) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'O' - 31;
  window.give({at(50, 10)});  // the width asked again after the refusal
  giveSymbolMetrics(symbol, 10, 10, 10, 30, 1);
  EXPECT_TRUE(shownLine(message(kTooNarrowMessage)));
  EXPECT_EQ(Symbol_File_Image.metrics[symbol - 1], -word(10200, 500));
  EXPECT_EQ(dialogStepsLeft(), 0) << "nothing else asked";
}

TEST_F(SymbolEditorGrid, DrawingOnTheGridGathersMovesLinesFillsWidthsAndArcs) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'P' - 31;
  window.give({at(10, 10), at(30, 10), kCancelPoint});
  chooseInDialog(2);  // pen
  yes();              // start a fill
  answerInDialog("5");
  window.give({kCancelPoint});
  chooseInDialog(1);  // arc about (30, 10)
  window.give({at(50, 10), at(30, 30)});
  yes();  // the short way round
  window.give({kCancelPoint});
  chooseInDialog(2);    // pen
  yes();                // end the fill
  answerInDialog("5");  // the same width: no word
  window.give({kCancelPoint});
  chooseInDialog(0);            // ends: the words are stored
  window.give({kCancelPoint});  // origin: the default
  no();                         // no connection point
  window.give({kCancelPoint});  // width: the grid's rows
  drawOnGrid(symbol);
  const std::vector<int> expected = {word(100 + kMoveOffset, 100),
                                     word(300, 100),
                                     word(kMoveOffset, kFillStart),
                                     word(kMoveOffset, 6204),
                                     word(-300, -100),
                                     word(500, 100),
                                     word(300, 300),
                                     word(300 + kMoveOffset, 100),
                                     word(kMoveOffset, 0)};
  EXPECT_EQ(Symbol_Definition_Buffer.words, expected);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(SymbolEditorGrid, EndingBeforeTheFirstPointKeepsTheOldDefinition) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  const int symbol = 'A' - 31;
  const int metrics = Symbol_File_Image.metrics[symbol - 1];
  const int directory = Symbol_File_Image.definitions[symbol - 1];
  window.give({kCancelPoint});
  chooseInDialog(0);
  drawOnGrid(symbol);
  EXPECT_TRUE(Symbol_Definition_Buffer.words.empty());
  EXPECT_EQ(Symbol_File_Image.metrics[symbol - 1], metrics);
  EXPECT_EQ(Symbol_File_Image.definitions[symbol - 1], directory);
}

}  // namespace
