// The outside trace viewer: its window found by its exact title, and the
// program started from the first candidate place that holds it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "base/tests/base_fixture.h"
#include "base/tracing.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

class TraceViewer : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    pl::test::reset();
  }
  void TearDown() override {
    pl::test::reset();
    TempFolder::TearDown();
  }
  static pl::Window topLevel(const char* title) {
    pl::WindowClass wc;
    wc.name = "traceviewertest";
    wc.proc = pl::defaultWindowProc;
    pl::registerClass(wc);
    pl::CreateParams p;
    p.className = "traceviewertest";
    p.title = title;
    p.style = pl::ws::overlapped;
    p.width = 100;
    p.height = 50;
    return pl::createWindow(p);
  }
  // A viewer program under the folder that notes its start in the file.
  void viewerIn(const std::string& folder, const std::string& noted) {
    std::filesystem::create_directories(path(folder + "/yvtrace"));
    const std::string program = path(folder + "/yvtrace/yvtrace");
    std::ofstream(program) << "#!/bin/sh\necho started > '" << noted << "'\n";
    ::chmod(program.c_str(), 0755);
  }
  static bool appears(const std::string& file) {
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
  }
};

TEST_F(TraceViewer, OnlyAWindowWithExactlyTheTitleIsTheViewers) {
  EXPECT_FALSE(findViewerWindow());
  const pl::Window near = topLevel("Yorvane Trace Window 2");
  EXPECT_FALSE(findViewerWindow());
  const pl::Window viewer = topLevel("Yorvane Trace Window");
  EXPECT_TRUE(findViewerWindow());
  pl::destroyWindow(viewer);
  EXPECT_FALSE(findViewerWindow());
  pl::destroyWindow(near);
}

// The viewer folder beside the program's folder comes first; without one
// there, the one under the work folder is started.
TEST_F(TraceViewer, TheViewerBesideTheProgramsFolderIsStartedFirst) {
  viewerIn("install", path("beside.txt"));
  std::filesystem::create_directories(path("install/bin"));
  startTraceViewer((path("install/bin/yorvane") + "   ").c_str());
  EXPECT_TRUE(appears(path("beside.txt")));

  viewerIn("yorvane/work", path("work.txt"));
  std::filesystem::create_directories(path("elsewhere/bin"));
  startTraceViewer(path("elsewhere/bin/yorvane").c_str());
  EXPECT_TRUE(appears(path("work.txt")));
}

TEST_F(TraceViewer, AViewerFoundNowhereStartsNothing) {
  std::filesystem::create_directories(path("elsewhere/bin"));
  startTraceViewer(path("elsewhere/bin/yorvane").c_str());
  startTraceViewer("");
  EXPECT_FALSE(findViewerWindow());
}

}  // namespace
