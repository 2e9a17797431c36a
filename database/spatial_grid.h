#pragma once
// A grid of numbered items over the plane, for searches that would otherwise
// read every point or line of the drawing. Cells are found by hashing, so an
// empty region costs nothing. An item is filed in one cell: a point in the
// cell that holds it, a segment in the cell that holds the low corner of its
// box, on the level whose cells are at least as large as the box (cell size
// base * 2^level). A search visits, on every level in use, the cells that
// can hold an item whose box meets the search box: it yields every such item
// and a few more, and the caller applies its own exact test.
//
// Item numbers are small positive integers (a point or line number); the
// tables grow to the highest number filed.
#include <cstdint>
#include <vector>

namespace yv {

class SpatialGrid {
 public:
  // An empty grid of the given base cell size (above 0, finite); items with
  // extent file their boxes on the levels above it.
  explicit SpatialGrid(double baseCell = 1.0);

  double baseCell() const { return base_[0]; }
  // How many items are filed (the loose ones included).
  int itemCount() const { return items_; }

  // Files item n with the box [x0, x1] x [y0, y1] (x0 <= x1, y0 <= y1), or
  // as loose when a coordinate is not finite or the box is too large for
  // every level: loose items are yielded by every search. Filing an item
  // again moves it.
  void file(int n, double x0, double y0, double x1, double y1);
  // Takes item n out (nothing when it is not filed).
  void remove(int n);
  bool isFiled(int n) const;

  // Appends to out every item that may meet the box [x0, x1] x [y0, y1] (the
  // bounds finite, x0 <= x1, y0 <= y1), each once, in no particular order.
  void collect(double x0, double y0, double x1, double y1, std::vector<int>& out) const;

 private:
  static constexpr int kLevels = 62;
  static constexpr int kLooseLevel = 63;
  static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

  struct Slot {
    std::uint64_t key;
    std::int32_t head;
  };

  int levelOf(double extent) const;
  std::uint64_t keyOf(int level, double x, double y) const;
  std::size_t findSlot(std::uint64_t key) const;
  std::size_t addSlot(std::uint64_t key);
  void grow();
  void link(int n, std::uint64_t key);
  void collectCell(std::uint64_t key, std::vector<int>& out) const;
  void collectAll(double x0, double y0, double x1, double y1, std::vector<int>& out) const;

  double base_[kLevels];
  std::uint64_t levelsInUse_ = 0;  // bit k: level k holds items
  bool looseInUse_ = false;
  std::vector<Slot> slots_;  // open addressing, a power of two long
  std::size_t usedSlots_ = 0;
  std::vector<std::uint64_t> key_;  // per item: its cell, kNoKey when not filed
  std::vector<std::int32_t> next_, prev_;
  int items_ = 0;
};

}  // namespace yv
