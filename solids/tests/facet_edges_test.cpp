// Edge facets: the store of one edge with its depth reference and lift,
// the lines taken as edges, and the drawn segments routed to them.
#include <gtest/gtest.h>

#include <cstdint>

#include "database/paged_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/pen_moves.h"
#include "solids/model_output.h"
#include "solids/tests/facet_fixture.h"

namespace {

using namespace yv::test;

// Edges reach the stores directly through Store_Edge_Facet, or through Extract_Line_Edges, which
// takes marked lines and also the segments drawn during the extraction. Facets and their points
// are read back counting from 1.
class EdgeFacets : public FacetTest {
 protected:
  // The style word goes straight into the line's attribute pair, since it decides whether the line
  // counts as an edge.
  static int edgeLine(double x1, double y1, double x2, double y2, std::int32_t style) {
    const int n = makeLine(point(x1, y1), point(x2, y2));
    const std::int32_t pair[2] = {style, 1};
    Put_Store_Pair(Stores.lineAttrs, n, pair);
    return n;
  }
};

TEST_F(EdgeFacets, AnEdgeIsStoredAsTwoPointsWithItsOwnRecords) {
  Store_Edge_Facet(0, 0, -5, 10, 4, -7, 1);
  ASSERT_EQ(facets(), 1);
  const auto p = points(1);
  ASSERT_EQ(p.size(), 2u);
  // No face yet: the overall depth range is 0 and so is the lift.
  EXPECT_EQ(p[0], (Stored_Point{0, 0, -5, 2}));
  EXPECT_EQ(p[1], (Stored_Point{10, 4, -7, 2}));
  // The reference is the lower of the two depths, and the extents are measured from it: -5 gives 2
  // and -7 gives 0.
  EXPECT_EQ(Facet_Collection.depthReference, -7.0);
  EXPECT_EQ(Facet_Stores.lastCount, yv::facets::kEdgeCount);
  EXPECT_EQ(record(yv::facets::kPlanes, 1), (std::array<double, 4>{0, 0, 1, 0}));
  // The centre is the midpoint of the ends: (0+10)/2, (0+4)/2 and (-5-7)/2.
  EXPECT_EQ(record(yv::facets::kCentres, 1), (std::array<double, 4>{5, 2, -6, 0}));
  const Facet_Extents e = Get_Facet_Extents(1);
  EXPECT_EQ(e.depthMax, 2.f);
  EXPECT_EQ(e.depthMin, 0.f);
  EXPECT_EQ(e.facet, 1.f);
}

TEST_F(EdgeFacets, EdgesLieSlightlyNearerThanFacesOfTheSameDepth) {
  // The face spans depths 0 to -10. That range of 10 gives the edge a lift of 1e-5, towards the
  // eye because larger depths are nearer.
  face({{0, 0, 0}, {10, 0, -10}, {10, 10, -10}, {0, 10, 0}});
  Store_Edge_Facet(0, 0, -5, 10, 0, -5, 1);
  ASSERT_EQ(facets(), 2);
  const auto p = points(2);
  EXPECT_DOUBLE_EQ(p[0][2], -5 + 1e-5);
  EXPECT_DOUBLE_EQ(p[1][2], -5 + 1e-5);
}

TEST_F(EdgeFacets, EdgesBehindTheEyeAreNotStoredAndCrossingOnesAreClipped) {
  View3D_State.currentMode = 1;
  View3D_State.drawing3D = 1;
  // Both ends have positive depth, which is behind the eye here. The next edge runs from -10 to 10
  // and keeps only the part up to depth 0.
  Store_Edge_Facet(0, 0, 5, 10, 0, 6, 1);
  EXPECT_EQ(facets(), 0);
  Store_Edge_Facet(0, 0, -10, 0, 0, 10, 1);
  ASSERT_EQ(facets(), 1);
  EXPECT_LE(points(1)[1][2], 0.0);
}

TEST_F(EdgeFacets, TheSwitchesAndTheModelOutputTakeEdgesElsewhere) {
  Model_Output_Switches.noEdges = 1;
  Store_Edge_Facet(0, 0, -5, 10, 0, -5, 1);
  // Cleared before the model output is turned on, so each of the two calls is held back by one
  // cause alone.
  Model_Output_Switches.noEdges = 0;
  Model_Output_State.active = 1;
  Store_Edge_Facet(0, 0, -5, 10, 0, -5, 1);
  Model_Output_State.active = 0;
  EXPECT_EQ(facets(), 0);
}

TEST_F(EdgeFacets, LinesMarkedAsEdgesBecomeEdgeFacets) {
  const std::int32_t edgeStyle = static_cast<std::int32_t>(0xFFFF0003u);
  edgeLine(0, 0, 10, 0, 5);
  edgeLine(0, 5, 10, 5, edgeStyle);
  Extract_Line_Edges(1);
  ASSERT_EQ(facets(), 1);
  EXPECT_EQ(style(1), edgeStyle);
  // The y of 5 shows that the second line was stored; the first has a plain style word without
  // 0xFFFF in its upper half.
  EXPECT_EQ(points(1)[0][1], 5);
  EXPECT_EQ(Pen_Moves_State.solidText, 0) << "the extraction flag is cleared";
  EXPECT_EQ(Facet_Collection.extractingEdges, 0);
}

TEST_F(EdgeFacets, TheInstancePenIsPutIntoALineEdgesStyleWord) {
  edgeLine(0, 0, 10, 0, static_cast<std::int32_t>(0xFFFF0003u));
  Instance_Pen_Substitution.flag = 1;
  Instance_Pen_Substitution.pen = 9;
  Extract_Line_Edges(1);
  // Put back before the assertion, because a failing ASSERT leaves the test at once and the
  // substitution would stay on.
  Instance_Pen_Substitution = Instance_Pen_Substitution_Record{};
  ASSERT_EQ(facets(), 1);
  // Only the lower half changes, from 3 to 9; the upper half that marks the edge stays.
  EXPECT_EQ(style(1), static_cast<std::int32_t>(0xFFFF0009u));
}

TEST_F(EdgeFacets, NoEdgesAtAllWhileTheNoEdgesSwitchIsOn) {
  edgeLine(0, 0, 10, 0, static_cast<std::int32_t>(0xFFFF0003u));
  Model_Output_Switches.noEdges = 1;
  Extract_Line_Edges(1);
  Model_Output_Switches.noEdges = 0;
  EXPECT_EQ(facets(), 0);
}

TEST_F(EdgeFacets, DrawnSegmentsBecomeEdgeFacetsWhileEdgesAreExtracted) {
  // A closed plane outline drawn by its drawer: four sides.
  std::vector<int> words = rectangle(0, 0, 10, 10);
  // The first corner is repeated so that the outline closes and the fourth side is drawn.
  words.push_back(words.front());
  const int n = plane(words, yv::plane::kPlain);
  Load_Plane(n);
  // Put_Plane stores what is in Current, so the plane must be loaded before its style is changed.
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Put_Plane(n);
  // The drawing holds no lines, so all four facets come from the plane's drawn sides.
  Extract_Line_Edges(1);
  EXPECT_EQ(facets(), 4);
  for (int k = 1; k <= facets(); ++k) EXPECT_EQ(points(k).size(), 2u);
}

}  // namespace
