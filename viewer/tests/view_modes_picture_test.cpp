// Pictures of the walk, zoom and photo views through the program's own loop
// on the off-screen stand-in: a walk by keys, a dragged and a zoomed
// rectangle, and the photo view over a small photo with a shadow polygon
// clicked in the shadow-edit view and kept in SCENE2D at exit.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

constexpr int kWalkMenu = 2002;
constexpr int kZoomMenu = 2003;

// Pixels not exactly alike (the shifted faces differ only in shade).
int changedPixels(const pl::Surface& a, const pl::Surface& b) {
  int n = 0;
  for (int y = 0; y < a.height() && y < b.height(); ++y)
    for (int x = 0; x < a.width() && x < b.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class ViewModesPictureTest : public test::PictureRunTest {
 protected:
  void SetUp() override {
    test::PictureRunTest::SetUp();
    std::filesystem::create_directories(path("prog/vuzo3d_c"));
  }
  static void click(test::COffscreenGlut& seam, int x, int y) {
    seam.button(glut::kLeftButton, glut::kDown, x, y).button(glut::kLeftButton, glut::kUp, x, y);
  }
};

TEST_F(ViewModesPictureTest, AWalkByKeys) {
  test::COffscreenGlut seam;
  seam.menu(kWalkMenu)
      .special(glut::kKeyDown, glut::kShift)  // 5 back
      .key('a')
      .special(glut::kKeyLeft)  // turned a degree
      .key(27);
  run(seam, path("missing.y3b"));
  ASSERT_GE(seam.frames().size(), 5u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[4], reference("walk_view")), "");
  EXPECT_GT(pl::test::differingPixels(seam.frames()[1], seam.frames()[4]), 100);
  // The eye position is in the status line.
  bool shown = false;
  for (const std::string& text : seam.textsDrawn())
    shown = shown || text.rfind("eyes position(MM): x(", 0) == 0;
  EXPECT_TRUE(shown);
}

TEST_F(ViewModesPictureTest, ARectangleDraggedAndZoomed) {
  test::COffscreenGlut seam;
  seam.menu(kZoomMenu)
      .button(glut::kLeftButton, glut::kDown, 210, 40)
      .motion(240, 80)
      .motion(310, 130)
      .button(glut::kLeftButton, glut::kUp, 310, 130);
  for (int k = 0; k < 10; ++k) seam.special(glut::kKeyRight);
  seam.button(glut::kLeftButton, glut::kDown, 10, 200)  // back to the whole view
      .key(27);
  run(seam, path("missing.y3b"));
  ASSERT_GE(seam.frames().size(), 17u);
  const auto& frames = seam.frames();
  // Frames: the menu, the press, two drags, the release, ten arrows, the press.
  EXPECT_EQ(pl::test::differenceFromReference(frames[4], reference("zoom_rectangle")), "");
  EXPECT_EQ(pl::test::differenceFromReference(frames[5], reference("zoom_enlarged")), "");
  // The arrow shifts the enlarged part; the press brings the parent's view back.
  EXPECT_GT(changedPixels(frames[5], frames[15]), 100);
  EXPECT_EQ(changedPixels(frames[1], frames[16]), 0);
}

TEST_F(ViewModesPictureTest, APhotoViewWithAShadowPolygonKeptInScene2D) {
  // A 4 x 3 photo: a sky blue top row over a sandy ground.
  test::Bytes data;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x)
      data.insert(data.end(), y == 2 ? std::initializer_list<std::uint8_t>{230, 190, 120}
                                     : std::initializer_list<std::uint8_t>{90, 170, 210});
    while (data.size() % 4 != 0) data.push_back(0);
  }
  test::writeBytes(path("prog/vuzo3d_c/photo.bmp"), test::bmpBytes({4, 3, 24, 0, false, {}, data}));
  set("MODELS", "num", "2");
  set("MODELS", "1", "SCENE2D");
  set("SCENE2D", "photo", "photo.bmp");
  test::COffscreenGlut seam;
  seam.key('x').special(glut::kKeyInsert);
  click(seam, 60, 150);
  click(seam, 260, 150);
  click(seam, 200, 220);
  seam.passiveMotion(100, 225);
  click(seam, 62, 153);  // within 5 pixels of the first corner
  seam.key(27);
  run(seam, path("missing.y3b"));
  const auto& frames = seam.frames();
  // Frames: x, Insert, two per click, the rubber band.
  ASSERT_GE(frames.size(), 12u);
  EXPECT_EQ(pl::test::differenceFromReference(frames[9], reference("shadow_edit_band")), "");
  EXPECT_EQ(pl::test::differenceFromReference(frames.back(), reference("photo_shadow_polygon")),
            "");
  // The configuration copied back holds the polygon and the fit.
  auto value = [this](const char* key) {
    return std::stod(pl::profileGetString(config_, "SCENE2D", key, "-999"));
  };
  EXPECT_EQ(value("NumShadowPoints"), 3);
  EXPECT_NEAR(value("ShadowPoint1X"), 260, 1e-6);
  EXPECT_NEAR(value("ShadowPoint1Y"), 240 - 150, 1e-6);
  EXPECT_NEAR(value("ShadowPoint2Y"), 240 - 220, 1e-6);
  EXPECT_EQ(value("ShadowPoint2Z"), -1.0);
  EXPECT_EQ(value("LoadPosition"), 0);  // never written
  EXPECT_EQ(value("CurCamDProjAngle"), 45.0);
  EXPECT_GT(value("FrustumRectX"), 0.0);
}

}  // namespace
}  // namespace vz
