// The scroll bar class.
#include "platform/controls/scroll_bar.h"

#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/scroll_geometry.h"

namespace pl {

namespace {

using namespace controls;

// Turns mouse and keyboard input on a scroll bar into messages to its parent, and keeps the range
// the parent sets. User input never changes range.pos: tell reports a code, and the parent answers
// with sbm::setPos or sbm::setScrollInfo to move the thumb. A press records the part hit and
// captures the mouse; arrows and track then repeat by timer through repeatStep, while a dragged
// thumb follows trackPos until release.
constexpr std::uintptr_t kRepeatTimer = 1;
constexpr unsigned kFirstRepeatMs = 400, kRepeatMs = 60;

struct BarState {
  ScrollRange range;
  // Anything but none means a press is in progress; mouse moves and releases are ignored
  // otherwise.
  ScrollPart pressed = ScrollPart::none;
  // Pixels from the thumb's leading edge to the pointer when it was seized.
  int grab = 0;
  // The dragged position, meaningful only while pressed is thumb.
  int trackPos = 0;
  // The latest pointer position, which timer ticks test because they bring none.
  Point last;
};

StateTable<BarState>& states() {
  static StateTable<BarState> t;
  return t;
}

bool vertical(Window w) { return styleOf(w) & sbs::vertical; }

void tell(Window w, int code, int pos) {
  const Window parent = parentOf(w);
  if (parent == kNoWindow) return;
  sendMessage(parent, vertical(w) ? ctl::vScroll : ctl::hScroll, makeWParam(code, pos),
              static_cast<LParam>(w));
}

// Gives -1 for the thumb and for none, which have no step to repeat.
int codeOf(ScrollPart p) {
  switch (p) {
    case ScrollPart::lineUp: return sb::lineUp;
    case ScrollPart::lineDown: return sb::lineDown;
    case ScrollPart::pageUp: return sb::pageUp;
    case ScrollPart::pageDown: return sb::pageDown;
    default: return -1;
  }
}

// The part under the pointer still is the pressed one (arrows and track repeat only there).
void repeatStep(Window w, BarState& s) {
  // The part is looked up anew at every tick, because the parent may have moved the thumb. Once it
  // lies under the pointer, paging stops by itself.
  const ScrollPart now = scrollPartAt(clientRect(w), vertical(w), s.range, s.last);
  if (now == s.pressed && codeOf(s.pressed) >= 0) tell(w, codeOf(s.pressed), s.range.pos);
}

LResult barProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  BarState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  if (states().lifecycle(w, m)) return 0;
  switch (m) {
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      ScrollRange shown = s->range;
      // Draws the thumb where it is dragged, even if the parent has not set that position.
      if (s->pressed == ScrollPart::thumb) shown.pos = s->trackPos;
      drawScrollBar(p.dc, clientRect(w), vertical(w), shown, isEnabled(w), s->pressed);
      if (focusWindow() == w) {
        const Rect th = scrollThumb(clientRect(w), vertical(w), shown);
        drawFocusRect(p.dc, {th.left + 2, th.top + 2, th.right - 2, th.bottom - 2});
      }
      endPaint(w, p);
      return 0;
    }
    case msg::eraseBackground: return 1;
    case msg::enable:
    case msg::setFocus:
    case msg::killFocus: invalidateRect(w, nullptr, true); return 0;
    // Asks a dialog to leave the arrow keys to the bar instead of moving the focus with them.
    case ctl::getDialogCode: return dlgc::wantArrows;
    case sbm::setPos: {
      const int old = s->range.pos;
      s->range.pos = std::clamp(static_cast<int>(static_cast<std::intptr_t>(wp)), s->range.min,
                                s->range.top());
      // The caller chooses the redraw through lparam; the position is stored either way.
      if (lp) invalidateRect(w, nullptr, true);
      return old;
    }
    case sbm::getPos: return s->range.pos;
    case sbm::setRange:
      s->range.min = static_cast<int>(static_cast<std::intptr_t>(wp));
      s->range.max = std::max(s->range.min, static_cast<int>(lp));
      s->range.pos = std::clamp(s->range.pos, s->range.min, s->range.top());
      invalidateRect(w, nullptr, true);
      return 0;
    case sbm::getRange:
      if (wp) *reinterpret_cast<int*>(wp) = s->range.min;
      if (lp) *reinterpret_cast<int*>(lp) = s->range.max;
      return 0;
    case sbm::setScrollInfo: {
      const auto* si = reinterpret_cast<const ScrollInfo*>(lp);
      if (!si) return s->range.pos;
      s->range.min = si->min;
      s->range.max = std::max(si->min, si->max);
      // A page is at most the whole range: 0 to 99 allows up to 100. It is set before the
      // position, whose upper limit comes from the range.
      s->range.page = std::clamp(si->page, 0, s->range.max - s->range.min + 1);
      s->range.pos = std::clamp(si->pos, s->range.min, s->range.top());
      invalidateRect(w, nullptr, true);
      return s->range.pos;
    }
    // During a drag the last field holds trackPos, while the position before it is still the one
    // last set.
    case sbm::getScrollInfo:
      if (auto* si = reinterpret_cast<ScrollInfo*>(lp))
        *si = {s->range.min, s->range.max, s->range.page, s->range.pos,
               s->pressed == ScrollPart::thumb ? s->trackPos : s->range.pos};
      return 1;
    case msg::leftDown:
    // The class asks for double clicks, so the second of two quick presses arrives as this message
    // and must act as a normal press.
    case msg::leftDouble: {
      if (!isEnabled(w)) return 0;
      const Point p = pointOf(lp);
      s->last = p;
      s->pressed = scrollPartAt(clientRect(w), vertical(w), s->range, p);
      if (s->pressed == ScrollPart::none) return 0;
      // Keeps moves and the release coming when the pointer leaves the bar.
      setCapture(w);
      if (s->pressed == ScrollPart::thumb) {
        const Rect th = scrollThumb(clientRect(w), vertical(w), s->range);
        // Stops the thumb from jumping to the pointer: pressed at y 46 with its top at 40, it
        // stores 6, and a move to 60 then asks for the position at 54.
        s->grab = vertical(w) ? p.y - th.top : p.x - th.left;
        s->trackPos = s->range.pos;
      } else {
        // The first step is told at once; repeats begin after 400 ms and then come every 60 ms.
        tell(w, codeOf(s->pressed), s->range.pos);
        setTimer(w, kRepeatTimer, kFirstRepeatMs);
      }
      invalidateRect(w, nullptr, true);
      return 0;
    }
    case msg::mouseMove:
      if (s->pressed == ScrollPart::none) return 0;
      s->last = pointOf(lp);
      if (s->pressed == ScrollPart::thumb) {
        const int at = scrollPositionAt(clientRect(w), vertical(w), s->range,
                                        (vertical(w) ? s->last.y : s->last.x) - s->grab);
        // Moves within the same position tell the parent nothing.
        if (at != s->trackPos) {
          s->trackPos = at;
          tell(w, sb::thumbTrack, at);
          invalidateRect(w, nullptr, true);
        }
      }
      return 0;
    case msg::timer:
      if (wp == kRepeatTimer) {
        setTimer(w, kRepeatTimer, kRepeatMs);
        repeatStep(w, *s);
      }
      return 0;
    case msg::leftUp:
      if (s->pressed == ScrollPart::none) return 0;
      killTimer(w, kRepeatTimer);
      if (s->pressed == ScrollPart::thumb) tell(w, sb::thumbPosition, s->trackPos);
      // Cleared before the capture is released, so that msg::captureChanged finds no press left to
      // cancel.
      s->pressed = ScrollPart::none;
      releaseCapture();
      tell(w, sb::endScroll, 0);
      invalidateRect(w, nullptr, true);
      return 0;
    case msg::captureChanged:
      // Another window took the mouse, so the press ends without a final position and the thumb is
      // drawn at range.pos again.
      if (static_cast<Window>(lp) != w && s->pressed != ScrollPart::none) {
        killTimer(w, kRepeatTimer);
        s->pressed = ScrollPart::none;
        invalidateRect(w, nullptr, true);
      }
      return 0;
    // Both arrow pairs work in either orientation, and every handled key sends its code followed
    // by sb::endScroll.
    case msg::keyDown: {
      int code = -1;
      switch (static_cast<int>(wp)) {
        case key::left:
        case key::up: code = sb::lineUp; break;
        case key::right:
        case key::down: code = sb::lineDown; break;
        case key::pageUp: code = sb::pageUp; break;
        case key::pageDown: code = sb::pageDown; break;
        case key::home: code = sb::top; break;
        case key::end: code = sb::bottom; break;
        default: return 0;
      }
      tell(w, code, s->range.pos);
      tell(w, sb::endScroll, 0);
      return 0;
    }
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerScrollBarClass() {
  registerControl(controlClass::scrollBar, barProc, cs::doubleClicks,
                  getSysColour(SysColour::ScrollBar));
}
}  // namespace controls

}  // namespace pl
