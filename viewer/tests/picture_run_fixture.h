#pragma once
// Pictures of the viewer through the program's own loop on the off-screen
// stand-in: the shipped configuration copied into the test's folder with a
// 320 x 240 window on a blue background, a run of a script on a model, and
// the reference pictures kept with the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/profile.h"
#include "platform/window/test.h"
#include "viewer/command_line.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz::test {

class PictureRunTest : public ViewerRuntimeFolder {
 protected:
  void SetUp() override {
    ViewerRuntimeFolder::SetUp();
    resetViewerState();
    pl::test::reset();
    std::filesystem::create_directories(path("work/INIFILES"));
    config_ = path("work/INIFILES/VUZO3D.INI");
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/INIFILES/VUZO3D.INI", config_);
    set("SYSTEM", "window_width", "320");
    set("SYSTEM", "window_height", "240");
    set("SYSTEM", "background_color", "0.2, 0.4, 0.6");
  }
  void TearDown() override {
    resetViewerState();
    ViewerRuntimeFolder::TearDown();
  }
  void set(const std::string& section, const std::string& key, const std::string& value) {
    pl::profileWrite(config_, section, key, value);
  }
  void run(COffscreenGlut& seam, const std::string& model) {
    glutSeam() = &seam;
    EXPECT_EQ(runViewer(path("prog/vuzo3d_c/vuzo3d.exe"), {"-c=" + config_, model}), 0);
    glutSeam() = nullptr;
  }
  static std::string reference(const char* name) {
    return std::string(YV_TEST_DATA) + "/" + name + ".png";
  }
  std::string config_;
};

}  // namespace vz::test
