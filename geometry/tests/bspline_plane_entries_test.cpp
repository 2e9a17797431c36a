// The database's entries for the rational B-spline planes: the plane's
// chain handed to the module that draws it or cuts it into facets, and the
// pick of a plane of one kind.
#include <gtest/gtest.h>

#include <vector>

#include "database/chains.h"
#include "database/journal.h"
#include "database/model_entities.h"
#include "database/work_arrays.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_records.h"
#include "geometry/surface_pen.h"
#include "geometry/tests/nurbs_command_fixture.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace {

using namespace yv::nurbs;
using nurbstest::NurbsCommands;
using nurbstest::stroke;
using nurbstest::strokes;

class BsplinePlanes : public NurbsCommands {
 protected:
  // A 3 x 2 surface of order 2 over new points.
  int surface() {
    std::vector<int> points;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) points.push_back(point(i, j, 0));
    Journal_Step(0);
    EXPECT_EQ(Nurbs_Surface_From_Points(3, 2, 2, 2, points.data()), 1);
    return planes();
  }
  yv::Scoped_Surface_Pen pen_{stroke, stroke};
};

TEST_F(BsplinePlanes, TheDrawAndFacetEntriesHandThePlanesChainToTheModule) {
  const int s = surface();
  const int c = curve({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 3);
  strokes = 0;
  Draw_Bspline_Surface_Plane(s);
  EXPECT_GT(strokes, 0) << "the surface is drawn";
  strokes = 0;
  Draw_Bspline_Plane_B(c);
  EXPECT_GT(strokes, 0) << "the curve form is drawn";
  yv::facetPolygons().clear();
  Facet_Bspline_Surface_Plane(s);
  EXPECT_FALSE(yv::facetPolygons().empty()) << "the surface is cut into facets";
  yv::facetPolygons().clear();
}

TEST_F(BsplinePlanes, ThePointNumbersOfTheControlNetGoToTheWorkArray) {
  const int s = surface();                                    // over points 1 to 6
  const int c = curve({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 3);  // points 7 to 9
  int count = 0, copy = 0;
  Get_Bspline_Surface_Points(s, count, copy);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(copy, 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Get_Work_Int_1(i), i);
  Get_Bspline_Plane_B_Points(c, count, copy);
  ASSERT_EQ(count, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Get_Work_Int_1(i), 6 + i) << "weights passed over";
  // A chain the layout refuses (a surface read as the curve form) gives none.
  Get_Bspline_Surface_Points(c, count, copy);
  EXPECT_EQ(count, 0);
}

TEST_F(BsplinePlanes, PickingPassesOverPlanesOfOtherKindsUntilOneOfTheKindIsHit) {
  const int s = surface();
  const int c = curve({{10, 0, 0}, {14, 0, 0}, {14, 4, 0}}, 3);
  pickPlane(s);
  pickPlane(c);
  int chain = -1;
  Pick_Plane_Of_Kind(kCurveKind, chain);
  EXPECT_EQ(chain, c + Chains.planeOffset);
  pickPlane(s);
  endPicks();
  Pick_Plane_Of_Kind(kCurveKind, chain);
  EXPECT_EQ(chain, 0) << "the pick ended by the user";
}

}  // namespace
