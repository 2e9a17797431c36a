// Line > Eliminate Duplicate and the clean-up before every save: a line whose
// two ends coincide with those of an earlier line (in either direction) is
// deleted. The ends of the lines kept go into a hash of grid cells a few
// tolerances wide, so each line is compared only with the earlier lines
// that have an end near its first end instead of with every one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"

namespace {

constexpr int kLineKind = 2;
constexpr int kSameEnds = 1;  // mode: the ends alone decide

struct Line_Ends {
  double a[3], b[3];
  std::int32_t style, layer;
};

// A line that carries non-graphic attributes is never taken as a duplicate
// nor deleted as one: its attributes would be lost with it.
using yv::line_edit::carriesAttributes;

bool near(const double* p, const double* q, double tolerance) {
  const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance;
}

bool sameEnds(const Line_Ends& l, const Line_Ends& m, double tolerance) {
  return (near(l.a, m.a, tolerance) && near(l.b, m.b, tolerance)) ||
         (near(l.a, m.b, tolerance) && near(l.b, m.a, tolerance));
}

// The ends, style and layer of a line the search takes: shown, with both
// ends, and without attributes.
bool lineEnds(int n, Line_Ends& l) {
  if (Is_Entity_Hidden(kLineKind, n) != 0) return false;
  int p1 = 0, p2 = 0;
  Get_Line_Ends(n, p1, p2, l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]);
  if (p1 == 0 || p2 == 0 || carriesAttributes(n)) return false;
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, n, pair);
  l.style = pair[yv::line::kStyle];
  l.layer = pair[yv::line::kLayer];
  return true;
}

struct Cell {
  std::int64_t x, y, z;
  bool operator==(const Cell&) const = default;
};
// The cells of a drawing's ends lie on regular steps (whole units are
// multiples of 1000 cells): every bit of the three numbers is mixed in, so
// such steps still spread over the buckets.
struct Cell_Hash {
  static std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
  }
  std::uint64_t operator()(const Cell& c) const {
    std::uint64_t h = mix(static_cast<std::uint64_t>(c.x));
    h = mix(h ^ static_cast<std::uint64_t>(c.y));
    h = mix(h ^ static_cast<std::uint64_t>(c.z));
    return h;
  }
};

// Cells four tolerances wide, their borders half a cell off the round
// values (where drawn points mostly lie): the ends within the tolerance of
// a point lie in one cell per axis, or two for a point near a border.
constexpr double kCellTolerances = 4.0;

std::int64_t cellIndex(double v, double size) {
  // Far points share the outermost cells (no overflow); the ends compared
  // there are still measured exactly.
  constexpr double kOuter = 4e18;
  const double c = std::floor(v / size + 0.5);
  if (!(c > -kOuter)) return static_cast<std::int64_t>(-kOuter);
  if (!(c < kOuter)) return static_cast<std::int64_t>(kOuter);
  return static_cast<std::int64_t>(c);
}

Cell cellOf(const double* p, double size) {
  return {cellIndex(p[0], size), cellIndex(p[1], size), cellIndex(p[2], size)};
}

// The ends filed under each cell: an open-addressed table keyed by 32 bits
// of the cell's hash, each slot the head of its list through `next` (end 2n
// is line n's first end, 2n + 1 its second; -1 ends a list). Two cells of
// one hash share a list; that only adds candidates, which the exact
// comparison of the ends then passes over. Nothing is allocated per cell.
struct End_Cells {
  // A slot holds a cell's key and its list's head together: one memory
  // access a probe.
  struct Slot {
    std::uint32_t key = 0;
    std::int32_t head = -1;  // -1: a free slot
  };
  std::vector<Slot> slots;
  std::vector<int> next;
  std::vector<std::uint32_t> endKey;  // the key of each end filed, by end
  std::size_t mask = 0;
  explicit End_Cells(std::size_t ends) {
    std::size_t capacity = 16;
    while (capacity < ends + ends / 2) capacity *= 2;
    mask = capacity - 1;
    slots.resize(capacity);
    next.resize(ends);
    endKey.resize(ends);
  }
  static std::uint32_t keyOf(const Cell& c) { return static_cast<std::uint32_t>(Cell_Hash{}(c)); }
  std::size_t slot(std::uint32_t key) const {
    std::size_t i = key & mask;
    while (slots[i].head >= 0 && slots[i].key != key) i = (i + 1) & mask;
    return i;
  }
  void file(const Cell& c, int end) {
    const std::uint32_t key = keyOf(c);
    endKey[static_cast<std::size_t>(end)] = key;
    Slot& at = slots[slot(key)];
    at.key = key;
    next[static_cast<std::size_t>(end)] = at.head;
    at.head = end;
  }
  int first(const Cell& c) const { return slots[slot(keyOf(c))].head; }
};

}  // namespace

void Remove_Duplicate_Lines(int mode) {
  Journal_Step(0);
  const int last = Drawing_Counts.highest(yv::kLineClass);
  if (last < 2) return;
  double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  if (!(tolerance > 0)) tolerance = 0;
  const double size = std::max(kCellTolerances * tolerance, 1e-9);
  End_Cells ends(2 * (static_cast<std::size_t>(last) + 1));
  // One pass in line order: a line is deleted when an earlier line that was
  // kept has the same ends; a kept line's ends are filed for the later ones.
  for (int n = 1; n <= last; ++n) {
    Line_Ends l{};
    if (!lineEnds(n, l)) continue;
    // The keys of the cells the tolerance round the second end reaches: an
    // earlier line with neither end in one of them cannot match.
    std::uint32_t reach[8];
    int reached = 0;
    std::int64_t lo[3], hi[3];
    for (int k = 0; k < 3; ++k) {
      lo[k] = cellIndex(l.b[k] - tolerance, size);
      hi[k] = cellIndex(l.b[k] + tolerance, size);
    }
    for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
      for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
        for (std::int64_t z = lo[2]; z <= hi[2]; ++z)
          reach[reached++] = End_Cells::keyOf({x, y, z});
    auto reaches = [&](std::uint32_t key) {
      for (int k = 0; k < reached; ++k)
        if (reach[k] == key) return true;
      return false;
    };
    for (int k = 0; k < 3; ++k) {
      lo[k] = cellIndex(l.a[k] - tolerance, size);
      hi[k] = cellIndex(l.a[k] + tolerance, size);
    }
    bool duplicate = false;
    for (std::int64_t x = lo[0]; x <= hi[0] && !duplicate; ++x)
      for (std::int64_t y = lo[1]; y <= hi[1] && !duplicate; ++y)
        for (std::int64_t z = lo[2]; z <= hi[2] && !duplicate; ++z)
          for (int e = ends.first({x, y, z}); e >= 0 && !duplicate;
               e = ends.next[static_cast<std::size_t>(e)]) {
            const std::size_t end = static_cast<std::size_t>(e);
            if (!reaches(ends.endKey[end]) && !reaches(ends.endKey[end ^ 1])) continue;
            Line_Ends earlier{};
            lineEnds(e / 2, earlier);
            duplicate =
                (mode == kSameEnds || (earlier.style == l.style && earlier.layer == l.layer)) &&
                sameEnds(l, earlier, tolerance);
          }
    if (duplicate) {
      Line_Operation(n, yv::entity_mode::kDeleteJournalled);
      continue;
    }
    const Cell ca = cellOf(l.a, size), cb = cellOf(l.b, size);
    ends.file(ca, 2 * n);
    if (cb == ca)
      ends.endKey[static_cast<std::size_t>(2 * n + 1)] = End_Cells::keyOf(cb);
    else
      ends.file(cb, 2 * n + 1);
  }
}
