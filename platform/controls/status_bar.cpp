// The status bar class.
#include "platform/controls/status_bar.h"

#include <algorithm>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

// Room kept free at the right of the last part; the longest grip line painted below is 12 pixels.
constexpr int kGripSize = 14;

// edges and texts run in parallel, one entry per part, and must keep the same size, since painting
// indexes both with one counter. A negative edge means up to the right end. There is at least one
// part at all times.
struct StatusState {
  std::vector<int> edges{-1};
  std::vector<std::string> texts{""};
  std::string simpleText;
  bool simple = false;
  int minHeight = 0;
  Hfont font = 0;
};

StateTable<StatusState>& states() {
  static StateTable<StatusState> t;
  return t;
}

// The 8 extra pixels hold the box edges and the space around the text: a line of 13 gives 21,
// unless minHeight is larger.
int barHeight(Window w, StatusState& s) {
  return std::max(fontLineHeight(w, s.font) + 8, s.minHeight);
}

void placeAtBottom(Window w, StatusState& s) {
  const Window parent = parentOf(w);
  if (parent == kNoWindow) return;
  const Rect pc = clientRect(parent);
  const int h = barHeight(w, s);
  moveWindow(w, 0, pc.bottom - h, pc.width(), h);
}

// Edges are right ends in client pixels, and a part starts where the one before it ends. With
// edges 100, 200, -1, a width of 300 and a grip, part 1 spans 102 to 198 and part 2 spans 202 to
// 284. An unknown part gives an empty rectangle; in simple mode each part gives the whole bar.
Rect partRect(Window w, const StatusState& s, int part) {
  const Rect c = clientRect(w);
  if (s.simple || part == stb::simplePart) return {c.left + 2, c.top + 2, c.right - 2, c.bottom};
  const int count = static_cast<int>(s.edges.size());
  if (part < 0 || part >= count) return {};
  const int left = part == 0 ? 0 : s.edges[part - 1];
  int right = s.edges[part] < 0 ? c.right : s.edges[part];
  if (s.edges[part] < 0 && (styleOf(w) & sbars::sizeGrip)) right -= kGripSize;
  // The max keeps the width from going negative when edges fall out of order or the bar is narrow;
  // box then skips the empty part.
  return {left + 2, c.top + 2, std::max(left + 2, right - 2), c.bottom};
}

void paintStatus(Window w, StatusState& s, Hdc dc) {
  const Rect c = clientRect(w);
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s.font));
  fillSolid(dc, c, faceColour());
  setTextColour(dc, getSysColour(SysColour::ButtonText));
  auto box = [&](const Rect& r, const std::string& text) {
    if (r.empty()) return;
    drawEdge(dc, {r.left, r.top, r.right, r.bottom}, false);
    drawTextIn(dc, {r.left + 3, r.top + 1, r.right - 2, r.bottom - 1}, text,
               textAlign::vcentre | textAlign::expandTabs);
  };
  if (s.simple)
    box(partRect(w, s, stb::simplePart), s.simpleText);
  else
    for (std::size_t i = 0; i < s.edges.size(); ++i)
      box(partRect(w, s, static_cast<int>(i)), s.texts[i]);
  if (styleOf(w) & sbars::sizeGrip)
    for (int k = 0; k < 3; ++k) {
      // Three diagonals of 4, 8 and 12 pixels rise from the bottom edge to the right edge, each
      // shadow pixel with a light one to its right.
      const int off = 4 + 4 * k;
      for (int i = 0; i < off; ++i) {
        setPixel(dc, c.right - off + i, c.bottom - 1 - i, shadowColour());
        setPixel(dc, c.right - off + i + 1, c.bottom - 1 - i, lightColour());
      }
    }
  selectObject(dc, oldFont);
}

// The header lives on this stack frame, so the parent may use the pointer just while it handles
// the message.
void notifyClick(Window w, int code) {
  NotifyHeader h{w, idOf(w), code};
  sendMessage(parentOf(w), ctl::notify, static_cast<WParam>(idOf(w)), reinterpret_cast<LParam>(&h));
}

LResult statusProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  StatusState* s = states().find(w);
  // Covers messages that come before create or after finalDestroy; from here on s is null for
  // create alone.
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  // The part sits in the low byte, and 255 is taken by the simple text.
  const int part = static_cast<int>(loWord(wp) & 0xFF);
  switch (m) {
    case msg::create: {
      StatusState& n = states().make(w);
      const auto* cp = reinterpret_cast<const CreateParams*>(lp);
      if (cp) n.texts[0] = cp->title;
      return 0;
    }
    case msg::finalDestroy: states().erase(w); return 0;
    case msg::size: {
      // Our own move gives a size message too; place only on the parent's.
      const Window parent = parentOf(w);
      const Rect pc = parent != kNoWindow ? clientRect(parent) : Rect{};
      const Rect r = windowRect(w);
      // Once width, height and bottom edge fit, no further move follows, which ends the recursion.
      if (parent != kNoWindow && (r.width() != pc.width() || r.height() != barHeight(w, *s) ||
                                  screenToClient(parent, {r.left, r.bottom}).y != pc.bottom))
        placeAtBottom(w, *s);
      invalidateRect(w, nullptr, true);
      return 0;
    }
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintStatus(w, *s, dc); });
    case msg::eraseBackground: return 1;
    // The window text doubles as the text of part 0, as it does at creation; the default procedure
    // still gets the message.
    case msg::setText:
      s->texts[0] = lp ? reinterpret_cast<const char*>(lp) : "";
      invalidateRect(w, nullptr, true);
      return defaultWindowProc(w, m, wp, lp);
    case ctl::setFont:
      s->font = static_cast<Hfont>(wp);
      placeAtBottom(w, *s);
      return 0;
    case ctl::getFont: return s->font;
    case stb::setText: {
      const std::string t = lp ? reinterpret_cast<const char*>(lp) : "";
      if (part == stb::simplePart)
        s->simpleText = t;
      else if (part < static_cast<int>(s->texts.size()))
        s->texts[part] = t;
      else
        return 0;
      invalidateRect(w, nullptr, true);
      return 1;
    }
    // The length comes back even without a buffer; an unknown part gives 0, just as an empty text
    // does.
    case stb::getText: {
      const std::string* t = part == stb::simplePart                    ? &s->simpleText
                             : part < static_cast<int>(s->texts.size()) ? &s->texts[part]
                                                                        : nullptr;
      if (!t) return 0;
      if (lp) *reinterpret_cast<std::string*>(lp) = *t;
      return static_cast<LResult>(t->size());
    }
    case stb::setParts: {
      // At most 255 parts, numbered 0 to 254, so that no index meets simplePart. A count of 0 is
      // raised to 1, so the array must hold at least one edge.
      const int n = std::clamp(static_cast<int>(wp), 1, stb::maxParts - 1);
      const int* edges = reinterpret_cast<const int*>(lp);
      if (!edges) return 0;
      s->edges.assign(edges, edges + n);
      // Parts that remain keep their texts and new ones start empty.
      s->texts.resize(static_cast<std::size_t>(n));
      invalidateRect(w, nullptr, true);
      return 1;
    }
    // Fills no more than the caller's room but returns the full count, so a call without a buffer
    // can ask for the size first.
    case stb::getParts: {
      int* out = reinterpret_cast<int*>(lp);
      for (std::size_t i = 0; out && i < s->edges.size() && i < wp; ++i) out[i] = s->edges[i];
      return static_cast<LResult>(s->edges.size());
    }
    case stb::getRect:
      if (lp) *reinterpret_cast<Rect*>(lp) = partRect(w, *s, part);
      return 1;
    case stb::setMinHeight:
      s->minHeight = static_cast<int>(wp);
      placeAtBottom(w, *s);
      return 0;
    case stb::simple:
      s->simple = wp != 0;
      invalidateRect(w, nullptr, true);
      return 0;
    case stb::isSimple: return s->simple ? 1 : 0;
    case msg::leftDown: notifyClick(w, nm::click); return 0;
    case msg::leftDouble: notifyClick(w, nm::doubleClick); return 0;
    case msg::rightDown: notifyClick(w, nm::rightClick); return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerStatusBarClass() {
  registerControl(controlClass::statusBar, statusProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
