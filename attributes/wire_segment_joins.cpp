// Joining wire pieces. A row holds kind, minus its level (so that sorting
// orders verticals right to left and horizontals top to bottom), from, to,
// state (the line number while live, 0 dropped, a rail mark or minus the
// row it is joined to) and the range its number is written in. Row numbers
// in marks count from 1.
#include "attributes/wire_segment_joins.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "attributes/wire_numbering.h"

namespace yv::schematic {
namespace {

constexpr double kSame = 0.1;      // ends closer than this are level
constexpr double kShortest = 2.0;  // shorter pieces are no wires
constexpr int kTouch = 1;          // pieces this close touch
constexpr int kRailReach = 2;      // wires this close to a rail end on it
constexpr int kTerminalGap = 10;   // a terminal bridges to the next piece
constexpr int kLongNumberRange = 21;
constexpr int kNumberStart = 10;  // from the start of a long rail wire
constexpr int kNumberRise = 2;    // numbers stand above their wire

Wire_Segment_Table_Record& table() { return Wire_Segment_Table; }
Wire_Segment_Row& row(int i) { return table().rows[static_cast<std::size_t>(i)]; }
int rounded(double v) { return static_cast<int>(std::lround(v)); }
int levelOf(const Wire_Segment_Row& r) { return -r.level; }
int textLength(const Wire_Segment_Row& r) { return r.textTo - r.textFrom; }
// A horizontal marked to change places (minus a row number) is still one.
bool isHorizontal(const Wire_Segment_Row& r) { return r.kind == kHorizontal || r.kind < 0; }
bool isVertical(const Wire_Segment_Row& r) { return r.kind == kVertical; }

auto columns(const Wire_Segment_Row& r) {
  return std::tie(r.kind, r.level, r.from, r.to, r.state, r.textFrom, r.textTo);
}

void sortRows() {
  auto& t = table();
  std::sort(
      t.rows.begin(), t.rows.begin() + t.count,
      [](const Wire_Segment_Row& a, const Wire_Segment_Row& b) { return columns(a) < columns(b); });
}

bool addRow(const Wire_Segment_Row& r) {
  auto& t = table();
  if (t.count >= kSegmentCapacity) return false;
  t.rows[static_cast<std::size_t>(t.count++)] = r;
  return true;
}

struct Rails {
  int left = 99999, right = -99999;
};

bool addPieces(const std::vector<Wire_Line>& lines, Rails& rails) {
  for (const Wire_Line& l : lines) {
    const double dx = std::abs(l.x1 - l.x2), dy = std::abs(l.y1 - l.y2);
    Wire_Segment_Row r;
    if (dx >= kSame && dy < kSame && dx >= kShortest) {
      r.kind = kHorizontal;
      r.level = -rounded(l.y1);
      r.from = rounded(std::min(l.x1, l.x2));
      r.to = rounded(std::max(l.x1, l.x2));
      rails.left = std::min(rails.left, r.from);
      rails.right = std::max(rails.right, r.to);
    } else if (dx < kSame && dy >= kShortest) {
      r.kind = kVertical;
      r.level = -rounded(l.x1);
      r.from = rounded(std::min(l.y1, l.y2));
      r.to = rounded(std::max(l.y1, l.y2));
    } else {
      continue;
    }
    r.state = l.line;
    r.textFrom = r.from;
    r.textTo = r.to;
    if (!addRow(r)) return false;
  }
  return true;
}

// A junction one unit beyond an end of a piece at its level stretches
// that end onto it.
void reachJunction(Wire_Segment_Row& r, int along) {
  if (r.to + 1 == along) {
    ++r.to;
    ++r.textTo;
  } else if (r.from - 1 == along) {
    --r.from;
    --r.textFrom;
  }
}

void stretchToStops(const std::vector<Wire_Stop>& stops) {
  for (const Wire_Stop& s : stops) {
    for (int i = 0; i < table().count; ++i) {
      Wire_Segment_Row& r = row(i);
      if (isHorizontal(r) && levelOf(r) == s.y) {
        if (!s.junction && r.to == s.x) r.to += kTerminalGap;
        if (s.junction) reachJunction(r, s.x);
      } else if (s.junction && isVertical(r) && levelOf(r) == s.x) {
        reachJunction(r, s.y);
      }
    }
  }
}

using Point = std::pair<int, int>;

// Consecutive rows of one kind and level that touch end to start become
// one: the later takes the earlier's start (and its text range when that
// is longer); the earlier is dropped.
void joinTouching(int kind, std::vector<Point>& joins) {
  for (int i = 1; i < table().count; ++i) {
    Wire_Segment_Row& previous = row(i - 1);
    Wire_Segment_Row& r = row(i);
    if (r.kind != kind || previous.kind != kind || r.level != previous.level) continue;
    if (std::abs(r.from - previous.to) > kTouch) continue;
    const Point start = kind == kHorizontal ? Point{r.from, levelOf(r)} : Point{levelOf(r), r.from};
    if (kind == kVertical && std::find(joins.begin(), joins.end(), start) != joins.end()) continue;
    if (kind == kHorizontal) joins.push_back(start);
    r.from = previous.from;
    if (textLength(r) < textLength(previous)) {
      r.textFrom = previous.textFrom;
      r.textTo = previous.textTo;
    }
    previous.state = 0;
    if (kind == kHorizontal) previous.kind = kMerged;
  }
}

// A live vertical that passes through a join point of horizontals is split
// there, so that each half meets the wire on its side.
bool splitAtJoins(const std::vector<Point>& joins) {
  for (const Point& j : joins) {
    const int count = table().count;
    for (int i = 0; i < count; ++i) {
      Wire_Segment_Row& r = row(i);
      if (!isVertical(r) || r.state == 0 || levelOf(r) != j.first) continue;
      if (!(r.from < j.second && j.second < r.to)) continue;
      Wire_Segment_Row upper = r;
      upper.from = upper.textFrom = j.second;
      r.to = r.textTo = j.second;
      if (!addRow(upper)) return false;
    }
  }
  sortRows();
  auto& t = table();
  while (t.count > 0 && row(t.count - 1).kind == kMerged) --t.count;
  return true;
}

bool strictlyInside(int x, int from, int to) { return from < x && x < to; }
bool touches(int x, const Wire_Segment_Row& h) {
  return strictlyInside(x, h.from, h.to) || h.from == x || h.to == x;
}

// Rails, branches and text ranges cut at the verticals that end on a wire.
void settleHorizontals(const Rails& rails) {
  for (int i = 0; i < table().count; ++i) {
    Wire_Segment_Row& h = row(i);
    if (!isHorizontal(h) || h.state == 0) continue;
    if (std::abs(h.to - rails.right) <= kRailReach) {
      h.state = 0;
      continue;
    }
    if (std::abs(h.from - rails.left) <= kRailReach) {
      h.state = kFromLeftRail;
      continue;
    }
    const int level = levelOf(h);
    int from = h.from, to = h.to;
    for (int v = 0; v < table().count; ++v) {
      const Wire_Segment_Row& vertical = row(v);
      if (!isVertical(vertical) || vertical.state == 0) continue;
      const int vx = levelOf(vertical);
      if (vertical.from < level && level < vertical.to && (from == vx || to == vx)) {
        h.state = 0;  // a branch of the vertical
        break;
      }
      if ((vertical.from == level || vertical.to == level) && strictlyInside(vx, from, to)) {
        if (vx - from > to - vx)
          to = vx;
        else
          from = vx;
        h.textFrom = from;
        h.textTo = to;
      }
    }
  }
}

// Horizontals at the two ends of a vertical are one wire: the shorter
// text range gives way to the longer.
void joinThroughVerticals() {
  const int count = table().count;
  for (int v = 0; v < count; ++v) {
    const Wire_Segment_Row& vertical = row(v);
    if (!isVertical(vertical) || vertical.state == 0) continue;
    const int vx = levelOf(vertical);
    for (int i = 0; i < count; ++i) {
      Wire_Segment_Row& hi = row(i);
      if (!isHorizontal(hi) || hi.state <= 0) continue;
      const int level = levelOf(hi);
      if (level != vertical.from && level != vertical.to) continue;
      if (!touches(vx, hi)) continue;
      const bool through = strictlyInside(vx, hi.from, hi.to);
      const int otherEnd = level == vertical.from ? vertical.to : vertical.from;
      for (int k = i + 1; k < count; ++k) {
        Wire_Segment_Row& hk = row(k);
        if (!isHorizontal(hk) || hk.state == 0 || levelOf(hk) != otherEnd || !touches(vx, hk))
          continue;
        const int iNumber = i + 1, kNumber = k + 1;
        if (hk.state == kFromLeftRail || hk.state == kJoinedToLeftRail) {
          hi.state = kJoinedToLeftRail;
        } else if (hk.state < 0) {
          const int j = -hk.state - 1;
          if (j < 0 || j >= count) break;
          if (textLength(hi) < textLength(row(j))) {
            hi.state = 0;
          } else {
            row(j).state = hk.state = 0;
            if (!through) hi.kind = -kNumber;
          }
        } else if (textLength(hi) < textLength(hk)) {
          hi.state = -kNumber;
          hk.kind = -iNumber;
        } else {
          hk.state = -iNumber;
          if (!through) hi.kind = -kNumber;
        }
        break;
      }
    }
  }
}

// A row marked with minus another row's number changes places with it, so
// that the wire is numbered where its longer piece stands in row order.
void swapMarkedRows() {
  for (int i = 0; i < table().count; ++i) {
    Wire_Segment_Row& r = row(i);
    if (r.kind >= 0) continue;
    const int other = -r.kind;
    r.kind = kHorizontal;
    if (other >= 1 && other <= table().count && other != i + 1) Swap_Segment_Rows(i + 1, other);
  }
}

}  // namespace

bool Build_Wire_Segments(const std::vector<Wire_Line>& lines, const std::vector<Wire_Stop>& stops) {
  table().count = 0;
  Rails rails;
  if (!addPieces(lines, rails)) {
    table().count = 0;
    return false;
  }
  sortRows();
  stretchToStops(stops);
  std::vector<Point> joins;
  joinTouching(kHorizontal, joins);
  joinTouching(kVertical, joins);
  if (!joins.empty() && !splitAtJoins(joins)) {
    table().count = 0;
    return false;
  }
  settleHorizontals(rails);
  joinThroughVerticals();
  swapMarkedRows();
  return true;
}

std::vector<Wire_Number_Place> Wire_Number_Places(int first) {
  std::vector<Wire_Number_Place> places;
  bool second = false;
  for (int i = 0; i < table().count; ++i) {
    const Wire_Segment_Row& r = row(i);
    if (!isHorizontal(r) || r.state != kFromLeftRail) continue;
    if (!second) {
      const double x = textLength(r) < kLongNumberRange ? 0.5 * (r.textFrom + r.textTo)
                                                        : r.textFrom + kNumberStart;
      places.push_back({x, static_cast<double>(levelOf(r) + kNumberRise), first});
    }
    second = !second;
  }
  int next = first;
  for (int i = 0; i < table().count; ++i) {
    const Wire_Segment_Row& r = row(i);
    if (!isHorizontal(r) || r.state <= 0) continue;
    places.push_back(
        {0.5 * (r.textFrom + r.textTo), static_cast<double>(levelOf(r) + kNumberRise), ++next});
  }
  return places;
}

}  // namespace yv::schematic

void Swap_Segment_Rows(int i, int j) {
  auto& t = Wire_Segment_Table;
  if (i < 1 || j < 1 || i > t.count || j > t.count) return;
  std::swap(t.rows[static_cast<std::size_t>(i - 1)], t.rows[static_cast<std::size_t>(j - 1)]);
}
