// A modal dialog on a real X display (YV_TEST_DISPLAY; scripts/test runs it
// on a bare server and under a window manager) takes the keyboard as soon
// as it waits: keys typed on the display, with the pointer far from it and
// nothing clicked, reach it. A key held down in one dialog (the display
// repeating it) acts there alone: the dialog that comes next waits for keys
// of its own.
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/controls/controls.h"

extern char** environ;

namespace {

constexpr int kOkId = 1050;
constexpr std::uintptr_t kTypeTimer = 91, kTickTimer = 92;

// xdotool with the arguments on the test display; true when it ran.
bool xdotool(const std::vector<std::string>& words) {
  const std::string env = std::string("DISPLAY=") + std::getenv("YV_TEST_DISPLAY");
  char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
  std::vector<std::string> args{"xdotool"};
  args.insert(args.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string g_key;  // what the timer types once the dialog waits

void typeTheKey(pl::Window owner, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  pl::killTimer(owner, id);
  xdotool({"key", g_key});
}

// Keeps the wait coming back while nothing else happens.
void tick(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {}

// xdotool runs later, from the dialog's own wait, as a user's hands would.
std::map<std::uintptr_t, std::vector<std::string>>& later() {
  static std::map<std::uintptr_t, std::vector<std::string>> words;
  return words;
}

void runLater(unsigned ms, std::vector<std::string> words) {
  static std::uintptr_t next = 100;
  later()[next] = std::move(words);
  pl::setTimer(pl::Window{hwndMain}, next++, ms,
               [](pl::Window owner, std::uint32_t, std::uintptr_t id, std::uint32_t) {
                 pl::killTimer(owner, id);
                 xdotool(later()[id]);
                 later().erase(id);
               });
}

// The button that ends the wait on the row (OK or Cancel; what the edit
// boxes tell goes by), 0 none within the limit.
int waitOn(int row, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int value = 0, notification = 0;
    const int id = dlgWaitEvent(row, value, notification);
    if (id == kOkId || id == kDlgCancelId) return id;
  }
  return 0;
}

// A question with OK (the default) and Cancel.
int question(const char* title) {
  const int row = dlgCreate(title, kDlgCentred, kDlgCentred, 120, 60, nullptr, nullptr);
  dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 10, 35, 40, 14);
  dlgPushButton(row, "Cancel", 0, kDlgCancelId, 60, 35, 40, 14);
  dlgShow(row, 1);
  return row;
}

class DialogFocusX11 : public guitest::ToolkitX11 {};

}  // namespace

TEST_F(DialogFocusX11, EscapeAndEnterReachAWaitingDialogWithoutAClick) {
  ASSERT_EQ(gxInitGUI(), 1);
  pl::registerControlClasses();
  ASSERT_TRUE(dlgInit());
  ASSERT_TRUE(xdotool({"mousemove", "1", "1"}));  // far from the dialog
  pl::setTimer(pl::Window{hwndMain}, kTickTimer, 100, tick);
  const struct {
    const char* key;
    int event;
  } cases[] = {{"Escape", kDlgCancelId}, {"Return", kOkId}};
  for (const auto& c : cases) {
    const int row = dlgCreate("Keys", kDlgCentred, kDlgCentred, 120, 60, nullptr, nullptr);
    dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 10, 35, 40, 14);
    dlgPushButton(row, "Cancel", 0, kDlgCancelId, 60, 35, 40, 14);
    dlgShow(row, 1);
    g_key = c.key;
    pl::setTimer(pl::Window{hwndMain}, kTypeTimer, 300, typeTheKey);
    int id = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (id == 0 && std::chrono::steady_clock::now() < end) {
      int value = 0, notification = 0;
      id = dlgWaitEvent(row, value, notification);
    }
    EXPECT_EQ(id, c.event) << c.key;
    dlgDestroy(row);
    dlgQueueDrain();
  }
  pl::killTimer(pl::Window{hwndMain}, kTickTimer);
}

TEST_F(DialogFocusX11, AHeldEnterEndsTheFirstDialogAndTheNextWaitsForItsOwnKey) {
  using namespace std::chrono_literals;
  constexpr int kEditId = 1060;
  constexpr unsigned kHeldMs = 1500;  // well past the display's repeat delay
  ASSERT_EQ(gxInitGUI(), 1);
  pl::registerControlClasses();
  ASSERT_TRUE(dlgInit());
  ASSERT_TRUE(xdotool({"mousemove", "1", "1"}));
  pl::setTimer(pl::Window{hwndMain}, kTickTimer, 100, tick);

  // Held in an edit box, a key repeats there (else this display repeats no
  // keys, and there is nothing to see).
  const int typing = dlgCreate("Typing", kDlgCentred, kDlgCentred, 120, 60, nullptr, nullptr);
  dlgEditBox(typing, "", 0, kEditId, 10, 10, 100, 12);
  dlgPushButton(typing, "OK", kDlgButtonDefault, kOkId, 10, 35, 40, 14);
  dlgShow(typing, 1);
  runLater(300, {"keydown", "x"});
  runLater(300 + kHeldMs, {"keyup", "x"});
  runLater(600 + kHeldMs, {"key", "Return"});
  EXPECT_EQ(waitOn(typing, 10s), kOkId);
  char typed[64] = {};
  dlgGetText(typing, kEditId, typed, sizeof typed);
  dlgDestroy(typing);
  dlgQueueDrain();
  if (std::string(typed).size() < 2) {
    pl::killTimer(pl::Window{hwndMain}, kTickTimer);
    GTEST_SKIP() << "the display does not repeat a held key (typed \"" << typed << "\")";
  }

  // Enter pressed and held in the first question ends it; the second comes
  // while it is still held, and ends only on its own key (Escape).
  const int first = question("First");
  runLater(300, {"keydown", "Return"});
  EXPECT_EQ(waitOn(first, 5s), kOkId);
  dlgDestroy(first);
  const int second = question("Second");
  runLater(kHeldMs, {"keyup", "Return"});
  runLater(kHeldMs + 300, {"key", "Escape"});
  EXPECT_EQ(waitOn(second, 10s), kDlgCancelId) << "the held Enter pressed the second's OK";
  dlgDestroy(second);
  dlgQueueDrain();
  pl::killTimer(pl::Window{hwndMain}, kTickTimer);
}
