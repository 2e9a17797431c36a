#pragma once
// The points a loop reads one after another while they lie on one page of
// the first chain band (their heads, as Point_Exists_View reads them) and in
// one run of coordinates (as PointSlots gives them): a point's use and
// coordinates are both found from its distance from the first point held,
// with no lookup. The drawing must not change while they are used. A member
// of the read views (database/read_views.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/point_exists_view.h"
#include "database/point_store.h"

namespace yv {

class Point_Pages {
 public:
  Point_Pages() = default;  // holding no point
  // The points that share point n's page of heads and run of coordinates;
  // none when the views read n's head or coordinates otherwise.
  Point_Pages(const Point_Exists_View& heads, const PointSlots& slots, int n) {
    const paged::Page_Window<8> page = heads.window(n);
    const PointSlots::Run run = slots.run(n);
    if (!page.holds(n) || n < run.first || n > run.last) return;
    const int first = std::max(page.first(), run.first), last = std::min(page.last(), run.last);
    heads_ = page.at(first);
    coordinates_ = run.base + static_cast<std::size_t>(first - run.first) * run.stride;
    stride_ = run.stride;
    stamp_ = page.stamp();
    first_ = static_cast<unsigned>(first);
    count_ = static_cast<unsigned>(last - first + 1);
  }

  bool holds(int n) const { return paged::heldFrom(n, first_, count_); }
  // Whether point n, which they hold, is in use (Point_Exists 0).
  bool inUse(int n) const {
    stamp_.check(kName);
    std::int32_t word;
    std::memcpy(&word, heads_ + std::size_t{place(n)} * 8, sizeof word);
    return word >= 0;
  }
  // The slot of the coordinates of point n, which they hold.
  const unsigned char* coordinates(int n) const {
    stamp_.check(kName);
    return coordinates_ + std::size_t{place(n)} * stride_;
  }

 private:
  static constexpr const char* kName = "Point_Pages";
  unsigned place(int n) const { return static_cast<unsigned>(n) - first_; }
  const unsigned char* heads_ = nullptr;
  const unsigned char* coordinates_ = nullptr;
  std::size_t stride_ = 0;
  unsigned first_ = 0, count_ = 0;
  [[no_unique_address]] paged::View_Stamp stamp_;
};

}  // namespace yv
