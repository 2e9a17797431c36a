#pragma once
// The transformation of the move and copy command: a 4x4 matrix that acts
// about a centre point, set from scale factors, a translation and three
// rotation angles. Undo and redo set it again from the journal.
#include <cmath>

namespace yv::move_mirror {
inline constexpr int kNone = 0, kPoint = 1, kXAxis = 2, kYAxis = 3, kZAxis = 4;
}

struct Move_Transform_State_Record {
  double centre[3];   // the point scale and rotation act about
  int active;         // 1 once a transformation was set
  double matrix[16];  // row-major; rows give x', y', z' from (p - centre, 1)
  int plane1On, plane2On, backExtrusionOn;
  int mirrorMode;  // yv::move_mirror
  double backExtrusion;
  double plane1[4], plane2[4];  // a x + b y + c z + d = 0
};
extern Move_Transform_State_Record Move_Transform_State;

// Sets the active flag and the matrix (scales, translation, angles in
// degrees: the first about z, the second about x, the third about y); a
// mirror keeps z unchanged.
void Set_Move_Transform(double sx, double sy, double sz, double dx, double dy, double dz, double a1,
                        double a2, double a3);

// Sets the transformation (direction 1, journalled as 811) or journals its
// inverse (812, any other direction), unless journalling is suspended.
void Apply_Move_Transform(double sx, double sy, double sz, double dx, double dy, double dz,
                          double a1, double a2, double a3, int direction);
// p' = the transformation applied to p about the centre (z within 0.00001
// of 0 becomes 0); with extrusion plane 1 on, p' is carried along the line
// from p through p' onto the plane, and keeps its place when that line runs
// parallel to the plane. Without a transformation p' is left as it is.
void Transform_Point_Move(double x, double y, double z, double& tx, double& ty, double& tz);
// The point an extruded point's line continues to behind its source: on
// extrusion plane 2 when it is on, else the back-extrusion distance away.
void Extrude_Point_Back(const double* newPoint, double* source);
// Turns the three orientation angles of an entity by the transformation
// (flag non-zero: only in a drawing with 3D data).
void Transform_Entity_Angles(double& a1, double& a2, double& a3, int flag);

namespace yv {
// Transform_Point_Move for a loop over many points that leaves the
// transformation as it is: the state is read once, and a plain translation
// (the matrix's turned part exactly the identity, no extrusion plane) adds
// the offset without the matrix products. The results are bit for bit
// Transform_Point_Move's: a row's products are then the coordinate itself
// plus zeros, which leave it as it is but for the sign of a zero, and the
// centre added last makes a zero result +0 either way (a coordinate relative
// to the centre is -0 only for a centre of +0). A coordinate that is not
// finite (where a zero times it is not zero) takes the full transformation.
class Move_Transform_View {
 public:
  Move_Transform_View() {
    const Move_Transform_State_Record& s = Move_Transform_State;
    const double* m = s.matrix;
    constexpr int kTurned[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};  // the 3x3 part, row by row
    constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool identity = true;
    for (int i = 0; i < 9; ++i) identity = identity && m[kTurned[i]] == kIdentity[i];
    translation_ = s.active != 0 && s.plane1On == 0 && identity;
    for (int i = 0; i < 3; ++i) centre_[i] = s.centre[i], offset_[i] = m[4 * i + 3];
  }
  void operator()(double x, double y, double z, double& tx, double& ty, double& tz) const {
    if (!translation_ || !translated(x, y, z, tx, ty, tz))
      Transform_Point_Move(x, y, z, tx, ty, tz);
  }

 private:
  bool translated(double x, double y, double z, double& tx, double& ty, double& tz) const {
    const double p[3] = {x - centre_[0], y - centre_[1], z - centre_[2]};
    // The sum is finite only when all three are.
    if (!std::isfinite(p[0] + p[1] + p[2])) return false;
    tx = (p[0] + offset_[0]) + centre_[0];
    ty = (p[1] + offset_[1]) + centre_[1];
    const double qz = (p[2] + offset_[2]) + centre_[2];
    tz = std::fabs(qz) < kFlatDepth ? 0.0 : qz;
    return true;
  }
  static constexpr double kFlatDepth = 0.00001;  // z nearer 0 than this becomes 0
  bool translation_ = false;
  double centre_[3] = {};
  double offset_[3] = {};
};
}  // namespace yv
