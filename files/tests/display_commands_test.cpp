// The Draw menu's display group: which items regenerate the picture, which
// draw one kind alone, and which are not there yet.
#include <gtest/gtest.h>

#include <string>

#include "base/pending_calls.h"
#include "base/text_window.h"
#include "database/extents.h"
#include "display/display_state.h"
#include "display/layer_redraw.h"
#include "display/tests/regeneration_fixture.h"
#include "files/display_commands.h"

namespace {

using regentest::passes;
using regentest::Regeneration;

// The extents box of the drawing, on the screen; its corners are written
// on the message line when it is drawn.
void drawingExtentsOnScreen() {
  const double box[6] = {120, 40, 80, 20, 0, 0};
  yv::setModelExtents(box);
}
bool extentsWritten() {
  for (const std::string& line : yv::textWindowLines())
    if (line.find(" MIN ") != std::string::npos) return true;
  return false;
}

TEST_F(Regeneration, DrawMenuItemsRegenerateOrDrawOneKind) {
  struct Case {
    int item, variant;
    std::size_t passes;
    bool border;
  } cases[] = {
      {1, 1, 1, false}, {1, 2, 1, true},    // All; ... with Border
      {0, 1, 1, false}, {14, 1, 1, false},  // items outside the menu act as All
      {3, 1, 0, false}, {5, 1, 0, false},   // Lines and Circles draw their kind alone
      {4, 1, 0, false},                     // not there yet: nothing is drawn
  };
  for (const Case& c : cases) {
    passes().clear();
    yv::clearTextWindowLines();
    drawingExtentsOnScreen();
    int item = c.item, variant = c.variant;
    Display_Command_Group(item, variant);
    EXPECT_EQ(passes().size(), c.passes) << c.item << "," << c.variant;
    EXPECT_EQ(extentsWritten(), c.border) << c.item << "," << c.variant;
  }
}

TEST_F(Regeneration, RedrawAllRegeneratesEveryLayerAndTheBorderRedrawNamesTheSymbolFiles) {
  struct Case {
    int variant, reportDuring;
  } cases[] = {{1, 0}, {2, 1}};
  static int reportDuring;
  for (const Case& c : cases) {
    Layer_Redraw_Table.mode = 0;
    reportDuring = -1;
    yv::observeEntityPasses([](int, int) { reportDuring = Display_State.symbolFileReport; });
    int item = 1, variant = c.variant;
    Display_Command_Group(item, variant);
    EXPECT_EQ(Layer_Redraw_Table.mode, yv::layer_redraw::kEveryLayer) << c.variant;
    EXPECT_EQ(reportDuring, c.reportDuring) << c.variant;
    EXPECT_EQ(Display_State.symbolFileReport, 0) << "cleared after the redraw";
  }
}

}  // namespace
