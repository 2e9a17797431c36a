// Surface > Adjust as the user runs it: two planes' numbers exchanged (Swap
// Plane Order) and a plane brought to the top number (Plane To Top), each
// keeping its outline, point references, attributes and the area dimension
// that names it, undone and redone to exactly the drawing before and after;
// a pipe's radius answered with the same value; a point drag cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/utilities.h"
#include "gui/dialog_script.h"
#include "solids/plane_order.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kAreaDimensionKind = 9, kNoteAttribute = 12;
constexpr int kNotPipeMessage = 130, kNotOnOutlineMessage = 997;

// Everything of the drawing an exchange may touch: each live plane's record
// words (up to its extents), outline chain and note attribute; every
// point's reference chain and position; each dimension's plane word.
struct Snapshot {
  std::vector<std::vector<int>> planes;
  std::vector<std::vector<int>> points;
  std::vector<double> positions;
  std::vector<int> dimensionPlanes;
  bool operator==(const Snapshot&) const = default;
};

std::string note(int n) {
  std::string text;
  int length = 0;
  Get_NGA(kPlaneClass, n, kNoteAttribute, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

std::vector<int> planeImage(int n) {
  Load_Plane(n);
  std::vector<int> image(Current.plane.rec.w, Current.plane.rec.w + plane::kExtents);
  image.insert(image.begin(), n);
  for (int w : chainWords(n + Chains.planeOffset)) image.push_back(w);
  for (char c : note(n)) image.push_back(c);
  return image;
}

bool planeLive(int n) {
  Load_Plane(n);
  return Current.plane.rec.w[plane::kStyle] != plane::kFree;
}

Snapshot snapshot() {
  Snapshot s;
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n)
    if (planeLive(n)) s.planes.push_back(planeImage(n));
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    s.points.push_back(chainWords(p));
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    s.positions.insert(s.positions.end(), {x, y, z});
  }
  for (int d = 1; d <= Drawing_Counts.highest(kDimensionClass); ++d) {
    Load_Dimension(d);
    s.dimensionPlanes.push_back(Current.dimension.rec.w[dimension::kReference]);
  }
  return s;
}

class PlaneOrder : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
  }
  void TearDown() override {
    clearDialogScript();
    ScriptedPickTest::TearDown();
  }
  // Two squares side by side sharing their middle edge, and a third apart;
  // the first carries a note and an area dimension names it.
  void SetUpDrawing() {
    const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(50, 40),
              d = makePoint(10, 40), e = makePoint(90, 10), f = makePoint(90, 40);
    left_ = makePlane({a, b, c, d, a});
    right_ = makePlane({b, e, f, c, b});
    const int g = makePoint(120, 10), h = makePoint(150, 10), i = makePoint(150, 40);
    apart_ = makePlane({g, h, i, g});
    shared_ = b;
    Put_NGA(kPlaneClass, left_, kNoteAttribute, "left", 4);
    dimension_ = makeDimension(a, b);
    Load_Dimension(dimension_);
    int kind = 0;
    Join_Halves(kind, kAreaDimensionKind, 0);
    Current.dimension.rec.w[dimension::kKind] = kind;
    Current.dimension.rec.w[dimension::kReference] = left_;
    Put_Dimension(dimension_);
    Journal_Step(0);
  }
  static int dimensionPlane(int d) {
    Load_Dimension(d);
    return Current.dimension.rec.w[dimension::kReference];
  }
  static int referencesTo(int point, int plane) {
    int count = 0;
    for (int w : chainWords(point)) count += w == kPlaneWordBase + plane ? 1 : 0;
    return count;
  }
  int left_ = 0, right_ = 0, apart_ = 0, shared_ = 0, dimension_ = 0;
};

TEST_F(PlaneOrder, SwappingAPlaneWithItselfChangesNothing) {
  SetUpDrawing();
  const Snapshot before = snapshot();
  Swap_Plane_Numbers(left_, left_);
  EXPECT_EQ(snapshot(), before);
  // Picked twice in the command, too.
  script({clickStep(30, 25), clickStep(30, 25), clickStep(180, 100, kRight)});
  Swap_Plane_Order();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, TheExchangeMovesRecordsChainsReferencesAttributesAndDimensions) {
  SetUpDrawing();
  const std::vector<int> leftImage = planeImage(left_), rightImage = planeImage(right_);
  Swap_Plane_Numbers(left_, right_);
  std::vector<int> nowRight = planeImage(right_), nowLeft = planeImage(left_);
  nowRight[0] = left_;
  nowLeft[0] = right_;
  EXPECT_EQ(nowRight, leftImage);
  EXPECT_EQ(nowLeft, rightImage);
  EXPECT_EQ(note(right_), "left");
  EXPECT_EQ(dimensionPlane(dimension_), right_);
  // The shared point keeps one reference to each number.
  EXPECT_EQ(referencesTo(shared_, left_), 1);
  EXPECT_EQ(referencesTo(shared_, right_), 1);
}

TEST_F(PlaneOrder, SwapPlaneOrderIsUndoneAndRedoneExactly) {
  SetUpDrawing();
  const Snapshot before = snapshot();
  script({clickStep(30, 25), clickStep(70, 25), clickStep(180, 100, kRight)});
  Swap_Plane_Order();
  EXPECT_TRUE(scriptUsedUp());
  const Snapshot after = snapshot();
  EXPECT_NE(after, before);
  EXPECT_EQ(dimensionPlane(dimension_), right_);
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
  Redo_Steps(1);
  EXPECT_EQ(snapshot(), after);
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, PlaneToTopKeepsEverythingUnderTheHighestNumberAndUndoGivesItBack) {
  SetUpDrawing();
  const Snapshot before = snapshot();
  const std::vector<int> outline = chainWords(left_ + Chains.planeOffset);
  script({clickStep(30, 25), clickStep(180, 100, kRight)});
  Plane_To_Top();
  EXPECT_TRUE(scriptUsedUp());
  const int top = Drawing_Counts.highest(kPlaneClass);
  ASSERT_GT(top, apart_);
  EXPECT_FALSE(planeLive(left_));
  EXPECT_EQ(chainWords(top + Chains.planeOffset), outline);
  EXPECT_EQ(note(top), "left");
  EXPECT_EQ(dimensionPlane(dimension_), top);
  EXPECT_EQ(referencesTo(shared_, top), 1);
  EXPECT_EQ(referencesTo(shared_, left_), 0);
  const Snapshot after = snapshot();
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
  Redo_Steps(1);
  EXPECT_EQ(snapshot(), after);
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, APlaneThatIsNotPlainIsNotTaken) {
  SetUpDrawing();
  Load_Plane(apart_);
  Current.plane.rec.w[plane::kKindHatch] = plane::kGeneratedBase - 71;
  Put_Plane(apart_);
  const Snapshot before = snapshot();
  script({clickStep(135, 15), clickStep(180, 100, kRight)});
  Plane_To_Top();
  script({clickStep(135, 15), clickStep(180, 100, kRight)});
  Swap_Plane_Order();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, ThePipeRadiusAnsweredWithTheSameValueMovesNoPoint) {
  const int axis = makePoint(40, 40), surface = makePoint(60, 40), end = makePoint(40, 90);
  const int path = makeCurve({axis, end});
  // Its extents are where the pick finds it.
  makePlaneWithChain(plane::kGeneratedBase - 81, {-axis, surface, -axis, -path},
                     [](Plane_Record& r) {
                       const double box[6] = {70, 30, 100, 30, 1, -1};
                       for (int k = 0; k < 6; ++k) r.setDbl(plane::kExtents + 2 * k, box[k]);
                     });
  const int a = makePoint(120, 10), b = makePoint(150, 10), c = makePoint(150, 40);
  makePlane({a, b, c, a});
  Journal_Step(0);
  const Snapshot before = snapshot();
  answerInDialog("");  // the default: the radius it has
  script({clickStep(40, 60), clickStep(180, 100, kRight)});
  Change_Pipe_Radius();
  EXPECT_EQ(snapshot(), before);
  answerInDialog("30");
  // A plain plane is not a pipe: said, and the pick asked again.
  script({clickStep(140, 15), clickStep(40, 60), clickStep(180, 100, kRight)});
  Change_Pipe_Radius();
  EXPECT_EQ(timesShown(kNotPipeMessage), 1);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(surface, x, y, z);
  EXPECT_NEAR(x, 70.0, 1e-9);
  EXPECT_NEAR(y, 40.0, 1e-9);
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, ACancelledDragPutsThePointBackAndAPointOffTheOutlineIsRefused) {
  SetUpDrawing();
  const int off = makePoint(170, 80);
  (void)off;
  Journal_Step(0);
  const Snapshot before = snapshot();
  // A point not on the plane, then a plane point dragged and cancelled.
  script({clickStep(30, 25), clickStep(170, 80), clickStep(10, 40), clickStep(100, 90, kRight),
          clickStep(180, 100, kRight)});
  Adjust_Plane_Points();
  EXPECT_EQ(timesShown(kNotOnOutlineMessage), 1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlaneOrder, ADraggedPointMovesWithOneUndoStep) {
  SetUpDrawing();
  const Snapshot before = snapshot();
  script({clickStep(30, 25), clickStep(10, 40), clickStep(20, 60), clickStep(180, 100, kRight)});
  Adjust_Plane_Points();
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(4, x, y, z);
  EXPECT_NEAR(x, 20.0, 0.5);
  EXPECT_NEAR(y, 60.0, 0.5);
  Undo_Steps(1);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
