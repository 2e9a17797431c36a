// Viewport layouts on the headless drawing window (200 x 120 pixels): the
// viewports each layout opens with their rectangles, the refusal on an
// empty drawing, the layout the user chooses from the list, and the checks
// for a single viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/viewport_layouts.h"
#include "base/text_window.h"
#include "console/dialog_forms.h"
#include "console/messages.h"
#include "database/tests/pick_messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/tests/panel_clicks.h"

namespace {

namespace L = yv::layouts;

class ViewportLayouts : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    startDialogs();
    yv::test::usePromptFile();
    yv::clearTextWindowLines();
    Viewport_Layout.count = 1;
    Viewport_Definition = Viewport_Definition_Record{};
    drawingNotEmpty();
  }
  void TearDown() override {
    int off = -1;
    Select_Viewport_Layout(off);
    yv::test::clearDialogScript();
    InputTest::TearDown();
  }
  struct Rect {
    int width, height;
    bool operator==(const Rect&) const = default;
  };
  static Rect slot(int v) {
    return {Viewport_View_Table.sizeWidth[v], Viewport_View_Table.sizeHeight[v]};
  }
  static bool shown(int message) { return yv::test::linesWithMessage(message) > 0; }
};

TEST_F(ViewportLayouts, EachLayoutOpensItsViewportsWithTheDevicesRectangles) {
  for (int n = 1; n <= L::kLayouts; ++n) {
    SCOPED_TRACE(n);
    Select_Viewport_Layout(n);
    EXPECT_EQ(Viewport_Table.layoutMode, n);
    EXPECT_EQ(Viewport_Layout.count, L::kViewports[n]);
    if (n == 1) {
      EXPECT_EQ(Viewport_Output_State.currentWindow, 1);
      continue;
    }
    EXPECT_EQ(Viewport_Output_State.currentWindow, yv::kFirstViewportWindow);
    for (int v = 1; v <= L::kViewports[n]; ++v) {
      int x = 0, y = 0, width = 0, height = 0;
      get_viewport_rect(yv::kViewportWindowBase + v, x, y, width, height);
      EXPECT_EQ(slot(v), (Rect{width, height})) << "viewport " << v;
      EXPECT_EQ(Viewport_Layout.onFlags[v], 1) << "viewport " << v;
    }
  }
}

TEST_F(ViewportLayouts, ThreeSideBySideShareTheWidthAndTheLastTakesTheRest) {
  Select_Viewport_Layout(6);
  int width[4] = {};
  for (int v = 1; v <= 3; ++v) {
    int x = 0, y = 0, h = 0;
    get_viewport_rect(yv::kViewportWindowBase + v, x, y, width[v], h);
  }
  EXPECT_EQ(width[1], width[2]);
  EXPECT_GE(width[3], width[1]);
  EXPECT_LE(width[3] - width[1], 2);
}

TEST_F(ViewportLayouts, OnAnEmptyDrawingALayoutByNumberIsRefused) {
  Select_Viewport_Layout(2);
  Drawing_Counts.inUse(yv::kPointClass) = 0;
  Select_Viewport_Layout(3);
  EXPECT_TRUE(shown(L::kEmptyDrawingMessage));
  EXPECT_EQ(Viewport_Table.layoutMode, 2);
  EXPECT_EQ(Viewport_Layout.count, 2);
  // Layout 1 without a redraw goes on an empty drawing too.
  Select_Viewport_Layout(L::kSingle);
  EXPECT_EQ(Viewport_Layout.count, 1);
}

TEST_F(ViewportLayouts, TheChosenLayoutStartsEveryViewportAfreshAndACancelKeepsTheLayout) {
  Viewport_Definition.defined[2] = Viewport_Definition.defined[3] = 1;
  // The layouts are offered on a panel: the user clicks layout 8, and
  // the next time leaves the panel with Escape.
  const yv::test::Panel_Cell_Clicks clicks(window);
  clicks.script({{8}, {0}});
  Select_Viewport_Layout(0);
  EXPECT_EQ(Viewport_Table.layoutMode, 8);
  EXPECT_EQ(Viewport_Layout.count, 4);
  EXPECT_EQ(Viewport_Definition.defined[1], 1);
  EXPECT_EQ(Viewport_Definition.defined[2], 0);
  EXPECT_EQ(Viewport_Definition.defined[3], 0);
  Select_Viewport_Layout(0);
  EXPECT_EQ(Viewport_Table.layoutMode, 8);
  EXPECT_EQ(yv::test::Panel_Cell_Clicks::left(), 0);
}

TEST_F(ViewportLayouts, ASingleViewportIsRequiredOrOffered) {
  int status = -1;
  Require_Single_Viewport(status);
  EXPECT_EQ(status, 0);
  Offer_Single_Viewport(status);
  EXPECT_EQ(status, 0);

  Select_Viewport_Layout(2);
  Require_Single_Viewport(status);
  EXPECT_EQ(status, 1);
  // The key wait shows the two lines; the user cancels it.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Offer_Single_Viewport(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Viewport_Layout.count, 2);
  EXPECT_EQ(yv::lastDialogLines(),
            (std::vector<std::string>{yv::messageUsed(L::kSeveralOpenMessage),
                                      yv::messageUsed(L::kSeveralOpenNoteMessage)}));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // any other key
  Offer_Single_Viewport(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Viewport_Layout.count, 1);
}

}  // namespace
