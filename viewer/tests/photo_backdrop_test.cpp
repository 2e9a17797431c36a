// The photo backdrop drawn through a data model: the photo of the key
// "photo" fills the view at the current camera's field of view, and a
// missing photo draws nothing.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

constexpr int kWidth = 40, kHeight = 30;

class PhotoBackdropDrawTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, kWidth, kHeight, glut::kDisplayMode), 1);
    set("MODELS", "num", "2");
    set("MODELS", "1", "SCENE2D");
  }
  void TearDown() override {
    glutSeam() = nullptr;
    test::ViewerConfigTest::TearDown();
  }
  // Draws the backdrop through the current mode's camera on black; the red
  // of the picture's pixel at (x, y).
  int drawnRed(CDataModel& model, int x, int y) {
    CViewMode& mode = **model.currentViewMode();
    mode.setWindowSize(kWidth, kHeight);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double fov = mode.camera() != nullptr ? mode.camera()->fieldOfView : 45.0;
    const double t = std::tan(fov * 3.14159265358979323846 / 360.0);
    const double aspect = 1.0 * kWidth / kHeight;
    // The view's sides at the near plane, half a unit ahead.
    glFrustum(-t * aspect / 2, t * aspect / 2, -t / 2, t / 2, 0.5, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (CRenderObject* object : model.models())
      if (auto* backdrop = dynamic_cast<CPhotoBackdrop*>(object)) backdrop->drawBackdrop();
    glFinish();
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }
  test::COffscreenGlut seam_;
};

TEST_F(PhotoBackdropDrawTest, ALandscapePhotoFillsTheViewAndAMissingOneDrawsNothing) {
  // 4 x 3, red: the same aspect as the window, so it covers every pixel.
  test::Bytes data;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) data.insert(data.end(), {0, 0, 250});
    while (data.size() % 4 != 0) data.push_back(0);
  }
  test::writeBytes(path("photo.bmp"), test::bmpBytes({4, 3, 24, 0, false, {}, data}));
  struct Case {
    const char* photo;
    int red;
  } cases[] = {{"photo.bmp", 250}, {"none.bmp", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    test::resetViewerState();
    set("SCENE2D", "photo", c.photo);
    CDataModel model;
    ASSERT_TRUE(build(model));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(model.loadResources());
    ::testing::internal::GetCapturedStderr();
    for (const auto& [x, y] :
         {std::pair{1, 1}, {kWidth / 2, kHeight / 2}, {kWidth - 2, kHeight - 2}})
      EXPECT_EQ(drawnRed(model, x, y), c.red) << x << "," << y;
  }
}

}  // namespace
}  // namespace vz
