// The tooltip class.
#include "platform/controls/tooltip.h"

#include <algorithm>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

constexpr std::uintptr_t kShowTimer = 1, kWatchTimer = 2;
// How often a tip that is up looks whether it may stay, and how much longer
// than the delay before it shows it stays at most.
constexpr unsigned kWatchMs = 100;
constexpr unsigned kShownDelays = 10;

struct TipState {
  std::vector<ToolInfo> tools;
  bool active = true;
  unsigned delay = 500;
  int hovered = -1;  // the tool under the pointer
  int shown = -1;    // the tool whose tip is up
  std::string text;
  std::uint32_t shownAt = 0;        // tick count when it went up
  Window activeAtShow = kNoWindow;  // the active window then
};

StateTable<TipState>& states() {
  static StateTable<TipState> t;
  return t;
}

int toolAt(const TipState& s, Window w, Point p) {
  for (std::size_t i = 0; i < s.tools.size(); ++i)
    if (s.tools[i].window == w && s.tools[i].rect.contains(p.x, p.y)) return static_cast<int>(i);
  return -1;
}

int toolIndex(const TipState& s, const ToolInfo* ti) {
  if (!ti) return -1;
  for (std::size_t i = 0; i < s.tools.size(); ++i)
    if (s.tools[i].window == ti->window && s.tools[i].id == ti->id) return static_cast<int>(i);
  return -1;
}

std::string textOf(Window tip, const ToolInfo& t) {
  if (!t.text.empty()) return t.text;
  ToolTipText q;
  q.header = {tip, t.id, ttn::getText};
  sendMessage(t.window, ctl::notify, static_cast<WParam>(t.id), reinterpret_cast<LParam>(&q));
  return q.text;
}

void hide(Window w, TipState& s) {
  killTimer(w, kShowTimer);
  killTimer(w, kWatchTimer);
  if (s.shown >= 0) {
    s.shown = -1;
    showWindow(w, sw::hide);
  }
}

// Whether the pointer still rests on the tool, in the program's window.
bool pointerOnTool(const ToolInfo& t) {
  if (!isWindow(t.window) || !isVisible(t.window) || windowUnderPointer() != t.window) return false;
  const Point at = screenToClient(t.window, cursorPosition());
  return t.rect.contains(at.x, at.y);
}

// A tip never stays: it goes once the pointer left its tool (or the
// program's windows), the keyboard went to another window, or its time is
// up.
void watch(Window w, TipState& s) {
  if (s.shown < 0 || s.shown >= static_cast<int>(s.tools.size())) {
    hide(w, s);
    return;
  }
  const bool onTool = pointerOnTool(s.tools[static_cast<std::size_t>(s.shown)]);
  if (onTool && activeWindow() == s.activeAtShow &&
      tickCount() - s.shownAt < s.delay * kShownDelays)
    return;
  hide(w, s);
  // Taken down over its tool, it shows again once the pointer left the tool
  // and came back.
  if (!onTool) s.hovered = -1;
}

void show(Window w, TipState& s, int tool) {
  const ToolInfo& t = s.tools[static_cast<std::size_t>(tool)];
  s.text = textOf(w, t);
  if (s.text.empty()) return;
  int width = 0, height = 0;
  withFontDc(w, 0, [&](Hdc dc) {
    width = textWidth(dc, s.text) + 8;
    height = lineHeight(dc) + 4;
  });
  const Point at = cursorPosition();
  s.shown = tool;
  s.shownAt = tickCount();
  s.activeAtShow = activeWindow();
  setWindowPosition(w, kTopMost, at.x, at.y + 20, width, height, swp::noActivate | swp::showWindow);
  invalidateRect(w, nullptr, true);
  setTimer(w, kWatchTimer, kWatchMs);
}

void relay(Window w, TipState& s, const Message& m) {
  if (!s.active) return;
  switch (m.id) {
    case msg::mouseMove: {
      const int tool = toolAt(s, m.window, pointOf(m.lparam));
      if (tool == s.hovered) return;
      hide(w, s);
      s.hovered = tool;
      if (tool >= 0) setTimer(w, kShowTimer, s.delay);
      return;
    }
    case msg::leftDown:
    case msg::rightDown:
    case msg::middleDown:
      hide(w, s);
      s.hovered = -1;
      return;
    default: return;
  }
}

LResult tipProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  TipState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  const auto* ti = reinterpret_cast<const ToolInfo*>(lp);
  if (states().lifecycle(w, m)) return 0;
  switch (m) {
    case msg::mouseActivate: return ma::noActivate;
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      const Rect c = clientRect(w);
      fillSolid(p.dc, c, getSysColour(SysColour::InfoBackground));
      drawFrame(p.dc, c, getSysColour(SysColour::InfoText));
      setTextColour(p.dc, getSysColour(SysColour::InfoText));
      const Hgdiobj old = selectObject(p.dc, fontOrDefault(0));
      drawTextIn(p.dc, {c.left + 4, c.top + 2, c.right - 2, c.bottom - 1}, s->text, 0);
      selectObject(p.dc, old);
      endPaint(w, p);
      return 0;
    }
    case msg::eraseBackground: return 1;
    case msg::activateApp:
      // Another program has the keyboard: no tip of this one stays up.
      if (wp == 0) {
        hide(w, *s);
        s->hovered = -1;
      }
      return 0;
    case msg::timer:
      if (wp == kWatchTimer) watch(w, *s);
      if (wp == kShowTimer) {
        killTimer(w, kShowTimer);
        if (s->hovered >= 0 && s->hovered < static_cast<int>(s->tools.size())) {
          if (pointerOnTool(s->tools[static_cast<std::size_t>(s->hovered)]))
            show(w, *s, s->hovered);
          else
            s->hovered = -1;  // it left meanwhile: coming back shows the tip again
        }
      }
      return 0;
    case ttm::activate:
      s->active = wp != 0;
      if (!s->active) hide(w, *s);
      return 0;
    case ttm::addTool:
      if (!ti) return 0;
      if (const int i = toolIndex(*s, ti); i >= 0)
        s->tools[static_cast<std::size_t>(i)] = *ti;
      else
        s->tools.push_back(*ti);
      return 1;
    case ttm::delTool:
      if (const int i = toolIndex(*s, ti); i >= 0) {
        if (s->shown == i || s->hovered == i) {
          hide(w, *s);
          s->hovered = -1;
        }
        s->tools.erase(s->tools.begin() + i);
      }
      return 0;
    case ttm::newToolRect:
      if (const int i = toolIndex(*s, ti); i >= 0)
        s->tools[static_cast<std::size_t>(i)].rect = ti->rect;
      return 0;
    case ttm::updateTipText:
      if (const int i = toolIndex(*s, ti); i >= 0) {
        s->tools[static_cast<std::size_t>(i)].text = ti->text;
        if (s->shown == i) show(w, *s, i);
      }
      return 0;
    case ttm::getText:
      if (const int i = toolIndex(*s, ti); i >= 0)
        const_cast<ToolInfo*>(ti)->text = textOf(w, s->tools[static_cast<std::size_t>(i)]);
      return 0;
    case ttm::toolCount: return static_cast<LResult>(s->tools.size());
    case ttm::relayEvent:
      if (lp) relay(w, *s, *reinterpret_cast<const Message*>(lp));
      return 0;
    case ttm::pop: hide(w, *s); return 0;
    case ttm::setDelay: s->delay = static_cast<unsigned>(std::max<LParam>(0, lp)); return 0;
    case ttm::currentTool:
      return s->shown >= 0 ? s->tools[static_cast<std::size_t>(s->shown)].id : -1;
    case msg::setText: return defaultWindowProc(w, m, wp, lp);
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerTooltipClass() {
  registerControl(controlClass::tooltip, tipProc, cs::saveBits,
                  getSysColour(SysColour::InfoBackground), std::nullopt);
}
}  // namespace controls

}  // namespace pl
