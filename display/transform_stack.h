#pragma once
// The transformation stack: per family of entities that lie in a plane of
// their own, a pair of 4x4 matrices (model to local, local to model) with an
// on/off flag. A drawer switches its pair on for one entity; every entity
// pass of a regeneration resets the stack.
//
// Matrices are 16 doubles row after row acting on column points (as in
// geometry/matrices.h); transformation k is matrix[k - 1]. Pair p holds
// transformations 2p - 1 (model to local) and 2p (local to model).

namespace yv::transform {
inline constexpr int kPairs = 5;
inline constexpr int kMatrices = 12;
inline constexpr int kMatrixWords = 16;
// The pairs by the family that switches them on.
inline constexpr int kCirclePair = 1;     // tilted circles and arcs, working plane
inline constexpr int kPlanePair = 2;      // planes and compound solids
inline constexpr int kDimensionPair = 3;  // dimensions
inline constexpr int kTextPair = 4;       // texts and text frames
inline constexpr int kCurvePair = 5;      // curves
// Transformations 11 and 12 of the 3D surface commands share one flag of
// their own and survive the reset.
inline constexpr int kFirstFurther = 11;
}  // namespace yv::transform

struct Transform_Stack_Record {
  double matrix[yv::transform::kMatrices][yv::transform::kMatrixWords];
  int pairOn[yv::transform::kPairs];  // pair p at index p - 1; 0 off
  int furtherOn;                      // the flag of transformations 11 and 12
  // Passed by the drawers as the last argument of Entity_Plane_Matrix:
  // non-zero takes the two directions in their given order.
  int angleOverride;
  int spareWord;  // cleared with the stack
};
extern Transform_Stack_Record Transform_Stack;

namespace yv {
// Transformation k (1 to 12) of the stack.
inline double* transformMatrix(int k) { return Transform_Stack.matrix[k - 1]; }
// The flag of pair p (1 to 5).
inline int& transformPairOn(int p) { return Transform_Stack.pairOn[p - 1]; }
}  // namespace yv
