#pragma once
// Drag echoes of entity picking, drawn in drawing mode 2.

// A line from the cursor by the pick offset (echo mode 76).
void Echo_Pick_Offset_Line(double x, double y, double z);
// The pick rectangle at the cursor (echo mode 77).
void Echo_Pick_Rectangle(double x, double y, double z);
