// The model's surroundings in the model view through the program's own loop
// on the off-screen stand-in, compared with their references: axes and
// ground mesh, the mesh without the axes, the gradient sky, and the textured
// ground and sky wall from pictures written here, released again from the
// menu.
#include <gtest/gtest.h>

#include "viewer/tests/image_files.h"
#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

constexpr int kReleaseEnvironment = 2012;
constexpr int kFloorShadow = 3005;
constexpr int kGeneralDraft = 2121;
constexpr int kFirstEnvironmentChoice = 2019;

class EnvironmentPictureTest : public test::PictureRunTest {
 protected:
  void SetUp() override {
    test::PictureRunTest::SetUp();
    std::filesystem::create_directories(path("prog/vuzo3d_c"));
    set("MODELS", "num", "2");
    set("MODELS", "1", "SCENE3D");
  }
  void run(test::COffscreenGlut& seam) { test::PictureRunTest::run(seam, path("missing.y3b")); }
  // A checked picture in the program's folder, where the scenery's
  // relative names are looked up.
  void writeChecks(const std::string& name, std::array<int, 3> a, std::array<int, 3> b) {
    test::Bytes data;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const auto& c = (x / 4 + y / 4) % 2 == 0 ? a : b;
        data.insert(data.end(), {static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[1]),
                                 static_cast<std::uint8_t>(c[0])});
      }
    }
    test::writeBytes(path("prog/vuzo3d_c/" + name), test::bmpBytes({8, 8, 24, 0, false, {}, data}));
  }
  // A JPEG of green and yellow bands, likewise.
  void writeStripes(const std::string& name) {
    test::writeJpeg(path("prog/vuzo3d_c/" + name), 16, 16, false, [](int x, int) {
      return x < 8 ? std::array<int, 3>{30, 160, 30} : std::array<int, 3>{250, 250, 120};
    });
  }
  // The scenery's three pictures, and the keys naming them in the section
  // with the mode's axes, mesh and sky switched off.
  void writeScenery(const std::string& section) {
    writeChecks("ground.bmp", {200, 30, 30}, {240, 240, 240});
    writeChecks("cover.bmp", {30, 160, 30}, {250, 250, 120});
    writeStripes("wall.jpg");
    set(section, "img_ground", "ground.bmp");
    set(section, "img_sky_wall", "wall.jpg");
    set(section, "img_sky_cover", "cover.bmp");
    set("MODEL_VIEW_MODE", "axis_state", "0");
    set("MODEL_VIEW_MODE", "ground_mesh_state", "0");
    set("MODEL_VIEW_MODE", "sky_background", "0");
  }
};

TEST_F(EnvironmentPictureTest, AxesMeshAndGradientSkyAsTheModeAsks) {
  struct Case {
    const char* reference;
    const char* axes;
    const char* mesh;
    const char* sky;
  } cases[] = {{"scene_axes_mesh", "1", "1", "0"},
               {"scene_mesh_half_axes", "0", "1", "0"},
               {"scene_sky_gradient", "0", "0", "1"}};
  set("SKY_BACKGROUND", "sky_a_colour", "20, 40, 200");
  set("SKY_BACKGROUND", "sky_b_colour", "200, 220, 255");
  set("SKY_BACKGROUND", "floor_colour", "60, 120, 40");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    test::resetViewerState();
    set("MODEL_VIEW_MODE", "axis_state", c.axes);
    set("MODEL_VIEW_MODE", "ground_mesh_state", c.mesh);
    set("MODEL_VIEW_MODE", "sky_background", c.sky);
    test::COffscreenGlut seam;
    seam.ticks(1).key(27);
    run(seam);
    ASSERT_GE(seam.frames().size(), 1u);
    EXPECT_EQ(pl::test::differenceFromReference(seam.frames().back(), reference(c.reference)), "");
  }
}

TEST_F(EnvironmentPictureTest, TexturedSceneryShowsUntilTheMenuReleasesIt) {
  writeScenery("SCENE3D");
  set("SCENE3D", "auto_texture", "1");
  test::COffscreenGlut seam;
  seam.ticks(1).menu(kReleaseEnvironment).ticks(1).key(27);
  run(seam);
  ASSERT_GE(seam.frames().size(), 2u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames().front(), reference("scene_textured")),
            "");
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames().back(), reference("scene_released")),
            "");
}

TEST_F(EnvironmentPictureTest, TheMenuCastsTheModelsShadowOnTheFloor) {
  set("MODEL_VIEW_MODE", "shadow_state", "0");
  set("MODEL_VIEW_MODE", "ground_mesh_state", "1");
  test::COffscreenGlut seam;
  seam.ticks(1).menu(kFloorShadow).ticks(1).menu(kGeneralDraft).ticks(1).key(27);
  run(seam);
  // A frame for each tick and each menu choice.
  ASSERT_GE(seam.frames().size(), 5u);
  const auto& frames = seam.frames();
  EXPECT_EQ(pl::test::differenceFromReference(frames.front(), reference("scene_axes_mesh")), "");
  const std::size_t shadowed = 2, draft = 4;
  EXPECT_EQ(pl::test::differenceFromReference(frames[shadowed], reference("scene_floor_shadow")),
            "");
  EXPECT_EQ(pl::test::differenceFromReference(frames[draft], reference("scene_floor_shadow_draft")),
            "");
}

TEST_F(EnvironmentPictureTest, AnEnvironmentChoiceCopiesItsKeysAndShowsItsScenery) {
  writeScenery("FIELDS");
  set("BACKGROUND_MENU", "item_num", "1");
  set("BACKGROUND_MENU", "1", "FIELDS");
  set("FIELDS", "sky_wall_radius", "0");  // falls back to 300, as the scenery above
  test::COffscreenGlut seam;
  seam.ticks(1).menu(kFirstEnvironmentChoice).ticks(1).key(27);
  run(seam);
  ASSERT_GE(seam.frames().size(), 3u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames().front(), reference("scene_released")),
            "");
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames().back(), reference("scene_textured")),
            "");
  // The choice's keys went to SCENE3D and back to the configuration.
  EXPECT_EQ(pl::profileGetString(config_, "SCENE3D", "img_sky_wall", ""), "wall.jpg");
  EXPECT_EQ(pl::profileGetString(config_, "SCENE3D", "img_ground", ""), "ground.bmp");
}

}  // namespace
}  // namespace vz
