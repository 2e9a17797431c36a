// The pop-up menu and the icon buttons through the program's own loop on the
// off-screen stand-in: each Rendering item chosen by id from the menu tree
// draws its render mode, the model shadow from Model Controls, the icon
// buttons switching modes, and the exit icon ending the run with the
// configuration copied back.
#include <gtest/gtest.h>

#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

class ViewerMenuRunTest : public test::PictureRunTest {
 protected:
  void run(test::COffscreenGlut& seam) { test::PictureRunTest::run(seam, path("missing.y3b")); }
  std::string get(const std::string& section, const std::string& key) const {
    return pl::profileGetString(config_, section, key, "");
  }
  // A left click at a window place counted from the top, as GLUT gives it.
  static void click(test::COffscreenGlut& seam, int x, int y) {
    seam.button(glut::kLeftButton, glut::kDown, x, y).button(glut::kLeftButton, glut::kUp, x, y);
  }
};

TEST_F(ViewerMenuRunTest, EachRenderingItemDrawsItsMode) {
  const char* const names[] = {"box_render_general",         "box_render_general_draft",
                               "box_render_colour_mesh",     "box_render_colour_draft",
                               "box_render_monochrome_mesh", "box_render_monochrome_draft"};
  test::COffscreenGlut seam;
  for (int item = 2121; item <= 2125; ++item) seam.menu(item);
  seam.menu(2120).key(27);
  run(seam);
  ASSERT_GE(seam.frames().size(), 7u);
  // Frame 0 is the start; each choice draws one frame.
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[std::size_t(i)], reference(names[i])),
              "")
        << names[i];
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[6], reference(names[0])), "");
  EXPECT_EQ(pl::test::differingPixels(seam.frames()[0], seam.frames()[6]), 0);
}

TEST_F(ViewerMenuRunTest, ModelControlsTurnTheModelShadowOn) {
  test::COffscreenGlut seam;
  seam.menu(3006).key(27);
  run(seam);
  ASSERT_GE(seam.frames().size(), 2u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[1], reference("box_menu_model_shadow")),
            "");
  EXPECT_GT(pl::test::differingPixels(seam.frames()[0], seam.frames()[1]), 0);
}

TEST_F(ViewerMenuRunTest, AnEnvironmentChoiceFromTheMenuCopiesItsKeys) {
  set("BACKGROUND_MENU", "item_num", "2");
  set("BACKGROUND_MENU", "0", "LAKE");
  set("BACKGROUND_MENU", "1", "HILLS");
  set("HILLS", "sky_wall_radius", "450.7");
  set("HILLS", "sky_wall_height", "90");
  set("HILLS", "img_sky_wall", "hills.jpg");
  test::COffscreenGlut seam;
  seam.menu(2019).key(27);
  run(seam);
  // Integers lose their fraction; keys the section lacks become 0 or empty.
  EXPECT_EQ(get("SCENE3D", "sky_wall_radius"), "450");
  EXPECT_EQ(get("SCENE3D", "sky_wall_height"), "90");
  EXPECT_EQ(get("SCENE3D", "ground_mat_num"), "0");
  EXPECT_EQ(get("SCENE3D", "img_sky_wall"), "hills.jpg");
  EXPECT_EQ(get("SCENE3D", "img_ground"), "");
}

TEST_F(ViewerMenuRunTest, TheShippedEnvironmentChoiceShowsItsScenery) {
  // The shipped pictures beside the program, where the scenery is looked up.
  std::filesystem::create_directories(path("prog/vuzo3d_c"));
  for (const char* name : {"meadow_ground.bmp", "meadow_wall.bmp", "meadow_cover.bmp"})
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/vuzo3d_c/" + name,
                               path(std::string("prog/vuzo3d_c/") + name));
  set("MODELS", "num", "2");
  set("MODELS", "1", "SCENE3D");
  set("MODEL_VIEW_MODE", "sky_background", "0");
  test::COffscreenGlut seam;
  seam.ticks(1).menu(2018).ticks(1).key(27);
  run(seam);
  EXPECT_EQ(get("SCENE3D", "img_ground"), "meadow_ground.bmp");
  EXPECT_EQ(get("SCENE3D", "ground_mat_num"), "8");
  ASSERT_GE(seam.frames().size(), 3u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames().back(), reference("box_meadow")), "");
}

TEST_F(ViewerMenuRunTest, IconButtonsSwitchModesAndTheExitIconEndsTheRun) {
  set("SYSTEM", "initial_view_mode", "MODEL_VIEW_MODE");
  test::COffscreenGlut seam;
  click(seam, 70, 20);   // walk
  click(seam, 20, 20);   // model
  click(seam, 120, 20);  // zoom: the scene's mode stays until a model is picked
  click(seam, 280, 20);  // exit
  seam.ticks(1).key('a').key(27);
  const std::filesystem::file_time_type before = std::filesystem::last_write_time(config_);
  run(seam);
  EXPECT_EQ(seam.stepsPlayed(), 7u);  // the exit icon acts on its press
  EXPECT_TRUE(seam.leftLoop());
  EXPECT_GE(std::filesystem::last_write_time(config_), before);
  EXPECT_EQ(get("SYSTEM", "TempMenuWorks"), "1");
  ASSERT_GE(seam.frames().size(), 3u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[2], reference("box_walk_icon")), "");
}

}  // namespace
}  // namespace vz
