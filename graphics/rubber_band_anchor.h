#pragma once
// Anchors the rubber-band echo at a point (x, y in world or view terms; z
// -1e19 when none); the point becomes the last point of the point input.
void Rubber_Band_From(double x, double y, double z);
