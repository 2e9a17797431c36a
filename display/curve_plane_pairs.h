#pragma once
// Transformation 10 of points of a curve's plane (z 0), and the widening of
// extents by them, x and y worked on
// together in the lanes of a pair of doubles, for the loops that map every
// row or chord end of a curve into the drawing. Each lane does exactly the
// arithmetic of transformPoint4x4 on (x, y, 0) (element-wise IEEE
// operations, the sums in the same order); the products of the z 0 are the
// same for every point and taken once. The matrix is copied in: the loops'
// stores could otherwise be the transformation stack's for all the compiler
// knows, and every point would load it again.
namespace yv {

using Coordinate_Pair = double __attribute__((vector_size(16)));

class Plane_Point_Map {
 public:
  explicit Plane_Point_Map(const double* m)
      : xColumn_{m[0], m[4]},
        yColumn_{m[1], m[5]},
        zTerm_{m[2] * 0.0, m[6] * 0.0},
        shift_{m[3], m[7]},
        zx_(m[8]),
        zy_(m[9]),
        zz_(m[10] * 0.0),
        zShift_(m[11]) {}

  // The drawing's x and y of the plane point (x, y).
  Coordinate_Pair xy(double x, double y) const {
    return xColumn_ * x + yColumn_ * y + zTerm_ + shift_;
  }
  // Its z.
  double z(double x, double y) const { return zx_ * x + zy_ * y + zz_ + zShift_; }

 private:
  Coordinate_Pair xColumn_, yColumn_, zTerm_, shift_;
  double zx_, zy_, zz_, zShift_;
};

// Transformation 9 of a drawing point into a curve's plane, as
// intoCurvePlane takes it: x and y together, each lane doing exactly
// transformPoint4x4's arithmetic; the z it would work out is dropped for
// the plane's 0, so it is not worked out.
class Into_Plane_Map {
 public:
  explicit Into_Plane_Map(const double* m)
      : xColumn_{m[0], m[4]}, yColumn_{m[1], m[5]}, zColumn_{m[2], m[6]}, shift_{m[3], m[7]} {}

  Coordinate_Pair xy(double x, double y, double z) const {
    return xColumn_ * x + yColumn_ * y + zColumn_ * z + shift_;
  }

 private:
  Coordinate_Pair xColumn_, yColumn_, zColumn_, shift_;
};

// An extents block (x max, x min, y max, y min, z max, z min) held in
// locals while a loop widens it point by point, x and y together: each lane
// does exactly widenExtents3D's std::max(e, v) and std::min(e, v), v only
// where it is beyond e. The loop's stores could otherwise be the block's
// for all the compiler knows, and every point would load it again.
class Extents_Pairs {
 public:
  explicit Extents_Pairs(const double* block)
      : high_{block[0], block[2]}, low_{block[1], block[3]}, zHigh_(block[4]), zLow_(block[5]) {}

  void widen(Coordinate_Pair xy, double z) {
    high_ = high_ < xy ? xy : high_;
    low_ = xy < low_ ? xy : low_;
    zHigh_ = zHigh_ < z ? z : zHigh_;
    zLow_ = z < zLow_ ? z : zLow_;
  }
  void store(double* block) const {
    block[0] = high_[0];
    block[1] = low_[0];
    block[2] = high_[1];
    block[3] = low_[1];
    block[4] = zHigh_;
    block[5] = zLow_;
  }

 private:
  Coordinate_Pair high_, low_;
  double zHigh_, zLow_;
};

}  // namespace yv
