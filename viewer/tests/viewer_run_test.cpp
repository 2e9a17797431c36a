// Whole runs of the viewer through its own loop on the off-screen stand-in:
// the window as configured, scripted input, the orderly ends (Escape, Exit
// and the close box) copying the configuration back, and the menu guard
// over consecutive runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/window/test.h"
#include "viewer/command_line.h"
#include "viewer/image.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

class ViewerLoopTest : public test::ViewerRuntimeFolder {
 protected:
  void SetUp() override {
    test::ViewerRuntimeFolder::SetUp();
    test::resetViewerState();
    pl::test::reset();
    std::filesystem::create_directories(path("work/INIFILES"));
    config_ = path("work/INIFILES/VUZO3D.INI");
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/INIFILES/VUZO3D.INI", config_);
    set("SYSTEM", "window_width", "160");
    set("SYSTEM", "window_height", "120");
    set("SYSTEM", "window_positionX", "30");
    set("SYSTEM", "window_positionY", "20");
    set("SYSTEM", "window_title", "Model");
    set("SYSTEM", "background_color", "0.2, 0.4, 0.6");
    model_ = path("out/y3bfile.y3b");
    std::filesystem::create_directories(path("out"));
    // An upright translucent triangle in display group 1, facing the camera.
    test::Y3bWriter writer;
    writer.colourTable(3);
    writer.ints({2});
    writer.ints({25, 1});
    writer.ints({1, 3, 0, 0, 0, 0});
    writer.reals({1, 0, 0});
    for (const auto& v : {std::array<double, 3>{0, -1, 0}, {0, 1, 0}, {0, 0, 1.5}})
      writer.reals({v[0], v[1], v[2]});
    writer.save(model_);
  }
  void TearDown() override {
    test::resetViewerState();
    test::ViewerRuntimeFolder::TearDown();
  }
  void set(const std::string& section, const std::string& key, const std::string& value) {
    pl::profileWrite(config_, section, key, value);
  }
  std::string get(const std::string& section, const std::string& key) const {
    return pl::profileGetString(config_, section, key, "");
  }
  // One run as the main program starts the viewer, on the stand-in.
  int run(test::COffscreenGlut& seam) {
    glutSeam() = &seam;
    const int code = runViewer(path("prog/vuzo3d_c/vuzo3d.exe"), {"-c=" + config_, model_});
    glutSeam() = nullptr;
    return code;
  }
  std::size_t notesShown() const {
    std::size_t count = 0;
    for (const auto& box : pl::test::shownMessageBoxes())
      if (box.caption == "Note" && box.text == kMenuDisabledNote) ++count;
    return count;
  }

  std::string config_, model_;
};

TEST_F(ViewerLoopTest, ScriptedRunEndsWithEscapeAndCopiesTheConfigurationBack) {
  test::COffscreenGlut seam;
  seam.ticks(3)
      .key('a')
      .special(glut::kKeyUp)
      .wheel(1, 50, 50)
      .button(glut::kLeftButton, glut::kDown, 40, 40)
      .motion(45, 42)
      .button(glut::kLeftButton, glut::kUp, 45, 42)
      .key('5')
      .key('2', glut::kAlt)
      .key(27)
      .key('1', glut::kAlt);  // after Escape: never played
  EXPECT_EQ(run(seam), 0);
  EXPECT_TRUE(seam.leftLoop());
  EXPECT_EQ(seam.stepsPlayed(), 10u);
  EXPECT_EQ(seam.title(), "Model");
  EXPECT_EQ(seam.displayMode(), glut::kDisplayMode);
  // Alt+2 wrote the window mode; Escape copied it back with the guard keys.
  EXPECT_EQ(get("SYSTEM", "window_mode"), "1");
  EXPECT_EQ(get("SYSTEM", "TempProgramRunCount"), "1");
  EXPECT_EQ(get("SYSTEM", "TempMenuWorks"), "1");
  // The window went back to its configured place and size at the end.
  EXPECT_EQ(seam.positionX(), 30);
  EXPECT_EQ(seam.width(), 160);
  EXPECT_EQ(seam.height(), 120);
  // One frame at the start and one after each step, in the background colour.
  ASSERT_EQ(seam.frames().size(), 10u);
  const pl::Surface& last = seam.frames().back();
  EXPECT_EQ(last.width(), 160);
  EXPECT_EQ(last.height(), 120);
  EXPECT_EQ(last.pixel(3, 3), 0x336699u);
  EXPECT_EQ(last.pixel(156, 3), 0x336699u);
  EXPECT_EQ(displayGroupTable().groups[5].state, kGroupHidden);
  // The model is drawn from the first frame on; the Up key tilts it and
  // the wheel brings the camera nearer (the drag's first motion only
  // anchors it).
  EXPECT_NE(seam.frames()[0].pixel(80, 60), 0x336699u);
  for (std::size_t step : {3u, 4u}) {
    SCOPED_TRACE(step);
    EXPECT_GT(pl::test::differingPixels(seam.frames()[step - 1], seam.frames()[step]), 0);
  }
}

TEST_F(ViewerLoopTest, EveryEndIsOrderly) {
  struct Case {
    const char* name;
    void (*end)(test::COffscreenGlut&);
  };
  const Case cases[] = {
      {"close box", [](test::COffscreenGlut& s) { s.closeBox(); }},
      {"script runs out", [](test::COffscreenGlut&) {}},
      {"Exit item", [](test::COffscreenGlut& s) { s.menu(1005); }},
      {"Escape", [](test::COffscreenGlut& s) { s.key(27); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set("SYSTEM", "window_mode", "1");
    test::COffscreenGlut seam;
    seam.key('1', glut::kAlt).ticks(2);
    c.end(seam);
    EXPECT_EQ(run(seam), 0);
    EXPECT_TRUE(seam.isFullScreen() || seam.width() == 160);
    EXPECT_EQ(get("SYSTEM", "window_mode"), "0");  // written by Alt+1, copied back
    EXPECT_EQ(test::readText(runtime_ + "/vuzo3d.ini"), test::readText(config_));
  }
}

TEST_F(ViewerLoopTest, FullScreenWhenTheWindowModeIsZeroOrMissing) {
  for (const char* mode : {"0", ""}) {
    SCOPED_TRACE(mode);
    set("SYSTEM", "window_mode", mode);
    test::COffscreenGlut seam;
    EXPECT_EQ(run(seam), 0);
    EXPECT_TRUE(seam.isFullScreen());
  }
  set("SYSTEM", "window_mode", "1");
  test::COffscreenGlut seam;
  EXPECT_EQ(run(seam), 0);
  EXPECT_FALSE(seam.isFullScreen());
}

// The guard marks each run and switches the menus off after a run that died
// before its menus were confirmed; a close-box end is as good as Escape.
TEST_F(ViewerLoopTest, MenuGuardOverConsecutiveRuns) {
  const std::string fresh = test::readText(config_);
  {
    test::COffscreenGlut seam;
    seam.closeBox();
    EXPECT_EQ(run(seam), 0);
  }
  {
    test::COffscreenGlut seam;
    seam.key(27);
    EXPECT_EQ(run(seam), 0);
  }
  EXPECT_EQ(notesShown(), 0u);
  EXPECT_EQ(get("SYSTEM", "TempMenuDisable"), "0");
  EXPECT_FALSE(viewerWindowState().menuDisabled);

  // A fresh configuration whose first run dies after building its model.
  test::writeText(config_, fresh);
  {
    std::string source, working;
    CCommandLine line;
    ASSERT_TRUE(
        line.parse({"\"" + path("prog/vuzo3d") + "\"", "-c=" + config_, model_}, source, working));
    configurationPaths() = {source, working};
    CDataModel model;
    ASSERT_TRUE(line.apply(model));
  }
  EXPECT_EQ(get("SYSTEM", "TempProgramRunCount"), "1");
  EXPECT_EQ(get("SYSTEM", "TempMenuWorks"), "0");
  {
    test::COffscreenGlut seam;
    seam.closeBox();
    EXPECT_EQ(run(seam), 0);
  }
  EXPECT_EQ(notesShown(), 1u);
  EXPECT_EQ(get("SYSTEM", "TempMenuDisable"), "1");
  EXPECT_TRUE(viewerWindowState().menuDisabled);
  {
    test::COffscreenGlut seam;
    EXPECT_EQ(run(seam), 0);
  }
  EXPECT_EQ(notesShown(), 1u);  // confirmed by the run before
  EXPECT_TRUE(viewerWindowState().menuDisabled);
}

TEST_F(ViewerLoopTest, AReshapeDuringARunResizesTheFrames) {
  test::COffscreenGlut seam;
  seam.key('x').menu(2003).menu(2002).reshape(200, 100).key(27);
  EXPECT_EQ(run(seam), 0);
  // The start and one frame a step up to Escape; the last in the new size.
  ASSERT_EQ(seam.frames().size(), 5u);
  EXPECT_EQ(seam.frames()[4].width(), 200);
  EXPECT_EQ(seam.frames()[4].height(), 100);
  EXPECT_EQ(seam.frames()[4].pixel(199, 99), 0x336699u);
  EXPECT_EQ(seam.width(), 160);  // back to its configured size at the end
}

// Without a window (YV_HEADLESS) there is no GL context: a textured model
// reads its picture as pixels, and the run ends as any other.
TEST_F(ViewerLoopTest, ATexturedModelRunsWithoutAWindow) {
  test::Y3bWriter writer;
  writer.colourTable(3);
  writer.ints({-1});
  writer.ints({2});
  writer.ints({0, 1});
  writer.ints({1, 3, 0, 0, 0, 0});
  writer.reals({0, -1, 0});
  for (const auto& v : {std::array<double, 5>{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 0, 1, 0, 1}})
    writer.reals({v[0], v[1], v[2], v[3], v[4]});
  writer.ints({-9999});
  writer.ints({1});
  writer.textureName(path("out/tex.bmp"));
  writer.save(model_);
  // A 2 by 2 picture of 24-bit pixels.
  const unsigned char bmp[70] = {
      'B', 'M', 70, 0, 0, 0,  0, 0, 0,   0,   54,  0,   0, 0, 40,  0,   0,   0, 2, 0,   0, 0, 2,
      0,   0,   0,  1, 0, 24, 0, 0, 0,   0,   0,   16,  0, 0, 0,   0,   0,   0, 0, 0,   0, 0, 0,
      0,   0,   0,  0, 0, 0,  0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0};
  std::ofstream(path("out/tex.bmp"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  // The picture itself reads as pixels, as the run takes it.
  CBmpImage image;
  ASSERT_TRUE(image.loadPixels(path("out/tex.bmp")));
  EXPECT_EQ(image.width(), 2);
  EXPECT_EQ(image.height(), 2);
  ASSERT_NE(image.pixels(), nullptr);
  ASSERT_EQ(glutSeam(), nullptr);
  EXPECT_EQ(runViewer(path("prog/vuzo3d_c/vuzo3d.exe"), {"-c=" + config_, model_}), 0);
}

}  // namespace
}  // namespace vz
