// 3D polylines streamed in batches with the point carried from batch to
// batch, and the arcs between their vertices.
#include <gtest/gtest.h>

#include "exchange/tests/polyline_fixture.h"

namespace yv::test {
namespace {

using PolylineStream = PolylineTest;

TEST_F(PolylineStream, BatchesOfShortPolylines) {
  struct Case {
    const char* layer;
    std::vector<Xyz> points;
  };
  const Case cases[] = {
      {"P3_OPEN", {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 3}, {4, 1, 4}}},
      // Closed: the first vertex again at the end.
      {"P3_CLOSED", {{0, 0, 0}, {5, 0, 1}, {5, 5, 2}, {0, 5, 3}, {0, 0, 0}}},
      // Repeated vertices go.
      {"P3_REPEAT", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
  };
  for (const Case& c : cases) {
    openFixture();
    ASSERT_EQ(seek(c.layer), ITYPE_3DPOLYLINE) << c.layer;
    int more = -1;
    expectPoints(batch(more), c.points, c.layer);
    EXPECT_EQ(more, 0) << c.layer;
    EXPECT_EQ(Rdwg_Current_Item.verticesPending, 0) << c.layer;
  }
}

// 40000 vertices come in three batches of at most 16000 points, each
// after the first starting with the last point of the one before.
TEST_F(PolylineStream, LongPolylineInBatches) {
  openFixture("polyline_long_ac1009.dxf");
  ASSERT_EQ(next(), ITYPE_3DPOLYLINE);
  std::vector<std::vector<Xyz>> batches;
  int more = 1;
  while (more && batches.size() < 10) batches.push_back(batch(more));
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].size(), 16000u);
  EXPECT_EQ(batches[1].size(), 16000u);
  EXPECT_EQ(batches[2].size(), 8002u);
  for (std::size_t b = 1; b < batches.size(); ++b) {
    EXPECT_DOUBLE_EQ(batches[b].front().x, batches[b - 1].back().x) << b;
    EXPECT_DOUBLE_EQ(batches[b].front().y, batches[b - 1].back().y) << b;
  }
  std::vector<Xyz> all;
  for (const auto& b : batches) all.insert(all.end(), b.begin() + (all.empty() ? 0 : 1), b.end());
  ASSERT_EQ(all.size(), 40000u);
  for (std::size_t i = 0; i < all.size(); i += 997) {
    EXPECT_DOUBLE_EQ(all[i].x, double(i));
    EXPECT_DOUBLE_EQ(all[i].y, double(i % 7));
  }
  EXPECT_EQ(next(), ITYPE_ENDSEC);
}

// A bulged vertex ends the batch; the arc is an item of its own, and the
// rest of the polyline starts at the arc's end.
TEST_F(PolylineStream, ArcsBetweenStreamedVertices) {
  openFixture();
  ASSERT_EQ(seek("P3_ARC"), ITYPE_3DPOLYLINE);
  int more = -1;
  expectPoints(batch(more), {{0, 0, 0}, {10, 0, 0}}, "before the arc");
  EXPECT_EQ(more, 0);
  ASSERT_EQ(next(), ITYPE_POLYLINE_ARC);
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.arcStart[0], 20);
  // Bulge 1 from (10, 0) to (20, 0): the half circle about (15, 0).
  EXPECT_NEAR(Rdwg_Outputs.centre[0], 15, 1e-9);
  EXPECT_NEAR(Rdwg_Outputs.centre[1], 0, 1e-9);
  EXPECT_NEAR(Rdwg_Outputs.radius, 5, 1e-9);
  ASSERT_EQ(next(), ITYPE_LWPOLYLINE);
  std::vector<Xyz> rest;
  for (const Rdwg_Vertex& v : vertices()) rest.push_back({v.x, v.y, v.z});
  expectPoints(rest, {{20, 0, 0}, {30, 0, 0}, {40, 0, 0}}, "after the arc");
  EXPECT_EQ(Rdwg_Current_Item.verticesPending, 0);

  // Closed with a bulge on the last vertex: the arc closes the polyline.
  ASSERT_EQ(next(), ITYPE_3DPOLYLINE);
  EXPECT_EQ(layerName(rdwg_get_layer()), "P3_ARC_CLOSING");
  expectPoints(batch(more), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, "closing");
  EXPECT_EQ(more, 0);
  ASSERT_EQ(next(), ITYPE_POLYLINE_ARC);
  EXPECT_EQ(Rdwg_Current_Item.verticesPending, 0);

  // Two arcs in a row, the second ending the polyline.
  ASSERT_EQ(next(), ITYPE_3DPOLYLINE);
  EXPECT_EQ(layerName(rdwg_get_layer()), "P3_TWO_ARCS");
  expectPoints(batch(more), {{0, 0, 0}, {10, 0, 0}}, "two arcs");
  ASSERT_EQ(next(), ITYPE_POLYLINE_ARC);
  EXPECT_EQ(Rdwg_Current_Item.pendingArc, 1);
  ASSERT_EQ(next(), ITYPE_POLYLINE_ARC);
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.arcStart[0], 30);
  // Bulge -1 from (20, 0) to (30, 0): the other half circle about (25, 0).
  EXPECT_NEAR(Rdwg_Outputs.centre[0], 25, 1e-9);
  EXPECT_NEAR(Rdwg_Outputs.radius, 5, 1e-9);
  EXPECT_EQ(Rdwg_Current_Item.verticesPending, 0);

  // Closed, with an arc inside: the rest after the arc closes on the
  // polyline's first vertex.
  ASSERT_EQ(next(), ITYPE_3DPOLYLINE);
  EXPECT_EQ(layerName(rdwg_get_layer()), "P3_ARC_CLOSED");
  expectPoints(batch(more), {{0, 0, 0}, {10, 0, 0}}, "closed with an arc");
  ASSERT_EQ(next(), ITYPE_POLYLINE_ARC);
  ASSERT_EQ(next(), ITYPE_LWPOLYLINE);
  rest.clear();
  for (const Rdwg_Vertex& v : vertices()) rest.push_back({v.x, v.y, v.z});
  expectPoints(rest, {{10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, "closed rest");
  EXPECT_EQ(Rdwg_Current_Item.verticesPending, 0);
  EXPECT_EQ(next(), ITYPE_MLINE);
}

}  // namespace
}  // namespace yv::test
