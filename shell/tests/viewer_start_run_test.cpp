// Draw > Vuzo3D in the running program, headless. A triangle drawn in the
// program is the model Draw > Vuzo3D writes as the text model file
// (ModeVuzo3D=1). The installed vuzo3d (headless too: its window
// closes at once) reads the work folder's configuration and the model, and
// says so in its log and its model dump; a stand-in viewer that waits shows
// that the command loop goes on while the viewer runs; with no viewer
// installed the user is told why. Each run ends the process, so it runs in
// a death test; what it saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/settings.h"
#include "database/point_operations.h"
#include "files/tests/viewer_programs.h"
#include "files/viewer_start.h"
#include "gui/application_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kDrawVuzo3D = 669, kDrawAll = 663;

std::string viewerData(const std::string& name) {
  return std::string(YV_SOURCE_DIR) + "/viewer/tests/data/" + name;
}

// What the run's steps need to know, set before the run.
struct Run_Setup {
  std::string work;         // the work folder (Linux path)
  std::string standInRoot;  // the stand-in viewer's folder, when one is used
  bool boxExpected = false;
  std::size_t boxesBefore = 0;  // shown by earlier tests of the process
};
Run_Setup& setup() {
  static Run_Setup s;
  return s;
}

// A triangle in the drawing for the model, and the model dump switched on
// in the work folder's own viewer configuration only.
void placeModel() {
  const double corners[3][2] = {{0, 0}, {100, 0}, {0, 100}};
  int outline[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    double x = corners[k][0], y = corners[k][1];
    Store_Point(x, y, 0, outline[k], 0.5);
  }
  int plane = 0;
  Store_Plane_Record(outline, 3, 0, 0, plane, 0);
  const std::string ini = setup().work + "/INIFILES/VUZO3D.INI";
  iniWriteString("MODEL0", "traceInfo", "1", ini.c_str());
}

void reportBoxesAndExit() {
  const auto boxes = yv::test::messageBoxTextsShown();
  report("boxes", static_cast<int>(boxes.size() - setup().boxesBefore));
  if (boxes.size() > setup().boxesBefore) {
    std::string text = boxes.back();
    std::replace(text.begin(), text.end(), '\n', '|');  // one line of the report
    report("box", text);
  }
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);  // the drawn triangle is not kept
  yv::test::postMenuCommand(kExitCommand);
}

// Draw > Vuzo3D, then Draw > All while the viewer runs, then Exit.
void vuzo3dThenDrawAll() {
  yv::test::runWhenIdle([] {
    placeModel();
    setup().boxesBefore = yv::test::messageBoxTextsShown().size();
    if (setup().boxExpected) yv::test::answerNextMessageBoxOk();  // read and closed
    yv::test::postMenuCommand(kDrawVuzo3D);
    yv::test::runWhenIdle([] {
      if (!setup().standInRoot.empty())
        report("viewerStarted",
               viewertest::waitFor([] { return fs::exists(setup().standInRoot + "/run.args"); })
                   ? 1
                   : 0);
      yv::test::postMenuCommand(kDrawAll);
      yv::test::runWhenIdle([] {
        if (!setup().standInRoot.empty())
          report("viewerRanOn", fs::exists(setup().standInRoot + "/ended") ? 0 : 1);
        reportBoxesAndExit();
      });
    });
  });
}

class ViewerStartRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    setup() = Run_Setup{};
    setup().work = work();
    // The viewer's private files (its working configuration, its record of
    // the running viewer) in a folder of this test's own.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = runtime;
    const std::string runtime = root() + "/run";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    iniWriteString("Miscellaneous", "ModeVuzo3D", "1", installFile("YORVANE.INI").c_str());
  }
  void TearDown() override {
    if (savedRuntime_.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    ProgramRunBase::TearDown();
  }
  // The built viewer in the test's installation, as the installation
  // holds it beside the program.
  void installViewer() const {
    const fs::path built = fs::path(YV_INSTALL_DIR) / "vuzo3d_c";
    fs::create_directories(viewerFolder());
    // What a viewer run left in the built folder (its log, a model dump)
    // is not part of the installation.
    for (const auto& entry : fs::directory_iterator(built)) {
      const fs::path name = entry.path().filename();
      if (name == "log.txt" || name.extension() == ".xml") continue;
      fs::create_symlink(entry.path(), viewerFolder() + "/" + name.string());
    }
  }
  std::string viewerFolder() const { return installFile("vuzo3d_c"); }
  // The file the viewer leaves in its own folder, once it is there as
  // expected (the viewer runs on its own after the program ended).
  static bool waitForText(const std::string& file, const std::string& expected) {
    return viewertest::waitFor([&] { return fs::exists(file) && read(file) == expected; });
  }

 private:
  std::string savedRuntime_;
};

TEST_F(ViewerStartRun, TheInstalledViewerShowsTheModelWithTheWorkConfiguration) {
  installViewer();
  EXPECT_EXIT(run({"yorvane"}, vuzo3dThenDrawAll), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  EXPECT_EQ(r.at("boxes"), "0") << (r.count("box") ? r.at("box") : "");
  // The viewer starts in its own folder and leaves its log and the dump
  // of the model it read there. The dump is on only in the work folder's
  // configuration, and the log holds no word of a missing configuration
  // or model file, nor of a model that did not read.
  const std::string dump = viewerFolder() + "/y3dfile.xml";
  EXPECT_TRUE(waitForText(dump, read(std::string(YV_TEST_DATA) + "/drawn_triangle.xml")))
      << read(dump);
  const std::string runLog = read(viewerData("triangle_run.log"));
  EXPECT_TRUE(waitForText(viewerFolder() + "/log.txt", runLog))
      << read(viewerFolder() + "/log.txt");
  // The model file stays where it was written.
  EXPECT_TRUE(fs::exists(work() + "/y3dfile.y3d"));
}

TEST_F(ViewerStartRun, TheCommandLoopGoesOnWhileTheViewerRuns) {
  const viewertest::Recording_Viewer viewer(root() + "/viewer bin");
  setup().standInRoot = root() + "/viewer bin";
  iniWriteString("Miscellaneous", yv::kViewerProgramKey, viewer.program().c_str(),
                 installFile("YORVANE.INI").c_str());
  EXPECT_EXIT(run({"yorvane"}, vuzo3dThenDrawAll), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  EXPECT_EQ(r.at("viewerStarted"), "1");
  EXPECT_EQ(r.at("viewerRanOn"), "1") << "Draw > All waited for the viewer";
  const auto started = viewer.waitForRun();
  ASSERT_TRUE(started.started);
  EXPECT_EQ(started.arguments, (std::vector<std::string>{"-c=" + work() + "/INIFILES/VUZO3D.INI",
                                                         work() + "/y3dfile.y3d"}));
  viewer.letEnd();
  EXPECT_TRUE(viewer.waitForEnd());
}

TEST_F(ViewerStartRun, AMissingViewerIsToldWithTheReason) {
  setup().boxExpected = true;
  EXPECT_EXIT(run({"yorvane"}, vuzo3dThenDrawAll), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  EXPECT_EQ(r.at("boxes"), "1");
  EXPECT_EQ(r.at("box"), "Command:-" + viewerFolder() +
                             "/vuzo3d|Execute_system_command failed; No such file or directory");
  EXPECT_TRUE(fs::exists(work() + "/y3dfile.y3d")) << "the model file stays";
}

}  // namespace
