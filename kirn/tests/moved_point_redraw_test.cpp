// A point a program moves by its coordinates: the drawing window shows the
// line through it at its new place, and no longer at its old one.
#include <string>

#include "database/pens.h"
#include "display/entity_drawing.h"
#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/screen_pixels.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

class MovedPointPicture : public KirnInputTest {
 protected:
  void SetUp() override {
    KirnInputTest::SetUp();
    Device_State.colourDepth = 24;
    useBuiltInLineTypes();
    onePixelPerUnitView(kWidth, kHeight);
    Draw_Switches.entityVisible = 1;
    plainPenState();
    resetPenTables();
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 64, 160, 255);  // the lines' colour
  }
  static pl::Surface shown() { return drawingWindowShot(); }
  // Pixels in the lines' colour in a and not in b.
  static int litOnlyIn(const pl::Surface& a, const pl::Surface& b) {
    constexpr pl::Pixel kLineColour = 0x0040A0FF;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) == kLineColour && b.pixel(x, y) != kLineColour) ++n;
    return n;
  }
};

TEST_F(MovedPointPicture, TheLineThroughThePointIsDrawnAgainAtItsNewPlace) {
  const int line = makeLine(makePoint(20, 20), makePoint(180, 20));
  Redraw_Line(line);
  flush_output();
  const pl::Surface before = shown();
  ASSERT_GT(litOnlyIn(before, pl::Surface(before.width(), before.height())), 20) << "drawn";
  ASSERT_EQ(run("reserve 10\nleag 0\npush 2\nsti\n"
                "pushr 180.0\npushr 100.0\npushr 0.0\nleag 0\nop 272 0\nend\n"),
            1)
      << allShown();
  flush_polyline();
  const pl::Surface after = shown();
  EXPECT_GT(litOnlyIn(before, after), 20) << "the old picture of the line is gone";
  EXPECT_GT(litOnlyIn(after, before), 20) << "the line is drawn through the new place";
  EXPECT_TRUE(inputUsedUp());
}

}  // namespace
}  // namespace yv::test
