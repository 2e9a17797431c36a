#pragma once
// The transform a move, copy or placement command applies to the picture
// it drags: the drag image at the cursor is turned and scaled by it.

struct Drag_Transform_Record {
  double angle = 0.0;                 // degrees, in the plane of the view
  double angle2 = 0.0, angle3 = 0.0;  // further rotations (degrees) in space
  double scale = 1.0;
};
extern Drag_Transform_Record Drag_Transform;
