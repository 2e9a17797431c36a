// A toolbox on a real X display: its window shows with the pictures of its
// buttons, and a click on a button reaches the command path.
#include "graphics/startup_hooks.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/gdi/caps.h"
#include "shell/toolbox_model.h"

namespace {

class ToolboxX11 : public guitest::ToolkitX11 {
 protected:
  void SetUp() override {
    ToolkitX11::SetUp();
    if (IsSkipped()) return;
    yv::resetToolboxModel();
    Display_Startup.toolboxesLocked = 0;
  }
  void TearDown() override {
    yv::resetToolboxModel();
    ToolkitX11::TearDown();
  }
};

// Pixels of the area that are neither a face colour nor a frame colour.
int inkIn(const pl::Surface& s, const pl::Rect& r) {
  const pl::Pixel face = pl::pixelOf(pl::getSysColour(pl::SysColour::ButtonFace));
  int ink = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const pl::Pixel p = s.pixel(x, y);
      if (p != face && p != 0xC0C0C0u && p != 0xFFFFFFu && p != 0x808080u && p != 0x000000u) ++ink;
    }
  return ink;
}

}  // namespace

TEST_F(ToolboxX11, TheToolboxShowsItsButtonPicturesAndAClickReachesTheCommandPath) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_EQ(gxInitGUI(), 1);
  tbInit();
  const int t = tbNewToolbox("Draw", 200, 150, 1);
  const Toolbox_Button_Spec buttons[] = {{"", tbFindCommand("LINE ADD"), 0, 0},
                                         {"", tbFindCommand("CIRCLE ADD"), 1, 0},
                                         {"", tbFindCommand("ZOOM IN"), 0, 1}};
  tbAddButtons(t, buttons, 3, 0, 0);
  tbShowActive(1, 0);
  gxFlushMessages();
  pl::test::syncDisplay();
  const Toolbox& box = Toolbox_Model.toolboxes[static_cast<std::size_t>(t)];
  const pl::Window window{gxWindowHandle(box.window)};
  ASSERT_TRUE(pl::isVisible(window));
  const pl::Surface shown = pl::test::windowPixels(window);
  int w = 0, h = 0;
  tbCellSize(w, h);
  for (const ToolboxButton& b : box.buttons) {
    const pl::Rect r = pl::windowRect(pl::Window{b.window});
    const pl::Point at = pl::screenToClient(window, {r.left, r.top});
    EXPECT_GT(inkIn(shown, pl::Rect{at.x, at.y, at.x + w, at.y + h}), 10) << b.command;
  }
  EXPECT_EQ(inkIn(shown, pl::Rect{2 + w, 2 + 10 + h, 2 + 2 * w, 2 + 10 + 2 * h}),
            0);  // the empty cell

  const pl::Rect r = pl::windowRect(pl::Window{box.buttons[1].window});
  const pl::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  pl::test::mouseMove(centre);
  pl::test::mouseDown(1, centre);
  pl::test::mouseUp(1, centre);
  pl::test::syncDisplay();
  gxFlushMessages();
  EXPECT_EQ(Menu_Command_Path.word[0], 4000 + 2 * tbFindCommand("CIRCLE ADD"));
  EXPECT_EQ(Menu_Command_Path.word[1], static_cast<int>(box.buttons[1].window));
}
