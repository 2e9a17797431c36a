#include "exchange/dxf_point_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/engine_reset.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_settings.h"
#include "shell/engine_start.h"

namespace {

constexpr int kCheckedReach = 2000, kLeastReach = 100;
constexpr double kCellsPerTolerance = 64;
// Cells bigger than any coordinate a drawing holds are clamped.
constexpr double kCellLimit = 1e15;

// The points stored so far, by cells of 64 times the tolerance: a point
// within the tolerance of a new one lies in one of the cells the new one's
// box touches (mostly one, at most 8). Numbers in each cell ascend, as they were stored in order. The
// index follows the point store: numbers above the last indexed one are
// added when a search runs; a store that shrank (the drawing was emptied)
// is indexed afresh.
struct Point_Index {
  double cell = kCellsPerTolerance * kDxfPointTolerance;
  int indexedUpTo = 0;
  std::unordered_map<std::uint64_t, std::vector<int>> cells;
};
Point_Index g_index;
YV_ENGINE_RESET_HOOK([] { g_index = Point_Index{}; });

std::int64_t cellOf(double v, double cell) {
  return static_cast<std::int64_t>(std::floor(std::clamp(v / cell, -kCellLimit, kCellLimit)));
}

std::uint64_t keyOf(std::int64_t i, std::int64_t j, std::int64_t k) {
  auto mix = [](std::uint64_t h, std::int64_t v) {
    return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ull;
  };
  return mix(mix(mix(0xCBF29CE484222325ull, i), j), k);
}

void addPoint(int n) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  const double c = g_index.cell;
  g_index.cells[keyOf(cellOf(x, c), cellOf(y, c), cellOf(z, c))].push_back(n);
}

void followStore() {
  const double wanted = kCellsPerTolerance * Dxf_Import_State.tolerance;
  const int highest = Drawing_Counts.highest(yv::kPointClass);
  if (highest < g_index.indexedUpTo || wanted != g_index.cell) {
    g_index = Point_Index{};
    g_index.cell = wanted > 0 ? wanted : kCellsPerTolerance * kDxfPointTolerance;
  }
  for (int n = g_index.indexedUpTo + 1; n <= highest; ++n) addPoint(n);
  g_index.indexedUpTo = std::max(g_index.indexedUpTo, highest);
}

bool near(int n, const double* p, double tolerance) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  return std::fabs(x - p[0]) < tolerance && std::fabs(y - p[1]) < tolerance &&
         std::fabs(z - p[2]) < tolerance;
}

// The lowest point number from start on that lies within the tolerance.
int coincident(const double* p, int start) {
  const double t = Dxf_Import_State.tolerance, c = g_index.cell;
  std::int64_t lo[3], hi[3];
  for (int a = 0; a < 3; ++a) {
    lo[a] = cellOf(p[a] - t, c);
    hi[a] = cellOf(p[a] + t, c);
  }
  int found = 0;
  for (std::int64_t i = lo[0]; i <= hi[0]; ++i)
    for (std::int64_t j = lo[1]; j <= hi[1]; ++j)
      for (std::int64_t k = lo[2]; k <= hi[2]; ++k) {
        const auto at = g_index.cells.find(keyOf(i, j, k));
        if (at == g_index.cells.end()) continue;
        const std::vector<int>& numbers = at->second;
        for (auto n = std::lower_bound(numbers.begin(), numbers.end(), start);
             n != numbers.end() && (found == 0 || *n < found); ++n) {
          if (near(*n, p, t)) {
            found = *n;
            break;
          }
        }
      }
  return found;
}

}  // namespace

namespace yv {
int dxfPointSearchStart(int reach) {
  const int last = Drawing_Counts.highest(kPointClass);
  int start = std::max(1, Drawing_Counts.first(kPointClass));
  if (Dxf_Import_Settings.checkDoublePoints != 0) {
    if (Misc_Options.ZK4F == 0) start = std::max(start, last - kCheckedReach);
  } else {
    start = std::max(start, last - std::max(reach, kLeastReach));
  }
  return start;
}

void dxfForgetPointIndex() { g_index = Point_Index{}; }
}  // namespace yv

void Dxf_Store_Points(const double* points, int* numbers, int count, int& status, int reach) {
  status = 0;
  for (int i = 0; i < count; ++i) {
    const double* p = points + 3 * i;
    followStore();
    const int found = coincident(p, yv::dxfPointSearchStart(reach));
    if (found != 0) {
      numbers[i] = found;
      continue;
    }
    int n = 0, failed = 0;
    New_Point_Record(p[0], p[1], p[2], n, failed);
    if (failed != 0) {
      status = 1;
      return;
    }
    numbers[i] = n;
  }
}
