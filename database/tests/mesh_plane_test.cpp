// The plane entries of the model readers: a plane's number is reserved when
// it begins, so planes begun one inside the other never share a number or a
// chain, and an abandoned plane gives its number back.
#include <gtest/gtest.h>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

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

}  // namespace
