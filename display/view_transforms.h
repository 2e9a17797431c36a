#pragma once
// The transformation stack of the entity display and the plane frames its
// drawers use, as the geometry kernel reaches them.

// Transformation 1 applied to a point when it is on; nothing otherwise.
void Apply_Transform_1(double& x, double& y, double& z);
// Transformation 2 (pair 1, local to model), then onto the projection plane
// when that is on.
void Apply_Transform_2(double& x, double& y, double& z);
// Pairs 4 (texts) and 5 (curves), and the further pair 11/12.
void Apply_Transform_7(double& x, double& y, double& z);
void Apply_Transform_8(double& x, double& y, double& z);
void Apply_Transform_9(double& x, double& y, double& z);
void Apply_Transform_10(double& x, double& y, double& z);
void Apply_Transform_11(double& x, double& y, double& z);
void Apply_Transform_12(double& x, double& y, double& z);
// Fills a pair's two matrices (16 doubles each, row by row) from an
// entity's defining points A, B, C (three doubles each, mapped in place);
// result 1 when the pair is needed.
void Entity_Plane_Matrix(int kind, double* a, double* b, double* c, double* toLocal,
                         double* toModel, int& result, int noAngle);
// Into and out of the own frame of the plane being processed (pair 2).
void Apply_Transform_3(double& x, double& y, double& z);
void Apply_Transform_4(double& x, double& y, double& z);
// Transformation pair 2 from plane n's own frame; off when it lies flat.
void Set_Plane_Transform(int n, int& status);
// Points of a curved outline piece from the point `from` (in the plane's
// frame) to point endPoint, described by the extra word: up to capacity
// points (x, y, z each) into points, their count, and the end point.
void Generate_Outline_Piece(const double* from, int endPoint, int extra, double* points,
                            int capacity, int& count, double* end);
// 1 for a plain plane, else its compound kind.
int Plane_Kind(int n);
// Every matrix of the transformation stack to the identity, its flags off.
void Reset_Transforms();
// On (1) or off (0) of a pair of the transformation stack (7 the dimension
// pair).
int Transform_Flag(int pair);
// Into and out of the dimension plane (pair 7) when that pair is on.
void Apply_Transform_5(double& x, double& y, double& z);
void Apply_Transform_6(double& x, double& y, double& z);
// 0 or more pushes the text-transformation pair flag and switches the pair
// off; a negative value pops it.
void Push_Text_Transform(int value);

namespace yv {
inline constexpr int kDimensionPair = 7;
}
