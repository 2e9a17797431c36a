#pragma once
// Counts that a file declares beside the runs they count (the vertices of
// an LWPOLYLINE or MLINE, the knots and points of a SPLINE): the readers
// take what the entity holds, and a declared count that differs is told
// once per import.

// kind the entity's DXF name. True when the two counts differ.
bool rdwg_check_declared_count(const char* kind, long declared, long held);
