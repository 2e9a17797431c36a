// The point-input loop on a headless drawing window: buttons, locator codes,
// the keys that work while it waits, typed coordinates and distances, the
// macro answers and the deferred redraw.
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_state.h"
#include "display/capture_buffer.h"
#include "graphics/pen_moves.h"
#include "graphics/cursor_cross.h"
#include "graphics/device_primitives.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "base/text_window.h"
#include "database/auto_save.h"
#include "database/point_operations.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"
#include "gui/output_hooks.h"

namespace inputtest {
namespace {

using yv::locator_key::kCancel;

struct Answer {
  int key = -1;
  double x = 0, y = 0, z = 0;
  int outside = -1;
};

class PointLoop : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    startDialogs();
    // One pixel per world unit; world (0, 0) at device (10, 10).
    Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
    Init_View_State();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Point_Loop_State = Point_Loop_State_Record{};
    Deferred_Redraw_State = Deferred_Redraw_State_Record{};
    Pen_State.snapMode = Pen_State.defaultSnapMode = Pen_State.keyFilter = 0;
    Pen_State.commandPhase = 1;
    Screen_Setup.twoButtons = 0;  // the middle button is its own
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    wantInput();
    unscripted() = 0;
    scriptWindow() = window;
    yv::clearTextWindowLines();
    move(50, 59);  // the pointer rests where the scripted clicks press
  }
  void TearDown() override {
    pl::setIdleHook(nullptr);
    script().clear();
    yv::resetMessageCatalogue();
    InputTest::TearDown();
  }
  // Input given when the program waits for it, one step a wait; with the
  // script used up a wait gets the right button, so no test hangs.
  static std::deque<std::function<void()>>& script() {
    static std::deque<std::function<void()>> steps;
    return steps;
  }
  void later(std::function<void()> step) {
    if (script().empty()) pl::setIdleHook([] { nextStep(); });
    script().push_back(std::move(step));
  }
  void clickLater(int button = 1) {
    later([this, button] {
      const pl::Point at = screen(50, 59);
      pl::test::mouseMove(at);
      pl::test::mouseDown(button, at);
      pl::test::mouseUp(button, at);
    });
  }
  static void nextStep() {
    if (script().empty()) {
      unscripted()++;
      const pl::Point at = pl::clientToScreen(scriptWindow(), {5, 5});
      pl::test::mouseDown(2, at);
      pl::test::mouseUp(2, at);
      return;
    }
    const std::function<void()> step = script().front();
    script().pop_front();
    step();
  }
  static pl::Window& scriptWindow() {
    static pl::Window w = pl::kNoWindow;
    return w;
  }
  static int& unscripted() {
    static int n = 0;
    return n;
  }
  // A click at client (50, 59): device (50, 60), world (40, 50).
  void click(int button = 1) {
    move(50, 59);
    press(button, 50, 59);
    release(button, 50, 59);
  }
  void type(const char* text) {
    pl::setFocus(window);
    pl::test::typeText(text);
    drain();
  }
  // Function key Fn pressed while the loop waits.
  void functionKeyLater(int n) {
    later([this, n] {
      pl::setFocus(window);
      pl::test::keyDown(pl::key::f1 + n - 1);
      pl::test::keyUp(pl::key::f1 + n - 1);
    });
  }
  static Answer loop(bool plain = false) {
    Answer a;
    if (plain)
      Point_Input_Loop_Plain(a.x, a.y, a.z, a.outside, a.key, 0, 2, 0);
    else
      Point_Input_Loop(a.x, a.y, a.z, a.outside, a.key, 0, 2, 0);
    return a;
  }
  static int timesShown(int message) {
    const std::string text = yv::messageUsed(message);
    int n = 0;
    for (const std::string& l : yv::textWindowLines())
      n += !text.empty() && l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  static bool recorded(const std::string& start) {
    for (const std::string& l : yv::recordedLines())
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }
};

struct ButtonCase {
  const char* what;
  int button;  // window-system button: 1 left, 2 right, 3 middle
  int key;
};

TEST_F(PointLoop, ButtonsGiveTheirKeysAndTheClickedPosition) {
  const ButtonCase cases[] = {
      {"left", 1, 1}, {"middle", 3, 2}, {"right cancels at once", 2, kCancel}};
  for (const ButtonCase& c : cases) {
    Clear_Input_Rings();
    click(c.button);
    const Answer a = loop();
    EXPECT_EQ(a.key, c.key) << c.what;
    if (c.key > 2) continue;
    EXPECT_DOUBLE_EQ(a.x, 40) << c.what;
    EXPECT_DOUBLE_EQ(a.y, 50) << c.what;
    EXPECT_EQ(a.outside, 0) << c.what;
  }
}

struct CodeCase {
  int code;
  int mainKey;   // the main loop returns codes from 3 unchanged
  int plainKey;  // the plain loop turns 5 to 20 but 18 into cancel
};

TEST_F(PointLoop, LocatorCodesInTheMainAndThePlainLoop) {
  const CodeCase cases[] = {{3, 3, 3}, {5, 5, 4}, {12, 12, 4}, {18, 18, 18}, {20, 20, 4}};
  for (const CodeCase& c : cases) {
    for (const bool plain : {false, true}) {
      Clear_Input_Rings();
      queue_locator_event(c.code, 50, 60);
      EXPECT_EQ(loop(plain).key, plain ? c.plainKey : c.mainKey)
          << "code " << c.code << (plain ? " plain" : " main");
    }
  }
}

TEST_F(PointLoop, ThePlainLoopReturnsAfterAMoveAndTheMainLoopWaitsOn) {
  move(50, 59);
  const Answer plain = loop(true);
  EXPECT_EQ(plain.key, 0);
  EXPECT_DOUBLE_EQ(plain.x, 40);
  Clear_Input_Rings();
  move(60, 59);
  move(70, 59);
  clickLater();
  EXPECT_EQ(loop().key, 1) << "moves do not end the main loop";
}

struct KeyCase {
  const char* typed;
  int key;
};

// Keys that end the wait with a key; each is followed by a click that must
// not be taken.
TEST_F(PointLoop, KeysThatEndTheWait) {
  const KeyCase cases[] = {{"!", kCancel}, {"\x1b", kCancel}, {"]", kCancel}, {"~", 6}};
  for (const KeyCase& c : cases) {
    Clear_Input_Rings();
    type(c.typed);
    clickLater();
    EXPECT_EQ(loop().key, c.key) << int(c.typed[0]);
  }
}

// Keys that do their work and read on: the click after them is the answer.
// "#" is no snap key: it opens the snap menu, which nothing answers here.
TEST_F(PointLoop, KeysThatReadOn) {
  const char* cases[] = {"*", "@", "^", "&", "|", "{", "#"};
  for (const char* c : cases) {
    Clear_Input_Rings();
    // "#" opens the snap menu: the user closes it with Escape and clicks.
    yv::test::clearDialogScript();
    std::string shown;
    yv::test::lookAtDialog([&shown](int row) { shown = yv::dialogRow(row)->title; });
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    type(c);
    clickLater();
    EXPECT_EQ(loop().key, 1) << c;
    EXPECT_EQ(unscripted(), 0) << c;
    EXPECT_EQ(shown, std::string(c) == "#" ? "Snap" : "") << c;
  }
}

TEST_F(PointLoop, TheKeyFilterDropsEveryKeyButTheQuestion) {
  Pen_State.keyFilter = 1;
  type("!");
  clickLater();
  EXPECT_EQ(loop().key, 1);
}

TEST_F(PointLoop, ColonTwiceEndsTheSecondWaitWithKeyZero) {
  type(":");
  clickLater();
  EXPECT_EQ(loop().key, 1);
  EXPECT_EQ(Session_Flags.drawingMode, 2);
  Clear_Input_Rings();
  type(":");
  clickLater();
  EXPECT_EQ(loop().key, 0);
  Clear_Input_Rings();
  type(";");
  clickLater();
  EXPECT_EQ(loop().key, 1) << "the other option redraws and reads on";
  EXPECT_EQ(Session_Flags.drawingMode, 3);
}

TEST_F(PointLoop, RedoAndUndoKeysRecordTheirKeyWithTheCount) {
  yv::startRecording();
  struct Case {
    const char* typed;
    const char* record;  // kind (count + 1), flag, number 99, value, area, tag
  } cases[] = {{"<", "10  99   2  1UNDO "},
               {"*<", "20  99   2  1UNDO "},
               {">", "10  99   1  1DO   "},
               {"*>", "20  99   1  1DO   "}};
  for (const Case& c : cases) {
    Clear_Input_Rings();
    yv::test::clearDialogScript();
    // "*" asks how many times: the user takes the count offered.
    if (c.typed[0] == '*') yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
    type(c.typed);
    clickLater();
    EXPECT_EQ(loop().key, 1) << c.typed;
    EXPECT_TRUE(recorded(c.record)) << c.typed;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.typed;
  }
}

TEST_F(PointLoop, RedoAndUndoBeepInTheLaterPhasesOfACommand) {
  yv::startRecording();
  Pen_State.commandPhase = 2;
  type("<");
  clickLater();
  EXPECT_EQ(loop().key, 1);
  EXPECT_FALSE(recorded("10  99")) << "no key record: nothing was undone";
}

TEST_F(PointLoop, AnswersAreRecordedAsPointRecords) {
  yv::startRecording();
  clickLater();
  EXPECT_EQ(loop().key, 1);
  Clear_Input_Rings();
  type("!");
  EXPECT_EQ(loop().key, kCancel);
  const auto& lines = yv::recordedLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 2), "10");
  EXPECT_NE(lines[0].find("40."), std::string::npos);
  EXPECT_EQ(lines[1], "4") << "a cancel is its key alone";
}

TEST_F(PointLoop, SpaceTakesTypedCoordinatesAsTheLastPoint) {
  type(" ");
  yv::test::answerInDialog("30,45");
  const Answer a = loop();
  EXPECT_EQ(a.key, 9);
  EXPECT_DOUBLE_EQ(a.x, 30);
  EXPECT_DOUBLE_EQ(a.y, 45);
  EXPECT_DOUBLE_EQ(Last_Point_Common.x, 30);
  EXPECT_EQ(Pen_State.snapMode, 24);
}

// A snap key chooses its mode whether the letter comes in capitals or, as a
// key pressed without Shift gives it, in lower case; the menu stays shut
// and the click after the key is the answer.
TEST_F(PointLoop, ASnapKeyChoosesItsModeInEitherCase) {
  struct SnapKeyCase {
    const char* typed;
    int mode;
  };
  const SnapKeyCase cases[] = {{"S", 12}, {"s", 12}, {"E", 5}, {"e", 5}, {"q", 9}};
  Pen_State.snapMenuLayout = 0;
  for (const SnapKeyCase& c : cases) {
    Clear_Input_Rings();
    Pen_State.snapMode = Pen_State.defaultSnapMode = 0;
    type(c.typed);
    clickLater();
    EXPECT_EQ(loop().key, 1) << c.typed;
    EXPECT_EQ(Pen_State.snapMode, c.mode) << c.typed;
    EXPECT_EQ(Pen_State.defaultSnapMode, 0) << c.typed << ": chosen for this point only";
    EXPECT_EQ(unscripted(), 0) << c.typed;
  }
}
TEST_F(PointLoop, ACancelledTypedPointReadsAgain) {
  type(" ");
  yv::test::answerInDialog("!");
  clickLater();
  EXPECT_EQ(loop().key, 1);
}

struct DistanceCase {
  const char* what;
  int clientX, clientY;  // the pointer (world = client x - 10, 109 - client y)
  double lastX, lastY;
  double x, y;  // the point at distance 25
};

TEST_F(PointLoop, TypedDistanceWithSnapModeSeventeenGoesAlongTheLargerOffset) {
  const DistanceCase cases[] = {
      {"up", 50, 59, 30, 0, 30, 25},     // offset (10, 50)
      {"right", 90, 99, 0, 0, 25, 0},    // offset (80, 10)
      {"left", 20, 99, 60, 0, 35, 0},    // offset (-50, 10)
      {"down", 50, 99, 40, 60, 40, 35},  // offset (0, -50)
      {"on the last point", 50, 59, 40, 50, 40, 75},
  };
  for (const DistanceCase& c : cases) {
    Clear_Input_Rings();
    Pen_State.snapMode = 17;
    Last_Point_Common.x = c.lastX;
    Last_Point_Common.y = c.lastY;
    move(c.clientX, c.clientY);
    type("\r");
    yv::test::answerInDialog("25");
    const Answer a = loop();
    EXPECT_EQ(a.key, 9) << c.what;
    EXPECT_NEAR(a.x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(a.y, c.y, 1e-9) << c.what;
  }
}

TEST_F(PointLoop, TypedDistanceFollowsThePointerUnderAnAngleConstraint) {
  Point_Input_State.angleIncrement = 45.0;
  move(50, 59);  // world (40, 50): offset (40, 50) from the origin
  type(" ");
  yv::test::answerInDialog("10");
  const Answer a = loop();
  EXPECT_EQ(a.key, 9);
  EXPECT_NEAR(a.x, 40 / std::hypot(40.0, 50.0) * 10, 1e-9);
  EXPECT_NEAR(a.y, 50 / std::hypot(40.0, 50.0) * 10, 1e-9);
  EXPECT_DOUBLE_EQ(Point_Loop_State.lastDistance[0], 10);
}

TEST_F(PointLoop, FunctionKeysRunTheirInlineViewStepAndReadOn) {
  struct Case {
    int fn;
    const char* step;  // what the view commands were asked
  } cases[] = {{3, "zoom mode 2"},  {4, "zoom mode 3"},  {5, "zoom code 10"}, {7, "zoom code 11"},
               {8, "zoom code 13"}, {9, "zoom code 12"}, {10, "zoom code 14"}};
  drawingNotEmpty();
  for (const Case& c : cases) {
    Clear_Input_Rings();
    yv::viewCommandLog().clear();
    Last_Point_Common.x = 7;
    functionKeyLater(c.fn);
    clickLater();
    EXPECT_EQ(loop().key, 1) << "F" << c.fn;
    ASSERT_FALSE(yv::viewCommandLog().empty()) << "F" << c.fn;
    EXPECT_EQ(yv::viewCommandLog().front(), c.step) << "F" << c.fn;
    EXPECT_DOUBLE_EQ(Last_Point_Common.x, 7) << "the last point is kept";
  }
}

TEST_F(PointLoop, ZoomInKeyChangesTheViewWordsAndLeavesTheRedrawForLater) {
  drawingNotEmpty();
  const double scale = View_Transform.xScale;
  functionKeyLater(3);
  clickLater();
  EXPECT_EQ(loop().key, 1);
  EXPECT_GT(View_Transform.xScale, scale);
}

TEST_F(PointLoop, AMacroAnswerIsTakenWithoutReadingThePointer) {
  yv::startRecording();
  Write_Mex_Point3(12.5, -3, 0, 1, 0);
  Write_Mex_Point3(0, 0, 0, 4, 0);
  const std::vector<std::string> lines = yv::recordedLines();
  yv::resetMacroState();
  yv::startPlayback(lines);
  clickLater(3);  // a middle click that is not the answer
  Answer a = loop();
  EXPECT_EQ(a.key, 1);
  EXPECT_DOUBLE_EQ(a.x, 12.5);
  EXPECT_DOUBLE_EQ(a.y, -3);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 1);
  a = loop();
  EXPECT_EQ(a.key, kCancel);
  // The source has ended: the next answer is the user's.
  a = loop();
  EXPECT_EQ(a.key, 2);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

TEST_F(PointLoop, TheDeferredRedrawWaitsForAQuietSecond) {
  yv::requestDeferredRedraw();
  Deferred_Redraw(0);  // the quiet second starts
  fakeNow() += 60;
  Deferred_Redraw(0);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 1) << "not yet a second";
  move(60, 60);  // the user moves: a message waits
  pl::test::mouseMove(screen(70, 60));
  fakeNow() += 60;
  Deferred_Redraw(0);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 1) << "a message waits";
  drain();
  Deferred_Redraw(0);  // quiet again from here
  fakeNow() += 100;
  Deferred_Redraw(0);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 1) << "exactly a second is not more";
  fakeNow() += 1;
  Deferred_Redraw(0);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 0);
}

TEST_F(PointLoop, ModeOneRedrawsAtOnceAndNothingPendingDoesNothing) {
  Deferred_Redraw(1);
  EXPECT_EQ(Deferred_Redraw_State.quietSince, -1);
  yv::requestDeferredRedraw();
  Deferred_Redraw(1);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 0);
}

TEST_F(PointLoop, ReadPointInsideReadsAgainOutsideTheDrawingArea) {
  // A press reported beyond the drawing area, then a click inside.
  later([this] {
    queue_locator_event(1, 500, 59);
    pl::test::mouseMove(screen(52, 59));  // a message, so the wait looks at the ring
  });
  clickLater();
  double x = 0, y = 0, z = 0;
  int key = 0;
  Read_Point_Inside(key, x, y, z, 2);
  EXPECT_EQ(key, 1);
  EXPECT_DOUBLE_EQ(x, 40);
  EXPECT_EQ(timesShown(82), 1);
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

std::vector<std::vector<double>> hookPoints;
int noteHookPoint(double x, double y, double z, void*) {
  hookPoints.push_back({x, y, z});
  return 0;
}

struct HookCase {
  const char* what;
  bool highlight;
  std::vector<std::vector<double>> seen;
};

// A command's preview hangs on the output hooks: under highlight drawing it
// follows each move of the pointer while the loop waits.
TEST_F(PointLoop, TheOutputHooksFollowThePointerUnderHighlightDrawing) {
  const HookCase cases[] = {
      {"highlight drawing", true, {{60, 45, 0}}},
      {"no highlight drawing", false, {}},
  };
  for (const HookCase& c : cases) {
    Clear_Input_Rings();
    hookPoints.clear();
    yvClearOutputHooks();
    ASSERT_NE(yvAddOutputHook(noteHookPoint, nullptr), nullptr);
    c.highlight ? yvHighlightOn() : yvHighlightOff();
    move(70, 64);  // the pointer is here when the loop starts reading
    later([this] {
      const pl::Point at = screen(70, 64);
      pl::test::mouseDown(1, at);
      pl::test::mouseUp(1, at);
    });
    const Answer a = loop();
    yvHighlightOff();
    yvClearOutputHooks();
    EXPECT_EQ(a.key, 1) << c.what;
    EXPECT_EQ(hookPoints, c.seen) << c.what;
  }
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

// The pointer moves while the loop waits, then clicks there: the hooks get
// the position it moved to, whether the loop reads the move itself or the
// rubber band follows it in the window.
TEST_F(PointLoop, TheOutputHooksFollowAMoveDuringTheWait) {
  for (bool band : {false, true}) {
    Clear_Input_Rings();
    hookPoints.clear();
    yvClearOutputHooks();
    ASSERT_NE(yvAddOutputHook(noteHookPoint, nullptr), nullptr);
    if (band) {
      Rubber_Band_From(0.0, 0.0, 0.0);
      set_rubber_band_kind_value(yv::echo::kRubberLine);
    }
    EXPECT_EQ(Rubber_Band_State.echoOn != 0, band);
    yvHighlightOn();
    later([this] { pl::test::mouseMove(screen(80, 70)); });
    later([this] {
      pl::test::mouseDown(1, screen(80, 70));
      pl::test::mouseUp(1, screen(80, 70));
    });
    const Answer a = loop();
    yvHighlightOff();
    yvClearOutputHooks();
    end_rubber_band();
    EXPECT_EQ(a.key, 1) << band;
    ASSERT_FALSE(hookPoints.empty()) << band;
    EXPECT_EQ(hookPoints.back(), (std::vector<double>{70, 39, 0})) << band;
  }
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

// The pixels of the cross's arms around client pixel (cx, cy) that differ
// between two pictures of the window.
int crossPixelsChanged(const pl::Surface& before, const pl::Surface& after, int cx, int cy) {
  int n = 0;
  for (int d = -yv::cross::kArm; d <= yv::cross::kArm; ++d) {
    if (d == 0) continue;
    n += before.pixel(cx + d, cy) != after.pixel(cx + d, cy) ? 1 : 0;
    n += before.pixel(cx, cy + d) != after.pixel(cx, cy + d) ? 1 : 0;
  }
  return n;
}

std::vector<pl::Surface> picturesAtHooks;
pl::Window hookWindow = pl::kNoWindow;
int notePicture(double, double, double, void*) {
  flush_output();
  picturesAtHooks.push_back(pl::test::windowPixels(hookWindow));
  return 0;
}

TEST_F(PointLoop, TheCrossIsDrawnInExclusiveOrAndTheSecondDrawingTakesItAway) {
  const pl::Surface before = pl::test::windowPixels(window);
  Draw_Cursor_Cross(40, 50, 0);  // device (50, 60): client (50, 59)
  flush_output();
  const pl::Surface shown = pl::test::windowPixels(window);
  EXPECT_EQ(crossPixelsChanged(before, shown, 50, 59), 4 * yv::cross::kArm);
  EXPECT_NE(before.pixel(50, 59), shown.pixel(50, 59)) << "the centre is drawn once";
  EXPECT_EQ(pl::test::differingPixels(before, shown), 4 * yv::cross::kArm + 1)
      << "nothing but the cross";
  Draw_Cursor_Cross(40, 50, 0);
  flush_output();
  EXPECT_EQ(pl::test::differingPixels(before, pl::test::windowPixels(window)), 0);
}

// Under highlight drawing the cross follows each move of the pointer during
// the wait (the window's echo takes the moves, not the loop) and is taken
// away when the wait ends; without it nothing is drawn.
TEST_F(PointLoop, TheCrossFollowsThePointerUnderHighlightDrawing) {
  for (bool highlight : {true, false}) {
    Clear_Input_Rings();
    picturesAtHooks.clear();
    hookWindow = window;
    yvClearOutputHooks();
    ASSERT_NE(yvAddOutputHook(notePicture, nullptr), nullptr);
    highlight ? yvHighlightOn() : yvHighlightOff();
    const pl::Surface before = pl::test::windowPixels(window);
    later([this] { pl::test::mouseMove(screen(80, 70)); });
    later([this] { pl::test::mouseMove(screen(120, 40)); });
    later([this] {
      pl::test::mouseDown(1, screen(120, 40));
      pl::test::mouseUp(1, screen(120, 40));
    });
    const Answer a = loop();
    yvHighlightOff();
    yvClearOutputHooks();
    EXPECT_EQ(a.key, 1) << highlight;
    flush_output();
    EXPECT_EQ(pl::test::differingPixels(before, pl::test::windowPixels(window)), 0)
        << "no cross is left behind the wait: " << highlight;
    if (!highlight) {
      EXPECT_TRUE(picturesAtHooks.empty());
      continue;
    }
    ASSERT_GE(picturesAtHooks.size(), 2u);
    int atFirstMove = 0;
    for (const pl::Surface& p : picturesAtHooks)
      atFirstMove += crossPixelsChanged(before, p, 80, 70) == 4 * yv::cross::kArm ? 1 : 0;
    EXPECT_GE(atFirstMove, 1) << "the cross was at the first place the pointer went";
    const pl::Surface& last = picturesAtHooks.back();
    EXPECT_EQ(crossPixelsChanged(before, last, 120, 40), 4 * yv::cross::kArm);
    EXPECT_EQ(pl::test::differingPixels(before, last), 4 * yv::cross::kArm + 1) << "one cross only";
    EXPECT_EQ(Point_Loop_State.crossShown, 0);
  }
}

// A command drags a captured picture: an L of 20 by 10 pixels anchored at
// world (0, 0), drawn at the pointer as the drag image.
class DragEcho : public PointLoop {
 protected:
  void SetUp() override {
    PointLoop::SetUp();
    Point_Loop_State = Point_Loop_State_Record{};
  }
  void TearDown() override {
    if (Capture_Buffer.count >= 0) Set_Capture_Mode(0, 0.0, 0.0, 0.0);
    PointLoop::TearDown();
  }
  static void captureL() {
    Set_Capture_Mode(1, 0.0, 0.0, 0.0);
    Capture_Point(yv::capture::kMove, 0.0, 0.0, 0.0);
    Capture_Point(yv::capture::kDraw, 20.0, 0.0, 0.0);
    Capture_Point(yv::capture::kDraw, 20.0, 10.0, 0.0);
    End_Capture();
  }
  void shoot() {
    flush_output();
    shots.push_back(pl::test::windowPixels(window));
  }
  void clickAt(int x, int y) {
    pl::test::mouseMove(screen(x, y));
    pl::test::mouseDown(1, screen(x, y));
    pl::test::mouseUp(1, screen(x, y));
  }
  std::vector<pl::Surface> shots;
};

using Pixels = std::vector<std::pair<int, int>>;
Pixels changedPixels(const pl::Surface& a, const pl::Surface& b) {
  Pixels out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
  return out;
}
Pixels shifted(Pixels p, int dx, int dy) {
  for (auto& [x, y] : p) x += dx, y += dy;
  return p;
}

struct DragCase {
  const char* what;
  bool dragging;  // a picture is captured
  bool echoOff;   // the cursor echo is off: the loop reads the first move itself
};

// Each move of the pointer during the wait moves the drag image with it
// (one picture, never a trail), whether the loop reads the move or the
// drawing window's echo takes it; the end of the wait takes it away.
// Without a captured picture nothing is drawn.
TEST_F(DragEcho, TheDragImageFollowsThePointerDuringTheWait) {
  const DragCase cases[] = {{"dragging, moves taken by the window's echo", true, false},
                            {"dragging, the first move read by the loop", true, true},
                            {"no capture", false, false}};
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool dragging = c.dragging;
    // Away from the places the rows go to: the window takes a move back to
    // the place before the last for a jitter and drops it.
    move(30, 100);
    move(32, 100);
    Clear_Input_Rings();
    shots.clear();
    if (dragging) captureL();
    const pl::Surface before = pl::test::windowPixels(window);
    later([this, &c] {
      if (c.echoOff) Rubber_Band_State.echoOn = 0;
      pl::test::mouseMove(screen(80, 70));
    });
    later([this] {
      shoot();
      pl::test::mouseMove(screen(120, 40));
    });
    later([this] {
      shoot();
      clickAt(120, 40);
    });
    const Answer a = loop();
    Set_Capture_Mode(0, 0.0, 0.0, 0.0);
    EXPECT_EQ(a.key, 1);
    flush_output();
    EXPECT_EQ(pl::test::differingPixels(before, pl::test::windowPixels(window)), 0)
        << "nothing is left behind the wait";
    EXPECT_EQ(Point_Loop_State.dragShown, 0);
    ASSERT_EQ(shots.size(), 2u);
    const Pixels first = changedPixels(before, shots[0]);
    const Pixels second = changedPixels(before, shots[1]);
    if (!dragging) {
      EXPECT_TRUE(first.empty());
      EXPECT_TRUE(second.empty());
      continue;
    }
    // The L from the pointer (80, 70) 20 pixels right and 10 up; a line
    // leaves out its last pixel.
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.front(), (std::pair{100, 61})) << "the top of the upright";
    EXPECT_EQ(first[9], (std::pair{80, 70})) << "at the pointer";
    EXPECT_EQ(first.back(), (std::pair{100, 70})) << "the corner";
    EXPECT_EQ(second, shifted(first, 40, -30)) << "one picture, moved with the pointer";
  }
}

// Taking the echo marks away removes the drag image once; restoring them
// draws it again at its place once.
TEST_F(DragEcho, TheDragImageIsTakenAwayAndBroughtBackAtItsPlace) {
  captureL();
  const pl::Surface before = pl::test::windowPixels(window);
  later([this] { pl::test::mouseMove(screen(80, 70)); });
  later([this] {
    shoot();
    for (int i = 0; i < 2; ++i) {
      Take_Echo_Marks_Away();
      shoot();
    }
    for (int i = 0; i < 2; ++i) {
      Restore_Echo_Marks();
      shoot();
    }
    clickAt(80, 70);
  });
  EXPECT_EQ(loop().key, 1);
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_GT(pl::test::differingPixels(before, shots[0]), 0) << "shown at the pointer";
  const char* steps[] = {"taken away", "taken away again", "brought back", "brought back again"};
  const pl::Surface* expected[] = {&before, &before, &shots[0], &shots[0]};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(changedPixels(*expected[i], shots[static_cast<std::size_t>(i) + 1]), Pixels{})
        << steps[i];
  flush_output();
  EXPECT_EQ(pl::test::differingPixels(before, pl::test::windowPixels(window)), 0);
}

// A redraw left for later that runs while the drag image is shown draws
// it again over the new picture, and the next move takes it from there: no
// copy is left at the old place.
TEST_F(DragEcho, ADeferredRedrawKeepsTheDragImage) {
  captureL();
  const pl::Surface before = pl::test::windowPixels(window);
  later([this] { pl::test::mouseMove(screen(80, 70)); });
  later([this] {
    shoot();
    yv::requestDeferredRedraw();
    Deferred_Redraw(1);
    shoot();
    pl::test::mouseMove(screen(120, 40));
  });
  later([this] {
    shoot();
    clickAt(120, 40);
  });
  EXPECT_EQ(loop().key, 1);
  ASSERT_EQ(shots.size(), 3u);
  const Pixels shown = changedPixels(before, shots[0]);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(changedPixels(before, shots[1]), shown) << "drawn again after the redraw";
  EXPECT_EQ(changedPixels(before, shots[2]), shifted(shown, 40, -30)) << "and moved from there";
}

// The drag echo of the echo mode, here the circle about the centre a
// command stored (echo mode 1), follows the pointer with the cross: one
// circle through the pointer wherever it goes, the last one taken away
// when the wait ends.
TEST_F(DragEcho, TheCircleEchoFollowsThePointerAndGoesWhenTheWaitEnds) {
  Point_Wrapper_State.echoCentre[0] = 40;  // world (40, 50): client (50, 59)
  Point_Wrapper_State.echoCentre[1] = 50;
  int circle = 1;
  Set_Highlight(circle);
  const pl::Surface before = pl::test::windowPixels(window);
  later([this] { pl::test::mouseMove(screen(90, 59)); });  // radius 40
  later([this] {
    shoot();
    pl::test::mouseMove(screen(70, 59));  // radius 20
  });
  later([this] {
    shoot();
    clickAt(70, 59);
  });
  const Answer a = loop();
  int off = 0;
  Set_Highlight(off);
  EXPECT_EQ(a.key, 1);
  flush_output();
  EXPECT_EQ(pl::test::differingPixels(before, pl::test::windowPixels(window)), 0)
      << "nothing is left behind the wait";
  ASSERT_EQ(shots.size(), 2u);
  // Where each circle crosses the row and the column of the centre, away
  // from the cross at the pointer.
  const auto onCircle = [&](const pl::Surface& shot, int r) {
    int n = 0;
    for (const auto& [x, y] : {std::pair{50 - r, 59}, std::pair{50, 59 - r}, std::pair{50, 59 + r}})
      for (int d = -1; d <= 1; ++d)
        if (shot.pixel(x + d, y) != before.pixel(x + d, y) ||
            shot.pixel(x, y + d) != before.pixel(x, y + d)) {
          ++n;
          break;
        }
    return n;
  };
  EXPECT_EQ(onCircle(shots[0], 40), 3) << "the circle through the pointer";
  EXPECT_EQ(onCircle(shots[1], 20), 3) << "it follows the pointer";
  EXPECT_EQ(onCircle(shots[1], 40), 0) << "nothing is left of the first circle";
}

// The rubber band stops when the wait ends: the next input starts it again
// with the kind its pick mode asks for.
TEST_F(PointLoop, TheBandStopsWhenTheWaitEnds) {
  Set_Pick_Mode(0);
  later([this] { pl::test::mouseMove(screen(80, 70)); });
  clickLater();
  EXPECT_EQ(loop().key, 1);
  EXPECT_EQ(Rubber_Band_State.echoOn, 0);
  Set_Pick_Mode(1);
  int kind = -1;
  later([this] { pl::test::mouseMove(screen(90, 30)); });
  later([this, &kind] {
    kind = Rubber_Band_State.kind;
    pl::test::mouseDown(1, screen(90, 30));
    pl::test::mouseUp(1, screen(90, 30));
  });
  EXPECT_EQ(loop().key, 1);
  EXPECT_EQ(kind, yv::echo::kRubberLine);
  Set_Pick_Mode(0);
}

}  // namespace
}  // namespace inputtest
