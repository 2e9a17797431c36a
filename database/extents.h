#pragma once
// Extents blocks (x max, x min, y max, y min, z max, z min; 2D blocks the
// first four), the model extents, the model limit and the model window.

namespace yv::extents {
inline constexpr double kEmptyMax = -1e14;
inline constexpr double kEmptyMin = 1e14;
inline constexpr double kSetAbove = -1e10;  // a block with x max above this is not empty
inline constexpr double kNewModelLimit = 9900000000.0;
inline constexpr double kNewWindowHalf = 1e8;  // model window after a clear: -1e8 .. +1e8
inline constexpr double kCullingEmpty = 1e-13;
}  // namespace yv::extents

void Reset_Extents_3D(double* block);
void Reset_Extents_2D(double* block);
void Extend_Extents_3D(double* block, double x, double y, double z);
void Extend_Extents_2D(double* block, double x, double y);
void Reset_Model_Extents();
void Extend_Model_Extents(double x, double y, double z);
void Merge_Model_Extents(const double* block);
void Merge_Instance_Extents(const double* block);
// The extents of the drawing in the current view (a 2D view block) beside
// the model extents.
void Extend_View_Extents(double* view, double x, double y, double z);
void Merge_View_Extents(double* view, const double* block);
void Extend_View_Only(double* view, double x, double y, double z);
void Extend_View_And_Model(double* view, double x, double y, double z);

namespace yv {
// The model extents block of the drawing's counts, as six doubles.
void getModelExtents(double* block);
void setModelExtents(const double* block);
double modelLimit();
// True when the model window is on and the point lies outside it.
bool outsideModelWindow(double x, double y, double z);
// Model window off and every pair -1e8 .. +1e8.
void resetModelWindow();
}  // namespace yv
