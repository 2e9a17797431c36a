// The editor started headless through its own start-up, on the virtual
// clock, with helpers that run its message loop until nothing is left.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/document.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/text_window.h"
#include "editor/view.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"

namespace yve::testing_support {

// Handles what is queued, as the program's loop does; false once the main
// window is gone.
inline bool pump() {
  pl::Message m;
  while (pl::peekMessage(m)) {
    if (m.id == pl::msg::quit) return false;
    if (!pl::translateAccelerator(main_state().window, main_state().accelerators, m)) {
      pl::translateMessage(m);
      pl::dispatchMessage(m);
    }
  }
  return pl::isWindow(main_state().window);
}

// Lets the virtual clock run in steps, handling what comes.
inline void run_for(unsigned ms, unsigned step = 20) {
  for (unsigned t = 0; t < ms; t += step) {
    pl::test::advanceClock(step);
    pump();
  }
}

struct EditorTest : testing::Test {
  void SetUp() override {
    pl::test::reset();
    pl::test::useVirtualClock(true);
    ASSERT_TRUE(init_instance("", pl::sw::show));
    pump();
  }
  void TearDown() override {
    exit_instance();
    pl::test::reset();
  }
  pl::Window text() const { return main_state().text; }
  pl::Window main() const { return main_state().window; }
  // A client point of the text window for a logical position of the box.
  pl::Point point_of(double x, double y) const {
    const ViewMap m = apply_zoom_mapping(pl::getDC(text()));
    return {m.x(x), m.y(y)};
  }
  void type(const std::string& s) {
    pl::setFocus(text());
    pl::test::typeText(s);
    pump();
  }
  void key(int code) {
    pl::test::keyDown(code);
    pl::test::keyUp(code);
    pump();
  }
  void ctrl_key(int letter) {
    pl::test::keyDown(pl::key::control);
    pl::test::keyDown(letter);
    pl::test::keyUp(letter);
    pl::test::keyUp(pl::key::control);
    pump();
  }
  void command(int id) {
    pl::postMessage(main(), pl::msg::command, static_cast<pl::WParam>(id), 0);
    pump();
  }
};

}  // namespace yve::testing_support
