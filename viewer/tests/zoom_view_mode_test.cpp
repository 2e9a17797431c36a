// The zoom view: its three states, the rectangle and both frusta (a parent
// with and without a frustum of its own), the arrows when zoomed and the
// menu commands handed to the parent.
#include "viewer/zoom_view_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

constexpr int kW = 320, kH = 240;
// tan(22.5 degrees): the half height of the 45-degree view at distance 1.
const double kTy = std::tan(45.0 * 3.14159265358979323846 / 360.0);
// The 4:3 window widens the half height of about 0.4142 to a half width of about 0.5523. Both are
// in frustum units at distance 1, so a full view runs from -kTx to kTx and from -kTy to kTy.
const double kTx = kW * kTy / kH;

class ZoomViewModeTest : public test::ViewerConfigTest {
 protected:
  // The seam and the application are installed before build and reshape run. The reshape gives the
  // model the window size that the pixel arithmetic of the tests relies on. A failed ASSERT here
  // makes gtest skip the test body.
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, kW, kH, glut::kDisplayMode), 1);
    glutApplication() = &app_;
    ASSERT_TRUE(build(model_));
    model_.reshape(kW, kH);
  }
  // The parent mode has to be set first, because the zoom takes the mode it is entered from as its
  // parent. Loops call this again while still zoomed, and entering anew puts the zoom back to
  // idle.
  CZoomViewMode& enterZoom(const char* from = "MODEL_VIEW_MODE") {
    model_.setViewMode(from);
    model_.setViewMode("ZOOM_VIEW_MODE");
    // The cast is unchecked and holds only because the zoom mode was made current just above.
    return *static_cast<CZoomViewMode*>(*model_.currentViewMode());
  }
  // Expects an idle zoom: in the zoomed state the press would only return to idle and start no
  // rectangle.
  void drag(CZoomViewMode& zoom, int x0, int y0, int x1, int y1) {
    zoom.handleEvent(event::kLeftButton, x0, y0, glut::kDown, 0, nullptr);
    const int mouse[2] = {x1, y1};
    // The drag position travels in the mouse array; the x and y arguments are not used for it,
    // hence the zeros.
    zoom.handleEvent(event::kLeftDrag, 0, 0, 0, 0, mouse);
    zoom.handleEvent(event::kLeftButton, x1, y1, glut::kUp, 0, nullptr);
  }
  test::COffscreenGlut seam_;
  CDataModel model_;
  CDataModel appModel_;
  // Keeps a pointer to appModel_, which is declared earlier and so outlives it.
  test::RecordingApp app_{&appModel_, nullptr, nullptr};
};

// The order is left, top, right, bottom with y pointing up, so top is the larger of the two
// vertical values. The tolerance covers rounding only.
void expectFrustum(const FrustumRect& got, double left, double top, double right, double bottom) {
  EXPECT_NEAR(got.left, left, 1e-12);
  EXPECT_NEAR(got.top, top, 1e-12);
  EXPECT_NEAR(got.right, right, 1e-12);
  EXPECT_NEAR(got.bottom, bottom, 1e-12);
}

TEST_F(ZoomViewModeTest, EnteringShowsTheParentsOwnView) {
  CZoomViewMode& zoom = enterZoom();
  EXPECT_EQ(zoom.enteredFrom(), model_.viewMode("MODEL_VIEW_MODE"));
  EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kIdle);
  EXPECT_EQ(zoom.zoomRect().x1, kW);
  EXPECT_EQ(zoom.zoomRect().y1, kH);
  expectFrustum(zoom.viewFrustum(), -kTx, kTy, kTx, -kTy);
  expectFrustum(zoom.sceneFrustum(), -kTx, kTy, kTx, -kTy);
}

TEST_F(ZoomViewModeTest, PressDragAndReleaseZoomThenAPressReturns) {
  CZoomViewMode& zoom = enterZoom();
  // Fractions are cut, not rounded: 80.7 gives 80, where rounding would give 81. The press sets
  // both corners to the same point.
  zoom.handleEvent(event::kLeftButton, 80.7, 60.2, glut::kDown, 0, nullptr);
  EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kDragging);
  EXPECT_TRUE(zoom.showRect());
  EXPECT_EQ(zoom.zoomRect().x0, 80);
  EXPECT_EQ(zoom.zoomRect().y1, 60);
  const int mouse[2] = {240, 180};
  zoom.handleEvent(event::kLeftDrag, 5, 5, 0, 0, mouse);
  EXPECT_EQ(app_.status, "zoom in area:  160 X 120");
  EXPECT_EQ(zoom.zoomRect().x1, 240);
  zoom.handleEvent(event::kLeftButton, 240, 180, glut::kUp, 0, nullptr);
  EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kZoomed);
  EXPECT_FALSE(zoom.showRect());
  // The rectangle is 160 of 320 pixels wide and centred on (160, 120), so the view halves without
  // moving.
  expectFrustum(zoom.viewFrustum(), -kTx / 2, kTy / 2, kTx / 2, -kTy / 2);
  // A release in the zoomed state changes nothing; a press returns.
  zoom.handleEvent(event::kLeftButton, 1, 1, glut::kUp, 0, nullptr);
  EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kZoomed);
  zoom.handleEvent(event::kLeftButton, 1, 1, glut::kDown, 0, nullptr);
  EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kIdle);
  EXPECT_FALSE(zoom.showRect());
  EXPECT_EQ(app_.status, "");
}

TEST_F(ZoomViewModeTest, AClickWithoutADragCancels) {
  CZoomViewMode& zoom = enterZoom();
  for (int release : {100, 101}) {  // less than 2 pixels wide
    SCOPED_TRACE(release);
    // A marker value, so the empty status checked below must have been written by the click
    // itself.
    app_.status = "unset";
    zoom.handleEvent(event::kLeftButton, 100, 100, glut::kDown, 0, nullptr);
    // The rectangle is 50 pixels high, so its width alone is enough to cancel the zoom.
    zoom.handleEvent(event::kLeftButton, release, 150, glut::kUp, 0, nullptr);
    EXPECT_EQ(zoom.zoomState(), CZoomViewMode::kIdle);
    EXPECT_FALSE(zoom.showRect());
    EXPECT_EQ(app_.status, "");
  }
}

TEST_F(ZoomViewModeTest, RectanglesGiveTheirFrusta) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;  // press and release
    double s, dx, dy;    // zoom factor and centre offset in pixels
  };
  // The longer side in pixels sets the factor, and a square uses its width: 40 x 120 gives 120 /
  // 240 = 0.5, 3 x 3 gives 3 / 320. Offsets run from the window's centre with y up: centre (20,
  // 60) gives 20 - 160 = -140 and 120 - 60 = 60. Halves are cut towards zero, so 1.5 - 160 =
  // -158.5 becomes -158.
  const Case cases[] = {
      {"centred half", 80, 60, 240, 180, 0.5, 0, 0},
      {"dragged backwards", 240, 180, 80, 60, 0.5, 0, 0},
      {"taller than wide", 0, 0, 40, 120, 0.5, -140, 60},
      {"wider than tall", 160, 120, 320, 160, 0.5, 80, -20},
      {"odd centre truncated", 0, 0, 3, 3, 3.0 / kW, -158, 118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZoomViewMode& zoom = enterZoom();
    drag(zoom, c.x0, c.y0, c.x1, c.y1);
    ASSERT_EQ(zoom.zoomState(), CZoomViewMode::kZoomed);
    // Turns pixels into frustum units, the window being 2 * kTx wide: 80 pixels give kTx / 2.
    const double cx = 2 * kTx * c.dx / kW, cy = 2 * kTy * c.dy / kH;
    expectFrustum(zoom.viewFrustum(), cx - kTx * c.s, cy + kTy * c.s, cx + kTx * c.s,
                  cy - kTy * c.s);
    // The model view has no frustum of its own: the scene frustum is the
    // view frustum moved by the parent's centre (0 here).
    expectFrustum(zoom.sceneFrustum(), cx - kTx * c.s, cy + kTy * c.s, cx + kTx * c.s,
                  cy - kTy * c.s);
  }
}

TEST_F(ZoomViewModeTest, AParentsOwnFrustumShapesTheSceneFrustum) {
  CViewMode& model = *model_.viewMode("MODEL_VIEW_MODE");
  // With only the centre set, the half sizes still come from the 45-degree view, and the centre is
  // added to each edge.
  model.frustumCentre() = {0.25, -0.5};
  CZoomViewMode& zoom = enterZoom();
  drag(zoom, 80, 60, 240, 180);
  expectFrustum(zoom.sceneFrustum(), 0.25 - kTx / 2, -0.5 + kTy / 2, 0.25 + kTx / 2,
                -0.5 - kTy / 2);
  // A parent with half sizes of its own (the photo view's frustum).
  model.frustumHalfSize() = {0.8, 0.6};
  zoom.handleEvent(event::kLeftButton, 0, 0, glut::kDown, 0, nullptr);  // back
  drag(zoom, 0, 0, 160, 120);
  const double dx = -80, dy = 60, s = 0.5;
  // Here cx is -0.4 and cy is 0.3, so the expected edges are left -0.55, top 0.1, right 0.25 and
  // bottom -0.5.
  const double cx = 2 * 0.8 * dx / kW, cy = 2 * 0.6 * dy / kH;
  expectFrustum(zoom.sceneFrustum(), cx - 0.8 * s + 0.25, cy + 0.6 * s - 0.5, cx + 0.8 * s + 0.25,
                cy - 0.6 * s - 0.5);
  model.frustumCentre() = {};
  model.frustumHalfSize() = {};
}

TEST_F(ZoomViewModeTest, ArrowsShiftTheZoomedViewInsideTheWindow) {
  struct Case {
    int x0, y0, x1, y1;
    int code;
    double horizontal, vertical;
  };
  // Each pair holds a rectangle clear of the window's edges, which shifts by 0.001, and one
  // touching the edge that blocks that arrow: x0 at 0 for left, x1 at kW for right, y0 at 0 for
  // down, y1 at kH for up.
  const Case cases[] = {
      {10, 10, 100, 100, event::kLeft, -0.001, 0}, {0, 10, 100, 100, event::kLeft, 0, 0},
      {10, 10, 100, 100, event::kRight, 0.001, 0}, {10, 10, kW, 100, event::kRight, 0, 0},
      {10, 10, 100, 100, event::kDown, 0, -0.001}, {10, 0, 100, 100, event::kDown, 0, 0},
      {10, 10, 100, 100, event::kUp, 0, 0.001},    {10, 10, 100, kH, event::kUp, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.code << " " << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1);
    CZoomViewMode& zoom = enterZoom();
    drag(zoom, c.x0, c.y0, c.x1, c.y1);
    // Copies taken before the arrow, so the shift is measured against the unshifted frusta.
    const FrustumRect view = zoom.viewFrustum(), scene = zoom.sceneFrustum();
    zoom.handleEvent(c.code, 0, 0, 0, 0, nullptr);
    expectFrustum(zoom.viewFrustum(), view.left + c.horizontal, view.top + c.vertical,
                  view.right + c.horizontal, view.bottom + c.vertical);
    expectFrustum(zoom.sceneFrustum(), scene.left + c.horizontal, scene.top + c.vertical,
                  scene.right + c.horizontal, scene.bottom + c.vertical);
    // The arrow moves the frusta while the pixel rectangle keeps its place.
    EXPECT_EQ(zoom.zoomRect().x0, std::min(c.x0, c.x1));
  }
  // Not zoomed, the arrows do nothing.
  CZoomViewMode& zoom = enterZoom();
  const FrustumRect view = zoom.viewFrustum();
  zoom.handleEvent(event::kLeft, 0, 0, 0, 0, nullptr);
  expectFrustum(zoom.viewFrustum(), view.left, view.top, view.right, view.bottom);
}

TEST_F(ZoomViewModeTest, MenuCommandsGoToTheParent) {
  CZoomViewMode& zoom = enterZoom("WALK_VIEW_MODE");
  CViewMode& walk = *model_.viewMode("WALK_VIEW_MODE");
  // The command toggles the flag, so the test compares with the earlier value instead of assuming
  // a default.
  const bool axis = walk.backgroundScale().axisShown;
  zoom.handleEvent(event::kMenu, 0, 0, 3102, 0, nullptr);
  EXPECT_EQ(walk.backgroundScale().axisShown, !axis);
  // Other events of the parent do not reach it.
  const Vector3 eye = walk.camera()->position();
  zoom.handleEvent(event::kCharacter, 0, 0, 'w', 0, nullptr);
  EXPECT_EQ(walk.camera()->position().x, eye.x);
  // The parent's colours are the zoom's.
  zoom.setBackgroundColour(0.5, 0.25, 0.125, 1);
  // Set through the zoom and read from the parent, then read back through the zoom. The components
  // are exact binary fractions, so plain equality holds.
  EXPECT_EQ(walk.backgroundColour().green, 0.25);
  EXPECT_EQ(zoom.backgroundColour().blue, 0.125);
}

}  // namespace
}  // namespace vz
