// The rebar class.
#include "platform/controls/rebar.h"

#include <algorithm>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

// Arranges child windows in rows of bands and resizes the bar to fit them. Messages that change
// the bands end in relayout, where layoutBands splits the visible bands into rows, computes a
// rectangle for each, places the children and stores the row count and height; the bar then moves
// itself and asks for a redraw. paintRebar and the query messages only read these stored results,
// so a change to the bands without a new layout leaves them stale.
constexpr int kGripWidth = 8;  // the grip at a band's left, unless rbbs::noGripper
constexpr int kBorder = 2;     // an etched line between bands and between rows

struct RebarState {
  std::vector<RebarBand> bands;
  // Runs parallel to bands, with the same indexes; layoutBands rebuilds it whole.
  std::vector<Rect> rects;  // of each band, empty when hidden
  int rows = 0;
  int height = 0;
};

StateTable<RebarState>& states() {
  static StateTable<RebarState> t;
  return t;
}

int padOf(const RebarBand& b) { return (b.style & rbbs::childEdge) ? 2 : 0; }
int gripOf(const RebarBand& b) { return (b.style & rbbs::noGripper) ? 0 : kGripWidth; }
bool shown(const RebarBand& b) { return !(b.style & rbbs::hidden); }
// The edge counts above and below the child: a minHeight of 22 with rbbs::childEdge gives 26.
int bandHeight(const RebarBand& b) { return b.minHeight + 2 * padOf(b); }

// The rows: index ranges of the visible bands, a new one at every break.
std::vector<std::vector<std::size_t>> rowsOf(const RebarState& s) {
  std::vector<std::vector<std::size_t>> rows;
  for (std::size_t i = 0; i < s.bands.size(); ++i) {
    if (!shown(s.bands[i])) continue;
    // The first visible band opens a row even without a break. A hidden band is skipped before
    // this test, so its break goes with it and its neighbours can share a row.
    if (rows.empty() || (s.bands[i].style & rbbs::breakLine)) rows.emplace_back();
    rows.back().push_back(i);
  }
  return rows;
}

// Band rectangles, the children placed inside them, and the bar's height.
void layoutBands(Window w, RebarState& s) {
  const bool borders = styleOf(w) & rbs::bandBorders;
  const int right = clientRect(w).right;
  const auto rows = rowsOf(s);
  int tallest = 0;
  for (const RebarBand& b : s.bands)
    if (shown(b)) tallest = std::max(tallest, bandHeight(b));
  // Hidden bands are in no row, so they keep the empty rectangle set here, which paintRebar skips.
  s.rects.assign(s.bands.size(), Rect{});
  int top = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int rowHeight = 0;
    for (std::size_t i : rows[r]) rowHeight = std::max(rowHeight, bandHeight(s.bands[i]));
    if (!(styleOf(w) & rbs::variableHeight)) rowHeight = tallest;
    int x = 0;
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      const std::size_t i = rows[r][k];
      const RebarBand& b = s.bands[i];
      const bool last = k + 1 == rows[r].size();
      const int inner = gripOf(b) + 2 * padOf(b);
      // The last band fills the row but never gets narrower than its child needs, so it may run
      // past the right edge. In a bar 300 wide, a band at 114 with grip, edge and minWidth 50
      // needs 176 and gets 300; its child starts at 124 and is 174 wide.
      const int bandRight = last ? std::max(right, x + inner + b.minWidth) : x + inner + b.minWidth;
      s.rects[i] = {x, top, bandRight, top + rowHeight};
      const int childLeft = x + gripOf(b) + padOf(b);
      const int childWidth = last ? bandRight - padOf(b) - childLeft : b.minWidth;
      // Height is not stretched: a child of 22 in a row of 30 sits 4 pixels below the row's top.
      moveWindow(b.child, childLeft, top + (rowHeight - b.minHeight) / 2, childWidth, b.minHeight);
      x = bandRight + (borders ? kBorder : 0);
    }
    top += rowHeight + (borders && r + 1 < rows.size() ? kBorder : 0);
  }
  // Children are shown or hidden after they are placed, and only where their state differs from
  // the band's.
  for (const RebarBand& b : s.bands) {
    const bool visible = styleOf(b.child) & ws::visible;
    if (isWindow(b.child) && visible != shown(b))
      showWindow(b.child, shown(b) ? sw::show : sw::hide);
  }
  s.rows = static_cast<int>(rows.size());
  s.height = top;
}

// The layout comes first because the move needs the new s.height. Width is taken from the parent,
// and the bar goes to its top left corner.
void relayout(Window w, RebarState& s) {
  const Window parent = parentOf(w);
  layoutBands(w, s);
  if (!(styleOf(w) & ccs::noParentAlign) && parent != kNoWindow)
    moveWindow(w, 0, 0, clientRect(parent).width(), s.height);
  invalidateRect(w, nullptr, true);
}

// Works on a copy, so the caller's band is unchanged. The child must belong to the bar for its
// messages to arrive in rebarProc, and sizes of 0 or less are filled in from its window;
// rbm::getBand later returns the filled-in values.
RebarBand takeBand(Window w, const RebarBand& given) {
  RebarBand b = given;
  if (isWindow(b.child)) {
    if (parentOf(b.child) != w) setParent(b.child, w);
    const Rect r = windowRect(b.child);
    if (b.minWidth <= 0) b.minWidth = r.width();
    if (b.minHeight <= 0) b.minHeight = r.height();
  }
  return b;
}

void paintRebar(Window w, const RebarState& s, Hdc dc) {
  fillSolid(dc, clientRect(w), faceColour());
  if (!(styleOf(w) & rbs::bandBorders)) return;
  for (const Rect& r : s.rects) {
    if (r.empty()) continue;
    // An etched line right of each band and below each row but the last.
    fillSolid(dc, {r.right, r.top, r.right + 1, r.bottom}, shadowColour());
    fillSolid(dc, {r.right + 1, r.top, r.right + 2, r.bottom}, lightColour());
    // The last row ends exactly at s.height, so no line is drawn under it.
    if (r.bottom < s.height) {
      fillSolid(dc, {r.left, r.bottom, r.right + kBorder, r.bottom + 1}, shadowColour());
      fillSolid(dc, {r.left, r.bottom + 1, r.right + kBorder, r.bottom + 2}, lightColour());
    }
  }
}

// An index of -1 becomes a huge unsigned value and fails here as well.
bool validIndex(const RebarState& s, WParam i) { return i < s.bands.size(); }

LResult rebarProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  if (states().lifecycle(w, m)) return defaultWindowProc(w, m, wp, lp);
  RebarState* s = states().find(w);
  if (!s) return defaultWindowProc(w, m, wp, lp);
  switch (m) {
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintRebar(w, *s, dc); });
    case msg::eraseBackground: return 1;
    // Only the bands are laid out again. Calling relayout would make the bar move itself while
    // handling its own size message.
    case msg::size: layoutBands(w, *s); return 0;
    // What the bands' children tell their parent goes on to the bar's parent.
    case msg::command:
    case ctl::notify:
    case msg::drawItem:
    // The parent's answer goes back to the child as the result.
    case msg::measureItem: return sendMessage(parentOf(w), m, wp, lp);
    case rbm::insertBand: {
      if (!lp) return 0;
      const RebarBand b = takeBand(w, *reinterpret_cast<const RebarBand*>(lp));
      // An index of -1, as unsigned, is beyond the end, so the minimum turns it into an append.
      const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(wp), s->bands.size());
      s->bands.insert(s->bands.begin() + static_cast<std::ptrdiff_t>(at), b);
      relayout(w, *s);
      return 1;
    }
    case rbm::deleteBand:
      if (!validIndex(*s, wp)) return 0;
      // Only the bar's record is removed; the child window itself is not touched.
      s->bands.erase(s->bands.begin() + static_cast<std::ptrdiff_t>(wp));
      relayout(w, *s);
      return 1;
    case rbm::bandCount: return static_cast<LResult>(s->bands.size());
    case rbm::getBand:
      if (!validIndex(*s, wp) || !lp) return 0;
      *reinterpret_cast<RebarBand*>(lp) = s->bands[wp];
      return 1;
    case rbm::setBand:
      if (!validIndex(*s, wp) || !lp) return 0;
      s->bands[wp] = takeBand(w, *reinterpret_cast<const RebarBand*>(lp));
      relayout(w, *s);
      return 1;
    case rbm::showBand:
      if (!validIndex(*s, wp)) return 0;
      // Changes just the flag; the layout that follows shows or hides the child and closes or
      // opens the gap.
      s->bands[wp].style =
          lp ? s->bands[wp].style & ~rbbs::hidden : s->bands[wp].style | rbbs::hidden;
      relayout(w, *s);
      return 1;
    case rbm::barHeight: return s->height;
    case rbm::rowCount: return s->rows;
    case rbm::getBandRect:
      if (!validIndex(*s, wp) || !lp) return 0;
      *reinterpret_cast<Rect*>(lp) = s->rects[wp];
      return 1;
    case rbm::idToIndex:
      // With duplicate ids the lowest index wins.
      for (std::size_t i = 0; i < s->bands.size(); ++i)
        if (s->bands[i].id == static_cast<int>(wp)) return static_cast<LResult>(i);
      return -1;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerRebarClass() { registerControl(controlClass::rebar, rebarProc, 0, faceColour()); }
}  // namespace controls

}  // namespace pl
