/*
 * Checks how layouts divide the drawing area into viewports and how drawing, picking, clearing and
 * copying act on them. set_viewport_layout fills the rectangles in Viewport_Table, and
 * select_output_viewport then makes one of them current, which decides where device points land
 * and what is cut off. Device y counts up from a viewport's bottom row while client and bitmap
 * rows count down from the top, so many expected values are turned over. Results are read back as
 * pixels of the window or of the backing bitmap, or from the global tables.
 */
#include <string>

#include "device_fixture.h"

namespace devicetest {
namespace {

using ViewportTest = DeviceTest;

// The defaulted comparison lets a single EXPECT_EQ check a whole rectangle.
struct Rect4 {
  int left, top, width, height;
  friend bool operator==(const Rect4&, const Rect4&) = default;
};
Rect4 rectOf(int n) {
  const Viewport_Entry& e = Viewport_Table.entry[n];
  return {e.left, e.top, e.width, e.height};
}

TEST_F(ViewportTest, BaseLayoutOfTheFixedViewports) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(rectOf(1), (Rect4{0, 0, kWidth, kHeight}));
  EXPECT_EQ(rectOf(3), (Rect4{0, 0, kWidth, kHeight}));
  EXPECT_EQ(rectOf(10), (Rect4{0, 0, kWidth, kHeight}));
  EXPECT_EQ(rectOf(11), (Rect4{0, 0, kWidth, kHeight}));
  EXPECT_EQ(rectOf(8), (Rect4{0, 0, 2, 2}));
  EXPECT_EQ(rectOf(13), (Rect4{0, 0, 2, 2}));
  EXPECT_EQ(Viewport_Table.layoutMode, 1);
}

TEST_F(ViewportTest, LayoutViewportsAndTheirClientPoints) {
  // W 200, H 120, T 0; each row: layout, viewport, its rectangle, and the
  // client point of its device point (3, 4).
  struct Case {
    int layout, viewport;
    Rect4 rect;
    int clientX, clientY;
  };
  // The client point is left + 3 and top + height - 1 - 4: viewport 13 of layout 3 gives 60 + 60 -
  // 5 = 115. Layout 6 divides 200 by three into 66, 66 and 68, so the last column takes the
  // remainder and no pixel column is left over.
  const Case cases[] = {
      {2, 12, {0, 0, 100, 120}, 3, 115},     {2, 13, {100, 0, 100, 120}, 103, 115},
      {3, 12, {0, 0, 200, 60}, 3, 55},       {3, 13, {0, 60, 200, 60}, 3, 115},
      {4, 12, {60, 0, 140, 120}, 63, 115},   {4, 13, {0, 0, 60, 60}, 3, 55},
      {4, 14, {0, 60, 60, 60}, 3, 115},      {5, 12, {0, 0, 200, 72}, 3, 67},
      {5, 13, {0, 72, 100, 48}, 3, 115},     {5, 14, {100, 72, 100, 48}, 103, 115},
      {6, 12, {0, 0, 66, 120}, 3, 115},      {6, 13, {66, 0, 66, 120}, 69, 115},
      {6, 14, {132, 0, 68, 120}, 135, 115},  {7, 12, {40, 0, 160, 120}, 43, 115},
      {7, 13, {0, 0, 40, 40}, 3, 35},        {7, 14, {0, 40, 40, 40}, 3, 75},
      {7, 15, {0, 80, 40, 40}, 3, 115},      {8, 12, {0, 0, 100, 60}, 3, 55},
      {8, 13, {100, 0, 100, 60}, 103, 55},   {8, 14, {0, 60, 100, 60}, 3, 115},
      {8, 15, {100, 60, 100, 60}, 103, 115},
  };
  for (const Case& c : cases) {
    set_viewport_layout(c.layout);
    EXPECT_EQ(rectOf(c.viewport), c.rect) << "layout " << c.layout << " viewport " << c.viewport;
    select_output_viewport(c.viewport);
    ASSERT_EQ(Viewport_Table.current, c.viewport);
    EXPECT_EQ(yv::device::outputX(3), c.clientX)
        << "layout " << c.layout << " viewport " << c.viewport;
    EXPECT_EQ(yv::device::outputY(4), c.clientY)
        << "layout " << c.layout << " viewport " << c.viewport;
    // Going back to viewport 1 gives each row the same start, since selecting the current viewport
    // again changes nothing.
    select_output_viewport(1);
  }
  // Viewport 14 was in use in layout 8, so this shows that a smaller layout shrinks it again.
  set_viewport_layout(2);
  EXPECT_EQ(rectOf(14), (Rect4{0, 0, 2, 2}));
}

TEST_F(ViewportTest, ViewportsBeyondTheLayoutSelectTheDrawingArea) {
  struct Case {
    int layout, asked, selected;
  };
  // A layout viewport that the layout does not have falls back to 1: layout 6 ends at 14, so
  // asking for 15 selects 1. Numbers 5 and 6 also fall back, while 10, 11 and 20 are selected as
  // asked in the layouts tried here.
  const Case cases[] = {{1, 13, 1},  {1, 12, 1}, {2, 13, 13}, {2, 14, 1},
                        {4, 14, 14}, {6, 15, 1}, {8, 15, 15}, {7, 20, 20},
                        {1, 5, 1},   {1, 6, 1},  {1, 10, 10}, {1, 11, 11}};
  for (const Case& c : cases) {
    set_viewport_layout(c.layout);
    select_output_viewport(c.asked);
    EXPECT_EQ(Viewport_Table.current, c.selected) << "layout " << c.layout << " asked " << c.asked;
    select_output_viewport(1);
  }
}

TEST_F(ViewportTest, BackingStoreViewportDrawsIntoTheBackingBitmap) {
  select_output_viewport(10);
  EXPECT_EQ(Viewport_Table.penViewport, 10);
  draw_line_dev(0, 0, 10, 0);
  // Device row 0 is the bottom row of the bitmap, kHeight - 1. The window's pixel at the same
  // place stays black.
  EXPECT_EQ(backing().pixel(5, kHeight - 1), kWhite);
  EXPECT_EQ(at(5, kHeight - 1), kBlack);
  select_output_viewport(1);
  EXPECT_EQ(Viewport_Table.penViewport, 1);
}

TEST_F(ViewportTest, SelectingTheCurrentViewportAgainChangesNothing) {
  set_viewport_layout(2);
  select_output_viewport(12);
  set_device_pen_colour(3);
  move_dev(0, 0);
  draw_dev(5, 5);
  select_output_viewport(12);
  // The move and the draw are still held as two points, and the pen colour is kept. Selecting
  // another viewport drops the points and sets the colour number to -99, so a caller has to choose
  // the pen again.
  EXPECT_EQ(Device_State.lineCount, 2);
  EXPECT_EQ(Device_Pen.colourNumber, 3);
  select_output_viewport(13);
  EXPECT_EQ(Device_State.lineCount, 0);
  EXPECT_EQ(Device_Pen.colourNumber, -99);
}

TEST_F(ViewportTest, DrawingStaysInsideTheViewport) {
  set_viewport_layout(2);
  select_output_viewport(13);
  // Viewport 13 begins at client x 100, so device x -50 would land at 50, in viewport 12. The line
  // is cut at 100 instead.
  draw_line_dev(-50, 10, 150, 10);
  const int y = yv::device::outputY(10);
  EXPECT_EQ(at(99, y), kBlack);
  EXPECT_EQ(at(100, y), kWhite);
  EXPECT_EQ(at(199, y), kWhite);
}

TEST_F(ViewportTest, PickViewportFindsTheLayoutViewportUnderThePointer) {
  set_viewport_layout(8);
  struct Case {
    int px, py, number, x, y;
  };
  // The device point is the one drawn on the pointer's pixel.
  const Case cases[] = {{10, 10, 12, 10, 49}, {150, 10, 13, 50, 49}, {150, 100, 15, 50, 19}};
  for (const Case& c : cases) {
    Device_State.pointerX = c.px, Device_State.pointerY = c.py;
    int x = 0, y = 0, n = 0;
    pick_viewport(x, y, n);
    EXPECT_EQ(n, c.number);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  set_viewport_layout(1);  // viewports 12..15 are 2 by 2 at the corner
  Device_State.pointerX = 150, Device_State.pointerY = 100;
  int x = 0, y = 0, n = 0;
  pick_viewport(x, y, n);
  // The pointer is on none of the layout viewports here, and 12 is the answer given in that case.
  EXPECT_EQ(n, 12);
}

TEST_F(ViewportTest, ViewportRectanglesRelativeToTheDrawingArea) {
  set_viewport_layout(8);
  int x, y, w, h;
  viewport_rect(15, x, y, w, h);
  // The y is measured from the bottom of the drawing area: viewport 15 has top 60 and height 60,
  // so 120 - 60 - 60 = 0.
  EXPECT_EQ((Rect4{x, y, w, h}), (Rect4{100, 0, 100, 60}));
  set_window_margins(3, 4);
  get_viewport_rect(15, x, y, w, h);
  // The margins move the origin and shrink the size by the same amounts: x 100 + 3, y 0 + 4, width
  // 100 - 3, height 60 - 4.
  EXPECT_EQ((Rect4{x, y, w, h}), (Rect4{103, 4, 97, 56}));
  get_window_size_less_margins(w, h);
  EXPECT_EQ(w, kWidth - 3);
  EXPECT_EQ(h, kHeight - 4);
  int mode = 0;
  get_display_mode(mode);
  EXPECT_EQ(mode, 8);
}

TEST_F(ViewportTest, ClearingCodes) {
  struct Case {
    int code;
    bool windowCleared, backingBlack;
  };
  const Case cases[] = {{2, false, false}, {3, false, false},  {9, false, false},
                        {1, true, false},  {100, false, true}, {10, false, false}};
  set_pen_rgb(-99, 0x102030);
  set_canvas_brush(1, 0);  // the clearing brush in the canvas colour
  for (const Case& c : cases) {
    // Both surfaces get a mark at the same device point before each code, as an earlier row may
    // have cleared it. Bitmap row kHeight - 6 is device row 5.
    draw_pixel_dev(5, 5);
    pl::Surface& b = backing();
    b.setPixel(5, kHeight - 6, kWhite);
    clear_viewport(c.code);
    EXPECT_EQ(atDevice(5, 5) == 0x102030u, c.windowCleared) << c.code;
    EXPECT_EQ(b.pixel(5, kHeight - 6) == kBlack, c.backingBlack) << c.code;
    // Code 10 does change the backing bitmap, but to the canvas colour rather than to black, so
    // the table has false for it.
    if (c.code == 10) { EXPECT_EQ(b.pixel(5, kHeight - 6), 0x102030u); }
  }
}

TEST_F(ViewportTest, GradientsFromBlackAndTowardsWhite) {
  set_pen_rgb(-99, 0x804020);
  // The rows of this call count from the top, since bitmap row 5 is filled. At column 50 of 100, t
  // is 0.5 and its cube 0.125, so red goes from 128 to 128 + 16 = 144.
  fill_gradient(0, 0, 100, 10, 1);  // towards white, left to right, t cubed
  EXPECT_EQ(backing().pixel(0, 5), 0x804020u);
  EXPECT_EQ(backing().pixel(50, 5),
            pl::pixelOf(pl::rgb(128 + int(0.125 * 127 + 0.4), 64 + int(0.125 * 191 + 0.4),
                                32 + int(0.125 * 223 + 0.4))));
  fill_gradient(0, 0, 100, 10, 9);  // style 1 from black: square root of t
  EXPECT_EQ(backing().pixel(0, 5), 0u);
  // Column 25 has t = 0.25 and a square root of 0.5, which halves the pen colour 128, 64, 32.
  EXPECT_EQ(backing().pixel(25, 5), pl::pixelOf(pl::rgb(64, 32, 16)));
  // 25 is 21 drawn from black: the same columns from both sides.
  fill_gradient(0, 0, 100, 10, 25);
  const unsigned left = backing().pixel(20, 5);
  EXPECT_EQ(backing().pixel(80, 5), left);
  fill_gradient(0, 0, 100, 10, 21);
  EXPECT_NE(backing().pixel(20, 5), left);
}

TEST_F(ViewportTest, TemporaryClipRectangle) {
  set_clip_rect(10, 10, 30, 30);
  EXPECT_EQ(Viewport_Table.tempClipActive, 1);
  // The current viewport stays 1 while the temporary clip is active.
  select_output_viewport_unless_clipped(12);
  EXPECT_EQ(Viewport_Table.current, 1);
  draw_line_dev(0, 20, 100, 20);
  EXPECT_EQ(atDevice(5, 20), kBlack);
  EXPECT_EQ(atDevice(20, 20), kWhite);
  EXPECT_EQ(atDevice(50, 20), kBlack);
  clear_clip();
  EXPECT_EQ(Viewport_Table.tempClipActive, 0);
  // A new line at another height is needed to show that the clip is gone, because the part cut
  // from the first line is not drawn later.
  draw_line_dev(0, 25, 100, 25);
  EXPECT_EQ(atDevice(50, 25), kWhite);
}

TEST_F(ViewportTest, TemporaryClipPolygonOfOutputPoints) {
  // A triangle of output points; the last point only closes the list.
  const int points[] = {10, 10, 90, 10, 10, 90, 0, 0};
  set_clip_polygon(points, 4);
  ASSERT_EQ(Viewport_Table.tempClipActive, 1);
  // Device rows 98 and 40 become client rows 21 and 79, the two rows tested below. The slanted
  // side runs where x + y is 100, so (20, 21) is inside and (80, 79) outside; (5, 21) lies left of
  // the side at x 10.
  for (int y = 0; y < kHeight; y += 2) draw_line_dev(0, y, kWidth, y);
  // Lines lie on the odd client rows.
  EXPECT_EQ(at(20, 21), kWhite);
  EXPECT_EQ(at(80, 79), kBlack);
  EXPECT_EQ(at(5, 21), kBlack);
  clear_clip();
}

TEST_F(ViewportTest, StretchedCopiesBetweenWindowAndBackingStore) {
  // A 10 x 10 block at device (0, 0) of the window, doubled into the
  // backing store at (20, 0) and into the window at (50, 0).
  for (int y = 0; y < 10; ++y) draw_line_dev(0, y, 9, y);
  stretch_copy_area(0, 1, 0, 0, 10, 10, 10, 20, 0, 20, 20);
  // The doubled block covers columns 20 to 39 and device rows 0 to 19. Its top right pixel is at
  // bitmap row kHeight - 20, and the next column and the next row up must still be black.
  EXPECT_EQ(backing().pixel(39, kHeight - 20), kWhite);
  EXPECT_EQ(backing().pixel(40, kHeight - 20), kBlack);
  EXPECT_EQ(backing().pixel(20, kHeight - 21), kBlack);
  stretch_copy_in_window(0, 1, 0, 0, 10, 10, 1, 50, 0, 20, 20);
  // The same doubling at x 50 ends at column 69 and row 19.
  EXPECT_EQ(atDevice(69, 19), kWhite);
  EXPECT_EQ(atDevice(70, 19), kBlack);
  EXPECT_EQ(atDevice(69, 20), kBlack);
}

TEST_F(ViewportTest, FramesOfLayoutViewports) {
  set_viewport_layout(2);
  draw_viewport_frame(13);
  // The frame lies on the outermost pixels within the viewport, columns 100 and 199 and rows 0 and
  // 119, and leaves the middle untouched.
  EXPECT_EQ(at(100, 0), kWhite);
  EXPECT_EQ(at(100, 119), kWhite);
  EXPECT_EQ(at(199, 60), kWhite);
  EXPECT_EQ(at(150, 60), kBlack);
  draw_viewport_frame(1);  // the drawing area has no frame
  EXPECT_EQ(at(0, 60), kBlack);
}

}  // namespace
}  // namespace devicetest
