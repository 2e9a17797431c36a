// Surface > Adjust in the running program, headless: two planes side by
// side (the first with a note and an area dimension naming it) exchange
// their numbers by Swap Plane Order; Edit > Undo and Redo give the drawing
// before and after exactly; Plane To Top moves the first plane to the top
// number and Undo gives it back; Adjust Planar Polygons drags a corner to
// a clicked position and Undo puts it back; the drawing is saved and read
// again. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/click_sequence.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAdjustPoints = 415, kSwapOrder = 417, kPlaneToTop = 418;
constexpr int kEditUndo = 186, kEditRedo = 187, kExitCommand = 185;
constexpr int kLeft = 1, kRightButton = 2;
constexpr int kNote = 12, kAreaKind = 9;
// Client rectangles (left, top, right, bottom) of the two planes.
constexpr int kFirst[4] = {60, 80, 200, 240}, kSecond[4] = {200, 80, 340, 240};
constexpr int kDragTo[2] = {40, 280};

int g_first = 0, g_second = 0, g_corner = 0;

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

void buildDrawing() {
  const int a = pointAt(kFirst[0], kFirst[3]), b = pointAt(kFirst[2], kFirst[3]),
            c = pointAt(kFirst[2], kFirst[1]), d = pointAt(kFirst[0], kFirst[1]);
  const int e = pointAt(kSecond[2], kSecond[3]), f = pointAt(kSecond[2], kSecond[1]);
  g_first = yv::test::makePlane({a, b, c, d, a});
  g_second = yv::test::makePlane({b, e, f, c, b});
  g_corner = a;
  Put_NGA(yv::kPlaneClass, g_first, kNote, "first", 5);
  const int dim = yv::test::makeDimension(a, b);
  Load_Dimension(dim);
  int kind = 0;
  Join_Halves(kind, kAreaKind, 0);
  Current.dimension.rec.w[yv::dimension::kKind] = kind;
  Current.dimension.rec.w[yv::dimension::kReference] = g_first;
  Put_Dimension(dim);
}

// Each live plane's number, record words up to its extents, outline and
// note; each point's references and position; each dimension's plane.
std::string drawingText() {
  std::string t;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    t += "plane " + std::to_string(n) + ":";
    for (int i = 0; i < yv::plane::kExtents; ++i) t += " " + std::to_string(Current.plane.rec.w[i]);
    t += " |";
    for (int w : yv::chainWords(n + Chains.planeOffset)) t += " " + std::to_string(w);
    std::string note;
    int length = 0;
    Get_NGA(yv::kPlaneClass, n, kNote, note, length);
    t += " | " + note.substr(0, static_cast<std::size_t>(length)) + "; ";
  }
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    t += "point " + std::to_string(p) + " " + std::to_string(x) + " " + std::to_string(y) + ":";
    for (int w : yv::chainWords(p)) t += " " + std::to_string(w);
    t += "; ";
  }
  for (int d = 1; d <= Drawing_Counts.highest(yv::kDimensionClass); ++d) {
    Load_Dimension(d);
    t += "dimension plane " + std::to_string(Current.dimension.rec.w[yv::dimension::kReference]);
  }
  return t;
}

// What a save keeps whatever numbers the reader gives: the live planes in
// drawing order, each by its note and its outline's coordinates.
std::string planesInOrder() {
  std::string t;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    std::string note;
    int length = 0;
    Get_NGA(yv::kPlaneClass, n, kNote, note, length);
    t += "[" + note.substr(0, static_cast<std::size_t>(length)) + "]";
    for (int w : yv::chainWords(n + Chains.planeOffset)) {
      if (w <= 0) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(w, x, y, z);
      t += " " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
    }
    t += ";";
  }
  return t;
}

using frametest::Click;
using frametest::clickThen;

void commandThen(int command, std::vector<Click> clicks, void (*after)()) {
  yv::test::postMenuCommand(command);
  clickThen(std::move(clicks), after);
}

// Another command posted, then the step after it.
void postThen(int command, void (*after)()) {
  yv::test::postMenuCommand(command);
  yv::test::runWhenIdle(after);
}

constexpr Click kEnd = {500, 330, kRightButton};
Click inside(const int* r) { return {(r[0] + r[2]) / 2, (r[1] + r[3]) / 2, kLeft}; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void savedAndRead() {
  const std::string before = planesInOrder();
  report("saved", frametest::saveDrawingToNewStore("ORDER.DTA", "ORDER"));
  Clear_Drawing(yv::clear::kFull);
  report("read", frametest::readDrawingFromStore("ORDER.DTA", "ORDER"));
  report("sameAfterReading", planesInOrder() == before ? "yes" : "no");
  leave();
}

void dragUndone() {
  report("dragUndone", drawingText());
  savedAndRead();
}

void dragged() {
  double x = 0, y = 0, z = 0, wx = 0, wy = 0;
  Get_Point_Xyz(g_corner, x, y, z);
  frametest::clientToModel(kDragTo[0], kDragTo[1], wx, wy);
  report("draggedBy", std::to_string(std::abs(x - wx) + std::abs(y - wy) < 1.0 ? 0 : 1));
  postThen(kEditUndo, dragUndone);
}

void topUndone() {
  report("topUndone", drawingText());
  commandThen(
      kAdjustPoints,
      {inside(kFirst), {kFirst[0], kFirst[3], kLeft}, {kDragTo[0], kDragTo[1], kLeft}, kEnd},
      dragged);
}

void toTop() {
  const int top = Drawing_Counts.highest(yv::kPlaneClass);
  report("topNumber", std::to_string(top));
  int live = 0;
  for (int n = 1; n <= top; ++n) {
    Load_Plane(n);
    live += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? 1 : 0;
  }
  report("livePlanes", std::to_string(live));
  std::string note;
  int length = 0;
  Get_NGA(yv::kPlaneClass, top, kNote, note, length);
  report("topNote", note.substr(0, static_cast<std::size_t>(length)));
  postThen(kEditUndo, topUndone);
}

void redone() {
  report("redone", drawingText());
  commandThen(kPlaneToTop, {inside(kFirst), kEnd}, toTop);
}

void undone() {
  report("undone", drawingText());
  postThen(kEditRedo, redone);
}

void swapped() {
  report("swapped", drawingText());
  std::string note;
  int length = 0;
  Get_NGA(yv::kPlaneClass, g_second, kNote, note, length);
  report("swappedFirstNote", note.substr(0, static_cast<std::size_t>(length)));
  postThen(kEditUndo, undone);
}

void start() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("before", drawingText());
    commandThen(kSwapOrder, {inside(kFirst), inside(kSecond), kEnd}, swapped);
  });
}

class PlaneOrderRun : public frametest::ProgramRunBase {};

TEST_F(PlaneOrderRun, SwapAndPlaneToTopAreUndoneAndRedoneExactlyAndAPointIsDragged) {
  EXPECT_EXIT(run({"yorvane"}, start), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("sameAfterReading")) << "the run did not reach the save";
  EXPECT_NE(r.at("swapped"), r.at("before"));
  // The note went with its plane to the second number.
  EXPECT_EQ(r.at("swappedFirstNote"), "first");
  EXPECT_EQ(r.at("undone"), r.at("before"));
  EXPECT_EQ(r.at("redone"), r.at("swapped"));
  EXPECT_EQ(r.at("topNumber"), "3");
  EXPECT_EQ(r.at("livePlanes"), "2");
  EXPECT_EQ(r.at("topNote"), "first");
  EXPECT_EQ(r.at("topUndone"), r.at("swapped"));
  EXPECT_EQ(r.at("draggedBy"), "0");
  EXPECT_EQ(r.at("dragUndone"), r.at("swapped"));
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("sameAfterReading"), "yes");
}

}  // namespace
