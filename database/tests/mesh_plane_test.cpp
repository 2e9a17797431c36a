// The plane entries of the model readers: a plane's number is reserved when
// it begins, so planes begun one inside the other never share a number or a
// chain, and an abandoned plane gives its number back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "display/view_transforms.h"
#include "exchange/mesh_export.h"
#include "exchange/tests/export_writer_fixture.h"
#include "geometry/bezier_surfaces.h"
#include "graphics/attribute_words.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

using namespace yv;
using namespace yv::test;

namespace {

class MeshPlanes : public FreshJournal {};

TEST_F(MeshPlanes, PlanesBegunOneInsideTheOtherTakeTheirOwnNumbersAndChains) {
  int outer = 0, outerChain = 0, inner = 0, innerChain = 0;
  Begin_Mesh_Plane(outer, outerChain, 1);
  Begin_Mesh_Plane(inner, innerChain, 1);
  EXPECT_NE(outer, inner);
  EXPECT_NE(outerChain, innerChain);
  End_Mesh_Plane(0, inner, 1);
  // A plane stored by another command in between takes a third number.
  const int other = makePlane({makePoint(0, 0), makePoint(1, 0), makePoint(1, 1)});
  EXPECT_NE(other, outer);
  EXPECT_NE(other, inner);
  Load_Plane(outer);
  End_Mesh_Plane(0, outer, 1);
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 3);
}

TEST_F(MeshPlanes, AnAbandonedPlaneIsLeftFreeAndItsNumberGivenBack) {
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, 1);
  ASSERT_GT(plane, 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 1);
  End_Mesh_Plane(1, plane, 1);
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 0);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[plane::kStyle], -9999);
}

// A patch plane of the kind over count points from x0 on.
int patchPlane(int kind, int count, double x0) {
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, kind);
  int node = chain;
  for (int i = 0; i < count; ++i) Append_Chain_Word(makePoint(x0 + i, 1.0 + i), node);
  End_Mesh_Plane(0, plane, kind);
  return plane;
}

// A sixteen-point patch plane over a 4 x 4 grid of points in z = 0 (its
// facets have an area, unlike those of points on one line).
int gridPatchPlane() {
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, 8);
  int node = chain;
  for (int i = 0; i < 16; ++i) Append_Chain_Word(makePoint(i % 4, i / 4), node);
  End_Mesh_Plane(0, plane, 8);
  return plane;
}

// A six-point patch plane: the axis along z from the origin, the profile at
// radii 1, 2, 2, 1.
int rotatedPatchPlane() {
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, 9);
  int node = chain;
  const double p[6][3] = {{0, 0, 0}, {0, 0, 5}, {1, 0, 0}, {2, 0, 1}, {2, 0, 2}, {1, 0, 3}};
  for (const auto& q : p) Append_Chain_Word(makePoint(q[0], q[1], q[2]), node);
  End_Mesh_Plane(0, plane, 9);
  return plane;
}

// The control vertices the export received for one patch: x of each.
std::vector<double> exportedControlX(int plane, int points) {
  yv::test::Export_Writer_Drawing dwg(12);
  Dxf_Output_State.running = 1;
  if (points == 16)
    Eval_Plane_Patch16(plane, 1, 1);
  else
    Eval_Plane_Patch6(plane, 1, 1);
  Dxf_Output_State.running = 0;
  std::vector<double> x;
  for (const auto& e : dwg.model())
    if (e.kind() == "VERTEX" && e.record.flag[0] == 80) x.push_back(e.record.pt[0].x);
  return x;
}

TEST_F(MeshPlanes, APatchOfFewerPointsThanItsNetHandsOnZerosNotThePointsOfThePlaneBefore) {
  Bezier_Options = Bezier_Options_Record{};
  Bezier_Options.patch_draw_steps = 2;
  const int full = patchPlane(8, 16, 100.0);
  const int shorter = patchPlane(8, 3, 10.0);
  const std::vector<double> first = exportedControlX(full, 16);
  ASSERT_EQ(first.size(), 16u);
  EXPECT_DOUBLE_EQ(first[15], 115.0);
  const std::vector<double> second = exportedControlX(shorter, 16);
  ASSERT_EQ(second.size(), 16u);
  EXPECT_DOUBLE_EQ(second[0], 10.0);
  EXPECT_DOUBLE_EQ(second[2], 12.0);
  for (std::size_t i = 3; i < second.size(); ++i) EXPECT_DOUBLE_EQ(second[i], 0.0) << i;
}

TEST_F(MeshPlanes, TheSixPointPatchIsCutIntoFacetsAndWidensThePlanesExtents) {
  Bezier_Options = Bezier_Options_Record{};
  Bezier_Options.rotated_facet_steps = 1;
  const int plane = rotatedPatchPlane();
  yv::facetPolygons().clear();
  Load_Plane(plane);
  Current.plane.rec.resetExtents(plane::kExtents);
  Eval_Plane_Patch6(plane, 2, 0);
  EXPECT_EQ(yv::facetPolygons().size(), 4u);
  const auto box = Current.plane.rec.extents(plane::kExtents);
  EXPECT_DOUBLE_EQ(box.v[0], 2.0) << "x max";
  EXPECT_DOUBLE_EQ(box.v[1], 0.0) << "x min";
  EXPECT_DOUBLE_EQ(box.v[4], 5.0) << "z max";
  yv::facetPolygons().clear();
}

TEST_F(MeshPlanes, AFinishedPlaneTakesTheCurrentLayerAndItsCompoundKindAndOneUndoTakesItAway) {
  resetLayerTable();
  std::string name = fixedField("MESH", 32);
  Find_Or_Add_Layer(name, 1);
  const int layer = Layer_Table.current;
  Journal_Step(0);
  const int plane = patchPlane(8, 16, 0.0);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[plane::kKindHatch], plane::kGeneratedBase - 8);
  EXPECT_EQ(Layer_Of_Word(Current.plane.rec.w[plane::kLayer]), layer);
  EXPECT_EQ(Plane_Kind(plane), 8);
  EXPECT_EQ(Compound_Kind_Pending.kind, 1) << "the compound kind goes back to a plain plane";
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 1);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), 0);
}

// A polygon of the B-spline and patch modules reaches the facet extraction
// through its buffer as one face of ordinary vertices; an outline longer than
// the facet limit is kept whole, an empty one gives no face.
TEST_F(MeshPlanes, APointPolygonGoesToTheFacetExtractionAsOneFaceOfOrdinaryVertices) {
  struct Case {
    int count, handed;
  };
  for (const Case c :
       {Case{4, 4}, Case{kFacetVertexLimit + 7, kFacetVertexLimit + 7}, Case{0, 0}}) {
    std::vector<double> x(c.count), y(c.count), z(c.count);
    for (int i = 0; i < c.count; ++i) {
      x[i] = (i % 2) * 10.0;  // no three successive vertices in a line
      y[i] = 2.0 * i;
      z[i] = -i;
    }
    Facet_Vertex_List.vertex[1].code = -3.0;  // left over from an earlier face
    facetPolygons().clear();
    Tessellate_Point_Polygon(x.data(), y.data(), z.data(), c.count);
    if (c.handed == 0) {
      EXPECT_TRUE(facetPolygons().empty());
      continue;
    }
    ASSERT_EQ(facetPolygons().size(), 1u) << c.count;
    const auto& f = facetPolygons()[0];
    ASSERT_EQ(f.x.size(), static_cast<std::size_t>(c.handed)) << c.count;
    EXPECT_EQ(f.y[3], 6.0);
    EXPECT_EQ(f.z.back(), 1.0 - c.handed);
    for (int i = 1; i <= c.handed; ++i)
      ASSERT_EQ(Facet_Vertex_List.vertex[i].code, kOrdinaryVertex) << i;
  }
  facetPolygons().clear();
}

// The facet form: the sixteen-point patch is cut into facets in mode 2 only,
// the six-point one in every mode but 1.
TEST_F(MeshPlanes, PatchPlanesAreCutIntoFacetsInTheirFacetModes) {
  Bezier_Options = Bezier_Options_Record{};
  struct Case {
    int points, mode;
    bool facets;
  };
  const int sixteen = gridPatchPlane();
  const int six = rotatedPatchPlane();
  for (const Case c : {Case{16, 2, true}, Case{16, 3, false}, Case{16, 0, false}, Case{6, 2, true},
                       Case{6, 3, true}, Case{6, 0, true}}) {
    facetPolygons().clear();
    if (c.points == 16)
      Eval_Plane_Patch16(sixteen, c.mode, 0);
    else
      Eval_Plane_Patch6(six, c.mode, 0);
    EXPECT_EQ(!facetPolygons().empty(), c.facets) << c.points << " points, mode " << c.mode;
  }
  facetPolygons().clear();
}

}  // namespace
