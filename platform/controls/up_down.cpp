// The up-down class and the keys it takes over in its buddy.
#include "platform/controls/up_down.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

constexpr std::uintptr_t kRepeatTimer = 1;
constexpr unsigned kFirstRepeatMs = 400, kRepeatMs = 100;

struct UpDownState {
  int min = 100, max = 0;  // the range of a new control, as usual: down counts up
  int pos = 0;
  Window buddy = kNoWindow;
  int pressed = 0;  // +1 upper arrow, -1 lower, 0 none
};

StateTable<UpDownState>& states() {
  static StateTable<UpDownState> t;
  return t;
}

struct BuddyLink {
  Window upDown = kNoWindow;
  WindowProc oldProc = nullptr;
};

std::map<Window, BuddyLink>& buddies() {
  static std::map<Window, BuddyLink> b;
  return b;
}

bool horizontal(Window w) { return styleOf(w) & uds::horizontal; }

void showInBuddy(Window w, UpDownState& s) {
  if ((styleOf(w) & uds::setBuddyInt) && isWindow(s.buddy))
    setWindowText(s.buddy, std::to_string(s.pos));
}

// The buddy's number, when it shows one.
bool readBuddy(Window w, UpDownState& s) {
  if (!(styleOf(w) & uds::setBuddyInt) || !isWindow(s.buddy)) return true;
  const std::string t = windowText(s.buddy);
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (t.empty() || !end || *end) return false;
  s.pos = static_cast<int>(v);
  return true;
}

int lo(const UpDownState& s) { return std::min(s.min, s.max); }
int hi(const UpDownState& s) { return std::max(s.min, s.max); }

// One step: +1 moves toward the maximum (the range may run backwards).
void step(Window w, UpDownState& s, int delta) {
  readBuddy(w, s);
  UpDownChange ch;
  ch.header = {w, idOf(w), udn::deltaPos};
  ch.pos = s.pos;
  ch.delta = delta;
  if (sendMessage(parentOf(w), ctl::notify, static_cast<WParam>(idOf(w)),
                  reinterpret_cast<LParam>(&ch)))
    return;
  const int dir = s.max >= s.min ? 1 : -1;
  int next = s.pos + ch.delta * dir;
  if (next > hi(s)) next = (styleOf(w) & uds::wrap) ? lo(s) : hi(s);
  if (next < lo(s)) next = (styleOf(w) & uds::wrap) ? hi(s) : lo(s);
  if (next == s.pos) return;
  s.pos = next;
  showInBuddy(w, s);
  sendMessage(parentOf(w), horizontal(w) ? ctl::hScroll : ctl::vScroll,
              makeWParam(sb::thumbPosition, s.pos), static_cast<LParam>(w));
}

LResult buddyProc(Window b, std::uint32_t m, WParam wp, LParam lp) {
  auto it = buddies().find(b);
  if (it == buddies().end()) return defaultWindowProc(b, m, wp, lp);
  const BuddyLink link = it->second;
  if (m == msg::keyDown && isWindow(link.upDown) && (styleOf(link.upDown) & uds::arrowKeys)) {
    const int k = static_cast<int>(wp);
    if (k == key::up || k == key::down) {
      if (UpDownState* s = states().find(link.upDown)) step(link.upDown, *s, k == key::up ? 1 : -1);
      return 0;
    }
  }
  if (m == msg::finalDestroy) buddies().erase(b);
  return callWindowProc(link.oldProc, b, m, wp, lp);
}

void unlinkBuddy(Window buddy) {
  auto it = buddies().find(buddy);
  if (it == buddies().end()) return;
  if (isWindow(buddy) && windowProcOf(buddy) == buddyProc) setWindowProc(buddy, it->second.oldProc);
  buddies().erase(it);
}

// Beside the buddy: the up-down takes its right (or left) edge, the buddy
// gives up that room.
void placeBesideBuddy(Window w, UpDownState& s) {
  const std::uint32_t st = styleOf(w);
  if (!(st & (uds::alignRight | uds::alignLeft)) || !isWindow(s.buddy) ||
      parentOf(s.buddy) != parentOf(w))
    return;
  const Window parent = parentOf(w);
  const Rect br = windowRect(s.buddy);
  const Point tl = screenToClient(parent, {br.left, br.top});
  const int width = std::max(8, windowRect(w).width());
  if (st & uds::alignRight) {
    moveWindow(s.buddy, tl.x, tl.y, br.width() - width, br.height());
    moveWindow(w, tl.x + br.width() - width, tl.y, width, br.height());
  } else {
    moveWindow(s.buddy, tl.x + width, tl.y, br.width() - width, br.height());
    moveWindow(w, tl.x, tl.y, width, br.height());
  }
}

Window setBuddy(Window w, UpDownState& s, Window buddy) {
  const Window old = s.buddy;
  if (old != kNoWindow) unlinkBuddy(old);
  s.buddy = buddy;
  if (isWindow(buddy)) {
    const WindowProc previous = setWindowProc(buddy, buddyProc);
    buddies()[buddy] = {w, previous};
    placeBesideBuddy(w, s);
    showInBuddy(w, s);
  }
  return old;
}

int arrowAt(Window w, Point p) {
  const Rect c = clientRect(w);
  if (horizontal(w)) return p.x >= c.width() / 2 ? 1 : -1;
  return p.y < c.height() / 2 ? 1 : -1;
}

void paintUpDown(Window w, UpDownState& s, Hdc dc) {
  const Rect c = clientRect(w);
  const bool h = horizontal(w);
  const Rect first = h ? Rect{0, 0, c.width() / 2, c.bottom} : Rect{0, 0, c.right, c.height() / 2};
  const Rect second =
      h ? Rect{c.width() / 2, 0, c.right, c.bottom} : Rect{0, c.height() / 2, c.right, c.bottom};
  const Colour arrow = getSysColour(isEnabled(w) ? SysColour::ButtonText : SysColour::GrayText);
  // Vertical: the upper arrow counts up; horizontal: the right one.
  const Rect upBox = h ? second : first, downBox = h ? first : second;
  for (int which : {1, -1}) {
    const Rect box = which == 1 ? upBox : downBox;
    fillSolid(dc, box, faceColour());
    if (s.pressed == which)
      drawFrame(dc, box, shadowColour());
    else
      drawEdge(dc, box, true);
    drawArrow(
        dc, box,
        h ? (which == 1 ? Arrow::right : Arrow::left) : (which == 1 ? Arrow::up : Arrow::down),
        arrow);
  }
}

LResult upDownProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  UpDownState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  switch (m) {
    case msg::create: {
      UpDownState& n = states().make(w);
      if (styleOf(w) & uds::autoBuddy) {
        std::vector<Window> sibs = childrenOf(parentOf(w));
        std::sort(sibs.begin(), sibs.end());
        Window before = kNoWindow;
        for (Window x : sibs)
          if (x < w) before = x;
        if (before != kNoWindow) setBuddy(w, n, before);
      }
      return 0;
    }
    case msg::destroy:
      if (s->buddy != kNoWindow) unlinkBuddy(s->buddy);
      return 0;
    case msg::finalDestroy: states().erase(w); return 0;
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintUpDown(w, *s, dc); });
    case msg::eraseBackground: return 1;
    case msg::enable: invalidateRect(w, nullptr, true); return 0;
    case udm::setRange:
      s->max = static_cast<std::int16_t>(loWord(static_cast<std::uintptr_t>(lp)));
      s->min = static_cast<std::int16_t>(hiWord(static_cast<std::uintptr_t>(lp)));
      s->pos = std::clamp(s->pos, lo(*s), hi(*s));
      return 0;
    case udm::getRange: return static_cast<LResult>(makeLong(s->max, s->min));
    case udm::setRange32:
      s->min = static_cast<int>(static_cast<std::intptr_t>(wp));
      s->max = static_cast<int>(lp);
      s->pos = std::clamp(s->pos, lo(*s), hi(*s));
      return 0;
    case udm::getRange32:
      if (wp) *reinterpret_cast<int*>(wp) = s->min;
      if (lp) *reinterpret_cast<int*>(lp) = s->max;
      return 0;
    case udm::setPos:
    case udm::setPos32: {
      const int old = s->pos;
      s->pos = std::clamp(static_cast<int>(lp), lo(*s), hi(*s));
      showInBuddy(w, *s);
      return old;
    }
    case udm::getPos: {
      const bool ok = readBuddy(w, *s);
      return static_cast<LResult>(makeLong(s->pos, ok ? 0 : 1));
    }
    case udm::getPos32: {
      const bool ok = readBuddy(w, *s);
      if (lp) *reinterpret_cast<bool*>(lp) = !ok;
      return s->pos;
    }
    case udm::setBuddy: return static_cast<LResult>(setBuddy(w, *s, static_cast<Window>(wp)));
    case udm::getBuddy: return static_cast<LResult>(s->buddy);
    case msg::leftDown:
    case msg::leftDouble:
      if (!isEnabled(w)) return 0;
      s->pressed = arrowAt(w, pointOf(lp));
      setCapture(w);
      if (isWindow(s->buddy)) setFocus(s->buddy);
      step(w, *s, s->pressed);
      setTimer(w, kRepeatTimer, kFirstRepeatMs);
      invalidateRect(w, nullptr, true);
      return 0;
    case msg::timer:
      if (wp == kRepeatTimer && s->pressed) {
        setTimer(w, kRepeatTimer, kRepeatMs);
        const Point at = screenToClient(w, cursorPosition());
        if (clientRect(w).contains(at.x, at.y) && arrowAt(w, at) == s->pressed)
          step(w, *s, s->pressed);
      }
      return 0;
    case msg::leftUp:
    case msg::captureChanged:
      if (s->pressed && (m == msg::leftUp || static_cast<Window>(lp) != w)) {
        s->pressed = 0;
        killTimer(w, kRepeatTimer);
        if (m == msg::leftUp) releaseCapture();
        invalidateRect(w, nullptr, true);
      }
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerUpDownClass() {
  registerControl(controlClass::upDown, upDownProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
