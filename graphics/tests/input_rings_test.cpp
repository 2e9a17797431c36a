// The key and locator rings and the codes the drawing window puts in them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <atomic>
#include <chrono>
#include <thread>

#include "console/macro_state.h"
#include "graphics/dialog_display.h"
#include "graphics/tests/input_fixture.h"
#include "gui/command_path.h"

namespace {

using inputtest::InputTest;
using Codes = std::vector<int>;

constexpr int kLeft = 1, kRight = 2, kMiddle = 3;  // window-system button numbers

// The ring tells empty from full by holding one event fewer than 256, so of the 256 events sent
// here the one with i = 255 is lost.
TEST_F(InputTest, LocatorRingKeeps255EventsAndDropsTheNext) {
  for (int i = 0; i < 256; ++i) queue_locator_event(1 + i % 5, i, 2 * i);
  // The codes tell the last two events apart: i = 254 carries 1 + 4 = 5, while i = 255 would have
  // left 1 here.
  EXPECT_EQ(Input_State.lastQueuedCode, 1 + 254 % 5) << "the 256th event was not queued";
  int n = 0;
  while (next_locator_event() != yv::kRingEmpty) ++n;
  EXPECT_EQ(n, 255);
  // Popping, not queueing, sets the pointer, so after the loop it holds the last stored event: x =
  // 254 and y = 2 * 254 = 508.
  EXPECT_EQ(Device_State.pointerX, 254);
  EXPECT_EQ(Device_State.pointerY, 508) << "a popped event moves the pointer";
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
}

TEST_F(InputTest, KeyRingRules) {
  for (int i = 0; i < 300; ++i) put_key('a' + i % 26);
  int n = 0;
  while (next_key() != 0) ++n;
  EXPECT_EQ(n, 255) << "at most 255 bytes wait";

  // next_key answers 0 for an empty ring, so a stored zero could not be told from the end of the
  // keys and would stop a loop like the one above early.
  put_key(0);
  EXPECT_EQ(peek_key(), 0) << "a zero byte is never stored";
  put_key(yv::kSpecialKeyMarker);
  put_key(61);
  EXPECT_EQ(peek_key(), -1) << "the marker reads as a signed byte";
  EXPECT_EQ(next_key(), -1);
  EXPECT_EQ(next_key(), 61);
  EXPECT_EQ(next_key(), 0);
}

// The argument of read_key is both request and answer, which is why c is set again before each
// call. With '%' it takes keys until the ring is empty and leaves the last one, 'z' of "xyz", or 0
// when none was waiting. With a blank it brings back the waiting 'q'.
TEST_F(InputTest, ReadKeyPercentDrainsToTheLastByte) {
  for (char c : std::string("xyz")) put_key(c);
  char c = '%';
  read_key(c);
  EXPECT_EQ(c, 'z');
  EXPECT_EQ(peek_key(), 0);
  c = '%';
  read_key(c);
  EXPECT_EQ(c, 0);
  put_key('q');
  c = ' ';
  read_key(c);
  EXPECT_EQ(c, 'q');
}

TEST_F(InputTest, QueuedMenuCommandAsksTheCommandToEnd) {
  // This left press stays in the ring during the whole run of substituted codes and is used at the
  // end to show that none of those calls took it.
  queue_locator_event(1, 5, 5);
  tcSetQueued(1);
  int right = 0, moves = 0;
  // While a menu command is queued, next_locator_event answers with the right code instead of
  // reading the ring. Calls 1 to 99 give that code, call 100 gives 0, and call 101 starts the
  // count again.
  for (int i = 0; i < 99; ++i) (next_locator_event() == Screen_Setup.rightCode ? right : moves)++;
  EXPECT_EQ(right, 99);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(next_locator_event(), 0) << "every 100th call reports a move";
  EXPECT_EQ(next_locator_event(), Screen_Setup.rightCode) << "the counter wraps";
  int drag = 1;
  set_drag_mode(drag);
  EXPECT_EQ(next_locator_event(), 1) << "drag mode reads the ring, which was left untouched";
  tcSetQueued(0);
}

// One run of button steps and the codes they must leave in the ring, in order. A drag value other
// than 0 turns drag mode on before the first step.
struct ButtonCase {
  const char* name;
  int twoButtons;
  int drag;
  std::vector<std::pair<int, bool>> steps;  // button, pressed
  Codes expected;
};

class ButtonCodes : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCodes, PressAndReleaseCodes) {
  const ButtonCase& c = GetParam();
  Screen_Setup.twoButtons = c.twoButtons;
  // Without this the presses would leave no codes, as PressesAreNotQueuedWhenNoInputIsWanted
  // shows.
  wantInput();
  if (c.drag != 0) {
    int on = 1;
    set_drag_mode(on);
  }
  // The move queues a 0 of its own. Clearing the rings after it makes the expected lists start
  // with the first button step.
  move(50, 60);
  Clear_Input_Rings();
  for (const auto& [button, down] : c.steps) down ? press(button) : release(button);
  EXPECT_EQ(codes(), c.expected);
}

// With three buttons a click leaves one code: 1, 2 or 4. With two buttons, left and right held
// together give a single 2, the middle code, whichever goes down first, and a 0 follows when the
// left button is the last one released. Drag mode gives 40 plus the button's code, then 50 plus
// it, then 0, so the right button leaves 44, 54, 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, ButtonCodes,
    ::testing::Values(
        ButtonCase{"ThreeLeft", 0, 0, {{kLeft, true}, {kLeft, false}}, {1}},
        ButtonCase{"ThreeMiddle", 0, 0, {{kMiddle, true}, {kMiddle, false}}, {2}},
        ButtonCase{"ThreeRight", 0, 0, {{kRight, true}, {kRight, false}}, {4}},
        ButtonCase{"TwoLeft", 1, 0, {{kLeft, true}, {kLeft, false}}, {1, 0}},
        ButtonCase{"TwoRight", 1, 0, {{kRight, true}, {kRight, false}}, {4}},
        ButtonCase{"TwoChordLeftFirst",
                   1,
                   0,
                   {{kLeft, true}, {kRight, true}, {kLeft, false}, {kRight, false}},
                   {2}},
        ButtonCase{"TwoChordRightFirst",
                   1,
                   0,
                   {{kRight, true}, {kLeft, true}, {kRight, false}, {kLeft, false}},
                   {2, 0}},
        ButtonCase{"DragLeft", 1, 1, {{kLeft, true}, {kLeft, false}}, {41, 51, 0}},
        ButtonCase{"DragMiddle", 1, 1, {{kMiddle, true}, {kMiddle, false}}, {42, 52, 0}},
        ButtonCase{"DragRight", 0, 1, {{kRight, true}, {kRight, false}}, {44, 54, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The next test sends the same four steps after wantInput and does get codes, so the difference
// lies in whether the program is asking for input.
TEST_F(InputTest, PressesAreNotQueuedWhenNoInputIsWanted) {
  Screen_Setup.twoButtons = 0;
  press(kLeft);
  release(kLeft);
  press(kRight);
  release(kRight);
  EXPECT_EQ(codes(), Codes{});
}

TEST_F(InputTest, ButtonCodesFollowTheSettings) {
  // The digits are read by position, with the left button's code first and the right button's
  // last. 421 therefore makes left give 4 and right give 1, the reverse of the codes in the table
  // above.
  set_mouse_button_codes(421);
  Screen_Setup.twoButtons = 0;
  wantInput();
  press(kLeft);
  release(kLeft);
  press(kRight);
  release(kRight);
  EXPECT_EQ(codes(), (Codes{4, 1}));
}

TEST_F(InputTest, MovesQueueZeroButNotABackAndForthJitter) {
  move(10, 10);
  move(20, 20);
  EXPECT_EQ(codes(), (Codes{0, 0}));
  // codes() empties the ring, so each check sees only what came since the one before. This
  // position was reported just before (20, 20) and is dropped as jitter; (30, 40) matches neither
  // earlier position and queues a 0.
  move(10, 10);
  EXPECT_EQ(codes(), Codes{}) << "back to the position reported two moves earlier";
  move(30, 40);
  EXPECT_EQ(codes(), Codes{0});
  EXPECT_EQ(Device_State.pointerX, 30);
  EXPECT_EQ(Device_State.pointerY, 40);
}

TEST_F(InputTest, OnlyAPressOrAKeyIsInputWaitingNotAPaintOrAMove) {
  drain();
  pl::invalidateRect(window, nullptr, false);
  move(10, 10);
  ASSERT_EQ(codes(), Codes{0});
  // Sent without a drain, so the move is still an unhandled window message when it is looked at.
  // Further down the same kind of move is tried as an event already in the ring, since
  // press_or_key_waiting has to look in both places.
  pl::test::mouseMove(screen(30, 30));
  EXPECT_TRUE(input_pending() != 0) << "a paint and a move wait";
  EXPECT_EQ(press_or_key_waiting(), 0);
  drain();
  queue_locator_event(0, 30, 30);
  EXPECT_EQ(press_or_key_waiting(), 0) << "a move in the ring";
  Clear_Input_Rings();
  const pl::Point at = screen(30, 30);
  // Each case supplies one kind of waiting input, either as a window message or directly in a
  // ring.
  struct Case {
    const char* what;
    std::function<void()> give;
  };
  const Case cases[] = {
      {"a press not handled yet", [at] { pl::test::mouseDown(kLeft, at); }},
      {"a press in the ring", [] { queue_locator_event(1, 30, 30); }},
      {"a key not handled yet",
       [] {
         pl::test::keyDown('A', 1, 'a');
         pl::test::keyUp('A');
       }},
      {"a key in the ring", [] { put_key('a'); }},
  };
  for (const Case& c : cases) {
    c.give();
    EXPECT_EQ(press_or_key_waiting(), 1) << c.what;
    // The order matters: drain handles the case's messages, which may queue codes, and only then
    // can the rings be cleared of them. The release lifts the button the first case pressed, and
    // the second clear drops whatever that release queued. Anything left over would make the next
    // case answer 1 for the wrong reason.
    drain();
    Clear_Input_Rings();
    release(kLeft, 30, 30);
    Clear_Input_Rings();
  }
}

// Pans: a left press on an idle, non-empty drawing a tenth of a second after
// the last release pans while the pointer moves.
class Pans : public InputTest {
 protected:
  // Starting the stopwatch fixes the moment from which the pause before a press is counted. The
  // tests then move fakeNow on from there; it counts in hundredths of a second.
  void SetUp() override {
    InputTest::SetUp();
    Screen_Setup.twoButtons = 0;
    drawingNotEmpty();
    int start = 0, elapsed = 0;
    Button_Stopwatch(start, elapsed);
  }
  // Counts the logged commands that are pan steps. rfind with position 0 can match only at the
  // start of the line, so this is a prefix test.
  static int panSteps() {
    int n = 0;
    for (const std::string& line : yv::viewCommandLog()) n += line.rfind("pan ", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(Pans, LeftDragPansAfterATenthOfASecond) {
  // The limit is 10 hundredths and must be exceeded, so 11 is the shortest pause that allows a
  // pan.
  inputtest::fakeNow() += 11;
  press(kLeft, 50, 60);
  EXPECT_EQ(Input_State.panActive, 1);
  EXPECT_EQ(yv::drawingCursorKind(), 2) << "the pan cursor";
  move(60, 65);
  release(kLeft, 60, 65);
  EXPECT_EQ(Input_State.panActive, 0);
  const auto& log = yv::viewCommandLog();
  ASSERT_EQ(log.size(), 2u);
  const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  // Client rows count down from the top and device rows count up from the bottom, hence the
  // subtraction and the final 1. With top 0 and height 100, client row 60 becomes device row 39.
  const int x0 = v.left + 50, y0 = v.top + v.height - 60 - 1;
  const int x1 = v.left + 60, y1 = v.top + v.height - 65 - 1;
  EXPECT_EQ(log[0], "pan 0 " + std::to_string(x0) + " " + std::to_string(y0) + " " +
                        std::to_string(x1) + " " + std::to_string(y1));
  // The first entry runs from the press to the moved pointer. The second is marked 1 and starts
  // where the first ended; the release happens at that same point, so both its ends are equal.
  EXPECT_EQ(log[1], "pan 1 " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                        std::to_string(x1) + " " + std::to_string(y1));
  EXPECT_EQ(Input_State.panned, 1);
}

TEST_F(Pans, NoPanTooSoonOnAnEmptyDrawingOrWhileInputIsWanted) {
  inputtest::fakeNow() += 10;
  press(kLeft);
  EXPECT_EQ(Input_State.panActive, 0) << "exactly a tenth of a second is too soon";
  release(kLeft);

  // 50 hundredths is well past the limit, so from here on only the condition under test can stop
  // the pan.
  inputtest::fakeNow() += 50;
  Drawing_Counts.inUse(yv::kPointClass) = 0;
  press(kLeft);
  EXPECT_EQ(Input_State.panActive, 0) << "an empty drawing never pans";
  release(kLeft);

  inputtest::fakeNow() += 50;
  drawingNotEmpty();
  // This word marks a prompt waiting for an answer. It stops the pan and also lets the press into
  // the ring. The two presses before it were made while no input was wanted and left no code, so
  // exactly one 1 is found below.
  yv::macroWord(yv::kMacroInputWait) = 1;
  press(kLeft);
  EXPECT_EQ(Input_State.panActive, 0) << "a prompt waits for an answer";
  release(kLeft);
  EXPECT_EQ(panSteps(), 0);
  EXPECT_EQ(codes(), Codes{1}) << "the press was queued instead";
}

TEST_F(Pans, StepsOutsideTheBoundsAreNotPassedOn) {
  inputtest::fakeNow() += 20;
  press(kLeft, 50, 60);
  ASSERT_EQ(Input_State.panActive, 1);
  // The step is ignored but the pan goes on: the next move, back inside the bounds, is logged as
  // the first step.
  pl::test::mouseMove(screen(50, 5000));  // far below: device y negative
  drain();
  EXPECT_EQ(panSteps(), 0);
  move(55, 62);
  EXPECT_EQ(panSteps(), 1);
  release(kLeft, 55, 62);
}

// A clock that moves half a second on at every second reading: one timed
// redraw lasts 50 hundredths.
std::int64_t slowRedrawClock() {
  // Odd readings return the time t unchanged and even ones return t + 50, so a redraw that reads
  // the clock at its start and its end measures 50. The count is static and carries over between
  // calls.
  static int readings = 0;
  if (++readings % 2 == 0) inputtest::fakeNow() += 50;
  return inputtest::fakeNow();
}

TEST_F(Pans, NoPanWhileTheLastRedrawTookLongerThanThePause) {
  int mode = 0;
  yv::useTimingClock(slowRedrawClock);
  redraw_timed(mode);
  // The ordinary fake clock has to be back before the pauses are timed, since the slow one would
  // move the time on by itself.
  yv::useTimingClock(inputtest::fakeClock);
  ASSERT_EQ(last_redraw_time(), 50);
  int start = 0, elapsed = 0;
  // The timed redraw moved the shared fake time on by 50. Starting the stopwatch again keeps that
  // from counting as part of the pause.
  Button_Stopwatch(start, elapsed);
  // 30 hundredths is past the usual limit of 10 but shorter than the 50 of the redraw, so the
  // press does not pan. The 60 added after the release is longer than both.
  inputtest::fakeNow() += 30;
  press(kLeft);
  EXPECT_EQ(Input_State.panActive, 0);
  release(kLeft);
  inputtest::fakeNow() += 60;
  press(kLeft);
  EXPECT_EQ(Input_State.panActive, 1);
  release(kLeft);
}

// One key message and the bytes it must leave in the key ring. The system field is looked at only
// when up is true; a press goes through xdrv_key_down whatever it says.
struct KeyCase {
  const char* name;
  int key;
  bool up;
  bool system;
  int modifierKey;  // held before (0 none)
  Codes expected;
};

class KeyCodes : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodes, BytesInTheKeyRing) {
  const KeyCase& c = GetParam();
  const pl::Window w = window;
  // While a macro plays the command-key reader leaves the ring alone, so the
  // bytes a function key queues for it stay to be seen.
  yv::macroWord(yv::kMacroPlaying) = 1;
  // Alt arrives as a system key message and the other modifiers as plain ones, so a held Alt has
  // to go through the other handler.
  if (c.modifierKey == pl::key::alt)
    xdrv_sys_key_down(w, pl::msg::sysKeyDown, pl::key::alt, 0);
  else if (c.modifierKey != 0)
    xdrv_key_down(w, pl::msg::keyDown, static_cast<pl::WParam>(c.modifierKey), 0);
  if (!c.up)
    xdrv_key_down(w, pl::msg::keyDown, static_cast<pl::WParam>(c.key), 0);
  else if (c.system)
    xdrv_sys_key_up(w, pl::msg::sysKeyUp, static_cast<pl::WParam>(c.key), 0);
  else
    xdrv_key_up(w, pl::msg::keyUp, static_cast<pl::WParam>(c.key), 0);
  yv::macroWord(yv::kMacroPlaying) = 0;
  EXPECT_EQ(keys(), c.expected);
}

// Otherwise the reader takes a function key at once: a key without a macro
// leaves nothing behind in the ring.
TEST_F(InputTest, FunctionKeyIsTakenByTheCommandKeyReader) {
  yv::macroWord(yv::kMacroPlaying) = 0;
  // Called for its effect: it empties the ring, so that the check below sees only what the
  // function key leaves.
  keys();
  xdrv_key_up(window, pl::msg::keyUp, static_cast<pl::WParam>(pl::key::f1 + 1), 0);
  EXPECT_EQ(keys(), Codes{});
}

// A special key leaves two bytes, the marker read as -1 and a number. Navigation keys queue on the
// press, function keys on the release, so F1 and F2 pressed leave nothing. F6 gives no bytes and
// the keys after it count one lower: F7 is 6 and F12 is 11. Shift adds 8, Ctrl 16 and Alt 24, so
// F7 with Ctrl gives 22. F12 as a system key leaves nothing, while F10 does.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(KeyCase{"PageUp", pl::key::pageUp, false, false, 0, {-1, 61}},
                      KeyCase{"Home", pl::key::home, false, false, 0, {-1, 64}},
                      KeyCase{"Down", pl::key::down, false, false, 0, {-1, 68}},
                      KeyCase{"F2", pl::key::f1 + 1, true, false, 0, {-1, 2}},
                      KeyCase{"F5Shift", pl::key::f1 + 4, true, false, pl::key::shift, {-1, 5 + 8}},
                      KeyCase{
                          "F7Ctrl", pl::key::f1 + 6, true, false, pl::key::control, {-1, 6 + 16}},
                      KeyCase{"F10Alt", pl::key::f1 + 9, true, true, pl::key::alt, {-1, 9 + 24}},
                      KeyCase{"F12", pl::key::f1 + 11, true, false, 0, {-1, 11}},
                      KeyCase{"F12System", pl::key::f1 + 11, true, true, pl::key::alt, {}},
                      KeyCase{"F6", pl::key::f1 + 5, true, false, 0, {}},
                      KeyCase{"F6System", pl::key::f1 + 5, true, true, 0, {}},
                      KeyCase{"F1", pl::key::f1, false, false, 0, {}},
                      KeyCase{"F2Down", pl::key::f1 + 1, false, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, NavigationKeySetsTheModifierAndTypedCharactersRepeat) {
  xdrv_key_down(window, pl::msg::keyDown, pl::key::left, 0);
  EXPECT_EQ(Input_State.modifier, yv::kModifierNavigation);
  Clear_Key_Modifiers();
  EXPECT_EQ(Input_State.modifier, 0);
  // The Left key also left its own bytes in the ring; they are dropped here so that only typed
  // characters are compared.
  keys();
  // The last argument is the repeat count, so one message stores three bytes. Character 200,
  // outside the ASCII range, stores none.
  xdrv_char(window, pl::msg::character, 'k', 3);
  xdrv_char(window, pl::msg::character, 200, 1);
  EXPECT_EQ(keys(), (Codes{'k', 'k', 'k'}));
  pl::setFocus(window);
  pl::test::typeText("ab");
  drain();
  EXPECT_EQ(keys(), (Codes{'a', 'b'})) << "typed through the window's own messages";
}

TEST_F(InputTest, AClearedWindowKeyLeavesTheNextFunctionKeyUnshifted) {
  // While a macro plays the ring keeps the function key's bytes to be seen.
  yv::macroWord(yv::kMacroPlaying) = 1;
  // Ctrl went down over the drawing; its release went to a dialog.
  xdrv_key_down(window, pl::msg::keyDown, pl::key::control, 0);
  // Without this call Ctrl would still count as held and the F7 release would give 6 + 16 = 22, as
  // in the F7Ctrl case.
  clear_window_key();
  xdrv_key_up(window, pl::msg::keyUp, pl::key::f1 + 6, 0);
  yv::macroWord(yv::kMacroPlaying) = 0;
  EXPECT_EQ(keys(), (Codes{-1, 6}));
}

// With a drawing that is not empty and no input wanted, releasing these keys gives view commands:
// Left and Up log a zoom code each, Home a zoom mode. The KeyCodes cases press such keys instead
// and get bytes in the ring.
TEST_F(InputTest, IdleArrowKeysPanInsteadOfQueueing) {
  drawingNotEmpty();
  xdrv_key_up(window, pl::msg::keyUp, pl::key::left, 0);
  xdrv_key_up(window, pl::msg::keyUp, pl::key::up, 0);
  xdrv_key_up(window, pl::msg::keyUp, pl::key::home, 0);
  EXPECT_EQ(yv::viewCommandLog(),
            (std::vector<std::string>{"zoom code 111", "zoom code 113", "zoom mode 5"}));
}

struct WheelCase {
  int delta;
  unsigned keys;
  int code;
};

class WheelCodes : public InputTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelCodes, CodeByDeltaAndKeys) {
  const WheelCase& c = GetParam();
  // The wheel message packs the held keys and the signed delta into one word parameter, in that
  // order.
  xdrv_mouse_wheel(window, pl::msg::mouseWheel, pl::makeWParam(static_cast<int>(c.keys), c.delta),
                   0);
  ASSERT_EQ(yv::viewCommandLog().size(), 1u);
  EXPECT_EQ(yv::viewCommandLog()[0], "wheel " + std::to_string(c.code));
  EXPECT_EQ(display_hold(), 0) << "the hold lasts only for the zoom";
}

// The sign of the delta chooses within a pair: 2 or 3 plain, 11 or 12 with Ctrl, 13 or 14 with
// Shift. Shift and Ctrl together give 99 in both directions, and a held left button does not
// change that.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelCodes,
    ::testing::Values(WheelCase{120, 0, 2}, WheelCase{-120, 0, 3},
                      WheelCase{120, pl::mk::control, 11}, WheelCase{-120, pl::mk::control, 12},
                      WheelCase{120, pl::mk::shift, 13}, WheelCase{-120, pl::mk::shift, 14},
                      WheelCase{120, pl::mk::shift | pl::mk::control, 99},
                      WheelCase{-120, pl::mk::shift | pl::mk::control | pl::mk::left, 99}));

// The wait blocks in the message queue: with the virtual clock a blocking
// get moves time on to the next timer, whose callback types the key; a
// spinning wait would never move the clock. A second thread posts a button
// press after a while of real time, so the test ends even if the wait spins.
TEST_F(InputTest, WaitForLocatorOrKeyBlocksInsteadOfSpinning) {
  static pl::Window target;
  target = window;
  pl::setTimer(pl::kNoWindow, 0, 500,
               [](pl::Window, std::uint32_t, std::uintptr_t id, std::uint32_t) {
                 // The timer would repeat, so it removes itself first and the key is typed once.
                 pl::killTimer(pl::kNoWindow, id);
                 put_key('x');
               });
  std::atomic<bool> rescued{false};
  std::atomic<bool> done{false};
  std::thread rescuer([&] {
    // At most 300 sleeps of 10 ms, about 3 seconds, and fewer once the wait has returned.
    for (int i = 0; i < 300 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!done) {
      rescued = true;
      pl::postMessage(target, pl::msg::leftDown, 0, pl::makeLParam(5, 5));
    }
  });
  wantInput();
  // Start value that no outcome here produces, so a call that leaves code unset is noticed.
  int code = -5;
  wait_for_locator_or_key(code);
  // Set before the join, or the second thread would run its full time and report a rescue. After
  // the join, rescued can no longer change.
  done = true;
  rescuer.join();
  EXPECT_FALSE(rescued) << "the wait spun instead of blocking";
  EXPECT_EQ(code, 0) << "only a key came";
  EXPECT_EQ(peek_key(), 'x');
}

TEST_F(InputTest, WaitForLocatorOrKeyTakesAPostedPress) {
  wantInput();
  Screen_Setup.twoButtons = 0;
  // The press is still a window message, so the wait has to handle it before there is a code to
  // return. Taking that code from the ring then moves the pointer to the position in the message.
  pl::postMessage(window, pl::msg::leftDown, 0, pl::makeLParam(12, 34));
  int code = -5;
  wait_for_locator_or_key(code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(Device_State.pointerX, 12);
  EXPECT_EQ(Device_State.pointerY, 34);
}

TEST_F(InputTest, WaitForLocatorReturnsAPendingEventWithoutBlocking) {
  queue_locator_event(4, 7, 8);
  int code = -5;
  wait_for_locator(code);
  EXPECT_EQ(code, 4);
  int again = -5;
  put_key('a');
  // The waiting key is no locator event, so the second wait needs this move to end on.
  pl::postMessage(window, pl::msg::mouseMove, 0, pl::makeLParam(9, 9));
  wait_for_locator(again);
  EXPECT_EQ(again, 0) << "the move";
}

TEST_F(InputTest, PollDiscardsMovesAndKeepsAButtonAtTheHead) {
  queue_locator_event(0, 1, 1);
  queue_locator_event(0, 2, 2);
  queue_locator_event(1, 3, 3);
  queue_locator_event(4, 4, 4);
  int code = -5;
  // The ring holds 0, 0, 1, 4. The first poll drops both zeros, then answers 1 and removes it. The
  // second finds 4 already at the head, answers it and leaves it there for a later read. On an
  // empty ring the answer is 0.
  poll_locator_event(code);
  EXPECT_EQ(code, 1) << "the moves ahead of it went, and it was taken";
  poll_locator_event(code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(peek_locator_event(), 4) << "a button already at the head stays";
  Clear_Input_Rings();
  poll_locator_event(code);
  EXPECT_EQ(code, 0);
}

TEST_F(InputTest, ReadLocatorGivesViewportCoordinates) {
  pl::postMessage(window, pl::msg::mouseMove, 0, pl::makeLParam(30, 20));
  double x = 0, y = 0;
  int outside = -1;
  read_locator(x, y, outside);
  const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  EXPECT_EQ(x, 30 - v.left);
  EXPECT_EQ(y, v.top + v.height - 1 - 20);
  EXPECT_EQ(outside, 0);
  // The reported point, drawn, lands on the pointer's own pixel.
  EXPECT_EQ(yv::device::outputX(static_cast<int>(x)), 30);
  EXPECT_EQ(yv::device::outputY(static_cast<int>(y)), 20);
  // Set directly, with no message waiting that could move the pointer again: one pixel left of the
  // viewport is enough to count as outside.
  Device_State.pointerX = v.left - 1;
  read_locator(x, y, outside);
  EXPECT_EQ(outside, 1);
}

TEST_F(InputTest, PostToWindowOnlyReachesTheProgramsOwnWindows) {
  int unknown = 0x7FFFFF, message = static_cast<int>(pl::msg::user), wp = 1, lp = 2;
  post_to_window(unknown, message, wp, lp);
  int broadcast = -1;
  post_to_window(broadcast, message, wp, lp);
  // A single look covers both calls above: neither the unknown handle nor -1 put a message in the
  // queue.
  pl::Message m;
  EXPECT_FALSE(pl::peekMessage(m));
  int own = 0;
  get_window_handle(own);
  post_to_window(own, message, wp, lp);
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(m.window, window);
  EXPECT_EQ(m.id, pl::msg::user);
}

// The right-drag message with other words is a program's request to run a
// program slot: taken only when the program itself posted it, and never as
// addresses.
TEST_F(InputTest, ProgramRequestsAreTakenOnlyFromTheProgram) {
  pl::postMessage(window, yv::kRightDragMessage, 3, 7);
  drain();
  EXPECT_FALSE(yv::takeProgramRequest(3, 7)) << "a message from outside is no request";
  int own = 0, message = static_cast<int>(yv::kRightDragMessage), slot = 3, argument = 7;
  get_window_handle(own);
  post_to_window(own, message, slot, argument);
  // No drain comes first: post_to_window itself records the request. It is matched by its two
  // words and used up, so the same question fails the second time.
  EXPECT_TRUE(yv::takeProgramRequest(3, 7));
  EXPECT_FALSE(yv::takeProgramRequest(3, 7)) << "once";
}

TEST_F(InputTest, RightDragRunsOnTheRecordedStartPoint) {
  Screen_Setup.twoButtons = 0;
  drawingNotEmpty();
  int start = 0, elapsed = 0;
  Button_Stopwatch(start, elapsed);
  // As for a left pan, the press comes more than a tenth of a second after the stopwatch was
  // started.
  inputtest::fakeNow() += 20;
  press(kRight, 40, 50);
  EXPECT_EQ(Input_State.rightDragPending, 1);
  release(kRight, 40, 50);
  const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  ASSERT_EQ(yv::viewCommandLog().size(), 1u);
  EXPECT_EQ(yv::viewCommandLog()[0], "right drag " + std::to_string(v.left + 40) + " " +
                                         std::to_string(v.top + v.height - 50 - 1));
  EXPECT_EQ(Input_State.rightDragPending, 0);
}

TEST_F(InputTest, FlushInputDropsLocatorEventsKeepsKeysAndNeverWaits) {
  Screen_Setup.twoButtons = 0;
  wantInput();
  Flush_Input();  // nothing pending: returns at once
  // Input is wanted, so merely handling these messages would turn them into codes in the ring. The
  // flush has to get rid of both the messages and the codes.
  pl::postMessage(window, pl::msg::leftDown, 0, pl::makeLParam(5, 5));
  pl::postMessage(window, pl::msg::rightDown, 0, pl::makeLParam(6, 6));
  pl::postMessage(window, pl::msg::middleDown, 0, pl::makeLParam(7, 7));
  put_key('k');
  Flush_Input();
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
  pl::Message m;
  EXPECT_FALSE(pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep))
      << "queued presses were taken too";
  EXPECT_EQ(peek_key(), 'k');
}

TEST_F(InputTest, ClearInputRingsEmptiesBoth) {
  queue_locator_event(1, 0, 0);
  put_key('a');
  Clear_Input_Rings();
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
  EXPECT_EQ(peek_key(), 0);
}

TEST_F(InputTest, QuitReachingAWaitEndsItAndStaysForTheLoop) {
  pl::postQuitMessage(3);
  int code = -5;
  wait_for_locator_or_key(code);
  // A wait ended by a key also answers 0, so the code does not reveal the quit. The message has to
  // stay in the queue for the main loop to find it.
  EXPECT_EQ(code, 0);
  pl::Message m;
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(m.id, pl::msg::quit);
}

}  // namespace
