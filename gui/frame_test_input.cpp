/*
 * Drives the program's main window as a user would and reads back what it showed, on the headless
 * window system of pl::test. Functions whose names begin with post put a message in the main
 * window's queue, so its effect comes only when the messages are next handled, while the key, text
 * and click functions hand their input to pl::test. startMainWindow comes first, since the posted
 * messages are addressed to hwndMain, and stopMainWindow clears the state again. Message boxes are
 * answered ahead: the answer is set before the step that brings up the box, and the box's text and
 * caption can be read afterwards.
 */
#include "gui/frame_test_input.h"

#include <string>

#include "gui/dialog_script.h"
#include "gui/event_reader.h"
#include "gui/frame_services.h"
#include "gui/idle_test_step.h"
#include "gui/program_resources.h"
#include "gui/window_table.h"
#include "platform/window/message_box.h"
#include "platform/window/messages.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {
namespace {
pl::Window mainWindow() { return pl::Window{hwndMain}; }
}  // namespace

void postMenuCommand(int id) {
  pl::postMessage(mainWindow(), pl::msg::command, static_cast<pl::WParam>(id), 0);
}

void postMenuCommandLater(int id, int milliseconds) {
  // The timer callback captures nothing, so the id reaches it through this one static slot. It
  // holds a single id: one delayed command may be pending at a time.
  static int later = 0;
  later = id;
  const std::uintptr_t timer =
      pl::setTimer(pl::kNoWindow, 0, static_cast<unsigned>(milliseconds),
                   [](pl::Window, std::uint32_t, std::uintptr_t timer, std::uint32_t) {
                     // A timer repeats until it is killed, so it ends itself on its first tick and
                     // the command is posted once.
                     pl::killTimer(pl::kNoWindow, timer);
                     forgetHarnessTimer(timer);
                     postMenuCommand(later);
                   });
  noteHarnessTimer(timer);
}

// Posted as the system command that a window's close box gives, not as a direct close message.
void postMainWindowClose() { pl::postMessage(mainWindow(), pl::msg::sysCommand, pl::sc::close, 0); }

void postRightPressOnMainWindow() { pl::postMessage(mainWindow(), pl::msg::rightDown, 0, 0); }

void postCharacter(int character) {
  pl::postMessage(mainWindow(), pl::msg::character, static_cast<pl::WParam>(character), 0);
}

void postEnter() { postCharacter(pl::key::enter); }

void pressKeyForFocus(int keyCode, char character, bool shift) {
  // Shift goes down before the key and comes up after it, so the key is seen with Shift held.
  if (shift) pl::test::keyDown(pl::key::shift, 1, 0);
  pl::test::keyDown(keyCode, 1, static_cast<unsigned char>(character));
  pl::test::keyUp(keyCode);
  if (shift) pl::test::keyUp(pl::key::shift);
}

void typeForFocus(std::string_view text) { pl::test::typeText(text); }

// Relies on consecutive key codes: n = 1 gives f1 itself, n = 12 gives f1 + 11. n is not checked,
// and the character 0 means that no text is typed.
void pressFunctionKeyForFocus(int n) { pressKeyForFocus(pl::key::f1 + n - 1, 0, false); }

void answerNextMessageBoxOk() { pl::test::answerMessageBox(pl::id::ok); }
void answerNextMessageBoxYes() { pl::test::answerMessageBox(pl::id::yes); }
void answerNextMessageBoxNo() { pl::test::answerMessageBox(pl::id::no); }

std::vector<std::string> messageBoxTextsShown() {
  std::vector<std::string> texts;
  for (const auto& box : pl::test::shownMessageBoxes()) texts.push_back(box.text);
  return texts;
}

void forgetMessageBoxesShown() { pl::test::forgetShownMessageBoxes(); }

std::vector<std::string> messageBoxCaptionsShown() {
  std::vector<std::string> captions;
  for (const auto& box : pl::test::shownMessageBoxes()) captions.push_back(box.caption);
  return captions;
}

void clickInWindow(std::uint32_t window, int x, int y) {
  pl::test::click(pl::Window{window}, {x, y});
}

void pressAltKeyOnMainWindow(char letter) {
  // Keys go to the window with the focus, so the main window must get it before Alt goes down.
  pl::setFocus(mainWindow());
  pl::test::keyDown(pl::key::alt);
  pl::test::keyDown(letter, 1, 0);
  pl::test::keyUp(letter);
  pl::test::keyUp(pl::key::alt);
}

void postLeftPressOnMainWindow() { pl::postMessage(mainWindow(), pl::msg::leftDown, 0, 0); }

void postMiddlePressOnMainWindow() { pl::postMessage(mainWindow(), pl::msg::middleDown, 0, 0); }

void postPointerMoveOnMainWindow() { pl::postMessage(mainWindow(), pl::msg::mouseMove, 0, 0); }

void postQuitRequest() { pl::postQuitMessage(0); }

bool startMainWindow() {
  // The reset comes before the virtual clock is chosen, and the resources are registered before
  // the window that uses them is made.
  pl::test::reset();
  pl::test::useVirtualClock(true);
  resetToolkitState();
  gxRegisterProgramResources();
  if (!gxCreateMainWindow()) return false;
  gxFlushMessages();
  return true;
}

void stopMainWindow() {
  // The toolkit's state is dropped before the window system under it is cleared.
  resetToolkitState();
  pl::test::reset();
}

const char* mainWindowCaptionShown() {
  // Static so that the returned pointer outlives the call; the next call overwrites the text.
  static std::string caption;
  caption = pl::windowText(mainWindow());
  return caption.c_str();
}

void mainWindowClientSize(int& width, int& height) {
  gxClientSize(kMainWindowIndex, width, height);
}
}  // namespace yv::test
