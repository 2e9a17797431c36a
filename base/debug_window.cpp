#include "base/debug_window.h"

#include "base/pending.h"
#include "base/tracing.h"
#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace yv {
namespace {
constexpr const char* kClassName = "y6debug";
constexpr const char* kTitle = "Yorvane Debug Window";
constexpr int kHeight = 200;
constexpr int kTop = 300;
constexpr int kRightShift = 200;

struct MenuCommand {
  int id;
  const char* text;
};
constexpr MenuCommand kCommands[] = {
    {100, "Trace On!"}, {101, "Trace Off!"}, {102, "Pause On!"}, {103, "Pause Off!"}};

pl::Window window = pl::kNoWindow;
pl::Menu menu = pl::kNoMenu;

pl::LResult debugProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  switch (message) {
    case pl::msg::command:
      trcMenuCommand(pl::loWord(wp));
      return 0;
    case pl::msg::paint: {
      // The lines are drawn by a list box once the window system has one;
      // until then they are kept in trcWindowLines.
      YV_PENDING();
      const pl::PaintInfo info = pl::beginPaint(w);
      pl::endPaint(w, info);
      return 0;
    }
    case pl::msg::destroy:
      if (w == window) window = pl::kNoWindow;
      return 0;
    default:
      return pl::defaultWindowProc(w, message, wp, lp);
  }
}
}  // namespace

void debugWindowOpen() {
  if (window != pl::kNoWindow) return;
  pl::WindowClass wc;
  wc.name = kClassName;
  wc.proc = debugProc;
  wc.background = pl::rgb(255, 255, 255);
  pl::registerClass(wc);
  menu = pl::createMenu();
  for (const auto& c : kCommands) {
    pl::appendMenu(menu, pl::mf::string, static_cast<std::uintptr_t>(c.id), c.text);
  }
  const int screenWidth = pl::systemMetric(pl::Metric::screenWidth);
  pl::CreateParams p;
  p.className = kClassName;
  p.title = kTitle;
  p.style = pl::ws::overlappedWindow | pl::ws::visible;
  p.exStyle = pl::wsx::topMost;
  p.x = screenWidth / 2 + kRightShift;
  p.y = kTop;
  p.width = screenWidth / 2;
  p.height = kHeight;
  p.menu = menu;
  window = pl::createWindow(p);
}

void debugWindowClose() {
  if (window != pl::kNoWindow) pl::destroyWindow(window);
  window = pl::kNoWindow;
  if (menu != pl::kNoMenu && pl::isMenu(menu)) pl::destroyMenu(menu);
  menu = pl::kNoMenu;
  pl::unregisterClass(kClassName);
}

bool debugWindowIsOpen() { return window != pl::kNoWindow && pl::isWindow(window); }

void debugWindowLineAdded() {
  if (debugWindowIsOpen()) pl::invalidateRect(window, nullptr, true);
}

}  // namespace yv
