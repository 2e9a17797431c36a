// The store of a compound entity: its number reserved first, its words
// registered with their points and appended to its chain, the plane it was
// built on deleted, then the entity completed, journalled and drawn. And
// the KIRN built-in that stores one sweep.
#include <cmath>

#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_points.h"
#include "display/plane_words.h"
#include "display/ruled_surface.h"
#include "display/view_transforms.h"
#include "solids/compound_entity_input.h"
#include "solids/compound_input.h"
#include "solids/compound_kind.h"

namespace yv::compound_input {

namespace {

constexpr int kEraseMode = -1, kDeleteMode = 2;
constexpr int kPolylineKind = 6, kPathCurveKind = 7;

bool repeatsPoints(int kind) {
  return kind == kCylinderSixPoints || kind == kPartialSixPoints || kind == kCylinderThreePoints ||
         kind == kPartialThreePoints;
}

// Registers the plane with the points its words name and appends the
// words to its chain, ended by a 0 word.
void appendWords(Entity_Input& e, const std::vector<int>& words) {
  bool reference = false;
  int node = e.plane + Chains.planeOffset;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    const bool point = !reference;
    reference = point && w < 0;
    if (point && registersWord(e.stored, static_cast<int>(i))) {
      const int p = std::abs(w);
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      Add_Plane_Ref_To_Point(p, e.plane);
      Extend_Extents_3D(e.box, x, y, z);
    }
    Append_Chain_Word(w, node);
  }
  int old = 0, next = 0;
  Get_Chain_Node(node, old, next);
  Put_Chain_Node(node, 0, next);
}

}  // namespace

std::vector<int> chainWords(const Entity_Input& e) {
  std::vector<int> words = e.before;
  if (!e.circleWords.empty()) {
    // Centre, start and end, each followed by its point (a single point
    // follows all three), then the points past the third.
    for (std::size_t i = 0; i < e.circleWords.size(); ++i) {
      words.push_back(e.circleWords[i]);
      if (!e.points.empty()) words.push_back(e.points[std::min(i, e.points.size() - 1)]);
    }
    for (std::size_t i = e.circleWords.size(); i < e.points.size(); ++i)
      words.push_back(e.points[i]);
  } else {
    words.insert(words.end(), e.points.begin(), e.points.end());
  }
  words.insert(words.end(), e.after.begin(), e.after.end());
  return words;
}

bool registersWord(int kind, int index) {
  if (kind == kRuled) return false;
  if (!repeatsPoints(kind)) return true;
  const int word = index + 1;
  return word != 2 && word != 4 && word < 6;
}

bool storeEntity(Entity_Input& e) {
  // The number first: when none is free nothing is changed, the plane an
  // entity is built on stays.
  int failed = 0, number = 0;
  New_Plane_Numbers(1, failed, number);
  if (failed != 0) return false;
  e.plane = number;
  appendWords(e, chainWords(e));
  if (e.pickedPlane > 0) {
    Plane_Operation(e.pickedPlane, kEraseMode);
    Plane_Operation(e.pickedPlane, kDeleteMode);
  }
  Load_Plane(e.plane);
  auto box = Current.plane.rec.extents(yv::plane::kExtents);
  for (int i = 0; i < 6; ++i) box.v[i] = e.box[i];
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
  Put_Plane(e.plane);
  Compound_Kind_Pending_Record& pending = Compound_Kind_Pending;
  const int asked = pending.kind;
  pending.kind = e.stored + e.endOffset;
  Ruled_Surface_State.building = 1;
  End_Plane_Entity(e.plane, 0);
  Ruled_Surface_State.building = 0;
  pending.kind = asked;
  return true;
}

}  // namespace yv::compound_input

using namespace yv::compound_input;

namespace {

bool pathCurveUsable(int curve, int& first) {
  first = 0;
  if (curve < 1 || curve > Drawing_Counts.highest(yv::kCurveClass)) return false;
  const int kind = Curve_Kind(curve);
  if (kind != kPolylineKind && kind != kPathCurveKind) {
    Show_Message(kWrongCurveMessage);
    return false;
  }
  int second = 0;
  Curve_First_Point_Numbers(curve, first, second);
  return first > 0;
}

// A plain plane in use: its outline is the sweep's cross-section.
bool shapeUsable(int shape) {
  if (shape < 1 || shape > Drawing_Counts.highest(yv::kPlaneClass)) return false;
  Load_Plane(shape);
  if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) return false;
  if (Plane_Kind(shape) == kPlain) return true;
  Show_Message(kWrongPlaneMessage);
  return false;
}

}  // namespace

void Kirn_Add_Sweep(int& kind, int& curve, int& shape, int& result) {
  Compound_Kind_Pending.kind = kind;
  Show_Message(kSweepMessage);
  if (kind == kScrewThread) Show_Message(kScrewThreadMessage);
  int first = 0;
  if (pathCurveUsable(curve, first) && shapeUsable(shape)) {
    Entity_Input e;
    e.kind = e.stored = kind == kScrewThread ? kScrewThread : kSweep;
    e.plane = Drawing_Counts.highest(yv::kPlaneClass) + 1;
    Reset_Extents_3D(e.box);
    e.after = {-first, -curve};
    const std::vector<int> words = planeWords(shape);
    e.after.insert(e.after.end(), words.begin(), words.end());
    if (storeEntity(e)) result = e.plane;
  }
  Compound_Kind_Pending.kind = kPlain;
}
