// Unfolding a plane onto its neighbour: the fold angle, the joined outline
// of the two planes, and the command as the user runs it: a tray's side
// folded flat onto its base, a gap, the steep-fold question, and a fold
// that is given up changing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "database/journal.h"
#include "database/point_store.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "console/prompt_form.h"
#include "solids/plane_tools.h"
#include "solids/plane_unfolding.h"
#include "commands/tests/line_input_fixture.h"
#include "database/plane_record.h"
#include "display/plane_measurement.h"

namespace {

using namespace yv;
using namespace yv::test;
using yv::test::makePlane;
using yv::test::makePoint;
using namespace yv::unfolding;

constexpr double kPi = std::numbers::pi;

TEST(UnfoldGeometry, FoldAngles) {
  const double u[3] = {1, 0, 0};
  const double s = std::sqrt(0.5);
  struct Case {
    const char* name;
    double intoA[3], intoB[3], angle;
  } const cases[] = {
      {"coplanar: no turn", {0, -1, 0}, {0, 1, 0}, 0.0},
      {"a side standing up", {0, 0, 1}, {0, 1, 0}, kPi / 2},
      {"a side leaning out", {0, -s, s}, {0, 1, 0}, kPi / 4},
      {"a side hanging down", {0, 0, -1}, {0, 1, 0}, -kPi / 2},
  };
  for (const Case& c : cases) {
    double angle = 99;
    ASSERT_TRUE(foldAngle(u, c.intoA, c.intoB, angle)) << c.name;
    EXPECT_NEAR(std::remainder(angle - c.angle, 2 * kPi), 0.0, 1e-12) << c.name;
  }
  EXPECT_NEAR(otherWay(2.0), 2.0 - kPi, 1e-15);
  EXPECT_NEAR(otherWay(-2.0), kPi - 2.0, 1e-15);
  EXPECT_EQ(gapDistance(5.0, kPi / 2), 5.0);
  EXPECT_NEAR(gapDistance(-5.0, kPi / 2), 5.0, 1e-12);  // a right angle: |gap|
  EXPECT_NEAR(gapDistance(-5.0, kPi / 4), 2.5, 1e-12);
}

TEST(UnfoldGeometry, JoinedOutlines) {
  // A = 1 2 3 4 with the hinge 1-2 (k = 0); B = 2 1 5 6 shares it.
  struct Case {
    const char* name;
    std::vector<int> a;
    int k;
    bool aCopied, bCopied;
    std::vector<int> b, joined;
  } const cases[] = {
      {"b met first", {1, 2, 3, 4, 1}, 0, false, false, {2, 1, 5, 6, 2}, {2, 3, 4, 1, 5, 6, 2}},
      {"a met first", {1, 2, 3, 4, 1}, 0, false, false, {1, 6, 5, 2, 1}, {1, 6, 5, 2, 3, 4, 1}},
      {"the shared edge closes B",
       {1, 2, 3, 4, 1},
       0,
       false,
       false,
       {1, 2, 5, 6, 1},
       {1, 4, 3, 2, 5, 6, 1}},
      {"hinge copies of a gap",
       {11, 12, 3, 4, 11},
       0,
       true,
       true,
       {2, 1, 5, 6, 2},
       {2, 12, 3, 4, 11, 1, 5, 6, 2}},
      {"the hinge at A's closing edge",
       {3, 4, 1, 2, 3},
       2,
       false,
       false,
       {2, 1, 5, 6, 2},
       {2, 3, 4, 1, 5, 6, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        joinOutlines(
            c.a, c.k,
            c.a[static_cast<std::size_t>(c.k)] > 10 ? 1 : c.a[static_cast<std::size_t>(c.k)],
            c.a[static_cast<std::size_t>(c.k) + 1] > 10 ? 2
                                                        : c.a[static_cast<std::size_t>(c.k) + 1],
            c.aCopied, c.bCopied, c.b),
        c.joined)
        << c.name;
  }
}

class Unfolding : public constructiontest::LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Unfold_Settings = Unfold_Settings_Record{};
  }
  // The plane that is unfolded: 60 square at height 0, its edge y = 40 the
  // hinge; its far corners belong to it alone, so a click there picks it.
  void flatFace() {
    corner[0] = makePoint(20, 40, 0);
    corner[1] = makePoint(80, 40, 0);
    corner[2] = makePoint(80, 100, 0);
    corner[3] = makePoint(20, 100, 0);
    face = makePlane({corner[0], corner[1], corner[2], corner[3], corner[0]});
  }
  void pickFace() const { click(80, 100); }
  // Its neighbour on the hinge, leaning up and away at 45 degrees.
  int leaningNeighbour() {
    return makePlane(
        {corner[1], corner[0], makePoint(20, 20, 20), makePoint(80, 20, 20), corner[1]});
  }
  static std::array<double, 3> xyz(int p) {
    std::array<double, 3> r{};
    Get_Point_Xyz(p, r[0], r[1], r[2]);
    return r;
  }
  static void expectAt(int p, double x, double y, double z) {
    const auto got = xyz(p);
    EXPECT_NEAR(got[0], x, 1e-9);
    EXPECT_NEAR(got[1], y, 1e-9);
    EXPECT_NEAR(got[2], z, 1e-9);
  }
  static std::vector<int> livePlanes() {
    std::vector<int> list;
    for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
      Load_Plane(n);
      if (Current.plane.rec.w[plane::kStyle] != plane::kFree) list.push_back(n);
    }
    return list;
  }
  static double area(int n) {
    double a = 0, perimeter = 0;
    int status = 0;
    Plane_Area(n, a, perimeter, status);
    return status == 0 ? a : -1.0;
  }
  static int livePoints() {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(kPointClass); ++n)
      count += Point_Exists(n) == 0 ? 1 : 0;
    return count;
  }
  int corner[4] = {}, face = 0;
};

const double kLean = 60 * std::sqrt(0.5);  // 60 along a 45-degree slope

TEST_F(Unfolding, ALoneSharedEdgeIsTakenAtOnce) {
  flatFace();
  leaningNeighbour();
  clickInDialog(kDlgOkId);
  pickFace();
  rightClick();
  Unfold_Plane_Command();
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_NEAR(area(planes[0]), 3600 + 60 * 20 * std::sqrt(2.0), 1e-6);
  // The face continues the neighbour's slope beyond the hinge.
  expectAt(corner[2], 80, 40 + kLean, -kLean);
  expectAt(corner[3], 20, 40 + kLean, -kLean);
  expectAt(corner[0], 20, 40, 0);
  EXPECT_GE(timesShown(kJoinedMessage), 1);
  // One undo step takes the fold and the join back.
  Undo_Steps(1);
  EXPECT_EQ(livePlanes().size(), 2u);
  expectAt(corner[2], 80, 100, 0);
}

TEST_F(Unfolding, AGapMovesTheFoldedPlaneAway) {
  struct Case {
    const char* gap;
    double away;
  } const cases[] = {{"5", 5.0}, {"-4", 2.0}};  // a 45-degree fold: half of |gap|
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    yv::test::clearDrawingState();
    flatFace();
    leaningNeighbour();
    typeInDialog(2, c.gap);
    clickInDialog(kDlgOkId);
    pickFace();
    rightClick();
    const int before = livePoints();
    Unfold_Plane_Command();
    EXPECT_EQ(livePoints(), before + 4);  // every point of the face copied
    expectAt(corner[2], 80, 100, 0);      // the originals stay
    const std::vector<int> planes = livePlanes();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_NEAR(area(planes[0]), 3600 + 60 * 20 * std::sqrt(2.0) + 60 * c.away, 1e-6);
  }
}

TEST_F(Unfolding, ASteepFoldAsksWhichWay) {
  struct Case {
    int button;
    double y, z;  // where the far corner goes
  } const cases[] = {
      {prompt_form::kNo, 40 - 60 / std::sqrt(5.0), 120 / std::sqrt(5.0)},   // beside it
      {prompt_form::kOk, 40 + 60 / std::sqrt(5.0), -120 / std::sqrt(5.0)},  // onto it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    yv::test::clearDrawingState();
    flatFace();
    // The neighbour folded back under the face.
    makePlane({corner[1], corner[0], makePoint(20, 50, -20), makePoint(80, 50, -20), corner[1]});
    clickInDialog(kDlgOkId);
    pickFace();
    clickInDialog(c.button);
    rightClick();
    Unfold_Plane_Command();
    expectAt(corner[2], 80, c.y, c.z);
  }
}

TEST_F(Unfolding, AFoldThatCannotBeWorkedOutChangesNothing) {
  flatFace();
  // A neighbour of three points in a row on the hinge has no plane, and a
  // third plane on the far corner would have had that point copied.
  makePlane({corner[1], corner[0], makePoint(50, 40, 0), corner[1]});
  makePlane({corner[3], makePoint(0, 100, 0), makePoint(0, 60, 0), corner[3]});
  const int points = livePoints(), lines = linesInUse();
  clickInDialog(kDlgOkId);
  pickFace();
  rightClick();
  Unfold_Plane_Command();
  EXPECT_EQ(livePlanes().size(), 3u);
  EXPECT_EQ(livePoints(), points);
  EXPECT_EQ(linesInUse(), lines);
  expectAt(corner[2], 80, 100, 0);
}

TEST_F(Unfolding, ACoplanarNeighbourIsOnlyJoined) {
  flatFace();
  makePlane({corner[0], corner[3], makePoint(0, 100, 0), makePoint(0, 40, 0), corner[0]});
  clickInDialog(kDlgOkId);
  pickFace();
  rightClick();
  Unfold_Plane_Command();
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_NEAR(area(planes[0]), 3600 + 20 * 60, 1e-6);
  expectAt(corner[2], 80, 100, 0);
}

TEST_F(Unfolding, APlaneWithoutNeighbourIsPickedAgain) {
  flatFace();
  clickInDialog(kDlgOkId);
  pickFace();
  rightClick();
  Unfold_Plane_Command();
  EXPECT_EQ(livePlanes().size(), 1u);
  EXPECT_GE(timesShown(kNoSharedEdge), 1);
}

}  // namespace
