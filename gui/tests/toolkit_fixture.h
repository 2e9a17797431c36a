#pragma once
// A fresh window system and toolkit for each test: the toolkit's state is
// cleared around the test and the menu and accelerator resources the tests
// use are registered.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dialog_script.h"
#include "gui/event_reader.h"
#include "gui/gui_cursors.h"
#include "gui/main_window.h"
#include "gui/main_window_proc.h"
#include "gui/window_table.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace guitest {

inline constexpr int kLineAddCommand = 283;
inline constexpr int kAcceleratedCommand = 101;

inline void registerTestResources() {
  pl::registerMenuResource("yorvane", [] {
    pl::Menu bar = pl::createMenu();
    pl::Menu file = pl::createPopupMenu();
    pl::appendMenu(file, pl::mf::string, kAcceleratedCommand, "&Open");
    pl::Menu line = pl::createPopupMenu();
    pl::appendMenu(line, pl::mf::string, kLineAddCommand, "&Add");
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(file), "&File");
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(line), "&Line");
    return bar;
  });
  pl::registerAcceleratorResource(
      "100", {{pl::fv::virtualKey | pl::fv::control, 'O', kAcceleratedCommand}});
}

inline void resetToolkit() { yv::test::resetToolkitState(); }

class Toolkit : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    pl::test::useVirtualClock(true);
    resetToolkit();
    registerTestResources();
  }
  void TearDown() override {
    resetToolkit();
    pl::test::reset();
  }
  pl::Window mainWindow() const { return pl::Window{hwndMain}; }
  // Takes every message already queued.
  void drain() { gxFlushMessages(); }
};

class ToolkitUp : public Toolkit {
 protected:
  void SetUp() override {
    Toolkit::SetUp();
    ASSERT_EQ(gxInitGUI(), 1);
    gxLoadMainMenu();
    drain();
  }
};

// The toolkit on the real X display in YV_TEST_DISPLAY (scripts/test starts
// an Xvfb); skipped when none is set. Resources: the small test menu unless
// a test registers others.
class ToolkitX11 : public Toolkit {
 protected:
  void SetUp() override {
    const char* d = std::getenv("YV_TEST_DISPLAY");
    if (!d || !*d) GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
    pl::test::reset();
    ASSERT_TRUE(pl::test::useX11(d)) << "cannot open " << d;
    resetToolkit();
    registerResources();
  }
  virtual void registerResources() { registerTestResources(); }
};

}  // namespace guitest
