// The drawing window and the clipboard: a copied rectangle holds the
// window's pixels there; a paste lands centred, cut to the viewport, or in
// a rectangle from the bitmap's lower-left part; a clipboard held by
// another window gives the box and changes nothing; the whole-window clip
// lies around each transfer and the viewport's clip comes back.
#include <gtest/gtest.h>

#include <optional>

#include "graphics/block_transfers.h"
#include "graphics/clipboard_transfers.h"
#include "graphics/tests/device_fixture.h"
#include "gui/gui_cursors.h"
#include "platform/window/clipboard.h"

namespace {

// Viewport 1 of these tests: 300 by 200 pixels at client (50, 40).
constexpr int kLeft = 50, kTop = 40, kViewWidth = 300, kViewHeight = 200;
constexpr pl::Window kOtherWindow{4711};

// Distinct pixels: the window's and the clipboard picture's.
pl::Pixel windowPattern(int x, int y) { return static_cast<pl::Pixel>((x << 10) | y); }
pl::Pixel picturePattern(int x, int y) { return static_cast<pl::Pixel>(0xC00000 | (x << 8) | y); }

class ClipboardTransfers : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    start(400, 300, 1280);
    set_viewport(1, kLeft, kTop, kViewWidth, kViewHeight);
    Viewport_Table.current = 0;
    select_output_viewport(1);
    paintWindow();
    forgetClipboard();
  }
  void TearDown() override {
    forgetClipboard();
    DeviceTest::TearDown();
  }
  static void paintWindow() {
    pl::Surface& w = window();
    for (int y = 0; y < w.height(); ++y)
      for (int x = 0; x < w.width(); ++x) w.setPixel(x, y, windowPattern(x, y));
  }
  static void forgetClipboard() {
    pl::closeClipboard();
    pl::openClipboard(pl::kNoWindow);
    pl::emptyClipboard();
    pl::closeClipboard();
  }
  static void putPicture(int width, int height) {
    pl::Surface picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.setPixel(x, y, picturePattern(x, y));
    pl::openClipboard(pl::kNoWindow);
    pl::emptyClipboard();
    pl::setClipboardBitmap(picture);
    pl::closeClipboard();
  }
  static std::optional<pl::Surface> clipboardPicture() {
    pl::openClipboard(pl::kNoWindow);
    std::optional<pl::Surface> got = pl::clipboardBitmap();
    pl::closeClipboard();
    return got;
  }
  static void expectBusyBox() {
    const auto boxes = yv::test::shownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to open clipboard");
    EXPECT_EQ(boxes[0].caption, "Clipboard is being used by another application");
    EXPECT_EQ(boxes[0].style, yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
  }
};

TEST_F(ClipboardTransfers, ACopyHoldsTheWindowsPixelsOfTheRectangle) {
  // Upper-left corner at viewport (10, 150): client (60, 40 + 200 - 150 - 1).
  int status = -1;
  copy_to_clipboard(10, 150, 60, 30, status);
  EXPECT_EQ(status, 0);
  const std::optional<pl::Surface> got = clipboardPicture();
  ASSERT_TRUE(got);
  ASSERT_EQ(got->width(), 60);
  ASSERT_EQ(got->height(), 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(got->pixel(x, y), windowPattern(60 + x, 89 + y)) << x << "," << y;
  // The window is saved into the backing store and shown again unchanged.
  EXPECT_EQ(backing().pixel(123, 77), windowPattern(123, 77));
  EXPECT_EQ(window().pixel(123, 77), windowPattern(123, 77));
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_EQ(guiSetBusyCursor(0), 0) << "the busy cursor is off again";
}

TEST_F(ClipboardTransfers, ACopyWhileSuppressedFillsTheClipboardButLeavesTheBackingStore) {
  backing().fill(0x123456);
  set_drawing_suppressed(1);
  int status = -1;
  copy_to_clipboard(0, kViewHeight - 1, 20, 10, status);
  set_drawing_suppressed(0);
  EXPECT_EQ(status, 0);
  const std::optional<pl::Surface> got = clipboardPicture();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->pixel(0, 0), windowPattern(kLeft, kTop));
  EXPECT_EQ(got->pixel(19, 9), windowPattern(kLeft + 19, kTop + 9));
  EXPECT_EQ(backing().pixel(kLeft, kTop), 0x123456u);
}

TEST_F(ClipboardTransfers, AClipboardHeldElsewhereGivesTheBoxAndChangesNothing) {
  putPicture(8, 4);
  ASSERT_TRUE(pl::openClipboard(kOtherWindow));
  int status = -1;
  copy_to_clipboard(0, 100, 30, 30, status);
  EXPECT_EQ(status, 1);
  expectBusyBox();
  EXPECT_EQ(guiSetBusyCursor(0), 0) << "the busy cursor is off again";
  yv::test::clearShownBoxes();
  const std::vector<pl::Pixel> before = window().pixels();
  paste_from_clipboard(0, 0, 0, 0, 0);
  expectBusyBox();
  EXPECT_EQ(window().pixels(), before);
  pl::closeClipboard();
  const std::optional<pl::Surface> kept = clipboardPicture();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width(), 8) << "the picture there before is kept";
}

TEST_F(ClipboardTransfers, AnEmptyClipboardPastesNothing) {
  const std::vector<pl::Pixel> before = window().pixels();
  paste_from_clipboard(0, 0, 0, 0, 0);
  paste_from_clipboard(1, 10, 100, 40, 30);
  EXPECT_EQ(window().pixels(), before);
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

// Where a paste lands: the target's upper-left corner inside the viewport,
// its size, and the bitmap's pixel shown there.
struct PasteCase {
  const char* what;
  int bitmapWidth, bitmapHeight;
  int mode, x, y, width, height;  // the rectangle, in viewport device points
  int targetX, targetY, targetWidth, targetHeight;
  int sourceX, sourceY;
};

TEST_F(ClipboardTransfers, PastesLandCentredCutOrInTheirRectangle) {
  const PasteCase cases[] = {
      {"centred", 100, 50, 0, 0, 0, 0, 0, 100, 75, 100, 50, 0, 0},
      {"larger than the viewport: its upper left, unscaled", 400, 250, 0, 0, 0, 0, 0, 0, 0,
       kViewWidth, kViewHeight, 0, 0},
      {"wider only: cut to the viewport, no more rows than it has", 320, 20, 0, 0, 0, 0, 0, 0, 0,
       kViewWidth, 20, 0, 0},
      {"odd halves truncated", 101, 51, 0, 0, 0, 0, 0, 99, 74, 101, 51, 0, 0},
      // Rows 20 to 49 of the bitmap: its lower part.
      {"rectangle smaller than the bitmap", 100, 50, 1, 20, 100, 40, 30, 20, 99, 40, 30, 0, 20},
      // The bitmap in the rectangle's lower-left corner.
      {"rectangle larger than the bitmap", 100, 50, 1, 20, 150, 120, 80, 20, 79, 100, 50, 0, 0},
  };
  for (const PasteCase& c : cases) {
    paintWindow();
    putPicture(c.bitmapWidth, c.bitmapHeight);
    paste_from_clipboard(c.mode, c.x, c.y, c.width, c.height);
    pl::Surface expected(window().width(), window().height());
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        const int tx = x - kLeft - c.targetX, ty = y - kTop - c.targetY;
        const bool inside = tx >= 0 && ty >= 0 && tx < c.targetWidth && ty < c.targetHeight;
        expected.setPixel(
            x, y, inside ? picturePattern(c.sourceX + tx, c.sourceY + ty) : windowPattern(x, y));
      }
    EXPECT_EQ(window().pixels(), expected.pixels()) << c.what;
  }
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

// The viewport's clip (or the temporary clip) does not cut a transfer, and
// is in place again afterwards.
TEST_F(ClipboardTransfers, TheWholeWindowIsTheClipOfEachTransferOnly) {
  struct Case {
    const char* what;
    bool temporaryClip;
  };
  for (const Case& c : {Case{"viewport clip", false}, Case{"temporary clip", true}}) {
    if (c.temporaryClip) set_clip_rect(10, 10, 60, 60);
    pl::Rect clipBefore;
    pl::getClipBox(Device_State.windowDc, clipBefore);
    const int numberBefore = Viewport_Table.clipNumber;
    // A fill of the window's top-left corner, outside viewport 1.
    EXPECT_NE(block_fill(Device_State.windowDc, 0, 0, 10, 10, pl::rop3::Whiteness), 0) << c.what;
    EXPECT_EQ(at(5, 5), kWhite) << c.what;
    EXPECT_NE(block_copy(Device_State.windowDc, 0, 20, 10, 10, Device_State.windowDc, 0, 0,
                         pl::rop3::SrcCopy),
              0)
        << c.what;
    EXPECT_EQ(at(5, 25), kWhite) << c.what;
    pl::Rect clipAfter;
    pl::getClipBox(Device_State.windowDc, clipAfter);
    EXPECT_EQ(clipAfter, clipBefore) << c.what;
    EXPECT_EQ(Viewport_Table.clipNumber, numberBefore) << c.what;
    if (c.temporaryClip) clear_clip();
  }
}

TEST_F(ClipboardTransfers, TransfersAreSkippedWhileTheScreenIsSuppressed) {
  set_drawing_suppressed(1);
  EXPECT_EQ(block_fill(Device_State.windowDc, 0, 0, 10, 10, pl::rop3::Whiteness), 0);
  EXPECT_EQ(block_copy(Device_State.windowDc, 0, 20, 10, 10, Device_State.backingDc, 0, 0,
                       pl::rop3::SrcCopy),
            0);
  set_drawing_suppressed(0);
  EXPECT_EQ(at(5, 5), windowPattern(5, 5));
  EXPECT_EQ(at(5, 25), windowPattern(5, 25));
}

}  // namespace
