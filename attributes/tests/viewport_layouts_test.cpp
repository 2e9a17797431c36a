// Viewport layouts on the headless drawing window (200 x 120 pixels, and
// odd sizes for the rectangles' divisions): the viewports each layout opens
// with their rectangles, the refusal on an empty drawing, the layout the
// user chooses from the list, and the checks for a single viewport.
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
#include "graphics/device_records.h"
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

// Each layout at drawing areas of odd widths and heights: every division
// truncates and the last viewport of a row or column takes the rest;
// viewports the layout does not use are 2 by 2 at the corner.
TEST(ViewportLayoutSizes, EachLayoutDividesTheDrawingAreaAsItsTableSays) {
  struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
  };
  constexpr Box u{0, 0, 2, 2};
  struct Case {
    int width, height, layout;
    Box areas[4];  // areas 12 to 15
  } cases[] = {
      {201, 121, 2, {{0, 0, 100, 121}, {100, 0, 101, 121}, u, u}},
      {201, 121, 3, {{0, 0, 201, 60}, {0, 60, 201, 61}, u, u}},
      {201, 121, 4, {{60, 0, 141, 121}, {0, 0, 60, 60}, {0, 60, 60, 61}, u}},
      {201, 121, 5, {{0, 0, 201, 72}, {0, 72, 100, 49}, {100, 72, 101, 49}, u}},
      {201, 601, 5, {{0, 0, 201, 360}, {0, 360, 100, 241}, {100, 360, 101, 241}, u}},
      {100, 121, 6, {{0, 0, 33, 121}, {33, 0, 33, 121}, {66, 0, 34, 121}, u}},
      {202, 121, 6, {{0, 0, 67, 121}, {67, 0, 67, 121}, {134, 0, 68, 121}, u}},
      {201, 121, 7, {{40, 0, 161, 121}, {0, 0, 40, 40}, {0, 40, 40, 40}, {0, 80, 40, 41}}},
      {201, 121, 8, {{0, 0, 100, 60}, {100, 0, 101, 60}, {0, 60, 100, 61}, {100, 60, 101, 61}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", layout " +
                 std::to_string(c.layout));
    const pl::Window w = inputtest::openDrawingWindow(c.width, c.height);
    ASSERT_NE(w, pl::kNoWindow);
    ASSERT_EQ(Device_State.drawingWidth, c.width);
    ASSERT_EQ(Device_State.clientHeight, c.height);
    Drawing_Counts.inUse(yv::kPointClass) = 1;
    Select_Viewport_Layout(c.layout);
    EXPECT_EQ(Viewport_Layout.count, L::kViewports[c.layout]);
    for (int k = 0; k < 4; ++k) {
      const Viewport_Entry& e = Viewport_Table.entry[yv::kFirstViewportWindow + k];
      EXPECT_EQ((Box{e.left, e.top, e.width, e.height}), c.areas[k]) << "area " << 12 + k;
    }
    // Each viewport is opened at its rectangle less the window margins.
    for (int v = 1; v <= L::kViewports[c.layout]; ++v) {
      const Viewport_Entry& e = Viewport_Table.entry[yv::kViewportWindowBase + v];
      EXPECT_EQ(Viewport_View_Table.sizeWidth[v], e.width - Viewport_Table.marginX) << v;
      EXPECT_EQ(Viewport_View_Table.sizeHeight[v], e.height - Viewport_Table.marginY) << v;
    }
    Select_Viewport_Layout(L::kSingle);
    inputtest::closeDrawingWindow();
  }
}

}  // namespace
