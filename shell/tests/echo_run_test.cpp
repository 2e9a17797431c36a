// The echoes that follow the pointer in the running program, headless:
// after the first point of Line > Add the rubber line runs from it to the
// pointer, the box of View > Zoom > Zoom In (Box) from its first corner to
// the pointer, and the dimension of Dimension > Add > Single being placed
// follows the pointer. Each is seen at one place of the pointer, then at a
// second one with nothing left of the first (the echoes are drawn in
// exclusive-or: drawn again, they go), and nothing of them is left once
// the command has taken its point. Each run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"
#include "shell/tests/segment_samples.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kZoomInBox = 527, kDimensionSingle = 506, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kHorizontal = 1;  // the first button of the dimension's direction list

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

using Client = frametest::Pixel_Point;
using frametest::alongSegment;

// The drawing window as the test reads it.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned> pixels = yv::test::drawingWindowPixels(width, height);
  bool lit(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x] != 0;
  }
  // A pixel of the line through it, or one beside it, is lit.
  bool litNear(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (lit(x + dx, y + dy)) return true;
    return false;
  }
};

// How many of the segment's points are drawn, as "lit/all" ("none" when
// the segment has no point to look at).
std::string drawnAlong(Client a, Client b, Client pointer) {
  const Shot shot;
  const std::vector<Client> points = alongSegment(a, b, pointer);
  if (points.empty()) return "none";
  int lit = 0;
  for (const Client& p : points) lit += shot.litNear(p.x, p.y) ? 1 : 0;
  return std::to_string(lit) + "/" + std::to_string(points.size());
}

// How many of the segment's points show anything (0 once it is erased).
int leftAlong(Client a, Client b, Client pointer) {
  const Shot shot;
  int lit = 0;
  for (const Client& p : alongSegment(a, b, pointer)) lit += shot.lit(p.x, p.y) ? 1 : 0;
  return lit;
}

// The pixels a redraw changes, but for the readout of the offsets at the
// top left and the marks of the points stored: what the echo left behind.
int tracePixels(std::vector<Client> stored) {
  static std::vector<Client> marked;
  marked = std::move(stored);
  constexpr int kReadoutRows = 32, kMarkArm = 4;
  return frametest::pixelsARedrawChanges([](int x, int y) {
    if (y < kReadoutRows) return false;
    for (const Client& m : marked)
      if (std::abs(x - m.x) <= kMarkArm && std::abs(y - m.y) <= kMarkArm) return false;
    return true;
  });
}

bool waitingForPoint() { return Input_State.waitingForLocator != 0; }

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The pointer moved to a first and then a second place, each seen once the
// program has taken the move.
struct Two_Moves {
  Client at, movedTo;
  void (*seenAt)();
  void (*seenMovedTo)();
};

void moveTwice(const Two_Moves& moves) {
  static Two_Moves m;
  m = moves;
  yv::test::moveInDrawingWindow(m.at.x, m.at.y);
  yv::test::runWhenIdle([] {
    m.seenAt();
    yv::test::moveInDrawingWindow(m.movedTo.x, m.movedTo.y);
    yv::test::runWhenIdle(m.seenMovedTo);
  });
}

// Line > Add: the first point clicked, the pointer moved twice, the second
// point clicked where it rests, the chain and the command ended.
constexpr Client kFirstPoint{60, 60}, kBandAt{300, 120}, kBandMovedTo{200, 300};

void seenBand() { report("band", drawnAlong(kFirstPoint, kBandAt, kBandAt)); }

void seenMovedBand() {
  report("moved", drawnAlong(kFirstPoint, kBandMovedTo, kBandMovedTo));
  report("left", leftAlong(kFirstPoint, kBandAt, kBandMovedTo));
  report("picture", yv::test::drawingWindowDifference(reference("echo_rubber_line.png")));
  yv::test::clickInDrawingWindow(kBandMovedTo.x, kBandMovedTo.y);
  yv::test::clickInDrawingWindow(kBandMovedTo.x, kBandMovedTo.y, kRightButton);
  yv::test::clickInDrawingWindow(kBandMovedTo.x, kBandMovedTo.y, kRightButton);
  frametest::runWhen([] { return !waitingForPoint(); },
                     [] {
                       report("lines", frametest::liveLinesText());
                       report("trace", tracePixels({kFirstPoint, kBandMovedTo}));
                       leave();
                     });
}

void lineBand() {
  yv::test::postMenuCommand(kLineAdd);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kFirstPoint.x, kFirstPoint.y);
    yv::test::runWhenIdle([] { moveTwice({kBandAt, kBandMovedTo, seenBand, seenMovedBand}); });
  });
}

// View > Zoom > Zoom In (Box): the first corner clicked, the pointer moved
// twice, the second corner clicked where it rests. The box's edges from
// the first corner are seen; the two that meet at the pointer run along
// the crosshair there.
constexpr Client kCorner{100, 100}, kBoxAt{400, 300}, kBoxMovedTo{300, 250};

// "left-edge top-edge" drawn from the corner to the pointer's column and
// row.
std::string boxEdgesDrawn(Client pointer) {
  return drawnAlong(kCorner, {kCorner.x, pointer.y}, pointer) + " " +
         drawnAlong(kCorner, {pointer.x, kCorner.y}, pointer);
}

void seenBox() { report("box", boxEdgesDrawn(kBoxAt)); }

void seenMovedBox() {
  report("moved", boxEdgesDrawn(kBoxMovedTo));
  // The old box's far edges and the ends of its edges from the corner
  // beyond the new ones.
  report("left", leftAlong({kBoxAt.x, kCorner.y}, kBoxAt, kBoxMovedTo) +
                     leftAlong({kCorner.x, kBoxAt.y}, kBoxAt, kBoxMovedTo) +
                     leftAlong({kBoxMovedTo.x + 8, kCorner.y}, {kBoxAt.x, kCorner.y}, kBoxMovedTo) +
                     leftAlong({kCorner.x, kBoxMovedTo.y + 8}, {kCorner.x, kBoxAt.y}, kBoxMovedTo));
  report("picture", yv::test::drawingWindowDifference(reference("echo_zoom_box.png")));
  yv::test::clickInDrawingWindow(kBoxMovedTo.x, kBoxMovedTo.y);
  frametest::runWhen([] { return !waitingForPoint(); },
                     [] {
                       report("trace", tracePixels({}));
                       leave();
                     });
}

void zoomBox() {
  // A drawing to zoom: one line.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(200, 150, x1, y1);
  frametest::clientToModel(350, 220, x2, y2);
  yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  yv::test::postMenuCommand(kZoomInBox);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kCorner.x, kCorner.y);
    yv::test::runWhenIdle([] { moveTwice({kBoxAt, kBoxMovedTo, seenBox, seenMovedBox}); });
  });
}

// Dimension > Add > Single, horizontal: the two ends clicked, the pointer
// moved twice while the dimension is placed, the position clicked where it
// rests. The dimension line runs between the ends at the pointer's row; no
// crosshair runs there (in highlight drawing the highlight cross marks the
// pointer).
constexpr Client kEnds[2] = {{100, 400}, {500, 400}};
constexpr Client kDimensionAt{650, 200}, kDimensionMovedTo{650, 300};
constexpr Client kNoCrosshair{-100, -100};

Client lineStart(int row) { return {kEnds[0].x + 10, row}; }
Client lineEnd(int row) { return {kEnds[1].x - 10, row}; }

void seenDimension() {
  report("dimension", drawnAlong(lineStart(kDimensionAt.y), lineEnd(kDimensionAt.y), kNoCrosshair));
  report("picture", yv::test::drawingWindowDifference(reference("echo_dimension.png")));
}

void seenMovedDimension() {
  report("moved",
         drawnAlong(lineStart(kDimensionMovedTo.y), lineEnd(kDimensionMovedTo.y), kNoCrosshair));
  report("left", leftAlong(lineStart(kDimensionAt.y), lineEnd(kDimensionAt.y), kNoCrosshair));
  yv::test::clickInDrawingWindow(kDimensionMovedTo.x, kDimensionMovedTo.y);
  frametest::runWhen([] { return Drawing_Counts.highest(yv::kDimensionClass) >= 1; },
                     [] {
                       yv::test::clickInDrawingWindow(10, 600, kRightButton);  // no more
                       frametest::runWhen([] { return !waitingForPoint(); },
                                          [] {
                                            report("stored",
                                                   Drawing_Counts.highest(yv::kDimensionClass));
                                            report("trace", tracePixels({kEnds[0], kEnds[1]}));
                                            leave();
                                          });
                     });
}

void placeDimension() {
  yv::test::answerDialogBox(kHorizontal);
  yv::test::answerDialogBox(kDlgOkId);  // the next direction list closed
  yv::test::postMenuCommand(kDimensionSingle);
  frametest::runWhen(waitingForPoint, [] {
    for (const Client& e : kEnds) yv::test::clickInDrawingWindow(e.x, e.y);
    frametest::runWhen(
        [] { return waitingForPoint() && Drawing_Counts.highest(yv::kPointClass) >= 2; },
        [] {
          moveTwice({kDimensionAt, kDimensionMovedTo, seenDimension, seenMovedDimension});
        });
  });
}

class EchoRun : public frametest::ProgramRunBase {};

TEST_F(EchoRun, TheRubberLineOfLineAddFollowsThePointerAndLeavesNoTrail) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(lineBand); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("trace")) << "the run did not end the command";
  const std::string all = std::to_string(alongSegment(kFirstPoint, kBandAt, kBandAt).size());
  EXPECT_EQ(r.at("band"), all + "/" + all) << "the band from the first point to the pointer";
  const std::string moved =
      std::to_string(alongSegment(kFirstPoint, kBandMovedTo, kBandMovedTo).size());
  EXPECT_EQ(r.at("moved"), moved + "/" + moved) << "the band follows the pointer";
  EXPECT_EQ(r.at("left"), "0") << "nothing is left of the band where it was";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_FALSE(r.at("lines").empty()) << "the line was stored";
  EXPECT_EQ(r.at("trace"), "0") << "the drawing area is what a redraw gives";
}

TEST_F(EchoRun, TheBoxOfZoomInBoxFollowsThePointerAndLeavesNoTrail) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(zoomBox); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("trace")) << "the run did not end the command";
  const auto all = [](Client pointer) {
    const std::string down =
        std::to_string(alongSegment(kCorner, {kCorner.x, pointer.y}, pointer).size());
    const std::string across =
        std::to_string(alongSegment(kCorner, {pointer.x, kCorner.y}, pointer).size());
    return down + "/" + down + " " + across + "/" + across;
  };
  EXPECT_EQ(r.at("box"), all(kBoxAt)) << "the box from the first corner to the pointer";
  EXPECT_EQ(r.at("moved"), all(kBoxMovedTo)) << "the box follows the pointer";
  EXPECT_EQ(r.at("left"), "0") << "nothing is left of the box where it was";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("trace"), "0") << "the zoomed drawing area is what a redraw gives";
}

TEST_F(EchoRun, TheDimensionBeingPlacedFollowsThePointerAndLeavesNoTrail) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(placeDimension); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("trace")) << "the run did not end the command";
  const auto all = [](Client pointer) {
    const std::string n =
        std::to_string(alongSegment(lineStart(pointer.y), lineEnd(pointer.y), kNoCrosshair).size());
    return n + "/" + n;
  };
  EXPECT_EQ(r.at("dimension"), all(kDimensionAt)) << "the dimension reaches the pointer";
  EXPECT_EQ(r.at("moved"), all(kDimensionMovedTo)) << "the dimension follows the pointer";
  EXPECT_EQ(r.at("left"), "0") << "nothing is left of the dimension where it was";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("stored"), "1");
  EXPECT_EQ(r.at("trace"), "0") << "only the stored dimension is left";
}

}  // namespace
