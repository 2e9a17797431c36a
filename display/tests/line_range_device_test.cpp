// A range of plain lines drawn on the display device while it keeps its
// lines: their moves and draws, collected between the polls, the pen
// changes and the arcs of a chain and handed over together, leave the kept
// lines, the polyline buffer, the window's pixels, the pen and the drawn
// marks as the terminated line's path of each line one by one leaves them,
// for lines inside, across and outside the window, clipped or not, chained
// or not, with a short polyline buffer or the usual one.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "attributes/session_flags.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/style_words.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "display/draw_switches.h"
#include "display/entity_ranges.h"
#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "geometry/drawing_scale.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/pen_state.h"
#include "graphics/plain_line.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kWidth = 200, kHeight = 100;
constexpr int kLines = 300;
constexpr int kDashed = 2;

struct Outcome {
  yv::test::Kept_Lines kept;
  std::vector<unsigned> pixels;
  std::vector<double> pen;   // last world point, device pen
  std::vector<int> marks;    // the first point word of each line (negative: marked drawn)
  int viewPlaneTerminators;  // as the last line drawn left it
  long directLines;
};

struct Way {
  int entityVisible;  // 1: wholly inside, drawn unclipped; 0: each line tested and clipped
  int fast;           // the fast-draw flag: connected lines are chained and marked
  bool shortBuffer;   // the device's polyline buffer is flushed every few points
};

// Random lines reaching out of the window, every third one going on from
// the last one's end (chains), some of no length, some off the drawing
// plane, in three pens, so that the pen changes; the last one plain.
void addLines() {
  std::mt19937 rng(4545);
  std::uniform_real_distribution<double> x(-40, kWidth + 40), y(-40, kHeight + 40);
  int from = yv::test::makePoint(x(rng), y(rng));
  for (int i = 0; i < kLines; ++i) {
    const int a = i % 3 == 0 ? from : yv::test::makePoint(x(rng), y(rng));
    const double z = i % 11 == 0 ? 5.0 : 0.0;
    from = i % 29 == 0 ? a : yv::test::makePoint(x(rng), y(rng), z);
    const int n = yv::test::makeLine(a, from);
    // Runs of lines in one pen, now and then one of a line type (the
    // terminated path's own way), which is not plain.
    const int pen = 1 + (i / 40) % 3, layer = 1 + i % 3;
    const int lineType = i % 23 == 0 ? kDashed : 0;
    const std::int32_t pair[2] = {pen, layer | (lineType << yv::layer_word::kColourShift)};
    Put_Store_Pair(Stores.lineAttrs, n, pair);
  }
  // The range ends with a plain line wholly inside the window, one end off
  // the drawing plane: what it leaves is what the range leaves.
  const int n = yv::test::makeLine(yv::test::makePoint(20, 20), yv::test::makePoint(60, 40, 5));
  const std::int32_t pair[2] = {1, 1};
  Put_Store_Pair(Stores.lineAttrs, n, pair);
}

Outcome drawRange(bool shortPath, const Way& way) {
  yv::test::startMemoryDisplay(kWidth, kHeight);
  yv::resetKernelDevice();
  yv::test::clearDrawingState();
  yv::resetPenTables();
  // Pen p draws in colour number p + 1.
  const unsigned char colours[4][3] = {
      {255, 255, 255}, {255, 64, 64}, {64, 255, 64}, {96, 128, 255}};
  for (int n = 1; n <= 4; ++n)
    set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
  for (int layer = 1; layer <= 3; ++layer) Layer_Table.state[layer] = 1;
  Session_Flags.drawingOrder = 1;
  Drawing_Scale_Common.fastDraw = way.fast;
  addLines();
  Draw_Switches.entityVisible = way.entityVisible;
  Compute_View_Window();
  Plain_Line_State = {};
  Plain_Line_State.throughTerminators = shortPath ? 0 : 1;
  const int keptLimit = Device_State.lineLimit;
  if (way.shortBuffer) Device_State.lineLimit = 5;
  Outcome o;
  {
    int interrupt = -1;
    Draw_Line_Range(1, Drawing_Counts.highest(yv::kLineClass), 1, interrupt);
    EXPECT_EQ(interrupt, 0);
    o.kept = yv::test::keptLinesNow();
  }
  const View_Transform_Record& t = View_Transform;
  o.pen = {t.lastWorld[0], t.lastWorld[1], double(t.devicePen[0]), double(t.devicePen[1])};
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    o.marks.push_back(p1);
  }
  o.viewPlaneTerminators = Pen_State.viewPlaneTerminators;
  o.directLines = Plain_Line_State.directLines;
  flush_polyline();
  Device_State.lineLimit = keptLimit;
  Drawing_Scale_Common.fastDraw = 0;
  Draw_Switches.entityVisible = 0;
  Plain_Line_State = {};
  o.pixels = yv::test::windowPixels(kWidth, kHeight);
  closeg();
  return o;
}

class PlainLineRangeOnTheDevice : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(PlainLineRangeOnTheDevice, KeptTogetherAsTheTerminatedPathDrawsThemOneByOne) {
  const auto& [entityVisible, fast, shortBuffer] = GetParam();
  const Way way{entityVisible, fast, shortBuffer};
  const Outcome longPath = drawRange(false, way);
  const Outcome shortPath = drawRange(true, way);
  EXPECT_EQ(longPath.directLines, 0);
  EXPECT_GT(shortPath.directLines, kLines / 3) << "the lines took the short path";
  yv::test::expectSameLinesAndPixels(shortPath.kept, shortPath.pixels, longPath.kept,
                                     longPath.pixels);
  EXPECT_EQ(shortPath.pen, longPath.pen);
  EXPECT_EQ(shortPath.marks, longPath.marks);
  EXPECT_EQ(shortPath.viewPlaneTerminators, longPath.viewPlaneTerminators);
}

INSTANTIATE_TEST_SUITE_P(WayOfTheLines, PlainLineRangeOnTheDevice,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(0, 1),
                                            ::testing::Bool()));

}  // namespace
