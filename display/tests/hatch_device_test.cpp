// Hatch segments handed to the display device together while it keeps its
// lines leave the kept lines, the polyline buffer and the window's pixels as
// the pen's moves and draws of the same segments leave them: clipped to the
// window, for an entity that lies wholly inside the view (each segment a
// move and a draw, continuing the polyline where it starts at its end), and
// while the whole drawing lies in the view (each segment a move and the
// unclipped line between the rounded ends).
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "display/draw_switches.h"
#include "display/hatch_segments.h"
#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "graphics/device_internal.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/model_drawing.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kWidth = 200, kHeight = 100;

struct Outcome {
  yv::test::Kept_Lines kept;
  std::vector<unsigned> pixels;
  std::vector<double> pen;  // last model point, last world point, device pen
};

// Inside, across one and both sides of the area, wholly outside, a pixel
// long, starting where the one before ended or started, a chain of them,
// ends at halves and on the area's edges, then random ones (more than the
// sink collects at a time) reaching out of the area, and the last one.
std::vector<std::vector<double>> segments(const std::vector<double>& last) {
  std::vector<std::vector<double>> s = {
      {10, 10, 60, 10},    {-30, 20, 40, 20}, {150, 50, 260, 50},      {-20, 70, 230, 70},
      {-50, -5, -10, -5},  {20, 5, 180, 95},  {100, 40, 100.4, 40},    {100.4, 40, 120, 60},
      {100.4, 40, 90, 30}, {90, 30, 90, 30},  {199.6, 99.6, 250, 120}, {30, 80, 40, 85},
      {40, 85, 55, 80},    {55, 80, 70, 90},  {70, 90, 70, 95}};
  // Ends at halves (rounded away from zero), on the area's edges and just
  // beyond them.
  const std::vector<std::vector<double>> edges = {{10.5, 20.5, 60.5, 20.5},  {-0.5, 30, 50.5, 30},
                                                  {0, 0, 199, 99},           {-0.4, 10, 199.5, 10},
                                                  {0.49, 99.5, 30.5, 99.49}, {-0.5, -0.5, 100, 50}};
  s.insert(s.end(), edges.begin(), edges.end());
  // A longer chain, which fills a short polyline buffer.
  for (int k = 0; k < 12; ++k)
    s.push_back({20.0 + 5 * k, 50.0 + k % 2, 25.0 + 5 * k, 50.0 + (k + 1) % 2});
  std::mt19937 rng(4242);
  std::uniform_real_distribution<double> x(-40, kWidth + 40), y(-40, kHeight + 40);
  for (int i = 0; i < 700; ++i) s.push_back({x(rng), y(rng), x(rng), y(rng)});
  s.push_back(last);
  return s;
}

enum class View_Way {
  kClipped,      // each draw clipped to the window
  kWholeEntity,  // the entity lies wholly inside the view
  kWholeView,    // the whole drawing lies in the view: the pen's whole-view branch
};

struct Way {
  View_Way view;
  bool shortBuffer;  // the device's polyline buffer is flushed every few points
  bool batch;        // the device keeps its lines in an open batch
};

Outcome lay(bool bySink, Way way, const std::vector<double>& last) {
  yv::test::startMemoryDisplay(kWidth, kHeight);
  yv::resetKernelDevice();
  Draw_Switches.entityVisible = way.view == View_Way::kWholeEntity ? 1 : 0;
  Draw_Switches.penStep = way.view == View_Way::kWholeView ? 1 : 0;
  View_Window_State.covered = way.view == View_Way::kWholeView ? 1 : 0;
  const int keptLimit = Device_State.lineLimit;
  if (way.shortBuffer) Device_State.lineLimit = 5;
  Outcome o;
  {
    const yv::Line_Batch batch(way.batch);
    if (bySink) {
      yv::hatch::Segment_Sink sink;
      EXPECT_TRUE(sink.direct());
      for (const std::vector<double>& s : segments(last)) {
        const double p[3] = {s[0], s[1], 0.0}, q[3] = {s[2], s[3], 0.0};
        sink.add(p, q);
      }
      EXPECT_EQ(sink.keepsLines(), way.batch) << "the device's lines are collected";
    } else {
      for (const std::vector<double>& s : segments(last)) {
        Move_To_XYZ(s[0], s[1], 0.0);
        Draw_To(s[2], s[3], 0.0);
      }
    }
    EXPECT_EQ(device_keeps_lines(), way.batch);
    o.kept = yv::test::keptLinesNow();
  }
  const View_Transform_Record& t = View_Transform;
  o.pen = {t.last3D[0],           t.last3D[1],    t.last3D[2],
           t.lastWorld[0],        t.lastWorld[1], double(t.devicePen[0]),
           double(t.devicePen[1])};
  Draw_Switches.entityVisible = Draw_Switches.penStep = View_Window_State.covered = 0;
  flush_polyline();
  Device_State.lineLimit = keptLimit;
  o.pixels = yv::test::windowPixels(kWidth, kHeight);
  closeg();
  return o;
}

// The way of the view's draws, with the device's line batch or without, a
// short polyline buffer or the
// usual one, and the last segment inside the area or reaching out of it
// (the pen's device point then lies outside the window).
class HatchSegmentsOnTheDevice
    : public ::testing::TestWithParam<std::tuple<View_Way, bool, bool, std::vector<double>>> {};

TEST_P(HatchSegmentsOnTheDevice, KeptTogetherAsThePenKeepsThemOneByOne) {
  const auto& [view, batch, shortBuffer, last] = GetParam();
  const Way way{view, shortBuffer, batch};
  const Outcome byPen = lay(false, way, last);
  const Outcome bySink = lay(true, way, last);
  if (batch) { EXPECT_GT(byPen.kept.pieces.size(), 500u); }
  yv::test::expectSameLinesAndPixels(bySink.kept, bySink.pixels, byPen.kept, byPen.pixels);
  EXPECT_EQ(bySink.pen, byPen.pen) << "the pen ends where its own moves and draws leave it";
}

INSTANTIATE_TEST_SUITE_P(
    WayAndLastSegment, HatchSegmentsOnTheDevice,
    ::testing::Combine(::testing::Values(View_Way::kClipped, View_Way::kWholeEntity,
                                         View_Way::kWholeView),
                       ::testing::Bool(), ::testing::Bool(),
                       ::testing::Values(std::vector<double>{30, 60, 90, 60},
                                         std::vector<double>{30, 60, 260.3, 130.6})));

}  // namespace
