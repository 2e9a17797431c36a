#include "exchange/dxf_point_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// The buckets at first (1024); they double as the points grow.
constexpr int kFirstBucketBits = 10;
// Cells bigger than any coordinate a drawing holds are clamped.
constexpr double kCellLimit = 1e15;

// The points stored so far, by cells of 64 times the tolerance: a point
// within the tolerance of a new one lies in one of the cells the new one's
// box touches (mostly one, at most 8). The cells are hashed into buckets
// held in flat arrays (a bucket's highest point number, each point's next
// lower one in its bucket, each point's cell), so that storing a point
// allocates nothing and a search walks a short chain from the newest point
// down. The index follows the point store: numbers above the last indexed
// one are added when a search runs; a store that shrank (the drawing was
// emptied) is indexed afresh.
struct Point_Index {
  double cell = kCellsPerTolerance * kDxfPointTolerance;
  int indexedUpTo = 0;
  int bucketBits = kFirstBucketBits;
  std::vector<int> heads = std::vector<int>(std::size_t{1} << kFirstBucketBits, 0);
  std::vector<int> next = std::vector<int>(1, 0);
  std::vector<std::uint64_t> keys = std::vector<std::uint64_t>(1, 0);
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

// The bucket of a cell: the high bits of the key's product with the golden
// ratio, which spread neighbouring cells.
std::size_t bucketOf(std::uint64_t key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - g_index.bucketBits));
}

void link(int n) {
  int& head = g_index.heads[bucketOf(g_index.keys[n])];
  g_index.next[n] = head;
  head = n;
}

// Twice the buckets once they hold half as many points: the chains are
// linked again in ascending order, so each keeps its highest number first.
void growBuckets() {
  ++g_index.bucketBits;
  g_index.heads.assign(std::size_t{1} << g_index.bucketBits, 0);
  for (int n = 1; n <= g_index.indexedUpTo; ++n) link(n);
}

void addPoint(int n) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  const double c = g_index.cell;
  g_index.keys[n] = keyOf(cellOf(x, c), cellOf(y, c), cellOf(z, c));
  link(n);
}

void followStore() {
  const double wanted = kCellsPerTolerance * Dxf_Import_State.tolerance;
  const int highest = Drawing_Counts.highest(yv::kPointClass);
  if (highest < g_index.indexedUpTo || wanted != g_index.cell) {
    g_index = Point_Index{};
    g_index.cell = wanted > 0 ? wanted : kCellsPerTolerance * kDxfPointTolerance;
  }
  if (highest <= g_index.indexedUpTo) return;
  const auto size = static_cast<std::size_t>(highest) + 1;
  if (g_index.keys.size() < size) {
    g_index.keys.resize(std::max(size, 2 * g_index.keys.size()));
    g_index.next.resize(g_index.keys.size());
  }
  for (int n = g_index.indexedUpTo + 1; n <= highest; ++n) addPoint(n);
  g_index.indexedUpTo = highest;
  while (2 * static_cast<std::size_t>(highest) > g_index.heads.size()) growBuckets();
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
        const std::uint64_t key = keyOf(i, j, k);
        // Newest first: a cell's last match met is its lowest.
        for (int n = g_index.heads[bucketOf(key)]; n >= start && n > 0; n = g_index.next[n])
          if (g_index.keys[n] == key && (found == 0 || n < found) && near(n, p, t)) found = n;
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
