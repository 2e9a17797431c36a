// The rubber-band echo: drawn with an inverting pen, so what it draws is
// always removed again and the screen is left as it was.
#include <gtest/gtest.h>

#include "graphics/device_primitives.h"
#include "platform/window/cursor.h"
#include "graphics/tests/input_fixture.h"

namespace {

using inputtest::InputTest;

class Echo : public InputTest {
 protected:
  // The viewport is cleared and the output flushed before a test takes its first snapshot, so
  // later differences come from the echo and not from drawing that was still waiting.
  void SetUp() override {
    InputTest::SetUp();
    clear_viewport(1);
    flush_output();
  }
  // Returned by value, because the tests hold a snapshot from before and compare it with the
  // window after more drawing.
  pl::Surface pixels() const { return *pl::windowSurface(window); }
  // The sizes are compared first, which keeps the pixel loops inside both surfaces.
  static bool same(const pl::Surface& a, const pl::Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  }
  // Counts over the size of a without checking b, so both must be snapshots of the same size.
  static int differing(const pl::Surface& a, const pl::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
  }
  // A band of the kind from the device point with the echo cursor.
  static void startBand(int kind, int fx, int fy) {
    // Normal mode comes first so that the band starts from a known state, then its fixed point,
    // then the echo mode. A kind given while a band is already on is ignored, as
    // KindStaysWhileTheEchoIsOnWithTheSameMode shows, so a test that wants another kind has to end
    // the band before it starts a new one.
    int normal = yv::echo::kModeNormal, echo = yv::echo::kModeEcho;
    set_cursor_mode(normal);
    set_rubber_band_start(fx, fy);
    set_cursor_mode(echo);
    set_rubber_band_kind(kind);
  }
  // A rubber line from device (10, 10) with the crosshair cursor.
  static void startLine() { startBand(yv::echo::kRubberLine, 10, 10); }
};

TEST_F(Echo, DrawnTwiceWithoutAMoveChangesNothingAndEndingRestoresTheScreen) {
  const pl::Surface before = pixels();
  startLine();
  move(120, 40);
  const pl::Surface shown = pixels();
  EXPECT_GT(differing(before, shown), 100) << "line and crosshair are on the screen";
  EXPECT_EQ(Rubber_Band_State.drawnBits, yv::echo::kLine | yv::echo::kCrosshair);
  EXPECT_EQ(static_cast<std::uint32_t>(pl::currentCursor()), Screen_Setup.blankCursor)
      << "the pointer over the window keeps the invisible cursor of the echo";
  // With the pointer unmoved this call must leave the echo standing: inverting the same pixels
  // once more would wipe it out, and drawing it at another place would leave two.
  rubber_band(0);
  EXPECT_TRUE(same(shown, pixels()));
  move(60, 80);
  EXPECT_GT(differing(shown, pixels()), 0) << "the echo followed the pointer";
  end_rubber_band();
  EXPECT_TRUE(same(before, pixels())) << "no trace left";
  EXPECT_EQ(Rubber_Band_State.drawnBits, 0);
}

TEST_F(Echo, TheCrosshairMeetsThePointersPixelWhereTheReadPointIsDrawn) {
  startLine();
  move(120, 40);
  const pl::Surface shown = pixels();
  // Taken near the window's corner, away from the pointer's row and column.
  const pl::Pixel background = shown.pixel(5, 5);
  // The crosshair's row and column cross at the pointer's own pixel...
  EXPECT_NE(shown.pixel(60, 40), background);
  // One sample lies on row 40 well to the left of the pointer and this one on column 120 below it,
  // so both arms of the crosshair are tested; the pixel at row 39 then catches a row that is one
  // too high.
  EXPECT_NE(shown.pixel(120, 70), background);
  EXPECT_EQ(shown.pixel(60, 39), background) << "not the row above";
  // ...which is where the point that the locator reports is drawn.
  double x = 0, y = 0;
  int outside = 0;
  read_locator(x, y, outside);
  // The locator reports device coordinates, while the pointer was moved in window pixels.
  // Converting the report back has to give exactly 120 and 40, or points would be placed beside
  // the crosshair.
  EXPECT_EQ(yv::device::outputX(static_cast<int>(x)), 120);
  EXPECT_EQ(yv::device::outputY(static_cast<int>(y)), 40);
  end_rubber_band();
}

// A pointer at (0, 0) draws no echo even though the band has been started, so the tests that look
// at the echo's pixels move the pointer after starting it.
TEST_F(Echo, NothingIsDrawnWhileThePointerIsAtTheOrigin) {
  const pl::Surface before = pixels();
  startLine();
  EXPECT_EQ(Device_State.pointerX, 0);
  EXPECT_EQ(Device_State.pointerY, 0);
  rubber_band(0);
  EXPECT_TRUE(same(before, pixels()));
  EXPECT_EQ(Rubber_Band_State.drawnBits, 0);
}

TEST_F(Echo, ADeviceLineErasesTheEchoFirst) {
  draw_line_dev(5, 50, 150, 50);
  flush_output();
  // The reference is the line on a cleared window without any echo; the same line is drawn again
  // below with the echo up.
  const pl::Surface lineOnly = pixels();
  clear_viewport(1);
  flush_output();
  startLine();
  move(100, 30);
  // Without an echo on the screen at this point the rest would prove nothing about erasing.
  ASSERT_NE(Rubber_Band_State.drawnBits, 0);
  draw_line_dev(5, 50, 150, 50);
  flush_output();
  // The order matters because of the inverting pen: a line drawn over a standing echo would have
  // its pixels inverted at the crossings when the echo was removed later.
  EXPECT_EQ(Rubber_Band_State.drawnBits, 0) << "erased before the line was drawn";
  end_rubber_band();
  EXPECT_TRUE(same(lineOnly, pixels())) << "no XOR traces remain";
}

TEST_F(Echo, EraseRemovesWhatWasDrawnEvenAfterTheStartMoved) {
  const pl::Surface before = pixels();
  startLine();
  move(90, 70);
  int fx = 150, fy = 100;
  // The echo on the screen still runs from the old start. Erasing must use the ends it was drawn
  // with; using (150, 100) would leave the old line and add a second one.
  set_rubber_band_start(fx, fy);
  end_rubber_band();
  EXPECT_TRUE(same(before, pixels()));
}

TEST_F(Echo, KindStaysWhileTheEchoIsOnWithTheSameMode) {
  startLine();
  int box = yv::echo::kRubberBox;
  // The change is ignored while the band is on, and the same call takes effect once the band has
  // ended.
  set_rubber_band_kind(box);
  EXPECT_EQ(Rubber_Band_State.kind, yv::echo::kRubberLine);
  end_rubber_band();
  set_rubber_band_kind(box);
  EXPECT_EQ(Rubber_Band_State.kind, yv::echo::kRubberBox);
  end_rubber_band();
}

TEST_F(Echo, BoxAndMarksAreRemovedToo) {
  const pl::Surface before = pixels();
  int marks = yv::echo::kMarksCursor;
  // The cursor type is chosen before the band starts, so the marks take the crosshair's place from
  // the first drawing on.
  set_cursor_type(marks);
  startBand(yv::echo::kRubberBox, 20, 20);
  move(150, 30);
  EXPECT_EQ(Rubber_Band_State.drawnBits, yv::echo::kBox | yv::echo::kMarks);
  // A second move makes the echo go through an erase and a redraw before the end, not just a
  // single drawing.
  move(140, 35);
  end_rubber_band();
  EXPECT_TRUE(same(before, pixels()));
}

// Two of the box's edges lie on the crosshair's row and column. Inverted by both, those pixels
// would return to the background and the edges would vanish, so all four edges are sampled between
// their corners.
TEST_F(Echo, TheBoxsEdgesFromThePointerAreTheCrosshairsAndStayDrawn) {
  const pl::Surface before = pixels();
  const int fx = 20, fy = 20;
  startBand(yv::echo::kRubberBox, fx, fy);
  move(150, 30);
  ASSERT_EQ(Rubber_Band_State.drawnBits, yv::echo::kBox | yv::echo::kCrosshair);
  const pl::Surface shown = pixels();
  const pl::Pixel background = before.pixel(5, 5);
  // The corner is given in device coordinates and the pointer in window pixels, so the corner is
  // converted before pixels are read.
  const int cornerX = yv::device::outputX(fx), cornerY = yv::device::outputY(fy);
  // Along the pointer's row and column (the crosshair's) and along the
  // corner's: each edge of the box is on the screen between its corners.
  EXPECT_NE(shown.pixel(80, 30), background) << "the edge on the pointer's row";
  EXPECT_NE(shown.pixel(150, (30 + cornerY) / 2), background) << "on its column";
  EXPECT_NE(shown.pixel(80, cornerY), background) << "the edge on the corner's row";
  EXPECT_NE(shown.pixel(cornerX, (30 + cornerY) / 2), background) << "on its column";
  move(120, 60);
  move(90, 50);
  move(150, 30);
  // An edge erased once too often or too seldom on the way would show up here as a difference from
  // the first picture.
  EXPECT_TRUE(same(shown, pixels())) << "moved away and back, the same box";
  end_rubber_band();
  EXPECT_TRUE(same(before, pixels())) << "no trace left";
}

// The press is made before the band starts and read afterwards, so starting a band must not empty
// the input queue. Codes of 0 are skipped, and exactly one left press has to remain.
TEST_F(Echo, StartingTheBandKeepsAPressGivenAhead) {
  wantInput();
  Screen_Setup.twoButtons = 0;
  move(100, 30);
  press(1, 100, 30);
  release(1, 100, 30);
  startLine();
  EXPECT_EQ(Rubber_Band_State.echoOn, 1);
  std::vector<int> presses;
  for (int c : codes())
    if (c != 0) presses.push_back(c);
  EXPECT_EQ(presses, std::vector<int>{Screen_Setup.leftCode});
  end_rubber_band();
}

TEST_F(Echo, QueryCursorSwitchesTheEchoOff) {
  startLine();
  move(100, 30);
  // The echo is erased as well as switched off, since the drawn bits are 0 too. Leaving the query
  // cursor then gives the arrow, not the echo's blank cursor.
  set_que_cursor();
  EXPECT_EQ(Screen_Setup.currentCursor, Screen_Setup.queryCursor);
  EXPECT_EQ(Rubber_Band_State.echoOn, 0);
  EXPECT_EQ(Rubber_Band_State.drawnBits, 0);
  unset_que_cursor();
  EXPECT_EQ(Screen_Setup.currentCursor, Screen_Setup.arrowCursor);
}

}  // namespace
