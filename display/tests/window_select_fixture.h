#pragma once
// The zoom fixture's drawing window (200 x 120 pixels, one per world unit,
// world (0, 0) at device (10, 10)) for the selection dialogue and the window
// pickers: the user's clicks come from a pick script as the program waits
// for them, list and question answers are given in the dialog windows.
#include <deque>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/selection_state.h"
#include "display/tests/zoom_fixture.h"
#include "display/window_select.h"
#include "graphics/tests/pick_script.h"

namespace windowtest {

int addCurve(int kind, const std::vector<double>& xy);
void dropCurvePoint(int n, int i);

using yv::test::clickStep;
using yv::test::Pick_Script;
using yv::test::Pick_Step;

class WindowSelectTest : public zoomtest::ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    yv::resetSelectionState();
    Selection_State.method = 3;
    Selection_State.curveAnswer = 0;
    Selection_State.fenceKept = 0;
    yv::test::clearDialogScript();
    clicks({});
  }
  void TearDown() override {
    Pick_Script::stop();
    yv::test::clearDialogScript();
    yv::resetSelectionState();
    ZoomTest::TearDown();
  }
  // Clicks at device (x + 10, y + 10) as the program waits for the pointer;
  // in the plain view that is world (x, y).
  void clicks(std::deque<Pick_Step> steps) {
    Pick_Script::start(window, kHeight, std::move(steps));
  }
  static Pick_Step right() { return clickStep(0, 100, kRight); }
  static Pick_Step middle() { return clickStep(0, 100, kMiddle); }
  // Window_Select as Begin_Selection calls it.
  static int select(int windowMode, int* listMade = nullptr) {
    int status = 0, made = 0;
    Window_Select(status, windowMode, made, 0);
    if (listMade != nullptr) *listMade = made;
    return status;
  }
  static int fencePoints() { return static_cast<int>(Selection_State.fence.size() / 3); }
};

}  // namespace windowtest
