// Tag markers as the user places them from Surface > Options: attach
// markers along a picked line with the count and height asked, hit-point
// markers at picked positions with either answer for axis 3, and an axis
// point flipped through the base and back; tags, numbers, pens, sizes and
// Edit > Undo.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/style_words.h"
#include "database/journal.h"
#include "gui/dialog_script.h"
#include "solids/plane_tools.h"
#include "database/tag_markers.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::tag_markers;

std::string attributeText(int point, int code) {
  std::string text;
  int length = 0;
  Get_NGA(kPointClass, point, code, text, length);
  return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
}

std::array<double, 3> xyz(int p) {
  std::array<double, 3> r{};
  Get_Point_Xyz(p, r[0], r[1], r[2]);
  return r;
}

// Points carrying a given tag, in number order.
std::vector<int> tagged(const std::string& tag) {
  std::vector<int> found;
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p)
    if (Point_Exists(p) == 0 && attributeText(p, 5) == tag) found.push_back(p);
  return found;
}

// The other ends of the lines at point p, with the pen of each line.
std::vector<std::pair<int, int>> linesAt(int p) {
  std::vector<std::pair<int, int>> ends;
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a == 0) continue;
    a = std::abs(a);
    if (a == p || b == p) ends.push_back({a == p ? b : a, Pen_Of_Style_Word(Get_Line_Attr(n))});
  }
  return ends;
}

class TagMarkers : public PlaneCuttingTest {
 protected:
  void TearDown() override {
    clearDialogScript();
    PlaneCuttingTest::TearDown();
  }
  void SetUp() override {
    PlaneCuttingTest::SetUp();
    startDialogs();
    clearDialogScript();
    Tag_Marker_Defaults = Tag_Marker_Defaults_Record{};
  }
  static void yesNo(int yes) { clickInDialog(yes != 0 ? prompt_form::kOk : prompt_form::kNo); }
  // A line from (0, 0) to (100, 0): the drawing's extents give size 20.
  static int lineAlongX() {
    const double extents[6] = {100, 0, 0, 0, 0, 0};
    setModelExtents(extents);
    return makeLine(makePoint(0, 0), makePoint(100, 0));
  }
};

TEST_F(TagMarkers, AttachMarkersSpreadAlongALine) {
  lineAlongX();
  answerInDialog("3");
  answerInDialog("5");
  script({clickStep(60, 0), clickStep(150, 100, kRight)});
  Place_Attach_Points(kAttachKind);
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<int> bases = tagged("ATTACH");
  ASSERT_EQ(bases.size(), 3u);
  const double along[3] = {0, 50, 100};
  for (std::size_t i = 0; i < bases.size(); ++i) {
    SCOPED_TRACE(i);
    const auto base = xyz(bases[i]);
    EXPECT_NEAR(base[0], along[i], 1e-9);
    EXPECT_NEAR(base[1], 0.0, 1e-9);
    EXPECT_NEAR(base[2], 5.0, 1e-9);
    const auto ends = linesAt(bases[i]);
    ASSERT_EQ(ends.size(), 3u);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const int p = ends[axis].first;
      EXPECT_EQ(ends[axis].second, 47);
      EXPECT_EQ(attributeText(p, 5), std::to_string(axis + 1));
      auto want = base;
      want[axis] += 20.0;  // 0.2 of the drawing's 100 wide extents
      const auto got = xyz(p);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 1e-9);
    }
  }
  // The answers are kept for the next line.
  EXPECT_EQ(Tag_Marker_Defaults.count, 3);
  EXPECT_EQ(Tag_Marker_Defaults.height, 5.0);
}

TEST_F(TagMarkers, TheCountStaysWithinTwoToThirty) {
  lineAlongX();
  answerInDialog("31");  // refused, asked again
  answerInDialog("1");   // refused too
  answerInDialog("2");
  answerInDialog("0");
  script({clickStep(60, 0), clickStep(150, 100, kRight)});
  Place_Attach_Points(kAttachKind);
  const std::vector<int> bases = tagged("ATTACH");
  ASSERT_EQ(bases.size(), 2u);  // one at each end
  EXPECT_NEAR(xyz(bases[0])[0], 0.0, 1e-9);
  EXPECT_NEAR(xyz(bases[1])[0], 100.0, 1e-9);
}

TEST_F(TagMarkers, ACancelledCountAddsNothing) {
  lineAlongX();
  answerInDialog("!");
  script({clickStep(60, 0)});
  const int points = livePoints(), lines = liveLines();
  Place_Attach_Points(kAttachKind);
  EXPECT_EQ(livePoints(), points);
  EXPECT_EQ(liveLines(), lines);
}

TEST_F(TagMarkers, HitPointsWithEitherAxisThreeAnswer) {
  lineAlongX();
  yesNo(0);  // no local axes
  yesNo(1);  // axis 3 up
  yesNo(0);  // axis 3 down
  clickInDialog(prompt_form::kCancel);
  script({clickStep(30, 40), clickStep(70, 40), clickStep(150, 100, kRight)});
  Place_Hit_Points(kHitPointKind);
  const std::vector<int> bases = tagged("HITPT ");
  ASSERT_EQ(bases.size(), 2u);
  const double axis3[2] = {20.0, -20.0};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto ends = linesAt(bases[i]);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].second, 61);
    EXPECT_NEAR(xyz(ends[2].first)[2] - xyz(bases[i])[2], axis3[i], 1e-9) << i;
  }
  EXPECT_EQ(Tag_Marker_Defaults.localAxes, 0);
}

TEST_F(TagMarkers, AFreePositionFlipsNothing) {
  lineAlongX();
  answerInDialog("2");
  answerInDialog("0");
  script({clickStep(60, 0), clickStep(150, 100, kRight)});
  Place_Attach_Points(kAttachKind);
  const int base = tagged("ATTACH").front();
  const int axisX = linesAt(base)[0].first;
  script({clickStep(150, 60), clickStep(150, 100, kRight)});
  Flip_Point_Through_Line_End();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_NEAR(xyz(axisX)[0], 20.0, 1e-9);
}

TEST_F(TagMarkers, SizesFromTheExtentsOrTheDefaults) {
  Reset_Model_Extents();
  EXPECT_EQ(markerSize(kLineSize), 100.0);
  EXPECT_EQ(markerSize(kSingleSize), 2.0);
  const double small[6] = {5, 0, 5, 0, 0, 0};  // no range above 10
  setModelExtents(small);
  EXPECT_EQ(markerSize(kLineSize), 100.0);
  const double wide[6] = {10, 0, 20, -30, 5, 0};
  setModelExtents(wide);
  EXPECT_DOUBLE_EQ(markerSize(kSingleSize), 10.0);
}

}  // namespace
