// The shadow-edit view: clicks, closing the polygon on its first point, the
// rubber band, Backspace/Delete, and the points saved to and loaded from
// SCENE2D.
#include "viewer/shadow_edit_view_mode.h"

#include <gtest/gtest.h>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

// Runs the shadow-edit view mode inside a whole data model with an offscreen window. Events go in
// through handleEvent; while the polygon is open its points sit in the mode, and closing it hands
// them to the layout and returns to the view it was entered from. Deleting returns as well, with a
// blank polygon in the layout. Mouse y counts down from the top and stored points count up from
// the bottom, so the checks subtract from the window height. The photo view has to be current
// before the edit mode is set.
constexpr int kW = 320, kH = 240;

class ShadowEditViewModeTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, kW, kH, glut::kDisplayMode), 1);
  }
  // The data model in the photo view, then the shadow edit entered from it.
  CShadowEditViewMode& enter(CDataModel& model) {
    // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function returning a reference.
    EXPECT_TRUE(build(model));
    model.reshape(kW, kH);
    model.setViewMode("PHOTO_VIEW_MODE");
    model.setViewMode("SHADOW_EDIT_VIEW_MODE");
    return *static_cast<CShadowEditViewMode*>(*model.currentViewMode());
  }
  // Press and release at one place; the press is what adds a point, and the release is ignored.
  static void click(CShadowEditViewMode& mode, double x, double y) {
    mode.handleEvent(event::kLeftButton, x, y, glut::kDown, 0, nullptr);
    mode.handleEvent(event::kLeftButton, x, y, glut::kUp, 0, nullptr);
  }
  static std::string current(CDataModel& model) { return (*model.currentViewMode())->name(); }
  test::COffscreenGlut seam_;
};

TEST_F(ShadowEditViewModeTest, EnteringClearsTheLayoutsPolygon) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  model.reshape(kW, kH);
  auto& layout = *static_cast<CLayout2D*>(model.layoutObjects().front());
  layout.setPoints({{10, 20, -1}, {30, 40, -1}, {50, 60, -1}, {70, 80, -1}});
  model.setViewMode("PHOTO_VIEW_MODE");
  model.setViewMode("SHADOW_EDIT_VIEW_MODE");
  auto& mode = *static_cast<CShadowEditViewMode*>(*model.currentViewMode());
  EXPECT_EQ(mode.enteredFrom(), model.viewMode("PHOTO_VIEW_MODE"));
  EXPECT_EQ(mode.camera(), model.viewMode("PHOTO_VIEW_MODE")->camera());
  // The cleared polygon is three points at zero rather than none, since setPoints with an empty
  // list leaves the old points in place.
  ASSERT_EQ(layout.pointCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(layout.point(i).y, 0.0);
  EXPECT_TRUE(mode.points().empty());
}

TEST_F(ShadowEditViewModeTest, ClicksCloseOnTheFirstPoint) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> clicks;
    bool closed;
    std::size_t points;  // the layout's (closed) or the mode's (open)
  };
  // With three points placed, a click within 5 pixels of the first closes the polygon and is not
  // stored itself. (52, 53) is sqrt(4 + 9) = 3.6 away and (53, 54) exactly sqrt(9 + 16) = 5;
  // (55.1, 50) is 5.1 away and becomes the fourth point.
  const Case cases[] = {
      {"second click on the first never closes", {{50, 50}, {52, 50}}, false, 2},
      {"a triangle takes four clicks", {{50, 50}, {150, 50}, {100, 150}, {52, 53}}, true, 3},
      {"exactly 5 pixels closes", {{50, 50}, {150, 50}, {100, 150}, {53, 54}}, true, 3},
      {"5.1 pixels adds a point", {{50, 50}, {150, 50}, {100, 150}, {55.1, 50}}, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataModel model;
    CShadowEditViewMode& mode = enter(model);
    for (const auto& [x, y] : c.clicks) click(mode, x, y);
    if (c.closed) {
      EXPECT_EQ(current(model), "PHOTO_VIEW_MODE");
      EXPECT_TRUE(mode.points().empty());
      ASSERT_EQ(mode.layout()->pointCount(), static_cast<int>(c.points));
      // Window points are y upwards.
      EXPECT_NEAR(mode.layout()->point(0).x, 50, 1e-9);
      EXPECT_NEAR(mode.layout()->point(0).y, kH - 50, 1e-9);
      EXPECT_NEAR(mode.layout()->point(2).y, kH - 150, 1e-9);
      // The band's end is back on the first point, not on the closing click at 52 or 53.
      EXPECT_EQ(mode.cursorPoint().x, 50);
    } else {
      EXPECT_EQ(current(model), "SHADOW_EDIT_VIEW_MODE");
      ASSERT_EQ(mode.points().size(), c.points);
      EXPECT_EQ(mode.points()[0].z, -1.0);
    }
  }
}

TEST_F(ShadowEditViewModeTest, TheWindowFixupShiftsThePoints) {
  CDataModel model;
  CShadowEditViewMode& mode = enter(model);
  viewerWindowState().internalWindowFixup = 7;
  const Vector3 p = mode.windowPoint(10, 20);
  EXPECT_EQ(p.x, 10);
  // 240 - 20 + 7 = 227; the fixup shifts y alone.
  EXPECT_EQ(p.y, kH - 20 + 7);
  EXPECT_EQ(p.z, -1.0);
}

TEST_F(ShadowEditViewModeTest, TheRubberBandFollowsTheMouseAfterTheFirstClick) {
  CDataModel model;
  CShadowEditViewMode& mode = enter(model);
  const int mouse[2] = {100, 40};
  // The position comes from the array in the last argument, not from the 3, 3. Before the first
  // click there is no band, so the motion is ignored.
  mode.handleEvent(event::kPassiveMotion, 3, 3, 0, 0, mouse);
  EXPECT_EQ(mode.cursorPoint().x, 0.0);
  EXPECT_EQ(mode.cursorPoint().y, 0.0);
  click(mode, 50, 50);
  mode.handleEvent(event::kPassiveMotion, 3, 3, 0, 0, mouse);
  EXPECT_EQ(mode.cursorPoint().x, 100.0);
  EXPECT_EQ(mode.cursorPoint().y, kH - 40.0);
  // A release, the wheel and keys are ignored.
  mode.handleEvent(event::kLeftButton, 200, 200, glut::kUp, 0, nullptr);
  mode.handleEvent(event::kCharacter, 0, 0, 's', 0, nullptr);
  EXPECT_EQ(mode.points().size(), 1u);
}

TEST_F(ShadowEditViewModeTest, DeleteClearsThePolygonAndReturns) {
  CDataModel model;
  CShadowEditViewMode& mode = enter(model);
  click(mode, 50, 50);
  click(mode, 150, 50);
  mode.handleEvent(event::kDelete, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(current(model), "PHOTO_VIEW_MODE");
  EXPECT_TRUE(mode.points().empty());
  // The two placed points do not reach the layout, which holds three zero points.
  ASSERT_EQ(mode.layout()->pointCount(), 3);
  EXPECT_EQ(mode.layout()->point(1).x, 0.0);
}

TEST_F(ShadowEditViewModeTest, MenuCommandsGoToThePhotoView) {
  CDataModel model;
  CShadowEditViewMode& mode = enter(model);
  auto& photo = *static_cast<CPhotoViewMode*>(model.viewMode("PHOTO_VIEW_MODE"));
  // Compared with the state before, so the test does not depend on the default.
  const bool before = photo.floorShadow();
  mode.handleEvent(event::kMenu, 0, 0, 3204, 0, nullptr);
  EXPECT_EQ(photo.floorShadow(), !before);
}

TEST_F(ShadowEditViewModeTest, PointsAreSavedAndLoadedOnce) {
  std::string saved;
  {
    CDataModel model;
    CShadowEditViewMode& mode = enter(model);
    // Naming the type once is enough: the first pair sets the element type of the list.
    for (const auto& [x, y] : {std::pair{40.0, 40.0}, {200.0, 40.0}, {120.0, 200.0}})
      click(mode, x, y);
    // About 1.4 pixels from the first point, so this closes the triangle.
    click(mode, 41, 41);
    ASSERT_EQ(current(model), "PHOTO_VIEW_MODE");
    model.saveLayout();
    CProfile& profile = *model.getProfile();
    int count = 0;
    profile.getInt("SCENE2D", "NumShadowPoints", &count);
    EXPECT_EQ(count, 3);
    double x = 0, y = 0, z = 0;
    profile.getDouble("SCENE2D", "ShadowPoint2X", &x);
    profile.getDouble("SCENE2D", "ShadowPoint2Y", &y);
    profile.getDouble("SCENE2D", "ShadowPoint2Z", &z);
    EXPECT_NEAR(x, 120, 1e-6);
    EXPECT_NEAR(y, kH - 200, 1e-6);
    EXPECT_EQ(z, -1.0);
    profile.getString("SCENE2D", "ShadowPoint0X", saved);
    // The configuration the next run reads.
    for (const char* key :
         {"NumShadowPoints", "ShadowPoint0X", "ShadowPoint0Y", "ShadowPoint0Z", "ShadowPoint1X",
          "ShadowPoint1Y", "ShadowPoint1Z", "ShadowPoint2X", "ShadowPoint2Y", "ShadowPoint2Z"}) {
      std::string text;
      profile.getString("SCENE2D", key, text);
      set("SCENE2D", key, text);
    }
  }
  for (const char* load : {"0", "1"}) {
    SCOPED_TRACE(load);
    set("SCENE2D", "LoadPosition", load);
    CDataModel model;
    ASSERT_TRUE(build(model));
    model.reshape(kW, kH);
    model.setViewMode("PHOTO_VIEW_MODE");
    model.loadShadowPoints();
    auto& layout = *static_cast<CLayout2D*>(model.layoutObjects().front());
    if (std::string(load) == "0") {
      // With LoadPosition 0 the saved points stay in the configuration and the layout stays empty.
      EXPECT_EQ(layout.pointCount(), 0);
      continue;
    }
    ASSERT_EQ(layout.pointCount(), 3);
    EXPECT_NEAR(layout.point(0).x, 40, 1e-6);
    EXPECT_NEAR(layout.point(2).y, kH - 200, 1e-6);
    // Only the first call loads.
    layout.setPoints({{1, 1, -1}});
    // One point has just replaced the loaded three; loading again would bring the count back to 3.
    model.loadShadowPoints();
    EXPECT_EQ(layout.pointCount(), 1);
  }
  EXPECT_FALSE(saved.empty());
}

}  // namespace
}  // namespace vz
