#pragma once
// A cleared drawing with fresh facet stores in collection mode 1, seen in a
// plain view that keeps model coordinates (view x, y and depth are the
// model's x, y and z), and readers of what the stores hold.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/layers.h"
#include "database/pens.h"
#include "display/tests/plane_fixture.h"
#include "geometry/view_records.h"
#include "solids/facet_extraction.h"
#include "solids/facet_polygon.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"

namespace yv::test {

using Corner = std::array<double, 3>;
using Stored_Point = std::array<double, 4>;  // x, y, depth, code

class FacetTest : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    yv::resetLayerTable();  // layer 1, where the entities lie, shown
    yv::resetPenTables();
    freshStores();
    Facet_Collection.mode = facets::kCollectFacets;
    Facet_Collection.depthFirstTime = 1;
    View3D_State.keepDepth = 1;
  }
  void TearDown() override {
    Free_Facet_Stores();
    PlaneTest::TearDown();
  }
  // The corners into the polygon buffer as ordinary vertices (or the codes
  // given), then one Tessellate_Plane along (0, 0, 1); the culled flag.
  static int face(const std::vector<Corner>& corners, const std::vector<double>& codes = {}) {
    load(corners, codes);
    int culled = 0;
    Tessellate_Plane(static_cast<int>(corners.size()), 0.0, 0.0, 1.0, culled);
    return culled;
  }
  static void load(const std::vector<Corner>& corners, const std::vector<double>& codes = {}) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      Facet_Vertex_Record& v = Facet_Vertex_List.vertex[static_cast<int>(i) + 1];
      v.x = corners[i][0], v.y = corners[i][1], v.z = corners[i][2];
      v.code = codes.empty() ? kOrdinaryVertex : codes[i];
      v.point = 0;
    }
  }
  // The stores of a pass, with the extents store its sorting consumer adds.
  static void freshStores() {
    int status = 0;
    Create_Facet_Stores(status);
    ASSERT_EQ(status, 0);
    Recreate_Store(Facet_Stores.extents, yv::kRec32Bytes, yv::kRec32PerPage, status);
    ASSERT_EQ(status, 0);
  }
  static int facets() { return Facet_Stores.facetCount - 1; }
  // The point records of facet k (1-based).
  static std::vector<Stored_Point> points(int k) {
    int first = 0, style = 0, next = 0;
    Get_Facet_Head(k, first, style);
    if (k < facets())
      Get_Facet_Head(k + 1, next, style);
    else
      next = Facet_Stores.nextPoint;
    std::vector<Stored_Point> out;
    for (int i = first; i < next; ++i) {
      Stored_Point p;
      Get_Facet_Record(facets::kPoints, i, p.data());
      out.push_back(p);
    }
    return out;
  }
  static int style(int k) {
    int first = 0, word = 0;
    Get_Facet_Head(k, first, word);
    return word;
  }
  static std::array<double, 4> record(int store, int k) {
    std::array<double, 4> r{};
    Get_Facet_Record(store, k, r.data());
    return r;
  }
  // The corners of an axis-parallel square, anticlockwise seen from +z.
  static std::vector<Corner> square(double size = 10, double z = 0) {
    return {{0, 0, z}, {size, 0, z}, {size, size, z}, {0, size, z}};
  }
};

}  // namespace yv::test
