/*
 * Stores a point part of the way along a line or curve and ties it to that entity through the word
 * chain of a new plane. The end points come first, since they give the direction to measure in;
 * the plane number is taken only once the point is stored.
 */
#include "kirn/kirn_point_plane.h"

#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "display/curve_points.h"
#include "display/plane_words.h"
#include "geometry/point_at_distance.h"
#include "kirn/kirn_entity_ref.h"
#include "solids/compound_kind.h"

namespace {

constexpr double kShortestDistance = 0.0001;
constexpr double kPointTolerance = -0.001;
constexpr int kPointPlaneKind = 81;

// The first and second point numbers of a line or curve; 0 for the rest.
void entityEndPoints(int entity, int& first, int& second) {
  first = second = 0;
  const yv::kirn::Entity_Ref ref = yv::kirn::decodeEntityRef(entity);
  if (ref.kind == yv::kirn::kLineBit) {
    Get_Line_Points(ref.number, first, second);
  } else if (ref.kind == yv::kirn::kCurveBit) {
    int scratch = 0;
    Curve_End_Points(ref.number, first, second, scratch);
  }
}

}  // namespace

void Kirn_Attach_Point_Plane(int entity, double distance, int& plane) {
  // Nothing made gives 0, never the number of an earlier plane.
  plane = 0;
  if (distance < kShortestDistance) return;
  int first = 0, second = 0;
  entityEndPoints(entity, first, second);
  // Entities other than lines and curves arrive here with first still 0, so they stop before
  // anything is stored.
  if (first <= 0) return;
  double x = 0, y = 0, z = 0;
  Point_At_Distance(first, second, distance, x, y, z);
  int point = 0;
  Store_Point(x, y, z, point, kPointTolerance);
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return;
  // The pending kind is global: it is set just while this plane is built, then put back so that
  // later planes do not inherit it.
  const Compound_Kind_Pending_Record kept = Compound_Kind_Pending;
  Compound_Kind_Pending.kind = kPointPlaneKind;
  Load_Plane(n);
  Add_Plane_Ref_To_Point(point, n);
  int node = Chains.planeOffset + n;
  for (int word : {point, -first, -entity, 0}) Append_Chain_Word(word, node);
  End_Plane_Entity(n, 0);
  Compound_Kind_Pending = kept;
  plane = n;
}
