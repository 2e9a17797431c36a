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

// Transformation 10 of a frame that only moves its points (the unturned
// frame of most curves of a plain drawing), for points whose x and y are
// both numbers: Plane_Point_Map's x * 1 + y * 0 + 0 * 0 + shift is then
// (x + 0.0) + shift bit for bit (the products by zero are zeros, and the
// + 0 after them turns a -0 sum into +0 as x + 0.0 does), and its z is
// 0.0 + the z shift for every point. A point not two numbers gives other
// results, and the map notes it: the caller maps the points again with
// Plane_Point_Map then.
class Plane_Point_Shift {
 public:
  // True for the frames whose map this one gives: the rotation and the
  // terms of the plane's z the identity, those terms +0 where Plane_Point_Map
  // multiplies them by 0 and adds them to a possible -0.
  static bool fits(const double* m) {
    const auto plusZero = [](double v) { return v == 0.0 && !__builtin_signbit(v); };
    return m[0] == 1.0 && m[1] == 0.0 && plusZero(m[2]) && m[4] == 0.0 && m[5] == 1.0 &&
           plusZero(m[6]) && m[8] == 0.0 && m[9] == 0.0 && m[10] == 1.0;
  }
  explicit Plane_Point_Shift(const double* m) : shift_{m[3], m[7]}, z_(0.0 + m[11]) {}

  Coordinate_Pair xy(Coordinate_Pair p) {
    numbers_ += p - p;
    return (p + 0.0) + shift_;
  }
  double z() const { return z_; }
  // False once xy was given a point not two numbers.
  bool allNumbers() const { return numbers_[0] == 0.0 && numbers_[1] == 0.0; }

 private:
  Coordinate_Pair shift_;
  double z_;
  // 0 in both lanes while every point was two numbers, else not a number.
  Coordinate_Pair numbers_ = {0.0, 0.0};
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
    widenXy(xy);
    widenZ(z);
  }
  // The parts apart, for points that share one z: widening by the same z
  // again changes nothing, so it widens the block once.
  void widenXy(Coordinate_Pair xy) {
    high_ = high_ < xy ? xy : high_;
    low_ = xy < low_ ? xy : low_;
  }
  void widenZ(double z) {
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
