// Message pumps and the event reader.
#include "gui/event_reader.h"

#include <deque>

#include "gui/command_path.h"
#include "gui/toolkit_handles.h"
#include "gui/toolkit_resources.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {
bool g_quit = false;

// What the user gives the program before the command loop first reads: a
// menu command, a toolbox button or a typed key arrives while the start-up
// still pumps messages, and the next message would overwrite it. Such
// events are kept, oldest first, and the loop's reader takes them before it
// waits for new ones.
struct KeptEvent {
  GxHandle window = 0;
  int code = G_NONE, x = 0, y = 0;
  bool command = false;
  Menu_Command_Path_Record path;  // the command's path as it was chosen
};
std::deque<KeptEvent> g_kept;
constexpr std::size_t kMostKept = 64;
bool g_loopReads = false;

bool isCommandCode(int code) { return code >= 0; }

// Keeps the event a window procedure has just left in the event state when
// no one reads it yet, and marks it taken.
void keepUnreadEvent() {
  if (g_loopReads) return;
  const int code = gxEventState.code;
  if (!isCommandCode(code) && code != G_CHAR) return;
  if (g_kept.size() < kMostKept) {
    KeptEvent e;
    e.window = gxEventState.window;
    e.code = code;
    e.x = gxEventState.x;
    e.y = gxEventState.y;
    e.command = isCommandCode(code);
    if (e.command) e.path = Menu_Command_Path;
    g_kept.push_back(std::move(e));
  }
  gxEventState.code = G_NONE;
}

// The oldest kept event as if a window procedure had just reported it.
void restoreKeptEvent() {
  KeptEvent e = std::move(g_kept.front());
  g_kept.pop_front();
  if (e.command) {
    Menu_Command_Path = std::move(e.path);
    tcResetPath();
  }
  // A toolbox docked since then has a new window: the command stays the
  // same, it only needs a window the reader knows.
  if (gxFindWindow(e.window) == kNoWindowIndex) e.window = hwndMain;
  gxEventState.window = e.window;
  gxEventState.code = e.code;
  gxEventState.x = e.x;
  gxEventState.y = e.y;
}

void returnFields(GxHandle& window, int& code, int& x, int& y) {
  window = gxEventState.window;
  code = gxEventState.code;
  x = gxEventState.x;
  y = gxEventState.y;
}

bool takeByAccelerator(const pl::Message& m) {
  pl::Accelerators table = yv::mainAccelerators();
  if (table == pl::Accelerators{0} || hwndMain == 0) return false;
  return pl::translateAccelerator(yv::toWindow(hwndMain), table, m);
}

void pump(bool withAccelerators, GxHandle& window, int& code, int& x, int& y) {
  keepUnreadEvent();
  gxEventState.code = G_NONE;
  pl::Message m;
  if (!pl::getMessage(m)) {
    // The quit request: nothing to dispatch. Reporting it lets the command
    // loop end instead of waiting for a message that never comes.
    g_quit = true;
    gxEventState.code = G_QUIT;
    returnFields(window, code, x, y);
    return;
  }
  if (!withAccelerators || !takeByAccelerator(m)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
  returnFields(window, code, x, y);
  keepUnreadEvent();
}
}  // namespace

namespace yv {
bool quitRequested() { return g_quit; }
bool quitPending() {
  pl::Message m;
  return g_quit ||
         (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep) && m.id == pl::msg::quit);
}
void clearQuitRequested() { g_quit = false; }
int keptEventCount() { return static_cast<int>(g_kept.size()); }
void resetEventReader() {
  g_quit = false;
  g_kept.clear();
  g_loopReads = false;
}
}  // namespace yv

void gxPumpMessage(GxHandle& window, int& code, int& x, int& y) { pump(true, window, code, x, y); }

void gxPumpDialogMessage(GxHandle& window, int& code, int& x, int& y) {
  pump(false, window, code, x, y);
}

void gxReadEvent(int& index, int& code, int& x, int& y) {
  GxHandle window = 0;
  g_loopReads = true;
  if (!g_kept.empty()) {
    restoreKeptEvent();
    returnFields(window, code, x, y);
  } else {
    gxPumpMessage(window, code, x, y);
  }
  index = gxFindWindow(window);
  if (code == G_QUIT) return;
  if (index == kNoWindowIndex) {
    code = G_NO_WINDOW;
    return;
  }
  if (code == G_EXPOSE) {
    GxExposeCallback expose = gxWindowTable.entries[static_cast<std::size_t>(index)].expose;
    if (expose) expose(index);
  }
}

int gxFlushMessages() {
  pl::Message m;
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    if (m.id == pl::msg::quit) {
      // Kept for the command loop's pump, which ends on it.
      g_quit = true;
      pl::postQuitMessage(static_cast<int>(m.wparam));
      break;
    }
    if (!takeByAccelerator(m)) {
      pl::translateMessage(m);
      pl::dispatchMessage(m);
    }
    keepUnreadEvent();
  }
  return 0;
}

void gxWaitButtonRelease() {}

int gxNoticeBox(const std::string& text) {
  // One queued message is handled first; with none queued the box comes up
  // at once rather than waiting for input that may never come.
  pl::Message m;
  if (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    if (m.id != pl::msg::quit) {
      pl::translateMessage(m);
      pl::dispatchMessage(m);
    } else {
      pl::postQuitMessage(static_cast<int>(m.wparam));
    }
  }
  int answer = pl::messageBox(yv::toWindow(hwndMain), text, " ",
                              pl::mb::okCancel | pl::mb::iconInformation | pl::mb::taskModal);
  return answer == pl::id::ok ? 1 : 0;
}

bool gxConfirmBox(const std::string& text, const std::string& caption) {
  return pl::messageBox(yv::toWindow(hwndMain), text, caption,
                        pl::mb::okCancel | pl::mb::taskModal) == pl::id::ok;
}

void gxErrorBox(const std::string& text, const std::string& caption) {
  pl::messageBox(yv::toWindow(hwndMain), text, caption,
                 pl::mb::ok | pl::mb::iconStop | pl::mb::taskModal);
}

bool gxAskYesNo(const std::string& text) {
  return pl::messageBox(yv::toWindow(hwndMain), text, " ",
                        pl::mb::yesNo | pl::mb::iconQuestion | pl::mb::taskModal) == pl::id::yes;
}
