// The overlay of the current element: shown once when the pointer enters
// the view, removed when it leaves or a command begins, nothing after a
// regeneration with the pointer outside; the symbol categories with the
// last one repeated, the quiet and counting forms; plane centroids (the
// extents' centre when the properties fail); the six marked points of a
// long curve; markers drawn twice leave the screen as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "display/current_overlay.h"
#include "display/regeneration.h"
#include "display/view_commands.h"
#include "graphics/point_markers.h"

namespace {

using namespace yv::overlay;
using namespace yv::test;

class Overlay : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    Current_Overlay_State = Current_Overlay_State_Record{};
    Regeneration_State.overlayKind = kNone;
  }
  void TearDown() override {
    Regeneration_State.overlayKind = kNone;
    ScriptedPickTest::TearDown();
  }
  pl::Surface pixels() const { return pl::test::windowPixels(window); }
};

TEST_F(Overlay, ItShowsOnceWhenThePointerEntersAndGoesWhenItLeavesOrACommandBegins) {
  makePlane({makePoint(20, 20), makePoint(60, 20), makePoint(60, 60), makePoint(20, 60)});
  Regeneration_State.overlayKind = kPlaneCentroids;
  const pl::Surface plain = pixels();
  move(300, 300);  // outside the view
  Show_Current_Overlay(kAfterRegeneration);
  EXPECT_EQ(Current_Overlay_State.clean, 1);
  Show_Current_Overlay(kCommandBegins);
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0) << "nothing was on the screen";
  move(50, 50);  // inside
  Show_Current_Overlay(kPointerMoved);
  EXPECT_EQ(Current_Overlay_State.clean, 0);
  const pl::Surface shown = pixels();
  EXPECT_GT(pl::test::differingPixels(plain, shown), 0);
  Show_Current_Overlay(kPointerMoved);  // inside again: already shown
  EXPECT_EQ(pl::test::differingPixels(shown, pixels()), 0);
  Show_Current_Overlay(kCommandBegins);
  EXPECT_EQ(Current_Overlay_State.clean, 1);
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0) << "removed by drawing it again";
  Regeneration_State.overlayKind = kNone;
  Show_Current_Overlay(kPointerMoved);
  EXPECT_EQ(Current_Overlay_State.clean, 1);
}

TEST_F(Overlay, SymbolCategoriesCountWhatTheyMark) {
  symbolOver(20, 20, 30, 30, kTextCode);
  symbolOver(40, 20, 50, 30, kBitmapCode);
  symbolOver(60, 20, 70, 30, kReferenceCode);
  struct Case {
    int category, marked, noneFound;
  };
  const Case cases[] = {
      {kPlainAndCodes, 1, 0},
      {kReferences, 1, 0},
      {kAllButBitmaps, 2, 0},
      {kBitmaps, 1, 0},
      {kPlainAndBitmaps, 2, 0},
      {kEverySymbol, 3, 0},
      {kLinkSymbols, 0, 1},
      {0, 0, 0},  // the last category again; no message, no answer
      {10064, 0, 1},
      {9936, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    yv::clearTextWindowLines();
    int none = 0;
    Mark_Symbols_Of_Kind(c.category, none);
    EXPECT_EQ(Current_Overlay_State.marked, c.marked);
    EXPECT_EQ(none, c.noneFound);
  }
  // The messages: 64 says it found none, its quiet forms say nothing.
  yv::clearTextWindowLines();
  int none = 0;
  Mark_Symbols_Of_Kind(kLinkSymbols, none);
  EXPECT_EQ(timesShown(kNoLinksMessage), 1);
  yv::clearTextWindowLines();
  Mark_Symbols_Of_Kind(10064, none);
  Mark_Symbols_Of_Kind(9936, none);
  Mark_Symbols_Of_Kind(0, none);
  EXPECT_EQ(timesShown(kNoLinksMessage), 0);
  EXPECT_EQ(Current_Overlay_State.lastCategory, 9936);
}

TEST_F(Overlay, SymbolMarkersDrawnTwiceLeaveTheScreenAsItWas) {
  symbolOver(20, 20, 30, 30, kTextCode);
  const pl::Surface plain = pixels();
  int none = 0;
  Mark_Symbols_Of_Kind(kEverySymbol, none);
  EXPECT_GT(pl::test::differingPixels(plain, pixels()), 0);
  Mark_Symbols_Of_Kind(kEverySymbol, none);
  EXPECT_EQ(pl::test::differingPixels(plain, pixels()), 0);
}

TEST_F(Overlay, APlaneWhosePropertiesFailIsMarkedAtTheCentreOfItsExtents) {
  const int plane = makePlane({makePoint(20, 20), makePoint(60, 20), makePoint(60, 60)});
  Load_Plane(plane);
  Current.plane.rec.setExtents(yv::plane::kExtents, yv::Extents_Block{{100, 80, 50, 30, 0, 0}});
  Put_Plane(plane);
  // An outline without area has no centroid.
  const int broken = makePlane({makePoint(10, 80), makePoint(10, 80)});
  Load_Plane(broken);
  Current.plane.rec.setExtents(yv::plane::kExtents, yv::Extents_Block{{40, 20, 100, 80, 0, 0}});
  Put_Plane(broken);
  Mark_Plane_Centroids();
  std::set<std::pair<int, int>> at;
  for (int i = 0; i < 2; ++i) at.insert({Marker_List.position[i][0], Marker_List.position[i][1]});
  // World (x, y) is device (x + 10, y + 10).
  std::string seen;
  for (const auto& [x, y] : at) seen += std::to_string(x) + "," + std::to_string(y) + " ";
  EXPECT_TRUE(at.count({30 + 10, 90 + 10})) << "the extents' centre of the broken plane: " << seen;
  Mark_Plane_Centroids();  // and away again
}

TEST_F(Overlay, ACurveOfTwentyPointsIsMarkedAtSixOfThem) {
  std::vector<int> points;
  for (int i = 0; i < 20; ++i) points.push_back(makePoint(5.0 + 8.0 * i, 40));
  const int curve = makeCurve(points);
  ASSERT_GT(curve, 0);
  Marker_List.count = 0;
  Mark_Curve_Points(curve, 0);
  const int count = Marker_List.count;
  ASSERT_EQ(count, 6);
  std::set<int> xs;
  for (int i = 0; i < count; ++i) xs.insert(Marker_List.position[i][0]);
  std::set<int> expected;
  for (int k : {1, 2, 7, 13, 19, 20}) expected.insert(static_cast<int>(5 + 8 * (k - 1)) + 10);
  EXPECT_EQ(xs, expected);
  Marker_List.count = yv::markers::kListOff;
}

TEST_F(Overlay, OtherCurvesAreMarkedButTheOneWorkedOn) {
  const int worked = makeCurve({makePoint(10, 20), makePoint(30, 20), makePoint(50, 20)});
  makeCurve({makePoint(10, 80), makePoint(30, 80), makePoint(50, 80)});
  Marker_List.count = 0;
  Mark_Other_Curves(worked);
  std::set<std::pair<int, int>> at;
  for (int i = 0; i < Marker_List.count; ++i)
    at.insert({Marker_List.position[i][0], Marker_List.position[i][1]});
  // World (x, y) is device (x + 10, y + 10).
  EXPECT_EQ(at, (std::set<std::pair<int, int>>{{20, 90}, {40, 90}, {60, 90}}));
  Marker_List.count = yv::markers::kListOff;
}

TEST_F(Overlay, APointIsTakenByADimensionAsItsFirstPointOrAsThePairedSecond) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(20, 0), d = makePoint(30, 0);
  makeDimension(a, b);  // kind 4: its second word is no paired point
  const int paired = makeDimension(c, d);
  Load_Dimension(paired);
  Current.dimension.rec.w[yv::dimension::kKind] = 3;
  Put_Dimension(paired);
  const struct {
    int point, free;
  } cases[] = {{a, 0}, {b, 1}, {c, 0}, {d, 0}, {makePoint(40, 0), 1}};
  for (const auto& k : cases) {
    int result = -1;
    Point_Free_Of_Dimensions(k.point, result);
    EXPECT_EQ(result, k.free) << "point " << k.point;
  }
}

}  // namespace
