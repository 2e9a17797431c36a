#include "database/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace yv {

namespace {

// Cell numbers are kept to 29 bits each way: far beyond that every cell is
// the edge cell, which costs time but loses nothing.
constexpr std::int64_t kCellLimit = std::int64_t{1} << 28;
constexpr int kCellBits = 29;
constexpr std::uint64_t kCellMask = (std::uint64_t{1} << kCellBits) - 1;
// A box is filed on a level whose cells are a little larger than it, so
// that the rounding of its extent cannot make it reach past the next cell.
constexpr double kLevelMargin = 1.0 + 1.0e-9;

std::int64_t cellNumber(double a, double cell) {
  const double q = std::floor(a / cell);
  if (!(q > static_cast<double>(-kCellLimit))) return -kCellLimit;
  if (q >= static_cast<double>(kCellLimit - 1)) return kCellLimit - 1;
  return static_cast<std::int64_t>(q);
}

std::uint64_t packKey(int level, std::int64_t ix, std::int64_t iy) {
  return (static_cast<std::uint64_t>(level) << (2 * kCellBits)) |
         (static_cast<std::uint64_t>(ix + kCellLimit) << kCellBits) |
         static_cast<std::uint64_t>(iy + kCellLimit);
}

int keyLevel(std::uint64_t key) { return static_cast<int>(key >> (2 * kCellBits)); }
std::int64_t keyX(std::uint64_t key) {
  return static_cast<std::int64_t>((key >> kCellBits) & kCellMask) - kCellLimit;
}
std::int64_t keyY(std::uint64_t key) {
  return static_cast<std::int64_t>(key & kCellMask) - kCellLimit;
}

std::uint64_t mix(std::uint64_t k) {
  k ^= k >> 30;
  k *= 0xbf58476d1ce4e5b9ULL;
  k ^= k >> 27;
  k *= 0x94d049bb133111ebULL;
  return k ^ (k >> 31);
}

// The base cell as a power of two, so that dividing a coordinate by any
// level's cell size is exact and a cell number never depends on rounding.
double powerOfTwoCell(double wanted) {
  if (!(wanted > 0.0) || !std::isfinite(wanted)) return 1.0;
  int e = 0;
  std::frexp(wanted, &e);
  return std::ldexp(1.0, std::clamp(e, -600, 600));
}

}  // namespace

SpatialGrid::SpatialGrid(double baseCell) {
  double c = powerOfTwoCell(baseCell);
  for (double& b : base_) {
    b = c;
    c *= 2.0;
  }
  slots_.assign(64, Slot{kNoKey, -1});
}

int SpatialGrid::levelOf(double extent) const {
  const double wanted = extent * kLevelMargin;
  for (int k = 0; k < kLevels; ++k)
    if (base_[k] >= wanted) return k;
  return kLooseLevel;
}

std::uint64_t SpatialGrid::keyOf(int level, double x, double y) const {
  if (level == kLooseLevel) return packKey(kLooseLevel, 0, 0);
  const double c = base_[level];
  return packKey(level, cellNumber(x, c), cellNumber(y, c));
}

std::size_t SpatialGrid::findSlot(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = mix(key) & mask;; i = (i + 1) & mask) {
    if (slots_[i].key == key || slots_[i].key == kNoKey) return i;
  }
}

std::size_t SpatialGrid::addSlot(std::uint64_t key) {
  std::size_t i = findSlot(key);
  if (slots_[i].key == key) return i;
  if (2 * (usedSlots_ + 1) > slots_.size()) {
    grow();
    i = findSlot(key);
  }
  slots_[i] = Slot{key, -1};
  ++usedSlots_;
  return i;
}

void SpatialGrid::grow() {
  std::vector<Slot> old(slots_.size() * 2, Slot{kNoKey, -1});
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.key != kNoKey) slots_[findSlot(s.key)] = s;
}

bool SpatialGrid::isFiled(int n) const {
  return n >= 0 && static_cast<std::size_t>(n) < key_.size() && key_[n] != kNoKey;
}

void SpatialGrid::link(int n, std::uint64_t key) {
  const std::size_t s = addSlot(key);
  const std::int32_t head = slots_[s].head;
  next_[n] = head;
  prev_[n] = -1;
  if (head >= 0) prev_[head] = n;
  slots_[s].head = n;
  key_[n] = key;
  ++items_;
  const int level = keyLevel(key);
  if (level == kLooseLevel)
    looseInUse_ = true;
  else
    levelsInUse_ |= std::uint64_t{1} << level;
}

void SpatialGrid::remove(int n) {
  if (!isFiled(n)) return;
  const std::int32_t before = prev_[n], after = next_[n];
  if (before >= 0)
    next_[before] = after;
  else
    slots_[findSlot(key_[n])].head = after;
  if (after >= 0) prev_[after] = before;
  key_[n] = kNoKey;
  --items_;
}

void SpatialGrid::file(int n, double x0, double y0, double x1, double y1) {
  if (n < 0) return;
  const bool finite =
      std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
  const int level = finite ? levelOf(std::fmax(x1 - x0, y1 - y0)) : kLooseLevel;
  const std::uint64_t key = keyOf(level, x0, y0);
  if (isFiled(n)) {
    if (key_[n] == key) return;
    remove(n);
  }
  if (static_cast<std::size_t>(n) >= key_.size()) {
    const std::size_t size =
        std::max<std::size_t>(static_cast<std::size_t>(n) + 1, key_.size() + key_.size() / 2);
    key_.resize(size, kNoKey);
    next_.resize(size, -1);
    prev_.resize(size, -1);
  }
  link(n, key);
}

void SpatialGrid::collectCell(std::uint64_t key, std::vector<int>& out) const {
  const Slot& s = slots_[findSlot(key)];
  if (s.key != key) return;
  for (std::int32_t n = s.head; n >= 0; n = next_[n]) out.push_back(n);
}

void SpatialGrid::collect(double x0, double y0, double x1, double y1, std::vector<int>& out) const {
  if (looseInUse_) collectCell(packKey(kLooseLevel, 0, 0), out);
  // An item's box is no larger than its level's cell, so one whose low
  // corner lies in the cell below or left of the search box may still reach
  // into it.
  double cells = 0.0;
  for (int k = 0; k < kLevels; ++k) {
    if ((levelsInUse_ >> k & 1) == 0) continue;
    const double c = base_[k];
    cells += static_cast<double>(cellNumber(x1, c) - cellNumber(x0, c) + 2) *
             static_cast<double>(cellNumber(y1, c) - cellNumber(y0, c) + 2);
  }
  if (cells > static_cast<double>(usedSlots_)) {
    collectAll(x0, y0, x1, y1, out);
    return;
  }
  for (int k = 0; k < kLevels; ++k) {
    if ((levelsInUse_ >> k & 1) == 0) continue;
    const double c = base_[k];
    const std::int64_t ix1 = cellNumber(x1, c), iy1 = cellNumber(y1, c);
    const std::int64_t ix0 = std::max(cellNumber(x0, c) - 1, -kCellLimit);
    const std::int64_t iy0 = std::max(cellNumber(y0, c) - 1, -kCellLimit);
    for (std::int64_t ix = ix0; ix <= ix1; ++ix)
      for (std::int64_t iy = iy0; iy <= iy1; ++iy) collectCell(packKey(k, ix, iy), out);
  }
}

// A search box wider than the filled cells: every cell is read once.
void SpatialGrid::collectAll(double x0, double y0, double x1, double y1,
                             std::vector<int>& out) const {
  for (const Slot& s : slots_) {
    if (s.key == kNoKey || s.head < 0) continue;
    const int k = keyLevel(s.key);
    if (k == kLooseLevel) continue;  // already taken
    const double c = base_[k];
    const std::int64_t ix = keyX(s.key), iy = keyY(s.key);
    if (ix < cellNumber(x0, c) - 1 || ix > cellNumber(x1, c)) continue;
    if (iy < cellNumber(y0, c) - 1 || iy > cellNumber(y1, c)) continue;
    for (std::int32_t n = s.head; n >= 0; n = next_[n]) out.push_back(n);
  }
}

}  // namespace yv
