// Line > Eliminate Duplicate and the clean-up before every save: a line whose
// two ends coincide with those of an earlier line (in either direction) is
// deleted. The end points go into a hash of grid cells as large as the
// coincidence tolerance, so each line is compared only with the lines that
// have an end near its first end instead of with every later line.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "commands/line_commands_handlers.h"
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
  bool candidate;  // shown, with ends
};

// A line that carries non-graphic attributes is never taken as a duplicate
// nor deleted as one: its attributes would be lost with it.
bool carriesAttributes(int n) {
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(yv::kLineClass, n), code, value, next);
  return next != 0;
}

bool near(const double* p, const double* q, double tolerance) {
  const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance;
}

struct Cell {
  std::int64_t x, y, z;
  bool operator==(const Cell&) const = default;
};
struct Cell_Hash {
  std::size_t operator()(const Cell& c) const {
    return static_cast<std::size_t>(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL);
  }
};

Cell cellOf(const double* p, double size) {
  auto q = [size](double v) { return static_cast<std::int64_t>(std::floor(v / size)); };
  return {q(p[0]), q(p[1]), q(p[2])};
}

}  // namespace

void Remove_Duplicate_Lines(int mode) {
  Journal_Step(0);
  const int last = Drawing_Counts.highest(yv::kLineClass);
  if (last < 2) return;
  double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  if (!(tolerance > 0)) tolerance = 0;
  // Cells at least as large as the tolerance: a coinciding end lies in the
  // same cell or a neighbouring one.
  const double size = tolerance > 1e-9 ? tolerance : 1e-9;
  std::vector<Line_Ends> lines(static_cast<std::size_t>(last) + 1);
  std::unordered_map<Cell, std::vector<int>, Cell_Hash> ends;
  for (int n = 1; n <= last; ++n) {
    Line_Ends& l = lines[static_cast<std::size_t>(n)];
    l.candidate = false;
    if (Is_Entity_Hidden(kLineKind, n) != 0) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Ends(n, p1, p2, l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2]);
    if (p1 == 0 || p2 == 0 || carriesAttributes(n)) continue;
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    l.style = pair[yv::line::kStyle];
    l.layer = pair[yv::line::kLayer];
    l.candidate = true;
    ends[cellOf(l.a, size)].push_back(n);
    const Cell cb = cellOf(l.b, size);
    if (!(cb == cellOf(l.a, size))) ends[cb].push_back(n);
  }
  std::vector<char> deleted(static_cast<std::size_t>(last) + 1, 0);
  std::vector<int> nearLines;
  for (int i = 1; i <= last; ++i) {
    const Line_Ends& li = lines[static_cast<std::size_t>(i)];
    if (!li.candidate || deleted[static_cast<std::size_t>(i)]) continue;
    nearLines.clear();
    const Cell c = cellOf(li.a, size);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto found = ends.find({c.x + dx, c.y + dy, c.z + dz});
          if (found == ends.end()) continue;
          for (int j : found->second)
            if (j > i) nearLines.push_back(j);
        }
    for (int j : nearLines) {
      const Line_Ends& lj = lines[static_cast<std::size_t>(j)];
      if (deleted[static_cast<std::size_t>(j)]) continue;
      if (mode != kSameEnds && (lj.style != li.style || lj.layer != li.layer)) continue;
      const bool same = (near(li.a, lj.a, tolerance) && near(li.b, lj.b, tolerance)) ||
                        (near(li.a, lj.b, tolerance) && near(li.b, lj.a, tolerance));
      if (!same) continue;
      deleted[static_cast<std::size_t>(j)] = 1;
      Line_Operation(j, yv::entity_mode::kDeleteJournalled);
    }
  }
}
