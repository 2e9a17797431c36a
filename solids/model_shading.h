#pragma once
// The 3D model engine as the model exchange writer uses it: mode -1 builds
// the plane facets and the per-point normal store without drawing.
void Shade_And_Output_Model(int mode);
// The unit normal of point p from the per-point normal store of the last
// run; false when there is no store (or no normal for that point).
bool Model_Point_Normal(int p, double& nx, double& ny, double& nz);
