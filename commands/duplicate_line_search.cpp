// The duplicate-line search in three passes:
//  1. every line gets the key of the pair of grid cells its two ends lie in
//     (the same key for both directions), and the keys of the cell pairs the
//     tolerance round its ends reaches;
//  2. the keys are sorted (spread into buckets that fit the cache): a line
//     with no key shared with another line's own key has no duplicate and
//     duplicates nothing, which is nearly every line of a drawing;
//  3. the few lines left are taken in line order, each compared with the
//     earlier ones that stayed and share a key with it, exactly.
#include "commands/duplicate_line_search.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace yv::duplicates {

namespace {

// Cells four tolerances wide, their borders half a cell off the round
// values (where drawn points mostly lie): the tolerance round a point mostly
// reaches the one cell the point lies in.
constexpr double kCellTolerances = 4.0;
constexpr double kSmallestCell = 1e-9;
// The tolerance round an end, widened a little: a pair that the comparison
// takes as coinciding, with its rounding (and squares that underflow), always
// lies within it.
constexpr double kReachWidening = 1e-12, kReachFloor = 1e-150;

struct Grid {
  double inverse;  // 1 / the cell size
  double reach;    // the widened tolerance
  bool infiniteTolerance;
};

std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

std::uint64_t bitsOf(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// The cell of a coordinate along one axis: a whole number held as a double,
// never decreasing as the coordinate grows (so a range of coordinates maps
// to a range of cells), for every coordinate.
double cellOf(double v, const Grid& g) {
  const double c = std::floor(std::clamp(v, -DBL_MAX, DBL_MAX) * g.inverse + 0.5);
  return c + 0.0;  // no negative zero: one cell, one key
}

// The cells along one axis that hold every coordinate within the reach of
// v: one, or two for a coordinate near a border (three only for a tolerance
// without bound, whose cells span every coordinate).
constexpr int kMaxAxisCells = 3;
struct Axis_Cells {
  double cell[kMaxAxisCells];
  int count;
};
Axis_Cells axisCells(double v, const Grid& g) {
  // A coordinate without bound within a reach without bound gives no number
  // (inf - inf): it reaches every cell on that side.
  const double down = v - g.reach, up = v + g.reach;
  const double lo = cellOf(std::isnan(down) ? -DBL_MAX : down, g);
  const double hi = cellOf(std::isnan(up) ? DBL_MAX : up, g);
  Axis_Cells out{{lo, 0, 0}, 1};
  if (hi == lo) return out;
  if (lo + 1 < hi) out.cell[out.count++] = lo + 1;
  out.cell[out.count++] = hi;
  return out;
}

// The three products are independent (the key waits on one mix, not three).
std::uint64_t cellKey(double x, double y, double z) {
  const std::uint64_t h = bitsOf(x) * 0x9e3779b97f4a7c15ULL;
  const std::uint64_t i = bitsOf(y) * 0xc2b2ae3d27d4eb4fULL;
  const std::uint64_t j = bitsOf(z) * 0x165667b19e3779f9ULL;
  return mix(h ^ ((i << 21) | (i >> 43)) ^ ((j << 42) | (j >> 22)));
}

// The cell an end lies in and the cells its reach touches.
constexpr int kMaxEndCells = kMaxAxisCells * kMaxAxisCells * kMaxAxisCells;
struct End_Cells {
  std::uint64_t own;
  std::array<std::uint64_t, kMaxEndCells> reached;
  int count;
};
End_Cells endCells(const double* p, const Grid& g) {
  End_Cells e;  // only the cells counted are set
  e.count = 0;
  const Axis_Cells x = axisCells(p[0], g), y = axisCells(p[1], g), z = axisCells(p[2], g);
  if (x.count == 1 && y.count == 1 && z.count == 1) {
    e.own = e.reached[0] = cellKey(x.cell[0], y.cell[0], z.cell[0]);
    e.count = 1;
    return e;
  }
  e.own = cellKey(cellOf(p[0], g), cellOf(p[1], g), cellOf(p[2], g));
  for (int i = 0; i < x.count; ++i)
    for (int j = 0; j < y.count; ++j)
      for (int k = 0; k < z.count; ++k)
        e.reached[static_cast<std::size_t>(e.count++)] = cellKey(x.cell[i], y.cell[j], z.cell[k]);
  return e;
}

// The key of a line from the keys of its ends' cells, the same for both
// directions.
std::uint64_t pairKey(std::uint64_t p, std::uint64_t q) {
  if (p > q) std::swap(p, q);
  return mix(p ^ mix(q + 0x9e3779b97f4a7c15ULL));
}

// The keys of one line: its own, and every key a line with both ends within
// the tolerance of its ends (in either direction) can have.
struct Line_Keys {
  std::uint64_t own;
  std::vector<std::uint64_t> reached;  // the own key among them
};
void lineKeys(const Line_Ends& l, const Grid& g, Line_Keys& keys) {
  keys.reached.clear();
  const End_Cells a = endCells(l.a, g), b = endCells(l.b, g);
  keys.own = pairKey(a.own, b.own);
  for (int i = 0; i < a.count; ++i)
    for (int j = 0; j < b.count; ++j)
      keys.reached.push_back(
          pairKey(a.reached[static_cast<std::size_t>(i)], b.reached[static_cast<std::size_t>(j)]));
}

// A coordinate that is not a number never coincides with any; one without
// bound only within a tolerance without bound.
bool mayCoincide(const Line_Ends& l, const Grid& g) {
  for (int k = 0; k < 3; ++k) {
    if (std::isnan(l.a[k]) || std::isnan(l.b[k])) return false;
    if (!g.infiniteTolerance && (std::isinf(l.a[k]) || std::isinf(l.b[k]))) return false;
  }
  return true;
}

bool near(const double* p, const double* q, double tolerance) {
  const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance;
}

bool duplicates(const Line_Ends& earlier, const Line_Ends& l, double tolerance, bool sameEndsOnly) {
  if (!sameEndsOnly && (earlier.style != l.style || earlier.layer != l.layer)) return false;
  return (near(l.a, earlier.a, tolerance) && near(l.b, earlier.b, tolerance)) ||
         (near(l.a, earlier.b, tolerance) && near(l.b, earlier.a, tolerance));
}

// One sort entry: 32 bits of a key, and the line with a flag for its own key.
// Packed in one word, key above line above flag, so that plain order of
// the words is the order by key, then line.
using Entry = std::uint64_t;
constexpr Entry kOwnKey = 1;
Entry entryOf(std::uint64_t key, int line, bool own) {
  return (key >> 32 << 32) | (static_cast<Entry>(line) << 1) | (own ? kOwnKey : 0);
}
std::uint32_t keyOf(Entry e) { return static_cast<std::uint32_t>(e >> 32); }
std::uint32_t lineOf(Entry e) { return static_cast<std::uint32_t>(e) >> 1; }

// The sort's entries and its second buffer, kept from one search to the
// next: a large drawing saved again and again does not fault in tens of
// megabytes of fresh pages each time (which costs more than the sort).
struct Sort_Buffers {
  std::vector<Entry> entries, other;
};
Sort_Buffers& sortBuffers() {
  static Sort_Buffers buffers;
  return buffers;
}

// Orders the entries (by key, then line). One pass spreads them by the top
// bits of their keys into buckets small enough to stay in the cache (the
// keys are evenly spread); each bucket is then spread by the next bits back
// into its place, and the few entries that agree on both are sorted among
// themselves.
void sortByKey(std::vector<Entry>& entries, std::vector<Entry>& other) {
  constexpr int kTopBits = 11, kNextBits = 10;
  constexpr int kTopShift = 32 - kTopBits, kNextShift = kTopShift - kNextBits;
  constexpr std::size_t kTop = 1 << kTopBits, kNext = 1 << kNextBits;
  other.resize(entries.size());
  std::vector<std::size_t> start(kTop + 1, 0);
  for (Entry e : entries) ++start[(keyOf(e) >> kTopShift) + 1];
  for (std::size_t b = 0; b < kTop; ++b) start[b + 1] += start[b];
  std::vector<std::size_t> at(start.begin(), start.end() - 1);
  for (Entry e : entries) other[at[keyOf(e) >> kTopShift]++] = e;
  std::vector<std::size_t> begin(kNext + 1), put(kNext);
  const auto subOf = [](Entry e) { return (keyOf(e) >> kNextShift) & (kNext - 1); };
  for (std::size_t b = 0; b < kTop; ++b) {
    const std::size_t from = start[b], to = start[b + 1];
    std::fill(begin.begin(), begin.end(), 0);
    for (std::size_t k = from; k < to; ++k) ++begin[subOf(other[k]) + 1];
    for (std::size_t c = 0; c < kNext; ++c) begin[c + 1] += begin[c];
    std::copy(begin.begin(), begin.end() - 1, put.begin());
    for (std::size_t k = from; k < to; ++k) entries[from + put[subOf(other[k])]++] = other[k];
    for (std::size_t c = 0; c < kNext; ++c)
      if (begin[c + 1] - begin[c] > 1)
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(from + begin[c]),
                  entries.begin() + static_cast<std::ptrdiff_t>(from + begin[c + 1]));
  }
}

// Passes 1 and 2: the lines that share a key with another line's own key,
// ascending (a few more when 32 bits of two keys agree).
std::vector<int> linesSharingKeys(int last, const Grid& g, const Ends_Of& ends) {
  std::vector<Entry>& entries = sortBuffers().entries;
  entries.clear();
  entries.reserve(static_cast<std::size_t>(last) + static_cast<std::size_t>(last) / 4);
  Line_Keys keys;
  for (int n = 1; n <= last; ++n) {
    Line_Ends l{};
    if (!ends(n, l) || !mayCoincide(l, g)) continue;
    lineKeys(l, g, keys);
    entries.push_back(entryOf(keys.own, n, true));
    for (std::uint64_t k : keys.reached)
      if (k != keys.own) entries.push_back(entryOf(k, n, false));
  }
  sortByKey(entries, sortBuffers().other);
  // Within a run of one key the lines are ascending.
  std::vector<int> sharing;
  for (std::size_t s = 0, e = 0; s < entries.size(); s = e) {
    bool own = false;
    for (e = s; e < entries.size() && keyOf(entries[e]) == keyOf(entries[s]); ++e)
      own = own || (entries[e] & kOwnKey) != 0;
    if (!own || lineOf(entries[s]) == lineOf(entries[e - 1])) continue;
    for (std::size_t k = s; k < e; ++k) sharing.push_back(static_cast<int>(lineOf(entries[k])));
  }
  std::sort(sharing.begin(), sharing.end());
  sharing.erase(std::unique(sharing.begin(), sharing.end()), sharing.end());
  return sharing;
}

}  // namespace

std::vector<int> duplicateLines(int last, double tolerance, bool sameEndsOnly,
                                const Ends_Of& ends) {
  if (!(tolerance > 0)) tolerance = 0;
  const double size = std::min(std::max(kCellTolerances * tolerance, kSmallestCell), DBL_MAX);
  const Grid g{1.0 / size, tolerance * (1 + kReachWidening) + kReachFloor, std::isinf(tolerance)};
  // Pass 3: in line order, a line goes when an earlier one that stayed
  // duplicates it; one that stays is filed under its own key.
  std::vector<int> gone;
  std::vector<Line_Ends> kept;
  std::vector<int> nextKept;  // the next line of the same key, -1 ends
  std::unordered_map<std::uint64_t, int> firstKept;
  Line_Keys keys;
  for (int n : linesSharingKeys(last, g, ends)) {
    Line_Ends l{};
    if (!ends(n, l)) continue;
    lineKeys(l, g, keys);
    bool duplicate = false;
    for (std::size_t k = 0; k < keys.reached.size() && !duplicate; ++k) {
      const auto at = firstKept.find(keys.reached[k]);
      if (at == firstKept.end()) continue;
      for (int m = at->second; m >= 0 && !duplicate; m = nextKept[static_cast<std::size_t>(m)])
        duplicate = duplicates(kept[static_cast<std::size_t>(m)], l, tolerance, sameEndsOnly);
    }
    if (duplicate) {
      gone.push_back(n);
      continue;
    }
    const auto [at, fresh] = firstKept.try_emplace(keys.own, -1);
    nextKept.push_back(at->second);
    at->second = static_cast<int>(kept.size());
    kept.push_back(l);
  }
  return gone;
}

}  // namespace yv::duplicates
