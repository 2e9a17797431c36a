/*
 * Checks region arithmetic at two levels: Region values compared point by point with plain set
 * logic, and handles driven through create, combine, offset and delete. sameAs does the point
 * comparison, while the handle test reads back the kind, the bounding box and single points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"

namespace pl {
namespace {

// The grid runs from -2 to 29, beyond the rectangles used here, so points wrongly added outside
// them are noticed too.
bool sameAs(const Region& r, const std::function<bool(int, int)>& f) {
  for (int y = -2; y < 30; ++y)
    for (int x = -2; x < 30; ++x)
      if (r.contains(x, y) != f(x, y)) return false;
  return true;
}

TEST(GdiRegion, CombinationsMatchTheirSetOperations) {
  const Rect ra{2, 2, 15, 12}, rb{8, 6, 25, 20};
  const Region a(ra), b(rb);
  auto inA = [&](int x, int y) { return ra.contains(x, y); };
  auto inB = [&](int x, int y) { return rb.contains(x, y); };
  EXPECT_TRUE(sameAs(Region::combine(a, b, RegionOp::And),
                     [&](int x, int y) { return inA(x, y) && inB(x, y); }));
  EXPECT_TRUE(sameAs(Region::combine(a, b, RegionOp::Or),
                     [&](int x, int y) { return inA(x, y) || inB(x, y); }));
  EXPECT_TRUE(sameAs(Region::combine(a, b, RegionOp::Xor),
                     [&](int x, int y) { return inA(x, y) != inB(x, y); }));
  EXPECT_TRUE(sameAs(Region::combine(a, b, RegionOp::Diff),
                     [&](int x, int y) { return inA(x, y) && !inB(x, y); }));
  EXPECT_EQ(Region::combine(a, b, RegionOp::Copy), a);
  // Rectangles of a region never overlap.
  const Region u = Region::combine(a, b, RegionOp::Xor);
  // Compares each pair once. The exclusive or leaves out the shared part 8,6 to 15,12, so its
  // shape needs several rectangles.
  for (std::size_t i = 0; i < u.rects().size(); ++i)
    for (std::size_t j = i + 1; j < u.rects().size(); ++j)
      EXPECT_TRUE(u.rects()[i].intersect(u.rects()[j]).empty());
}

TEST(GdiRegion, EqualRegionsHaveEqualRectangleLists) {
  const Rect parts[] = {{0, 0, 5, 10}, {5, 0, 10, 10}};
  // The halves touch at x = 5 and must merge into one rectangle, or equal areas would compare as
  // unequal.
  EXPECT_EQ(Region::fromRects(parts), Region(Rect{0, 0, 10, 10}));
  EXPECT_TRUE(Region(Rect{3, 3, 3, 9}).empty());
}

TEST(GdiRegion, HandlesCombineAndReportTheirKind) {
  const Hrgn a = createRectRgn(0, 0, 10, 10), b = createRectRgn(5, 5, 15, 15);
  // The destination must exist before combineRgn; each call replaces what it held.
  const Hrgn d = createRectRgn(0, 0, 0, 0);
  EXPECT_EQ(combineRgn(d, a, b, RegionOp::Or), RegionKind::Complex);
  EXPECT_EQ(combineRgn(d, a, b, RegionOp::And), RegionKind::Simple);
  EXPECT_TRUE(ptInRegion(d, 7, 7));
  EXPECT_FALSE(ptInRegion(d, 2, 2));
  // The intersection 5,5 to 10,10 moves right by 10, which gives the box checked below.
  EXPECT_EQ(offsetRgn(d, 10, 0), RegionKind::Simple);
  Rect box;
  getRgnBox(d, box);
  EXPECT_EQ(box, (Rect{15, 5, 20, 10}));
  EXPECT_EQ(combineRgn(d, a, a, RegionOp::Diff), RegionKind::Null);
  EXPECT_EQ(combineRgn(d, a, 0, RegionOp::Xor), RegionKind::Error);
  for (Hrgn h : {a, b, d}) deleteObject(h);
}

}  // namespace
}  // namespace pl
