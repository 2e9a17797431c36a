#pragma once
// Completing a plane that a command has just built in the current plane
// record: its kind code, attributes and extents, stored and drawn.

// n the plane number (reserved, its outline chain filled); outlineOnly 1
// draws the outline alone.
void End_Plane_Entity(int n, int outlineOnly);
