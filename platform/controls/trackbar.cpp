// The trackbar class.
#include "platform/controls/trackbar.h"

#include <algorithm>
#include <set>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

constexpr int kThumbLength = 11;  // along the channel
constexpr int kMargin = 8;

struct TrackState {
  int min = 0, max = 100, pos = 0;
  int page = 20, line = 1, frequency = 1;
  int selStart = 0, selEnd = 0;
  std::set<int> ticks;
  bool dragging = false;
  int grab = 0;
};

StateTable<TrackState>& states() {
  static StateTable<TrackState> t;
  return t;
}

bool vertical(Window w) { return styleOf(w) & tbs::vertical; }

// The channel's extent along the bar, in client pixels.
void channel(Window w, int& start, int& length) {
  const Rect c = clientRect(w);
  const int len = vertical(w) ? c.height() : c.width();
  start = kMargin;
  length = std::max(1, len - 2 * kMargin);
}

int pixelOf(Window w, const TrackState& s, int pos) {
  int start, length;
  channel(w, start, length);
  const int span = std::max(1, s.max - s.min);
  return start + (pos - s.min) * length / span;
}

int positionAt(Window w, const TrackState& s, int pixel) {
  int start, length;
  channel(w, start, length);
  const int span = s.max - s.min;
  const int off = std::clamp(pixel - start, 0, length);
  return s.min + (off * span + length / 2) / length;
}

Rect thumbRect(Window w, const TrackState& s) {
  const Rect c = clientRect(w);
  const int at = pixelOf(w, s, s.pos);
  if (vertical(w))
    return {c.width() / 2 - 9, at - kThumbLength / 2, c.width() / 2 + 9, at + kThumbLength / 2 + 1};
  return {at - kThumbLength / 2, c.height() / 2 - 9, at + kThumbLength / 2 + 1, c.height() / 2 + 9};
}

void tell(Window w, int code, int pos) {
  sendMessage(parentOf(w), vertical(w) ? ctl::vScroll : ctl::hScroll, makeWParam(code, pos),
              static_cast<LParam>(w));
}

void moveTo(Window w, TrackState& s, int pos, int code) {
  pos = std::clamp(pos, s.min, s.max);
  if (pos != s.pos) {
    s.pos = pos;
    invalidateRect(w, nullptr, true);
  }
  tell(w, code, s.pos);
}

std::vector<int> allTicks(Window w, const TrackState& s) {
  std::set<int> out = s.ticks;
  out.insert(s.min);
  out.insert(s.max);
  if ((styleOf(w) & tbs::autoTicks) && s.frequency > 0)
    for (int p = s.min; p <= s.max; p += s.frequency) out.insert(p);
  return {out.begin(), out.end()};
}

void paintTrack(Window w, TrackState& s, Hdc dc) {
  const Rect c = clientRect(w);
  fillSolid(dc, c, faceColour());
  int start, length;
  channel(w, start, length);
  const bool v = vertical(w);
  const int mid = (v ? c.width() : c.height()) / 2;
  const Rect chan = v ? Rect{mid - 2, start, mid + 2, start + length}
                      : Rect{start, mid - 2, start + length, mid + 2};
  fillSolid(dc, chan, getSysColour(SysColour::Window));
  drawEdge(dc, chan, false);
  if ((styleOf(w) & tbs::enableSelRange) && s.selEnd > s.selStart) {
    const int a = pixelOf(w, s, s.selStart), z = pixelOf(w, s, s.selEnd);
    fillSolid(dc, v ? Rect{mid - 1, a, mid + 1, z} : Rect{a, mid - 1, z, mid + 1},
              getSysColour(SysColour::Highlight));
  }
  if (!(styleOf(w) & tbs::noTicks)) {
    const bool above = styleOf(w) & (tbs::top | tbs::both);
    const bool below = !(styleOf(w) & tbs::top) || (styleOf(w) & tbs::both);
    for (int t : allTicks(w, s)) {
      const int at = pixelOf(w, s, t);
      if (below)
        fillSolid(dc,
                  v ? Rect{mid + 11, at, mid + 14, at + 1} : Rect{at, mid + 11, at + 1, mid + 14},
                  darkColour());
      if (above)
        fillSolid(dc,
                  v ? Rect{mid - 14, at, mid - 11, at + 1} : Rect{at, mid - 14, at + 1, mid - 11},
                  darkColour());
    }
  }
  const Rect th = thumbRect(w, s);
  fillSolid(dc, th, faceColour());
  drawEdge(dc, th, true);
  if (focusWindow() == w) drawFocusRect(dc, c);
}

LResult trackProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  TrackState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  const int value = static_cast<int>(lp);
  if (states().lifecycle(w, m)) return 0;
  switch (m) {
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintTrack(w, *s, dc); });
    case msg::eraseBackground: return 1;
    case msg::enable:
    case msg::setFocus:
    case msg::killFocus:
    case msg::size: invalidateRect(w, nullptr, true); return 0;
    case ctl::getDialogCode: return dlgc::wantArrows;
    case tbm::getPos: return s->pos;
    case tbm::getRangeMin: return s->min;
    case tbm::getRangeMax: return s->max;
    case tbm::setTick:
      s->ticks.insert(value);
      invalidateRect(w, nullptr, true);
      return 1;
    case tbm::clearTicks:
      s->ticks.clear();
      invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setPos:
      s->pos = std::clamp(value, s->min, s->max);
      if (wp) invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setRange:
      s->min = signedLo(static_cast<std::uintptr_t>(lp));
      s->max = std::max(s->min, signedHi(static_cast<std::uintptr_t>(lp)));
      s->pos = std::clamp(s->pos, s->min, s->max);
      if (wp) invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setRangeMin:
      s->min = value;
      s->max = std::max(s->min, s->max);
      s->pos = std::clamp(s->pos, s->min, s->max);
      if (wp) invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setRangeMax:
      s->max = std::max(s->min, value);
      s->pos = std::clamp(s->pos, s->min, s->max);
      if (wp) invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setSelection:
      s->selStart = signedLo(static_cast<std::uintptr_t>(lp));
      s->selEnd = signedHi(static_cast<std::uintptr_t>(lp));
      if (wp) invalidateRect(w, nullptr, true);
      return 0;
    case tbm::getSelStart: return s->selStart;
    case tbm::getSelEnd: return s->selEnd;
    case tbm::setTickFrequency:
      s->frequency = std::max(1, static_cast<int>(wp));
      invalidateRect(w, nullptr, true);
      return 0;
    case tbm::setPageSize: {
      const int old = s->page;
      s->page = value;
      return old;
    }
    case tbm::getPageSize: return s->page;
    case tbm::setLineSize: {
      const int old = s->line;
      s->line = value;
      return old;
    }
    case tbm::getLineSize: return s->line;
    case tbm::getNumTicks: return static_cast<LResult>(allTicks(w, *s).size());
    case msg::keyDown: {
      switch (static_cast<int>(wp)) {
        case key::left:
        case key::up: moveTo(w, *s, s->pos - s->line, tb::lineUp); break;
        case key::right:
        case key::down: moveTo(w, *s, s->pos + s->line, tb::lineDown); break;
        case key::pageUp: moveTo(w, *s, s->pos - s->page, tb::pageUp); break;
        case key::pageDown: moveTo(w, *s, s->pos + s->page, tb::pageDown); break;
        case key::home: moveTo(w, *s, s->min, tb::top); break;
        case key::end: moveTo(w, *s, s->max, tb::bottom); break;
        default: return 0;
      }
      tell(w, tb::endTrack, s->pos);
      return 0;
    }
    case msg::leftDown:
    case msg::leftDouble: {
      if (!isEnabled(w)) return 0;
      setFocus(w);
      const Point p = pointOf(lp);
      const Rect th = thumbRect(w, *s);
      const int along = vertical(w) ? p.y : p.x;
      if (th.contains(p.x, p.y)) {
        s->dragging = true;
        s->grab = along - pixelOf(w, *s, s->pos);
        setCapture(w);
      } else {
        const bool before = along < pixelOf(w, *s, s->pos);
        moveTo(w, *s, s->pos + (before ? -s->page : s->page), before ? tb::pageUp : tb::pageDown);
        tell(w, tb::endTrack, s->pos);
      }
      return 0;
    }
    case msg::mouseMove:
      if (s->dragging) {
        const Point p = pointOf(lp);
        const int at = positionAt(w, *s, (vertical(w) ? p.y : p.x) - s->grab);
        if (at != s->pos) moveTo(w, *s, at, tb::thumbTrack);
      }
      return 0;
    case msg::leftUp:
      if (s->dragging) {
        s->dragging = false;
        releaseCapture();
        tell(w, tb::thumbPosition, s->pos);
        tell(w, tb::endTrack, s->pos);
      }
      return 0;
    case msg::captureChanged:
      if (static_cast<Window>(lp) != w) s->dragging = false;
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerTrackbarClass() {
  registerControl(controlClass::trackbar, trackProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
