// Repaints of the drawing window from the backing store and the saved image.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/backing_store.h"
#include "graphics/device_primitives.h"
#include "graphics/dialog_display.h"
#include "graphics/tests/input_fixture.h"
#include "output/print_view.h"

namespace {

using inputtest::InputTest;

// The repaint tests tell a copy back from a redraw by two signs: the window's pixels compared with
// a picture taken earlier, and a "layout 1" entry in the view command log.
class Expose : public InputTest {
 protected:
  pl::Surface pixels() const { return *pl::windowSurface(window); }
  static bool same(const pl::Surface& a, const pl::Surface& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return a.width() == b.width() && a.height() == b.height();
  }
  // A different x gives a different picture, so a missing or wrong copy shows in the comparison.
  // The flush comes before the pixels are read.
  static void picture(int x) {
    clear_viewport(1);
    draw_line_dev(x, 5, x + 40, 60);
    draw_rect_dev(x + 5, 10, x + 30, 30);
    flush_output();
  }
  // Answers for the whole log since it was last cleared, so a test with several exposes has to
  // clear it in between.
  static bool redrawn() {
    const auto& log = yv::viewCommandLog();
    return std::find(log.begin(), log.end(), "layout 1") != log.end();
  }
};

TEST_F(Expose, RepairedFromTheBackingStorePixelForPixel) {
  picture(20);
  const pl::Surface drawing = pixels();
  int exists = 0;
  save_screen(exists);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(Screen_Save.imageState, yv::screen::kSaved);
  picture(90);  // something else over the drawing
  ASSERT_FALSE(same(drawing, pixels()));
  drawingNotEmpty();
  expose_drawing();
  EXPECT_TRUE(same(drawing, pixels()));
  EXPECT_FALSE(redrawn()) << "copied back, not redrawn";
}

TEST_F(Expose, WithNothingSavedTheEngineRedraws) {
  drawingNotEmpty();
  expose_drawing();
  EXPECT_TRUE(redrawn());
  // Left at 1, this flag would make the next expose_drawing do no redraw.
  EXPECT_EQ(Device_State.exposeRunning, 0);
  EXPECT_EQ(Screen_Save.exposePending, 0);
}

TEST_F(Expose, WhilePrintingTheBackingStoreIsCopiedBackAndNothingRedrawn) {
  drawingNotEmpty();
  picture(20);
  int exists = 0;
  save_screen(exists);
  // Drops the saved state but not the stored pixels, which the expose during printing still copies
  // back.
  screen_state(-9);
  ASSERT_EQ(Screen_Save.imageState, yv::screen::kNothingSaved);
  const pl::Surface saved = pixels();
  picture(90);
  // The record is shared, so the printing mark is set around this one expose and taken back at
  // once.
  Print_View_Common.printerOutput = 1;
  expose_drawing();
  Print_View_Common.printerOutput = 0;
  EXPECT_TRUE(same(saved, pixels()));
  EXPECT_FALSE(redrawn());
}

TEST_F(Expose, ASecondExposeDuringARedrawIsIgnored) {
  drawingNotEmpty();
  // Set by hand, the flag stands for a redraw that is still running when the next expose arrives.
  Device_State.exposeRunning = 1;
  expose_drawing();
  Device_State.exposeRunning = 0;
  EXPECT_FALSE(redrawn());
}

TEST_F(Expose, SavedImageStaysShownUntilItIsCleared) {
  drawingNotEmpty();
  picture(20);
  set_screen_save(-7);  // the drawing is kept in the saved image
  const pl::Surface drawing = pixels();
  EXPECT_EQ(Screen_Save.imageSaved, 1);
  picture(90);           // a temporary picture over it
  set_screen_save(-18);  // put the drawing back
  EXPECT_TRUE(same(drawing, pixels()));
  EXPECT_EQ(Screen_Save.imageState, yv::screen::kImageShown);
  // Painting over the shown image changes neither its state nor the saved pixels, so the expose
  // has to bring the first drawing back.
  picture(100);
  yv::viewCommandLog().clear();
  expose_drawing();
  EXPECT_TRUE(same(drawing, pixels())) << "the next expose keeps showing it";
  EXPECT_FALSE(redrawn());
  screen_state(1);
  EXPECT_EQ(Screen_Save.imageState, yv::screen::kImageShown)
      << "only type 11 leaves the shown image";
  screen_state(11);
  EXPECT_EQ(Screen_Save.imageState, yv::screen::kNothingSaved);
  expose_drawing();
  EXPECT_TRUE(redrawn());
}

TEST_F(Expose, ResizeForgetsTheSavedStates) {
  int exists = 0;
  save_screen(exists);
  ASSERT_EQ(Screen_Save.imageState, yv::screen::kSaved);
  pl::moveWindow(window, 40, 30, kWidth + 20, kHeight, true);
  // Handles whatever the resize queued, so that the checks see the device after it.
  drain();
  EXPECT_EQ(Screen_Save.imageState, yv::screen::kNothingSaved);
  EXPECT_EQ(Device_State.clientWidth, kWidth + 20);
}

TEST_F(Expose, RubberBandComesBackAfterTheRedraw) {
  drawingNotEmpty();
  int normal = yv::echo::kModeNormal, echo = yv::echo::kModeEcho, line = yv::echo::kRubberLine;
  set_cursor_mode(normal);
  set_cursor_mode(echo);
  set_rubber_band_kind(line);
  move(80, 40);
  // The band must be on the screen before the expose, or the checks after it could pass with
  // nothing restored.
  ASSERT_NE(Rubber_Band_State.drawnBits, 0);
  expose_drawing();
  EXPECT_EQ(Rubber_Band_State.echoOn, 1);
  EXPECT_EQ(Rubber_Band_State.kind, yv::echo::kRubberLine);
  EXPECT_EQ(Rubber_Band_State.cursorMode, yv::echo::kModeEcho);
  end_rubber_band();
}

TEST_F(Expose, TheWindowImageGoesIntoTheBackingStoreWhileItIsOn) {
  struct Case {
    int off, flag;
  };
  // With the store on, the blit replaces its content with the picture at 20 and returns 1. With it
  // off, the blit returns 0 and the store still has the picture at 120. Restoring over the picture
  // at 90 then shows which one is held.
  for (const Case c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.off);
    picture(120);
    int exists = 0;
    save_screen(exists);  // the store holds the picture at 120
    const pl::Surface older = pixels();
    picture(20);
    const pl::Surface drawing = pixels();
    set_backing_store_off(c.off);
    EXPECT_EQ(blit_backing_store(0), c.flag);
    set_backing_store_off(0);
    EXPECT_EQ(Screen_Save.imageState, yv::screen::kSaved) << "the states stay";
    picture(90);
    restore_screen(exists);
    EXPECT_TRUE(same(c.flag != 0 ? drawing : older, pixels()));
    // Forgets the saved state, so the second case starts from its own save.
    screen_state(yv::screen::kForget);
  }
}

// With several viewports a dialog keeps the drawing for the repaint after it;
// the single viewport is drawn anew.
TEST_F(Expose, ADialogOverSeveralViewportsKeepsTheDrawingForTheRepaint) {
  drawingNotEmpty();
  for (const int layout : {2, 1}) {
    SCOPED_TRACE(layout);
    Viewport_Table.layoutMode = layout;
    yv::viewCommandLog().clear();
    picture(20);
    const pl::Surface drawing = pixels();
    screen_save_notice(11);
    picture(90);  // what the dialog covered
    // Both rounds expose with one viewport, so the outcome depends on the layout at the time of
    // the notice: 2 keeps the drawing, 1 leads to a redraw.
    Viewport_Table.layoutMode = 1;
    expose_drawing();
    EXPECT_EQ(redrawn(), layout == 1);
    if (layout != 1) {
      EXPECT_TRUE(same(drawing, pixels())) << "copied back";
      // Dropped: the next repaint draws the picture anew.
      screen_save_notice(yv::screen::kForget);
      expose_drawing();
      EXPECT_TRUE(redrawn());
    }
  }
}

}  // namespace
