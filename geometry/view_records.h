#pragma once
// Global records of the 3D view: the view of every viewport and the view in
// force, the local axes, the instance transform and the drawing plane of the
// picking. One definition each, in view_records.cpp.
//
// Matrices are 16 doubles row after row acting on column points:
//   x' = m0 x + m1 y + m2 z + m3,  y' = m4 x + ...,  z' = m8 x + ...
// and m12..m15 are 0, 0, 0, 1 in every matrix built by the engine.

namespace yv {

// Viewports 1 to 4 and the full view 5.
inline constexpr int kViewportCount = 5;
inline constexpr int kFullView = 5;
// Viewport mode word 0 holds this while no viewport's view is loaded.
inline constexpr int kNoCurrentViewport = -99;
inline constexpr int kMatrixWords = 16;
// A matrix on the integer stack: 16 doubles as 32 words.
inline constexpr int kMatrixStackWords = 32;

// Values of the 3D view mode.
inline constexpr int kViewPlain = 0;
inline constexpr int kViewParallel = 1;
inline constexpr int kViewAlongZ = -1;
inline constexpr int kViewPerspective = 11;  // this value and above

// Columns of the eye table: eye, target and up of each viewport.
inline constexpr int kEyeX = 0, kEyeY = 1, kEyeZ = 2;
inline constexpr int kTargetX = 3, kTargetY = 4, kTargetZ = 5;
inline constexpr int kUpX = 6, kUpY = 7, kUpZ = 8;
inline constexpr int kEyeTableColumns = 9;

// View-history words per viewport kept for the view commands.
inline constexpr int kViewHistoryWords = 8;
// Stored local axes.
inline constexpr int kStoredAxesCount = 30;

}  // namespace yv

struct View3D_State_Record {
  // [0]: the viewport whose view is current, kNoCurrentViewport when none;
  // [1..5]: the 3D view mode of viewports 1 to 5.
  int viewportMode[yv::kViewportCount + 1];
  double viewportMatrix[yv::kViewportCount][yv::kMatrixWords];
  double viewportInverse[yv::kViewportCount][yv::kMatrixWords];
  double viewportEyeDistance[yv::kViewportCount];
  // Column after column: View3D_Eye_Table[column][viewport - 1].
  double View3D_Eye_Table[yv::kEyeTableColumns][yv::kViewportCount];
  double currentMatrix[yv::kMatrixWords];
  double currentEyeDistance;
  int currentMode;
  double currentInverse[yv::kMatrixWords];
  double viewDirection[3];  // unit vector from the target toward the eye
  int forcedMode;           // mode saved by Force_View_Mode, 0 when none
  int drawing3D;            // 1 once the drawing holds 3D data
  double stepAngle;         // degrees, view navigation step
  int perspective;          // 1 while the current view is a perspective view
  int fitAfterStep;
  int modelAfterStep;
  double currentEye[3];
  double currentUp[3];
  double perspectiveScale;
  double defaultEyeDistance;
  int keepDepth;  // plain view keeps z in View_Transform_Point
  double currentTarget[3];
  // Instance transform.
  double instanceMatrix[yv::kMatrixWords];
  double compositeInstanceMatrix[yv::kMatrixWords];
  int instanceFlag;
  double inverseCompositeMatrix[yv::kMatrixWords];
  // Words kept here for the view commands, the hidden-line code and the
  // drawing primitives.
  int viewportHistoryWords[yv::kViewportCount][yv::kViewHistoryWords];
  int currentHistoryWords[yv::kViewHistoryWords];
  int fenceViewport;
  int workingViewport;
  int facetOutputFlag;
  int lineDrawFlag;
};

struct Local_Axes_State_Record {
  double localToView[yv::kMatrixWords];
  double localToWorld[yv::kMatrixWords];
  double worldToLocal[yv::kMatrixWords];
  int on;
  // Stored axes 1..30 at index 0..29, local-to-world matrices.
  double storedAxes[yv::kStoredAxesCount][yv::kMatrixWords];
  // The projection plane (a, b, c, d with a unit normal): while it is on,
  // points leaving the circle plane move along the direction onto it (the
  // slanted ends of cylinders).
  double projectionPlane[4];
  double projectionDirection[3];
  int projectionOn;
};

struct Drawing_Plane_Record {
  double plane[4];  // a, b, c, d with a unit normal
  int on;           // 1 while a plane other than z = 0 is in force
  int localAxesLevels;
  double level;
};

extern View3D_State_Record View3D_State;
extern Local_Axes_State_Record Local_Axes_State;
extern Drawing_Plane_Record Drawing_Plane;
