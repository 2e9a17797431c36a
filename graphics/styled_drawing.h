#pragma once
// Moves and draws of the entity drawers that carry the current line type.

// Moves the pen to a model point and starts the line pattern there.
void Move_To_3D(double x, double y, double z);
