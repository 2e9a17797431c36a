#pragma once
// World and device coordinates: the current 2D view transform, the view
// mode, the drawing-area geometry and the current viewport rectangle, the
// conversions between world, model and device positions, and the routines
// that set the scale and origin.
//
// Device coordinates are pixels of the current viewport counted from its
// lower-left corner, x to the right and y upwards.

#include "graphics/view_mode.h"

struct View_Transform_Record {
  double xScale;        // pixels per world unit along x
  double xOrigin;       // world x at device x 0
  double yOrigin;       // world y at device y 0
  int devicePen[2];     // last device point reached by a move or draw
  double lastWorld[2];  // last 2D world point reached by a move or draw
  double yScale;        // x scale times the aspect factor
  double aspect;        // pixel aspect of the device
  double last3D[3];     // last model point given to the 3D move or draw
  double lastShift[2];  // the last origin shift
};
extern View_Transform_Record View_Transform;

struct Drawing_Area_Geometry_Record {
  int width, height;   // pixels
  int pivotX, pivotY;  // width / 2, height / 2
  double displayUnit;  // world units per pixel at view factor 1
};
extern Drawing_Area_Geometry_Record Drawing_Area_Geometry;

struct Current_Viewport_Rect_Record {
  int width, height;
  int centreX, centreY;
  int originX, originY;
};
extern Current_Viewport_Rect_Record Current_Viewport_Rect;

// Rounds to the nearest integer with halves away from zero.
int Nearest_Int(double v);

void World_To_Device(double x, double y, int& dx, int& dy);
void World_To_Device_Real(double x, double y, double& dx, double& dy);
void Model_To_Device(double x, double y, double z, double& dx, double& dy);
void Device_To_World(int dx, int dy, double& x, double& y);
// With the digitiser on, device positions already are world positions.
void Device_To_World_Real(double dx, double dy, double& wx, double& wy);
// Scale and origin so that world (0, 0) lies at the device point.
void Set_View_Scale(double deviceX, double deviceY, double unit, double factor);
// The scale for a new view factor; a positive flag rescales the origins.
void Change_View_Factor(double factor, int rescale);
void Shift_View_Origin(double dx, double dy);
// Moves the origin of every active viewport by the projected vector;
// journalled.
void Shift_Views_By_Vector(double x, double y, double z);
void Update_View_Mode();
int Get_View_Mode();
void View_Centre_World(double& x, double& y);
void Get_View_Rect(int& width, int& height);
int Get_Zoom_Level_Count();
// The initial view state of the drawing window and every viewport.
void Init_View_State();

namespace yv {
inline constexpr int kShiftViewsJournalCode = 801;
// Copies the current 2D view (scales, origins, rotation, view mode) into
// view slot 1..5 of Viewport_View_Table.
void saveCurrent2DView(int slot);
}  // namespace yv
