#pragma once
// The placement under which a drawing is read into the current one: the
// caller's scales, offset and angles as one transform, and the routines that
// every entity reader calls to place points, angle triples and texts.

struct Merge_State_Record {
  double sx = 1, sy = 1, sz = 1;  // the caller's scale factors
  int scaling = 0;                // 1 when a scale differs from 1.0
  int transform = 0;              // 1 while the transform below is in force
  int placementKind = 0;          // 0 none, 1 one reference point, 2 two
  double uniformScale = 1;
  double offset[3] = {0, 0, 0};
  double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  int mirrored = 0;                   // x scale times y scale is negative
  int reverseMarkers = 0;             // mirrored in explode mode
  int swapArcEnds = 0;                // mirrored otherwise
  double largestScale = 1;            // the largest of the three scales
  double rotation = 0;                // two-point placement: the turn about z (degrees)
  double originShift[3] = {0, 0, 0};  // added to every point before the transform
  // The last interactive placement, repeated by mode -6.
  struct Saved {
    int held = 0, placementKind = 0, transform = 0;
    double uniformScale = 1, rotation = 0;
    double offset[3] = {0, 0, 0};
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  } saved;
};
extern Merge_State_Record Merge_State;

// p = A p + t while the transform is in force.
void Merge_Transform_Point(double& x, double& y, double& z);
// The angles (degrees) of the rotation the transform gives an entity whose
// own plane has the angles a1, a2, a3.
void Compose_Entity_Angles(double& a1, double& a2, double& a3);
// The same for a symbol's angles; fx, fy, fz: the scales the transform
// applies along the symbol's own axes (the diagonal of what is left of the
// product once the new rotation is taken out; 1 with no transform, -1 on a
// mirrored axis).
void Compose_Symbol_Angles(double& a1, double& a2, double& a3, double& fx, double& fy, double& fz);
// Scales a text's direction, height, width and spacing by the placement.
void Scale_Text_Geometry(double& sine, double& cosine, double& height, double& width,
                         double& extra);
// The names the drawing readers use for the same placement.
void Transform_Read_Point(double& x, double& y, double& z);
void Transform_Read_Angles(double& a1, double& a2, double& a3);

namespace yv {
// Sets up the placement of a read: scales, translation and the angles
// (degrees: about z, then x, then y as Build_Transform_Matrix turns them).
// The transform is in force when a scale differs from 1, or an offset or an
// angle is non-zero. explode: a mirror reverses markers instead of arc ends.
void setMergePlacement(double sx, double sy, double sz, double dx, double dy, double dz, double a1,
                       double a2, double a3, bool explode);
// Back to no placement at all.
void clearMergePlacement();
// The angles of the rotation part of a 4x4 matrix, as Rotation_Matrix_4x4
// builds it (first about z, second about x, third about y).
void rotationAngles(const double* matrix, double& a1, double& a2, double& a3);
}  // namespace yv
