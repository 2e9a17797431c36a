// The drawn menu bar: its layout, its pixels and the composed image the
// display shows of a top-level window.
#include "platform/window/menu_bar.h"

#include <algorithm>
#include <map>

#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/window/metrics.h"
#include "platform/window/ui_text.h"

namespace pl::detail {

namespace {

// Lays out and draws the menu bar, and joins it to the client image of a top-level window.
// menuBarItemRects is the single source of item positions: hit testing, menuBarItemRect and
// menuBarImage all use it, so what is drawn and what is clicked agree. Its rectangles start at the
// bar's top-left corner, and callers add or subtract the window's shown position for screen
// points.
constexpr int kBarPadding = 7;  // each side of an item's text

}  // namespace

// The bar item shown highlighted while a menu is tracked, per window.
std::map<Window, int>& menuBarHot() {
  static std::map<Window, int> hot;
  return hot;
}

std::vector<Rect> menuBarItemRects(Menu bar, int width) {
  std::vector<Rect> rects;
  const int n = menuItemCount(bar);
  const int h = systemMetric(Metric::menuHeight);
  int x = 0;
  for (int i = 0; i < n; ++i) {
    const auto text = menuString(bar, static_cast<unsigned>(i), mf::byPosition);
    const int w = ui::textWidth(ui::splitLabel(ui::beforeTab(text)).text) + 2 * kBarPadding;
    // Items are cut at the bar's right edge but keep their place in the list. With a width of 100
    // and items 60 wide, the rectangles run 0 to 60, 60 to 100 and 120 to 120; the empty third one
    // cannot be hit.
    rects.push_back({x, 0, std::min(x + w, std::max(width, x)), h});
    x += w;
  }
  return rects;
}

int menuBarItemAt(Window w, Point screen) {
  WindowData* d = find(w);
  if (!d || menuBarHeightOf(*d) == 0) return -1;
  const Rect shown = shownRectOnScreen(*d);
  // The bar lies at the top of the shown rectangle, so subtracting its corner is enough to get bar
  // coordinates.
  const Point p{screen.x - shown.left, screen.y - shown.top};
  const auto rects = menuBarItemRects(d->menu, shown.width());
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].contains(p.x, p.y)) return static_cast<int>(i);
  return -1;
}

}  // namespace pl::detail

namespace pl {

Rect menuBarItemRect(Window w, int position) {
  detail::WindowData* d = detail::find(w);
  if (!d || detail::menuBarHeightOf(*d) == 0) return {};
  const Rect shown = detail::shownRectOnScreen(*d);
  const auto rects = detail::menuBarItemRects(d->menu, shown.width());
  if (position < 0 || position >= static_cast<int>(rects.size())) return {};
  const Rect r = rects[static_cast<std::size_t>(position)];
  return {r.left + shown.left, r.top + shown.top, r.right + shown.left, r.bottom + shown.top};
}

}  // namespace pl

namespace pl::detail {

Surface menuBarImage(Window top, int width) {
  WindowData* d = find(top);
  const int barH = d ? menuBarHeightOf(*d) : 0;
  if (barH == 0 || width <= 0) return {};
  auto out = makeSurface(width, barH, pixelOf(getSysColour(SysColour::Menu)));
  const Hdc dc = createSurfaceDc(out);
  const auto rects = menuBarItemRects(d->menu, width);
  const auto hotIt = menuBarHot().find(top);
  const int hot = hotIt == menuBarHot().end() ? -1 : hotIt->second;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const auto state = menuState(d->menu, static_cast<unsigned>(i), mf::byPosition);
    // A state of -1 means no such item; without the sign test its set bits would pass for grey.
    const bool grey = state >= 0 && (state & static_cast<int>(mf::grayed | mf::disabled));
    Colour text = getSysColour(grey ? SysColour::GrayText : SysColour::MenuText);
    if (static_cast<int>(i) == hot) {
      fillRect(dc, rects[i], getSysColourBrush(SysColour::Highlight));
      text = getSysColour(SysColour::HighlightText);
    }
    Rect r = rects[i];
    r.left += kBarPadding;
    ui::drawLabel(dc, r,
                  ui::beforeTab(menuString(d->menu, static_cast<unsigned>(i), mf::byPosition)),
                  text, ui::Align::left);
  }
  // The drawing context goes before the surface it draws on is moved out.
  deleteDc(dc);
  return std::move(*out);
}

Surface composeShown(Window top) {
  WindowData* d = find(top);
  if (!d) return {};
  Surface client = composeWindow(top);
  const int barH = menuBarHeightOf(*d);
  if (barH == 0) return client;
  Surface out(client.width(), client.height() + barH);
  copySurface(out, client, 0, barH);
  copySurface(out, menuBarImage(top, out.width()), 0, 0);
  return out;
}

// The first match in menu order wins, greyed or not, so callers must still check that the item can
// be chosen.
int menuMnemonic(Menu m, char key) {
  const int n = menuItemCount(m);
  for (int i = 0; i < n; ++i)
    if (ui::splitLabel(menuString(m, static_cast<unsigned>(i), mf::byPosition)).key == key)
      return i;
  return -1;
}

}  // namespace pl::detail
