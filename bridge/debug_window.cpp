#include "bridge/debug_window.h"

#include <algorithm>

#include "base/tracing.h"
#include "platform/fonts/font.h"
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

constexpr int kFontHeight = 14;
constexpr int kFontWeight = 400;
constexpr int kMargin = 2;

pl::Window window = pl::kNoWindow;
pl::Menu menu = pl::kNoMenu;
pl::Hfont font = 0;

// The newest lines that fit, the newest at the bottom, as a list scrolled
// to its last line shows them.
void paintLines(pl::Hdc dc) {
  const pl::Hgdiobj old = font != 0 ? pl::selectObject(dc, font) : 0;
  pl::TextMetrics tm;
  const int lineHeight = pl::textMetrics(dc, tm) && tm.height > 0 ? tm.height : kFontHeight;
  const pl::Rect client = pl::clientRect(window);
  const auto& lines = trcWindowLines();
  const int fit = std::max(1, (client.bottom - client.top - kMargin) / lineHeight);
  const std::size_t first = lines.size() > static_cast<std::size_t>(fit)
                                ? lines.size() - static_cast<std::size_t>(fit)
                                : 0;
  int y = kMargin;
  for (std::size_t i = first; i < lines.size(); ++i, y += lineHeight)
    pl::textOut(dc, kMargin, y, lines[i]);
  if (old != 0) pl::selectObject(dc, old);
}

pl::LResult debugProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  switch (message) {
    case pl::msg::command: trcMenuCommand(pl::loWord(wp)); return 0;
    case pl::msg::paint: {
      const pl::PaintInfo info = pl::beginPaint(w);
      if (info.dc != 0) paintLines(info.dc);
      pl::endPaint(w, info);
      return 0;
    }
    case pl::msg::destroy:
      if (w == window) window = pl::kNoWindow;
      return 0;
    default: return pl::defaultWindowProc(w, message, wp, lp);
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
  pl::LogFont lf;
  lf.height = kFontHeight;
  lf.weight = kFontWeight;
  lf.faceName = "Arial";
  font = pl::createFont(lf);  // 0: the system font is used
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
  if (font != 0) pl::deleteObject(font);
  font = 0;
  pl::unregisterClass(kClassName);
}

bool debugWindowIsOpen() { return window != pl::kNoWindow && pl::isWindow(window); }

void debugWindowLineAdded() {
  if (debugWindowIsOpen()) pl::invalidateRect(window, nullptr, true);
}

}  // namespace yv
