#pragma once
// The frame of an OLE2FRAME as a closed polyline through its corners.

// The five vertices (x1, y1), (x1, y2), (x2, y2), (x2, y1), (x1, y1) made a
// curve with the current attributes.
void rdwg_ole_rectangle(const double (&first)[3], const double (&second)[3]);
