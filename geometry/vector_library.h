#pragma once
// Vector and matrix library of the modules written as plain calls: vectors
// and matrices by address, scalars by value, and the result vector returned
// so that calls nest. Matrices are row by row in the row-vector convention,
// p' = p * M (the transpose of the engine's column matrices):
//   x' = x m0 + y m4 + z m8 + m12, ..., w = x m3 + y m7 + z m11 + m15.
#include <functional>
#include <memory>

// Two-dimensional vectors.
double Vec2_Squared_Length(const double* v);
double Vec2_Length(const double* v);
double* Vec2_Negate(double* v);
double* Vec2_Normalise(double* v);  // unchanged when of zero length
double* Vec2_Set_Length(double* v, double length);
double* Vec2_Add(const double* a, const double* b, double* r);
double* Vec2_Sub(const double* a, const double* b, double* r);
double* Vec2_Mul(const double* a, const double* b, double* r);
double Vec2_Dot(const double* a, const double* b);
double* Vec2_Lerp(const double* a, const double* b, double t, double* r);
double* Vec2_Combine(const double* a, const double* b, double* r, double s, double t);
double Vec2_Distance(const double* a, const double* b);
double* Vec2_Perpendicular(const double* v, double* r);
std::unique_ptr<double[]> Vec2_New(double x, double y);
std::unique_ptr<double[]> Vec2_Duplicate(const double* v);
// (x, y) in place by a 3x3 projective matrix; no division when w is 0.
double* Mat3_Transform_Point_2D(double* p, const double* m);

// Three-dimensional vectors.
double Vec3_Squared_Length(const double* v);
double Vec3_Length(const double* v);
double* Vec3_Negate(double* v);
// Returns the length; a zero vector is left as it is and 0 returned.
double Vec3_Normalise(double* v);
double* Vec3_Set_Length(double* v, double length);
double* Vec3_Scale(double* v, double s);
double* Vec3_Add(const double* a, const double* b, double* r);
double* Vec3_Sub(const double* a, const double* b, double* r);
double* Vec3_Mul(const double* a, const double* b, double* r);
double Vec3_Dot(const double* a, const double* b);
double* Vec3_Cross(const double* a, const double* b, double* r);
double* Vec3_Lerp(const double* a, const double* b, double t, double* r);
double* Vec3_Add_Scaled(const double* p, double t, const double* d, double* r);
double* Vec3_Combine(const double* a, const double* b, double* r, double s, double t);
double Vec3_Distance(const double* a, const double* b);
// r = the foot of q on the line p + t d; 1 when t >= 0, -1 when t < 0. A zero
// direction gives r = p and 1.
int Vec3_Nearest_On_Line(const double* p, const double* d, const double* q, double* r);
double Vec3_Distance_To_Line(const double* p, const double* d, const double* q);
std::unique_ptr<double[]> Vec3_New(double x, double y, double z);
std::unique_ptr<double[]> Vec3_Duplicate(const double* v);

// Matrices. r may be a or b.
double* Mat3_Multiply(const double* a, const double* b, double* r);
double* Mat4_Multiply(const double* a, const double* b, double* r);
double* Mat3_Identity(double* m);
double* Mat4_Identity(double* m);
double* Mat3_Transform_Point(double* p, const double* m);
// p' = p * M divided by w, unless w is 0.
double* Mat4_Transform_Point(double* p, const double* m);
// M = M * R(angle in radians).
void Mat3_Rotate_X(double* m, double angle);
void Mat3_Rotate_Y(double* m, double angle);
void Mat3_Rotate_Z(double* m, double angle);
double* Mat4_Rotate_X(double* m, double angle);
double* Mat4_Rotate_Y(double* m, double angle);
double* Mat4_Rotate_Z(double* m, double angle);
double* Mat4_Scale(double* m, double sx, double sy, double sz);
double* Mat4_Translate(double* m, double tx, double ty, double tz);
// Projection onto z = 0 with the eye at distance d; d = 0 leaves M as it is.
double* Mat4_Perspective(double* m, double d);
// Three rotation angles in radians read from M; not written when the
// matrix's axes are degenerate.
void Mat4_To_Angles(const double* m, double& first, double& second, double& third);

// Numerical routines.
// Greatest common divisor by Stein's algorithm; a negative argument gives 1,
// a zero argument the other one.
int Int_Gcd(int a, int b);
// Real roots of a x^2 + b x + c; returns how many were written (0 to 2).
int Quadratic_Roots(double a, double b, double c, double* roots);
// A root of f in [lo, hi] with |f(x)| <= tolerance, by Newton steps kept in
// the interval by false position. Gives up after a bounded number of steps
// and returns the last estimate.
double Find_Root(double lo, double hi, double tolerance, const std::function<double(double)>& f,
                 const std::function<double(double)>& derivative);

// Bridges into the graphics kernel and the extents.
void Move_To_Point_3D(const double* p);
void Draw_To_Point(const double* p);
void Set_Line_Style_Value(int style);
void Extend_Extents_Xyz(double* extents, double x, double y, double z);
