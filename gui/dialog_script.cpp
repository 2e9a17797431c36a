// Event wait of the application dialogs with the steps of tests and replays.
#include "gui/dialog_script.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/engine_reset.h"
#include "base/unanswered_questions.h"
#include "gui/command_path.h"
#include "gui/dlg_events.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/event_reader.h"
#include "gui/gui_cursors.h"
#include "gui/main_window.h"
#include "gui/main_window_proc.h"
#include "gui/message_boxes.h"
#include "gui/control_ids.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/controls.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

struct Step {
  bool typing = false;
  bool keys = false;  // text typed on the keyboard, where the focus is
  int choice = 0;     // 1 and up: the n-th choice of the dialog
  int id = 0;
  std::string text;
  int line = -1;  // 0 and up: a line of a list box chosen
  int key = 0;    // a key pressed where the focus is
  std::function<void(int row)> look;
};
std::deque<Step>& steps() {
  static std::deque<Step> queue;
  return queue;
}

// Pumps that handle messages but give the dialog no event before the
// dialog counts as waiting for the user (a message that keeps coming back
// must not hold the steps forever).
constexpr int kQuietPumps = 200;

// In a test program on a display, a dialog with no step left and nothing
// happening for this long has nobody to answer it: it ends as cancelled and
// the question is reported, rather than waiting for ever.
constexpr std::chrono::seconds kUnattended{20};
constexpr std::uintptr_t kUnattendedTimer = 0x7951;
constexpr unsigned kUnattendedTickMs = 1000;

// The timer that wakes the wait of an unattended dialog, killed at its end.
struct Unattended_Watch {
  pl::Window window = pl::kNoWindow;
  std::chrono::steady_clock::time_point since;
  bool running = false;
  void restart() { running = false; }
  // True once the dialog has waited unattended for too long.
  bool expired(pl::Window dialog) {
    const auto now = std::chrono::steady_clock::now();
    if (!running) {
      running = true;
      since = now;
      if (window == pl::kNoWindow) {
        window = dialog;
        pl::setTimer(window, kUnattendedTimer, kUnattendedTickMs,
                     [](pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {});
      }
      return false;
    }
    return now - since > kUnattended;
  }
  ~Unattended_Watch() {
    if (window != pl::kNoWindow) pl::killTimer(window, kUnattendedTimer);
  }
};

constexpr int kClickableKinds[] = {kDlgPushButton, kDlgCheckBox, kDlgRadio};

bool rowHasEvent(int row) {
  for (const Dlg_Event& e : dlgEventQueue.events)
    if (e.row == row || e.row == -1) return true;
  return false;
}

// The request to end the program's loop is no message for the dialog: it
// stays queued for that loop (which would otherwise wait for ever), as the
// engine's input rings keep it.
bool nextMessageIs(bool quit) {
  pl::Message m;
  return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep) && (m.id == pl::msg::quit) == quit;
}
bool messageWaiting() { return nextMessageIs(false); }
bool quitWaiting() { return nextMessageIs(true); }

// The key goes to the control with the focus, as the keyboard sends it;
// with the focus outside the dialog, to the dialog itself.
void pressKey(int row, int key) {
  const pl::Window dialog = yv::toWindow(gxWindowHandle(dlgRowWindow(row)));
  pl::Window target = pl::focusWindow();
  if (target == pl::kNoWindow || (target != dialog && pl::parentOf(target) != dialog))
    target = dialog;
  pl::postMessage(target, pl::msg::keyDown, static_cast<pl::WParam>(key), 0);
}

// The n-th choice: a double click on line n of the first list of the
// dialog, or a click on its choice button n.
void choose(int row, int n) {
  constexpr int kDoubleClick = 2;  // the list box's notification of a double click
  const Dlg_Row* r = yv::dialogRow(row);
  if (r == nullptr) return;
  if (!r->listBoxes.empty()) {
    const int id = r->listBoxes.front().id;
    if (dlgListSelect(row, id, n - 1) >= 0) yv::pushRowEvent(row, id, n - 1, kDoubleClick, true);
    return;
  }
  GxHandle button = yv::dialogWidgetWindow(row, kDlgPushButton, n);
  if (!button && n >= 1 && n <= static_cast<int>(r->pushButtons.size()))
    button = r->pushButtons[static_cast<std::size_t>(n - 1)].window;
  if (button) pl::postMessage(yv::toWindow(button), pl::bm::click, 0, 0);
}

// With YV_DIALOG_TRACE set, each step played is said on standard error
// with the dialog it went to: what a test's script did, in order.
void traceStep(int row, const Step& s) {
  static const bool on = std::getenv("YV_DIALOG_TRACE") != nullptr;
  if (!on) return;
  const Dlg_Row* r = yv::dialogRow(row);
  std::fprintf(stderr, "dialog \"%s\" takes a step: %s %d %s\n", r ? r->title.c_str() : "?",
               s.look         ? "look"
               : s.keys       ? "keys"
               : s.choice > 0 ? "choice"
               : s.key != 0   ? "key"
               : s.line >= 0  ? "line"
               : s.typing     ? "text"
                              : "click",
               s.choice > 0 ? s.choice
               : s.key != 0 ? s.key
                            : s.id,
               s.text.c_str());
  if (r == nullptr) return;
  for (const Dlg_Push_Button& b : r->pushButtons)
    std::fprintf(stderr, "  button %d \"%s\"\n", b.id, b.caption.c_str());
  for (const Dlg_List_Box& l : r->listBoxes) std::fprintf(stderr, "  list %d\n", l.id);
  for (const Dlg_Edit_Box& e : r->editBoxes) std::fprintf(stderr, "  edit %d\n", e.id);
}

int keyCode(yv::test::DialogKey key) {
  using yv::test::DialogKey;
  return key == DialogKey::Escape   ? pl::key::escape
         : key == DialogKey::Enter  ? pl::key::enter
         : key == DialogKey::Delete ? pl::key::del
                                    : pl::key::tab;
}

void play(int row, const Step& s) {
  if (s.look) {
    s.look(row);
    return;
  }
  if (s.keys) {
    pl::test::typeText(s.text);
    return;
  }
  if (s.choice > 0) {
    choose(row, s.choice);
    return;
  }
  if (s.key != 0) {
    pressKey(row, s.key);
    return;
  }
  if (s.line >= 0) {
    if (dlgListSelect(row, s.id, s.line) >= 0 || dlgComboSelect(row, s.id, s.line) >= 0)
      yv::pushRowEvent(row, s.id, s.line, 0, true);
    return;
  }
  if (s.typing) {
    dlgSetText(row, s.id, s.text.c_str());
    return;
  }
  for (int kind : kClickableKinds) {
    GxHandle w = yv::dialogWidgetWindow(row, kind, s.id);
    if (w) {
      // As if clicked: automatic boxes and radios change their state and
      // the owner hears of it, wherever other controls lie over them.
      pl::postMessage(yv::toWindow(w), pl::bm::click, 0, 0);
      return;
    }
  }
  // A button the dialog does not have: its command as it would come.
  dlgQueuePush(s.id, 0, 0);
}

}  // namespace

namespace yv {

int dialogWaitEvent(int row, int& value, int& notification, int cancelId) {
  value = notification = 0;
  int quiet = 0;
  Unattended_Watch watch;
  // The keys of the steps go where the user's would: to the control that
  // has the focus once the dialog waits.
  if (dlgIsModal(row)) focusDialog(row);
  for (;;) {
    if (tcIsQueued()) return kDlgCancelId;
    if (rowHasEvent(row) || (quiet < kQuietPumps && messageWaiting())) {
      const int id = dlgWaitEvent(row, value, notification);
      if (id != 0) return id;
      ++quiet;
      continue;
    }
    quiet = 0;
    if (!steps().empty()) {
      Step s = steps().front();
      steps().pop_front();
      traceStep(row, s);
      play(row, s);
      watch.restart();
      continue;
    }
    if (pl::isHeadless() || (yv::unansweredQuestionsAreHeard() &&
                             watch.expired(yv::toWindow(gxWindowHandle(dlgRowWindow(row)))))) {
      const char* title = "";
      if (const Dlg_Row* r = yv::dialogRow(row)) title = r->title.c_str();
      if (yv::unansweredDialogHandled(title)) return cancelId;
      std::fprintf(stderr, "dialog \"%s\": no one to answer -> button %d\n", title, cancelId);
      yv::reportUnansweredQuestion(title);
      return cancelId;
    }
    // The program is asked to end while the user has yet to answer: the
    // dialog ends as cancelled.
    if (quitWaiting()) return cancelId;
    const int id = dlgWaitEvent(row, value, notification);
    if (id != 0) return id;
  }
}

}  // namespace yv

namespace yv::test {

void typeInDialog(int id, const std::string& text) {
  Step s;
  s.typing = true;
  s.id = id;
  s.text = text;
  steps().push_back(std::move(s));
}
void clickInDialog(int id) {
  Step s;
  s.id = id;
  steps().push_back(std::move(s));
}
void selectInDialog(int id, int line) {
  Step s;
  s.id = id;
  s.line = line < 0 ? 0 : line;
  steps().push_back(std::move(s));
}
void typeKeysInDialog(const std::string& text) {
  Step s;
  s.keys = true;
  s.text = text;
  steps().push_back(std::move(s));
}
void answerInDialog(const std::string& text) {
  if (text.empty())
    pressKeyInDialog(DialogKey::Delete);
  else
    typeKeysInDialog(text);
  pressKeyInDialog(DialogKey::Enter);
}
void chooseInDialog(int n) {
  if (n < 1) {
    pressKeyInDialog(DialogKey::Escape);
    return;
  }
  Step s;
  s.choice = n;
  steps().push_back(std::move(s));
}
void lookAtDialog(std::function<void(int row)> look) {
  Step s;
  s.look = std::move(look);
  steps().push_back(std::move(s));
}

std::vector<ShownControl> controlsShown(int row) {
  std::vector<ShownControl> out;
  const pl::Window dialog = yv::toWindow(gxWindowHandle(dlgRowWindow(row)));
  if (dialog == pl::kNoWindow) return out;
  for (pl::Window child : pl::childrenOf(dialog)) {
    const pl::Rect r = pl::windowRect(child);
    const pl::Point topLeft = pl::screenToClient(dialog, {r.left, r.top});
    out.push_back({pl::windowText(child), topLeft.x, topLeft.y, topLeft.x + r.width(),
                   topLeft.y + r.height()});
  }
  return out;
}

namespace {
// The lines of a list box or of a combo box's list, the toolkit's or the
// system's (whose class names are lower case); none for other windows.
std::vector<std::string> listLines(pl::Window control) {
  std::vector<std::string> lines;
  std::string cls = pl::classNameOf(control);
  std::transform(cls.begin(), cls.end(), cls.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool combo = cls.find("combobox") != std::string::npos;
  if (!combo && cls.find("listbox") == std::string::npos) return lines;
  const std::uint32_t count = combo ? pl::cb::getCount : pl::lb::getCount;
  const std::uint32_t line = combo ? pl::cb::getLBText : pl::lb::getText;
  const int n = static_cast<int>(pl::sendMessage(control, count, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string t;
    pl::sendMessage(control, line, static_cast<pl::WParam>(i), reinterpret_cast<pl::LParam>(&t));
    lines.push_back(t);
  }
  return lines;
}
}  // namespace

std::vector<std::string> linesShown(int row, int kind, int id) {
  return listLines(yv::toWindow(yv::dialogWidgetWindow(row, kind, id)));
}

std::vector<std::string> linesOfList(GxHandle control) { return listLines(yv::toWindow(control)); }

bool dialogOnScreen(int row) {
  if (yv::dialogRow(row) == nullptr) return false;
  return pl::isVisible(yv::toWindow(gxWindowHandle(dlgRowWindow(row))));
}

std::vector<std::string> textsShown(int row) {
  std::vector<std::string> texts;
  const pl::Window dialog = yv::toWindow(gxWindowHandle(dlgRowWindow(row)));
  if (dialog == pl::kNoWindow) return texts;
  texts.push_back(pl::windowText(dialog));
  for (pl::Window child : pl::childrenOf(dialog)) {
    texts.push_back(pl::windowText(child));
    for (std::string& line : listLines(child)) texts.push_back(std::move(line));
  }
  return texts;
}

void pressKeyInDialog(DialogKey key) {
  Step s;
  s.key = keyCode(key);
  steps().push_back(std::move(s));
}
void pressKeyOnKeyboard(DialogKey key) {
  const int code = keyCode(key);
  pl::test::keyDown(code);
  pl::test::keyUp(code);
}
void clearDialogScript() { steps().clear(); }
int dialogStepsLeft() { return static_cast<int>(steps().size()); }

void resetToolkitState() {
  gxCloseGUI();
  gxReleaseControlIds();
  yv::resetCommandState();
  yv::resetMainWindowProc();
  yv::resetCursorState();
  gxEventState = Gx_Event_State{};
  yv::resetEventReader();
}
YV_ENGINE_RESET_HOOK(resetToolkitState);
YV_ENGINE_RESET_HOOK(clearDialogScript);

namespace {
void resetToolkit() {
  resetToolkitState();
  yv::resetDialogLayer();
}
}  // namespace

namespace {
bool startLayer(bool hideMain) {
  const pl::Window focus = pl::focusWindow();
  resetToolkit();
  pl::registerControlClasses();
  if (gxInitGUI() != 1) return false;
  // The windows the test made take the clicks and keys: the toolkit's main
  // window, which would cover them, stays hidden.
  if (hideMain) {
    pl::showWindow(yv::toWindow(hwndMain), pl::sw::hide);
    if (focus != pl::kNoWindow) pl::setFocus(focus);
  }
  gxFlushMessages();
  return dlgInit();
}
}  // namespace

bool startDialogToolkit() {
  pl::test::reset();
  pl::test::useVirtualClock(true);
  return startLayer(false);
}

bool startDialogLayer() { return startLayer(true); }

bool startDialogsWithoutLayout() {
  pl::test::reset();
  pl::test::useVirtualClock(true);
  return startLayer(true);
}

void stopDialogToolkit() {
  resetToolkit();
  clearDialogScript();
  pl::test::reset();
}

}  // namespace yv::test
