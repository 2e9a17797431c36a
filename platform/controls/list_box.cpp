// The list box class.
#include "platform/controls/list_box.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/list_box_link.h"
#include "platform/controls/scroll_geometry.h"

namespace pl {

namespace {

using namespace controls;

struct Item {
  std::string text;
  std::uintptr_t data = 0;
  bool selected = false;
  int height = 0;  // variable owner-drawn items
};

struct ListState {
  std::vector<Item> items;
  int current = -1;  // single selection
  int caret = -1;    // the focus item
  int anchor = -1;
  int top = 0;
  int itemHeight = 0;
  int columnWidth = 0;
  int extent = 0;  // horizontal extent
  int xScroll = 0;
  std::vector<int> tabStops;
  bool redraw = true;
  bool tracking = false;
  bool trackingScroll = false;
  ScrollPart pressed = ScrollPart::none;
  int thumbGrab = 0;
  Hfont font = 0;
  Window combo = kNoWindow;  // the combo box this list serves
  bool dropped = false;      // the dropped list of a combo box
  std::string typed;         // prefix typed so far
  std::uint32_t typedAt = 0;
};

StateTable<ListState>& states() {
  static StateTable<ListState> t;
  return t;
}

std::uint32_t styleBits(Window w) { return styleOf(w); }
bool isMulti(Window w) { return styleBits(w) & (lbs::multipleSel | lbs::extendedSel); }
bool ownerDrawn(Window w) { return styleBits(w) & (lbs::ownerDrawFixed | lbs::ownerDrawVariable); }
bool keepsText(Window w) { return !ownerDrawn(w) || (styleBits(w) & lbs::hasStrings); }
bool variable(Window w) { return styleBits(w) & lbs::ownerDrawVariable; }
bool columns(Window w) { return styleBits(w) & lbs::multiColumn; }

Window ownerOfItems(Window w, ListState& s) {
  return s.combo != kNoWindow ? parentOf(s.combo) : parentOf(w);
}

void notify(Window w, ListState& s, int code) {
  if (s.combo != kNoWindow) {
    sendMessage(s.combo, msg::command, makeWParam(idOf(w), code), static_cast<LParam>(w));
    return;
  }
  if (styleBits(w) & lbs::notify) notifyParent(w, code);
}

int measure(Window w, ListState& s, int index, std::uintptr_t data) {
  MeasureItem mi;
  mi.controlType = s.combo != kNoWindow ? odt::comboBox : odt::listBox;
  mi.controlId = idOf(s.combo != kNoWindow ? s.combo : w);
  mi.itemId = index;
  mi.itemWidth = clientRect(w).width();
  mi.itemHeight = s.itemHeight;
  mi.itemData = data;
  sendMessage(ownerOfItems(w, s), msg::measureItem, static_cast<WParam>(mi.controlId),
              reinterpret_cast<LParam>(&mi));
  return std::max(1, mi.itemHeight);
}

int heightOf(Window w, const ListState& s, int i) {
  if (variable(w) && i >= 0 && i < static_cast<int>(s.items.size()) && s.items[i].height > 0)
    return s.items[i].height;
  return std::max(1, s.itemHeight);
}

Rect listArea(Window w) { return innerArea(w, 0); }

// Room for items and, when they do not fit, the scroll bar at the right.
// Asked at every paint, add and scroll: its cost must not grow with the
// number of items (a list that collects lines holds thousands), so items
// of one height are counted, not added up, and a sum stops once it is
// more than the room.
bool needsBar(Window w, const ListState& s) {
  if (columns(w) || !(styleBits(w) & ws::verticalScroll)) return false;
  const int room = listArea(w).height();
  const int n = static_cast<int>(s.items.size());
  if (!variable(w)) return static_cast<long long>(n) * std::max(1, s.itemHeight) > room;
  int total = 0;
  for (int i = 0; i < n && total <= room; ++i) total += heightOf(w, s, i);
  return total > room;
}

Rect barRect(Window w) {
  const Rect a = listArea(w);
  return {a.right - 16, a.top, a.right, a.bottom};
}

Rect itemsArea(Window w, const ListState& s) {
  Rect a = listArea(w);
  if (needsBar(w, s)) a.right -= 16;
  return a;
}

int perColumn(Window w, const ListState& s) {
  return std::max(1, itemsArea(w, s).height() / std::max(1, s.itemHeight));
}

int visibleCount(Window w, const ListState& s) {
  const Rect a = itemsArea(w, s);
  if (columns(w)) {
    const int cw = std::max(1, s.columnWidth ? s.columnWidth : a.width());
    return perColumn(w, s) * std::max(1, a.width() / cw);
  }
  int h = 0, n = 0;
  for (int i = s.top; i < static_cast<int>(s.items.size()); ++i) {
    h += heightOf(w, s, i);
    if (h > a.height()) break;
    ++n;
  }
  return std::max(1, n);
}

int maxTop(Window w, const ListState& s) {
  const int n = static_cast<int>(s.items.size());
  if (columns(w)) return std::max(0, n - 1) / perColumn(w, s) * perColumn(w, s);
  const Rect a = itemsArea(w, s);
  int h = 0, i = n;
  while (i > 0 && h + heightOf(w, s, i - 1) <= a.height()) h += heightOf(w, s, --i);
  return std::min(std::max(0, n - 1), i);
}

Rect itemRect(Window w, const ListState& s, int index) {
  const Rect a = itemsArea(w, s);
  if (columns(w)) {
    const int per = perColumn(w, s);
    const int cw = s.columnWidth ? s.columnWidth : a.width();
    const int rel = index - s.top;
    const int col = rel >= 0 ? rel / per : -1 - (-rel - 1) / per;
    const int row = rel - col * per;
    const int x = a.left + col * cw, y = a.top + row * s.itemHeight;
    return {x, y, x + cw, y + s.itemHeight};
  }
  int y = a.top;
  if (index >= s.top)
    for (int i = s.top; i < index; ++i) y += heightOf(w, s, i);
  else
    for (int i = index; i < s.top; ++i) y -= heightOf(w, s, i);
  return {a.left - s.xScroll, y, std::max(a.right, a.left + s.extent) - s.xScroll,
          y + heightOf(w, s, index)};
}

int itemAt(Window w, const ListState& s, Point p) {
  for (int i = s.top; i < static_cast<int>(s.items.size()); ++i) {
    const Rect r = itemRect(w, s, i);
    if (r.top >= itemsArea(w, s).bottom && !columns(w)) break;
    if (r.contains(p.x, p.y)) return i;
  }
  return -1;
}

void refresh(Window w, ListState& s) {
  if (s.redraw) invalidateRect(w, nullptr, true);
}

void ensureVisible(Window w, ListState& s, int index) {
  if (index < 0) return;
  if (index < s.top)
    s.top = columns(w) ? index / perColumn(w, s) * perColumn(w, s) : index;
  else {
    while (index >= s.top + visibleCount(w, s) && s.top < maxTop(w, s))
      s.top = columns(w) ? s.top + perColumn(w, s) : s.top + 1;
  }
  refresh(w, s);
}

bool selected(Window w, const ListState& s, int i) {
  if (i < 0 || i >= static_cast<int>(s.items.size())) return false;
  return isMulti(w) ? s.items[i].selected : s.current == i;
}

void paintList(Window w, ListState& s, Hdc dc) {
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s.font));
  const Hbrush back = controlColours(w, dc, true);
  const Colour text = textColour(dc), bk = bkColour(dc);
  const Rect inner = innerArea(w, dc);
  fillRect(dc, inner, back);
  const Rect area = itemsArea(w, s);
  const bool focused = focusWindow() == w || (s.combo != kNoWindow && focusWindow() == s.combo);
  const int saved = saveDc(dc);
  intersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  const int n = static_cast<int>(s.items.size());
  if (n == 0 && ownerDrawn(w) && focused) {
    DrawItem di;
    di.controlType = s.combo != kNoWindow ? odt::comboBox : odt::listBox;
    di.controlId = idOf(s.combo != kNoWindow ? s.combo : w);
    di.itemId = -1;
    di.action = oda::focus;
    di.state = ods::focus;
    di.item = s.combo != kNoWindow ? s.combo : w;
    di.dc = dc;
    di.rect = {area.left, area.top, area.right, area.top + s.itemHeight};
    sendMessage(ownerOfItems(w, s), msg::drawItem, static_cast<WParam>(di.controlId),
                reinterpret_cast<LParam>(&di));
  }
  for (int i = s.top; i < n; ++i) {
    const Rect r = itemRect(w, s, i);
    if (!columns(w) && r.top >= area.bottom) break;
    if (columns(w) && r.left >= area.right) break;
    const bool sel = selected(w, s, i);
    const bool hasFocus = focused && i == s.caret;
    if (ownerDrawn(w)) {
      DrawItem di;
      di.controlType = s.combo != kNoWindow ? odt::comboBox : odt::listBox;
      di.controlId = idOf(s.combo != kNoWindow ? s.combo : w);
      di.itemId = i;
      di.action = oda::drawEntire;
      di.state = (sel ? ods::selected : 0u) | (hasFocus ? ods::focus : 0u) |
                 (isEnabled(w) ? 0u : ods::disabled);
      di.item = s.combo != kNoWindow ? s.combo : w;
      di.dc = dc;
      di.rect = r;
      di.itemData = s.items[i].data;
      sendMessage(ownerOfItems(w, s), msg::drawItem, static_cast<WParam>(di.controlId),
                  reinterpret_cast<LParam>(&di));
      continue;
    }
    if (sel) fillSolid(dc, r, getSysColour(SysColour::Highlight));
    setTextColour(dc, sel ? getSysColour(SysColour::HighlightText) : text);
    const unsigned how = (styleBits(w) & lbs::useTabStops) ? textAlign::expandTabs : 0u;
    drawTextIn(dc, {r.left + 2, r.top, r.right, r.bottom}, s.items[i].text,
               how | textAlign::vcentre, s.tabStops);
    if (hasFocus) drawFocusRect(dc, r);
  }
  restoreDc(dc, saved);
  setTextColour(dc, text);
  setBkColour(dc, bk);
  if (needsBar(w, s)) {
    ScrollRange sr{0, n - 1, visibleCount(w, s), s.top};
    drawScrollBar(dc, barRect(w), true, sr, isEnabled(w), s.pressed);
  }
  selectObject(dc, oldFont);
}

int insertItem(Window w, ListState& s, int at, LParam lp) {
  if (static_cast<int>(s.items.size()) >= lb::maxItems) {
    notify(w, s, lbn::errSpace);
    return static_cast<int>(lb::errSpace);
  }
  Item it;
  if (keepsText(w))
    it.text = lp ? reinterpret_cast<const char*>(lp) : "";
  else
    it.data = static_cast<std::uintptr_t>(lp);
  const int n = static_cast<int>(s.items.size());
  if (at < 0 || at > n) at = n;
  if (at == n && (styleBits(w) & lbs::sort) && keepsText(w)) {
    auto lower = [](std::string t) {
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return t;
    };
    const std::string key = lower(it.text);
    at = 0;
    while (at < n && lower(s.items[at].text) <= key) ++at;
  }
  s.items.insert(s.items.begin() + at, it);
  if (variable(w)) s.items[at].height = measure(w, s, at, s.items[at].data);
  if (s.current >= at) ++s.current;
  if (s.caret >= at) ++s.caret;
  refresh(w, s);
  return at;
}

int findPrefix(const ListState& s, int start, std::string_view prefix, bool exact) {
  const int n = static_cast<int>(s.items.size());
  if (n == 0) return -1;
  auto match = [&](const std::string& t) {
    if (exact ? t.size() != prefix.size() : t.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(t[i])) !=
          std::tolower(static_cast<unsigned char>(prefix[i])))
        return false;
    return true;
  };
  const int from = start < 0 || start >= n ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (from + k) % n;
    if (match(s.items[i].text)) return i;
  }
  return -1;
}

void setCurrent(Window w, ListState& s, int index) {
  s.current = index;
  s.caret = index;
  if (index >= 0) s.anchor = index;
  ensureVisible(w, s, index);
  refresh(w, s);
}

// A user choice of an item (mouse or key): selects as the style says and
// tells the parent.
void choose(Window w, ListState& s, int index, bool shift, bool ctrl, bool toggle) {
  const int n = static_cast<int>(s.items.size());
  if (index < 0 || index >= n || (styleBits(w) & lbs::noSel)) return;
  const std::uint32_t st = styleBits(w);
  bool changed = false;
  if (st & lbs::multipleSel) {
    if (toggle) {
      s.items[index].selected = !s.items[index].selected;
      changed = true;
    }
    s.caret = index;
  } else if (st & lbs::extendedSel) {
    if (shift && s.anchor >= 0) {
      const int a = std::min(s.anchor, index), z = std::max(s.anchor, index);
      for (int i = 0; i < n; ++i) {
        const bool want = (i >= a && i <= z) || (ctrl && s.items[i].selected);
        changed |= s.items[i].selected != want;
        s.items[i].selected = want;
      }
    } else if (ctrl && toggle) {
      s.items[index].selected = !s.items[index].selected;
      s.anchor = index;
      changed = true;
    } else {
      for (int i = 0; i < n; ++i) {
        const bool want = i == index;
        changed |= s.items[i].selected != want;
        s.items[i].selected = want;
      }
      s.anchor = index;
    }
    s.caret = index;
  } else {
    changed = s.current != index;
    s.current = index;
    s.caret = index;
    s.anchor = index;
  }
  ensureVisible(w, s, index);
  refresh(w, s);
  if (changed) notify(w, s, lbn::selChange);
}

void scrollTo(Window w, ListState& s, int top) {
  top = std::clamp(top, 0, maxTop(w, s));
  if (top == s.top) return;
  s.top = top;
  refresh(w, s);
}

void scrollBy(Window w, ListState& s, ScrollPart part) {
  const int page = std::max(1, visibleCount(w, s) - 1);
  switch (part) {
    case ScrollPart::lineUp: scrollTo(w, s, s.top - 1); break;
    case ScrollPart::lineDown: scrollTo(w, s, s.top + 1); break;
    case ScrollPart::pageUp: scrollTo(w, s, s.top - page); break;
    case ScrollPart::pageDown: scrollTo(w, s, s.top + page); break;
    default: break;
  }
}

void keyDown(Window w, ListState& s, int k) {
  const int n = static_cast<int>(s.items.size());
  if (n == 0) return;
  const bool shift = isKeyDown(key::shift), ctrl = isKeyDown(key::control);
  const int at = std::max(0, s.caret);
  const int page = std::max(1, visibleCount(w, s) - 1);
  int to = at;
  switch (k) {
    case key::up: to = s.caret < 0 ? 0 : at - (columns(w) ? 1 : 1); break;
    case key::down: to = s.caret < 0 ? 0 : at + 1; break;
    case key::left: to = columns(w) ? at - perColumn(w, s) : at; break;
    case key::right: to = columns(w) ? at + perColumn(w, s) : at; break;
    case key::pageUp: to = at - page; break;
    case key::pageDown: to = at + page; break;
    case key::home: to = 0; break;
    case key::end: to = n - 1; break;
    case key::space:
      if (styleBits(w) & (lbs::multipleSel | lbs::extendedSel)) choose(w, s, at, false, true, true);
      return;
    default: return;
  }
  to = std::clamp(to, 0, n - 1);
  if (styleBits(w) & lbs::multipleSel) {
    s.caret = to;
    ensureVisible(w, s, to);
    refresh(w, s);
    return;
  }
  choose(w, s, to, shift, ctrl && !shift, false);
}

void typed(Window w, ListState& s, unsigned ch) {
  if (ch < 32 || ch > 255 || !keepsText(w)) return;
  const std::uint32_t now = tickCount();
  if (now - s.typedAt > 1000) s.typed.clear();
  s.typedAt = now;
  s.typed += static_cast<char>(ch);
  int i = findPrefix(s, s.typed.size() == 1 ? s.caret : s.caret - 1, s.typed, false);
  if (i < 0 && s.typed.size() > 1) {
    s.typed = std::string(1, static_cast<char>(ch));
    i = findPrefix(s, s.caret, s.typed, false);
  }
  if (i >= 0) choose(w, s, i, false, false, false);
}

LResult listProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ListState* s = states().find(w);
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  const int n = s ? static_cast<int>(s->items.size()) : 0;
  const int index = static_cast<int>(static_cast<std::intptr_t>(wp));
  const bool valid = index >= 0 && index < n;
  switch (m) {
    case msg::create: {
      ListState& st = states().make(w);
      st.redraw = !(styleOf(w) & lbs::noRedraw);
      st.itemHeight = fontLineHeight(w, 0) + 1;
      if (styleOf(w) & lbs::ownerDrawFixed) st.itemHeight = measure(w, st, 0, 0);
      return 0;
    }
    case msg::finalDestroy: states().erase(w); return 0;
    case msg::paint:
      return paintWith(w, [&](Hdc dc) {
        if (s->redraw) paintList(w, *s, dc);
      });
    case msg::eraseBackground: return 1;
    case msg::enable:
    case msg::size: refresh(w, *s); return 0;
    case ctl::setFont: {
      s->font = static_cast<Hfont>(wp);
      if (!ownerDrawn(w)) s->itemHeight = fontLineHeight(w, s->font) + 1;
      if (lp) refresh(w, *s);
      return 0;
    }
    case ctl::getFont: return s->font;
    case ctl::setRedraw:
      s->redraw = wp != 0;
      if (s->redraw) invalidateRect(w, nullptr, true);
      return 0;
    case ctl::getDialogCode: return dlgc::wantArrows | dlgc::wantChars;
    case msg::setFocus:
      refresh(w, *s);
      notify(w, *s, lbn::setFocus);
      return 0;
    case msg::killFocus:
      refresh(w, *s);
      notify(w, *s, lbn::killFocus);
      return 0;
    case msg::mouseActivate: return s->dropped ? ma::noActivate : defaultWindowProc(w, m, wp, lp);
    case msg::leftDown:
    case msg::leftDouble: {
      const Point p = pointOf(lp);
      if (s->dropped && !clientRect(w).contains(p.x, p.y)) {
        notify(w, *s, kComboListCancelled);
        return 0;
      }
      if (needsBar(w, *s) && barRect(w).contains(p.x, p.y)) {
        ScrollRange sr{0, n - 1, visibleCount(w, *s), s->top};
        s->pressed = scrollPartAt(barRect(w), true, sr, p);
        if (s->pressed == ScrollPart::thumb)
          s->thumbGrab = p.y - scrollThumb(barRect(w), true, sr).top;
        else
          scrollBy(w, *s, s->pressed);
        s->trackingScroll = true;
        setCapture(w);
        refresh(w, *s);
        return 0;
      }
      if (!s->dropped && s->combo == kNoWindow && focusWindow() != w) setFocus(w);
      const int i = itemAt(w, *s, p);
      if (s->dropped) {
        // The pick comes with the release; until then only the highlight moves.
        if (i >= 0 && i != s->current) setCurrent(w, *s, i);
        return 0;
      }
      if (m == msg::leftDouble && i >= 0) {
        notify(w, *s, lbn::doubleClicked);
        return 0;
      }
      if (i >= 0) choose(w, *s, i, wp & mk::shift, wp & mk::control, true);
      s->tracking = true;
      setCapture(w);
      return 0;
    }
    case msg::mouseMove: {
      const Point p = pointOf(lp);
      if (s->trackingScroll) {
        if (s->pressed == ScrollPart::thumb) {
          ScrollRange sr{0, n - 1, visibleCount(w, *s), s->top};
          scrollTo(w, *s, scrollPositionAt(barRect(w), true, sr, p.y - s->thumbGrab));
        }
        return 0;
      }
      const int i = itemAt(w, *s, p);
      if (s->dropped && i >= 0 && i != s->current)
        setCurrent(w, *s, i);
      else if (s->tracking && i >= 0 && !isMulti(w))
        choose(w, *s, i, false, false, false);
      return 0;
    }
    case msg::leftUp:
      if (s->trackingScroll) {
        s->trackingScroll = false;
        s->pressed = ScrollPart::none;
        releaseCapture();
        refresh(w, *s);
        return 0;
      }
      if (s->dropped) {
        const Point p = pointOf(lp);
        if (clientRect(w).contains(p.x, p.y) && itemAt(w, *s, p) >= 0)
          notify(w, *s, kComboListPicked);
        return 0;
      }
      if (s->tracking) {
        s->tracking = false;
        releaseCapture();
      }
      return 0;
    case msg::captureChanged:
      if (static_cast<Window>(lp) != w) {
        s->tracking = false;
        s->trackingScroll = false;
      }
      return 0;
    case msg::mouseWheel: {
      const int notches = static_cast<std::int16_t>(hiWord(wp)) / kWheelDelta;
      scrollTo(w, *s, s->top - 3 * notches);
      return 0;
    }
    case msg::keyDown: keyDown(w, *s, static_cast<int>(wp)); return 0;
    case msg::character: typed(w, *s, static_cast<unsigned>(wp)); return 0;
    case ctl::vScroll:
      switch (loWord(wp)) {
        case sb::lineUp: scrollBy(w, *s, ScrollPart::lineUp); break;
        case sb::lineDown: scrollBy(w, *s, ScrollPart::lineDown); break;
        case sb::pageUp: scrollBy(w, *s, ScrollPart::pageUp); break;
        case sb::pageDown: scrollBy(w, *s, ScrollPart::pageDown); break;
        case sb::thumbTrack:
        case sb::thumbPosition: scrollTo(w, *s, hiWord(wp)); break;
        case sb::top: scrollTo(w, *s, 0); break;
        case sb::bottom: scrollTo(w, *s, n); break;
        default: break;
      }
      return 0;
    case ctl::hScroll:
      if (loWord(wp) == sb::lineUp)
        s->xScroll = std::max(0, s->xScroll - 8);
      else if (loWord(wp) == sb::lineDown)
        s->xScroll = std::min(std::max(0, s->extent - itemsArea(w, *s).width()), s->xScroll + 8);
      refresh(w, *s);
      return 0;

    case lb::addString: return insertItem(w, *s, -1, lp);
    case lb::insertString:
      if (index > n) return lb::err;
      return insertItem(w, *s, index < 0 ? n : index, lp) == static_cast<int>(lb::errSpace)
                 ? lb::errSpace
                 : (index < 0 ? n : index);
    case lb::deleteString:
      if (!valid) return lb::err;
      s->items.erase(s->items.begin() + index);
      if (s->current == index)
        s->current = -1;
      else if (s->current > index)
        --s->current;
      if (s->caret >= static_cast<int>(s->items.size()))
        s->caret = static_cast<int>(s->items.size()) - 1;
      s->top = std::clamp(s->top, 0, maxTop(w, *s));
      refresh(w, *s);
      return static_cast<LResult>(s->items.size());
    case lb::resetContent:
      s->items.clear();
      s->current = s->caret = s->anchor = -1;
      s->top = 0;
      refresh(w, *s);
      return 0;
    case lb::setCurSel:
      if (isMulti(w)) return lb::err;
      if (index < 0 || index >= n) {
        s->current = -1;
        refresh(w, *s);
        return index < 0 ? 0 : lb::err;
      }
      setCurrent(w, *s, index);
      return index;
    case lb::getCurSel: return isMulti(w) ? s->caret : s->current;
    case lb::setSel: {
      if (!isMulti(w)) return lb::err;
      const int which = static_cast<int>(lp);
      if (which < 0) {
        for (Item& it : s->items) it.selected = wp != 0;
      } else if (which < n) {
        s->items[which].selected = wp != 0;
        s->caret = which;
      } else {
        return lb::err;
      }
      refresh(w, *s);
      return 0;
    }
    case lb::selItemRange: {
      if (!isMulti(w)) return lb::err;
      const int a = std::max(0, static_cast<int>(loWord(static_cast<std::uintptr_t>(lp))));
      const int z = std::min(n - 1, static_cast<int>(hiWord(static_cast<std::uintptr_t>(lp))));
      for (int i = a; i <= z; ++i) s->items[i].selected = wp != 0;
      refresh(w, *s);
      return 0;
    }
    case lb::getSel: return valid ? (selected(w, *s, index) ? 1 : 0) : lb::err;
    case lb::getSelCount: {
      if (!isMulti(w)) return lb::err;
      return std::count_if(s->items.begin(), s->items.end(),
                           [](const Item& it) { return it.selected; });
    }
    case lb::getSelItems: {
      if (!isMulti(w)) return lb::err;
      int* out = reinterpret_cast<int*>(lp);
      int k = 0;
      for (int i = 0; i < n && k < index; ++i)
        if (s->items[i].selected) {
          if (out) out[k] = i;
          ++k;
        }
      return k;
    }
    case lb::getText:
      if (!valid) return lb::err;
      if (lp) *reinterpret_cast<std::string*>(lp) = s->items[index].text;
      return static_cast<LResult>(s->items[index].text.size());
    case lb::getTextLength:
      return valid ? static_cast<LResult>(s->items[index].text.size()) : lb::err;
    case lb::getCount: return n;
    case lb::findString:
    case lb::findStringExact:
      return findPrefix(*s, index, lp ? reinterpret_cast<const char*>(lp) : "",
                        m == lb::findStringExact);
    case lb::selectString: {
      const int i = findPrefix(*s, index, lp ? reinterpret_cast<const char*>(lp) : "", false);
      if (i >= 0 && !isMulti(w)) setCurrent(w, *s, i);
      return i;
    }
    case lb::getTopIndex: return s->top;
    case lb::setTopIndex:
      if (index < 0 || (index >= n && n > 0)) return lb::err;
      s->top = std::clamp(index, 0, maxTop(w, *s));
      refresh(w, *s);
      return 0;
    case lb::getItemData: return valid ? static_cast<LResult>(s->items[index].data) : lb::err;
    case lb::setItemData:
      if (!valid) return lb::err;
      s->items[index].data = static_cast<std::uintptr_t>(lp);
      return 0;
    case lb::getItemRect:
      if (!valid && !(index == 0 && n == 0)) return lb::err;
      if (lp) *reinterpret_cast<Rect*>(lp) = itemRect(w, *s, index);
      return 0;
    case lb::setItemHeight:
      if (variable(w) && valid)
        s->items[index].height = static_cast<int>(lp);
      else
        s->itemHeight = std::max(1, static_cast<int>(lp));
      refresh(w, *s);
      return 0;
    case lb::getItemHeight: return heightOf(w, *s, variable(w) ? index : -1);
    case lb::setTabStops: {
      s->tabStops.clear();
      const int* stops = reinterpret_cast<const int*>(lp);
      for (int i = 0; stops && i < index; ++i) s->tabStops.push_back(stops[i]);
      refresh(w, *s);
      return 1;
    }
    case lb::setHorizontalExtent:
      s->extent = index;
      refresh(w, *s);
      return 0;
    case lb::getHorizontalExtent: return s->extent;
    case lb::setColumnWidth:
      s->columnWidth = index;
      refresh(w, *s);
      return 0;
    case lb::setCaretIndex:
      if (!valid) return lb::err;
      s->caret = index;
      ensureVisible(w, *s, index);
      return 0;
    case lb::getCaretIndex: return s->caret;
    case lb::setAnchorIndex:
      if (!valid) return lb::err;
      s->anchor = index;
      return 0;
    case lb::getAnchorIndex: return s->anchor;
    case lb::itemFromPoint: return itemAt(w, *s, pointOf(lp));
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {

void linkListToCombo(Window list, Window combo, bool dropped) {
  if (ListState* s = states().find(list)) {
    s->combo = combo;
    s->dropped = dropped;
    if (ownerDrawn(list) && (styleOf(list) & lbs::ownerDrawFixed))
      s->itemHeight = measure(list, *s, 0, 0);
  }
}

void registerListBoxClass() {
  registerControl(controlClass::listBox, listProc, cs::doubleClicks,
                  getSysColour(SysColour::Window));
  registerControl(controlClass::comboList, listProc, cs::saveBits, getSysColour(SysColour::Window));
}

}  // namespace controls

}  // namespace pl
