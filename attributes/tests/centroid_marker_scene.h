#pragma once
// The scene of the centroid marker golden test: a plane drawn and the
// marker of its centroid, kept apart from the device fixture, whose records
// share names with the kernel's.

namespace centroidgolden {
void markerScene(int width, int height);
// An L-shaped plane drawn in outline with the marker of its centroid, and
// a square whose marker is drawn twice (and so taken off again).
void drawPlanesAndMarkers();
}  // namespace centroidgolden
