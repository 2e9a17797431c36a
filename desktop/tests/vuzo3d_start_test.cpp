// Draw > Vuzo3D on a desktop: the installed viewer starts on the model the
// program wrote for it and shows its window while the program goes on; a
// second start replaces the running viewer. The drawing is SOLIDS.DTA (the
// store the compound-solids road opens), opened with File > Open >
// Sub-Drawing: its solids are planes, and Draw > Vuzo3D writes their faces
// into the binary model file y3bfile.y3b (ModeVuzo3D 2, as the program
// starts) before it starts the viewer on it. The viewer's private files go
// to a folder of the test's own.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/running_processes.h"
#include "desktop/tests/menu_walk.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The viewer processes that show the model file.
std::vector<int> viewersOn(const std::string& model) {
  return processesWhere([&](const std::vector<std::string>& words) {
    return words.size() == 3 && fs::path(words[0]).filename() == "vuzo3d" && words[2] == model;
  });
}

bool runs(int process) { return fs::exists("/proc/" + std::to_string(process)); }

class Vuzo3D_On_Desktop : public Desktop_Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("yvvuzo3d" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    ::chmod(folder_.c_str(), 0700);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = runtime;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    Desktop_Test::SetUp();
    if (!IsSkipped() && !HasFatalFailure())
      model_ = session().workFolder() + "/home/yorvane/work/y3bfile.y3b";
  }
  void TearDown() override {
    // A viewer the test did not see end is ended with it.
    if (!model_.empty())
      for (int viewer : viewersOn(model_)) ::kill(viewer, SIGTERM);
    Desktop_Test::TearDown();
    if (savedRuntime_.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const std::string& model() const { return model_; }
  // The drawing of solids opened as a user opens it: the store's name
  // typed into the prompt, Enter takes its first drawing from the list.
  // No model file lies in the work folder before Draw > Vuzo3D writes one.
  void openDrawingWithPlanes() {
    ASSERT_NO_FATAL_FAILURE(openStoreDrawing("SOLIDS.DTA"));
    ASSERT_FALSE(fs::exists(model())) << model() << " lies there before Draw > Vuzo3D";
  }
  // The model the program wrote holds more than its colour table (128
  // colours of three 4-byte values): the faces of the solids.
  void expectModelWritten() {
    ASSERT_TRUE(fs::exists(model())) << "Draw > Vuzo3D wrote no " << model();
    EXPECT_GT(fs::file_size(model()), 128u * 3 * 4) << "the model holds no faces";
  }
  // The viewer's reader found nothing wrong in the model: the log.txt the
  // viewer keeps in its working folder, when it wrote one since the model
  // was written, names no chunk it failed to load.
  void expectModelRead(int viewer) {
    std::error_code ec;
    const fs::path log =
        fs::read_symlink("/proc/" + std::to_string(viewer) + "/cwd", ec) / "log.txt";
    if (ec || !fs::exists(log) || fs::last_write_time(log) < fs::last_write_time(model())) return;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("fail when loading"), std::string::npos) << log << ": " << text;
  }
  // Chooses the Draw menu's item with the keyboard. Alt+W is the
  // accelerator of View > Zoom > Zoom Out (Factor), so the user opens the
  // Inquire menu beside it (Alt+Q) and goes Left to Draw.
  void chooseDrawItem(const std::string& label) {
    static const std::vector<Menu_Walk_Item> items = menuWalkItems();
    const auto it = std::find_if(items.begin(), items.end(), [&](const Menu_Walk_Item& i) {
      return i.path == "Draw > " + label;
    });
    ASSERT_NE(it, items.end()) << "no Draw menu item " << label;
    const std::string opened = "alt+w";
    ASSERT_EQ(it->keys.rfind(opened, 0), 0u) << it->keys;
    session().activate(session().mainWindow().id);
    session().keys("alt+q Left" + it->keys.substr(opened.size()));
    session().settle();
  }
  // The one viewer on the model other than those already seen, once its
  // window shows; 0 when none came.
  int newViewer(const std::vector<int>& seen, unsigned long& window) {
    int found = 0;
    session().waitUntil(
        [&] {
          for (int v : viewersOn(model()))
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) found = v;
          if (found == 0) return false;
          const auto shown = session().screen().windowsOf(found);
          window = shown.empty() ? 0 : shown.back().id;
          return window != 0;
        },
        60s);
    return found;
  }

 private:
  fs::path folder_;
  std::string savedRuntime_, model_;
};

TEST_F(Vuzo3D_On_Desktop, DrawVuzo3DShowsTheModelInTheViewerWhileTheProgramGoesOn) {
  ASSERT_NO_FATAL_FAILURE(openDrawingWithPlanes());
  chooseDrawItem("Vuzo3D");
  expectAnswering("Draw > Vuzo3D");
  unsigned long window = 0;
  const int viewer = newViewer({}, window);
  ASSERT_NE(viewer, 0) << "no viewer started on " << model();
  ASSERT_NO_FATAL_FAILURE(expectModelWritten());
  EXPECT_NE(window, 0u) << "the viewer shows no window";
  expectModelRead(viewer);
  // The program answers and takes the next command while the viewer runs.
  chooseDrawItem("All");
  expectAnswering("Draw > All with the viewer open");
  EXPECT_TRUE(runs(viewer));
  // Escape in the viewer's window ends it.
  session().activate(window);
  session().keys("Escape");
  EXPECT_TRUE(session().waitUntil([&] { return !runs(viewer); }, 30s))
      << "the viewer did not end on Escape";
  expectAnswering("the viewer closed");
}

TEST_F(Vuzo3D_On_Desktop, ASecondStartReplacesTheRunningViewer) {
  ASSERT_NO_FATAL_FAILURE(openDrawingWithPlanes());
  chooseDrawItem("Vuzo3D");
  unsigned long window = 0;
  const int first = newViewer({}, window);
  ASSERT_NE(first, 0) << "no viewer started on " << model();
  ASSERT_NO_FATAL_FAILURE(expectModelWritten());
  chooseDrawItem("Vuzo3D");
  expectAnswering("Draw > Vuzo3D again");
  const int second = newViewer({first}, window);
  ASSERT_NE(second, 0) << "no second viewer started";
  EXPECT_TRUE(session().waitUntil([&] { return !runs(first); }, 30s))
      << "the first viewer was not asked to close";
  EXPECT_TRUE(runs(second));
  // The newer viewer names the window it asked to close on its output,
  // which goes where the program's goes.
  std::ifstream log(session().saveLog());
  const std::string output((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(output.find("prevHWND: "), std::string::npos) << output;
}

}  // namespace
}  // namespace desktop
