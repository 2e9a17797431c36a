// Message pumps and the event reader.
#include "gui/event_reader.h"

#include "gui/toolkit_handles.h"
#include "gui/toolkit_resources.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {
bool g_quit = false;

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
}
}  // namespace

namespace yv {
bool quitRequested() { return g_quit; }
void clearQuitRequested() { g_quit = false; }
}  // namespace yv

void gxPumpMessage(GxHandle& window, int& code, int& x, int& y) { pump(true, window, code, x, y); }

void gxPumpDialogMessage(GxHandle& window, int& code, int& x, int& y) {
  pump(false, window, code, x, y);
}

void gxReadEvent(int& index, int& code, int& x, int& y) {
  GxHandle window = 0;
  gxPumpMessage(window, code, x, y);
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

bool gxAskYesNo(const std::string& text) {
  return pl::messageBox(yv::toWindow(hwndMain), text, " ",
                        pl::mb::yesNo | pl::mb::iconQuestion | pl::mb::taskModal) == pl::id::yes;
}
