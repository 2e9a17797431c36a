// Reference-point placement of a drawing being merged.
#include "symbols/reference_placement.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_file.h"
#include "geometry/drawing_scale.h"
#include "geometry/matrices.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "symbols/merge_placement.h"
#include "symbols/symbol_services.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kPointGiven = 1;  // Get_Point's status for a position

// One line of the reference-point list: number, name and coordinates.
std::string listLine(int d, const std::string& name, const double* p) {
  // Names here are 8 characters wide; a coordinate too long for its 14 columns widens the line,
  // and snprintf cuts it at 127 characters.
  char line[128];
  std::snprintf(line, sizeof line, " Reference Point %2d \"%s\"  = %14.3f%14.3f%14.3f", d,
                name.c_str(), p[0], p[1], p[2]);
  return line;
}

bool askTarget(int message, double* target) {
  Prompt_Message(message);
  int number = 0, status = 0;
  Get_Point(number, target[0], target[1], target[2], status);
  return status == kPointGiven;
}

}  // namespace

namespace yv {

// i counts from 0 and selects words 2i and 2i+1. A zero first word alone marks the point as
// unnamed, and the substitute is padded to 8 characters so the list columns stay aligned.
std::string referencePointName(const std::int32_t* names, int i) {
  const std::int32_t* w = names + 2 * i;
  if (w[0] == 0) return "NO NAME ";
  return store::wordText(w[0]) + store::wordText(w[1]);
}

// Lengths and the turn come from x and y only, but r1 and t1 must also hold z, which sets
// offset[2]. With r1 (1,0), r2 (3,0), t1 (5,5), t2 (5,9), the lengths 2 and 4 give scale 2 and a
// turn of 90 degrees; r1 then lands on (0,2), so the offset is (5,3). On false the outputs are
// untouched.
bool twoPointPlacement(const double* r1, const double* r2, const double* t1, const double* t2,
                       double tolerance, double& scale, double& degrees, double* offset) {
  double rs = 0, rc = 1, rl = 0, ts = 0, tc = 1, tl = 0;
  Unit_Direction_2D(r1[0], r1[1], r2[0], r2[1], rs, rc, rl);
  Unit_Direction_2D(t1[0], t1[1], t2[0], t2[1], ts, tc, tl);
  // The rl test keeps coincident reference points from dividing by zero below.
  if (tl < tolerance || rl <= 0) return false;
  scale = tl / rl;
  degrees = (std::atan2(ts, tc) - std::atan2(rs, rc)) * kDegrees;
  const double a = degrees / kDegrees;
  const double x = scale * (r1[0] * std::cos(a) - r1[1] * std::sin(a));
  const double y = scale * (r1[0] * std::sin(a) + r1[1] * std::cos(a));
  offset[0] = t1[0] - x;
  offset[1] = t1[1] - y;
  offset[2] = t1[2] - scale * r1[2];
  return true;
}

// Uniform scale, rotation and offset in Merge_State must be set first. Raising the transform flag
// makes composeCallerTransform multiply onto this matrix instead of replacing it.
void buildPlacementTransform() {
  auto& m = Merge_State;
  const double s = m.uniformScale;
  Build_Transform_Matrix(s, s, s, m.offset[0], m.offset[1], m.offset[2], m.rotation, 0, 0,
                         m.matrix);
  m.transform = 1;
}

void composeCallerTransform(double sx, double sy, double sz, double dx, double dy, double dz,
                            double a1, double a2, double a3) {
  auto& m = Merge_State;
  const bool scaled = sx != 1.0 || sy != 1.0 || sz != 1.0;
  const bool moved = dx != 0 || dy != 0 || dz != 0 || a1 != 0 || a2 != 0 || a3 != 0;
  // Neutral arguments leave both the matrix and the transform flag as they were.
  if (!scaled && !moved) return;
  double caller[16];
  Build_Transform_Matrix(sx, sy, sz, dx, dy, dz, a1, a2, a3, caller);
  if (m.transform != 0) {
    // A separate product is needed because m.matrix is itself an operand.
    double product[16];
    Matrix_Multiply_4x4(product, m.matrix, caller);  // the placement, then the caller's
    std::memcpy(m.matrix, product, sizeof product);
  } else {
    std::memcpy(m.matrix, caller, sizeof caller);
  }
  m.transform = 1;
}

void savePlacement() {
  auto& m = Merge_State;
  m.saved.held = 1;
  m.saved.placementKind = m.placementKind;
  m.saved.transform = m.transform;
  m.saved.uniformScale = m.uniformScale;
  m.saved.rotation = m.rotation;
  std::memcpy(m.saved.offset, m.offset, sizeof m.offset);
  std::memcpy(m.saved.matrix, m.matrix, sizeof m.matrix);
}

// Returns false with Merge_State unchanged when nothing was saved. The saved copy stays held, so
// it can be restored repeatedly.
bool restorePlacement() {
  auto& m = Merge_State;
  if (m.saved.held == 0) return false;
  m.placementKind = m.saved.placementKind;
  m.transform = m.saved.transform;
  m.uniformScale = m.saved.uniformScale;
  m.rotation = m.saved.rotation;
  std::memcpy(m.offset, m.saved.offset, sizeof m.offset);
  std::memcpy(m.matrix, m.saved.matrix, sizeof m.matrix);
  return true;
}

}  // namespace yv

void Position_By_Reference_Points(int& kind, const double* points, const std::int32_t* names,
                                  int flag) {
  using namespace yv::placement;
  auto& m = Merge_State;
  // Reset before the early returns, so that a kind of 0 leaves no earlier transform in force.
  m.transform = 0;
  m.uniformScale = 1.0;
  m.rotation = 0;
  if (kind > 2) kind = 0;
  m.placementKind = std::abs(kind);
  if (m.placementKind == 0) return;
  if (flag == kNoNamePrompt) {
    m.placementKind = kind = 0;
    return;
  }
  if (kind > 0) {
    Message_Window(2);
    Show_Message_Int(kListTitle, kind);
    for (int d = 1; d <= kind; ++d) {
      const std::string line =
          listLine(d, yv::referencePointName(names, d - 1), points + 3 * (d - 1));
      Put_Message_Line(line, static_cast<int>(line.size()));
    }
    Show_Message_Window();
  }
  const double* r1 = points;
  const double* r2 = points + 3;
  for (;;) {
    double t1[3] = {0, 0, 0}, t2[3] = {0, 0, 0};
    if (!askTarget(kFirstTarget, t1)) {
      m.placementKind = kind = 0;
      // An answer of 1 or more carries on with kind 0, without placement; anything lower reports
      // kCancelled.
      if (Ask_Yes_No(kNoPlacementQuestion, 1) < 1) kind = kCancelled;
      return;
    }
    if (m.placementKind == 2) {
      if (!askTarget(kSecondTarget, t2)) {
        Show_Message(kOnePointOnly);
        // Dropping to kind 1 lets the one-point branch below use the first target already picked,
        // with scale 1 and no turn.
        m.placementKind = 1;
      } else {
        double scale = 1, degrees = 0, offset[3];
        if (!yv::twoPointPlacement(r1, r2, t1, t2, Drawing_Scale_Common.coincidenceTolerance, scale,
                                   degrees, offset)) {
          Prompt_Message(kTargetsTooClose);
          // Both targets are asked for again, since placementKind is still 2.
          continue;
        }
        m.uniformScale = scale;
        m.rotation = degrees;
        std::memcpy(m.offset, offset, sizeof offset);
      }
    }
    // A pure shift: reference point (10,5,0) picked onto (100,50,0) gives offset (90,45,0).
    if (m.placementKind == 1)
      for (int i = 0; i < 3; ++i) m.offset[i] = t1[i] - r1[i];
    break;
  }
  // The caller gets the kind really made: 1 after a refused second target, and positive even if it
  // came in negative.
  kind = m.placementKind;
  yv::buildPlacementTransform();
}

// A kind of 0, or one above 2, returns before Merge_State is touched. Only the first point is
// read, even for kind 2.
void Reference_Point_To_Origin(int& kind, const double* points, const std::int32_t* /*names*/) {
  auto& m = Merge_State;
  if (kind > 2) kind = 0;
  if (kind == 0) return;
  kind = std::abs(kind);
  m.placementKind = kind;
  m.uniformScale = 1.0;
  m.rotation = 0;
  for (int i = 0; i < 3; ++i) m.offset[i] = -points[i];
  yv::buildPlacementTransform();
}

void Merge_Transform_Extents(double* box, double* points) {
  const auto& m = Merge_State;
  if (Refsym_Level() != 0 || (m.scaling == 0 && m.transform == 0)) return;
  const double scale[3] = {m.sx, m.sy, m.sz};
  // The box holds two values per axis, so i / 2 picks the axis; the points run x, y, z, so i % 3
  // does. With sx 2 and x offset 10, an x max of 5 becomes 20.
  for (int i = 0; i < 6; ++i) box[i] = scale[i / 2] * box[i] + m.offset[i / 2];
  for (int i = 0; i < 6; ++i) points[i] = scale[i % 3] * points[i] + m.offset[i % 3];
}
