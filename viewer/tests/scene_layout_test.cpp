// The 2D layout: points kept as window fractions, the translucent black
// polygon it compiles, and its copies.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

class SceneLayoutTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 64, 48, glut::kDisplayMode), 1);
    ASSERT_TRUE(build(model_));
    (*model_.currentViewMode())->setWindowSize(64, 48);
  }
  CLayout2D& layout() { return dynamic_cast<CLayout2D&>(*model_.layoutObjects().at(0)); }
  // Draws the layout as the view would: the perspective of the mode's camera.
  unsigned char drawnAlphaAt(int x, int y) {
    glViewport(0, 0, 64, 48);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double t = std::tan(45.0 * 3.14159265358979 / 360.0);
    glFrustum(-t * 64 / 48, t * 64 / 48, -t, t, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    layout().drawLayout();
    glFinish();
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }
  CDataModel model_;
  test::COffscreenGlut seam_;
};

TEST_F(SceneLayoutTest, PointsAreKeptAsWindowFractions) {
  EXPECT_EQ(layout().pointCount(), 0);
  EXPECT_EQ(layout().listId(), -1);
  layout().setPoints({{16, 12, 5}, {48, 12, 5}, {48, 36, 5}, {16, 36, 5}});
  ASSERT_EQ(layout().pointCount(), 4);
  EXPECT_EQ(layout().point(1).x, 48);
  EXPECT_EQ(layout().point(2).y, 36);
  EXPECT_EQ(layout().point(2).z, -1);
  EXPECT_EQ(layout().point(9).x, 0);  // no such point
  (*model_.currentViewMode())->setWindowSize(128, 96);
  EXPECT_EQ(layout().point(1).x, 96);  // the same fraction of a larger window
  layout().setPoints({});              // nothing changes
  EXPECT_EQ(layout().pointCount(), 4);
}

TEST_F(SceneLayoutTest, PolygonIsDrawnBlackOverTheView) {
  layout().setPoints({{16, 12, 0}, {48, 12, 0}, {48, 36, 0}, {16, 36, 0}});
  ASSERT_NE(layout().listId(), -1);
  EXPECT_EQ(drawnAlphaAt(32, 24), 0);  // inside: black
  EXPECT_EQ(drawnAlphaAt(4, 4), 255);  // outside: the white cleared view
  std::unique_ptr<CRenderObject> copy(layout().clone(&model_));
  EXPECT_EQ(dynamic_cast<CLayout2D&>(*copy).pointCount(), 4);
  EXPECT_EQ(dynamic_cast<CLayout2D&>(*copy).listId(), -1);  // compiled in its own context
  const int id = layout().listId();
  layout().releaseGL();
  EXPECT_EQ(layout().listId(), -1);
  EXPECT_FALSE(glIsList(static_cast<GLuint>(id)));
}

TEST_F(SceneLayoutTest, FewerThanThreePointsCompileWithoutError) {
  for (std::vector<Vector3> points :
       {std::vector<Vector3>{{5, 5, 0}}, std::vector<Vector3>{{5, 5, 0}, {20, 20, 0}}}) {
    layout().setPoints(points);
    EXPECT_NE(layout().listId(), -1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(drawnAlphaAt(32, 24), 255);
  }
}

}  // namespace
}  // namespace vz
