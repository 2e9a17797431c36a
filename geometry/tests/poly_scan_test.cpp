/*
 * Checks polygon filling, box clipping and the shaded depth pass by counting or listing the pixels
 * they reach. A polygon is built from screen points, optionally clipped in place, then scanned
 * with a callback that receives each pixel and its interpolated fields. Depth is set equal to
 * screen x in the built polygons, so a wrong interpolation shows up as a difference between the
 * two. The depth pass keeps its pixel count in device state, which only grows between its begin
 * and end calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "geometry/poly_scan.h"
#include "graphics/zbuffer_device.h"

namespace {

using namespace yv::scan;

// The mask names the fields that are carried through scanning and clipping, so it has to include
// the ones a test reads back.
Poly polygon(const std::vector<std::pair<double, double>>& points, unsigned mask) {
  Poly p;
  p.n = static_cast<int>(points.size());
  p.mask = mask;
  p.vert.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    p.vert[i] = Poly_Vertex{};
    p.vert[i].f[kSx] = points[i].first;
    p.vert[i].f[kSy] = points[i].second;
    p.vert[i].f[kSz] = points[i].first;  // depth = screen x, to see the sampling
    p.vert[i].f[kSw] = 1.0;
  }
  return p;
}

using Pixels = std::set<std::pair<int, int>>;

// A set makes the comparison independent of the order in which rows and pixels are visited.
Pixels scan(const Poly& p, const Poly_Window& w) {
  Pixels pixels;
  poly_scan(p, w, [&](int x, int y, const Poly_Vertex&) { pixels.insert({x, y}); });
  return pixels;
}

TEST(PolyScan, SmallPolygonsPixelByPixel) {
  const unsigned mask = bit(kSx) | bit(kSy) | bit(kSz);
  const Poly_Window all{0, 0, 9, 9};
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    Poly_Window window;
    Pixels pixels;
  };
  Pixels square, triangle, strip;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) square.insert({x, y});
  // A pixel belongs to the triangle when its centre satisfies x + y <= 4. For y = 0 that gives x
  // from 0 to 3, where the last centre, 3.5, 0.5, lies exactly on the slanted side and still
  // counts.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x <= 3 - y; ++x) triangle.insert({x, y});
  // The window 0, 0, 1, 9 includes its last column, so columns 0 and 1 remain.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) strip.insert({x, y});
  // The span from 1.6 to 1.9 holds no centre at a half, so nothing is drawn, while 2.2 to 2.8 by
  // 3.2 to 3.8 holds just the centre 2.5, 3.5.
  const Case cases[] = {
      {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, all, square},
      {"square the other way round", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, all, square},
      {"triangle", {{0, 0}, {4, 0}, {0, 4}}, all, triangle},
      {"cut by the window", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 0, 1, 9}, strip},
      {"thinner than a pixel centre", {{1.6, 0}, {1.9, 0}, {1.9, 4}, {1.6, 4}}, all, {}},
      {"one pixel", {{2.2, 3.2}, {2.8, 3.2}, {2.8, 3.8}, {2.2, 3.8}}, all, {{2, 3}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scan(polygon(c.points, mask), c.window), c.pixels) << c.name;
}

TEST(PolyScan, FieldsAreSampledAtPixelCentres) {
  const Poly p = polygon({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, bit(kSx) | bit(kSy) | bit(kSz));
  std::vector<double> depths;
  poly_scan(p, {0, 0, 9, 9}, [&](int x, int y, const Poly_Vertex& v) {
    // With depth equal to x, subtracting the pixel's column leaves the offset of the sampling
    // point inside the pixel.
    if (y == 1) depths.push_back(v.f[kSz] - x);
  });
  ASSERT_EQ(depths.size(), 4u);
  for (double d : depths) EXPECT_NEAR(d, 0.5, 1e-12);
}

TEST(PolyScan, ClipInsideOutsideAndPartial) {
  const unsigned mask = bit(kSx) | bit(kSy) | bit(kSz) | bit(kSw);
  // The limits come in pairs, lowest and highest, for x, y and z.
  const Poly_Box box{0, 10, 0, 10, -100, 100};
  Poly inside = polygon({{1, 1}, {5, 1}, {5, 5}}, mask);
  EXPECT_EQ(Clip_Poly_To_Box(inside, box), kClipInside);
  EXPECT_EQ(inside.n, 3);
  Poly outside = polygon({{11, 1}, {15, 1}, {15, 5}}, mask);
  EXPECT_EQ(Clip_Poly_To_Box(outside, box), kClipOutside);
  // A polygon entirely outside is emptied as well as reported.
  EXPECT_EQ(outside.n, 0);
  Poly partial = polygon({{5, 2}, {15, 2}, {15, 6}, {5, 6}}, mask);
  EXPECT_EQ(Clip_Poly_To_Box(partial, box), kClipPartial);
  // Cutting x from 15 back to 10 replaces two corners with two new ones, so the count stays at
  // four.
  ASSERT_EQ(partial.n, 4);
  double maxX = 0;
  for (int i = 0; i < partial.n; ++i) maxX = std::max(maxX, partial.vert[i].f[kSx]);
  EXPECT_EQ(maxX, 10.0);
  // The interpolated depth (= x here) follows the cut.
  for (int i = 0; i < partial.n; ++i)
    EXPECT_NEAR(partial.vert[i].f[kSz], partial.vert[i].f[kSx], 1e-12);
}

TEST(PolyScan, ClippingGrowsPastEightVertices) {
  // A regular 12-gon whose four axis corners stick out of the box: each cut
  // adds a vertex.
  std::vector<std::pair<double, double>> points;
  // Steps of 30 degrees on a radius of 10 put corners at 40 and 60 on both axes, beyond the box
  // from 41 to 59. Their neighbours, at 50 + 8.66 = 58.66, stay inside.
  for (int i = 0; i < 12; ++i)
    points.push_back(
        {50 + 10 * std::cos(i * 0.5235987755982988), 50 + 10 * std::sin(i * 0.5235987755982988)});
  Poly p = polygon(points, bit(kSx) | bit(kSy) | bit(kSz) | bit(kSw));
  EXPECT_EQ(Clip_Poly_To_Box(p, {41, 59, 41, 59, -1000, 1000}), kClipPartial);
  // Each of the four cuts replaces one corner with two: 12 + 4 = 16.
  EXPECT_EQ(p.n, 16);
  Pixels pixels = scan(p, {0, 0, 99, 99});
  // The 12-gon has area 300 and each cut takes off about 3.7, leaving about 285 pixels.
  EXPECT_GT(pixels.size(), 280u);
  for (const auto& [x, y] : pixels) {
    EXPECT_GE(x, 41);
    EXPECT_LT(x, 59);
  }
}

TEST(PolyScan, DepthPassScansShadedQuadrilaterals) {
  yv::resetDeviceImage(40, 30);
  ASSERT_EQ(Begin_Surface_Depth_Pass(), 1);
  // Device position = model x, y while the device transform is the pending identity.
  const double quad[12] = {2, 2, 0, 12, 2, 0, 12, 7, 0, 2, 7, 0};
  const double colour[3] = {200, 100, 50};
  Shade_Surface_Polygon(quad, 4, colour);
  // The quadrilateral is 10 wide and 5 high, which covers 50 pixel centres.
  EXPECT_EQ(yv::depthPassPixels(), 50);
  End_Surface_Depth_Pass();
  Shade_Surface_Polygon(quad, 4, colour);  // after the pass: nothing
  EXPECT_EQ(yv::depthPassPixels(), 50);
}

}  // namespace
