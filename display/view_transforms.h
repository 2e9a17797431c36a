#pragma once
// The operations of the transformation stack (display/transform_stack.h):
// the reset, the flags, the apply operations, the plane frames of entities
// and the drop of a point onto a level along the view direction.

// Every pair off and transformations 1 to 10 the identity; the two stack
// words and the working-plane word of the circle construction cleared.
// Transformations 11 and 12 and their flag stay as they are.
void Reset_Transforms();
// The flag of the pair named by its code: 4 pair 1 (circles), 6 pair 2
// (planes), 7 pair 3 (dimensions), 5 pair 4 (texts), 3 pair 5 (curves);
// any other code gives 0.
int Transform_Flag(int pair);

// Transform one point in place when the owning pair is on, else leave it.
// Odd numbers map model to local, even numbers local to model.
void Apply_Transform_1(double& x, double& y, double& z);
// Transformation 2, then onto the projection plane of the local axes when
// that is on (a direction parallel to the plane leaves the point).
void Apply_Transform_2(double& x, double& y, double& z);
void Apply_Transform_3(double& x, double& y, double& z);
void Apply_Transform_4(double& x, double& y, double& z);
void Apply_Transform_5(double& x, double& y, double& z);
void Apply_Transform_6(double& x, double& y, double& z);
void Apply_Transform_7(double& x, double& y, double& z);
void Apply_Transform_8(double& x, double& y, double& z);
void Apply_Transform_9(double& x, double& y, double& z);
void Apply_Transform_10(double& x, double& y, double& z);
void Apply_Transform_11(double& x, double& y, double& z);
void Apply_Transform_12(double& x, double& y, double& z);

// 0 or more saves the flag of the text pair on the integer stack and
// switches the pair off; a negative value takes the saved flag back.
void Suspend_Text_Transform(int value);
// The dimension pair's flag and matrices become those of pair 1.
void Use_Dimension_Transform();

// Fills a pair's two matrices (16 doubles each, row by row) from an
// entity's defining points A, B, C (three doubles each); result 1 when the
// pair is needed, else 0. Kinds: 1 and -1 a centre A and two points B, C
// (kind 1 takes A, B and C into the local frame in place); 2 a direction
// from A to B (A and B taken into the frame); 3 and -3 an origin A and
// rotations C about x, y and z in degrees (kind -3 takes A and B into the
// frame). In a plain 2D situation only kinds 3 and -3 build a frame. A
// degenerate frame (coincident or collinear points; for kind -3 A on B)
// gives result 0 and two identities; kinds 3 and -3 with the origin and the
// angles all 0 give result 0 and leave the matrices alone.
void Entity_Plane_Matrix(int kind, double* a, double* b, double* c, double* toLocal,
                         double* toModel, int& result, int noAngle);
// The axes (3x3, row by row, columns X, Y, Z) of the direction from P to Q:
// X along it, Y horizontal (perpendicular to z), Z = X x Y. Coincident points
// give the identity axes.
void Axes_From_Direction(const double* p, const double* q, double* axes);

// The point mapped by transformation 1 and dropped along the view direction
// onto the plane z = level; a view direction parallel to that plane sets
// only z (and the checked form reports parallel 1, else 0).
void Transform_Onto_Level(double& x, double& y, double& z, double level);
void Transform_Onto_Level_Checked(double& x, double& y, double& z, double level, int& parallel);
// A pick position carried into the current circle's plane (transformation
// 1) along the view direction, onto the plane's level z = level there;
// failed 1 when the plane is seen edge-on (the position then keeps only its
// mapped x and y, with z = level), else 0.
void Pick_Onto_Plane(double& x, double& y, double& z, double level, int& failed);
// For curves: mapped by transformation 9 and dropped onto z = level along
// the line from the point towards the eye point (mapped alike).
void Transform_Curve_Onto_Level(double& x, double& y, double& z, double level);

// Asks for a vector: typed, or ("^" at the typed prompt) by two points. The
// vector and, when given by points, the first point; status 0 given, else
// the status of the cancelled prompt or point.
void Ask_Vector_By_Points(double& dx, double& dy, double& dz, double& x1, double& y1, double& z1,
                          int& status);
// Turns the drawn mark of circle n (the sign of its word 0) over.
void Toggle_Circle_Mark(int n);

// Transformation pair 2 from plane n's own frame (through its first two
// outline points and their mean, or its first circle's plane); off when it
// lies flat or 3D is off. status 0.
void Set_Plane_Transform(int n, int& status);
// Pair 2 from the loaded plane record's orientation (words 5 to 10).
void Set_Compound_Transform();
// Texts follow the plane's frame: pair 4 becomes a copy of pair 2.
void Copy_Plane_Transform_To_Text();
// The turn of p1, p2, p3 (x, y, z each) seen in the plane's frame (pair 2):
// +1 when the unit direction p1 to p3 crossed with the unit direction p1 to
// p2 points up the frame's z axis, else -1 (also for points in a line).
void Plane_Turn_Direction(const double* p1, const double* p2, const double* p3, int& result);
// Points of a curved outline piece from the point `from` (in the plane's
// frame) to point endPoint, described by the extra word: up to capacity
// points (x, y, z each) into points, their count, and the end point (for
// a circle piece the other end of its arc).
void Generate_Outline_Piece(const double* from, int endPoint, int extra, double* points,
                            int capacity, int& count, double* end);
// 1 for a plain plane, else its compound kind.
int Plane_Kind(int n);

namespace yv {
// The flag code of the dimension pair.
inline constexpr int kDimensionPair = 7;
}  // namespace yv
